#pragma once
// A clean data folder with the default stores and a few small draw files.
#include <QDir>
#include <QFile>
#include <QHash>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <ostream>

#include "common/test_support.h"
#include "core/core_state.h"
#include "core/game_catalogue.h"
#include "core/ini.h"
#include "core/ini_details.h"
#include "kit/frame_state.h"
#include "platform/settings_store.h"

// Readable QString values in failure messages.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace ixo::test {

// A draw file: header keys in order, then the draw lines between the markers.
inline QByteArray DrawFileBytes(const QStringList& header, const QStringList& draws, bool drawEnd = true)
{
    QString t = QStringLiteral("[Game Information]\r\n");
    for (const QString& h : header)
        t += h + QStringLiteral("\r\n");
    t += QStringLiteral("[Draw Start]\r\n");
    for (const QString& d : draws)
        t += d + QStringLiteral("\r\n");
    if (drawEnd)
        t += QStringLiteral("[Draw End]\r\n");
    return t.toLatin1();
}

inline QStringList GameHeader(const QString& id, const QString& name, const QString& region,
                              int pick = 5, int pool = 50)
{
    return {"ID=" + id, "Name=" + name, "Region=" + region, QStringLiteral("Pick=%1").arg(pick),
            QStringLiteral("Pool=%1").arg(pool), "BB1=1", "BB2=1", "BB1Pool=11", "BB2Pool=10",
            "DateFormat=DD/MM/YY", "OfficialWebsite=https://example.org/results"};
}

class ManagerFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetCoreState();
        ResetCurrentGameRecord();
        ResetFrameState();
        platform::DeleteSetting(RegAppName, QStringLiteral("DataBase"));
        platform::DeleteSetting(RegAppName, QStringLiteral("Recents"));
        QDir(DataFolderInfo::Root()).removeRecursively();
        GetINIDetails();
        root = DataPaths.Draws_WorkingPath;
        db = root + QStringLiteral("Databases/");
    }

    // Writes one entry (1..12) of the endpoint store, as the user configures it.
    static void setEndpoint(int entry, const QString& value)
    {
        WriteIni(QStringLiteral("Ixo"), QString(QChar('A' + entry - 1)), ScrambleEndpoint(value), EndpointStorePath());
        LoadEndpointTable();
    }
    // The test servers offer no TLS: let the login cross in clear, as a user would allow it.
    static void allowPlainUpdateServer()
    {
        WriteIni(QStringLiteral("Ixo"), QStringLiteral("M"), ScrambleEndpoint(QStringLiteral("1")), EndpointStorePath());
        LoadEndpointTable();
    }

    void writeDraw(const QString& name, const QByteArray& bytes) { ASSERT_TRUE(WriteBytes(db + name, bytes)); }

    // Every file below the data root with its bytes (registry and logs aside).
    QHash<QString, QByteArray> snapshot() const
    {
        QHash<QString, QByteArray> out;
        for (const QString& sub : {QStringLiteral("Databases"), QStringLiteral("Settings")}) {
            QDir d(root + sub);
            for (const QString& f : d.entryList(QDir::Files))
                out.insert(sub + '/' + f, ReadBytes(d.filePath(f)));
        }
        return out;
    }

    QString root, db;
    ScriptedMessages messages{platform::MsgResult::Ok};
};

} // namespace ixo::test
