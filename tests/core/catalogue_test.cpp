// The default game catalogue and LoadDrawSettings.
#include <gtest/gtest.h>

#include <QFile>
#include <QMap>

#include <fcntl.h>
#include <sys/stat.h>
#include <cstdio>

#include "common/test_support.h"
#include "core_test_print.h"
#include "core/core_state.h"
#include "core/default_catalogue.h"
#include "core/file_access.h"
#include "core/game_catalogue.h"
#include "core/ini.h"
#include "core/run_flags.h"

using namespace ixo;
using ixo::test::ReadBytes;
using ixo::test::WriteBytes;

namespace {

// Each test starts from reset global state and gets a catalogue path inside its own fresh folder.
class Catalogue : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetCoreState();
        ResetRunFlags();
        ResetCurrentGameRecord();
        DataPaths.DrawSettingsPath = ixo::test::MakeTempDir("cat") + "/DrawSettings.ini";
    }
    void WriteDefault() { ASSERT_TRUE(MakeDrawSettingsFile()); }
};

} // namespace

TEST_F(Catalogue, DefaultFileLayout)
{
    WriteDefault();
    const QByteArray bytes = ReadBytes(DataPaths.DrawSettingsPath);
    // The file ends with LF, so splitting gives one more piece than there are lines, and the last
    // piece is empty.
    const QList<QByteArray> lines = bytes.split('\n');
    ASSERT_EQ(lines.size(), 1046);  // 1,045 lines, each ended by CR LF
    EXPECT_TRUE(lines.last().isEmpty());
    for (int i = 0; i < 1045; ++i)
        ASSERT_TRUE(lines[i].endsWith('\r')) << "line " << i + 1;
    EXPECT_EQ(lines[0], "[DrawSettings]\r");
    EXPECT_EQ(lines[1], "Regions=86\r");
    EXPECT_EQ(lines[2], "version=40\r");
    EXPECT_EQ(lines[1044], "D10=869*DO*DO*Dominican Republic" + QByteArray(34, '*') + "\r");

    // Record census: flags, field counts, sections.
    const IniSnapshot cat = IniSnapshot::Load(DataPaths.DrawSettingsPath);
    QMap<QString, int> flags;
    QMap<int, int> fieldCounts;
    int records = 0;
    // Sections 0 to 86 are searched, 87 sections with keys D1 to D10 each, 870 slots in all.
    for (int s = 0; s <= 86; ++s) {
        const QString sec = QString::number(s);
        EXPECT_TRUE(cat.value(sec, "DateFormat") == "MM/DD/YY" || cat.value(sec, "DateFormat") == "DD/MM/YY");
        EXPECT_TRUE(cat.value(sec, "LatestResults").isEmpty());
        for (int n = 1; n <= 10; ++n) {
            const QString v = cat.value(sec, "D" + QString::number(n));
            if (v.isEmpty()) {
                // Only D10 of sections 82 and 83 may be empty, so 870 - 2 = 868 records, as
                // checked below.
                EXPECT_TRUE((s == 82 || s == 83) && n == 10) << s << " D" << n;
                continue;
            }
            EXPECT_LE(v.size(), 254);
            const QStringList f = SplitGameRecord(v);
            // Field 0 is the game ID, section * 10 + key number - 1: section 51, D2 gives 511.
            EXPECT_EQ(f[0], QString::number(s * 10 + n - 1));
            ++records;
            ++fieldCounts[f.size()];
            // The flag in field 5 is counted only for records whose field 4 is not empty.
            if (f.size() > 4 && !f[4].isEmpty())
                ++flags[f[5]];
        }
    }
    EXPECT_EQ(records, 868);
    EXPECT_EQ(flags.value("Y"), 249);
    EXPECT_EQ(flags.value("N"), 67);
    EXPECT_EQ(flags.value("?"), 1);
    EXPECT_EQ(flags.value(""), 1);
    // The census sums to 684 + 164 + 2 + 6 + 12 = 868, every record once.
    EXPECT_EQ(fieldCounts, (QMap<int, int>{{38, 684}, {39, 164}, {40, 2}, {92, 6}, {94, 12}}));
}

