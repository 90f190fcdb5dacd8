/*
 * Tests the download path from an FTP session to a file on disk: GetFiles writes into a temporary
 * .part file, runs the given check on the finished file, and only then replaces the target, so
 * every failure, refusal or cancel leaves the old file and no temporary. The Transfers fixture
 * starts two local FTP test servers over one prepared folder, one normal and one started with the
 * drop flag, and each test begins with "OLD" in the 511 draw file. Further tests cover files
 * behind a UTF-8 mark or saved as UTF-16, stale temporaries of a killed download, peak memory over
 * 60 and 64 MB, a missing host, plain login, the download and live update windows, the older
 * wizard route, and the pure rules for remote paths and for checking catalogues and draw files.
 */
#include "manager_fixture.h"
#include "common/kill_loop.h"
#include "ftp_test_server.h"
#include "common/line_server.h"

#include <QDir>
#include <QTemporaryFile>
#include <memory>
#include <QFileInfo>
#include <cstdio>

#include "platform/part_files.h"
#include "database/draw_columns.h"
#include "manager/downloads.h"
#include "manager/download_window.h"
#include "manager/live_update.h"
#include "manager/live_update_window.h"
#include "wheels/wheel_file.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include "core/ini_details.h"
#include "platform/settings_store.h"
#include <QPointer>
#include <QThread>

namespace ixo::manager {
namespace {

using platform::FtpServer;
using platform::FtpSession;
using platform::FtpStatus;
using test::FtpTestServer;

// n bytes cycling through a to z, so a cut or shifted copy differs from the original; pattern(28)
// is the alphabet then "ab".
QByteArray pattern(int n)
{
    QByteArray b(n, '\0');
    for (int i = 0; i < n; ++i)
        b[i] = char('a' + i % 26);
    return b;
}

// One prepared folder served twice, by a normal server and by one started with the drop flag,
// which the cases use for transfers cut short. SetUp puts "OLD" into the 511 draw file before each
// test, so any unwanted write shows.
class Transfers : public test::ManagerFixture {
protected:
    static void SetUpTestSuite()
    {
        served = new QString(test::MakeTempDir("ftp"));
        const QString s = *served;
        QDir().mkpath(s + "/httpdocs/settings");
        QDir().mkpath(s + "/httpdocs/LotFiles");
        // complete.bin and drop.bin hold the same 10,000 bytes; empty.bin has none.
        test::WriteBytes(s + "/complete.bin", pattern(10000));
        test::WriteBytes(s + "/drop.bin", pattern(10000));
        test::WriteBytes(s + "/empty.bin", {});
        test::WriteBytes(s + "/httpdocs/LotFiles/511.ixodb", test::DrawFileBytes(
            test::GameHeader("511", "Euro Millions", "United Kingdom"),
            {"01 02 03 04 05 01 02 02/01/09 Fri", "06 07 08 09 10 03 04 09/01/09 Fri", "11 12 13 14 15 05 06 16/01/09 Fri"}));
        const QStringList header511 = test::GameHeader("511", "Euro Millions", "United Kingdom");
        // Files that pass as text but fail the draw check: a header with no draws, a draw followed
        // by a line that is no draw, and a file cut mid-line.
        test::WriteBytes(s + "/httpdocs/LotFiles/nodraws.ixodb", test::DrawFileBytes(header511, {}));
        test::WriteBytes(s + "/httpdocs/LotFiles/notdraws.ixodb",
                         test::DrawFileBytes(header511, {"01 02 03 04 05 01 02 02/01/09 Fri", "Total: 1 draw"}));
        test::WriteBytes(s + "/httpdocs/LotFiles/cut.ixodb",
                         test::DrawFileBytes(header511, {"01 02 03 04 05 01 02 02/01/09 Fri"}, false) + "06 07 0");
        test::WriteBytes(s + "/httpdocs/LotFiles/page.html", "<html><body>Moved</body></html>\r\n");
        // This server's catalogue is an HTML page, so the download window must refuse it.
        test::WriteBytes(s + "/httpdocs/settings/drawsettings.ini", "<html>404</html>");
        test::WriteBytes(s + "/Updates.ini", "[App]\r\nVersionMajor=6\r\nVersionMinor=0\r\nVersionRevis=100\r\n"
                                             "WhatsNew=Faster\r\n[Wheels3]\r\nVersion=2\r\nTitle=Pick 3\r\n"
                                             "WhatsNew=More wheels\r\n");
        test::WriteBytes(s + "/httpdocs/settings/wheels3.ixow",
                         "[Version]\r\nV=2\r\n[Wheels]\r\nwheelcount=1\r\n[1]\r\nS=1,1,3,3,3\r\nT=a\r\nC=1\r\n1=1\r\n");
        test::WriteBytes(s + "/httpdocs/settings/wheels5.ixow",   // five tickets in a wheel of four
                         "[Version]\r\nV=2\r\n[Wheels]\r\nwheelcount=1\r\n[1]\r\nS=4,21,5,3,7\r\nT=a\r\nC=1\r\n"
                         "1=21|21|21|21|21\r\n");
        // A wheel file with no [Wheels] section, which the wheel check must refuse.
        test::WriteBytes(s + "/httpdocs/settings/wheels4.ixow",
                         "[Version]\r\nV=2\r\n[1]\r\nS=1,1,4,3,4\r\nT=a\r\nC=2000000000\r\n1=1\r\n");
        // 3,100 bytes announced as 3,000, the [App] section in the last 100.
        test::WriteBytes(s + "/short_updates.ini", "[Notes]\r\nN=" + QByteArray(3100 - 11 - 7 - 2, 'n') + "\r\n[App]\r\n");
        // Sparse files just over the size cap: one announced as it is, one announced 100 bytes short.
        for (const char* big : {"/big.bin", "/short_big.bin"}) {
            QFile f(s + big);
            f.open(QIODevice::WriteOnly);
            // big[1] is 's' only for "/short_big.bin", which gets 100 bytes over the cap;
            // "/big.bin" gets 1 byte over.
            f.resize(platform::kMaxDownloadBytes + (big[1] == 's' ? 100 : 1));
        }
        // Served as 512.ixodb but its header names game 999, so a download checked for game 511
        // must refuse it.
        test::WriteBytes(s + "/httpdocs/LotFiles/512.ixodb",
                         test::DrawFileBytes(test::GameHeader("999", "Other", "Elsewhere"), {"01 02 03 04 05"}));
        plain = new FtpTestServer;
        dropping = new FtpTestServer;
        available = FtpTestServer::Available();
        // Both servers must start; the flag given to the second is the only difference between
        // them.
        up = available && plain->start(s) && dropping->start(s, true);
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
        // Without the server's tools every test skips rather than fails.
        if (!available)
            GTEST_SKIP() << "python3 with pyftpdlib is not available";
        ASSERT_TRUE(up) << "the test FTP servers did not start";
        target = db + "511.ixodb";
        ASSERT_TRUE(test::WriteBytes(target, "OLD"));
        allowPlainUpdateServer();
    }
    // An FtpServer for one of the fixture's servers with plain login allowed and the given
    // password, so a case can try a wrong one.
    FtpServer server(const FtpTestServer& s, const char* password = FtpTestServer::kPassword) const
    {
        return FtpServer{s.host(), FtpTestServer::kUser, password, true};
    }
    // Temporaries left in the draw folder; every test expects none after its transfers.
    QStringList leftovers() const { return QDir(db).entryList({"*.part"}, QDir::Files); }

