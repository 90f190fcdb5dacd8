// Count and distribution charts on a small 6/49 fixture and on the default
// draw file: what each chart is built from per ball selection, its hover
// titles, and a rendered picture with one hot spot per bar.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <algorithm>
#include <cmath>

#include "charts/chart_fixture.h"
#include "charts/count_charts.h"
#include "charts/graph_hover.h"

using namespace ixo;

namespace {

// The aggregate's order matters for brace initialisation: {{}, false, true} selects bonus ball 1
// only, and {{3}, true} selects position 3 plus all numbers.
struct Flags {
    std::vector<int> balls;
    bool all = false, bb1 = false, bb2 = false;
};

void SetFlags(const Flags& f)
{
    // The filters are cleared first, so no earlier selection survives. A selected entry is -1 and
    // an unselected one is 0.
    BallFilters = BallFilterFlags{};
    for (int k : f.balls)
        BallFilters.Ball[size_t(k)] = -1;
    BallFilters.AllNumbers = f.all ? -1 : 0;
    BallFilters.BonusBall1 = f.bb1 ? -1 : 0;
    BallFilters.BonusBall2 = f.bb2 ? -1 : 0;
}

// Value of number n (1-based) of the charted series with tag `tag`; NaN when absent.
double ValueOf(const ChartRecord& r, const QString& tag, int n)
{
    // The first series with the tag wins, so when tags repeat only the first is read. An
    // out-of-range n gives NaN, the same as a missing tag or a stored NaN.
    for (const auto& s : r.series)
        if (s.tag == tag && n >= 1 && size_t(n) <= s.values.size())
            return s.values[size_t(n - 1)];
    return std::nan("");
}

// Tags come in series order, with duplicates and empty tags kept.
QStringList Tags(const ChartRecord& r)
{
    QStringList t;
    for (const auto& s : r.series)
        t << s.tag;
    return t;
}

// Each test starts from the 6-draw pick-6 fixture with bar style and a fixed scale.
class Lotto649 : public ::testing::Test {
protected:
    void SetUp() override
    {
        // LoadGameForCharts resets all shared chart state first, so nothing carries over from an
        // earlier test before style and scale are set.
        test::LoadGameForCharts(test::TestDataFile("charts/lotto649.ixodb"));
        ASSERT_EQ(DrawStats.DrawCount, 6);
        ASSERT_EQ(CurrentGame.Pick, 6);
        GraphOptions.GraphStyle = "Bar";
        GraphOptions.AutoScale = 0;
    }
};

} // namespace

TEST_F(Lotto649, AppearancesPerSelection)
{
    // Each case gives the selection, the single expected tag, the titles, one sample number with
    // its value, and the series length, which also equals the hot-spot count.
    const struct Case {
        Flags flags;
        QString tag;
        QStringList titles;
        int number;
        double value;
        int length;
    } cases[] = {
        {{{3}}, "BarB3", {"Total Times Each Number Appeared as a 3rd Ball"}, 12, 2, 49},
        {{{1}}, "BarB1", {"Total Times Each Number Appeared as a 1st Ball"}, 5, 1, 49},
        {{{}, true}, "BarAll", {"All Number Total Appearance Count"}, 5, 3, 49},
        {{{3}, true}, "BarAll", {"Total Times Each Number Appeared as a 3rd Ball", "All Number Total Appearance Count"},
         12, 2, 49},
        // The bonus series runs to the bonus pool (59), beyond Pool.
        {{{}, false, true}, "BarBB1", {"Total Times the Bonus Ball Number Appeared"}, 55, 1, 59},
        {{}, "Bar", {}, 1, std::nan(""), 0},
    };
    for (const Case& c : cases) {
        SetFlags(c.flags);
        const ChartResult r = MakeChart_Bar_Graph_Total_Appearances(900, 280, 760, 175);
        ASSERT_TRUE(r.drawn);
        const ChartRecord& rec = r.main.record;
        SCOPED_TRACE(c.tag.toStdString());
        EXPECT_EQ(Tags(rec), QStringList{c.tag});
        EXPECT_EQ(rec.titles, c.titles);
        ASSERT_EQ(rec.series.size(), 1u);
        EXPECT_EQ(int(rec.series[0].values.size()), c.length);
        if (!std::isnan(c.value))
            EXPECT_EQ(ValueOf(rec, c.tag, c.number), c.value);
        // The plot keeps the requested 760 x 175 with its corner at (31, 30).
        EXPECT_EQ(rec.plot, QRect(31, 30, 760, 175));
        // One hot spot per bar, so there are none when nothing is selected.
        EXPECT_EQ(r.main.map.size(), c.length);
    }
}