TEST_F(Catalogue, FindsEuroMillionsIn51D2)
{
    WriteDefault();
    GameRecordBuffer& r = CurrentGameRecord;
    // These slots are filled first so the test shows that loading clears fields the record lacks,
    // while Custom is kept.
    r.PrizeMB[8] = "keep8";
    r.PrizeBB2[12] = "keep12";
    r.Custom = "custom";
    LoadDrawSettings("511");
    EXPECT_EQ(r.GameID, "511");
    EXPECT_EQ(r.Section, "51");
    EXPECT_EQ(r.KeyName, "D2");
    EXPECT_EQ(r.CountryCode, "UK");
    EXPECT_EQ(r.RegionCode, "United Kingdom");
    EXPECT_EQ(r.RegionName, "United Kingdom");
    EXPECT_EQ(r.GameName, "Euro Millions");
    EXPECT_EQ(r.Available, "Y");
    EXPECT_EQ(r.GamePick, "5");
    EXPECT_EQ(r.GamePool, "50");
    EXPECT_EQ(r.BB1Name, "Lucky Star");
    EXPECT_EQ(r.BB2Name, "Lucky Star");
    EXPECT_EQ(r.BB1PoolText, "11");
    EXPECT_EQ(r.BB2PoolText, "10");
    // For each of the three prize rows, slots 2 to 5 read "C" and slots 0, 1, 6 and 7 read ".".
    for (const auto* g : {&r.PrizeMB, &r.PrizeBB1, &r.PrizeBB2})
        for (int m = 0; m <= 7; ++m)
            EXPECT_EQ((*g)[m], (m >= 2 && m <= 5) ? "C" : ".") << m;
    EXPECT_EQ(r.PrizeMB[8], "");  // fields the record lacks start empty, not as the last game left them
    EXPECT_EQ(r.PrizeBB2[12], "");
    EXPECT_EQ(r.Odds, "24");
    EXPECT_EQ(r.SeparatePool, "1");
    EXPECT_EQ(r.DateFormat, "DD/MM/YY");
    EXPECT_EQ(r.LatestResults, "");
    EXPECT_EQ(r.Custom, "custom");
    // Nothing is written to the catalogue.
    const QByteArray before = ReadBytes(DataPaths.DrawSettingsPath);
    // A lookup that finds nothing leaves the file byte for byte as it was.
    LoadDrawSettings("999999");
    EXPECT_EQ(ReadBytes(DataPaths.DrawSettingsPath), before);
}

TEST_F(Catalogue, NotableRecords)
{
    WriteDefault();
    LoadDrawSettings("510");
    EXPECT_EQ(CurrentGameRecord.KeyName, "D1");
    EXPECT_EQ(CurrentGameRecord.BB1PoolText, "43");
    EXPECT_EQ(CurrentGameRecord.SeparatePool, "0");
    EXPECT_EQ(CurrentGameRecord.PrizeBB1[5], "C");
    EXPECT_EQ(CurrentGameRecord.PrizeBB1[4], ".");

    LoadDrawSettings("28");
    EXPECT_EQ(CurrentGameRecord.RegionCode, "Arizona");
    EXPECT_EQ(CurrentGameRecord.Section, "2");
    EXPECT_EQ(CurrentGameRecord.KeyName, "D9");
    EXPECT_EQ(CurrentGameRecord.DateFormat, "MM/DD/YY");

    // A 38-field record after a 39-field one: SeparatePool back to "0".
    LoadDrawSettings("20");
    EXPECT_EQ(CurrentGameRecord.BB2Name, "White");
    EXPECT_EQ(CurrentGameRecord.BB2PoolText, "");
    EXPECT_EQ(CurrentGameRecord.SeparatePool, "0");

    LoadDrawSettings("820");  // 92 fields: values copied as they stand
    EXPECT_EQ(CurrentGameRecord.PrizeMB[9], "0");
    EXPECT_EQ(CurrentGameRecord.PrizeMB[11], "1");

    // For this record the Odds field holds a link and OfficialWebsite is empty, as loaded.
    LoadDrawSettings("840");
    EXPECT_TRUE(CurrentGameRecord.Odds.startsWith("http"));
    EXPECT_EQ(CurrentGameRecord.OfficialWebsite, "");
}

// A game the catalogue lacks gets an empty record: no save target, and none of
// the last game's names, pools or prize rows.
TEST_F(Catalogue, NoMatchLeavesAnEmptyRecord)
{
    WriteDefault();
    struct Case {
        const char* id;
        const char* why;
    } misses[] = {{"514", "flagged N"}, {"250", "empty flag"}, {"52", "flagged ?"},
                  {"0511", "leading zero"}, {" 511", "blank"}, {"869", "placeholder"}, {"", "empty"}};
    for (const Case& c : misses) {
        // Loading 511 first makes each miss prove that fields are cleared, not merely never set.
        LoadDrawSettings("511");
        ASSERT_EQ(CurrentGameRecord.Section, "51");
        LoadDrawSettings(c.id);
        EXPECT_EQ(CurrentGameRecord.Section, "") << c.why;
        EXPECT_EQ(CurrentGameRecord.KeyName, "") << c.why;
        EXPECT_EQ(CurrentGameRecord.GameName, "") << c.why;
        EXPECT_EQ(CurrentGameRecord.BB1Name, "") << c.why;
        EXPECT_EQ(CurrentGameRecord.PrizeBB1[2], "") << c.why;
        EXPECT_EQ(CurrentGameRecord.Odds, "") << c.why;
    }
    // "0" changes nothing at all.
    LoadDrawSettings("511");
    LoadDrawSettings("0");
    EXPECT_EQ(CurrentGameRecord.Section, "51");
}

