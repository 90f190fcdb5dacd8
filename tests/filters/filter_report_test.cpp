// The filter report: the whole text of a small filter, the rows of the default
// draw file, the draw sums, the report selection and the figures behind the rows.
#include "filter_fixture.h"
#include "filters/filter_report.h"

namespace ixo::test {
namespace {

class FilterReportTest : public FilterTest {};

// With no draws passed, an empty FilteredReload goes in and the counts come from the shared tables
// that the last LoadDatabasex left, which the first test relies on.
QString Report(const DrawFilterSettings& filter, FilterReportKind kind, bool columns,
               const FilteredReload& draws = {})
{
    FilterReportInput in;
    in.filter = filter;
    in.kind = kind;
    in.columns = columns;
    in.draws = draws;
    return BallFreqs(in);
}

TEST_F(FilterReportTest, WholeReportOfASmallFilter)
{
    // Three balls from nine and no bonus balls, over four Monday draws a week apart.
    QStringList lines = Header(3, 9, 0, 0);
    lines << "01 02 03 04/01/10 Mon" << "01 04 05 11/01/10 Mon" << "02 04 06 18/01/10 Mon"
          << "01 04 07 25/01/10 Mon";
    const QString path = InstallDrawFile("small.ixodb", CrLfBytes(lines));
    const FilteredReload r = LoadDatabasex(path, {});
    ASSERT_EQ(r.size(), 4);

    // Bars follow the due bands of a pool of 9: due in 1 gives 24, due in 2 gives 18, and due in 4
    // gives 3 and Cold.
    const QString bars24(24, '|'), bars18(18, '|');
    // Ball 01 is out 3 times in 4 draws, so 4 / 3 = 1.33 shows as 1.3, and it was in the newest
    // draw, so last out is 1. Balls 03, 05, 06 and 07 each average 4 and were last out 4, 3, 2 and
    // 1 draws ago, so they are due in 1, 2, 3 and 4 draws.
    const QStringList expected = {
        "Ixo draw filter results\t",
        "Draw Name: \tTest Game",
        "Day Filter: \tAll Days",
        "Year Filter: \tAll",
        "Number Filter: \tAny filter number in any draw",
        "Number Filter 1: \tBall All",
        "Number Filter 2: \tBall All",
        "Number Filter 3: \tBall All",
        "Number Filter 4: \tBall All",
        "Draws in Filter: \t4",
        QString(73, '-'),
        "",
        "======= Average Appearance Report =======",
        "",
        "01 has appeared 003 times, average appearance 1.3 Draws. Last out = 1 filter draws ago",
        "02 has appeared 002 times, average appearance 2 Draws. Last out = 2 filter draws ago",
        "03 has appeared 001 times, average appearance 4 Draws. Last out = 4 filter draws ago",
        "04 has appeared 003 times, average appearance 1.3 Draws. Last out = 1 filter draws ago",
        "05 has appeared 001 times, average appearance 4 Draws. Last out = 3 filter draws ago",
        "06 has appeared 001 times, average appearance 4 Draws. Last out = 2 filter draws ago",
        "07 has appeared 001 times, average appearance 4 Draws. Last out = 1 filter draws ago",
        "",
        "============== Most Common Report ==============",
        "",
        // Equal counts: the number's text in descending order.
        "04 has appeared 003 times as a main ball, rank 1 of 7 numbers in filter",
        "01 has appeared 003 times as a main ball, rank 2 of 7 numbers in filter",
        "02 has appeared 002 times as a main ball, rank 3 of 7 numbers in filter",
        "07 has appeared 001 times as a main ball, rank 4 of 7 numbers in filter",
        "06 has appeared 001 times as a main ball, rank 5 of 7 numbers in filter",
        "05 has appeared 001 times as a main ball, rank 6 of 7 numbers in filter",
        "03 has appeared 001 times as a main ball, rank 7 of 7 numbers in filter",
        "",
        "============== Due Numbers Report ==============",
        "",
        "Minus values = numbers that are past there due date for example -10 was due 10 draws ago",
        "",
        "01 = " + bars24 + " Warm - due in 1 draws",
        "02 = " + bars24 + " Warm - due in 1 draws",
        "03 = " + bars24 + " Warm - due in 1 draws",
        "04 = " + bars24 + " Warm - due in 1 draws",
        "05 = " + bars18 + " Warm - due in 2 draws",
        "06 = " + bars18 + " Warm - due in 3 draws",
        "07 = ||| Cold - due in 4 draws",
    };
    // Lines are joined with CR LF, and the text ends with one more.
    EXPECT_EQ(Report({}, FilterReportKind::All, false), expected.join("\r\n") + "\r\n");
}

TEST_F(FilterReportTest, RowsOfNumberFourInTheDefaultDrawFile)
{
    LoadDatabasex(InstallDefaultDrawFile(), {});
    const QString sentences = Report({}, FilterReportKind::All, false);
    // Ball 4 is out 15 times in the 89 draws: 89 / 15 = 5.93 shows as 5.9, and being due in 2
    // gives 32 bars in a pool of 50.
    EXPECT_TRUE(sentences.contains(
        "\r\n04 has appeared 015 times, average appearance 5.9 Draws. Last out = 5 filter draws ago\r\n"));
    EXPECT_TRUE(sentences.contains("\r\n04 = " + QString(32, '|') + " Warm - due in 2 draws\r\n"));

    // The columns form puts tab-separated fields under a header row and writes the ball without a
    // leading zero.
    const QString columns = Report({}, FilterReportKind::All, true);
    EXPECT_TRUE(columns.contains("\r\nBall\tCount\tAvg\tLast\r\n")) << columns.left(1200).toStdString();
    EXPECT_TRUE(columns.contains("\r\n4\t15\t5.9\t5\r\n"));
    EXPECT_TRUE(columns.contains("\r\n4\t2\tWarm\t" + QString(32, '|') + "\t\r\n"));
    EXPECT_TRUE(columns.contains("\r\nBall\tCount\tRank\r\n"));
    // Ranks are written as rank/count, so the top ball of 50 shows 1/50.
    EXPECT_TRUE(columns.contains("\t1/50\t\r\n"));
}

TEST_F(FilterReportTest, HeaderNamesEveryFilterThatIsSet)
{
    // With two chosen numbers and oneLine set, the header reads All filter numbers in draw, and
    // each chosen slot names its ball.
    DrawFilterSettings f = NumbersFilter({"7", "12", "All", "All", "33"}, true);
    f.day = "22";
    f.month = "02";
    f.year = "10";
    f.weekday = "Friday";
    // No draw file is installed in this test, so the filter holds no draws and only the header is
    // checked.
    const QString text = Report(f, FilterReportKind::MostCommon, false);
    for (const char* line : {"\r\nMonth Filter: \tFebruary\r\n", "\r\nDay Filter: \t22nd day of the month\r\n",
                             "\r\nDay Filter: \tFriday\r\n", "\r\nYear Filter: \t10\r\n",
                             "\r\nNumber Filter: \tAll filter numbers in draw\r\n",
                             "\r\nNumber Filter 2: \tBall 12\r\n", "\r\nNumber Filter 5: \tBall 33\r\n",
                             "\r\nDraws in Filter: \t0\r\n"})
        EXPECT_TRUE(text.contains(line)) << line;
    // The suffix follows the last digit, so 01 takes st, 02 nd, 23 rd and 31 st, but 11 takes th.
    for (const auto& [day, suffix] : {std::pair{"01", "st"}, {"02", "nd"}, {"23", "rd"}, {"11", "th"}, {"31", "st"}}) {
        DrawFilterSettings d;
        d.day = day;
        EXPECT_TRUE(Report(d, FilterReportKind::DueNumbers, false)
                        .contains(QString("Day Filter: \t") + day + suffix + " day of the month"))
            << day;
    }
}

TEST_F(FilterReportTest, ReportSelectionPicksTheReports)
{
    LoadDatabasex(InstallDefaultDrawFile(), {});
    // Which report headings each kind writes: only All gives several, and the sums appear only
    // under DrawSums.
    struct Case {
        FilterReportKind kind;
        bool average, common, due, sums;
    } cases[] = {
        {FilterReportKind::All, true, true, true, false},
        {FilterReportKind::AverageAppearance, true, false, false, false},
        {FilterReportKind::DueNumbers, false, false, true, false},
        {FilterReportKind::MostCommon, false, true, false, false},
        {FilterReportKind::DrawSums, false, false, false, true},
    };
    for (const Case& c : cases) {
        const QString t = Report({}, c.kind, false);
        EXPECT_EQ(t.contains("Average Appearance Report"), c.average) << int(c.kind);
        EXPECT_EQ(t.contains("Most Common Report"), c.common) << int(c.kind);
        EXPECT_EQ(t.contains("Due Numbers Report"), c.due) << int(c.kind);
        EXPECT_EQ(t.contains("Draw Sums Report"), c.sums) << int(c.kind);
    }
    FilterReportKind kind = FilterReportKind::All;
    // The match is exact and case sensitive; a failed lookup returns false and leaves kind as it
    // was.
    EXPECT_TRUE(FilterReportKindOf("Draw Sums Report", &kind));
    EXPECT_EQ(kind, FilterReportKind::DrawSums);
    EXPECT_FALSE(FilterReportKindOf("draw sums report", &kind));
    EXPECT_EQ(kind, FilterReportKind::DrawSums);
}

TEST_F(FilterReportTest, DrawSumsFollowTheGameNotEarlierFigures)
{
    const FilteredReload r = LoadDatabasex(InstallDefaultDrawFile(), {});
    const QString text = Report({}, FilterReportKind::DrawSums, false, r);
    // For 5 balls from 50 the lowest sum is 1+2+3+4+5 = 15 and the highest 46+…+50 = 240. That
    // gives 240 − 15 + 1 = 226 totals, with (15 + 240) / 2 = 127.5 as the middle.
    EXPECT_TRUE(text.contains("\r\nIn a 5/50 draw there are 226 possible sum totals\r\n"));
    EXPECT_TRUE(text.contains("\r\nThe sum totals in this draw range from 15 to 240\r\n"));
    EXPECT_TRUE(text.contains("\r\nFrom every possible combination the sum total 127.5 appears more times than any other\r\n"));
    // The first draw's main balls 29, 30, 36, 37 and 48 add to 180.
    EXPECT_TRUE(text.contains("\r\nDraw 1 total= 180    with BB=181\r\n"));
    EXPECT_TRUE(text.endsWith("\r\nDraw 89 total= 159    with BB=160\r\n")) << text.right(80).toStdString();
    const QString columns = Report({}, FilterReportKind::DrawSums, true, r);
    EXPECT_TRUE(columns.contains("\r\nDraw\tTotal\tTotalBB\r\n1\t180\t181\r\n"));

    // A 6/46 game after a 6/49 one: the figures left behind are not used.
    DrawStats.SumMin = 21;
    DrawStats.SumMax = 279;
    // The sums must come from CurrentGame's pick and pool, not from the SumMin and SumMax left in
    // DrawStats.
    CurrentGame.Pick = 6;
    CurrentGame.Pool = 46;
    CurrentGame.BB1 = 0;
    FilteredReload one;  // a single draw summing to 100
    DrawReadOptions options;
    options.pick = 6;
    // With pick 6, the six numbers of the line are the draw: 5+10+15+20+25+25 = 100.
    one.draws = DrawColumns::Read("[Draw Start]\r\n05 10 15 20 25 25 01/01/10\r\n", options);
    one.rows = {0};
    one.pick = 6;
    const QString six = Report({}, FilterReportKind::DrawSums, false, one);
    // 1+…+6 = 21 and 41+…+46 = 261, not the 279 left behind, giving 261 − 21 + 1 = 241 totals.
    EXPECT_TRUE(six.contains("\r\nThe sum totals in this draw range from 21 to 261\r\n"));
    EXPECT_TRUE(six.contains("\r\nIn a 6/46 draw there are 241 possible sum totals\r\n"));
    // A game without bonus balls writes total = with spaces and no BB part.
    EXPECT_TRUE(six.contains("\r\nDraw 1 total = 100\r\n"));
}

TEST(FilterReportFigures, AveragesKeepTheirWholeDigits)
{
    // A plain test outside the fixture, so it sets the locale itself and restores the system one
    // at the end.
    QLocale::setDefault(QLocale(QLocale::English));
    struct Case {
        int draws, count;
        const char* text;
        int interval;
    } cases[] = {
        {100, 7, "14", 14}, {10, 3, "3.3", 3}, {10, 4, "2.5", 2}, {7, 2, "3.5", 4},
        {8, 4, "2", 2},      {1000, 1, "1000", 1000}, {1999, 2, "999", 999}, {89, 15, "5.9", 6},
    };
    // Each case divides draws by count. The text keeps every whole digit and at most one decimal,
    // dropping a zero one (8 / 4 shows 2, 1000 / 1 shows 1000). The interval is the whole number
    // of draws used for due dates, with 7 / 2 giving 4.
    for (const Case& c : cases) {
        EXPECT_EQ(AverageText(c.draws, c.count), c.text) << c.draws << "/" << c.count;
        EXPECT_EQ(AverageInterval(c.draws, c.count), c.interval) << c.draws << "/" << c.count;
    }
    // German writes the decimal separator as a comma, while the interval does not depend on the
    // locale.
    QLocale::setDefault(QLocale(QLocale::German));
    EXPECT_EQ(AverageText(10, 4), "2,5");
    EXPECT_EQ(AverageInterval(7, 2), 4);
    QLocale::setDefault(QLocale::system());
}

TEST(FilterReportFigures, DueBands)
{
    struct Case {
        int due, pool;
        const char* status;
        int bars;
    } cases[] = {
        {30, 50, "Cold", 2},  {17, 50, "Cold", 2},  {16, 50, "Cold", 4},  {4, 50, "Cold", 28},
        {3, 50, "Warm", 30},  {-3, 50, "Warm", 42}, {-4, 50, "Hot", 44},  {-19, 50, "Hot", 74},
        {-20, 50, "Hot", 76}, {-90, 50, "Hot", 76}, {4, 9, "Cold", 3},    {2, 9, "Warm", 18},
        {1, 9, "Warm", 24},   {-1, 9, "Hot", 35},   {-3, 9, "Hot", 48},   {-5, 9, "Hot", 62},
        {-6, 9, "Hot", 76},
    };
    // In a pool of 50 the bars are 36 − 2 × due, held between 2 and 76: due 3 gives 30, due 17 and
    // 30 both give 2, and due −20 and −90 both give 76. Cold covers due 4 and above, Warm 3 to −3,
    // and Hot −4 and below.
    for (const Case& c : cases) {
        const DueBand b = DueBandOf(c.due, c.pool);
        EXPECT_EQ(b.status, c.status) << c.due << " pool " << c.pool;
        EXPECT_EQ(b.bars, c.bars) << c.due << " pool " << c.pool;
    }
    EXPECT_EQ(DrawSumRange(5, 50), std::make_pair(15, 240));
    EXPECT_EQ(DrawSumRange(6, 46), std::make_pair(21, 261));
    EXPECT_EQ(DrawSumRange(0, 46), std::make_pair(0, 0));
}

} // namespace
} // namespace ixo::test
