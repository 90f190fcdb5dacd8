// Start-up path set-up on an empty home: folder tree, default stores, registry, current game.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUuid>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/test_support.h"
#include "core_test_print.h"
#include "core/access_rights.h"
#include "core/core_state.h"
#include "core/default_settings.h"
#include "core/game_catalogue.h"
#include "core/ini.h"
#include "core/ini_details.h"
#include "core/run_flags.h"
#include "platform/settings_store.h"

using namespace ixo;
using ixo::test::ReadBytes;
using ixo::test::WriteBytes;

namespace {

// Each test gets reset globals, a private temporary data home and a registry name no other run
// shares, so set-up always starts from an empty home with empty settings.
class Startup : public ::testing::Test {
protected:
    void SetUp() override
    {
        // GetINIDetails reads and fills global state such as CurrentGame, DataPaths and the run
        // flags. Resetting it first keeps one test's loaded game or flags from leaking into the
        // next.
        ResetCoreState();
        ResetRunFlags();
        ResetAccessRights();
        ResetCurrentGameRecord();
        // A fresh data home and a registry name of this test's own.
        home = ixo::test::MakeTempDir("xdg");
        // The previous XDG_DATA_HOME is kept so TearDown can put it back. Every path the code
        // under test derives then lands inside the temporary home.
        oldData = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", home.toUtf8());
        // QUuid::Id128 gives 32 hex digits without braces or dashes. The registry section is
        // therefore unique to this test, and deleting it in TearDown touches nothing else.
        RegAppName = QString::fromLatin1(kRegAppName) + " " + QUuid::createUuid().toString(QUuid::Id128);
        // This is the data root that set-up is expected to derive from XDG_DATA_HOME. The trailing
        // slash is part of it, because tests compare DataPaths against it string for string.
        root = home + "/Tremaxa/Ixoran/";
    }
    void TearDown() override
    {
        // Only this test's uniquely named section is removed. The environment is restored
        // afterwards.
        platform::DeleteSetting(RegAppName, kDataBaseSection);
        qputenv("XDG_DATA_HOME", oldData);
    }
    QString reg(const char* key) { return platform::GetSetting(RegAppName, kDataBaseSection, key, "<none>"); }
    void setReg(const char* key, const QString& v) { platform::SaveSetting(RegAppName, kDataBaseSection, key, v); }
    // With no argument it names 511.ixodb, the draw file the default settings point at.
    QString drawFile(const char* name = "511.ixodb") { return root + "Databases/" + name; }

    QString home, root;
    QByteArray oldData;
    ixo::test::ScriptedMessages msgs;
};

// Returns the permission bits, or -1 if stat fails. The 07777 mask drops the file-type bits, so a
// regular file with mode 0100600 compares equal to 0600.
int FileMode(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    return static_cast<int>(st.st_mode & 07777);
}

// Every line, the last one included, is followed by CRLF, which is how the default stores are
// expected to be laid out on disk.
QByteArray crlf(const QStringList& lines)
{
    QByteArray b;
    for (const QString& l : lines)
        b += l.toLatin1() + "\r\n";
    return b;
}

} // namespace