TEST_F(Lotto649, AppearancesScaleAndStyle)
{
    SetFlags({{}, true});
    ChartResult r = MakeChart_Bar_Graph_Total_Appearances(900, 280, 760, 175);
    // With a fixed scale the top equals the largest count, 3, and GraphStats records it as the
    // text "3".
    EXPECT_TRUE(r.main.record.linearScale);
    EXPECT_EQ(r.main.record.scaleUpper, 3);
    EXPECT_EQ(r.main.record.marks, 0);
    EXPECT_EQ(GraphStats.GraphMax, "3");

    // Turning on auto scale and ShowMaxMedMin adds three marks and drops the linear scale; the
    // line style keeps the same tag.
    GraphOptions.AutoScale = -1;
    GraphOptions.ShowMaxMedMin = -1;
    GraphOptions.GraphStyle = "Line";
    r = MakeChart_Bar_Graph_Total_Appearances(900, 280, 760, 175);
    EXPECT_FALSE(r.main.record.linearScale);
    EXPECT_EQ(r.main.record.marks, 3);
    EXPECT_EQ(Tags(r.main.record), QStringList{"BarAll"});

    GraphOptions.GraphStyle = "bar";   // letter case counts: no layer
    r = MakeChart_Bar_Graph_Total_Appearances(900, 280, 760, 175);
    EXPECT_TRUE(r.main.record.series.empty());
    EXPECT_EQ(r.main.map.size(), 0);
}

TEST_F(Lotto649, LastOutPerSelectionAndScale)
{
    SetFlags({{}, true});
    ChartResult r = MakeChart_Bar_Graph_LastOut(900, 280, 760, 175);
    ChartRecord rec = r.main.record;
    EXPECT_EQ(rec.titles, QStringList{"Total Draws Past Since Each Number Last Appeared."});
    EXPECT_EQ(rec.yTitle, "Draws Past Without Appearance");
    EXPECT_EQ(Tags(rec), QStringList{"BarLastOut+"});
    // Numbers 10, 6 and 12 cover the never-drawn, just-drawn and in-between cases.
    EXPECT_EQ(ValueOf(rec, "BarLastOut+", 10), 6);   // never drawn: DrawCount
    EXPECT_EQ(ValueOf(rec, "BarLastOut+", 6), 0);    // in the latest draw
    EXPECT_EQ(ValueOf(rec, "BarLastOut+", 12), 4);
    // Fixed scale from 0 to the largest value: no bar cut off.
    EXPECT_TRUE(rec.linearScale);
    EXPECT_EQ(rec.scaleLower, 0);
    EXPECT_EQ(rec.scaleUpper, 6);
    // This chart's plot starts at (41, 36) and is 169 high, 6 less than the 175 requested.
    EXPECT_EQ(rec.plot, QRect(41, 36, 760, 169));

    SetFlags({{3}});
    rec = MakeChart_Bar_Graph_LastOut(900, 280, 760, 175).main.record;
    // The 6 in the title matches DrawCount here, the value a never-drawn number gets above.
    EXPECT_EQ(rec.titles, QStringList{"Total Draws Past Since Each Number Last Appeared as Ball 3 6 = No Show"});
    EXPECT_EQ(rec.yTitle, "Draws Count");
    EXPECT_EQ(ValueOf(rec, "BarLastOut+", 12), 4);

    // Two positions plus all numbers give three titles, and the y title is back to the all-numbers
    // wording.
    SetFlags({{2, 4}, true});
    rec = MakeChart_Bar_Graph_LastOut(900, 280, 760, 175).main.record;
    EXPECT_EQ(rec.titles.size(), 3);
    EXPECT_EQ(rec.yTitle, "Draws Past Without Appearance");
}

TEST(LastOutChart, NoDrawsKeepsAnUprightScale)
{
    test::ResetAllForCharts();
    CurrentGame.Pick = 6;
    CurrentGame.Pool = 49;
    BallFilters.AllNumbers = -1;
    GraphOptions.AutoScale = 0;
    const ChartRecord rec = MakeChart_Bar_Graph_LastOut(900, 280, 760, 175).main.record;
    EXPECT_EQ(rec.scaleLower, 0);
    EXPECT_EQ(rec.scaleUpper, 1);
    EXPECT_LT(rec.yMin, rec.yMax);
}

