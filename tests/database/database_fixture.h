#pragma once
// Shared set-up of the draw database tests: clean records, recorded message boxes,
// draw files built from lines and installed as the active draw file.
#include <QByteArray>
#include <QDir>
#include <QList>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <ostream>

#include "common/test_support.h"
#include "core/core_state.h"
#include "core/run_flags.h"
#include "database/core_adapter.h"
#include "database/database.h"
#include "platform/messages.h"
#include "platform/settings_store.h"

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace ixo::test {

// Records every message box and answers from a queue (No when it runs dry, Ok
// for OK-only boxes).
class MessageLog {
public:
    MessageLog()
    {
        platform::SetMessageHandler([this](const platform::MessageRequest& r) {
            requests.append(r);
            platform::MessageReply reply;
            if (r.buttons == platform::MsgButtons::Ok)
                reply.result = platform::MsgResult::Ok;
            else
                reply.result = answers.isEmpty() ? platform::MsgResult::No : answers.takeFirst();
            return reply;
        });
    }
    ~MessageLog() { platform::SetMessageHandler({}); }
    QStringList texts() const
    {
        QStringList t;
        for (const auto& r : requests)
            t << r.text;
        return t;
    }
    QList<platform::MessageRequest> requests;
    QList<platform::MsgResult> answers;
};

inline QByteArray CrLf(const QStringList& lines)
{
    QByteArray out;
    for (const QString& l : lines)
        out += l.toLatin1() + "\r\n";
    return out;
}

// A draw file: "[Game Information]", the header lines, "[Draw Start]", the draw lines.
inline QByteArray DrawFileBytes(const QStringList& header, const QStringList& draws)
{
    return CrLf(QStringList{QStringLiteral("[Game Information]")} + header +
                QStringList{QStringLiteral("[Draw Start]")} + draws);
}

inline QStringList GameHeader(int pick, int pool, int bb1, int bb2, const QString& region = QStringLiteral("United Kingdom"))
{
    return {QStringLiteral("ID=900"), QStringLiteral("Region=") + region, QStringLiteral("Name=Test Game"),
            QStringLiteral("Pick=%1").arg(pick), QStringLiteral("Pool=%1").arg(pool),
            QStringLiteral("BB1=%1").arg(bb1), QStringLiteral("BB2=%1").arg(bb2),
            QStringLiteral("BB1Pool=0"), QStringLiteral("BB2Pool=0")};
}

inline QString DatabasesFolder()
{
    const QString dir = DataFolderInfo::Root() + QStringLiteral("Databases/");
    QDir().mkpath(dir);
    return dir;
}

// Writes bytes as Databases/<name>, makes it the active draw file and refreshes the game state.
inline QString InstallActiveDrawFile(const QString& name, const QByteArray& bytes)
{
    const QString path = DatabasesFolder() + name;
    EXPECT_TRUE(WriteBytes(path, bytes));
    platform::SaveSetting(RegAppName, QStringLiteral("DataBase"), QStringLiteral("DrawFileName"), name);
    RefreshGameState();
    return path;
}

// The draw list and info list of the last load, made from the loaded draws.
struct LoadedList {
    QList<DrawGridRow> rows;
    QStringList infoLines;
};
inline LoadedList ListOfLoad()
{
    const DrawColumns& draws = LoadedDraws();
    LoadedList list;
    for (int r = 0; r < draws.RowCount(); ++r) {
        list.rows.append(draws.Row(r));
        list.infoLines.append(draws.InfoLine(r));
    }
    return list;
}

// Loads the active draw file (the once-per-run check counts as made).
inline LoadedList LoadActive()
{
    DrawFileChecked = true;
    LoadDatabase(DataPaths.DataBasePath);
    return ListOfLoad();
}

class DatabaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetCoreState();
        ResetRunFlags();
        ResetDatabaseState();
        RefreshGameState();  // writes the default settings stores of a fresh home
        DataFolderCreated = false;  // the data folder counts as one an earlier run made
        messages.requests.clear();
    }
    void TearDown() override { ResetDatabaseState(); }

    MessageLog messages;
};

// SortedDrawColumns entry by entry: one column, the dates.
inline QList<double> SortedColumn(int k)
{
    QList<double> c;
    for (int i = 0; i < SortedDrawColumns.count(); ++i)
        c << SortedDrawColumns.SortedBall(k, i);
    return c;
}
inline QStringList SortedDates()
{
    QStringList d;
    for (int i = 0; i < SortedDrawColumns.count(); ++i)
        d << SortedDrawColumns.Date(i);
    return d;
}

// Sum of one table of DrawStats.
inline int64_t TableSum(const DrawStatsRecord::Table& t)
{
    int64_t s = 0;
    for (int32_t v : t)
        s += v;
    return s;
}

} // namespace ixo::test