// Set-up runs twice on an empty home. The first run builds the folder tree, the stores and the
// registry; the second resolves DataBasePath to the draw file itself.
TEST_F(Startup, FreshHomeGetsTreeStoresAndRegistry)
{
    GetINIDetails();

    EXPECT_EQ(DataPaths.Draws_WorkingPath, root);
    for (const QString& sub : DataFolderInfo::Tree())
        EXPECT_TRUE(QFileInfo(root + sub).isDir()) << sub.toStdString();
    EXPECT_EQ(DataFolderInfo::Root(), root);

    // Default stores.
    const QByteArray cat = ReadBytes(root + "Settings/DrawSettings.ini");
    // Exact CRLF counts pin each default store's size, so a dropped or added default line fails
    // here even when spot checks still pass.
    EXPECT_EQ(cat.count("\r\n"), 1045);
    // The catalogue's last row is D10, padded out with 34 asterisks.
    EXPECT_TRUE(cat.endsWith("D10=869*DO*DO*Dominican Republic" + QByteArray(34, '*') + "\r\n"));
    EXPECT_EQ(ReadBytes(root + "Settings/IxoSettings.ini"), crlf(IxoSettingsLines()));
    EXPECT_EQ(ReadBytes(root + "Settings/IxoSettings.ini").count("\r\n"), 13);
    const QByteArray updates = ReadBytes(root + "Settings/Updates.ini");
    EXPECT_TRUE(updates.startsWith("[UpdateInformation]\r\nComment=\"\r\n\r\n[App]\r\n"));
    EXPECT_TRUE(updates.contains("Title=Pick 7 Wheel File\r\nWhatsNew=\r\n[HelpFile_1]\r\n"));
    EXPECT_TRUE(updates.endsWith("[HelpFile_9]\r\nName=\r\nVersion=0\r\nFileName=\r\n"));
    const QByteArray user = ReadBytes(root + "Settings/UserSettings.ini");
    EXPECT_EQ(user.count("\r\n"), 22);
    EXPECT_TRUE(user.contains("\r\nIxo_DrawID=\r\nIxo_DrawName= \r\nUD_Name=Default\r\n"));
    EXPECT_TRUE(user.contains("\r\nWheel_Combos=0\r\n"));
    EXPECT_TRUE(ReadBytes(root + "Settings/lang/lang_English.ini").endsWith("13843=Draw:\r\n"));
    // A first start: the defaults are written without a word.
    EXPECT_EQ(msgs.texts, QStringList());
    // DataFolderCreated marks this as a first start. That is why writing the English language file
    // raises no message, unlike the later run in LanguageAndUserSettingsRepairs.
    EXPECT_TRUE(DataFolderCreated);

    // Registry and current game from the defaults alone; no draw file is created.
    EXPECT_EQ(reg("DrawFileName"), "511.ixodb");
    EXPECT_EQ(reg("DrawName"), "Euro Millions");
    EXPECT_EQ(reg("ID"), "511");
    EXPECT_EQ(reg("Region"), "UK");
    EXPECT_EQ(reg("DateFormat"), "DD/MM/YY");
    // On the first run DataBasePath is still only the Databases folder; the second run below
    // appends the draw file name.
    EXPECT_EQ(reg("DataBasePath"), root + "Databases/");
    EXPECT_EQ(DataPaths.DataBasePath, root + "Databases/");
    EXPECT_EQ(CurrentGame.DrawName, "Euro Millions");
    EXPECT_EQ(CurrentGame.Region, "UK");
    EXPECT_EQ(CurrentGame.DrawID, "511");
    EXPECT_EQ(CurrentGame.DateFormat, "DD/MM/YY");
    EXPECT_EQ(CurrentGame.BB1, 1);
    EXPECT_EQ(CurrentGame.BB2, 1);
    EXPECT_EQ(CurrentGame.Pool, 55);
    EXPECT_EQ(CurrentGame.Pick, 5);
    EXPECT_EQ(CurrentGame.BB1Pool, 0);
    EXPECT_EQ(CurrentGameRecord.GameName, "Euro Millions");
    EXPECT_EQ(DataPaths.CurrentLanguage, "English");
    EXPECT_EQ(DataPaths.LanguageFilePath, root + "Settings/lang/lang_English.ini");
    EXPECT_EQ(DataPaths.WheelsPath, "");
    // Only the registry and CurrentGame take the default game; Databases stays empty.
    EXPECT_EQ(QDir(root + "Databases").entryList(QDir::Files), QStringList());

    // The second run addresses 511.ixodb but still creates no draw file.
    GetINIDetails();
    EXPECT_EQ(reg("DataBasePath"), root + "Databases/511.ixodb");
    EXPECT_EQ(DataPaths.DataBasePath, drawFile());
    EXPECT_FALSE(QFile::exists(drawFile()));
    EXPECT_EQ(CurrentGame.Pool, 55);
    EXPECT_EQ(msgs.texts, QStringList());  // the English file is not written again
}

