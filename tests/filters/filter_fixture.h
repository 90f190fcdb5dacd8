/*
 * Gives each draw filter test the same start: FilterTest sets a British English locale and clears
 * the shared state, the Databases folder and the saved draw file name, while its FilterMessages
 * member records every message box. Helpers write CRLF draw files into the Databases folder and
 * save the name as DrawFileName before RefreshGameState runs. FullLoadStats then runs the full
 * loader on that active file, and NumbersFilter fills the number selectors of a
 * DrawFilterSettings.
 */
#pragma once
// Shared set-up of the draw filter tests: clean records, an English locale,
// recorded message boxes and draw files installed as the active draw file.
#include <QByteArray>
#include <QDir>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <ostream>

#include "common/test_support.h"
#include "core/core_state.h"
#include "core/run_flags.h"
#include "database/core_adapter.h"
#include "database/database.h"
#include "filters/draw_filter.h"
#include "platform/messages.h"
#include "platform/settings_store.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace ixo::test {

// Records every message box and answers Yes/No questions from `answer`.
class FilterMessages {
public:
    FilterMessages()
    {
        // The lambda captures this, so the handler must not outlive the object; the destructor
        // replaces it.
        platform::SetMessageHandler([this](const platform::MessageRequest& r) {
            texts << r.text;
            platform::MessageReply reply;
            // A box with only an Ok button is answered Ok; any other button set gets answer, which
            // is No unless a test changes it.
            reply.result = r.buttons == platform::MsgButtons::Ok ? platform::MsgResult::Ok : answer;
            return reply;
        });
    }
    ~FilterMessages() { platform::SetMessageHandler({}); }
    QStringList texts;
    platform::MsgResult answer = platform::MsgResult::No;
};

// Every line, the last included, is written as Latin-1 and ended with CR LF, so {"a", "b"} gives
// a\r\nb\r\n.
inline QByteArray CrLfBytes(const QStringList& lines)
{
    QByteArray out;
    for (const QString& l : lines)
        out += l.toLatin1() + "\r\n";
    return out;
}

// The ID 900 and the name Test Game are fixed, so saved filter files of these games start with
// 900_ and reports name Test Game.
inline QStringList Header(int pick, int pool, int bb1, int bb2, const QString& dateFormat = "DD/MM/YY")
{
    return {"[Game Information]", "ID=900", "Region=United Kingdom", "Name=Test Game",
            QStringLiteral("Pick=%1").arg(pick), QStringLiteral("Pool=%1").arg(pool),
            QStringLiteral("BB1=%1").arg(bb1), QStringLiteral("BB2=%1").arg(bb2), "BB1Pool=0", "BB2Pool=0",
            "DateFormat=" + dateFormat, "OfficialWebsite=https://example.org/results", "[Draw Start]"};
}

inline QString DatabasesDir()
{
    const QString dir = DatabasesFolderPath();
    // SetUp removes the folder, so it is made again before any write.
    QDir().mkpath(dir);
    return dir;
}

// Writes bytes as Databases/<name>, makes it the active draw file and refreshes the game state.
inline QString InstallDrawFile(const QString& name, const QByteArray& bytes)
{
    const QString path = DatabasesDir() + name;
    EXPECT_TRUE(WriteBytes(path, bytes));
    platform::SaveSetting(RegAppName, QStringLiteral("DataBase"), QStringLiteral("DrawFileName"), name);
    RefreshGameState();
    return path;
}

inline QString InstallDefaultDrawFile() { return InstallDrawFile("511.ixodb", CrLfBytes(DefaultDrawFileLines())); }

inline QString InstallRealHistory()
{
    return InstallDrawFile("511.ixodb", ReadBytes(TestDataFile("filters/euromillions_2004_2023.ixodb")));
}

// The full loader's tables of the active draw file.
inline DrawStatsRecord FullLoadStats()
{
    DrawFileChecked = true;
    LoadDatabase(DataPaths.DataBasePath);
    return DrawStats;
}

class FilterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        ResetCoreState();
        ResetRunFlags();
        ResetDatabaseState();
        QDir(DatabasesFolderPath()).removeRecursively();  // each test starts without draw files
        // Deleting the DataBase section drops any saved DrawFileName, so no draw file is active
        // until a test installs one.
        platform::DeleteSetting(RegAppName, QStringLiteral("DataBase"));
        RefreshGameState();
    }
    void TearDown() override
    {
        ResetDatabaseState();
        QLocale::setDefault(QLocale::system());
    }
    // Built before SetUp runs, so messages are recorded from the very start of each test.
    FilterMessages messages;
};

inline DrawFilterSettings NumbersFilter(std::initializer_list<const char*> numbers, bool oneLine = false)
{
    DrawFilterSettings f;
    int i = 0;
    for (const char* n : numbers)
        f.numbers[size_t(i++)] = QString::fromLatin1(n);
    f.oneLine = oneLine;
    return f;
}

} // namespace ixo::test
