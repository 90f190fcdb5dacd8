// The two LOWESS prediction charts: working series, placement counts, best
// zones, what each chart is built from, its hover titles, and pictures from the
// default draw file and the real history.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QLocale>
#include <QRegularExpression>
#include <cmath>

#include "charts/chart_fixture.h"
#include "charts/lowess_charts.h"
#include "charts/prediction_series.h"
#include "charts/prediction_table.h"
#include "core/number_text.h"
#include "database/draws_back.h"
#include "charts/graph_hover.h"

using namespace ixo;

namespace {

void SelectOnly(const QString& what)
{
    // Starts from a blank filter each time because BallFilters is shared state and would otherwise
    // keep an earlier test's choice; -1 marks a chosen entry, and an empty string leaves nothing
    // chosen.
    BallFilters = BallFilterFlags{};
    if (what == "All")
        BallFilters.AllNumbers = -1;
    else if (what == "BB1")
        BallFilters.BonusBall1 = -1;
    else if (what == "BB2")
        BallFilters.BonusBall2 = -1;
    else if (!what.isEmpty())
        BallFilters.Ball[size_t(what.toInt())] = -1;
}

void UseBasis(const char* basis)
{
    auto& o = GraphOptions;
    // Clears all six basis flags in one chain so that exactly one, or none for names other than
    // "Avg", "Min" and "Std", is on after the call.
    o.LowessTrim = o.LowessUseMin = o.LowessUseMed = o.LowessUseAvg = o.LowessUseMax = o.LowessUseStdDev = 0;
    const QString b = QString::fromLatin1(basis);
    if (b == "Avg") o.LowessUseAvg = -1;
    if (b == "Min") o.LowessUseMin = -1;
    // "Std" turns on LowessTrim; the tests below show that this basis leaves the projected point
    // off the working series.
    if (b == "Std") o.LowessTrim = -1;
    o.LowessCaption = b;
}

// Linear search returning the first series with the tag, or nullptr; the pointer lives only as
// long as the record passed in.
const ChartRecord::Series* SeriesNamed(const ChartRecord& r, const QString& tag)
{
    for (const auto& s : r.series)
        if (s.tag == tag)
            return &s;
    return nullptr;
}

// Collects each hover spot's title in map order, so tests can search for exact "[tag],label,value"
// strings.
QStringList HoverTitles(const ChartPicture& p)
{
    QStringList t;
    for (const auto& spot : p.map.spots)
        t << spot.title();
    return t;
}

// A 6/49 game whose window of past draws is set by hand.
class HandMadeWindow : public ::testing::Test {
protected:
    // Builds a 6/49 game with a three-draw window; each position's list gets four empty slots and
    // Position fills slots from 1 upward, so slot 0 is never written here.
    void SetUp() override
    {
        test::ResetAllForCharts();
        ResetPredictionTable();
        ResetPredictionSeries();
        CurrentGame.Pick = 6;
        CurrentGame.Pool = 49;
        DrawStats.DrawCount = 3;
        DrawsBackCount = 3;
        for (auto& a : DrawsBackData.DrawsBackBall)
            a.assign(4, std::nullopt);
    }
    // Writes v into slots 1..v.size() of position k; later slots keep whatever they held, which
    // the missing-entry case below relies on.
    void Position(int k, std::vector<double> v)
    {
        for (size_t j = 0; j < v.size(); ++j)
            DrawsBackData.DrawsBackBall[size_t(k)][j + 1] = v[j];
    }
};

TEST_F(HandMadeWindow, PlacementSeriesHoldsCountsAndDrawnNumbers)
{
    // The expected corner values are all C(48,5) = 1712304: ball 1 as the lowest leaves 5 of the
    // 48 numbers above it, and ball 49 as the highest leaves 5 of the 48 below it, while 49 can
    // never be the lowest.
    const PlacementCountTables t = MakePlacementCountTables(6, 49);
    EXPECT_EQ(t[1][1], 1712304);
    EXPECT_EQ(t[1][49], 0);
    EXPECT_EQ(t[6][49], 1712304);

    UseBasis("Avg");
    Position(1, {10, 44, 45});   // average 33: C(16, 5) = 4368
    PlacementSeries p = PlacementWorkingSeries(1, 3, t);
    // Worked counts for position 1: 10 leaves 39 numbers above it, C(39,5) = 575757; 44 leaves 5,
    // C(5,5) = 1; 45 leaves only 4, so 0; the projected 33 is appended last.
    EXPECT_EQ(p.counts, (std::vector<double>{575757, 1, 0, 4368}));
    EXPECT_EQ(p.numbers, (std::vector<int>{10, 44, 45, 33}));

    // The projected number is made whole with halves to even.
    const struct { std::vector<double> drawn; int projected; double count; } cases[] = {
        {{20, 24, 29.5}, 24, 581900},   // average 24.5
        {{20, 27, 29.5}, 26, 0},        // average 25.5
    };
    // For 24 at position 3: C(23,2) * C(25,3) = 253 * 2300 = 581900; 24.5 rounds down to the even
    // 24, while 25.5 rounds up to the even 26.
    for (const auto& c : cases) {
        Position(3, c.drawn);
        p = PlacementWorkingSeries(3, 3, t);
        EXPECT_EQ(p.numbers.back(), c.projected);
        // A count of 0 in the case means "compare with the table entry" rather than a fixed
        // number.
        if (c.count)
            EXPECT_EQ(p.counts.back(), c.count);
        else
            EXPECT_EQ(p.counts.back(), double(t[3][size_t(c.projected)]));
    }

    // "Std": past counts only.
    UseBasis("Std");
    // Under "Std" only the three past draws remain, with no projected entry.
    EXPECT_EQ(PlacementWorkingSeries(1, 3, t).counts.size(), 3u);
    // An entry without a number has no count.
    UseBasis("Avg");
    // Slot 2 is emptied and Position writes only slot 1, so slots 2 and 3 stay empty; the empty
    // entry must come out as NaN count and number 0.
    DrawsBackData.DrawsBackBall[2][2] = std::nullopt;
    Position(2, {5});
    p = PlacementWorkingSeries(2, 3, t);
    EXPECT_TRUE(std::isnan(p.counts[1]));
    EXPECT_EQ(p.numbers[1], 0);
}

TEST_F(HandMadeWindow, WorkingSeriesEndsWithTheProjectedValue)
{
    Position(1, {10, 44, 45});
    // With the "Min" basis the projected value is the window's minimum, 10, and the ball's stats
    // record it as NextValue along with the maximum 45.
    UseBasis("Min");
    EXPECT_EQ(LowessWorkingSeries(1, 3), (std::vector<double>{10, 44, 45, 10}));
    EXPECT_EQ(BallPredictionStats[1].NextValue, 10);
    EXPECT_EQ(BallPredictionStats[1].Max, 45);
    UseBasis("Std");
    EXPECT_EQ(LowessWorkingSeries(1, 3), (std::vector<double>{10, 44, 45}));
    // A "Std" call adds no projected point and leaves the NextValue from the previous call
    // untouched.
    EXPECT_EQ(BallPredictionStats[1].NextValue, 10);   // kept
}

TEST(BestZones, MidAndClippedZones)
{
    struct Z { double from, to; bool best; };
    // In every case the best zone runs 10 either side of the mid, clipped to 1..pool, and what is
    // left of the range becomes non-best zones; a clip at 1 drops the lower zone rather than
    // leaving an empty one.
    const struct { int position, pick, pool, mid; std::vector<Z> zones; } cases[] = {
        {1, 6, 49, 1, {{1, 11, true}, {11, 49, false}}},
        {6, 6, 49, 49, {{1, 39, false}, {39, 49, true}}},
        {3, 6, 49, 20, {{1, 10, false}, {10, 30, true}, {30, 49, false}}},
        {2, 6, 49, 10, {{1, 20, true}, {20, 49, false}}},   // clipped at 1, no empty zone
        {1, 1, 30, 30, {{1, 20, false}, {20, 30, true}}},   // Pick 1 rows hold n
        {7, 6, 49, 0, {}},                                  // position above Pick
        {1, 11, 50, 0, {}},                                 // no placement rows
    };
    for (const auto& c : cases) {
        const BestZones z = BestZonesFor(c.position, c.pick, c.pool);
        EXPECT_EQ(z.mid, c.mid) << c.position << " of " << c.pick << "/" << c.pool;
        ASSERT_EQ(z.zones.size(), c.zones.size()) << c.position;
        for (size_t i = 0; i < z.zones.size(); ++i) {
            EXPECT_EQ(z.zones[i].from, c.zones[i].from);
            EXPECT_EQ(z.zones[i].to, c.zones[i].to);
            EXPECT_EQ(z.zones[i].best, c.zones[i].best);
        }
    }
}

// The default draw file (game 511: 5 of 50 with two bonus balls, 89 draws).
class DefaultFile : public ::testing::Test {
protected:
    // Loads the default file, reads all of it via LoadDatabaseFiltered(0, 0, QString()), and sets
    // the "Avg" basis with a 70-draw window as the common starting point for each test.
    void SetUp() override
    {
        test::LoadGameForCharts();
        ResetPredictionTable();
        ResetPredictionSeries();
        ASSERT_EQ(DrawStats.DrawCount, 89);
        LoadDatabaseFiltered(0, 0, QString());
        UseBasis("Avg");
        GraphOptions.DrawsBack = 70;
    }
    // The locale default is global and one test switches it to German, so it is reset here or
    // later tests would format numbers with commas.
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

TEST_F(DefaultFile, LowessChartOfOnePosition)
{
    SelectOnly("3");
    GraphOptions.ShowMovingMin = GraphOptions.ShowMovingAvg = GraphOptions.ShowMovingMax = -1;
    const ChartResult r = MakeChart_Lowess_Past_50_Draws(900, 280, 760, 175, 70);
    ASSERT_TRUE(r.drawn);
    EXPECT_FALSE(r.hasLarge);
    EXPECT_EQ(r.main.image.size(), QSize(820, 280));
    EXPECT_EQ(r.main.record.plot, QRect(45, 30, 744, 175));

    // Series 3: the last 70 draws, then their average.
    const std::vector<double> window = PastDrawsWindow(3, 70);
    const std::vector<double>& s = BallChartSeries[3];
    ASSERT_EQ(s.size(), 71u);
    EXPECT_TRUE(std::equal(window.begin(), window.end(), s.begin()));
    EXPECT_DOUBLE_EQ(s.back(), MeasureWindow(window).avg);
    EXPECT_EQ(ChartLabels.size(), 71);
    EXPECT_EQ(ChartLabels.front(), "70");
    EXPECT_EQ(ChartLabels.back(), "+1");

    const ChartRecord& rec = r.main.record;
    QStringList tags;
    for (const auto& x : rec.series)
        tags << x.tag;
    EXPECT_EQ(tags, (QStringList{"LBall 3", "movMinBall 1", "movAvgBall 1", "movMaxBall 1", "Lowess B3"}));
    EXPECT_EQ(rec.titles,
              QStringList{"LOWESS Generic Curve Fitting Algorithm For Ball 3: Projected Avg Prediction Using The Past 70 Draws"});
    EXPECT_EQ(rec.yTitle, "Numbers drawn as ball 3");
    EXPECT_EQ(PredictionStats.Max, *std::max_element(s.begin(), s.end()));

    // Hover titles: the projected point of the series and of its curve.
    const QStringList titles = HoverTitles(r.main);
    // The hover title of the projected point carries the label "+1" and the value formatted by
    // GeneralNumberText.
    EXPECT_TRUE(titles.contains(QStringLiteral("[LBall 3],+1,") + GeneralNumberText(s.back())))
        << titles.filter("LBall 3").join("\n").toStdString();
    EXPECT_FALSE(titles.filter(QRegularExpression("^\\[Lowess B3\\],\\+1,")).isEmpty());

    // Table: position 3 and the game's two bonus balls, nothing else.
    EXPECT_EQ(PredictionTable.windowLength(3), 70);
    EXPECT_EQ(PredictionTable.windowLength(kBonusBall1Slot), 70);
    EXPECT_EQ(PredictionTable.windowLength(kBonusBall2Slot), 70);
    EXPECT_EQ(PredictionTable.windowLength(1), 0);
    // After drawing, ShowTrendLine is expected at -1 and LineWidth at 2 whatever they were before.
    EXPECT_EQ(GraphOptions.ShowTrendLine, -1);
    EXPECT_EQ(GraphOptions.LineWidth, 2);
}

TEST_F(DefaultFile, AllNumbersStatisticsComeFromTheDrawnNumbers)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Nothing is selected, and the chart is expected to fall back to All Numbers, which the next
    // check confirms.
    SelectOnly("");
    GraphOptions.ShowMaxMedMin = -1;
    const ChartResult r = MakeChart_Lowess_Past_50_Draws(900, 280, 760, 175, 70);
    EXPECT_EQ(BallFilters.AllNumbers, -1);
    // Every position and both bonus balls are drawn; the figures are those numbers'.
    int lines = 0;
    // Seven lines are expected: the five positions plus the two bonus balls.
    for (const auto& x : r.main.record.series)
        lines += x.tag.startsWith("LBall ") || x.tag == "BBall 1";
    EXPECT_EQ(lines, 7);
    EXPECT_LE(PredictionStats.Max, 50);
    EXPECT_GE(PredictionStats.Min, 1);
    EXPECT_EQ(r.main.record.marks, 3);
    // Texts use "." whatever the locale.
    EXPECT_FALSE(GraphStats.GraphAvg.contains(u','));
    EXPECT_NEAR(GraphStats.GraphAvg.toDouble(), PredictionStats.Avg, 1e-12);
    EXPECT_EQ(r.main.record.titles.size(), 1);
    EXPECT_EQ(r.main.record.yTitle, "Numbers Drawn: Balls 1 to 5");
}

TEST_F(DefaultFile, BestZonesAndTheEnlargedCopy)
{
    SelectOnly("1");
    GraphOptions.ShowBestZones = -1;
    GraphOptions.ShowMaxMedMin = -1;
    GraphOptions.LargeGraphOpen = true;
    GraphOptions.LargeGraphWidth = 1000;
    GraphOptions.LargeGraphHeight = 400;
    UseBasis("Std");
    // A window of 80 with the "Std" basis gives exactly 80 values, no projected point.
    const ChartResult r = MakeChart_Lowess_Past_50_Draws(900, 280, 760, 175, 80);
    EXPECT_EQ(BallChartSeries[1].size(), 80u);
    // Turning on best zones adds a fourth mark, the mid, to Avg, Max and Min.
    EXPECT_EQ(r.main.record.marks, 4);   // Avg, Max, Min and Mid
    ASSERT_TRUE(r.hasLarge);
    EXPECT_EQ(r.large.image.size(), QSize(1000, 370));
    EXPECT_EQ(r.large.record.plot, QRect(40, 50, 930, 250));
    // Bonus ball: no zones.
    SelectOnly("BB1");
    // A bonus ball gets no best zones, so the marks fall back to three.
    EXPECT_EQ(MakeChart_Lowess_Past_50_Draws(900, 280, 760, 175, 70).main.record.marks, 3);
}

TEST_F(DefaultFile, PlacementChartCarriesTheDrawnNumbers)
{
    SelectOnly("2");
    GraphOptions.ShowNumberMarkers = -1;
    const ChartResult r = MakeChart_Lowess_Past_ND(900, 280, 760, 175, 70);
    ASSERT_TRUE(r.drawn);
    EXPECT_EQ(r.main.record.plot, QRect(65, 30, 690, 175));
    const ChartRecord::Series* s = SeriesNamed(r.main.record, "LBallND 2");
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->values.size(), 71u);
    const std::vector<double> window = PastDrawsWindow(2, 70);
    const PlacementCountTables t = MakePlacementCountTables(5, 50);
    // The series value for the oldest draw in the window is the placement count at position 2 of
    // the number drawn then.
    EXPECT_EQ(s->values[0], double(t[2][size_t(window[0])]));
    EXPECT_NE(SeriesNamed(r.main.record, "LowessND B2"), nullptr);
    EXPECT_EQ(r.main.record.yTitle, "Position 2 Appearances (Entire Draw)");