// The endpoint store must be created with mode 0600 and must never hold values in readable form.
TEST_F(Startup, EndpointStoreIsPrivateAndScrambled)
{
    GetINIDetails();
    const QString lud = root + "Settings/ixo.lud";
    EXPECT_EQ(FileMode(lud), 0600);
    const QByteArray bytes = ReadBytes(lud);
    // The default user "anonymous" reaches EndpointTable but not the file's bytes, so the file
    // stores scrambled values.
    EXPECT_FALSE(bytes.contains("anonymous"));
    EXPECT_EQ(EndpointTable[EndpointTableRecord::UpdateServerHost], "");
    EXPECT_EQ(EndpointTable[EndpointTableRecord::UpdateServerUser], "anonymous");
    EXPECT_EQ(EndpointTable[EndpointTableRecord::SmtpUser], "");
    EXPECT_EQ(EndpointTable[EndpointTableRecord::SmtpPassword], "");
    EXPECT_EQ(EndpointTable[EndpointTableRecord::SmtpTimeout], "60");

    // A configured value round-trips, keeps the file private and never reaches the trace log.
    const QString secret = QString::fromUtf8("s3cr\u00E9t pass");
    // Writes a scrambled value under key L of section Ixo. After the next set-up the table returns
    // it, unscrambled, at index 12.
    ASSERT_TRUE(WriteIni("Ixo", "L", ScrambleEndpoint(secret), lud));
    EXPECT_EQ(FileMode(lud), 0600);
    // DebugMode turns on the trace log. The test checks that the log records the call to
    // GetINIDetails yet holds no part of the secret.
    DebugMode = true;
    GetINIDetails();
    EXPECT_EQ(EndpointTable[12], secret);
    const QByteArray log = ReadBytes(root + "LogFile.txt");
    EXPECT_TRUE(log.contains("GetINIDetails()"));
    EXPECT_FALSE(log.contains("s3cr"));
    EXPECT_FALSE(ReadBytes(lud).contains("s3cr"));

    // Input that does not unscramble yields an empty string, and an empty value survives a round
    // trip as empty.
    EXPECT_EQ(UnscrambleEndpoint("zz"), "");
    EXPECT_EQ(UnscrambleEndpoint(ScrambleEndpoint("")), "");
}

TEST_F(Startup, HeaderValuesAndWriteBack)
{
    // Each case gives the parsed header values and the registry's resulting Region and DateFormat.
    // Pool=49.5 rounds half to even, to 50. Pool values "45x" and 70000 are refused and keep the
    // seeded 77, while BB1Pool "12x" reads as 12. BB1 "yes" keeps the seeded 7. Region "USA" or
    // "uS Texas" stores US with MM/DD/YY; UK or blank stores UK with DD/MM/YY.
    struct Case {
        const char* name;
        QByteArray header;
        int16_t bb1, pool, bb1Pool, pick;
        const char* region;
        const char* dateFormat;
        const char* regRegion;
    } cases[] = {
        {"BB1 True, Pool half to even", "BB1=True\r\nPool=49.5\r\nPick=6\r\nRegion=UK\r\n", 1, 50, 0, 6, "UK", "DD/MM/YY", "UK"},
        {"BB1 yes keeps old, Pool 45x keeps old, BB1Pool 12x", "BB1=yes\r\nPool=45x\r\nBB1Pool=12x\r\nRegion=USA\r\n",
         7, 77, 12, 5, "USA", "MM/DD/YY", "US"},
        {"BB1 false, region us in any case", "BB1=FALSE\r\nPool=40\r\nRegion=uS Texas\r\n", 0, 40, 0, 5, "uS Texas", "MM/DD/YY", "US"},
        // No BB1 key: no first bonus ball, and the file says so from now on.
        {"blank region becomes UK, missing BB1 is 0", "Pool=70000\r\nRegion=  \r\n", 0, 77, 0, 5, "UK", "DD/MM/YY", "UK"},
    };
    for (const Case& c : cases) {
        setReg("DrawFileName", "game.ixodb");
        QDir().mkpath(root + "Databases");
        WriteBytes(drawFile("game.ixodb"), "[Game Information]\r\nName=Test\r\nID=900\r\n" + c.header + "[Draws]\r\n1=x\r\n");
        // Seeding BB1 and Pool with values no header holds makes the "keeps old" outcomes
        // distinguishable from defaults.
        CurrentGame.BB1 = 7;
        CurrentGame.Pool = 77;
        GetINIDetails();
        EXPECT_EQ(CurrentGame.BB1, c.bb1) << c.name;
        EXPECT_EQ(CurrentGame.Pool, c.pool) << c.name;
        EXPECT_EQ(CurrentGame.BB1Pool, c.bb1Pool) << c.name;
        EXPECT_EQ(CurrentGame.Pick, c.pick) << c.name;
        EXPECT_EQ(CurrentGame.Region, c.region) << c.name;
        EXPECT_EQ(CurrentGame.DateFormat, c.dateFormat) << c.name;
        // The registry keeps a normalised region code, while CurrentGame keeps the file's text
        // (blank becomes UK).
        EXPECT_EQ(reg("Region"), c.regRegion) << c.name;
        EXPECT_EQ(reg("DateFormat"), c.dateFormat) << c.name;
        EXPECT_EQ(CurrentGame.DrawID, "900") << c.name;
    }
}

