// The draw loader, its header checks and the default draw file it falls back to.
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <sys/stat.h>

#include "core/event_yield.h"
#include "core/ini.h"
#include "platform/shell.h"
#include "common/odd_draw_files.h"
#include "database_fixture.h"

namespace ixo::test {
namespace {

using platform::MsgResult;

class DrawLoaderTest : public DatabaseTest {};

// A fresh start: no settings, no draw file.
TEST_F(DrawLoaderTest, FreshStartWritesAndLoadsTheDefaultDrawFile)
{
    platform::DeleteSetting(RegAppName, "DataBase");
    QFile::remove(DatabasesFolder() + "511.ixodb");
    RefreshGameState();  // start-up's first refresh: no draw file name yet
    CheckDatabaseFileExsists(DataPaths.DataBasePath);

    const QString path = DatabasesFolder() + "511.ixodb";
    ASSERT_TRUE(QFile::exists(path));
    // The default lines, with the two keys the refresh after the write adds to the header.
    QStringList expected = DefaultDrawFileLines();
    expected.insert(10, "BB1Pool=0");
    expected.insert(11, "BB2Pool=0");
    EXPECT_EQ(QString::fromLatin1(ReadBytes(path)), QString::fromLatin1(CrLf(expected)));
    EXPECT_EQ(DefaultDrawFileLines().size(), 100);
    const qsizetype shown = messages.texts().indexOf(DefaultDrawFileRebuiltText("511.ixodb"));
    ASSERT_GE(shown, 0);
    EXPECT_EQ(messages.texts().count(DefaultDrawFileRebuiltText("511.ixodb")), 1);
    EXPECT_EQ(messages.requests[shown].title, "Voda6");
    const qsizetype before = messages.requests.size();

    LoadDatabase(DataPaths.DataBasePath);
    LoadedList load = ListOfLoad();
    EXPECT_EQ(messages.requests.size(), before);  // no header question for the default file
    EXPECT_EQ(CurrentGame.Pick, 5);
    EXPECT_EQ(CurrentGame.Pool, 50);
    EXPECT_EQ(CurrentGame.BB1, 1);
    EXPECT_EQ(CurrentGame.BB2, 1);
    EXPECT_EQ(DrawCount, 89);
    EXPECT_EQ(load.rows.size(), 89);
    EXPECT_EQ(load.infoLines.size(), 89);
    EXPECT_EQ(DrawsBackCount, 89);

    const DrawGridRow first = load.rows.front();
    EXPECT_EQ(QStringList(first.begin(), first.end()),
              QStringList({"29", "30", "36", "37", "48", "", "", "", "", "", "", "", "01", "06", "02/01/09", "Fri"}));
    EXPECT_EQ(load.infoLines.front(), "29 30 36 37 48 01 06 02/01/09");
    EXPECT_EQ(load.rows.back()[kGridDateCell], "10/09/10");
    EXPECT_EQ(CurrentDraw.DrawNumbers[1], "17");
    EXPECT_EQ(CurrentDraw.DrawNumbers[15], "10/09/10");

    for (int s : {1, 2, 3, 4, 5, 13, 14})
        EXPECT_EQ(TableSum(DrawStats.AppearanceCounts[s]), 89) << "selection " << s;
    for (int s = 6; s <= 12; ++s)
        EXPECT_EQ(TableSum(DrawStats.AppearanceCounts[s]), 0) << "selection " << s;
    EXPECT_EQ(TableSum(DrawStats.AppearanceCounts[0]), 89 * 5);
    EXPECT_EQ(DrawStats.AppearanceCounts[0][4], 15);
    EXPECT_EQ(DrawStats.DrawsSinceLastSeen[0][48], 81);
    EXPECT_EQ(DrawStats.DrawsSinceLastSeen[0][17], 0);  // in the latest draw
    EXPECT_EQ(DrawStats.DrawsSinceLastSeen[1][17], 0);
    EXPECT_EQ(DrawStats.DrawsSinceLastSeen[13][1], 0);
}

TEST_F(DrawLoaderTest, OddLinesOfADrawFile)
{
    struct Case {
        QList<QStringList> rows;  // cells 1..5, bonus 1, bonus 2, date, day
        QString skipped = {};     // the message on skipped lines, if any ("%1": the file's path)
        bool refused = false;     // no draws can be read: the default draw file takes its place
    };
    const QStringList a = {"01", "02", "03", "04", "05", "06", "07", "02/01/09", "Fri"};
    // In the order of OddDrawFiles().
    const QList<Case> cases = {
        {{a}, SkippedLinesText(1, 13)},  // comma inside a line makes two non-draw pieces
        {{}, {}, true},  // lower case is no start
        {{a, {"11", "12", "13", "14", "15", "", "", "", ""}}},  // missing bonus and date are not inherited
        {{{"03", "05", "12", "22", "40", "07", "", "02/01/09", "Fri"}}},  // tab separators and unsorted numbers
        {{a}},                                                          // runs of blanks
        {{{"01", "02", "03", "04", "05", "06", "07", "01/02/09", "Fri"}}},  // month-first dates
        {{a}},                                                          // draw end then more lines
        {{a}},                                                          // lower-case draw end ends too
        {{a}, "The draw list ends at the blank line 13; the line after it was not read. "
              "Remove the blank line to load them."},                   // blank line ends the list
        {{a, a}, SkippedLinesText(2, 13)},                              // malformed line skipped, list goes on
    };
    const QList<OddDrawFile> files = OddDrawFiles();
    ASSERT_EQ(files.size(), cases.size());
    for (qsizetype i = 0; i < files.size(); ++i) {
        const Case& c = cases[i];
        const char* name = files[i].name;
        ResetDatabaseState();
        const QString path = InstallActiveDrawFile(QStringLiteral("odd%1.ixodb").arg(i + 1), files[i].bytes);
        const LoadedList load = LoadActive();
        if (c.refused) {
            ASSERT_EQ(messages.texts().size(), 1) << name;
            EXPECT_TRUE(messages.texts()[0].startsWith(NoDrawStartText(path, ReadDrawFileHead(path)) + "\r\n")) << name;
            EXPECT_EQ(DataPaths.DataBasePath, DatabasesFolder() + "511.ixodb") << name;
            messages.requests.clear();
            continue;
        }
        QList<QStringList> got;
        for (const DrawGridRow& r : load.rows)
            got << QStringList{r[0], r[1], r[2], r[3], r[4], r[kGridBonus1Cell], r[kGridBonus2Cell],
                               r[kGridDateCell], r[kGridDayCell]};
        EXPECT_EQ(got, c.rows) << name;
        EXPECT_EQ(DrawCount, c.rows.size()) << name;
        EXPECT_EQ(DrawsBackCount, c.rows.size()) << name;
        EXPECT_EQ(TableSum(DrawStats.AppearanceCounts[1]), c.rows.size()) << name;
        EXPECT_EQ(messages.texts(), c.skipped.isEmpty() ? QStringList() : QStringList{c.skipped.arg(path)}) << name;
        messages.requests.clear();
    }
}

// A blank line ends the draw list; the lines after it, up to "[Draw End]", are
// not read, and the load says how many.
TEST_F(DrawLoaderTest, TheLinesABlankLineLeavesUnreadAreTold)
{
    const QStringList draws = DefaultDrawFileLines().mid(11);  // the 89 default draws; the header takes lines 1-11
    ASSERT_EQ(draws.size(), 89);
    const struct {
        const char* name;
        QStringList lines;
        int loaded;
        QString told;
    } cases[] = {
        {"blank line after draw 20", draws.mid(0, 20) + QStringList{""} + draws.mid(20), 20,
         "The draw list ends at the blank line 32; the 69 lines after it were not read. "
         "Remove the blank line to load them."},
        {"a tab alone, one draw, a blank, the end marker, more", draws.mid(0, 3) + QStringList{"\t", draws[3], "",
                                                                                               "[Draw End]", draws[4]},
         3, "The draw list ends at the blank line 15; the line after it was not read. Remove the blank line to load them."},
        {"blank lines closing the file", draws.mid(0, 5) + QStringList{"", ""}, 5, ""},
        {"end marker, then more lines", draws.mid(0, 5) + QStringList{"[Draw End]", draws[5]}, 5, ""},
    };
    for (const auto& c : cases) {
        InstallActiveDrawFile("blank.ixodb", DrawFileBytes(GameHeader(5, 50, 1, 1), c.lines));
        messages.requests.clear();
        LoadActive();
        EXPECT_EQ(DrawCount, c.loaded) << c.name;
        EXPECT_EQ(LoadedDraws().RowCount(), c.loaded) << c.name;
        EXPECT_EQ(messages.texts(), c.told.isEmpty() ? QStringList() : QStringList{c.told}) << c.name;
    }
}

// Ten bad lines after five draws of a 5/50 game: what the load tells counts
// every line it did not load, and a No to the pool question keeps the lines
// above the pool out.
TEST_F(DrawLoaderTest, EveryLineNotLoadedIsCountedInWhatTheLoadTells)
{
    const QStringList good = {"01 02 03 04 05 06 07 02/01/09 Fri", "06 07 08 09 10 01 02 09/01/09 Fri",
                              "11 12 13 14 15 03 04 16/01/09 Fri", "16 17 18 19 20 05 06 23/01/09 Fri",
                              "21 22 23 24 25 07 08 30/01/09 Fri"};
    const QStringList bad = {
        "01 02 03 04 05 06 07 99/99/99 Fri",   // line 17: no such date
        "55 60 70 80 90 01 02 06/02/09 Fri",   // 18: above the pool
        "01 02 03",                            // 19: too few numbers
        "ab cd ef gh ij",                      // 20
        "01 02 0x 04 05 06 07 13/02/09 Fri",   // 21
        "01 02 03 04 05 06 07 31/02/09 Fri",   // 22: no such date
        "11 12 13,14 15 01 02 20/02/09 Fri",   // 23: a comma splits it, one line all the same
        "[Draw Start]",                        // 24
        "01 02 03 04 55 01 02 27/02/09 Fri",   // 25: above the pool
        "-- -- -- -- --",                      // 26
    };
    const struct {
        MsgResult answer;
        int loaded;
        QString told;
    } cases[] = {
        {MsgResult::No, 5,
         "10 lines of the draw file were not loaded.\r\n" + SkippedLinesText(8, 17) +
             "\r\n2 lines hold a number above the pool of 50 and were not loaded; the first is line 18."},
        {MsgResult::Yes, 7, SkippedLinesText(8, 17)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer == MsgResult::Yes ? "Yes" : "No");
        InstallActiveDrawFile("bad.ixodb", DrawFileBytes(GameHeader(5, 50, 1, 1), good + bad));
        messages.requests.clear();
        messages.answers = {c.answer, MsgResult::No};
        LoadActive();
        ASSERT_GE(messages.requests.size(), 2);
        EXPECT_EQ(messages.requests[0].title, "Pool setting mismatch");
        EXPECT_EQ(messages.texts().last(), c.told);
        EXPECT_EQ(DrawCount, c.loaded);
        EXPECT_EQ(LoadedDraws().RowCount(), c.loaded);
        EXPECT_EQ(TableSum(DrawStats.AppearanceCounts[1]), c.loaded);
        EXPECT_EQ(DrawStats.AppearanceCounts[0][90], c.answer == MsgResult::Yes ? 1 : 0);
        for (int r = 0; r < LoadedDraws().RowCount(); ++r)
            EXPECT_FALSE(LoadedDraws().Cell(r, kGridDateCell).isEmpty()) << r;
    }
}

TEST_F(DrawLoaderTest, ADrawFileNothingOpensIsSaidSo)
{
    const QString path = DataPaths.Draws_WorkingPath + "edit_me.ixodb";
    ASSERT_TRUE(WriteBytes(path, "[Game Information]\r\n"));
    ScriptedMessages shown;
    auto old = platform::SetUrlOpener([](const QUrl&) { return false; });
    EXPECT_FALSE(OpenDrawFileInEditor(path));
    platform::SetUrlOpener([](const QUrl&) { return true; });
    EXPECT_TRUE(OpenDrawFileInEditor(path));
    platform::SetUrlOpener(old);
    ASSERT_EQ(shown.texts.size(), 1);
    EXPECT_TRUE(shown.texts[0].startsWith("The file could not be opened")) << shown.texts[0].toStdString();
}

TEST_F(DrawLoaderTest, InfoListHoldsTheCleanedLines)
{
    InstallActiveDrawFile("info.ixodb", DrawFileBytes(GameHeader(5, 50, 1, 0),
                                                      {"29 30 36 37 48 01 02/01/09 Fri", "5 12 3 40 22 7 02/01/09 Sat",
                                                       "01 02 03 04 05 xx 09/01/09", "01 02 03 04 05 06"}));
    const LoadedList load = LoadActive();
    EXPECT_EQ(load.infoLines, QStringList({"29 30 36 37 48 01 02/01/09", "05 12 03 40 22 07 02/01/09",
                                           "01 02 03 04 05 09/01/09 Fri", "01 02 03 04 05 06"}));
}

TEST_F(DrawLoaderTest, NumbersAboveNinetyNineAreCountedNowhereAndWarnedOnce)
{
    InstallActiveDrawFile("big.ixodb", DrawFileBytes(GameHeader(5, 50, 0, 0),
                                                     {"01 02 03 04 150 02/01/09 Fri", "01 02 03 04 123 09/01/09 Fri",
                                                      "01 02 03 -4 05 16/01/09 Fri"}));
    const LoadedList load = LoadActive();
    EXPECT_EQ(load.rows.size(), 3);
    EXPECT_EQ(load.rows[2][0], "-4");
    EXPECT_EQ(TableSum(DrawStats.AppearanceCounts[1]), 2);  // the negative number counts nowhere
    EXPECT_EQ(load.rows[0][4], "150");
    EXPECT_EQ(messages.texts(), QStringList{LargeNumberWarningText()});
    EXPECT_EQ(TableSum(DrawStats.AppearanceCounts[5]), 1);  // only the third draw's 05
    EXPECT_EQ(DrawStats.AppearanceCounts[0][50], 0);  // not counted as Pool
    EXPECT_EQ(DrawStats.AppearanceCounts[0][12], 0);  // nor cut to two digits
    EXPECT_EQ(TableSum(DrawStats.AppearanceCounts[0]), 12);
}

TEST_F(DrawLoaderTest, LongDatesAreWarnedOnceAndLoaded)
{
    InstallActiveDrawFile("long.ixodb",
                          DrawFileBytes(GameHeader(5, 5, 0, 0), {"01 02 03 04 05 02/01/2009 Fri", "01 02 03 04 05 09/01/2009 Fri"}));
    const LoadedList load = LoadActive();
    EXPECT_EQ(load.rows.size(), 2);
    EXPECT_EQ(load.rows[1][kGridDateCell], "09/01/2009");
    EXPECT_EQ(load.rows[1][kGridDayCell], "Fri");
    EXPECT_EQ(messages.texts(), QStringList{LongDateWarningText()});
}

TEST_F(DrawLoaderTest, OneAndTwoNumberGamesLoad)
{
    InstallActiveDrawFile("p1.ixodb", DrawFileBytes(GameHeader(1, 9, 0, 0), {"05 02/01/09 Fri", "7 09/01/09 Fri", "05 16/01/09 Fri"}));
    LoadedList load = LoadActive();
    EXPECT_EQ(DrawCount, 3);
    EXPECT_EQ(load.rows[1][0], "07");
    EXPECT_EQ(DrawStats.AppearanceCounts[1][5], 2);
    EXPECT_EQ(DrawStats.DrawsSinceLastSeen[1][7], 1);

    InstallActiveDrawFile("p2.ixodb", DrawFileBytes(GameHeader(2, 9, 1, 0), {"08 03 01 02/01/09 Fri", "01 02 04 09/01/09 Fri"}));
    load = LoadActive();
    EXPECT_EQ(DrawCount, 2);
    EXPECT_EQ(load.rows[0][0], "03");
    EXPECT_EQ(load.rows[0][1], "08");
    EXPECT_EQ(load.rows[0][kGridBonus1Cell], "01");
    EXPECT_EQ(DrawStats.AppearanceCounts[13][4], 1);
}

TEST_F(DrawLoaderTest, DrawsBackCountFollowsEveryLoad)
{
    auto lines = [](int n) {
        QStringList l;
        for (int i = 0; i < n; ++i)
            l << "01 02 03 04 05 02/01/09 Fri";
        return l;
    };
    const struct {
        const char* file;
        int draws;
        int window;
    } loads[] = {{"small.ixodb", 50, 50}, {"large.ixodb", 200, 150}, {"mid.ixodb", 120, 120}};
    for (const auto& l : loads) {
        InstallActiveDrawFile(l.file, DrawFileBytes(GameHeader(5, 5, 0, 0), lines(l.draws)));
        LoadActive();
        EXPECT_EQ(DrawCount, l.draws) << l.file;
        EXPECT_EQ(DrawsBackCount, l.window) << l.file;
    }
}

TEST_F(DrawLoaderTest, ALoadAskedForWhileOneReadsIsRefused)
{
    // Large enough for the read to yield to the event loop.
    const QStringList lines(400000, QStringLiteral("01 02 03 04 05 02/01/09 Fri"));
    InstallActiveDrawFile("big.ixodb", DrawFileBytes(GameHeader(5, 5, 0, 0), lines));
    bool nestedRan = false;
    bool nestedInsideTheLoad = false;
    bool nestedLoaded = true;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [&] {
            nestedRan = true;
            nestedInsideTheLoad = WindowWorkBusy();
            nestedLoaded = LoadDatabase(DataPaths.DataBasePath);
        },
        Qt::QueuedConnection);
    messages.requests.clear();
    EXPECT_TRUE(LoadDatabase(DataPaths.DataBasePath));
    ASSERT_TRUE(nestedRan && nestedInsideTheLoad);
    EXPECT_FALSE(nestedLoaded);
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_EQ(DrawCount, 400000);
    EXPECT_EQ(LoadedDraws().RowCount(), 400000);
    // The next load runs as usual.
    InstallActiveDrawFile("small.ixodb", DrawFileBytes(GameHeader(5, 5, 0, 0), lines.mid(0, 7)));
    EXPECT_TRUE(LoadDatabase(DataPaths.DataBasePath));
    EXPECT_EQ(DrawCount, 7);
}

// The active file goes away after a good load: gone, a folder or a named pipe in
// its place. The load says so once, returns at once and keeps the last tables.
TEST_F(DrawLoaderTest, AnUnreadableDrawFileKeepsTheLastGoodLoad)
{
    const QStringList draws = {"01 02 03 04 05 02/01/09 Fri", "06 07 08 09 10 09/01/09 Fri",
                               "11 12 13 14 15 16/01/09 Fri"};
    struct Case {
        const char* what;
        std::function<void(const QString&)> spoil;
    };
    const std::vector<Case> cases = {
        {"gone", [](const QString& p) { QFile::remove(p); }},
        {"folder", [](const QString& p) { QFile::remove(p); QDir().mkpath(p); }},
        {"named pipe", [](const QString& p) { QFile::remove(p); ::mkfifo(QFile::encodeName(p).constData(), 0600); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = InstallActiveDrawFile("gone.ixodb", DrawFileBytes(GameHeader(5, 15, 0, 0), draws));
        LoadActive();
        ASSERT_EQ(DrawCount, 3);
        const int64_t counted = TableSum(DrawStats.AppearanceCounts[0]);
        c.spoil(path);
        messages.requests.clear();
        EXPECT_FALSE(LoadDatabase(DataPaths.DataBasePath));
        EXPECT_EQ(messages.texts(), QStringList{UnreadableDrawFileText(path) + "\r\nThe draws loaded before are kept."});
        EXPECT_EQ(DrawCount, 3);
        EXPECT_EQ(TableSum(DrawStats.AppearanceCounts[0]), counted);
        EXPECT_EQ(CurrentGame.Pick, 5);
        EXPECT_EQ(CurrentGame.Pool, 15);
        EXPECT_FALSE(QFileInfo(path).isFile());  // nothing rebuilt in its place
        QDir(path).removeRecursively();
        QFile::remove(path);
    }
}

// At start (no load before) a folder or a named pipe in the active file's place
// gives way to the default draw file, as a missing file does, and says what it is.
TEST_F(DrawLoaderTest, AtStartAnActiveFileThatCannotBeReadGivesWayToTheDefault)
{
    struct Case {
        const char* what;
        std::function<void(const QString&)> make;
        const char* told;
    };
    const std::vector<Case> cases = {
        {"folder", [](const QString& p) { QDir().mkpath(p); }, "is a folder, not a file"},
        {"named pipe", [](const QString& p) { ::mkfifo(QFile::encodeName(p).constData(), 0600); }, "cannot be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetDatabaseState();
        QFile::remove(DatabasesFolder() + "511.ixodb");
        const QString path = DatabasesFolder() + "Voda6.ixodb";
        c.make(path);
        platform::SaveSetting(RegAppName, "DataBase", "DrawFileName", "Voda6.ixodb");
        RefreshGameState();
        messages.requests.clear();
        EXPECT_TRUE(LoadDatabase(DataPaths.DataBasePath));
        EXPECT_EQ(messages.texts(), QStringList{UnreadableDrawFileText(path) + "\r\n" + DefaultDrawFileRebuiltText(QString())});
        EXPECT_TRUE(messages.texts().value(0).contains(c.told)) << messages.texts().value(0).toStdString();
        EXPECT_EQ(DataPaths.DataBasePath, DatabasesFolder() + "511.ixodb");
        EXPECT_EQ(platform::GetSetting(RegAppName, "DataBase", "DrawFileName"), "511.ixodb");
        EXPECT_EQ(DrawCount, 89);
        EXPECT_EQ(QFileInfo(path).isDir(), c.what == std::string("folder"));  // left as it was
        QDir(path).removeRecursively();
        QFile::remove(path);
    }
}

// Header checks: five draws whose largest number is 12.
class HeaderCheckTest : public DatabaseTest {
protected:
    QString install(int pick, int pool, const QStringList& draws)
    {
        return InstallActiveDrawFile("check.ixodb", DrawFileBytes(GameHeader(pick, pool, 0, 0), draws));
    }
    QStringList fiveDraws() const
    {
        return {"01 02 03 04 05 02/01/09 Fri", "01 02 03 04 12 09/01/09 Fri", "01 02 03 04 12 16/01/09 Fri",
                "01 02 03 04 05 23/01/09 Fri", "01 02 03 04 05 30/01/09 Fri"};
    }
    QString header(const QString& key) { return ReadIni(kGameInfoSection, key, QString(), DataPaths.DataBasePath); }
    QStringList editorCalls;
    void SetUp() override
    {
        DatabaseTest::SetUp();
        SetDrawFileEditor([this](const QString& p) {
            editorCalls << p;
            return true;
        });
    }
};

TEST_F(HeaderCheckTest, LargestNumberAbovePoolAsksAndYesWritesThePool)
{
    install(5, 10, fiveDraws());
    messages.answers = {MsgResult::Yes};
    LoadActive();
    ASSERT_EQ(messages.requests.size(), 1);
    EXPECT_EQ(messages.requests[0].title, "Pool setting mismatch");
    EXPECT_EQ(messages.requests[0].buttons, platform::MsgButtons::YesNo);
    EXPECT_EQ(messages.requests[0].text,
              "Ixo detected on the 09/01/09 this draw having the number 12 !.\r\n"
              "The draw settings suggest this draw to have 10 numbers!.\r\n"
              "Does this draw have a pool of 12 numbers?");
    EXPECT_EQ(header("Pool"), "12");
    EXPECT_EQ(CurrentGame.Pool, 12);  // the confirmed pool holds for this load, asked once
    EXPECT_TRUE(BuildNumberArrays());
    ASSERT_EQ(GraphCounts.GraphData.size(), 13u);
    EXPECT_EQ(GraphCounts.GraphData[12], 2);
    EXPECT_TRUE(editorCalls.isEmpty());
}

TEST_F(HeaderCheckTest, NoThenYesOpensTheEditorAndLeavesThePool)
{
    const QString path = install(5, 10, fiveDraws());
    messages.answers = {MsgResult::No, MsgResult::Yes};
    LoadActive();
    ASSERT_EQ(messages.requests.size(), 3);
    EXPECT_EQ(messages.requests[1].text,
              "The database must have a wrong number, do you wish to open the database to search for number 12 on the "
              "09/01/09 and correct the result");
    EXPECT_EQ(editorCalls, QStringList{path});
    EXPECT_EQ(header("Pool"), "10");
    // The draws holding 12 are not taken for this load, and the load says so.
    EXPECT_EQ(messages.requests[2].text,
              "2 lines hold a number above the pool of 10 and were not loaded; the first is line 13.");
    EXPECT_EQ(DrawCount, 3);
}

TEST_F(HeaderCheckTest, NoQuestionWhenThePoolIsNotExceededOrTooFewDraws)
{
    const struct {
        const char* name;
        int pool;
        QStringList draws;
    } cases[] = {
        {"largest equals pool", 12, fiveDraws()},
        {"largest below pool (never offers to lower it)", 59, fiveDraws()},
        {"three draws", 10, fiveDraws().mid(0, 3)},
    };
    for (const auto& c : cases) {
        install(5, c.pool, c.draws);
        LoadActive();
        EXPECT_TRUE(messages.requests.isEmpty()) << c.name;
        EXPECT_EQ(header("Pool"), QString::number(c.pool)) << c.name;
        EXPECT_EQ(header("Pick"), "5") << c.name;
    }
}

TEST_F(HeaderCheckTest, PickOfFiveToSevenIsLoweredWhenTheLastPositionIsNeverFilled)
{
    const struct {
        int pick;
        const char* stored;
    } cases[] = {{4, "4"}, {5, "4"}, {6, "5"}, {7, "6"}, {8, "8"}};
    for (const auto& c : cases) {
        const QString path = install(c.pick, 12, fiveDraws());
        DrawHeaderFacts facts;
        facts.drawCount = 5;
        facts.pick = c.pick;
        facts.pool = 12;
        facts.largestNumber = 12;
        RunDrawHeaderChecks(facts, path);
        EXPECT_EQ(header("Pick"), c.stored) << "pick " << c.pick;
    }
    EXPECT_TRUE(messages.requests.isEmpty());
}

// A header whose Pick is one higher than every line holds loads no draw: the
// loader asks, and Yes writes Pick - 1 and loads the draws at once.
TEST_F(HeaderCheckTest, APickOneTooHighIsAskedAndRepaired)
{
    const QStringList lines = {"01 02 03 04 05 02/01/09 Fri", "03 04 05 06 07 09/01/09 Fri", "01 02 03 04 06 16/01/09 Fri"};
    for (const MsgResult answer : {MsgResult::Yes, MsgResult::No}) {
        SCOPED_TRACE(answer == MsgResult::Yes ? "Yes" : "No");
        install(6, 12, lines);
        messages.requests.clear();
        messages.answers = {answer};
        LoadActive();
        ASSERT_GE(messages.requests.size(), 1);
        EXPECT_EQ(messages.requests[0].title, PickOneLessTitle());
        EXPECT_EQ(messages.requests[0].buttons, platform::MsgButtons::YesNo);
        EXPECT_EQ(messages.requests[0].text, PickOneLessQuestion(6));
        if (answer == MsgResult::Yes) {
            EXPECT_EQ(header("Pick"), "5");
            EXPECT_EQ(CurrentGame.Pick, 5);
            EXPECT_EQ(DrawCount, 3);
            EXPECT_EQ(LoadedDraws().Cell(1, 4), "07");
            EXPECT_EQ(messages.requests.size(), 1);  // nothing skipped after the repair
        } else {
            EXPECT_EQ(header("Pick"), "6");
            EXPECT_EQ(DrawCount, 0);
            EXPECT_EQ(messages.texts().mid(1), QStringList{SkippedLinesText(3, 12)});
        }
    }
    // Lines of two lengths are no Pick mismatch: only the short ones are skipped.
    install(6, 12, {"01 02 03 04 05 06 02/01/09 Fri", "01 02 03 04 05 09/01/09 Fri"});
    messages.requests.clear();
    LoadActive();
    EXPECT_EQ(DrawCount, 1);
    EXPECT_EQ(messages.texts(), QStringList{SkippedLinesText(1, 13)});
}

TEST_F(HeaderCheckTest, ABonusNumberInTheLastSlotKeepsPick)
{
    // A six-number header over five numbers and a bonus: the bonus fills position 6.
    install(6, 12, {"01 02 03 04 05 09", "01 02 03 04 05 09", "01 02 03 04 05 09", "01 02 03 04 05 09"});
    LoadActive();
    EXPECT_EQ(header("Pick"), "6");
}

TEST_F(HeaderCheckTest, ANumberAboveNinetyNineInTheLastSlotKeepsPick)
{
    // Counted nowhere, but the position holds a number all the same.
    install(5, 50, {"01 02 03 04 150", "01 02 03 04 150", "01 02 03 04 150", "01 02 03 04 150"});
    LoadActive();
    EXPECT_EQ(header("Pick"), "5");
    EXPECT_EQ(messages.texts(), QStringList{LargeNumberWarningText()});
}

} // namespace
} // namespace ixo::test