    // Four-field hover titles; the fourth is the number drawn, and the graph area reads it.
    const QString first = QStringLiteral("[LBallND 2],70,%1,%2")
                              .arg(GeneralNumberText(s->values[0]))
                              .arg(int(window[0]));
    EXPECT_TRUE(HoverTitles(r.main).contains(first)) << HoverTitles(r.main).filter("LBallND").value(0).toStdString();
    // Passing the title through HoverSentence checks that the graph area can read the four-field
    // form and produce a caption.
    const HoverOutcome h = HoverSentence(first, HoverDataFromShared("Ball 2"));
    EXPECT_FALSE(h.caption.isEmpty());

    // Every position of the game is in the table, whatever is selected.
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(PredictionTable.windowLength(k), 70) << k;
    // The game has five positions, so position 6 has nothing in the table.
    EXPECT_EQ(PredictionTable.windowLength(6), 0);
}

// Without number markers the series still holds placement counts: its name
// keeps the hover reading them as counts, never as ball numbers.
TEST_F(DefaultFile, PlacementSeriesKeepsItsNameWithoutMarkers)
{
    SelectOnly("3");
    GraphOptions.ShowNumberMarkers = 0;
    const ChartResult r = MakeChart_Lowess_Past_ND(900, 280, 760, 175, 70);
    ASSERT_TRUE(r.drawn);
    EXPECT_NE(SeriesNamed(r.main.record, "LBallND 3"), nullptr);
    // "[LBallND 3]" does not start with "[LBall " because of the space, so this check only fails
    // if the placement series is tagged as a plain ball series.
    for (const QString& title : HoverTitles(r.main)) {
        EXPECT_FALSE(title.startsWith("[LBall ")) << title.toStdString();
        if (title.startsWith("[LBallND 3]")) {
            const QString caption = HoverSentence(title, HoverDataFromShared("Ball 3")).caption;
            // The caption must not describe the count as the number that appeared as that ball.
            EXPECT_FALSE(caption.contains("appeared as the 3rd Ball")) << caption.toStdString();
        }
    }
}