// BB1Pool and BB2Pool are missing from the header. They are inserted, in that order, right after
// the last header key (Pick), ahead of the blank line and the next section.
TEST_F(Startup, MissingHeaderKeysAreAppendedInOrder)
{
    setReg("DrawFileName", "510.ixodb");
    QDir().mkpath(root + "Databases");
    WriteBytes(drawFile("510.ixodb"),
               "[Game Information]\r\nName=Lotto\r\nRegion=UK\r\nID=510\r\nBB1=1\r\nBB2=0\r\nPool=49\r\nPick=6\r\n"
               "\r\n[Draw Start]\r\n01 02 03 04 05 06 07\r\n");
    GetINIDetails();
    EXPECT_EQ(ReadBytes(drawFile("510.ixodb")),
              QByteArray("[Game Information]\r\nName=Lotto\r\nRegion=UK\r\nID=510\r\nBB1=1\r\nBB2=0\r\nPool=49\r\n"
                         "Pick=6\r\nBB1Pool=0\r\nBB2Pool=0\r\n\r\n[Draw Start]\r\n01 02 03 04 05 06 07\r\n"));
    EXPECT_EQ(CurrentGameRecord.GameName, "Lotto");
    EXPECT_EQ(CurrentGame.BB2, 0);

    // Nothing changes on a second run.
    const QStringList files = {drawFile("510.ixodb"), root + "Settings/DrawSettings.ini",
                               root + "Settings/UserSettings.ini", root + "Settings/lang/lang_English.ini",
                               root + "Settings/Updates.ini", root + "Settings/IxoSettings.ini",
                               root + "Settings/ixo.lud"};
    // Every file is snapshotted byte for byte, so a second run that rewrites anything, even
    // identically ordered, still has to produce the same bytes.
    QList<QByteArray> before;
    for (const QString& f : files)
        before << ReadBytes(f);
    GetINIDetails();
    for (int i = 0; i < files.size(); ++i)
        EXPECT_EQ(ReadBytes(files[i]), before[i]) << files[i].toStdString();
}

// The keys a start adds take the line end of the file: an LF file gets no CR.
TEST_F(Startup, MissingHeaderKeysTakeTheFilesLineEnd)
{
    setReg("DrawFileName", "701.ixodb");
    QDir().mkpath(root + "Databases");
    // This file uses LF only, and the draws part has no final newline. The added keys must use LF
    // and the draws must come back untouched.
    const QByteArray header = "[Game Information]\nName=Mine\nRegion=Spain\nID=701\nBB1=0\nBB2=0\nPool=49\nPick=6\n";
    const QByteArray draws = "[Draw Start]\n01 02 03 04 05 06 02/01/09 Fri\n07 08 09 10 11 12 09/01/09 Fri";
    WriteBytes(drawFile("701.ixodb"), header + draws);
    GetINIDetails();
    EXPECT_EQ(ReadBytes(drawFile("701.ixodb")), header + "BB1Pool=0\nBB2Pool=0\n" + draws);
}

