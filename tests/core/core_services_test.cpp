// Run flags, trace log, shell open, access rights, About texts, shared records.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QUrl>
#include <stdexcept>

#include "common/test_support.h"
#include "core_test_print.h"
#include "core/about_info.h"
#include "core/access_rights.h"
#include "core/core_state.h"
#include "core/file_access.h"
#include "core/run_flags.h"
#include "core/text_files.h"
#include "platform/shell.h"

using namespace ixo;
using ixo::test::ReadBytes;

namespace {

class CoreServices : public ::testing::Test {
protected:
    // Each test starts from cleared globals and a fresh temporary working folder, so LogFile.txt
    // there belongs to that test alone.
    void SetUp() override
    {
        ResetCoreState();
        ResetRunFlags();
        ResetAccessRights();
        DataPaths.Draws_WorkingPath = ixo::test::MakeTempDir("root") + "/";
    }
    QString log() const { return DataPaths.Draws_WorkingPath + "LogFile.txt"; }
};

} // namespace

TEST_F(CoreServices, TraceLogAppendsLines)
{
    // Each line is the module, a colon, four tabs, the text and CR LF. A true result means the
    // line was appended.
    EXPECT_TRUE(TraceLog("ModFunctions", "CloseAll()"));
    EXPECT_TRUE(TraceLog("frmSplash", ""));
    EXPECT_EQ(ReadBytes(log()), QByteArray("ModFunctions:\t\t\t\tCloseAll()\r\nfrmSplash:\t\t\t\t\r\n"));
    // A later run appends after the earlier lines.
    EXPECT_TRUE(TraceLog("A", "B()"));
    EXPECT_TRUE(ReadBytes(log()).endsWith("frmSplash:\t\t\t\t\r\nA:\t\t\t\tB()\r\n"));
    // A line in Windows-1252 only where its bytes read back as it ("É’" would be C9 92, one UTF-8 letter).
    EXPECT_TRUE(TraceLog("A", QString::fromUtf8("Zo\u00EB()")));
    EXPECT_TRUE(TraceLog("A", QString::fromUtf8("JOS\u00C9\u2019S()")));
    EXPECT_TRUE(ReadBytes(log()).endsWith("A:\t\t\t\tZo\xEB()\r\nA:\t\t\t\tJOS\xC3\x89\xE2\x80\x99S()\r\n"));
    // DecodeText reads the mixed file back as the original text, with the Windows-1252 line and
    // the UTF-8 line both intact.
    EXPECT_TRUE(DecodeText(ReadBytes(log())).endsWith(QString::fromUtf8("A:\t\t\t\tZo\u00EB()\r\nA:\t\t\t\tJOS\u00C9\u2019S()\r\n")));
}

TEST_F(CoreServices, TraceStepOnlyInDebugMode)
{
    // IXO_TRACE writes nothing until DebugMode is set. After that, library calls such as
    // FileExists trace themselves too.
    IXO_TRACE("ModIni", "Off()");
    EXPECT_FALSE(QFile::exists(log()));
    DebugMode = true;
    IXO_TRACE("ModIni", "On()");
    FileExists("/nowhere");
    EXPECT_EQ(ReadBytes(log()),
              QByteArray("ModIni:\t\t\t\tOn()\r\nModFileFolderFunctions:\t\t\t\tFileExists(/nowhere)\r\n"));
}

TEST_F(CoreServices, DebugPathLines)
{
    const QString root = DataPaths.Draws_WorkingPath;
    DataPaths.DrawFileName = "511.ixodb";
    TraceDebugPaths();
    // Seven CR LF lines split on '\n' give eight parts, and the last one is empty. Paths the reset
    // cleared, such as WheelsPath, print as empty.
    const QList<QByteArray> lines = ReadBytes(log()).split('\n');
    ASSERT_EQ(lines.size(), 8);
    EXPECT_EQ(lines[0], ("Draws_WorkingPath:\t\t\t\t" + root + "\r").toUtf8());
    EXPECT_EQ(lines[2], "WheelsPath:\t\t\t\t\r");
    EXPECT_EQ(lines[5], "DrawFileName:\t\t\t\t511.ixodb\r");
    EXPECT_TRUE(lines[6].startsWith("DataBasePath:"));
}

TEST_F(CoreServices, TraceLogFailureIsQuiet)
{
    // When the folder does not exist, or the working path is empty, TraceLog returns false. It
    // never falls back to a LogFile.txt in the current folder.
    DataPaths.Draws_WorkingPath = DataPaths.Draws_WorkingPath + "missing/";
    DebugMode = true;
    EXPECT_FALSE(TraceLog("M", "P()"));
    IXO_TRACE("M", "P()");  // must not throw
    DataPaths.Draws_WorkingPath.clear();
    EXPECT_FALSE(TraceLog("M", "P()"));
    EXPECT_FALSE(QFile::exists("LogFile.txt"));
}