TEST_F(DefaultFile, PlacementChartDrawsNoBonusSeries)
{
    SelectOnly("BB1");
    // For a bonus ball the placement chart adds no BBall series but names the bonus ball in the y
    // title.
    const ChartResult r = MakeChart_Lowess_Past_ND(900, 280, 760, 175, 70);
    for (const auto& x : r.main.record.series)
        EXPECT_FALSE(x.tag.contains("BBall")) << x.tag.toStdString();
    EXPECT_EQ(r.main.record.yTitle, "Numbers drawn as bonus ball 1");
}

// Pictures from the real history; set IXO_CHART_PNG to a folder to keep them.
TEST(RealHistory, EveryPredictionChartDraws)
{
    test::LoadGameForCharts(test::TestDataFile("charts/euromillions_2004_2023.ixodb"));
    ResetPredictionTable();
    LoadDatabaseFiltered(0, 0, QString());
    ASSERT_GT(DrawStats.DrawCount, 1000);
    UseBasis("Avg");
    GraphOptions.ShowMovingMin = GraphOptions.ShowMovingAvg = GraphOptions.ShowMovingMax = -1;
    GraphOptions.ShowBestZones = GraphOptions.ShowMaxMedMin = GraphOptions.ShowNumberMarkers = -1;
    // When IXO_CHART_PNG names a folder, each chart's image is saved there under its case name.
    const QString dir = qEnvironmentVariable("IXO_CHART_PNG");
    const struct { const char* name; QString select; bool nd; int back; } charts[] = {
        {"lowess_ball3", "3", false, 70},   {"lowess_all", "All", false, 150},
        {"lowess_bonus2", "BB2", false, 40}, {"nd_ball1", "1", true, 70},
        {"nd_ball5", "5", true, 150},
    };
    for (const auto& c : charts) {
        SelectOnly(c.select);
        const ChartResult r = c.nd ? MakeChart_Lowess_Past_ND(900, 280, 760, 175, c.back)
                                   : MakeChart_Lowess_Past_50_Draws(900, 280, 760, 175, c.back);
        ASSERT_TRUE(r.drawn) << c.name;
        // Each chart must have more hover spots than draws in its window, so at least one spot
        // beyond the plotted draws is present.
        EXPECT_GT(r.main.map.spots.size(), size_t(c.back)) << c.name;
        if (!dir.isEmpty())
            r.main.image.save(QDir(dir).filePath(QString::fromLatin1(c.name) + ".png"));
    }
}

} // namespace
