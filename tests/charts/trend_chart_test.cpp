/*
 * Draws the trend chart through MakeChart_Bar_Graph_Regression over hand-made windows of past
 * draws and checks the shared results it leaves behind: TrendResults, labels, series, trend-line
 * values, TrendStats, prediction-table cells, the drawn record and its hover spots. SetWindow
 * resets chart, trend and table state on every call, so whatever a test reads comes from its own
 * Draw. Fitted figures are compared with chartkit::TrendFit run over the same x and y, and hover
 * captions are rebuilt through HoverSentence. The last test loads a real database file and saves
 * each image when IXO_CHART_PNG is set.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <functional>

#include "chart_fixture.h"
#include "chartkit/arraymath.h"
#include "chartkit/regression.h"
#include "core/number_text.h"
#include "charts/prediction_table.h"
#include "charts/trend_chart.h"
#include "database/draws_back.h"
#include "charts/graph_hover.h"

using namespace ixo;
using namespace ixo::test;

namespace {

// A game of 5 from 50 whose window of past draws holds the given values at
// every position (bonus balls included).
void SetWindow(const std::vector<double>& values, int pick = 5)
{
    ResetAllForCharts();
    ResetTrendChartState();
    ResetPredictionTable();
    SetColorPallette();
    CurrentGame.Pick = int16_t(pick);
    CurrentGame.Pool = 50;
    // DrawCount follows the window size, so an empty list leaves zero draws, which
    // NothingChangesWithoutDraws relies on.
    DrawStats.DrawCount = int32_t(values.size());
    DrawsBackCount = int32_t(values.size());
    for (auto& ball : DrawsBackData.DrawsBackBall) {
        // Entry 0 stays empty and the draws start at index 1, matching the layout the window
        // reader expects.
        ball.assign(1, std::nullopt);
        for (double v : values)
            ball.push_back(v);
    }
}

ChartResult Draw(int16_t drawsBack)
{
    // Every test draws with the same fixed size arguments; only drawsBack, the window asked for,
    // varies.
    return MakeChart_Bar_Graph_Regression(900, 280, 760, 175, drawsBack);
}

} // namespace

TEST(TrendChart, NothingChangesWithoutDraws)
{
    // With no draws the chart is not drawn, and DrawsBack and both band settings keep their
    // earlier values. In SelectedPositionLeavesItsSeriesLabelsAndFigures, a drawn chart sets them
    // to 70, 0.85 and 0.55.
    SetWindow({});
    SelectBall(3);
    DrawsBack = 40;
    const ChartResult r = Draw(70);
    EXPECT_FALSE(r.drawn);
    EXPECT_EQ(DrawsBack, 40);
    EXPECT_EQ(GraphOptions.ConfidenceBand, 0);
    EXPECT_EQ(GraphOptions.PredictionBand, 0);
}

TEST(TrendChart, FitsThePointsInTheOrderDrawnForEveryKind)
{
    // Rising values must give a rising line: x is the position of the point, not its
    // count-down label. The projected point (the median, 30) is fitted too.
    const std::vector<double> y{10, 20, 30, 40, 50, 30};
    const std::vector<double> x{0, 1, 2, 3, 4, 5};
    struct Case { int type; int code; };
    const Case cases[] = {{0, chartkit::LinearRegression},
                          {1, chartkit::ConstrainedLinearRegression},
                          {2, chartkit::ExponentialRegression},
                          {3, chartkit::LogarithmicRegression},
                          {4, chartkit::PolynomialRegression(2)}};
    for (const Case& c : cases) {
        SetWindow({10, 20, 30, 40, 50});
        SelectBall(1);
        GraphOptions.RegressionType = int16_t(c.type);
        ASSERT_TRUE(Draw(5).drawn);
        const chartkit::TrendFit expected(x, y, c.code);
        ASSERT_TRUE(expected.valid());
        EXPECT_TRUE(TrendResults.HasTrend) << c.type;
        EXPECT_NEAR(TrendResults.TrendSlope, expected.slope(), 1e-9) << c.type;
        EXPECT_NEAR(TrendResults.TrendIntercept, expected.intercept(), 1e-9) << c.type;
        EXPECT_NEAR(TrendResults.TrendStdError, expected.stdError(), 1e-9) << c.type;
        EXPECT_NEAR(TrendResults.TrendCorrelation, expected.correlation(), 1e-9) << c.type;
        EXPECT_NEAR(TrendResults.TrendCoefficient, expected.coefficient(0), 1e-9) << c.type;
        // Only the logarithmic kind (type 3) is exempt from the positive-slope check.
        if (c.type != 3)
            EXPECT_GT(TrendResults.TrendSlope, 0) << c.type;
    }
    // The linear line by hand: slope 100 / 17.5, through the mean (2.5, 30).
    SetWindow({10, 20, 30, 40, 50});
    SelectBall(1);
    Draw(5);
    EXPECT_NEAR(TrendResults.TrendSlope, 100 / 17.5, 1e-12);
    EXPECT_NEAR(TrendResults.TrendIntercept, 30 - 2.5 * 100 / 17.5, 1e-12);
}

TEST(TrendChart, SelectedPositionLeavesItsSeriesLabelsAndFigures)
{
    std::vector<double> values;
    // The values 1 + (7i mod 45) cover 1..45 unevenly, so the window is not a straight line.
    for (int i = 1; i <= 150; ++i)
        values.push_back(1 + (i * 7) % 45);
    SetWindow(values, 5);
    SelectBall(3);
    const ChartResult r = Draw(70);
    ASSERT_TRUE(r.drawn);
    EXPECT_EQ(DrawsBack, 70);
    EXPECT_EQ(GraphOptions.ConfidenceBand, 0.85);
    EXPECT_EQ(GraphOptions.PredictionBand, 0.55);

    // 71 labels: the count-down "70" down to "1" for the past draws, plus "+1" for the projected
    // point.
    ASSERT_EQ(TrendChartLabels.size(), 71);
    EXPECT_EQ(TrendChartLabels.first(), "70");
    EXPECT_EQ(TrendChartLabels.at(69), "1");
    EXPECT_EQ(TrendChartLabels.last(), "+1");

    const std::vector<double> past(values.end() - 70, values.end());
    const auto& series = TrendChartSeries[3];
    ASSERT_EQ(series.size(), 71u);
    EXPECT_TRUE(std::equal(past.begin(), past.end(), series.begin()));
    EXPECT_EQ(series.back(), chartkit::ArrayMath(past).Med());
    ASSERT_EQ(TrendLineValues.size(), 70u);
    // The 70 trend-line values are the series shifted by one, running from the second past draw
    // through the projected median.
    EXPECT_EQ(TrendLineValues.front(), past[1]);
    EXPECT_EQ(TrendLineValues.back(), series.back());
    EXPECT_EQ(TrendStats.TrendMax, GeneralNumberText(chartkit::ArrayMath(past).Max(), QLocale()));
    EXPECT_EQ(TrendStats.TrendSum, GeneralNumberText(chartkit::ArrayMath(past).Sum(), QLocale()));

    // Drawing position 3 writes a row-70 LOWESS cell in slot 3 only; slot 4 stays empty.
    EXPECT_FALSE(PredictionTable.cell(3, LowessSeries, 70).isEmpty());
    EXPECT_TRUE(PredictionTable.cell(4, LowessSeries, 70).isEmpty());

    EXPECT_EQ(r.main.record.yTitle, "Numbers drawn as ball 3");
    EXPECT_EQ(r.main.image.width(), 820);
    ASSERT_EQ(r.main.record.trends.size(), 1u);
    EXPECT_EQ(r.main.record.trends[0].name, "Trend: Linear 3");
    EXPECT_EQ(r.main.record.trends[0].lineWidth, 2) << "visible before any LOWESS chart set a width";
    EXPECT_FALSE(r.hasLarge);
}

TEST(TrendChart, AllNumbersDrawsEveryPositionOfTheGame)
{
    SetWindow({5, 9, 14, 20, 31, 44, 12}, 5);
    // Ball 0 selects every position 1..Pick. Each series has 8 values (7 draws plus the
    // projection) and takes its own palette colour.
    SelectBall(0);
    GraphOptions.ShowNumberMarkers = -1;
    const ChartResult r = Draw(7);
    ASSERT_TRUE(r.drawn);
    const auto& rec = r.main.record;
    ASSERT_EQ(rec.series.size(), 5u);
    const char* colours[] = {"&H999999", "&HFF0033", "&H0033FF", "&H99FF33", "&H000000"};
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(rec.series[size_t(k - 1)].tag, QStringLiteral("Trend Ball %1").arg(k));
        EXPECT_EQ(rec.series[size_t(k - 1)].values.size(), 8u) << "series filled for position " << k;
        EXPECT_EQ(rec.series[size_t(k - 1)].color, qint64(PaletteColorValue(colours[k - 1])));
    }
    ASSERT_EQ(rec.trends.size(), 5u);
    EXPECT_EQ(rec.trends.back().name, "Trend: Linear 5");
    for (const auto& t : rec.trends)
        EXPECT_EQ(t.bands, 0);
    EXPECT_EQ(rec.yTitle, "Balls 1 to 5");
    // Figures of the last line, a whole window of figures, and no table cell.
    EXPECT_TRUE(TrendResults.HasTrend);
    EXPECT_EQ(TrendLineValues.size(), 7u);
    // The all-numbers view writes no prediction-table cell in any slot from 1 to 14.
    for (int s = 1; s <= 14; ++s)
        EXPECT_TRUE(PredictionTable.cell(s, LowessSeries, 7).isEmpty()) << s;
}

TEST(TrendChart, GroupKindsPutKindTitleAndBandsOnTheLastLayerOnly)
{
    SetWindow({5, 9, 14, 20, 31, 44, 12, 18}, 6);
    BallFilters = BallFilterFlags{};
    // Ball 3 and bonus ball 1 are filtered in. The kind is exponential (type 2) and both bands are
    // switched on, yet only the last layer carries bands = 2 and the bonus colour.
    BallFilters.Ball[3] = -1;
    BallFilters.BonusBall1 = -1;
    GraphOptions.RegressionType = 2;
    GraphOptions.ShowConfidenceBand = GraphOptions.ShowPredictionBand = -1;
    const ChartResult r = Draw(8);
    const auto& t = r.main.record.trends;
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].name, "Trend: Exponential 3");
    EXPECT_EQ(t[1].name, "Trend: Exponential Bonus Ball 1");
    EXPECT_EQ(t[0].bands, 0);
    EXPECT_EQ(t[1].bands, 2);
    EXPECT_EQ(t[1].kind, chartkit::ExponentialRegression);
    EXPECT_EQ(t[0].kind, chartkit::ExponentialRegression);
    EXPECT_EQ(t[1].color, qint64(PaletteColorValue("&H0099FF")));

    SelectBall(13);
    GraphOptions.RegressionType = 1;
    // For bonus ball 1 with type 1 (constrained linear), the trend name carries no kind word.
    EXPECT_EQ(Draw(8).main.record.trends.at(0).name, "Trend: Bonus Ball 1");
}

// What the user reads over a trend line: its own fitted "+1" value, slope and
// intercept, plain figures without units, for every line of every view.
TEST(TrendChart, TrendLineHoverShowsItsProjectionSlopeAndIntercept)
{
    const std::vector<double> rising{5, 9, 14, 20, 31, 44, 12, 18};
    const struct {
        std::function<void()> select;
        int kind;
        QStringList expectedLines;   // start of each line's sentence
    } cases[] = {
        {[] { SelectBall(0); }, 0,
         {"Linear trend line of the 1st ball", "Linear trend line of the 2nd ball", "Linear trend line of the 3rd ball",
          "Linear trend line of the 4th ball", "Linear trend line of the 5th ball"}},
        {[] { BallFilters = BallFilterFlags{}; BallFilters.Ball[1] = BallFilters.Ball[4] = -1; }, 0,
         {"Linear trend line of the 1st ball", "Linear trend line of the 4th ball"}},
        {[] { SelectBall(2); }, 4, {"Polynomial trend line of the 2nd ball"}},
        {[] { SelectBall(13); }, 1, {"Constrained Linear trend line of the bonus ball"}},
    };
    for (const auto& c : cases) {
        SetWindow(rising);
        c.select();
        GraphOptions.RegressionType = int16_t(c.kind);
        const ChartResult r = Draw(8);
        QStringList seen;
        QString lastSentence;
        for (const auto& spot : r.main.map.spots) {
            // Only spots titled as trend lines are read, and the caption up to the first ':' is
            // compared with the expected sentence start.
            if (!spot.title().contains(" Trend Line "))
                continue;
            const HoverOutcome h = HoverSentence(spot.title(), HoverDataFromShared(QString()));
            EXPECT_EQ(h.tipText, h.caption);
            EXPECT_FALSE(h.caption.contains("sec")) << h.caption.toStdString();
            EXPECT_FALSE(h.caption.contains("Next Due")) << h.caption.toStdString();
            seen << h.caption.section(':', 0, 0);
            lastSentence = h.caption;
        }
        EXPECT_EQ(seen, c.expectedLines) << c.kind;
        // The 8 past draws sit at x = 0..7, so "+1" lies at x = 8. The projection is rounded to 2
        // places, and the slope and intercept to 4.
        if (c.kind == 0 || c.kind == 1) {
            // The last line drawn is the one TrendResults describes; "+1" lies at x = 8.
            const double projected = TrendResults.TrendIntercept + TrendResults.TrendSlope * 8;
            EXPECT_TRUE(lastSentence.contains(QStringLiteral(": +1 = %1; slope = %2; intercept = %3")
                                                  .arg(GeneralNumberText(RoundHalfEven(projected, 2)),
                                                       GeneralNumberText(RoundHalfEven(TrendResults.TrendSlope, 4)),
                                                       GeneralNumberText(RoundHalfEven(TrendResults.TrendIntercept, 4)))))
                << lastSentence.toStdString();
        }
    }
}

TEST(TrendChart, FiguresNeverOutliveTheChartThatMadeThem)
{
    SetWindow({10, 20, 30, 40, 50});
    SelectBall(1);
    Draw(5);
    ASSERT_TRUE(TrendResults.HasTrend);
    // An unknown kind draws no line, and TrendResults is zeroed rather than keeping the previous
    // chart's fit.
    GraphOptions.RegressionType = 7;   // names no kind: no trend line
    Draw(5);
    EXPECT_FALSE(TrendResults.HasTrend);
    EXPECT_EQ(TrendResults.TrendSlope, 0);
    EXPECT_EQ(TrendResults.TrendCoefficient, 0);
    // A position above Pick draws no trend either.
    GraphOptions.RegressionType = 0;
    // Position 9 lies above Pick 5, so the chart fits nothing and HasTrend is cleared again.
    SelectBall(9);
    Draw(5);
    EXPECT_FALSE(TrendResults.HasTrend);
}

TEST(TrendChart, EnlargedWindowGetsASecondCopy)
{
    SetWindow({10, 20, 30, 40, 50});
    SelectBall(2);
    // With LargeGraphOpen set, Draw also returns a second image sized from the large-graph width
    // and height.
    GraphOptions.LargeGraphOpen = true;
    GraphOptions.LargeGraphWidth = 1200;
    GraphOptions.LargeGraphHeight = 600;
    const ChartResult r = Draw(5);
    ASSERT_TRUE(r.hasLarge);
    EXPECT_EQ(r.large.image.size(), QSize(1200, 570));
    EXPECT_EQ(r.large.record.plot, QRect(60, 30, 1100, 490));
}

TEST(TrendChart, RealHistoryRendersEveryKind)
{
    LoadGameForCharts(TestDataFile(QStringLiteral("euromillions_2004_2023.ixodb")));
    // Loads the whole stored history unfiltered, then switches on every overlay so each regression
    // kind is drawn with all options.
    LoadDatabaseFiltered(0, 0, QString());
    GraphOptions.ShowMovingMin = GraphOptions.ShowMovingAvg = GraphOptions.ShowMovingMax = -1;
    GraphOptions.ShowNumberMarkers = GraphOptions.ShowMaxMedMin = -1;
    GraphOptions.ShowConfidenceBand = GraphOptions.ShowPredictionBand = -1;
    GraphOptions.LineWidth = 2;
    for (int kind = 0; kind <= 4; ++kind) {
        // Odd kinds draw position 2 alone; even kinds draw every position.
        SelectBall(kind % 2 ? 2 : 0);
        GraphOptions.RegressionType = int16_t(kind);
        const ChartResult r = Draw(70);
        ASSERT_TRUE(r.drawn);
        EXPECT_FALSE(r.main.map.spots.empty());
        // Images are written only when IXO_CHART_PNG names a directory, one file per kind.
        if (!qEnvironmentVariableIsEmpty("IXO_CHART_PNG"))
            r.main.image.save(qEnvironmentVariable("IXO_CHART_PNG") + QStringLiteral("/trend_%1.png").arg(kind));
    }
}
