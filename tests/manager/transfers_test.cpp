#include "manager_fixture.h"
#include "ftp_test_server.h"

#include <QDir>

#include "manager/downloads.h"
#include "manager/download_window.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QThread>

namespace ixo::manager {
namespace {

using platform::FtpServer;
using platform::FtpSession;
using platform::FtpStatus;
using test::FtpTestServer;

QByteArray pattern(int n)
{
    QByteArray b(n, '\0');
    for (int i = 0; i < n; ++i)
        b[i] = char('a' + i % 26);
    return b;
}

class Transfers : public test::ManagerFixture {
protected:
    static void SetUpTestSuite()
    {
        served = new QString(test::MakeTempDir("ftp"));
        const QString s = *served;
        QDir().mkpath(s + "/httpdocs/settings");
        QDir().mkpath(s + "/httpdocs/LotFiles");
        test::WriteBytes(s + "/complete.bin", pattern(10000));
        test::WriteBytes(s + "/drop.bin", pattern(10000));
        test::WriteBytes(s + "/empty.bin", {});
        test::WriteBytes(s + "/httpdocs/LotFiles/511.ixodb", test::DrawFileBytes(
            test::GameHeader("511", "Euro Millions", "United Kingdom"),
            {"01 02 03 04 05 01 02 02/01/09 Fri", "06 07 08 09 10 03 04 09/01/09 Fri", "11 12 13 14 15 05 06 16/01/09 Fri"}));
        test::WriteBytes(s + "/httpdocs/settings/drawsettings.ini", "<html>404</html>");
        test::WriteBytes(s + "/httpdocs/LotFiles/512.ixodb",
                         test::DrawFileBytes(test::GameHeader("999", "Other", "Elsewhere"), {"01 02 03 04 05"}));
        plain = new FtpTestServer;
        dropping = new FtpTestServer;
        up = plain->start(s) && dropping->start(s, true);
    }
    static void TearDownTestSuite()
    {
        delete plain;
        delete dropping;
        delete served;
    }
    void SetUp() override
    {
        ManagerFixture::SetUp();
        if (!up)
            GTEST_SKIP() << "python3 with pyftpdlib is not available";
        target = db + "511.ixodb";
        ASSERT_TRUE(test::WriteBytes(target, "OLD"));
    }
    FtpServer server(const FtpTestServer& s, const char* password = FtpTestServer::kPassword) const
    {
        return FtpServer{s.host(), FtpTestServer::kUser, password};
    }
    QStringList leftovers() const { return QDir(db).entryList({"*.part"}, QDir::Files); }