TEST_F(Lotto649, NextDueSignedSeries)
{
    SetFlags({{}, true});
    ChartResult r = MakeChart_Bar_Graph_Make_Next_Due(900, 280, 760, 175);
    ChartRecord rec = r.main.record;
    EXPECT_EQ(rec.titles, QStringList{"Due Numbers Based on Past Draws."});
    EXPECT_EQ(Tags(rec), (QStringList{"BarNextDue", "BarNextDue+", "BarNextDue-"}));
    EXPECT_EQ(ValueOf(rec, "BarNextDue", 12), -2);   // 6/2 - (4 + 1)
    EXPECT_EQ(ValueOf(rec, "BarNextDue", 49), 4);
    EXPECT_EQ(ValueOf(rec, "BarNextDue", 10), 0);    // never drawn
    // Number 12's -2 appears only in the minus set; number 10's 0 goes to the plus set.
    EXPECT_TRUE(std::isnan(ValueOf(rec, "BarNextDue+", 12)));
    EXPECT_EQ(ValueOf(rec, "BarNextDue-", 12), -2);
    EXPECT_EQ(ValueOf(rec, "BarNextDue+", 10), 0);
    EXPECT_EQ(rec.yTitle, "-  Draw Count  +");
    EXPECT_EQ(rec.plot, QRect(44, 28, 740, 175));

    // The pointer over a bar or point finds its signed tag, which has a sentence:
    // the overdue number 12 gives the minus tag in both styles.
    const auto hovered = [](const ChartResult& res, const QString& title) {
        for (const auto& spot : res.main.map.spots)
            if (spot.title() == title) {
                const chartkit::HotSpot* top = res.main.map.hitTest(spot.rect().center());
                return top ? top->title() : QString();
            }
        return QString("no spot " + title);
    };
    EXPECT_EQ(hovered(r, "[BarNextDue-],12,-2"), "[BarNextDue-],12,-2");
    EXPECT_EQ(hovered(r, "[BarNextDue+],49,4"), "[BarNextDue+],49,4");

    // With positions 2 and 3 in line style there are two titles, yet all three expected tags carry
    // B3, the last selected position, and the full series shares the plus tag.
    SetFlags({{2, 3}});
    GraphOptions.GraphStyle = "Line";
    r = MakeChart_Bar_Graph_Make_Next_Due(900, 280, 760, 175);
    rec = r.main.record;
    EXPECT_EQ(rec.titles, (QStringList{"Due Numbers for Ball 2", "Due Numbers for Ball 3"}));
    EXPECT_EQ(Tags(rec), (QStringList{"BarNextDueB3+", "BarNextDueB3+", "BarNextDueB3-"}));
    int overdue = 0;
    // Every overdue number of the minus set must win the hover in line style too, and at least one
    // must exist for the loop to prove anything.
    for (int n = 1; n <= 49; ++n) {
        const double v = ValueOf(rec, "BarNextDueB3-", n);
        if (!std::isnan(v)) {
            const QString title = QString("[BarNextDueB3-],%1,%2").arg(n).arg(v);
            EXPECT_EQ(hovered(r, title), title);
            ++overdue;
        }
    }
    EXPECT_GT(overdue, 0);

    // With nothing selected there are still three series, but with empty tags and no titles.
    SetFlags({});
    rec = MakeChart_Bar_Graph_Make_Next_Due(900, 280, 760, 175).main.record;
    EXPECT_TRUE(rec.titles.isEmpty());
    EXPECT_EQ(Tags(rec), (QStringList{"", "", ""}));
}

TEST_F(Lotto649, NormalDistributionColumns)
{
    // Expected column heights at sampled numbers for positions 1, 2 and 6, zeros included.
    const struct { int ball; int number; double value; } cases[] = {
        {1, 1, 1712304}, {1, 44, 1}, {1, 45, 0}, {2, 1, 0}, {2, 10, 740259}, {6, 49, 1712304}, {6, 5, 0},
    };
    for (const auto& c : cases) {
        SetFlags({{c.ball}});
        const ChartResult r = MakeChart_Bar_Graph_Normal_Distribution(900, 280, 720, 150);
        const QString tag = QStringLiteral("NormalDistributionBarB%1").arg(c.ball);
        EXPECT_EQ(ValueOf(r.main.record, tag, c.number), c.value) << c.ball << " " << c.number;
        // The ordinal in the expectation covers only 1st, 2nd and 6th, the positions the cases
        // use.
        EXPECT_EQ(r.main.record.titles, QStringList{"Normal Distribution of the " + QString(c.ball == 1 ? "1st" : c.ball == 2 ? "2nd" : "6th") + " Ball"});
        // This chart keeps the requested 720 x 150 with its corner at (50, 50).
        EXPECT_EQ(r.main.record.plot, QRect(50, 50, 720, 150));
    }
    SetFlags({{1}});
    const ChartResult r = MakeChart_Bar_Graph_Normal_Distribution(900, 280, 720, 150);
    ASSERT_FALSE(r.main.map.isEmpty());
    // Titles follow "[tag],number,value", and the first spot is number 1.
    EXPECT_EQ(r.main.map.spots.front().title(), "[NormalDistributionBarB1],1,1712304");
    // The fixed scale's top equals the tallest column.
    EXPECT_EQ(r.main.record.scaleUpper, 1712304);
}