TEST_F(Startup, RealDrawFileGainsOnlyTheMissingKeys)
{
    QDir().mkpath(root + "Databases");
    const QByteArray original = ReadBytes(ixo::test::SharedDataFile("euromillions_2004_2023.ixodb"));
    ASSERT_FALSE(original.isEmpty());
    ixo::test::WriteBytes(drawFile(), original);
    setReg("DrawFileName", "511.ixodb");
    // The header's missing keys are written in one replacement of the large file
    // (a creation between two renames keeps the kernel from merging their events).
    const int watch = inotify_init1(IN_NONBLOCK);
    ASSERT_GE(watch, 0);
    ASSERT_GE(inotify_add_watch(watch, QFile::encodeName(root + "Databases").constData(), IN_MOVED_TO | IN_CREATE), 0);
    GetINIDetails();
    int replaced = 0;
    // Each event is a fixed header followed by e->len bytes of name, so the cursor advances by
    // sizeof(inotify_event) + len.
    alignas(inotify_event) char events[8192];
    for (ssize_t n; (n = read(watch, events, sizeof events)) > 0;)
        for (char* at = events; at < events + n;) {
            const auto* e = reinterpret_cast<const inotify_event*>(at);
            // The bool converts to 0 or 1, so only renames onto the draw file itself are counted.
            replaced += (e->mask & IN_MOVED_TO) && qstrcmp(e->name, "511.ixodb") == 0;
            at += sizeof(inotify_event) + e->len;
        }
    close(watch);
    EXPECT_EQ(replaced, 1);
    // The expected bytes are the original with the two keys inserted directly after this header
    // line, where the test expects them.
    const QByteArray marker = "OfficialWebsite=https://example.org/results\r\n";
    QByteArray expected = original;
    expected.insert(expected.indexOf(marker) + marker.size(), "BB1Pool=0\r\nBB2Pool=0\r\n");
    EXPECT_EQ(ReadBytes(drawFile()), expected);
    EXPECT_EQ(CurrentGame.DrawName, "Euro Millions");
    // Values come from the file's header ("United Kingdom", Pool 50) rather than from the
    // defaults.
    EXPECT_EQ(CurrentGame.Region, "United Kingdom");
    EXPECT_EQ(CurrentGame.Pool, 50);
    EXPECT_EQ(CurrentGame.Pick, 5);
    EXPECT_EQ(CurrentGame.DateFormat, "DD/MM/YY");
    EXPECT_EQ(CurrentGameRecord.KeyName, "D2");
}

// A registry name pointing at an absent file loads the default game but keeps that name in
// DataPaths, and no file is created under it.
TEST_F(Startup, MissingDrawFileIsNeverCreated)
{
    setReg("DrawFileName", "gone.ixodb");
    GetINIDetails();
    EXPECT_FALSE(QFile::exists(drawFile("gone.ixodb")));
    EXPECT_EQ(CurrentGame.Pool, 55);
    EXPECT_EQ(CurrentGame.DrawID, "511");
    EXPECT_EQ(reg("DrawName"), "Euro Millions");
    EXPECT_EQ(DataPaths.DrawFileName, "gone.ixodb");
}

// "0511" equals 511 numerically, so the registry keeps its own text. A different number (512) is
// replaced by the header's ID, and so is a non-number such as "abc".
TEST_F(Startup, RegistryIdComparedByNumericValue)
{
    QDir().mkpath(root + "Databases");
    setReg("DrawFileName", "g.ixodb");
    struct Case {
        const char* regId;
        const char* headerId;
        const char* after;
    } cases[] = {{"0511", "511", "0511"}, {"511", "512", "512"}, {"abc", "511", "511"}};
    for (const Case& c : cases) {
        WriteBytes(drawFile("g.ixodb"), QByteArray("[Game Information]\r\nName=G\r\nRegion=UK\r\nID=") + c.headerId + "\r\n");
        setReg("ID", c.regId);
        GetINIDetails();
        EXPECT_EQ(reg("ID"), c.after) << c.regId << "/" << c.headerId;
    }
}

// Names holding path components are refused. The draw file falls back to 511.ixodb, the language
// path stays at the English file, and the outside file is never written.
TEST_F(Startup, NamesFromRegistryAndFilesAreBaseNames)
{
    GetINIDetails();
    const QString outside = home + "/evil.ixodb";
    WriteBytes(outside, "[Game Information]\r\nName=Evil\r\nID=1\r\n");
    setReg("DrawFileName", "../../../evil.ixodb");
    // An Lcurrent entry that points outside the language folder must not change LanguageFilePath.
    WriteIni("Lcurrent", "1", "../../../../etc/passwd", root + "Settings/lang/lang_English.ini");
    GetINIDetails();
    EXPECT_EQ(DataPaths.DrawFileName, "511.ixodb");
    EXPECT_EQ(reg("DrawFileName"), "511.ixodb");
    EXPECT_EQ(CurrentGame.DrawName, "Euro Millions");
    EXPECT_EQ(DataPaths.LanguageFilePath, root + "Settings/lang/lang_English.ini");
    EXPECT_EQ(ReadBytes(outside), QByteArray("[Game Information]\r\nName=Evil\r\nID=1\r\n"));
}

