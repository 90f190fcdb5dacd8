/*
 * Tests how the update (FTP) and mail (SMTP) server settings are parsed, validated, stored and
 * used. The first tests are pure or store-only: they split and join host texts, save and reload
 * the endpoint store, and check its file mode, scrambling, line ends, refusals and long values.
 * The Servers fixture then starts one local FTP test server for the whole suite. Its tests drive
 * the Options page, the download window, the connection tests and a live update run against that
 * server. Every save goes through SaveServerSettings, which returns "" on success or a reason. A
 * restart is imitated by ResetCoreState followed by GetINIDetails, which must read everything back
 * from disk.
 */
#include "manager_fixture.h"
#include "ftp_test_server.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QJsonObject>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStackedWidget>
#include <QThread>

#include "common/line_server.h"
#include "common/smtp_server.h"
#include "frame/frm_dialogs.h"
#include "frame/frm_main.h"
#include "frame/servers_page.h"
#include "manager/download_window.h"
#include "manager/live_update.h"
#include "manager/live_update_window.h"
#include "manager/server_settings.h"

namespace ixo::manager {
namespace {

using platform::FtpServer;
using platform::FtpStatus;
using test::FtpTestServer;
using E = EndpointTableRecord;

TEST(ServerSettings, HostAndPortSplitAndJoin)
{
    struct Case {
        const char* text;
        int defaultPort;
        const char* host;
        int port;
        const char* joined;   // host and port written back
    };
    const Case cases[] = {
        {"ftp.example.com", 21, "ftp.example.com", 21, "ftp.example.com"},
        {" ftp.example.com:2121 ", 21, "ftp.example.com", 2121, "ftp.example.com:2121"},
        {"ftp://ftp.example.com:21/", 21, "ftp.example.com", 21, "ftp.example.com"},
        {"smtp://mail.example.com:587", 25, "mail.example.com", 587, "mail.example.com:587"},
        {"host:99999", 25, "host", 25, "host"},
        {"[::1]:2121", 21, "[::1]", 2121, "[::1]:2121"},
        {"::1", 21, "::1", 21, "[::1]"},
        {"", 21, "", 21, ""},
    };
    for (const Case& c : cases) {
        // The input text labels any failing case, so one broken row is easy to find among the
        // eight.
        SCOPED_TRACE(c.text);
        const HostPort hp = SplitHostPort(c.text, c.defaultPort);
        EXPECT_EQ(hp.host, c.host);
        EXPECT_EQ(hp.port, c.port);
        // The join is given the same default port, so a port equal to it is left out of the
        // written text.
        EXPECT_EQ(JoinHostPort(hp.host, hp.port, c.defaultPort), c.joined);
    }
}

// Fills every field the page can set, with an FTP password holding a non-ASCII letter and a space
// so the stored round trip is tested on more than ASCII. smtpAllowPlain is left at its default,
// which the tests below read back as false.
ServerSettings fullSettings()
{
    ServerSettings s;
    s.ftpHost = "ftp.lotto.example";
    s.ftpPort = 2121;
    s.ftpUser = "player";
    s.ftpPassword = QString::fromUtf8("ftp-P\u00e4ss word");
    s.ftpAllowPlain = true;
    s.updatesListPath = "/up/Updates.ini";
    s.drawFilesFolder = "/draws/";
    s.smtpHost = "smtp.lotto.example";
    s.smtpPort = 587;
    s.smtpUser = "mailer";
    s.smtpPassword = QStringLiteral("smtp-secret");
    s.smtpTimeout = 45;
    s.website = "https://lotto.example/";
    return s;
}

// Groups the store tests under the shared manager fixture; it adds nothing of its own.
class ServerStore : public test::ManagerFixture {};

TEST_F(ServerStore, SavedWholeOwnerOnlyScrambledAndPasswordsKeptUntilReplaced)
{
    // An empty string means the save succeeded; any other text is the reason it was refused.
    ASSERT_EQ(SaveServerSettings(fullSettings()), "");
    const QString path = EndpointStorePath();
    // Every permission bit for group and others; the store must have none of them, so only the
    // owner can read it.
    const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                        QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    EXPECT_EQ(QFile::permissions(path) & others, 0);
    // A store someone opened to others is closed again by the next save.
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ReadOther | QFileDevice::ReadGroup);
    ASSERT_EQ(SaveServerSettings(fullSettings()), "");
    EXPECT_EQ(QFile::permissions(path) & others, 0);
    // Closing the store to others must not lock the owner out as well.
    EXPECT_TRUE(QFile::permissions(path) & QFileDevice::ReadOwner);
    // None of these clear-text pieces may appear in the file, so values must be stored in a
    // scrambled form rather than as plain text.
    const QByteArray bytes = test::ReadBytes(path);
    for (const char* clear : {"ftp-P", "smtp-secret", "lotto.example", "player"})
        EXPECT_FALSE(bytes.contains(clear)) << clear;