TEST_F(Lotto649, LayeredDistribution)
{
    SetFlags({{}, true});
    GraphOptions.ShowMaxMedMin = -1;
    const ChartResult r = MakeChart_Bar_Graph_Normal_Distribution_Layered(900, 280, 720, 150);
    // This test saves under IXO_CHART_PNG, not the IXO_CHART_PNG_DIR that other tests use.
    if (!qEnvironmentVariableIsEmpty("IXO_CHART_PNG"))
        r.main.image.save(qEnvironmentVariable("IXO_CHART_PNG") + "/layered.png");
    const ChartRecord& rec = r.main.record;
    EXPECT_EQ(Tags(rec), (QStringList{"Distribution_Layered_01", "Distribution_Layered_02", "Distribution_Layered_03",
                                      "Distribution_Layered_04", "Distribution_Layered_05", "Distribution_Layered_06"}));
    EXPECT_EQ(ValueOf(rec, "Distribution_Layered_03", 20), 624834);
    EXPECT_EQ(ValueOf(rec, "Distribution_Layered_03", 48), 0);
    // Eighteen marks are three per layer for six layers.
    EXPECT_EQ(rec.marks, 18);
    EXPECT_EQ(rec.scaleUpper, 1712304);
    EXPECT_EQ(rec.series[2].color, 0xFF80FF);   // layer 3
    // After the call the filters read position 1 on and all numbers off, not the all-numbers
    // selection set above.
    EXPECT_EQ(BallFilters.Ball[1], -1);
    EXPECT_EQ(BallFilters.AllNumbers, 0);
    bool found = false;
    for (const auto& s : r.main.map.spots)
        found = found || s.title() == "[Distribution_Layered_03],20,624834";
    EXPECT_TRUE(found);
}

// Six layers on 49 numbers: their curves cross, so value labels compete with the points of
// other layers and the eighteen mark captions crowd the right edge.
TEST_F(Lotto649, LayeredLabelsNeverCoverADataPoint)
{
    SetFlags({{}, true});
    GraphOptions.ShowMaxMedMin = -1;
    const ChartRecord rec = MakeChart_Bar_Graph_Normal_Distribution_Layered(900, 280, 720, 150).main.record;
    // One point rect per layer and number: 6 x 49 = 294.
    ASSERT_EQ(rec.points.size(), 6u * 49u);
    // More than 20 labels must be placed, so the check below cannot pass vacuously.
    EXPECT_GT(rec.labels.size(), 20u);
    for (const QRectF& l : rec.labels)
        for (const QRectF& pt : rec.points)
            EXPECT_FALSE(l.intersects(pt)) << "label at " << l.x() << "," << l.y() << " point at " << pt.x() << "," << pt.y();
}

TEST_F(Lotto649, LayeredMarkCaptionsNeverOverlap)
{
    SetFlags({{}, true});
    GraphOptions.ShowMaxMedMin = -1;
    const ChartRecord rec = MakeChart_Bar_Graph_Normal_Distribution_Layered(900, 280, 720, 150).main.record;
    ASSERT_EQ(rec.marks, 18);
    EXPECT_EQ(rec.captions.size(), 18u);   // every caption finds a place
    const QRectF plot(rec.plot);
    for (std::size_t i = 0; i < rec.captions.size(); ++i) {
        const QRectF& a = rec.captions[i];
        EXPECT_GE(a.height(), 8);   // drawn at its own size
        // Captions must lie inside the plot.
        EXPECT_TRUE(plot.contains(a)) << i;
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(a.adjusted(-1, -1, 1, 1).intersects(rec.captions[j])) << i << " / " << j;
        // labels keep clear of the captions too
        for (const QRectF& l : rec.labels)
            EXPECT_FALSE(l.intersects(a)) << i;
    }
}