TEST_F(Startup, LanguageAndUserSettingsRepairs)
{
    GetINIDetails();
    const QString en = root + "Settings/lang/lang_English.ini";
    WriteBytes(en, "[Lang]\r\n1=About\r\n");  // a small English file is left alone
    const QString user = root + "Settings/UserSettings.ini";
    WriteBytes(user, "[Header]\r\nFile_Version=1\r\n------------------\r\n[1]\r\nUD_Name=Mine\r\n");
    QFile::remove(root + "Settings/Updates.ini");
    GetINIDetails();
    // An existing English file is kept, and only an Lcurrent section naming it is appended.
    EXPECT_EQ(ReadBytes(en), QByteArray("[Lang]\r\n1=About\r\n[Lcurrent]\r\n1=lang_English.ini\r\n"));
    EXPECT_EQ(DataPaths.CurrentLanguage, "English");
    EXPECT_TRUE(QFile::exists(root + "Settings/Updates.ini"));
    // An existing user settings file is not rewritten by the set-up.
    EXPECT_EQ(ReadBytes(user), QByteArray("[Header]\r\nFile_Version=1\r\n------------------\r\n[1]\r\nUD_Name=Mine\r\n"));
    // GetAvailibleUserSettings completes the header and changes nothing else.
    GetAvailibleUserSettings();
    EXPECT_EQ(ReadBytes(user),
              QByteArray("[Header]\r\nFile_Version=1\r\n------------------\r\nFile_EntryCount=1\r\n[1]\r\nUD_Name=Mine\r\n"));

    // A deleted user settings file is written again with the game loaded then.
    QFile::remove(user);
    // The provider supplies the wheel written into the recreated user settings. It is cleared
    // afterwards so later runs do not pick it up.
    SetCurrentWheelProvider([] {
        UserSettingsWheel w;
        w.Wheel_ID = 3;
        w.Wheel_Name = "Ten numbers";
        w.Wheel_Combos = 210;
        return w;
    });
    GetINIDetails();
    SetCurrentWheelProvider({});
    const QByteArray again = ReadBytes(user);
    // Ixo_DrawName joins region and draw name: "UK" + " " + "Euro Millions".
    EXPECT_TRUE(again.contains("Ixo_DrawID=511\r\nIxo_DrawName=UK Euro Millions\r\n"));
    EXPECT_TRUE(again.contains("Wheel_ID=3\r\nWheel_Name=Ten numbers\r\n"));
    EXPECT_TRUE(again.contains("Wheel_Combos=210\r\n"));

    // A later run whose data folder lost the language file says so.
    DataFolderCreated = false;
    QFile::remove(en);
    msgs.texts.clear();
    GetINIDetails();
    EXPECT_FALSE(DataFolderCreated);
    EXPECT_EQ(msgs.texts, QStringList({"The language file has corrupted, please run the live update "
                                       "and get the latest language file"}));
}

TEST_F(Startup, SpecialFolder)
{
    // Code 35 yields the data home with a trailing slash, and code 26 yields an empty string.
    EXPECT_EQ(GetSpecialFolder(35), home + "/");
    EXPECT_EQ(GetSpecialFolder(26), "");
}

// After two warm-up runs settle the draw file's path, further runs must not look the game record
// up again or replace the settings store, IxoSettings.ini or the catalogue.
TEST_F(Startup, RepeatedRunReadsTheRecordOnceAndWritesNothing)
{
    GetINIDetails();
    GetINIDetails();  // the second run settles the draw file's path
    // This is the settings store file for this test's registry name under the generic config
    // location; FileReplacements counts each time it is replaced.
    const QString store =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Ixoran/" + RegAppName + ".conf";
    ixo::test::FileReplacements storeWrites(store);
    ixo::test::FileReplacements settingsWrites(root + "Settings/IxoSettings.ini");
    ixo::test::FileReplacements catalogueWrites(root + "Settings/DrawSettings.ini");
    const quint64 lookups = GameRecordLookupCount();
    GetINIDetails();
    GetINIDetails();
    EXPECT_EQ(GameRecordLookupCount(), lookups);
    EXPECT_EQ(storeWrites.count(), 0);
    EXPECT_EQ(settingsWrites.count(), 0);
    EXPECT_EQ(catalogueWrites.count(), 0);

    // One changed value: the store is written once for the whole run.
    setReg("Region", "US");
    const int before = storeWrites.count();
    GetINIDetails();
    EXPECT_EQ(storeWrites.count(), before + 1);
    EXPECT_EQ(reg("Region"), "UK");
}