    static QString* served;
    static FtpTestServer* plain;
    static FtpTestServer* dropping;
    static bool up;
    QString target;
};
QString* Transfers::served = nullptr;
FtpTestServer* Transfers::plain = nullptr;
FtpTestServer* Transfers::dropping = nullptr;
bool Transfers::up = false;

TEST_F(Transfers, EveryOutcomeLeavesTheTargetWholeAndNoTemporaryFile)
{
    const Check drawCheck = [](const QByteArray& b) { return CheckDrawFile(b, "511", 5, 50); };
    struct Case {
        const char* what;
        bool droppingServer;
        const char* password;
        QString remote;
        Check check;
        bool cancelFirst;
        DownloadStatus status;
        FtpStatus ftp;
        QByteArray after;   // empty: the remote file's bytes
    };
    const Case cases[] = {
        {"complete", false, FtpTestServer::kPassword, "complete.bin", {}, false, DownloadStatus::Ok, FtpStatus::Ok, {}},
        {"drops after 4096", true, FtpTestServer::kPassword, "/drop.bin", {}, false, DownloadStatus::Failed,
         FtpStatus::ShortTransfer, "OLD"},
        {"missing", false, FtpTestServer::kPassword, "/httpdocs/nothing.ixodb", {}, false, DownloadStatus::Failed,
         FtpStatus::NotFound, "OLD"},
        {"wrong password", false, "wrong", "complete.bin", {}, false, DownloadStatus::Failed, FtpStatus::LoginFailed,
         "OLD"},
        {"cancel first", false, FtpTestServer::kPassword, "complete.bin", {}, true, DownloadStatus::Cancelled,
         FtpStatus::Cancelled, "OLD"},
        {"empty", false, FtpTestServer::kPassword, "empty.bin", {}, false, DownloadStatus::Failed, FtpStatus::Empty,
         "OLD"},
        {"other game", false, FtpTestServer::kPassword, RemoteDrawFilePath("", "512"), drawCheck, false,
         DownloadStatus::Rejected, FtpStatus::Ok, "OLD"},
        {"one draw longer", false, FtpTestServer::kPassword, RemoteDrawFilePath("//httpdocs//LotFiles", "511"),
         drawCheck, false, DownloadStatus::Ok, FtpStatus::Ok, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(test::WriteBytes(target, "OLD"));
        FtpSession session(server(c.droppingServer ? *dropping : *plain, c.password));
        std::atomic<bool> cancel{c.cancelFirst};
        qint64 lastDone = 0;
        const DownloadOutcome out = VerifiedDownload(session, c.remote, target, c.check,
                                                     [&](qint64 done, qint64) { lastDone = done; }, &cancel);
        EXPECT_EQ(out.status, c.status) << out.message.toStdString();
        if (c.status != DownloadStatus::Rejected)
            EXPECT_EQ(out.ftp, c.ftp);
        EXPECT_EQ(out.ok(), out.message.isEmpty()) << out.message.toStdString();
        EXPECT_FALSE(out.message.contains(FtpTestServer::kPassword));
        const QString remoteFile = *served + '/' + platform::NormaliseRemotePath(c.remote);
        EXPECT_EQ(test::ReadBytes(target), c.after.isEmpty() ? test::ReadBytes(remoteFile) : c.after);
        EXPECT_EQ(leftovers(), QStringList());
        if (c.cancelFirst)
            EXPECT_EQ(lastDone, 0);
    }
}

TEST_F(Transfers, NoHostChangesNothingAndASecondFetchIsRefused)
{
    FtpSession none(FtpServer{});
    DownloadOutcome out = VerifiedDownload(none, "complete.bin", target, {});
    EXPECT_EQ(out.ftp, FtpStatus::NoHost);
    EXPECT_EQ(out.message, "No update server is set in the endpoint store.");
    EXPECT_EQ(test::ReadBytes(target), "OLD");

    FtpSession session(server(*plain));
    platform::FtpResult inner;
    bool asked = false;
    const platform::FtpResult r = session.Download(
        "complete.bin", [](const char*, qint64) { return true; },
        [&](qint64, qint64) {
            if (!asked) {
                asked = true;
                inner = session.Download("complete.bin", [](const char*, qint64) { return true; });
            }
        });
    EXPECT_EQ(r.status, FtpStatus::Ok);
    EXPECT_EQ(r.received, 10000);
    EXPECT_EQ(inner.status, FtpStatus::Busy);
    // The connection serves the next command.
    EXPECT_EQ(session.Lookup("/complete.bin").size, 10000);
}

// Runs the window's transfer to its end.
bool finish(FrmGetDatabases& w)
{
    for (int i = 0; i < 600 && w.Busy(); ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    QCoreApplication::processEvents();
    return !w.Busy();
}

TEST_F(Transfers, DownloadManagerFetchesAGameAndRefusesABadCatalogue)
{
    FrmGetDatabases w;
    // No host: said plainly, nothing started.
    EXPECT_FALSE(w.GetLatestList());
    EXPECT_EQ(w.StatusText(), "No update server is set in the endpoint store.");

    setEndpoint(EndpointTableRecord::UpdateServerHost, plain->host());
    setEndpoint(EndpointTableRecord::UpdateServerUser, FtpTestServer::kUser);
    setEndpoint(EndpointTableRecord::UpdateServerPassword, FtpTestServer::kPassword);
    setEndpoint(EndpointTableRecord::DrawFilesFolder, "");
    ASSERT_TRUE(QFile::remove(target));
    w.ChooseRegion("UK");
    int row = -1;
    for (int i = 0; i < w.games()->count(); ++i)
        if (w.games()->item(i)->text() == "United Kingdom Euro Millions")
            row = i;
    ASSERT_GE(row, 0);
    w.ChooseGame(row);
    EXPECT_EQ(w.detail("Game ID")->text(), "511");
    ASSERT_TRUE(w.DownloadDraw());
    EXPECT_FALSE(w.DownloadDraw());   // one transfer at a time
    ASSERT_TRUE(finish(w));
    EXPECT_EQ(w.StatusText(), "The UK Euro Millions Draw has been downloaded...");
    EXPECT_EQ(test::ReadBytes(target), test::ReadBytes(*served + "/httpdocs/LotFiles/511.ixodb"));

    // The server's catalogue is no catalogue: the local one stays.
    const QByteArray catalogue = test::ReadBytes(DataPaths.DrawSettingsPath);
    ASSERT_TRUE(w.GetLatestList());
    ASSERT_TRUE(finish(w));
    EXPECT_EQ(w.StatusText(), "The downloaded game catalogue has no [DrawSettings] section.");
    EXPECT_EQ(test::ReadBytes(DataPaths.DrawSettingsPath), catalogue);
    EXPECT_EQ(QDir(root + "Settings").entryList({"*.part"}, QDir::Files), QStringList());
}

TEST(RemotePaths, OneRuleForBothDownloaders)
{
    EXPECT_EQ(RemoteCataloguePath(), "/httpdocs/settings/drawsettings.ini");
    EXPECT_EQ(platform::NormaliseRemotePath(" //httpdocs/settings/drawsettings.ini "), "/httpdocs/settings/drawsettings.ini");
    EXPECT_EQ(RemoteDrawFilePath("", "511"), "/httpdocs/LotFiles/511.ixodb");
    EXPECT_EQ(RemoteDrawFilePath("  ", "511"), "/httpdocs/LotFiles/511.ixodb");
    EXPECT_EQ(RemoteDrawFilePath("/Databases", "0511"), "/Databases/0511.ixodb");
    EXPECT_EQ(RemoteDrawFilePath("draws\\", "7"), "draws/7.ixodb");
    for (const char* id : {"", "5a", "../1", "1/2", " "})
        EXPECT_EQ(RemoteDrawFilePath("", id), "") << id;
    EXPECT_EQ(platform::NormaliseRemotePath("/a/../b"), "");
    EXPECT_EQ(platform::FtpUrl("h:21", "/a b/c.ini"), QByteArray("ftp://h:21/%2Fa%20b/c.ini"));
    EXPECT_EQ(platform::FtpUrl("h", "Files/x"), QByteArray("ftp://h/Files/x"));
}

TEST(DownloadChecks, CatalogueAndDrawFileMustMatch)
{
    EXPECT_EQ(CheckCatalogue("[DrawSettings]\r\nRegions=1\r\n[0]\r\nD1=x\r\n[1]\r\nD1=y\r\n"), "");
    EXPECT_NE(CheckCatalogue("[DrawSettings]\r\nRegions=2\r\n[0]\r\n[1]\r\n"), "");
    EXPECT_NE(CheckCatalogue("<html>Not found</html>"), "");
    const QByteArray good = test::DrawFileBytes(test::GameHeader("511", "E", "UK"), {"01"});
    EXPECT_EQ(CheckDrawFile(good, "511", 5, 50), "");
    EXPECT_EQ(CheckDrawFile(QByteArray(good).replace("[Draw Start]", "[draw START]"), "511", 5, 50), "");
    EXPECT_NE(CheckDrawFile(good, "512", 5, 50), "");
    EXPECT_NE(CheckDrawFile(good, "511", 6, 50), "");
    EXPECT_NE(CheckDrawFile(QByteArray(good).replace("[Draw Start]", "[Draws]"), "511", 5, 50), "");
}

} // namespace
} // namespace ixo::manager