TEST(LayeredDistribution, TwelveLayerColours)
{
    test::LoadGameForCharts();
    // Only the game record is changed after loading the default file, which is enough to make 12
    // layers.
    CurrentGame.Pick = 12;
    CurrentGame.Pool = 30;
    const ChartRecord rec = MakeChart_Bar_Graph_Normal_Distribution_Layered(900, 280, 720, 150).main.record;
    ASSERT_EQ(rec.series.size(), 12u);
    // The twelfth colour repeats the first.
    const qint64 colours[12] = {0x0FFFFF, 0xC000C0, 0xFF80FF, 0x8000000F, 0x000000, 0xC0C0C0,
                                0xFF0F00, 0xFF0000, 0xFFFF00, 0x0000FF, 0xFF0FFF, 0x0FFFFF};
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ(rec.series[size_t(k)].color, colours[k]) << "layer " << k + 1;
}

TEST_F(Lotto649, PyramidLayersAndTitles)
{
    SetFlags({{2}});
    // The requested 900 x 280 is not used: the image comes out 850 x 400 with 10 spots.
    const ChartResult r = MakeChart_Lowess_Past_ND3D(900, 280, 640, 150);
    ASSERT_TRUE(r.drawn);
    EXPECT_EQ(r.main.image.size(), QSize(850, 400));
    ASSERT_EQ(r.main.map.size(), 10);
    // Numbers 10, 11, 9, 12, 8, 13, 14, 7, 15, 6.
    const int counts[10] = {740259, 738150, 731120, 726495, 708890, 706860, 680680, 671580, 649264, 617050};
    // GraphData entries 1..10 must hold the counts in descending order. value_or(-1) turns a
    // missing entry into a failing -1.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(GraphCounts.GraphData[size_t(i + 1)].value_or(-1), counts[i]);
    // The hover titles name combinations, not money.
    QStringList titles;
    for (const auto& s : r.main.map.spots)
        titles << s.title();
    // Titles carry the number, its count and an opening parenthesis.
    EXPECT_TRUE(titles.join('|').contains("10 combinations 740259 ("));
    EXPECT_FALSE(titles.join('|').contains("US$"));

    // With all numbers selected the pyramid is not drawn and GraphData keeps its size of 3, so it
    // is left untouched.
    SetFlags({{}, true});
    GraphCounts.GraphData.assign(3, 7);
    EXPECT_FALSE(MakeChart_Lowess_Past_ND3D(900, 280, 640, 150).drawn);
    EXPECT_EQ(GraphCounts.GraphData.size(), 3u);
}

TEST_F(Lotto649, StatisticsChartLeavesMainWindowOptions)
{
    GraphOptions.GraphStyle = "Line";
    GraphOptions.AutoScale = 0;
    SetFlags({{3}});
    // The statistics chart takes its own filters; the main window's style, scale and filters must
    // come through unchanged.
    BallFilterFlags own;
    own.AllNumbers = -1;
    const ChartResult r = MakeChart_Bar_Graph_Total_Appearances_7(818, 150, 760, 100, own);
    EXPECT_EQ(Tags(r.main.record), QStringList{"BarAll"});
    EXPECT_EQ(r.main.record.titles, QStringList{"All Numbers"});
    EXPECT_FALSE(r.main.record.linearScale);   // all numbers: automatic scale
    // It draws 49 bars even though the main window's style is Line.
    EXPECT_EQ(r.main.map.size(), 49);          // bars, whatever the main window's style
    EXPECT_EQ(GraphOptions.GraphStyle, "Line");
    EXPECT_EQ(GraphOptions.AutoScale, 0);
    EXPECT_EQ(BallFilters.Ball[3], -1);
    EXPECT_EQ(BallFilters.AllNumbers, 0);

    BallFilterFlags ball9;
    ball9.Ball[2] = -1;
    ball9.Ball[9] = -1;
    const ChartRecord rec = MakeChart_Bar_Graph_Total_Appearances_7(818, 150, 760, 100, ball9).main.record;
    EXPECT_EQ(rec.titles, (QStringList{"Ball 2", "Ball 9"}));
    // Each title has its own size, 8 and then 9.
    EXPECT_EQ(rec.titleSizes, (std::vector<double>{8, 9}));
    EXPECT_TRUE(rec.linearScale);
    // A fixed scale here starts at 0.1 rather than 0.
    EXPECT_EQ(rec.scaleLower, 0.1);
}