TEST_F(Catalogue, SearchRulesOnSmallCatalogues)
{
    struct Case {
        const char* name;
        QByteArray file;
        const char* id;
        const char* section;
        const char* key;
    } cases[] = {
        {"flag must be exactly Y", "[DrawSettings]\r\nRegions=1\r\n[0]\r\nD1=7*A*A*A*G*y\r\n[1]\r\nD1=7*B*B*B*G*Y *5\r\nD2=7*C*C*C*G*Y\r\n",
         "7", "1", "D2"},
        {"lower section wins", "[DrawSettings]\r\nRegions=1\r\n[1]\r\nD1=7*B*B*B*G*Y\r\n[0]\r\nD3=7*A*A*A*G*Y\r\nD2=7*A*A*A*G*Y\r\n",
         "7", "0", "D2"},
        {"no Regions: section 0 only", "[DrawSettings]\r\n[0]\r\nD1=1*A*A*A*G*Y\r\n[1]\r\nD1=7*A*A*A*G*Y\r\n", "7", "", ""},
        {"negative Regions", "[DrawSettings]\r\nRegions=-1\r\n[0]\r\nD1=7*A*A*A*G*Y\r\n", "7", "", ""},
        {"Regions rounds half to even", "[DrawSettings]\r\nRegions=0.5x\r\n[0]\r\n[1]\r\nD1=7*A*A*A*G*Y\r\n", "7", "", ""},
        {"short record skipped", "[DrawSettings]\r\nRegions=0\r\n[0]\r\nD1=7*A*A*A*G\r\n", "7", "", ""},
        {"huge Regions still ends", "[DrawSettings]\r\nRegions=99999999\r\n[0]\r\nD1=1*A*A*A*G*Y\r\n", "7", "", ""},
    };
    for (const Case& c : cases) {
        WriteBytes(DataPaths.DrawSettingsPath, c.file);
        // Setting "old" first means an expected "" proves a miss cleared both fields.
        CurrentGameRecord.Section = "old";
        CurrentGameRecord.KeyName = "old";
        LoadDrawSettings(c.id);
        EXPECT_EQ(CurrentGameRecord.Section, c.section) << c.name;
        EXPECT_EQ(CurrentGameRecord.KeyName, c.key) << c.name;
    }
}

TEST_F(Catalogue, RecordJoinRoundTrips)
{
    WriteDefault();
    LoadDrawSettings("511");
    const QStringList f = SplitGameRecord(JoinGameRecord(CurrentGameRecord));
    ASSERT_EQ(f.size(), kGameRecordFields);
    GameRecordBuffer copy;
    ApplyGameRecordFields(f, copy);
    copy.GameID = f[0];
    EXPECT_EQ(JoinGameRecord(copy), JoinGameRecord(CurrentGameRecord));
    // Fields 12 to 19 hold prize row slots 0 to 7 for 511, the same row checked in
    // FindsEuroMillionsIn51D2.
    EXPECT_EQ(f.mid(12, 8), QStringList({".", ".", "C", "C", "C", "C", ".", "."}));
}

TEST_F(Catalogue, MissingCatalogueFindsNothing)
{
    // No catalogue was written in this test, so the lookup finds nothing; with an empty path,
    // writing one fails.
    LoadDrawSettings("511");
    EXPECT_EQ(CurrentGameRecord.GameID, "");
    DataPaths.DrawSettingsPath.clear();
    EXPECT_FALSE(MakeDrawSettingsFile());
}