TEST_F(CoreServices, TrapStepFollowsErrorTrapping)
{
    // With ErrorTrapping set, TrapStep catches the exception and returns false; without it, the
    // exception reaches the caller.
    auto failing = [] { throw std::runtime_error("step failed"); };
    ErrorTrapping = true;
    EXPECT_FALSE(TrapStep(failing));
    EXPECT_TRUE(TrapStep([] {}));
    ErrorTrapping = false;
    EXPECT_THROW(TrapStep(failing), std::runtime_error);
}

TEST_F(CoreServices, RunOpensOnlySafeTargets)
{
    QList<QUrl> opened;
    // Run hands accepted targets to this recorder instead of the desktop opener.
    platform::SetUrlOpener([&](const QUrl& u) {
        opened << u;
        return true;
    });
    const QString root = DataFolderInfo::Root();
    QDir().mkpath(root + "Databases");
    ixo::test::WriteBytes(root + "Databases/511.ixodb", "x");
    const QString fail = "Insufficent system memory or corrupt program file";

    // http, https and mailto targets are accepted, and so are paths that exist under
    // DataFolderInfo::Root(), even after ".." is resolved. Everything else returns the fixed
    // failure text and never reaches the opener.
    struct Case {
        QString target;
        bool ok;
    } cases[] = {
        {"https://example.org/results", true},
        {"http://example.org", true},
        {"mailto:support@example.org", true},
        {root + "Databases", true},
        {root + "Databases/511.ixodb", true},
        {root + "Databases/../Databases/511.ixodb", true},
        {root + "Databases/none.ixodb", false},
        {"/etc/passwd", false},
        {root + "../../../../etc/passwd", false},
        {"file:///etc/passwd", false},
        {"ftp://example.org/x", false},
        {"javascript:alert(1)", false},
        {"calc.exe", false},
        {"", false},
        {"https://", false},
    };
    for (const Case& c : cases) {
        opened.clear();
        EXPECT_EQ(ixo::Run(c.target, "", ""), c.ok ? QString() : fail) << c.target.toStdString();
        EXPECT_EQ(opened.size(), c.ok ? 1 : 0) << c.target.toStdString();
    }
    // An empty opener puts back the default one.
    platform::SetUrlOpener({});
}

TEST_F(CoreServices, AccessRightsKeepOncePerRunFlags)
{
    // The run flags record which grant steps have already been done. The log counts pin how many
    // grant steps actually wrote lines.
    DebugMode = true;
    GrantEveryoneFolders();
    GrantEveryoneFolders();
    GrantEveryoneOnDrawFile("511.ixodb");
    EXPECT_TRUE(FoldersGranted);
    EXPECT_FALSE(FilesGranted);
    // ChangeFolderPermissions sets ComponentsRegistered and FilesGranted, which the earlier call
    // on the draw file did not set.
    ChangeFolderPermissions();  // also runs the file grants
    EXPECT_TRUE(ComponentsRegistered);
    EXPECT_TRUE(FilesGranted);
    EXPECT_EQ(ReadBytes(log()).count("Modtect:\t\t\t\tGRANTEveryone()\r\n"), 4);
    EXPECT_EQ(ReadBytes(log()).count("ChangeFolderPermissions()"), 1);
    // Nothing was opened to other users.
    const QFile::Permissions others = QFile::permissions(DataPaths.Draws_WorkingPath)
                                      & (QFileDevice::WriteGroup | QFileDevice::WriteOther);
    EXPECT_EQ(others, QFile::Permissions());
}

TEST_F(CoreServices, AboutTextsAndInit)
{
    const AboutInfo a = SetAboutInfo();
    EXPECT_EQ(a.caption, "About Voda6");
    EXPECT_EQ(a.versionLabel, "Version 6.0.8");
    // InitControls reports -1.
    EXPECT_EQ(InitControls(), -1);
}

TEST_F(CoreServices, SharedRecordsStartEmpty)
{
    DataPaths.DrawSettingsPath = "x";
    CurrentGame.Pick = 6;
    EndpointTable[3] = "pw";
    RegAppName = "other";
    // The reset also puts RegAppName back to its default text.
    ResetCoreState();
    EXPECT_TRUE(DataPaths.Draws_WorkingPath.isEmpty());
    EXPECT_TRUE(DataPaths.DrawSettingsPath.isEmpty());
    EXPECT_EQ(CurrentGame.Pick, 0);
    EXPECT_EQ(CurrentGame.Pool, 0);
    // EndpointTable entries are numbered from 1 to 12.
    for (int i = 1; i <= 12; ++i)
        EXPECT_TRUE(EndpointTable[i].isEmpty()) << i;
    EXPECT_EQ(RegAppName, "Tremaxa Ixo 6_0_8");
    // Out-of-range entries read empty and write nowhere.
    EndpointTable[13] = "lost";
    EXPECT_TRUE(EndpointTable[13].isEmpty());
    EXPECT_TRUE(std::as_const(EndpointTable)[0].isEmpty());
}