TEST_F(Lotto649, EnlargedCopyWhileTheWindowIsOpen)
{
    SetFlags({{}, true});
    GraphOptions.LargeGraphOpen = true;
    GraphOptions.LargeGraphWidth = 1200;
    GraphOptions.LargeGraphHeight = 330;
    ChartResult r = MakeChart_Bar_Graph_Total_Appearances(900, 280, 760, 175);
    ASSERT_TRUE(r.hasLarge);
    // The copy keeps the 1200 width but is 300 high, 30 less than LargeGraphHeight.
    EXPECT_EQ(r.large.image.size(), QSize(1200, 300));
    EXPECT_EQ(r.large.record.plot, QRect(40, 18, 1130, 250));
    // The copy has as many hot spots as the main picture.
    EXPECT_EQ(r.large.map.size(), r.main.map.size());
    // The pyramid never gets an enlarged copy.
    EXPECT_FALSE(MakeChart_Lowess_Past_ND3D(900, 280, 640, 150).hasLarge);
    GraphOptions.LargeGraphOpen = false;
    r = MakeChart_Bar_Graph_Total_Appearances(900, 280, 760, 175);
    EXPECT_FALSE(r.hasLarge);
}

TEST(CountCharts, NoDrawsDrawNothing)
{
    test::ResetAllForCharts();
    CurrentGame.Pick = 6;
    CurrentGame.Pool = 49;
    BallFilters.AllNumbers = -1;
    EXPECT_FALSE(MakeChart_Bar_Graph_Total_Appearances(900, 280, 760, 175).drawn);
    EXPECT_FALSE(MakeChart_Bar_Graph_Normal_Distribution(900, 280, 720, 150).drawn);
    EXPECT_FALSE(MakeChart_Bar_Graph_Normal_Distribution_Layered(900, 280, 720, 150).drawn);
    EXPECT_FALSE(MakeChart_Bar_Graph_Total_Appearances_7(818, 150, 760, 100).drawn);
    // The next-due chart is still drawn with no draws, unlike the four above.
    EXPECT_TRUE(MakeChart_Bar_Graph_Make_Next_Due(900, 280, 760, 175).drawn);
}

// Every count chart of the default draw file, rendered to PNG.
TEST(CountChartsDefaultFile, RenderEveryChartWithOneHotSpotPerBar)
{
    test::LoadGameForCharts();
    ASSERT_EQ(DrawStats.DrawCount, 89);
    ASSERT_EQ(CurrentGame.Pool, 50);
    QString dir = qEnvironmentVariable("IXO_CHART_PNG_DIR");
    // Falls back to a temporary directory, so every save below is still checked.
    if (dir.isEmpty())
        dir = test::MakeTempDir("png");
    GraphOptions.GraphStyle = "Bar";
    GraphOptions.AutoScale = -1;
    const struct {
        const char* name;
        ChartResult (*chart)(int, int, int, int);
        Flags flags;
        int spots;
    } charts[] = {
        {"appearances_all", [](int a, int b, int c, int d) { return MakeChart_Bar_Graph_Total_Appearances(a, b, c, d); },
         {{}, true}, 50},
        {"appearances_ball2", [](int a, int b, int c, int d) { return MakeChart_Bar_Graph_Total_Appearances(a, b, c, d); },
         {{2}}, 50},
        {"lastout_all", &MakeChart_Bar_Graph_LastOut, {{}, true}, 50},
        {"nextdue_all", &MakeChart_Bar_Graph_Make_Next_Due, {{}, true}, 100},   // full and signed layers
        {"distribution_ball3", &MakeChart_Bar_Graph_Normal_Distribution, {{3}}, 50},
        {"layered", &MakeChart_Bar_Graph_Normal_Distribution_Layered, {{}, true}, 5 * 50},
        {"pyramid_ball1", &MakeChart_Lowess_Past_ND3D, {{1}}, 10},
    };
    for (const auto& c : charts) {
        SetFlags(c.flags);
        const ChartResult r = c.chart(900, 280, 760, 175);
        ASSERT_TRUE(r.drawn) << c.name;
        EXPECT_EQ(r.main.map.size(), c.spots) << c.name;
        EXPECT_TRUE(r.main.image.save(dir + "/" + c.name + ".png")) << c.name;
        for (const auto& s : r.main.map.spots) {
            // At most two commas, one between each of the three fields, so no value carries
            // grouping separators.
            EXPECT_FALSE(s.title().contains(',') && s.title().count(',') > 2) << c.name;
            // Each spot must cover some area.
            EXPECT_FALSE(s.rect().isEmpty()) << c.name;
        }
    }
}