// A catalogue that is no text is named with its form, holds no record for the
// game and is left as it is; one that reads as text, or none, is not named.
TEST_F(Catalogue, ACatalogueThatIsNotTextIsNamedAndLeftAsItIs)
{
    WriteDefault();
    const QString path = DataPaths.DrawSettingsPath;
    const QByteArray text = ReadBytes(path);
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* form;   // null: read as text
    };
    const Case cases[] = {
        {"UTF-16", ixo::test::Utf16Bytes(text), "(it is saved as UTF-16)"},
        {"UTF-16 without a mark", ixo::test::Utf16Bytes(text, false), "(it holds NUL bytes)"},
        {"UTF-32", ixo::test::Utf32Bytes(text), "(it is saved as UTF-32)"},
        {"zero-filled", QByteArray(4096, '\0'), "(it holds NUL bytes)"},
        {"UTF-8 marked", "\xEF\xBB\xBF" + text, nullptr},
        {"plain", text, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(WriteBytes(path, c.bytes));
        // The refusal is read before the load, and in every case the bytes must be unchanged
        // afterwards.
        const QString refusal = GameCatalogueRefusal(path);
        LoadDrawSettings("511");
        if (c.form) {
            EXPECT_TRUE(refusal.startsWith("The game catalogue " + path + " is not saved as plain text " + c.form))
                << refusal.toStdString();
            EXPECT_TRUE(refusal.contains("save it as ANSI or UTF-8")) << refusal.toStdString();
            EXPECT_TRUE(refusal.endsWith("Or remove it, and Ixoran makes a new one at its next start."))
                << refusal.toStdString();
            EXPECT_EQ(CurrentGameRecord.GameID, "");
        } else {
            EXPECT_EQ(refusal, "");
            EXPECT_EQ(CurrentGameRecord.Section, "51");
        }
        EXPECT_TRUE(ReadBytes(path) == c.bytes);
    }
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_EQ(GameCatalogueRefusal(path), "");
}

TEST_F(Catalogue, RecordIsLookedUpOncePerGameAndAgainWhenAnythingItDependsOnChanges)
{
    WriteDefault();
    // Trust every unchanged file stamp, however recent, so only the checks below hold off staleness.
    SetIniCacheRacyWindow(-10'000'000'000LL);
    const quint64 n0 = GameRecordLookupCount();
    // Three loads of the same game cost one lookup.
    for (int i = 0; i < 3; ++i)
        LoadDrawSettings("511");
    EXPECT_EQ(GameRecordLookupCount(), n0 + 1);
    EXPECT_EQ(CurrentGameRecord.GameName, "Euro Millions");

    LoadDrawSettings("510");  // another game
    EXPECT_EQ(CurrentGameRecord.KeyName, "D1");
    LoadDrawSettings("511");
    // 510 adds one lookup and 511 again adds another, so n0 + 3.
    EXPECT_EQ(GameRecordLookupCount(), n0 + 3);

    // Editing the loaded record in memory is enough to force a fresh lookup.
    CurrentGameRecord.GameName = "changed in memory";
    LoadDrawSettings("511");
    EXPECT_EQ(GameRecordLookupCount(), n0 + 4);
    EXPECT_EQ(CurrentGameRecord.GameName, "Euro Millions");

    // An outside edit of the same size with the same times, renamed into place.
    const QString path = DataPaths.DrawSettingsPath;
    const timespec t[2] = {{1'600'000'000, 5}, {1'600'000'000, 5}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), t, 0), 0);
    // This load records the fixed stamp, so the edit below changes neither size nor times.
    LoadDrawSettings("511");
    QByteArray bytes = ReadBytes(path);
    const qsizetype at = bytes.indexOf("*Euro Millions*");
    ASSERT_GT(at, 0);
    // at points at the leading '*', and "Euro Millions" has 13 characters, so at + 13 is its final
    // 's', which becomes 'z'.
    bytes[at + 13] = 'z';
    WriteBytes(path + ".new", bytes);
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path + ".new").constData(), t, 0), 0);
    // Renaming puts a new file in place with the same name, size and times as the old one.
    ASSERT_EQ(::rename(QFile::encodeName(path + ".new").constData(), QFile::encodeName(path).constData()), 0);
    LoadDrawSettings("511");
    EXPECT_EQ(CurrentGameRecord.GameName, "Euro Millionz");

    // Another catalogue file.
    DataPaths.DrawSettingsPath = ixo::test::MakeTempDir("cat2") + "/DrawSettings.ini";
    WriteDefault();
    // A new catalogue path counts as a change even for a game already loaded.
    const quint64 n1 = GameRecordLookupCount();
    LoadDrawSettings("511");
    EXPECT_EQ(GameRecordLookupCount(), n1 + 1);
    EXPECT_EQ(CurrentGameRecord.GameName, "Euro Millions");
    // The window is a process-wide setting, so it is set back to a positive value before other
    // tests run.
    SetIniCacheRacyWindow(2'000'000'000LL);
}
