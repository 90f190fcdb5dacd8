// The filtered reload: date and number filters, list lines, sums, group codes,
// the rebuilt statistics and the faulty lines it must get past.
#include <QFile>

#include "charts/graph_rules.h"
#include "common/odd_draw_files.h"
#include "core/ini.h"
#include "database/draw_columns.h"
#include "database/draw_loader.h"
#include "filter_fixture.h"

namespace ixo::test {
namespace {

class DrawFilterTest : public FilterTest {};

struct FilterCase {
    const char* name;
    DrawFilterSettings filter;
    int draws;
};

DrawFilterSettings With(void (*set)(DrawFilterSettings&))
{
    DrawFilterSettings f;
    set(f);
    return f;
}

TEST_F(DrawFilterTest, FiltersOverTheDefaultDrawFile)
{
    const QString path = InstallDefaultDrawFile();
    const FilterCase cases[] = {
        {"all open", {}, 89},
        {"Friday", With([](DrawFilterSettings& f) { f.weekday = "Friday"; }), 89},
        {"Saturday", With([](DrawFilterSettings& f) { f.weekday = "Saturday"; }), 0},
        {"month 02", With([](DrawFilterSettings& f) { f.month = "02"; }), 8},
        {"typed month 13 is no test", With([](DrawFilterSettings& f) { f.month = "13"; }), 89},
        {"year 10", With([](DrawFilterSettings& f) { f.year = "10"; }), 37},
        {"day 05", With([](DrawFilterSettings& f) { f.day = "05"; }), 3},
        {"year 10 and month 02", With([](DrawFilterSettings& f) { f.year = "10"; f.month = "02"; }), 4},
        {"any number 7", NumbersFilter({"7"}), 11},
        {"typed 0 matches nothing", NumbersFilter({"0"}), 0},
    };
    for (const FilterCase& c : cases) {
        const FilteredReload r = LoadDatabasex(path, c.filter);
        EXPECT_TRUE(r.fileRead) << c.name;
        EXPECT_EQ(r.size(), c.draws) << c.name;
        EXPECT_EQ(DrawCount, c.draws) << c.name;
    }
    // The game fields come from the header; the first draw's line, sums and group code.
    const FilteredReload all = LoadDatabasex(path, {});
    EXPECT_EQ(CurrentGame.DrawName, "Euro Millions");
    EXPECT_EQ(CurrentGame.Pick, 5);
    EXPECT_EQ(CurrentGame.Pool, 50);
    EXPECT_EQ(DrawStats.SumMin, 15);
    EXPECT_EQ(DrawStats.SumMax, 240);
    ASSERT_FALSE(all.isEmpty());
    const FilteredDraw first = all.Draw(0);
    EXPECT_EQ(first.listLine, "29 30 36 37 48 01 06 02/01/09 Fri");
    EXPECT_EQ(first.mainSum, 180);
    EXPECT_EQ(first.bonusSum, 181);
    EXPECT_EQ(first.groupCode, "23334 15");  // main numbers only
    EXPECT_EQ(FilteredFileLines(path, all).value_or(QStringList()).value(0), "29 30 36 37 48 01 06 02/01/09 Fri");
}

// The counts of a filter carry its mark until every filter is open again or the
// draw file is loaded in full.
TEST_F(DrawFilterTest, AFilterMarksTheCountsUntilTheNextFullLoad)
{
    const QString path = InstallDefaultDrawFile();
    const struct {
        DrawFilterSettings filter;
        QString note;
    } cases[] = {
        {NumbersFilter({"7"}), "Draw filter in force: 11 of 89 draws, Ball 7"},
        {With([](DrawFilterSettings& f) { f.weekday = "Friday"; f.day = "05"; }),
         "Draw filter in force: 3 of 89 draws, Friday, day 05"},
        {NumbersFilter({"7", "12"}, true), "Draw filter in force: 0 of 89 draws, Balls 7 and 12 in one draw"},
        {{}, ""},
    };
    for (const auto& c : cases) {
        LoadDatabasex(path, c.filter);
        EXPECT_EQ(DrawFilterNote(), c.note);
        EXPECT_EQ(DrawStats.Filtered, !c.note.isEmpty()) << c.note.toStdString();
    }
    LoadDatabasex(path, NumbersFilter({"7"}));
    ASSERT_TRUE(DrawStats.Filtered);
    FullLoadStats();
    EXPECT_FALSE(DrawStats.Filtered);
    EXPECT_EQ(DrawFilterNote(), "");
    EXPECT_EQ(DrawCount, 89);
}

// A filter that keeps no draw is named in the chart area as in the caption;
// a file that holds no draws says so, filtered or not.
TEST_F(DrawFilterTest, TheChartAreaNamesAFilterThatKeptNoDraw)
{
    const QString draws = InstallDefaultDrawFile();  // 89 draws of 2009 and 2010
    const QString empty = InstallDrawFile("empty.ixodb", CrLfBytes(Header(5, 50, 1, 1)));
    const DrawFilterSettings year99 = With([](DrawFilterSettings& f) { f.year = "99"; });
    const struct {
        const char* name;
        QString path;
        DrawFilterSettings filter;
        QString caption;
        QString notice;
    } cases[] = {
        {"year 99", draws, year99, "Draw filter in force: 0 of 89 draws, year 99",
         "The draw filter kept none of the 89 draws (year 99)."},
        {"Saturday in February", draws, With([](DrawFilterSettings& f) { f.weekday = "Saturday"; f.month = "02"; }),
         "Draw filter in force: 0 of 89 draws, Saturday, month 02",
         "The draw filter kept none of the 89 draws (Saturday, month 02)."},
        {"year 10 keeps some", draws, With([](DrawFilterSettings& f) { f.year = "10"; }),
         "Draw filter in force: 37 of 89 draws, year 10", ""},
        {"all open over no draws", empty, {}, "", "The draw file holds no draws to show."},
        {"year 99 over no draws", empty, year99, "Draw filter in force: 0 of 0 draws, year 99",
         "The draw file holds no draws to show."},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(LoadDatabasex(c.path, c.filter).fileRead) << c.name;
        EXPECT_EQ(DrawFilterNote(), c.caption) << c.name;
        EXPECT_EQ(ChartNoticeText(ChartNoticeFor(true, true, DrawStats), "Counts", "Appearances"), c.notice)
            << c.name;
    }
    // The full load of the active file, which holds no draws.
    FullLoadStats();
    EXPECT_EQ(ChartNoticeText(ChartNoticeFor(true, false, DrawStats), "Counts", "Appearances"),
              "The draw file holds no draws to show.");
}

// Each box that holds what is not one of the game is named; the game's entries pass.
TEST_F(DrawFilterTest, BoxesHoldingNoneOfTheGameAreRefusedByName)
{
    const struct {
        const char* name;
        DrawFilterSettings filter;
        QString box;  // "" when the selectors may run
    } cases[] = {
        {"all open", {}, ""},
        {"numbers of the game", NumbersFilter({"17", "50", "1"}), ""},
        {"dates of the lists", With([](DrawFilterSettings& f) { f.day = "05"; f.month = "12"; f.year = "09"; }), ""},
        {"weekday", With([](DrawFilterSettings& f) { f.weekday = "Saturday"; }), ""},
        {"letters", NumbersFilter({"abc"}), "Filter Numbers 1"},
        {"zero", NumbersFilter({"All", "All", "0"}), "Filter Numbers 3"},
        {"above the pool", NumbersFilter({"17", "51"}), "Filter Numbers 2"},
        {"not whole", NumbersFilter({"7.5"}), "Filter Numbers 1"},
        {"no weekday", With([](DrawFilterSettings& f) { f.weekday = "Funday"; }), "Filter Days"},
        {"day 32", With([](DrawFilterSettings& f) { f.day = "32"; }), "DD"},
        {"day 0", With([](DrawFilterSettings& f) { f.day = "0"; }), "DD"},
        {"month 13", With([](DrawFilterSettings& f) { f.month = "13"; }), "MM"},
        {"year letters", With([](DrawFilterSettings& f) { f.year = "abc"; }), "YY"},
        {"year of one digit", With([](DrawFilterSettings& f) { f.year = "9"; }), "YY"},
    };
    for (const auto& c : cases) {
        const QString refusal = DrawFilterRefusal(c.filter, 50);
        if (c.box.isEmpty())
            EXPECT_EQ(refusal, "") << c.name;
        else
            EXPECT_TRUE(refusal.startsWith("The " + c.box + " box holds \"")) << c.name << ": " << refusal.toStdString();
    }
    EXPECT_EQ(DrawFilterRefusal(NumbersFilter({"abc"}), 50),
              "The Filter Numbers 1 box holds \"abc\", which is not a number of this game: "
              "choose All or a number from 1 to 50. The filter did not run.");
}

// With every filter open the tables are the full loader's, and a weekday filter
// counts exactly the draws of that weekday.
TEST_F(DrawFilterTest, AllOpenGivesTheFullLoadersTablesOnTheRealHistory)
{
    const QString path = InstallRealHistory();
    const DrawStatsRecord full = FullLoadStats();
    ASSERT_GT(full.DrawCount, 1700);
    const FilteredReload r = LoadDatabasex(path, {});
    EXPECT_EQ(r.size(), full.DrawCount);
    EXPECT_EQ(DrawStats.DrawCount, full.DrawCount);
    for (int s = 0; s < kBallSelections; ++s) {
        EXPECT_EQ(DrawStats.AppearanceCounts[s], full.AppearanceCounts[s]) << "selection " << s;
        EXPECT_EQ(DrawStats.DrawsSinceLastSeen[s], full.DrawsSinceLastSeen[s]) << "selection " << s;
    }

    DrawFilterSettings tuesday;
    tuesday.weekday = "Tuesday";
    const FilteredReload t = LoadDatabasex(path, tuesday);
    int tuesdays = 0;
    for (qsizetype i = 0; i < r.size(); ++i)
        tuesdays += r.ListLine(i).endsWith("Tue");
    EXPECT_GT(tuesdays, 0);
    EXPECT_EQ(t.size(), tuesdays);
    int64_t main = 0;
    for (int32_t v : DrawStats.AppearanceCounts[0])
        main += v;
    EXPECT_EQ(main, 5 * tuesdays);
}

TEST_F(DrawFilterTest, NumberSelectorsMatchMainNumbersAndBonusBallOne)
{
    // Main numbers 1..5, then bonus 1 and bonus 2.
    const QList<int> draw{3, 7, 12, 20, 33, 7, 9};
    const QList<int> candidates = draw.first(6);  // bonus ball 2 is never compared
    struct Case {
        DrawFilterSettings filter;
        bool passes;
    } cases[] = {
        {NumbersFilter({}), true},
        {NumbersFilter({"7"}), true},
        {NumbersFilter({"9"}), false},                  // only as bonus ball 2
        {NumbersFilter({"44", "All", "33"}), true},
        {NumbersFilter({"7", "12"}, true), true},       // 7 twice (main and bonus) still passes
        {NumbersFilter({"7", "7"}, true), true},        // two selectors, two sevens
        {NumbersFilter({"12", "12"}, true), false},     // two selectors, one twelve
        {NumbersFilter({"7", "44"}, true), false},
        {NumbersFilter({"0"}), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PassesNumberFilter(candidates, c.filter), c.passes)
            << c.filter.numbers[0].toStdString() << " " << c.filter.numbers[1].toStdString();
}

// Lines the reload must get past: a line without a date, a number out of
// range, a lower-case start marker (no start), and a blank line, which ends
// the draws as it does for the loader.
TEST_F(DrawFilterTest, FaultyLinesAreSkippedAndABlankLineEndsTheDraws)
{
    QStringList lines = Header(5, 50, 1, 1);
    lines[lines.size() - 1] = "[draw start]";
    lines << "30 31 32 33 34 01 02 25/12/09 Fri"
          << "[Draw Start]"
          << "01 02 03 04 05 01 02 01/01/10 Fri"
          << "06 07 08 09 10 03 04 no date"
          << "07 123 13 14 15 05 06 15/01/10 Fri"
          << ""
          << "20 21 22 23 24 01 02 22/01/10 Fri"
          << "[Draw Start]"
          << "25 26 27 28 29 01 02 29/01/10 Fri";
    const QString path = InstallDrawFile("faulty.ixodb", CrLfBytes(lines));

    const FilteredReload all = LoadDatabasex(path, {});
    ASSERT_EQ(all.size(), 3);
    EXPECT_EQ(DrawCount, 3);
    EXPECT_EQ(all.ListLine(0), "01 02 03 04 05 01 02 01/01/10 Fri");
    EXPECT_EQ(all.ListLine(1), "06 07 08 09 10 03 04");  // no date, no stale one either
    EXPECT_EQ(FilteredFileLines(path, all), QStringList({"01 02 03 04 05 01 02 01/01/10 Fri",
                                                         "06 07 08 09 10 03 04 no date",
                                                         "07 123 13 14 15 05 06 15/01/10 Fri"}));
    // 123 counts nowhere (not as 12); 7 counts twice; nothing after the blank line counts.
    EXPECT_EQ(DrawStats.AppearanceCounts[0][12], 0);
    EXPECT_EQ(DrawStats.AppearanceCounts[0][7], 2);
    EXPECT_EQ(DrawStats.AppearanceCounts[0][22], 0);
    EXPECT_EQ(DrawStats.AppearanceCounts[0][30], 0);
    EXPECT_EQ(DrawStats.AppearanceCounts[13][1], 1);
    EXPECT_EQ(DrawStats.DrawsSinceLastSeen[0][13], 0);
    EXPECT_EQ(DrawStats.DrawsSinceLastSeen[0][1], 2);
    EXPECT_EQ(DrawStats.DrawsSinceLastSeen[0][25], 3);

    // The dateless line fails every date filter that is set.
    DrawFilterSettings friday;
    friday.weekday = "Friday";
    EXPECT_EQ(LoadDatabasex(path, friday).size(), 2);
    DrawFilterSettings january;
    january.month = "01";
    EXPECT_EQ(LoadDatabasex(path, january).size(), 2);
}

// With every filter open the filter lists exactly the draws the loader loaded,
// whether it takes them from the load or reads the file itself.
TEST_F(DrawFilterTest, EveryFilterOpenListsTheLoadedDrawsOfAnyFile)
{
    int fileNo = 0;
    for (const OddDrawFile& file : OddDrawFiles()) {
        const QString path = InstallDrawFile(QStringLiteral("odd%1.ixodb").arg(++fileNo), file.bytes);
        if (!DrawFileRefusalText(path).isEmpty())
            continue;  // the loader reads no draws of it to compare
        FullLoadStats();
        const DrawColumns loaded = LoadedDraws();
        const int32_t loadedCount = DrawCount;
        for (const bool fromLoad : {true, false}) {
            if (!fromLoad)
                ClearLoadedDraws();
            const FilteredReload r = LoadDatabasex(path, {});
            ASSERT_EQ(r.size(), loadedCount) << file.name;
            EXPECT_EQ(DrawCount, loadedCount) << file.name;
            for (int i = 0; i < loadedCount; ++i) {
                EXPECT_EQ(r.draws.Row(r.rows[i]), loaded.Row(i)) << file.name << " draw " << i;
                EXPECT_EQ(r.draws.InfoLine(r.rows[i]), loaded.InfoLine(i)) << file.name << " draw " << i;
            }
        }
    }
}

TEST_F(DrawFilterTest, DatesFollowTheFilesDateOrder)
{
    // The header's order wins over the region's (United Kingdom: day first).
    QStringList lines = Header(5, 50, 0, 0, "MM/DD/YY");
    lines << "01 02 03 04 05 01/05/10 Tue" << "06 07 08 09 10 05/01/10 Sat";
    const QString path = InstallDrawFile("us.ixodb", CrLfBytes(lines));
    DrawFilterSettings day;
    day.day = "05";
    const FilteredReload r = LoadDatabasex(path, day);
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r.ListLine(0), "01 02 03 04 05 01/05/10 Tue");
    EXPECT_EQ(r.BonusSum(0), 0);  // no bonus ball
    EXPECT_EQ(DrawYears(r.draws), QStringList({"10"}));
}

// Games of every size are listed with their numbers and filtered on them.
TEST_F(DrawFilterTest, GamesOfOneToTwelveNumbersAreListedAndFiltered)
{
    QStringList seven = Header(7, 40, 1, 0);
    seven << "01 05 09 13 17 21 25 33 06/01/10 Wed" << "02 06 10 14 18 22 26 07 13/01/10 Wed";
    const QString path7 = InstallDrawFile("seven.ixodb", CrLfBytes(seven));
    FilteredReload r = LoadDatabasex(path7, NumbersFilter({"7"}));
    ASSERT_EQ(r.size(), 1);  // 7 as bonus ball
    EXPECT_EQ(r.ListLine(0), "02 06 10 14 18 22 26 07 13/01/10 Wed");
    EXPECT_EQ(r.BonusSum(0), 98 + 7);
    EXPECT_EQ(DrawStats.AppearanceCounts[7][26], 1);

    QStringList eight = Header(8, 80, 0, 0);
    eight << "01 10 20 30 40 50 60 70 06/01/10 Wed";
    const QString path8 = InstallDrawFile("eight.ixodb", CrLfBytes(eight));
    r = LoadDatabasex(path8, NumbersFilter({"70"}));
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r.ListLine(0), "01 10 20 30 40 50 60 70 06/01/10 Wed");
    EXPECT_EQ(r.GroupCode(0), "01234567 28");
    EXPECT_EQ(DrawStats.AppearanceCounts[8][70], 1);
}

TEST_F(DrawFilterTest, HeaderGainsMissingBonusKeysAsZeroAndAnUnreadableFileGivesNoDraws)
{
    // Written without the start-up reader, which would add its own defaults first.
    const QString path = DatabasesDir() + "bare.ixodb";
    ASSERT_TRUE(WriteBytes(path, CrLfBytes({"[Game Information]", "Name=Bare", "Pick=3", "Pool=9", "[Draw Start]",
                                            "1 2 3 01/01/10 Fri"})));
    const FilteredReload r = LoadDatabasex(path, {});
    EXPECT_EQ(r.size(), 1);
    EXPECT_EQ(r.ListLine(0), "01 02 03 01/01/10 Fri");
    EXPECT_EQ(ReadIni("Game Information", "BB1", "", path), "0");
    EXPECT_EQ(ReadIni("Game Information", "BB2Pool", "", path), "0");

    // A file that cannot be read leaves the last tables and game, and creates nothing.
    const QString missing = DatabasesDir() + "missing.ixodb";
    const FilteredReload none = LoadDatabasex(missing, {});
    EXPECT_FALSE(none.fileRead);
    EXPECT_TRUE(none.isEmpty());
    EXPECT_EQ(DrawCount, 1);
    EXPECT_EQ(DrawStats.AppearanceCounts[0][2], 1);
    EXPECT_EQ(CurrentGame.Pick, 3);
    EXPECT_FALSE(QFile::exists(missing));
    const FilteredReload folder = LoadDatabasex(DatabasesDir(), {});
    EXPECT_FALSE(folder.fileRead);
    EXPECT_EQ(DrawCount, 1);
}

// A file without a header is one game for every reader: the filter, the
// sorted columns and the draws-back window read it as the load did (5 numbers
// from 55), under its own file name, and nothing is written into it.
TEST_F(DrawFilterTest, AFileWithoutAHeaderIsReadAsTheLoadReadIt)
{
    InstallDefaultDrawFile();
    FullLoadStats();
    QStringList lines{"[Draw Start]"};
    for (int i = 0; i < 12; ++i)
        lines << QStringLiteral("%1 %2 %3 %4 %5 %6/02/20")
                     .arg(i + 1, 2, 10, QChar('0')).arg(i + 11).arg(i + 21).arg(i + 31).arg(i + 41)
                     .arg(i + 1, 2, 10, QChar('0'));
    const QByteArray bytes = CrLfBytes(lines);
    const QString path = InstallDrawFile("headless.ixodb", bytes);
    FullLoadStats();
    ASSERT_EQ(DrawCount, 12);

    const FilteredReload all = LoadDatabasex(path, {});
    EXPECT_EQ(all.size(), 12);
    EXPECT_EQ(DrawCount, 12);
    EXPECT_EQ(all.ListLine(11), "12 22 32 42 52 12/02/20 Wed");
    EXPECT_EQ(CurrentGame.Pick, 5);
    EXPECT_EQ(CurrentGame.Pool, 55);
    EXPECT_EQ(CurrentGame.DrawName, "headless.ixodb");
    EXPECT_EQ(CurrentGame.Region, "");
    EXPECT_EQ(LoadDatabasex(path, NumbersFilter({"52"})).size(), 1);

    LoadSortedDrawColumns();
    EXPECT_EQ(SortedDrawColumns.count(), 13);
    EXPECT_EQ(SortedDrawColumns.SortedBall(5, 12), 52);
    LoadDatabaseFiltered(1, DrawsBackCount, "");
    ASSERT_EQ(DrawsBackCount, 12);
    EXPECT_EQ(DrawsBackData.DrawsBackBall[5][12], 52.0);
    EXPECT_EQ(ReadBytes(path), bytes);
}

TEST_F(DrawFilterTest, YearListHoldsEachYearOnceOldestFirst)
{
    QStringList lines = Header(5, 50, 1, 1);
    lines << "01 02 03 04 05 01 02 30/12/09 Wed" << "01 02 03 04 05 01 02 01/01/10 Fri"
          << "01 02 03 04 05 01 02 02/01/09 Fri"  // back to 09: no second entry
          << "01 02 03 04 05 01 02"               // no date
          << "01 02 03 04 05 01 02 02/01/2031 Thu"
          << "[Draw End]" << "01 02 03 04 05 01 02 02/01/11 Sun";
    const QString path = InstallDrawFile("years.ixodb", CrLfBytes(lines));
    EXPECT_EQ(DrawYears(LoadDatabasex(path, {}).draws), QStringList({"09", "10", "31"}));
    EXPECT_TRUE(DrawYears(LoadDatabasex(DatabasesDir() + "none.ixodb", {}).draws).isEmpty());
}

} // namespace
} // namespace ixo::test