// The real draw history: every count chart rendered, one hot spot per bar.
TEST(CountChartsRealHistory, RenderAndHover)
{
    test::LoadGameForCharts(test::SharedDataFile("euromillions_2004_2023.ixodb"));
    ASSERT_GT(DrawStats.DrawCount, 1700);
    ASSERT_EQ(CurrentGame.Pool, 50);
    QString dir = qEnvironmentVariable("IXO_CHART_PNG_DIR");
    if (dir.isEmpty())
        dir = test::MakeTempDir("png");
    GraphOptions.GraphStyle = "Bar";
    GraphOptions.AutoScale = 0;
    GraphOptions.ShowMaxMedMin = -1;
    const struct {
        const char* name;
        ChartResult (*chart)(int, int, int, int);
        Flags flags;
    } charts[] = {
        {"real_appearances_all", [](int a, int b, int c, int d) { return MakeChart_Bar_Graph_Total_Appearances(a, b, c, d); },
         {{}, true}},
        {"real_appearances_star1", [](int a, int b, int c, int d) { return MakeChart_Bar_Graph_Total_Appearances(a, b, c, d); },
         {{}, false, true}},
        {"real_appearances_star2", [](int a, int b, int c, int d) { return MakeChart_Bar_Graph_Total_Appearances(a, b, c, d); },
         {{}, false, false, true}},
        {"real_lastout_star2", &MakeChart_Bar_Graph_LastOut, {{}, false, false, true}},
        {"real_lastout_ball1", &MakeChart_Bar_Graph_LastOut, {{1}}},
        {"real_nextdue_ball5", &MakeChart_Bar_Graph_Make_Next_Due, {{5}}},
    };
    for (const auto& c : charts) {
        SetFlags(c.flags);
        const ChartResult r = c.chart(900, 280, 760, 175);
        ASSERT_TRUE(r.drawn) << c.name;
        ASSERT_FALSE(r.main.record.series.empty()) << c.name;
        // The bar count is taken from the last series.
        const size_t bars = r.main.record.series.back().values.size();
        int spots = 0;
        // Spots are counted as non-NaN values over all series, so the map must give every value
        // one spot and every NaN none.
        for (const auto& s : r.main.record.series)
            for (double v : s.values)
                spots += std::isnan(v) ? 0 : 1;
        EXPECT_EQ(r.main.map.size(), spots) << c.name;
        // Even the bonus selections must chart at least 9 bars.
        EXPECT_GE(int(bars), 9) << c.name;
        EXPECT_TRUE(r.main.image.save(dir + "/" + c.name + ".png")) << c.name;
    }
    // The second lucky star has been drawn up to 12 while the game's record
    // gives it a pool of 10: the bonus charts still show 11 and 12.
    SetFlags({{}, false, false, true});
    for (const ChartRecord& rec : {MakeChart_Bar_Graph_Total_Appearances(900, 280, 760, 175).main.record,
                                   MakeChart_Bar_Graph_LastOut(900, 280, 760, 175).main.record,
                                   MakeChart_Bar_Graph_Make_Next_Due(900, 280, 760, 175).main.record}) {
        // Twelve x labels for the second bonus ball, beyond the game's pool of 10.
        EXPECT_EQ(rec.xLabels.size(), 12);
        bool charted = false;
        // At least one series must hold a value for number 12 (index 11).
        for (const auto& series : rec.series)
            charted = charted || (series.values.size() >= 12 && !std::isnan(series.values[11]));
        EXPECT_TRUE(charted);
    }
    ASSERT_GT(DrawStats.AppearanceCounts[kBonus2Selection][12], 0);

    // Every appearance title carries a plain count, readable by the hover sentence.
    SetFlags({{}, true});
    const ChartResult r = MakeChart_Bar_Graph_Total_Appearances(900, 280, 760, 175);
    // Spot 3 is number 4, and its title must be readable by the hover sentence.
    const HoverOutcome o = HoverSentence(r.main.map.spots[3].title(), HoverDataFromShared("All Numbers"));
    EXPECT_TRUE(o.caption.startsWith("Number 4 appeared ")) << o.caption.toStdString();
    EXPECT_TRUE(o.caption.contains(" times : Average every ")) << o.caption.toStdString();
}