    static QString* served;
    static FtpTestServer* plain;
    static FtpTestServer* dropping;
    static bool up, available;
    QString target;
};
QString* Transfers::served = nullptr;
FtpTestServer* Transfers::plain = nullptr;
FtpTestServer* Transfers::dropping = nullptr;
bool Transfers::up = false;
bool Transfers::available = false;

TEST_F(Transfers, EveryOutcomeLeavesTheTargetWholeAndNoTemporaryFile)
{
    // Refuses anything that is not a draw file of game 511 with the rules the later checks pass.
    const Check drawCheck = [](const QString& p) { return DrawFileRefusal(p, "511", 5, 50); };
    struct Case {
        const char* what;
        bool droppingServer;
        const char* password;
        QString remote;
        Check check;
        bool cancelFirst;
        DownloadStatus status;
        FtpStatus ftp;
        // An empty after means the target must end up equal to the served file; "OLD" means it
        // must be untouched.
        QByteArray after;   // empty: the remote file's bytes
    };
    // One case per outcome: success, a drop mid-transfer, missing folder or file, wrong password,
    // cancel before start, empty file, a file refused by its check, sizes over the cap announced
    // or only seen on arrival, and a file sent longer than announced that still passes.
    const Case cases[] = {
        {"complete", false, FtpTestServer::kPassword, "complete.bin", {}, false, DownloadStatus::Ok, FtpStatus::Ok, {}},
        {"drops after 4096", true, FtpTestServer::kPassword, "/drop.bin", {}, false, DownloadStatus::Failed,
         FtpStatus::ShortTransfer, "OLD"},
        {"missing folder", false, FtpTestServer::kPassword, "/nofolder/deeper/511.ixodb", {}, false,
         DownloadStatus::Failed, FtpStatus::NotFound, "OLD"},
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
        {"no draws", false, FtpTestServer::kPassword, "/httpdocs/LotFiles/nodraws.ixodb", drawCheck, false,
         DownloadStatus::Rejected, FtpStatus::Ok, "OLD"},
        {"a line that is no draw", false, FtpTestServer::kPassword, "/httpdocs/LotFiles/notdraws.ixodb", drawCheck,
         false, DownloadStatus::Rejected, FtpStatus::Ok, "OLD"},
        {"cut in the middle of a line", false, FtpTestServer::kPassword, "/httpdocs/LotFiles/cut.ixodb", drawCheck,
         false, DownloadStatus::Rejected, FtpStatus::Ok, "OLD"},
        {"a web page", false, FtpTestServer::kPassword, "/httpdocs/LotFiles/page.html", drawCheck, false,
         DownloadStatus::Rejected, FtpStatus::Ok, "OLD"},
        {"one draw longer", false, FtpTestServer::kPassword, RemoteDrawFilePath("//httpdocs//LotFiles", "511"),
         drawCheck, false, DownloadStatus::Ok, FtpStatus::Ok, {}},
        {"sends more than it announces", true, FtpTestServer::kPassword, "/short_updates.ini", UpdatesListRefusal,
         false, DownloadStatus::Ok, FtpStatus::Ok, {}},
        {"announced over 64 MB", false, FtpTestServer::kPassword, "/big.bin", {}, false, DownloadStatus::Failed,
         FtpStatus::TooLarge, "OLD"},
        {"arrives over 64 MB", true, FtpTestServer::kPassword, "/short_big.bin", {}, false, DownloadStatus::Failed,
         FtpStatus::TooLarge, "OLD"},
        {"not wheels", false, FtpTestServer::kPassword, "/httpdocs/settings/wheels4.ixow", WheelDownloadRefusal,
         false, DownloadStatus::Rejected, FtpStatus::Ok, "OLD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from the same "OLD" target, so each result is judged alone.
        ASSERT_TRUE(test::WriteBytes(target, "OLD"));
        FtpSession session(server(c.droppingServer ? *dropping : *plain, c.password));
        // cancelFirst sets the flag before GetFiles runs, so the transfer must stop before its
        // first byte.
        std::atomic<bool> cancel{c.cancelFirst};
        qint64 lastDone = 0;
        const DownloadOutcome out = GetFiles(session, c.remote, target, c.check,
                                             [&](qint64 done, qint64) { lastDone = done; }, &cancel);
        EXPECT_EQ(out.status, c.status) << out.message.toStdString();
        // A refusal comes after a complete transfer, so the FTP status is not compared for
        // rejected rows.
        if (c.status != DownloadStatus::Rejected) {
            EXPECT_EQ(out.ftp, c.ftp);
        }
        // Success and an empty message go together: every failure must say something.
        EXPECT_EQ(out.ok(), out.message.isEmpty()) << out.message.toStdString();
        EXPECT_FALSE(out.message.contains(FtpTestServer::kPassword));
        // The served copy is found by normalising the remote path as the session does, so paths
        // with doubled slashes still map to the real file.
        const QString remoteFile = *served + '/' + platform::NormaliseRemotePath(c.remote);
        EXPECT_EQ(test::ReadBytes(target), c.after.isEmpty() ? test::ReadBytes(remoteFile) : c.after);
        EXPECT_EQ(leftovers(), QStringList());
        // A transfer cancelled before it started must not have reported any progress.
        if (c.cancelFirst) {
            EXPECT_EQ(lastDone, 0);
        }
    }
}

// Server files as other editors save them: behind a UTF-8 mark each text file
// is installed as it came and reads as it would without the mark; saved as
// UTF-16 it is refused for what it is and the local file stays.
TEST_F(Transfers, MarkedFilesAreInstalledAndReadAndUtf16FilesRefusedAsSuch)
{
    // A server of its own over an empty folder, so each case can write its file there as UTF-16
    // and then behind a mark.
    const QString folder = test::MakeTempDir("marked");
    QDir().mkpath(folder + "/httpdocs/settings");
    QDir().mkpath(folder + "/httpdocs/LotFiles");
    FtpTestServer server;
    ASSERT_TRUE(server.start(folder));
    setEndpoint(EndpointTableRecord::UpdateServerHost, server.host());
    setEndpoint(EndpointTableRecord::UpdateServerUser, FtpTestServer::kUser);
    setEndpoint(EndpointTableRecord::UpdateServerPassword, FtpTestServer::kPassword);
    // An empty draw folder leads to the default folder under /httpdocs/LotFiles.
    setEndpoint(EndpointTableRecord::DrawFilesFolder, "");
    setEndpoint(EndpointTableRecord::UpdatesListPath, "/Updates.ini");
    FtpSession session(UpdateServerFromEndpoints());
    const UpdateContext context = CaptureUpdateContext();
    const CatalogueGame game{"1", "D1", {"511", "UK", "UK", "Lotto", "Euro Millions", "Y", "5", "50"}, "DD/MM/YY"};
    // Turns an outcome into "" on success and its status otherwise, so each install step returns
    // "" when installed.
    const auto said = [](bool ok, const QString& status) { return ok ? QString() : status; };

    struct Case {
        const char* what;
        QString remote;
        QByteArray text;   // the server's file, as saved without a mark
        QString local;
        std::function<QString()> install;   // "" when installed, else what was said
        std::function<QString()> read;      // what the readers make of the local file
        QString readsAs;
        const char* named;                  // the file as the refusal names it
    };
    // Four kinds of download, each through its own entry point: a draw file, the game catalogue, a
    // wheel file and the update list. The read step gives what the program's readers make of the
    // installed file, which must be the same with or without the mark.
    const Case cases[] = {
        {"draw file", "/httpdocs/LotFiles/511.ixodb",
         test::DrawFileBytes(test::GameHeader("511", "Euro Millions", "United Kingdom"),
                             {"01 02 03 04 05 01 02 02/01/09 Fri", "06 07 08 09 10 03 04 09/01/09 Fri"}),
         target, [&] { const ManagerResult r = DownloadGame(session, game, "", db); return said(r.ok, r.status); },
         [&] {
             DrawReadOptions options;
             options.pick = 5;
             const DrawColumns draws = DrawColumns::Read(test::ReadBytes(target), options);
             // Draw count, the game ID from the header, and the last draw line.
             return QString("%1 draws of game %2, last %3")
                 .arg(draws.RowCount())
                 .arg(IniSnapshot::Load(target).value("Game Information", "ID"), LastDrawLineOfFile(target));
         },
         "2 draws of game 511, last 06 07 08 09 10 03 04 09/01/09 Fri", "draw file"},
        {"game catalogue", RemoteCataloguePath(),
         "[DrawSettings]\r\nRegions=1\r\nVersion=9\r\n[0]\r\nD1=0*USA*AL*Alabama******\r\n[1]\r\n"
         "D1=511*UK*UK*Lotto*Euro Millions*Y*5*50\r\nD2=512*UK*UK*Lotto*Thunderball*Y*5*39\r\n",
         DataPaths.DrawSettingsPath,
         [&] { const ManagerResult r = GetLatestList(session, DataPaths.DrawSettingsPath); return said(r.ok, r.status); },
         [&] {
             QStringList games;
             for (const CatalogueGame& g : GamesOfRegion(DataPaths.DrawSettingsPath, "UK"))
                 games << g.field(0) + " " + g.label();
             return games.join(", ");
         },
         "511 Lotto Euro Millions, 512 Lotto Thunderball", "game catalogue"},
        {"wheel file", "/httpdocs/settings/wheels3.ixow",
         "[Version]\r\nV=7\r\n[Wheels]\r\nwheelcount=2\r\n[1]\r\nS=1,1,3,3,3\r\nT=a\r\nC=1\r\n1=1\r\n"
         "[2]\r\nS=2,4,3,2,4\r\nT=b\r\nC=1\r\n1=1\r\n",
         WheelFilePath(3),
         [&] {
             const ItemOutcome o = RunUpdateItem(session, context, UpdateItem{UpdateKind::Wheel, 3, {}}, true);
             return said(o.ok, o.status);
         },
         [&] {
             QStringList wheels;
             for (const WheelSection& w : ReadWheelSections(WheelFilePath(3)))
                 wheels << w.S;
             return "version " + IniSnapshot::Load(WheelFilePath(3)).value("Version", "V") + ": " + wheels.join(" / ");
         },
         "version 7: 1,1,3,3,3 / 2,4,3,2,4", "wheel file"},
        {"update list", "/Updates.ini", "[App]\r\nVersionMajor=6\r\nWhatsNew=Faster\r\n", UpdatesListPath(),
         [&] { const CheckOutcome o = FetchUpdatesList(session, context); return said(o.ok, o.info); },
         [&] { return IniSnapshot::Load(UpdatesListPath()).value("App", "WhatsNew"); }, "Faster", "update list"},
    };
    // The UTF-8 byte order mark.
    const QByteArray mark("\xEF\xBB\xBF");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The remote paths begin with a slash, so joining them to the folder gives the served
        // file's path.
        const QString served = folder + c.remote;
        // Saved as UTF-16: refused, and the message says so.
        const QByteArray utf16 = test::Utf16Bytes(c.text);
        ASSERT_TRUE(test::WriteBytes(served, utf16));
        // The local file before the refused install; the refusal must leave exactly these bytes.
        const QByteArray before = test::ReadBytes(c.local);
        const QString refusal = c.install();
        EXPECT_TRUE(refusal.contains(QStringLiteral("The downloaded %1 is not saved as plain text (it is saved as UTF-16)")
                                         .arg(c.named)))
            << refusal.toStdString();
        EXPECT_TRUE(refusal.contains("The server's file must be saved as ANSI or UTF-8.")) << refusal.toStdString();
        EXPECT_EQ(test::ReadBytes(c.local), before);
        // Behind a mark: installed as it came, and read as without it.
        ASSERT_TRUE(test::WriteBytes(served, mark + c.text));
        EXPECT_EQ(c.install(), "");
        // The installed file keeps the mark as it came from the server.
        EXPECT_EQ(test::ReadBytes(c.local), mark + c.text);
        EXPECT_EQ(c.read(), c.readsAs);
    }
    EXPECT_EQ(leftovers(), QStringList());
}

TEST_F(Transfers, AKilledDownloadsTemporaryGoesWhenTheNextDownloadOfItsTargetStarts)
{
    const QString folder = test::MakeTempDir("slowkill");
    test::WriteBytes(folder + "/slow.bin", pattern(40000));
    FtpTestServer slow;
    // A slow server gives the kill time to land while the temporary is filling.
    ASSERT_TRUE(slow.start(folder, FtpTestServer::Slow));
    // Killed while the temporary fills: it stays behind.
    const auto partSizes = [&] {
        qint64 n = 0;
        for (const QFileInfo& f : QDir(db).entryInfoList({"511.ixodb.*.part"}, QDir::Files | QDir::Hidden))
            n += f.size();
        return n;
    };
    // Runs the download and kills it once its temporary holds bytes, so nothing gets to remove it.
    ASSERT_TRUE(test::KillWhen(
        [&] {
            FtpSession session(server(slow));
            GetFiles(session, "slow.bin", target, {});
        },
        [&] { return partSizes() > 0; }));
    const QStringList stale = leftovers();
    // The killed run leaves exactly one temporary, and the target still holds "OLD".
    ASSERT_EQ(stale.size(), 1);
    EXPECT_EQ(test::ReadBytes(target), "OLD");

    // Files that are not a stale temporary of 511.ixodb stay.
    const QStringList others = {"511.ixodb.part", "511.ixodb.abcde.part", "511.ixodb.abcdefg.part",
                                "x511.ixodb.abcdef.part", "512.ixodb.abcdef.part", "511.ixodb.abcdef.part.txt"};
    for (const QString& n : others)
        ASSERT_TRUE(test::WriteBytes(db + n, "mine"));
    ASSERT_TRUE(QDir(db).mkdir("511.ixodb.folder.part"));
    // A link named like a stale temporary but pointing at another game's file; the link must stay,
    // and its target's bytes are checked at the end.
    ASSERT_TRUE(QFile::link(db + "512.ixodb.abcdef.part", db + "511.ixodb.linked.part"));
    // A temporary held open as if by a download still running; it must not be taken for stale.
    const std::unique_ptr<QTemporaryFile> live = CreatePartFile(target, false);   // another download, running
    ASSERT_TRUE(live);

    FtpSession session(server(*plain));
    // Starting a new download of the same target is what removes the stale temporary.
    const DownloadOutcome fetched = GetFiles(session, "complete.bin", target, {});
    ASSERT_TRUE(fetched.ok()) << fetched.message.toStdString();
    EXPECT_EQ(test::ReadBytes(target), pattern(10000));
    // Lists files, folders, links and hidden entries, so any removed entry would show as missing.
    const QStringList after = QDir(db).entryList({"*.part*"}, QDir::Files | QDir::Dirs | QDir::System | QDir::Hidden);
    EXPECT_FALSE(after.contains(stale.first()));
    for (const QString& n : others + QStringList{"511.ixodb.folder.part", "511.ixodb.linked.part",
                                                 QFileInfo(live->fileName()).fileName()})
        EXPECT_TRUE(after.contains(n)) << n.toStdString();
    // The file behind the link is untouched, so the link was not followed.
    EXPECT_EQ(test::ReadBytes(db + "512.ixodb.abcdef.part"), "mine");
}

// Peak resident memory of the process since the last reset (VmHWM), in kB; -1 when unknown.
long PeakKb(bool reset)
{
    // A reset writes to clear_refs; if that cannot be done, as on a system without /proc, the
    // result is -1.
    if (reset) {
        QFile clear("/proc/self/clear_refs");
        if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1)
            return -1;
    }
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // A line such as "VmHWM:   5120 kB" gives 5120: the label is cut off, the rest trimmed, and
    // the first word read as a number.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

TEST_F(Transfers, A64MegabyteDownloadIsStreamedAndCheckedFromTheFile)
{
    // An update list of 64 MB: lines of settings, the [App] section at the end.
    const QString folder = test::MakeTempDir("big");
    {
        QFile f(folder + "/Updates.ini");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Each line is 4 + 58 + 2 = 64 bytes.
        const QByteArray line = "Key=" + QByteArray(58, 'v') + "\r\n";
        qint64 size = f.write("[Notes]\r\n");
        // A line is written only while two more would still fit, so the loop ends below the cap
        // with room left for the 23-byte [App] tail.
        while (size + 2 * line.size() < platform::kMaxDownloadBytes)
            size += f.write(line);
        f.write("[App]\r\nVersionMajor=6\r\n");
    }
    FtpTestServer server64;
    ASSERT_TRUE(server64.start(folder));
    FtpSession session(server(server64));
    const QString target = root + "Settings/Updates.ini";
    // Skipped where peak memory cannot be reset and read.
    if (PeakKb(true) < 0)
        GTEST_SKIP() << "peak memory cannot be read here";
    const long before = PeakKb(false);
    const DownloadOutcome out = GetFiles(session, "Updates.ini", target, UpdatesListRefusal);
    const long rise = PeakKb(false) - before;
    ASSERT_TRUE(out.ok()) << out.message.toStdString();
    EXPECT_EQ(QFileInfo(target).size(), QFileInfo(folder + "/Updates.ini").size());
    // A rise under 16 MB shows the 64 MB file was streamed to disk and checked from there, never
    // held whole in memory.
    EXPECT_LT(rise, 16 * 1024) << "peak memory rose by " << rise << " kB";
    // Printed in gtest's own style so the figure shows among the results.
    std::printf("[ figures  ] 64 MB download: peak memory rose by %ld kB\n", rise);
}

TEST_F(Transfers, LiveUpdateReadsTheLocalDrawFileInBoundedMemoryAndInstallsOnlyDraws)
{
    const QStringList header = test::GameHeader("511", "Euro Millions", "United Kingdom");
    const QString folder = test::MakeTempDir("liveupdate");
    QDir().mkpath(folder + "/httpdocs/LotFiles");
    const QString served511 = folder + "/httpdocs/LotFiles/511.ixodb";
    // The server's 511 file holds one draw.
    ASSERT_TRUE(test::WriteBytes(served511, test::DrawFileBytes(header, {"11 12 13 14 15 05 06 16/01/09 Fri"})));
    FtpTestServer live;
    ASSERT_TRUE(live.start(folder));
    setEndpoint(EndpointTableRecord::UpdateServerHost, live.host());
    setEndpoint(EndpointTableRecord::UpdateServerUser, FtpTestServer::kUser);
    setEndpoint(EndpointTableRecord::UpdateServerPassword, FtpTestServer::kPassword);
    setEndpoint(EndpointTableRecord::DrawFilesFolder, "/httpdocs/LotFiles");
    {
        // A local draw file of 60 MB.
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(test::DrawFileBytes(header, {}, false));
        const QByteArray block = QByteArray("01 02 03 04 05 01 02 02/01/09 Fri\r\n").repeated(2000);
        while (f.size() < 60LL * 1000 * 1000)
            ASSERT_EQ(f.write(block), block.size());
    }
    platform::SaveSetting(RegAppName, "DataBase", "DrawFileName", "511.ixodb");
    GetINIDetails();
    const UpdateItem draw{UpdateKind::Draw, 0, {}};
    platform::FtpSession session(UpdateServerFromEndpoints());
    if (PeakKb(true) < 0)
        GTEST_SKIP() << "peak memory cannot be read here";
    const long before = PeakKb(false);
    // The run has to read the large local file; the check below bounds how much of it may be in
    // memory at once.
    ItemOutcome out = RunUpdateItem(session, CaptureUpdateContext(), draw, true);
    const long rise = PeakKb(false) - before;
    EXPECT_TRUE(out.ok) << out.status.toStdString();
    EXPECT_EQ(test::ReadBytes(target), test::ReadBytes(served511));
    EXPECT_LT(rise, 16 * 1024) << "peak memory rose by " << rise << " kB";
    std::printf("[ figures  ] live update over a 60 MB draw file: peak memory rose by %ld kB\n", rise);

    // A newer server file whose last line is no draw is refused; the local file stays.
    ASSERT_TRUE(test::WriteBytes(served511, test::DrawFileBytes(header, {"11 12 13 14 15 05 06 16/01/09 Fri",
                                                                         "16 17 18 19 20 07 08 23/01/09 Fri",
                                                                         "Next draw: Tuesday"})));
    const QByteArray kept = test::ReadBytes(target);
    out = RunUpdateItem(session, CaptureUpdateContext(), draw, true);
    EXPECT_FALSE(out.ok);
    EXPECT_TRUE(out.status.contains("line 16 is not a draw")) << out.status.toStdString();
    EXPECT_EQ(test::ReadBytes(target), kept);
    EXPECT_EQ(leftovers(), QStringList());
}

TEST_F(Transfers, NoHostChangesNothingAndASecondFetchIsRefused)
{
    // An FtpServer with no host: the download stops before connecting and the target stays "OLD".
    FtpSession none(FtpServer{});
    DownloadOutcome out = GetFiles(none, "complete.bin", target, {});
    EXPECT_EQ(out.ftp, FtpStatus::NoHost);
    EXPECT_EQ(out.message, "No update server is set. Set one in Settings > Options > Servers.");
    EXPECT_EQ(test::ReadBytes(target), "OLD");

    FtpSession session(server(*plain));
    platform::FtpResult inner;
    bool asked = false;
    // The progress callback starts a second download on the same session while the first is still
    // running.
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
    // The nested download is refused as busy while the outer one completes all 10,000 bytes.
    EXPECT_EQ(inner.status, FtpStatus::Busy);
    // The connection serves the next command.
    EXPECT_EQ(session.Lookup("/complete.bin").size, 10000);
}

TEST_F(Transfers, APasswordCrossesAPlainConnectionOnlyWhenAllowed)
{
    // Reads off what earlier tests logged, so the checks below see only this test's lines.
    plain->output(300);   // what earlier tests logged
    FtpServer refused = server(*plain);
    refused.allowPlain = false;
    FtpSession session(refused);
    const DownloadOutcome out = GetFiles(session, "complete.bin", target, {});
    EXPECT_EQ(out.ftp, FtpStatus::NoEncryption);
    EXPECT_TRUE(out.message.contains("offers no encryption")) << out.message.toStdString();
    EXPECT_TRUE(out.message.contains("Settings > Options > Servers"));
    EXPECT_EQ(test::ReadBytes(target), "OLD");
    // With plain login not allowed the session stops before sending any login, so the log holds
    // none.
    EXPECT_FALSE(plain->output(500).contains("logged in"));   // no login was tried

    FtpSession allowed(server(*plain));
    EXPECT_EQ(GetFiles(allowed, "complete.bin", target, {}).ftp, FtpStatus::Ok);
    EXPECT_TRUE(plain->output(500).contains("logged in"));
}

// Runs the window's transfer to its end.
bool finish(FrmGetDatabases& w)
{
    // Polls at most 600 steps of 10 ms (6 s), pumping events, while the window reports a transfer
    // running.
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
    EXPECT_EQ(w.StatusText(), "No update server is set. Set one in Settings > Options > Servers.");

    setEndpoint(EndpointTableRecord::UpdateServerHost, plain->host());
    setEndpoint(EndpointTableRecord::UpdateServerUser, FtpTestServer::kUser);
    setEndpoint(EndpointTableRecord::UpdateServerPassword, FtpTestServer::kPassword);
    // An empty draw folder means the default /httpdocs/LotFiles on the server.
    setEndpoint(EndpointTableRecord::DrawFilesFolder, "");
    // The target is removed so the download has to create it.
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
    // A second request while the first runs is refused: one transfer at a time.
    EXPECT_FALSE(w.DownloadDraw());   // one transfer at a time
    ASSERT_TRUE(finish(w));
    EXPECT_EQ(w.StatusText(), "The UK Euro Millions Draw has been downloaded...");
    EXPECT_EQ(test::ReadBytes(target), test::ReadBytes(*served + "/httpdocs/LotFiles/511.ixodb"));

    // The server's catalogue is no catalogue: the local one stays.
    const QByteArray catalogue = test::ReadBytes(DataPaths.DrawSettingsPath);
    ASSERT_TRUE(w.GetLatestList());
    ASSERT_TRUE(finish(w));
    // The fetched catalogue is the HTML page this server holds, so it is refused by name.
    EXPECT_EQ(w.StatusText(), "The downloaded game catalogue has no [DrawSettings] section.");
    EXPECT_EQ(test::ReadBytes(DataPaths.DrawSettingsPath), catalogue);
    // The refused download leaves no temporary in the settings folder.
    EXPECT_EQ(QDir(root + "Settings").entryList({"*.part"}, QDir::Files), QStringList());
}

// The same 6 s polling for the live update window.
bool finish(FrmLiveUpdate& w)
{
    for (int i = 0; i < 600 && w.Busy(); ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    QCoreApplication::processEvents();
    return !w.Busy();
}

TEST_F(Transfers, LiveUpdateChecksThenReplacesOnlyWithANewerVerifiedFile)
{
    setEndpoint(EndpointTableRecord::UpdateServerHost, plain->host());
    setEndpoint(EndpointTableRecord::UpdateServerUser, FtpTestServer::kUser);
    setEndpoint(EndpointTableRecord::UpdateServerPassword, FtpTestServer::kPassword);
    // The doubled slash is normalised before the draw file's remote path is built.
    setEndpoint(EndpointTableRecord::DrawFilesFolder, "//httpdocs/LotFiles");
    // Two local draws against three on the server, so the server's file is newer.
    const QByteArray local = test::DrawFileBytes(test::GameHeader("511", "Euro Millions", "United Kingdom"),
                                                 {"01 02 03 04 05 01 02 02/01/09 Fri", "06 07 08 09 10 03 04 09/01/09 Fri"});
    ASSERT_TRUE(test::WriteBytes(target, local));
    platform::SaveSetting(RegAppName, "DataBase", "DrawFileName", "511.ixodb");
    GetINIDetails();

    // The list is not found: nothing listed, the local list unchanged.
    setEndpoint(EndpointTableRecord::UpdatesListPath, "/missing.ini");
    const QByteArray updates = test::ReadBytes(UpdatesListPath());
    FrmLiveUpdate w;
    ASSERT_TRUE(w.Check());
    ASSERT_TRUE(finish(w));
    EXPECT_EQ(w.InfoText(), "Failed to get the list of latest updates from the server");
    EXPECT_EQ(w.ErrorText(), "Sorry..... please try again later!");
    EXPECT_EQ(w.list()->count(), 0);
    EXPECT_EQ(test::ReadBytes(UpdatesListPath()), updates);

    setEndpoint(EndpointTableRecord::UpdatesListPath, "/Updates.ini");
    ASSERT_TRUE(w.Check());
    ASSERT_TRUE(finish(w));
    QStringList texts;
    for (int i = 0; i < w.list()->count(); ++i)
        texts << w.list()->item(i)->text();
    // The draw, the Pick 3 wheel and the program each appear in the order the window lists them.
    EXPECT_EQ(texts, QStringList({"Draw Update available: Euro Millions",
                                  "Pick 3 Wheel File Update available: Pick 3 More wheels",
                                  "Ixo Program Update available: Faster"}));
    // With nothing ticked, Update only asks for a choice.
    w.Update();
    EXPECT_EQ(w.StatusText(), "Please tick any updates you wish to download");
    w.list()->item(0)->setCheckState(Qt::Checked);
    w.list()->item(1)->setCheckState(Qt::Checked);
    w.Update();
    ASSERT_TRUE(finish(w));
    ASSERT_TRUE(finish(w));
    EXPECT_EQ(test::ReadBytes(target), test::ReadBytes(*served + "/httpdocs/LotFiles/511.ixodb"));
    EXPECT_EQ(test::ReadBytes(WheelFilePath(3)), test::ReadBytes(*served + "/httpdocs/settings/wheels3.ixow"));
    EXPECT_EQ(w.StatusText(), "Pick 3 wheels and MNA's have been updated.");
    // The program item is neither ticked nor installed, so it stays listed and the button now
    // reads Exit.
    EXPECT_EQ(w.list()->count(), 1);   // the program item stays
    EXPECT_EQ(w.UpdateCaption(), "Exit");
    EXPECT_EQ(leftovers(), QStringList());

    // The same server file again: the draw file is kept.
    platform::FtpSession session(UpdateServerFromEndpoints());
    ItemOutcome again = RunUpdateItem(session, CaptureUpdateContext(), UpdateItem{UpdateKind::Draw, 0, {}}, true);
    EXPECT_FALSE(again.ok);
    EXPECT_EQ(again.status, "The Euro Millions draw has not been updated, you have the latest file.");
    // A failed write test skips the draw item instead of writing straight over it.
    again = RunUpdateItem(session, CaptureUpdateContext(), UpdateItem{UpdateKind::Draw, 0, {}}, false);
    EXPECT_FALSE(again.ok);
    EXPECT_TRUE(again.status.contains("skipped"));
    // The server's file of the active game names another game: refused, file kept.
    ASSERT_TRUE(test::WriteBytes(db + "512.ixodb", test::DrawFileBytes(test::GameHeader("512", "Thunderball", "UK", 5, 39),
                                                                      {"01 02 03 04 05 01 02 02/01/09 Sat"})));
    platform::SaveSetting(RegAppName, "DataBase", "DrawFileName", "512.ixodb");
    GetINIDetails();
    const QByteArray thunder = test::ReadBytes(db + "512.ixodb");
    again = RunUpdateItem(session, CaptureUpdateContext(), UpdateItem{UpdateKind::Draw, 0, {}}, true);
    EXPECT_FALSE(again.ok);
    EXPECT_TRUE(again.status.contains("another game")) << again.status.toStdString();
    EXPECT_EQ(test::ReadBytes(db + "512.ixodb"), thunder);
    EXPECT_EQ(leftovers(), QStringList());
}

TEST_F(Transfers, LiveUpdateRefusesAWheelFileWithAVariantOfMoreTicketsThanItsWheelStates)
{
    setEndpoint(EndpointTableRecord::UpdateServerHost, plain->host());
    setEndpoint(EndpointTableRecord::UpdateServerUser, FtpTestServer::kUser);
    setEndpoint(EndpointTableRecord::UpdateServerPassword, FtpTestServer::kPassword);
    const QByteArray installed = "[Version]\r\nV=1\r\n[1]\r\nS=1,1,5,3,5\r\nT=a\r\n1=1\r\n";
    // An installed pick-5 wheel file and the folder's file list, both of which must be unchanged
    // after the refusal.
    ASSERT_TRUE(test::WriteBytes(WheelFilePath(5), installed));
    const QStringList files = QDir(QFileInfo(WheelFilePath(5)).path()).entryList(QDir::Files);
    FtpSession session(UpdateServerFromEndpoints());
    const ItemOutcome r = RunUpdateItem(session, CaptureUpdateContext(), UpdateItem{UpdateKind::Wheel, 5, {}}, true);
    EXPECT_FALSE(r.ok);
    // The full status names the wheel, the variant and the count the wheel states.
    EXPECT_EQ(r.status, "Downloading new pick 5 wheels and MNA's Failed: The downloaded wheel file is refused: "
                        "variant 001 of its wheel [1] holds more tickets than the 4 the wheel states.");
    EXPECT_EQ(test::ReadBytes(WheelFilePath(5)), installed);
    // The same files as before: the refused download left no temporary and no other file.
    EXPECT_EQ(QDir(QFileInfo(WheelFilePath(5)).path()).entryList(QDir::Files), files);
}

TEST_F(Transfers, ClosingTheWindowDuringATransferCancelsItAndKeepsTheFile)
{
    const QString folder = test::MakeTempDir("slow");
    QDir().mkpath(folder + "/httpdocs/settings");
    test::WriteBytes(folder + "/Updates.ini", "[App]\r\nVersionMajor=6\r\n[Wheels3]\r\nVersion=9\r\n");
    test::WriteBytes(folder + "/httpdocs/settings/wheels3.ixow", "[Version]\r\nV=9\r\n" + pattern(40000));
    FtpTestServer slow;
    // A slow server keeps the transfer running long enough to close the window during it.
    ASSERT_TRUE(slow.start(folder, FtpTestServer::Slow));
    setEndpoint(EndpointTableRecord::UpdateServerHost, slow.host());
    setEndpoint(EndpointTableRecord::UpdateServerUser, FtpTestServer::kUser);
    setEndpoint(EndpointTableRecord::UpdateServerPassword, FtpTestServer::kPassword);
    setEndpoint(EndpointTableRecord::UpdatesListPath, "Updates.ini");
    // The installed wheel file that must survive the cancel.
    ASSERT_TRUE(test::WriteBytes(WheelFilePath(3), "[Version]\r\nV=1\r\n"));

    FrmLiveUpdate w;
    w.show();
    ASSERT_TRUE(w.Check());
    ASSERT_TRUE(finish(w));
    // Two items are listed for this update list.
    ASSERT_EQ(w.list()->count(), 2);
    w.list()->item(1)->setCheckState(Qt::Checked);
    w.Update();
    ASSERT_TRUE(w.Busy());
    // Waits up to 3 s for a temporary in the settings folder, so the close below comes during the
    // transfer.
    for (int i = 0; i < 300 && !QDir(root + "Settings").entryList({"*.part"}, QDir::Files).size(); ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    w.close();                  // during the transfer: cancelled, the window waits for it
    EXPECT_TRUE(w.isHidden());
    // The close hides the window at once; the cancelled transfer still has to finish before Busy
    // goes false.
    ASSERT_TRUE(finish(w));
    EXPECT_EQ(test::ReadBytes(WheelFilePath(3)), "[Version]\r\nV=1\r\n");
    EXPECT_EQ(QDir(root + "Settings").entryList({"*.part"}, QDir::Files), QStringList());
}

TEST_F(Transfers, ACutConnectionOrAHostThatIsNoFtpServerIsSaidSo)
{
    const QString folder = test::MakeTempDir("cut");
    test::WriteBytes(folder + "/slow.bin", pattern(40000));
    test::WriteBytes(folder + "/Updates.ini", "[App]\r\nVersionMajor=6\r\n");
    FtpTestServer slow;
    ASSERT_TRUE(slow.start(folder, FtpTestServer::Slow));
    // A local server that answers like a web server.
    test::LineServer web(test::kWebAnswer, {}, true);
    ASSERT_NE(web.port(), 0);
    struct Case {
        const char* what;
        QString host;
        bool killAtFirstBytes;   // the server goes away mid-download
        const char* says;
    };
    const Case cases[] = {
        {"cut mid-download", slow.host(), true, "The connection to the update server was cut"},
        {"a web server", web.host(), false, "is not an update server"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(test::WriteBytes(target, "OLD"));
        FtpSession session(FtpServer{c.host, FtpTestServer::kUser, FtpTestServer::kPassword, true, 5, 5});
        // The progress callback kills the slow server as soon as the first bytes arrive.
        const DownloadOutcome out = GetFiles(session, "slow.bin", target, {}, [&](qint64 done, qint64) {
            if (c.killAtFirstBytes && done > 0)
                slow.kill();
        });
        EXPECT_EQ(out.status, DownloadStatus::Failed);
        EXPECT_TRUE(out.message.contains(QLatin1String(c.says))) << out.message.toStdString();
        // Both a cut transfer and a non-FTP host leave the target and no temporary.
        EXPECT_EQ(test::ReadBytes(target), "OLD");
        EXPECT_EQ(leftovers(), QStringList());
    }

    // The live update's check against the web server says the same.
    setEndpoint(EndpointTableRecord::UpdateServerHost, web.host());
    setEndpoint(EndpointTableRecord::UpdatesListPath, "/Updates.ini");
    FtpSession session(UpdateServerFromEndpoints());
    // Fetching the update list from the web server fails with the same words as a download.
    const CheckOutcome check = FetchUpdatesList(session, CaptureUpdateContext());
    EXPECT_FALSE(check.ok);
    EXPECT_TRUE(check.info.contains("is not an update server")) << check.info.toStdString();
    FrmLiveUpdate w;
    // The wizard's connect step against the web server shows the connection error with those
    // words.
    w.WizardNext();   // connect
    ASSERT_TRUE(finish(w));
    EXPECT_EQ(w.InfoText(), "Connection error!");
    EXPECT_TRUE(w.ErrorText().contains("is not an update server")) << w.ErrorText().toStdString();
}

TEST_F(Transfers, DownloadWindowOpenedRightAfterClosingIsALiveWindow)
{
    // QPointer turns null when its window is deleted, so the checks below can tell a live window
    // from a deleted one.
    QPointer<FrmGetDatabases> first = ShowDownloadWindow();
    ASSERT_NE(first, nullptr);
    // While the window is open, asking again gives the same window.
    EXPECT_EQ(ShowDownloadWindow(), first);  // a second open: the same window
    first->close();
    QPointer<FrmGetDatabases> again = ShowDownloadWindow();
    // After a close, the next request makes a new window, even before the closed one's deferred
    // deletion has run.
    EXPECT_NE(again, first);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->isVisible());
    again->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(Transfers, OlderRouteComparesSizesAndCountsAMissingLocalFileAsEmpty)
{
    const QString folder = test::MakeTempDir("older");
    // The older route reads from a Files folder: the draw file of game 511 with two draws, and a
    // wheels file.
    QDir().mkpath(folder + "/Files");
    test::WriteBytes(folder + "/Files/511.ixodb", test::DrawFileBytes(
        test::GameHeader("511", "Euro Millions", "United Kingdom"),
        {"01 02 03 04 05 01 02 02/01/09 Fri", "06 07 08 09 10 03 04 09/01/09 Fri"}));
    test::WriteBytes(folder + "/Files/wheels.jdp", "[Wheels]\r\nW=1\r\n");
    FtpTestServer older;
    ASSERT_TRUE(older.start(folder));
    setEndpoint(EndpointTableRecord::UpdateServerHost, older.host());
    setEndpoint(EndpointTableRecord::UpdateServerUser, FtpTestServer::kUser);
    setEndpoint(EndpointTableRecord::UpdateServerPassword, FtpTestServer::kPassword);
    platform::SaveSetting(RegAppName, "DataBase", "DrawFileName", "511.ixodb");
    ASSERT_TRUE(test::WriteBytes(target, test::DrawFileBytes(test::GameHeader("511", "Euro Millions", "United Kingdom"),
                                                             {"01 02 03 04 05 01 02 02/01/09 Fri"})));
    // No local wheels.ini, so it counts as empty and the server's file is downloaded.
    QFile::remove(root + "Settings/wheels.ini");
    GetINIDetails();

    FrmLiveUpdate w;
    w.WizardNext();             // connect
    ASSERT_TRUE(finish(w));
    // After connecting, the wizard is on step 2.
    EXPECT_EQ(w.WizardStep(), 2);
    EXPECT_EQ(w.InfoText(), "You are conected to the Server");
    w.WizardNext();             // compare and download
    ASSERT_TRUE(finish(w));
    ASSERT_TRUE(finish(w));
    EXPECT_TRUE(w.WizardFinished());
    EXPECT_EQ(w.InfoText(), "LiveUpdate successfully !");
    // Both the draw file and the wheels file were updated.
    EXPECT_EQ(w.ErrorText(), "Update finish 2 file(s) updated !");
    EXPECT_EQ(test::ReadBytes(target), test::ReadBytes(folder + "/Files/511.ixodb"));
    EXPECT_EQ(test::ReadBytes(root + "Settings/wheels.ini"), "[Wheels]\r\nW=1\r\n");

    // Now the draw file is as large as the server's: asked, and "No" keeps it.
    EXPECT_EQ(OlderRouteChoice(OlderRouteFiles()[0], 10, 10), OlderChoice::Ask);
    EXPECT_EQ(OlderRouteChoice(OlderRouteFiles()[1], 10, 10), OlderChoice::Skip);
    // A missing local file has size 0, which differs from the server's 1 and so gives Download.
    EXPECT_EQ(OlderRouteChoice(OlderRouteFiles()[2], LocalFileSize(root + "Settings/none.ini"), 1), OlderChoice::Download);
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
    // A path that starts at the root is written with %2F in the URL, the standard FTP URL form for
    // an absolute path, and a space becomes %20; a path without a leading slash is written as it
    // is.
    EXPECT_EQ(platform::FtpUrl("h:21", "/a b/c.ini"), QByteArray("ftp://h:21/%2Fa%20b/c.ini"));
    EXPECT_EQ(platform::FtpUrl("h", "Files/x"), QByteArray("ftp://h/Files/x"));
}

TEST(DownloadChecks, CatalogueAndDrawFileMustMatch)
{
    // One region with a game in [1] passes; two regions with no games, or an HTML page, do not.
    EXPECT_EQ(CheckCatalogue("[DrawSettings]\r\nRegions=1\r\n[0]\r\nD1=x\r\n[1]\r\nD1=511*UK*UK*Lotto*Euro*Y*5*50\r\n"), "");
    EXPECT_NE(CheckCatalogue("[DrawSettings]\r\nRegions=2\r\n[0]\r\n[1]\r\n"), "");
    EXPECT_NE(CheckCatalogue("<html>Not found</html>"), "");
    const QByteArray good =
        test::DrawFileBytes(test::GameHeader("511", "E", "UK"), {"01 02 03 04 05 01 02 02/01/09 Fri"});
    EXPECT_EQ(CheckDrawFile(good, "511", 5, 50), "");
    // The loader takes the start marker as written only.
    EXPECT_EQ(CheckDrawFile(QByteArray(good).replace("[Draw Start]", "[draw START]"), "511", 5, 50),
              "The downloaded draw file holds no [Draw Start] line.");
    // The draw file is refused for another game ID and for 6 in place of 5.
    EXPECT_NE(CheckDrawFile(good, "512", 5, 50), "");
    EXPECT_NE(CheckDrawFile(good, "511", 6, 50), "");
    // "[Draws]" is not the start marker, so the file is refused.
    EXPECT_NE(CheckDrawFile(QByteArray(good).replace("[Draw Start]", "[Draws]"), "511", 5, 50), "");
}

TEST(DownloadChecks, ADrawFileMustReadAsDrawsOfItsGameAsTheLoaderReadsIt)
{
    // Header lines 1..12, "[Draw Start]" line 13, draws from line 14.
    const QStringList header = test::GameHeader("511", "Euro Millions", "United Kingdom");
    const QString a = "01 02 03 04 05 01 02 02/01/09 Fri", b = "06 07 08 09 10 03 04 09/01/09 Fri";
    const QByteArray html = "<!DOCTYPE html>\r\n<html><body>Not found</body></html>\r\n";
    // Binary bytes with a NUL byte in their first line (their first line end is byte 151).
    QByteArray random(4096, '\0');
    // Filler bytes from a fixed formula, so every run checks the same binary data.
    for (int i = 0; i < random.size(); ++i)
        random[i] = char((i * 7919 + 17) % 256);
    struct Case {
        const char* what;
        QByteArray bytes;
        QString refusal;
    };
    const Case cases[] = {
        {"draws", test::DrawFileBytes(header, {a, b}), ""},
        {"draws without an end marker", test::DrawFileBytes(header, {a, b}, false), ""},
        {"anything after the end marker", test::DrawFileBytes(header, {a, "[Draw End]", "<html>"}), ""},
        {"no draws", test::DrawFileBytes(header, {}), "The downloaded draw file holds no draws."},
        {"no draws, no end", test::DrawFileBytes(header, {}, false), "The downloaded draw file holds no draws."},
        {"a page among the draws", test::DrawFileBytes(header, {a, "<html><body>oops</body></html>", b}),
         "The downloaded draw file is refused: line 15 is not a draw."},
        {"lone CR line ends", test::DrawFileBytes(header, {a, b}).replace("\r\n", "\r"), ""},
        {"lone CR line ends, a page among the draws",
         test::DrawFileBytes(header, {a, "<html>", b}).replace("\r\n", "\r"),
         "The downloaded draw file is refused: line 15 is not a draw."},
        {"a draw of four numbers", test::DrawFileBytes(header, {a, "06 07 08 09 02/01/09"}),
         "The downloaded draw file is refused: line 15 is not a draw."},
        {"cut in the middle of a line", test::DrawFileBytes(header, {a, b}, false) + "11 12 1",
         "The downloaded draw file is refused: line 16 is not a draw."},
        {"an HTML page", html, "The downloaded file is not a draw file."},
        // Binary bytes are no text at all, and the refusal says so.
        {"random bytes", random,
         "The downloaded draw file is not saved as plain text (it holds NUL bytes), so Ixo cannot read it. The "
         "server's file must be saved as ANSI or UTF-8."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CheckDrawFile(c.bytes, "511", 5, 50), c.refusal);
        // The loader comparison is made only for files that begin with a draw file header; the
        // HTML page and the filler bytes do not.
        if (!c.bytes.startsWith("[Game Information]"))
            continue;
        // What the loader makes of the same bytes: the check passes a file exactly
        // when the loader reads draws from it and skips none.
        DrawReadOptions options;
        options.pick = 5;
        const DrawColumns read = DrawColumns::Read(c.bytes, options);
        // The check refuses a file exactly when the loader reads no draws from it or skips a line.
        EXPECT_EQ(c.refusal.isEmpty(), read.RowCount() > 0 && read.facts().skippedLines == 0);
        if (read.facts().skippedLines > 0) {
            // The refusal names the first line the loader skipped.
            EXPECT_TRUE(c.refusal.contains(QStringLiteral("line %1 ").arg(read.facts().firstSkippedLine)));
        }
    }
}

TEST(DownloadChecks, ACatalogueMustHoldGames)
{
    // Regions=86 with sections [0] to [86]: 87 sections, none holding a game.
    QByteArray empty = "[DrawSettings]\r\nRegions=86\r\n";
    for (int s = 0; s <= 86; ++s)
        empty += "[" + QByteArray::number(s) + "]\r\n";
    const QByteArray head = "[DrawSettings]\r\nRegions=1\r\n[0]\r\nD1=0*USA*AL*Alabama******\r\n[1]\r\n";
    struct Case {
        const char* what;
        QByteArray bytes;
        QString refusal;
    };
    // Only the first case holds a game the lists read. The others hide theirs: marked N (not
    // available), under [2] when only one region is declared, under D11 which the lists do not
    // read, or in a second D2 line after the first D2 was already read as "x".
    const Case cases[] = {
        {"a game", head + "D2=511*UK*UK*Lotto*Euro*Y*5*50\r\n", ""},
        {"87 empty sections", empty, "The downloaded game catalogue holds no games."},
        {"only unavailable games", head + "D2=511*UK*UK*Lotto*Euro*N*5*50\r\n",
         "The downloaded game catalogue holds no games."},
        {"a game beyond the regions", head + "[2]\r\nD1=511*UK*UK*Lotto*Euro*Y*5*50\r\n",
         "The downloaded game catalogue holds no games."},
        {"a game under a key the lists do not read", head + "D11=511*UK*UK*Lotto*Euro*Y*5*50\r\n",
         "The downloaded game catalogue holds no games."},
        {"a game behind a key read before", head + "D2=x\r\nD2=511*UK*UK*Lotto*Euro*Y*5*50\r\n",
         "The downloaded game catalogue holds no games."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CheckCatalogue(c.bytes), c.refusal);
    }
}

} // namespace
} // namespace ixo::manager