    // Clearing the in-memory state first means every value checked below can only have come from
    // the file.
    ResetCoreState();
    GetINIDetails();   // read back as the next start reads it
    // The host and port are joined into one entry; 2121 is not the FTP default, so it stays in the
    // text.
    EXPECT_EQ(EndpointTable[E::UpdateServerHost], "ftp.lotto.example:2121");
    EXPECT_EQ(EndpointTable[E::UpdateServerPassword], QString::fromUtf8("ftp-P\u00e4ss word"));
    EXPECT_EQ(EndpointTable[E::SmtpServer], "smtp.lotto.example:587");
    // The time-out is kept as text, 45 as "45".
    EXPECT_EQ(EndpointTable[E::SmtpTimeout], "45");
    EXPECT_EQ(EndpointTable[E::WebsiteAddress], "https://lotto.example/");
    EXPECT_TRUE(EndpointTable.UpdateServerPlainAllowed);
    // fullSettings never sets smtpAllowPlain, so it reads back as false while the FTP flag reads
    // true.
    EXPECT_FALSE(EndpointTable.SmtpPlainAllowed);
    // The FtpServer handed to transfers carries the joined host text and the plain-login flag from
    // the table.
    const FtpServer ftp = UpdateServerOf(EndpointTable);
    EXPECT_EQ(ftp.host, "ftp.lotto.example:2121");
    EXPECT_TRUE(ftp.allowPlain);

    // What the page is given back holds no password.
    ServerSettings shown = ServerSettingsOf(EndpointTable);
    // Passwords are optional in ServerSettings: an absent value means "keep the stored one", and
    // the page is never handed one back.
    EXPECT_FALSE(shown.ftpPassword.has_value());
    EXPECT_FALSE(shown.smtpPassword.has_value());
    EXPECT_EQ(shown.ftpPort, 2121);
    EXPECT_EQ(shown.drawFilesFolder, "/draws/");