// Titles keep "." decimals and no grouping under a comma-decimal locale, and
// the hover sentences read them back.
TEST(CountChartsDefaultFile, TitlesIgnoreTheLocale)
{
    test::LoadGameForCharts();
    const QLocale before;
    // The German default writes a comma as the decimal mark and a period for grouping.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    SetFlags({{1}});
    const ChartResult dist = MakeChart_Bar_Graph_Normal_Distribution(900, 280, 720, 150);
    SetFlags({{}, true});
    const ChartResult due = MakeChart_Bar_Graph_Make_Next_Due(900, 280, 760, 175);
    // The locale is restored before any assertion, so an early return from a failed ASSERT cannot
    // leave it set.
    QLocale::setDefault(before);
    ASSERT_FALSE(dist.main.map.isEmpty());
    // The value has no grouping dot.
    EXPECT_EQ(dist.main.map.spots.front().title(), "[NormalDistributionBarB1],1,211876");
    bool decimal = false;
    for (const auto& s : due.main.map.spots) {
        // Each title must split into three fields, and some value must use a "." decimal.
        const QStringList f = SplitHotSpotTitle(s.title());
        ASSERT_EQ(f.size(), 3) << s.title().toStdString();
        decimal = decimal || f[2].contains('.');
        // Plus spots with a non-zero value must produce a hover caption.
        if (f[0] == "[BarNextDue+]" && f[2] != "0")
            EXPECT_FALSE(HoverSentence(s.title(), HoverDataFromShared("All Numbers")).caption.isEmpty())
                << s.title().toStdString();
    }
    EXPECT_TRUE(decimal);
}

// With "Auto Scale Graph" the y axis may start above 0, in either window and
// at any size the enlarged window publishes, but every bar of a count other
// than 0 keeps a height: no axis starts at (or above) the lowest bar.
TEST(CountChartsEnlargedCopy, EveryCountedBarKeepsAHeight)
{
    using Chart = ChartResult (*)(int, int, int, int);
    const Chart appearances = [](int a, int b, int c, int d) { return MakeChart_Bar_Graph_Total_Appearances(a, b, c, d); };
    const Chart statistics = [](int a, int b, int c, int d) { return MakeChart_Bar_Graph_Total_Appearances_7(a, b, c, d); };
    const struct {
        const char* name;
        Chart chart;
        int selection;   // as the ball selector: 0 all numbers, 1..12 a position, 13/14 a bonus ball
    } charts[] = {
        {"appearances", appearances, 0},  {"appearances", appearances, 1},
        {"appearances", appearances, 13}, {"lastout", &MakeChart_Bar_Graph_LastOut, 0},
        {"nextdue", &MakeChart_Bar_Graph_Make_Next_Due, 0},
        {"distribution", &MakeChart_Bar_Graph_Normal_Distribution, 3},
        {"statistics", statistics, 0},    {"statistics", statistics, 13},
    };
    // Viewer heights of the enlarged window on screens from 800 x 600 to 1920 x 1600.
    const int largeHeights[] = {380, 492, 700, 1000};
    // An empty path loads the default file; the second pass uses the real history.
    for (const QString& file : {QString(), test::SharedDataFile("euromillions_2004_2023.ixodb")}) {
        test::LoadGameForCharts(file);
        ASSERT_GT(DrawStats.DrawCount, 0);
        GraphOptions.GraphStyle = "Bar";
        GraphOptions.AutoScale = -1;
        GraphOptions.LargeGraphOpen = true;
        GraphOptions.LargeGraphWidth = 1260;
        // Every chart is tried at each enlarged height, for both the main picture and the copy.
        for (int height : largeHeights)
            for (const auto& c : charts) {
                GraphOptions.LargeGraphHeight = int16_t(height);
                test::SelectBall(c.selection);
                const ChartResult r = c.chart(900, 280, 760, 175);
                ASSERT_TRUE(r.drawn);
                std::vector<const ChartRecord*> passes{&r.main.record};
                if (r.hasLarge)
                    passes.push_back(&r.large.record);
                for (const ChartRecord* rec : passes) {
                    SCOPED_TRACE(testing::Message() << (file.isEmpty() ? "default file " : "real history ") << c.name
                                                    << " selection " << c.selection << " large height " << height
                                                    << (rec == &r.main.record ? " main" : " large"));
                    ASSERT_FALSE(rec->series.empty());
                    // base is 0 clamped into the axis range. If the axis starts at 5 and runs to
                    // 40, base is 5, and a bar of 5 would then fail, as it would have no visible
                    // height.
                    const double base = std::clamp(0.0, rec->yMin, rec->yMax);
                    for (const auto& s : rec->series)
                        for (double v : s.values)
                            if (!std::isnan(v) && v != 0) {
                                // Positive values must lie above base and negative ones below it.
                                EXPECT_TRUE(v > 0 ? v > base : v < base) << s.tag.toStdString() << " " << v;
                            }
                }
            }
    }
    GraphOptions.LargeGraphOpen = false;
}