    // Saving the shown settings keeps both passwords; "" forgets one.
    shown.ftpUser = "other";
    // shown still has no FTP password, so this save must change the user and leave the stored
    // password as it was.
    ASSERT_EQ(SaveServerSettings(shown), "");
    LoadEndpointTable();
    EXPECT_EQ(EndpointTable[E::UpdateServerUser], "other");
    EXPECT_EQ(EndpointTable[E::UpdateServerPassword], QString::fromUtf8("ftp-P\u00e4ss word"));
    // A present but empty password differs from an absent one: it clears the stored mail password.
    shown.smtpPassword = QString();
    ASSERT_EQ(SaveServerSettings(shown), "");
    LoadEndpointTable();
    EXPECT_EQ(EndpointTable[E::SmtpPassword], "");
    // Forgetting the mail password touches only that entry; the FTP password survives both saves.
    EXPECT_EQ(EndpointTable[E::UpdateServerPassword], QString::fromUtf8("ftp-P\u00e4ss word"));
}

// A save into a store someone else wrote changes only the lines of the values
// that changed: each line keeps its end (LF, lone CR or CR LF), and a line
// not of the program's and a UTF-8 mark stay.
TEST_F(ServerStore, SaveKeepsTheStoresLinesAndTheirEnds)
{
    // Makes a store the program wrote itself, to compare the foreign variants against.
    ASSERT_EQ(SaveServerSettings(fullSettings()), "");
    const QString path = EndpointStorePath();
    const QByteArray saved = test::ReadBytes(path);
    ASSERT_TRUE(saved.startsWith("[Ixo]\r\n"));   // a store the program makes has CR LF
    ServerSettings changed = fullSettings();
    // Only the time-out differs, so only one line of the store may change.
    changed.smtpTimeout = 90;
    ASSERT_EQ(SaveServerSettings(changed), "");
    const QByteArray after = test::ReadBytes(path);
    ASSERT_NE(after, saved);
    ASSERT_EQ(after.count("\r\n"), 15);   // [Ixo] and its fourteen keys, the empty ones too
    // Six runs: no mark or a UTF-8 byte order mark, each combined with LF, lone CR and CR LF line
    // ends.
    for (const QByteArray& mark : {QByteArray(), QByteArray("\xEF\xBB\xBF")})
        for (const QByteArray& end : {QByteArray("\n"), QByteArray("\r"), QByteArray("\r\n")}) {
            // Labels the run by the hex of its line end, with " marked" added when the mark is
            // present.
            SCOPED_TRACE(end.toHex().data() + std::string(mark.isEmpty() ? "" : " marked"));
            // A comment line the program did not write, placed first and carrying the mark, must
            // still be there after the save.
            const QByteArray note = mark + "; set up by the site" + end;
            // Writes the store as another editor would leave it: the note, then the program's own
            // lines with every CR LF turned into the chosen end.
            ASSERT_TRUE(test::WriteBytes(path, note + QByteArray(saved).replace("\r\n", end)));
            ASSERT_EQ(SaveServerSettings(changed), "");
            // The expected bytes are the program's own changed store with the same ends, behind
            // the same note and mark.
            EXPECT_EQ(test::ReadBytes(path), note + QByteArray(after).replace("\r\n", end));
        }
    // A store that is no text is made again.
    ASSERT_TRUE(test::WriteBytes(path, QByteArray(64, '\0')));
    ASSERT_EQ(SaveServerSettings(changed), "");
    EXPECT_EQ(test::ReadBytes(path), after);
}

TEST_F(ServerStore, UnusableEntriesAreRefusedAndTheStoreKept)
{
    // Saves valid settings first, so the snapshot below is what every refused save must leave in
    // place.
    ASSERT_EQ(SaveServerSettings(fullSettings()), "");
    const QByteArray before = test::ReadBytes(EndpointStorePath());
    // says is a fragment the reason must hold, matched without regard to case.
    struct Case {
        const char* what;
        std::function<void(ServerSettings&)> change;
        const char* says;
    };
    // One broken field per case: a host with a path or a login part, a zero port or time-out, a
    // line break in a password or user name, update-list and folder paths that climb with "..", a
    // list path that names a folder, and a web address that is not http.
    const Case cases[] = {
        {"host with a path", [](ServerSettings& s) { s.ftpHost = "ftp.example.com/files"; }, "update server's host"},
        {"host with a login", [](ServerSettings& s) { s.smtpHost = "me@smtp.example.com"; }, "mail server's host"},
        {"port 0", [](ServerSettings& s) { s.ftpPort = 0; }, "port"},
        {"time-out 0", [](ServerSettings& s) { s.smtpTimeout = 0; }, "time-out"},
        {"line break in a password", [](ServerSettings& s) { s.ftpPassword = "a\r\nDELE x"; }, "password"},
        {"line break in a user", [](ServerSettings& s) { s.smtpUser = "a\nb"; }, "user name"},
        {"list path climbs", [](ServerSettings& s) { s.updatesListPath = "/../etc/passwd"; }, "update list"},
        {"list path is a folder", [](ServerSettings& s) { s.updatesListPath = "/up/"; }, "update list"},
        {"folder climbs", [](ServerSettings& s) { s.drawFilesFolder = "a/../../b"; }, "draw files folder"},
        {"web address without http", [](ServerSettings& s) { s.website = "javascript:alert(1)"; }, "web address"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the full valid settings, so the one change is the only thing
        // wrong.
        ServerSettings s = fullSettings();
        c.change(s);
        const QString why = SaveServerSettings(s);
        EXPECT_TRUE(why.contains(QLatin1String(c.says), Qt::CaseInsensitive)) << why.toStdString();
        // A refused save must leave the store byte for byte as it was.
        EXPECT_EQ(test::ReadBytes(EndpointStorePath()), before);
    }
}

// Each value is stored as the hex of its bytes, which a capped read would cut
// at 127 bytes, inside a letter too. A value the page takes reads back whole at
// the next start and a Save with no edit keeps it; one over the page's limit
// is refused with the box and its limit named. A store an earlier version
// wrote still reads.
TEST_F(ServerStore, LongValuesReadBackWholeOrAreRefusedNamed)
{
    // A slash and 149 plain letters make 150 bytes, above the 127-byte cut the comment above
    // describes.
    const QString plain150 = "/" + QString(149, u'a');
    // Twelve Chinese letters repeated five times behind a slash: 61 letters, and 181 bytes in
    // UTF-8 since each of those letters takes three bytes.
    const QString chinese60 = "/" + QString::fromUtf8("福州济南广州深圳杭州开奖").repeated(5);
    const QString thumbs1000 = QString::fromUtf8("👍🏽").repeated(1000);   // 1000 letters, 8000 bytes
    // entry names the table entry that must read back whole; 0 marks a refused case, and then
    // value is unused and says is checked instead.
    struct Case {
        const char* what;
        std::function<void(ServerSettings&)> change;
        int entry;          // the entry that reads back whole; 0 for a refusal
        QString value;
        const char* says;   // the refusal, as a pattern
    };
    // Three accepted values and two refused ones. The folder pattern accepts "1000" written with
    // or without one separator character between the 1 and the 000; the host limit is 253, so 254
    // letters are refused.
    const Case cases[] = {
        {"150 plain letters", [&](ServerSettings& s) { s.drawFilesFolder = plain150; }, E::DrawFilesFolder,
         plain150, ""},
        {"60 Chinese letters", [&](ServerSettings& s) { s.drawFilesFolder = chinese60; }, E::DrawFilesFolder,
         chinese60, ""},
        {"a password at the limit", [&](ServerSettings& s) { s.ftpPassword = thumbs1000; },
         E::UpdateServerPassword, thumbs1000, ""},
        {"folder over the limit", [](ServerSettings& s) { s.drawFilesFolder = "/" + QString(1000, u'a'); }, 0, {},
         "^The draw files folder is too long: it may hold at most 1\\D?000 letters\\.$"},
        {"host over the limit", [](ServerSettings& s) { s.smtpHost = QString(254, u'h'); }, 0, {},
         "^The mail server's host is too long: it may hold at most 253 letters\\.$"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a freshly saved full store, so before is known even after an
        // earlier case changed it.
        ASSERT_EQ(SaveServerSettings(fullSettings()), "");
        const QByteArray before = test::ReadBytes(EndpointStorePath());
        ServerSettings s = fullSettings();
        c.change(s);
        const QString why = SaveServerSettings(s);
        // A refusal must match the whole message pattern and leave the store unchanged; nothing
        // further is checked.
        if (!c.entry) {
            EXPECT_TRUE(QRegularExpression(QLatin1String(c.says)).match(why).hasMatch()) << why.toStdString();
            EXPECT_EQ(test::ReadBytes(EndpointStorePath()), before);
            continue;
        }
        ASSERT_EQ(why, "");
        // Imitates a restart, so the value must come back whole from the file and not from memory.
        ResetCoreState();
        GetINIDetails();   // as the next start reads it
        EXPECT_EQ(EndpointTable[c.entry], c.value);
        const QByteArray saved = test::ReadBytes(EndpointStorePath());
        // ServerSettingsOf gives no passwords, so saving it unedited must keep every stored value
        // and rewrite the store to the very same bytes.
        ASSERT_EQ(SaveServerSettings(ServerSettingsOf(EndpointTable)), "");   // Save with no edit
        EXPECT_EQ(test::ReadBytes(EndpointStorePath()), saved);
        // Reloading after that save must still give the whole value, so no step of the round trip
        // shortens it.
        LoadEndpointTable();
        EXPECT_EQ(EndpointTable[c.entry], c.value);
    }

    // A store an earlier version wrote: one key a value, its hex whole.
    ASSERT_TRUE(test::WriteBytes(EndpointStorePath(),
                                 "[Ixo]\r\nA=32011B5611343F681E694C4754583F3341\r\nE="
                                 "7B92CDF798ECD5FAC4C9CCB2A2D0F6E0C1B2850E5A5A1E10523144624012610A08156E3D0B9CCDB3B4D0D7B9E0DB8AF2"
                                 "93C082B7E8BC854A76461C73762302227102355D011B6E792760CFF090C291F9D1CBBEA5BACE82F3C4A087E952545A33"
                                 "47335675380C35192D276C3A037289B0A1D2E5AEF8C5BEE196D28090E0B2C1A963440E644E3D56311470375A09352A7A"
                                 "32623DE788DCE5EAD4D9BCC2B2C0C6D0D1A295FEAA4A0E20620154723062711A38255E2D1B\r\n"));
    // Reads the hand-written store as a start would; the checks name what its two keys must come
    // back as.
    ResetCoreState();
    GetINIDetails();
    EXPECT_EQ(EndpointTable[E::UpdateServerHost], "ftp.lotto.example");
    EXPECT_EQ(EndpointTable[E::DrawFilesFolder], chinese60);
}

// Starts one FTP test server for the suite over a temporary folder holding an update list and the
// draw file of game 511. Its state lives in static members because gtest's suite set-up and
// tear-down are static. available records whether the server's tools exist and up whether the
// server started, so each test can skip or fail in SetUp.
class Servers : public test::ManagerFixture {
protected:
    static void SetUpTestSuite()
    {
        served = new QString(test::MakeTempDir("servers"));
        QDir().mkpath(*served + "/httpdocs/settings");
        QDir().mkpath(*served + "/httpdocs/LotFiles");
        // A minimal update list: one [App] section with a major version.
        test::WriteBytes(*served + "/Updates.ini", "[App]\r\nVersionMajor=6\r\n");
        // The draw file of game 511 with one draw, which the player test downloads and compares.
        test::WriteBytes(*served + "/httpdocs/LotFiles/511.ixodb",
                         test::DrawFileBytes(test::GameHeader("511", "Euro Millions", "United Kingdom"),
                                             {"01 02 03 04 05 01 02 02/01/09 Fri"}));
        server = new FtpTestServer;
        available = FtpTestServer::Available();
        // start is tried only when the tools are there; otherwise up stays false and SetUp skips
        // rather than fails.
        up = available && server->start(*served);
    }
    static void TearDownTestSuite()
    {
        delete server;
        delete served;
    }
    void SetUp() override
    {
        ManagerFixture::SetUp();
        // A machine without the server's tools skips every test of the suite instead of failing
        // it.
        if (!available)
            GTEST_SKIP() << "python3 with pyftpdlib is not available";
        // With the tools present, a server that did not start is a real failure.
        ASSERT_TRUE(up) << "the test FTP server did not start";
        // The server offers the program's own default catalogue.
        test::WriteBytes(*served + "/httpdocs/settings/drawsettings.ini", test::ReadBytes(DataPaths.DrawSettingsPath));
    }
    // Reads the port out of the server's host text; 21 is used only when that text carries no
    // port.
    static int port() { return SplitHostPort(server->host(), 21).port; }

    static QString* served;
    static FtpTestServer* server;
    static bool up, available;
};
QString* Servers::served = nullptr;
FtpTestServer* Servers::server = nullptr;
bool Servers::up = false;
bool Servers::available = false;

// Pumps the event loop in steps of 10 ms, at most 1500 of them (15 s), while the window reports
// work in progress, so results the worker posts back are delivered. A last processEvents runs what
// the final step queued. Returns false if the window was still busy at the cap.
template <class W>
bool finish(W& w)
{
    for (int i = 0; i < 1500 && w.Busy(); ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    QCoreApplication::processEvents();
    return !w.Busy();
}

// Same polling for a Servers page connection test, with a cap of 3000 steps (30 s).
bool finishTest(ServersPage& page)
{
    for (int i = 0; i < 3000 && page.Testing(); ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    QCoreApplication::processEvents();
    return !page.Testing();
}

// Finds a child widget by object name. A missing name is recorded as a test failure naming it, but
// the null pointer is still returned.
template <class T>
T* child(QWidget& w, const char* name)
{
    T* c = w.findChild<T*>(QLatin1String(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}

TEST_F(Servers, APlayerSetsTheServerInOptionsThenDownloads)
{
    // Collects the texts of messages the program raises, so the saves below can be checked by what
    // they said.
    test::ScriptedMessages messages;
    FrmGetDatabases before;
    // With no server stored, the download window refuses to start and says where to set one.
    EXPECT_FALSE(before.GetLatestList());
    EXPECT_EQ(before.StatusText(), "No update server is set. Set one in Settings > Options > Servers.");

    {
        // Created on the heap; the deferred deletions run after the block are expected to remove
        // it.
        auto* options = new FrmOptions;
        ServersPage& page = *options->Servers();
        child<QLineEdit>(page, "txtFtpHost")->setText("127.0.0.1");
        child<QSpinBox>(page, "spnFtpPort")->setValue(port());
        child<QLineEdit>(page, "txtFtpUser")->setText(FtpTestServer::kUser);
        child<QLineEdit>(page, "txtFtpPassword")->setText("wrong");
        child<QLineEdit>(page, "txtUpdatesListPath")->setText("/Updates.ini");
        child<QLineEdit>(page, "txtDrawFilesFolder")->setText("/httpdocs/LotFiles/");

        // Test connection before saving: each answer in a player's words.
        child<QPushButton>(page, "cmdFtpTest")->click();
        ASSERT_TRUE(finishTest(page));
        EXPECT_TRUE(page.UpdateTestText().contains("offers no encryption")) << page.UpdateTestText().toStdString();
        child<QCheckBox>(page, "chkFtpPlain")->setChecked(true);
        child<QPushButton>(page, "cmdFtpTest")->click();
        ASSERT_TRUE(finishTest(page));
        EXPECT_EQ(page.UpdateTestText(), "The server answered, but refused the user name or password.");
        child<QLineEdit>(page, "txtFtpPassword")->setText(FtpTestServer::kPassword);
        child<QPushButton>(page, "cmdFtpTest")->click();
        ASSERT_TRUE(finishTest(page));
        EXPECT_TRUE(page.UpdateTestText().startsWith("Connected")) << page.UpdateTestText().toStdString();

        // A host that is no host: said on the Servers page, nothing stored.
        const QByteArray store = test::ReadBytes(EndpointStorePath());
        child<QLineEdit>(page, "txtFtpHost")->setText("127.0.0.1/files");
        // Save refuses the host with a path through one message and writes nothing.
        options->Save();
        ASSERT_EQ(messages.texts.size(), 1);
        EXPECT_TRUE(messages.texts[0].contains("update server's host")) << messages.texts[0].toStdString();
        EXPECT_EQ(test::ReadBytes(EndpointStorePath()), store);
        child<QLineEdit>(page, "txtFtpHost")->setText("127.0.0.1");

        // The second message is the confirmation of the successful save.
        options->Save();
        EXPECT_EQ(messages.texts.value(1), "Your settings have been saved");
    }
    // Runs pending deferred deletions so the dialog closed above is gone before the store is read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The stored file never holds the FTP password in clear text.
    EXPECT_FALSE(test::ReadBytes(EndpointStorePath()).contains(FtpTestServer::kPassword));

    // Opened again: the password is stored, never shown.
    {
        FrmOptions again;
        auto* box = child<QLineEdit>(*again.Servers(), "txtFtpPassword");
        EXPECT_EQ(box->text(), "");
        EXPECT_TRUE(box->placeholderText().contains("stored"));
        EXPECT_EQ(box->echoMode(), QLineEdit::Password);
        // The port reads back as the number the test server listens on.
        EXPECT_EQ(child<QSpinBox>(*again.Servers(), "spnFtpPort")->value(), port());
    }

    // Nothing edited by hand: the latest list and a draw file arrive.
    FrmGetDatabases w;
    ASSERT_TRUE(w.GetLatestList());
    ASSERT_TRUE(finish(w));
    // The fetched catalogue equals the server's copy, which SetUp copied from the local default.
    EXPECT_EQ(test::ReadBytes(DataPaths.DrawSettingsPath), test::ReadBytes(*served + "/httpdocs/settings/drawsettings.ini"));
    w.ChooseRegion("UK");
    // The row is found by its shown text, so the order of games in the list does not matter.
    int row = -1;
    for (int i = 0; i < w.games()->count(); ++i)
        if (w.games()->item(i)->text() == "United Kingdom Euro Millions")
            row = i;
    ASSERT_GE(row, 0);
    w.ChooseGame(row);
    ASSERT_TRUE(w.DownloadDraw());
    ASSERT_TRUE(finish(w));
    // The success message names the region and game chosen above.
    EXPECT_EQ(w.StatusText(), "The UK Euro Millions Draw has been downloaded...");
    EXPECT_EQ(test::ReadBytes(db + "511.ixodb"), test::ReadBytes(*served + "/httpdocs/LotFiles/511.ixodb"));
}

TEST_F(Servers, TestConnectionSaysWhatHappened)
{
    // A local server that sends nothing, so the client waits for a greeting that never comes.
    const test::LineServer silent({}, {}, false);
    const test::LineServer web(test::kWebAnswer, {}, true);
    ASSERT_NE(silent.port(), 0);
    // Its port is 0 when the mail server's tools are missing; the mail case below is then left
    // out.
    test::LocalSmtpServer smtp;
    const QString host = server->host();
    const FtpServer good{host, FtpTestServer::kUser, FtpTestServer::kPassword, true, 5, 2};
    struct Case {
        const char* what;
        FtpServer server;
        QString list, folder;
        const char* says;
    };
    // Each case gives the server, the update-list path, the draw folder (empty when not checked)
    // and a fragment the answer must hold. The "no draw folder" case passes "/LotFiles" and
    // expects it named as "/LotFiles/", with a slash added; "nothing listens" uses port 1 on the
    // local machine.
    std::vector<Case> cases = {
        {"connected", good, "/Updates.ini", "/httpdocs/LotFiles", "Connected: "},
        // The server answers a wrong password after a pause of its own.
        {"wrong password", {host, FtpTestServer::kUser, "nope", true, 5, 10}, "/Updates.ini", "", "refused the user name"},
        {"plain not allowed", {host, FtpTestServer::kUser, FtpTestServer::kPassword, false, 5, 2}, "/Updates.ini", "",
         "offers no encryption"},
        {"no update list", good, "/nothing/Updates.ini", "", "the update list \"/nothing/Updates.ini\" was not found"},
        {"no draw folder", good, "Updates.ini", "/LotFiles", "the draw files folder \"/LotFiles/\" was not found"},
        {"nothing listens", {"127.0.0.1:1", "u", "p", true, 5, 2}, "/Updates.ini", "", "No answer"},
        {"no greeting", {silent.host(), "u", "p", true, 5, 2}, "/Updates.ini", "",
         "not an FTP server"},
        {"a web server", {web.host(), "u", "p", true, 5, 2}, "/Updates.ini", "", "not an FTP server"},
    };
    if (smtp.port() != 0)
        cases.push_back({"a mail server", {QStringLiteral("127.0.0.1:%1").arg(smtp.port()), "u", "p", true, 5, 2},
                         "/Updates.ini", "", "not an FTP server"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Whatever happened, the answer must hold the expected fragment and never the password.
        const QString text = TestUpdateServer(c.server, c.list, c.folder);
        EXPECT_TRUE(text.contains(QLatin1String(c.says))) << text.toStdString();
        EXPECT_FALSE(text.contains(FtpTestServer::kPassword));
    }
}

TEST_F(Servers, MailTestConnectsWithoutSendingAndKeepsThePasswordOff)
{
    // Skipped, not failed, where no local mail server can be started.
    test::LocalSmtpServer smtp;
    if (smtp.port() == 0)
        GTEST_SKIP() << "python3 with aiosmtpd is not available";
    const QString host = QStringLiteral("127.0.0.1:%1").arg(smtp.port());
    const test::LineServer silent({}, {}, false);
    const test::LineServer web(test::kWebAnswer, {}, true);
    // A local server that greets like an FTP server, so the mail test must see it is not SMTP.
    const test::LineServer ftp(test::kFtpGreeting, test::kFtpLoginFirst, false);
    struct Case {
        const char* what;
        platform::MailServer server;
        const char* says;
    };
    // Each case pairs a mail server with the fragment the test answer must hold. Only "login over
    // plain not allowed" carries a user and password; "no host" has an empty host.
    const Case cases[] = {
        {"no login", {host, 0, {}, {}, 5, false}, "Connected"},
        {"login over plain not allowed", {host, 0, "ixo", "mail-pw", 5, false}, "offers no encryption"},
        {"nothing listens", {"127.0.0.1", 1, {}, {}, 5, false}, "No answer"},
        {"no host", {"", 0, {}, {}, 5, false}, "No mail server is set"},
        {"no greeting", {silent.host(), 0, {}, {}, 1, false}, "not a mail (SMTP) server"},
        {"a web server", {web.host(), 0, {}, {}, 5, false}, "not a mail (SMTP) server"},
        {"an FTP server", {ftp.host(), 0, {}, {}, 5, false}, "not a mail (SMTP) server"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(TestMailServer(c.server).contains(QLatin1String(c.says))) << TestMailServer(c.server).toStdString();
    }
    // The tests sent nothing: the first message the server has is this one.
    ASSERT_TRUE(platform::SendMail({host, 0, {}, {}, 5, false}, {"a@b.example", "c@d.example", {}, {}, "after", "b"}).ok);
    EXPECT_TRUE(smtp.nextMessage()["data"].toString().contains("Subject: after"));
}

TEST_F(Servers, LiveUpdateWithoutAServerSaysWhereToSetItAndGoesBack)
{
    FrmMain frame;  // the Servers button asks the frame for its options dialog
    FrmLiveUpdate w;
    w.show();
    // With no update server stored, Check starts nothing and the info text says where to set one.
    EXPECT_FALSE(w.Check());
    EXPECT_EQ(w.InfoText(), "No update server is set. Set one in Settings > Options > Servers.");
    ASSERT_TRUE(w.backButton()->isVisibleTo(&w));
    ASSERT_TRUE(w.backButton()->isEnabled());
    // Back returns the wizard to its first page.
    w.backButton()->click();
    EXPECT_EQ(w.pages()->currentIndex(), 0);
    auto* servers = w.findChild<QPushButton*>("cmdServers");
    ASSERT_NE(servers, nullptr);
    // The Servers button on that page opens the options dialog with its Servers page showing.
    servers->click();
    ASSERT_NE(OptionsDialog(), nullptr);
    EXPECT_TRUE(OptionsDialog()->Servers()->isVisible());
    OptionsDialog()->close();
}

TEST_F(Servers, ALiveUpdateRunKeepsTheGameItStartedWith)
{
    // Stores a working server and an installed 511 file with a header and no draws, so the
    // server's file is newer and the run must replace it.
    ServerSettings s;
    s.ftpHost = "127.0.0.1";
    s.ftpPort = port();
    s.ftpUser = FtpTestServer::kUser;
    s.ftpPassword = QString::fromLatin1(FtpTestServer::kPassword);
    s.ftpAllowPlain = true;
    s.updatesListPath = "/Updates.ini";
    s.drawFilesFolder = "/httpdocs/LotFiles";
    ASSERT_EQ(SaveServerSettings(s), "");
    const QByteArray old = test::DrawFileBytes(test::GameHeader("511", "Euro Millions", "United Kingdom"), {});
    ASSERT_TRUE(test::WriteBytes(db + "511.ixodb", old));
    platform::SaveSetting(RegAppName, "DataBase", "DrawFileName", "511.ixodb");
    GetINIDetails();
    // Snapshots the current game, paths and endpoints; the run below must use only this snapshot.
    const UpdateContext context = CaptureUpdateContext();

    // The interface thread switches game and server while the run goes on.
    CurrentGame.DrawID = "512";
    CurrentGame.DrawName = "Thunderball";
    CurrentGame.Pick = 6;
    DataPaths.Draws_WorkingPath = test::MakeTempDir("elsewhere") + '/';
    EndpointTable[E::DrawFilesFolder] = "/none";

    // The session is built from the snapshot's endpoints, not from the table that was just
    // changed.
    platform::FtpSession session(UpdateServerOf(context.endpoints));
    const ItemOutcome out = RunUpdateItem(session, context, UpdateItem{UpdateKind::Draw, 0, {}}, true);
    EXPECT_TRUE(out.ok) << out.status.toStdString();
    EXPECT_EQ(out.status, "The Euro Millions draw has been updated.");
    // The file in the original folder now equals the server's 511 file, and the status names Euro
    // Millions rather than Thunderball.
    EXPECT_EQ(test::ReadBytes(db + "511.ixodb"), test::ReadBytes(*served + "/httpdocs/LotFiles/511.ixodb"));
}

} // namespace
} // namespace ixo::manager
