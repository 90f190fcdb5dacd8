/*
 * Tests the trend-line, LOWESS and LOWESS ND prediction reports, plus the range and
 * placement-count helpers they print. Most tests first rebuild the game through LoadWindow, which
 * replaces each position's window of past draws with a generated sequence. They then set the
 * selection, DrawsBack and GraphOptions globals and write a report into a QTextDocument. The
 * checks read the box's plain text and HTML and the globals the report leaves behind, such as
 * TrendRangeLow/High, TrendStats and the trend series. Tests share these globals, so each test
 * sets every option it relies on before calling a report.
 */
#include <gtest/gtest.h>

#include <QTextDocument>

#include "chartkit/arraymath.h"
#include "charts/chart_fixture.h"
#include "charts/prediction_table.h"
#include "charts/trend_chart.h"
#include "core/language.h"
#include "core/number_text.h"
#include "core/rich_text.h"
#include "database/draws_back.h"
#include "reports/prediction_reports.h"
#include "common/tab_columns_probe.h"

using namespace ixo;
using namespace ixo::test;

namespace {

// The default game (5 from 50) with every position's window of past draws
// replaced by values(j), j = 1..count.
void LoadWindow(int count, const std::function<double(int ball, int j)>& values)
{
    // Chart and prediction-table state is cleared after loading, so figures from an earlier test
    // cannot leak into this one.
    LoadGameForCharts();
    ResetTrendChartState();
    ResetPredictionTable();
    // A fixed clock makes the "Report generated" line the same on every run, so two reports can be
    // compared as whole texts.
    ReportClock = [] { return QDateTime(QDate(2026, 12, 13), QTime(10, 0, 0)); };
    DrawsBackCount = count;
    // Covers positions 0 to 14, which includes the bonus-ball slot selected as 13 further down.
    for (int ball = 0; ball < 15; ++ball) {
        auto& w = DrawsBackData.DrawsBackBall[size_t(ball)];
        // Slot 0 is left empty so that window index j lines up with the draw number j passed to
        // values.
        w.assign(1, std::nullopt);
        for (int j = 1; j <= count; ++j)
            w.push_back(values(ball, j));
    }
}

// Read through BoxPlainText, which keeps the "\r\n" line ends the expected strings are written
// with.
QString Text(QTextDocument& box) { return BoxPlainText(&box); }

} // namespace

TEST(TrendRangeTest, CentredOnTheRoundedProjectionAndCut)
{
    // low and high are the numeric ends ComputeTrendRange returns; lowText and highText are the
    // words the report prints.
    struct Case { double projected, stdError; int pool; double low, high; const char* lowText; const char* highText; };
    const Case cases[] = {
        {10.2, 1, 49, 9.66, 10.3, "10", "10"},   // both ends alike: whole ball numbers
        {20.4, 2.1, 49, 19.3, 20.7, "19", "21"},
        {7.4, 3, 49, 6, 8, "6", "8"},
        {48.6, 9, 49, 46, 49, "46", "49"},
        {1.2, 6, 49, 1, 3, "1", "3"},
        {7.5, 0, 49, 8, 8, "8", "8"},
        {8.5, 0, 49, 8, 8, "8", "8"},
    };
    // Each failure message names the projection of the case that failed.
    for (const Case& c : cases) {
        const TrendRange r = ComputeTrendRange(c.projected, c.stdError, c.pool);
        EXPECT_DOUBLE_EQ(r.low, c.low) << c.projected;
        EXPECT_DOUBLE_EQ(r.high, c.high) << c.projected;
        EXPECT_EQ(r.lowText, c.lowText) << c.projected;
        EXPECT_EQ(r.highText, c.highText) << c.projected;
    }
}

TEST(TrendsReportTest, WritesTheRangeFiguresAndPicture)
{
    // The values cycle through 1..45, inside the pool of 50, so the trend always has a range to
    // print.
    LoadWindow(150, [](int, int j) { return double(1 + (j * 7) % 45); });
    SelectBall(10);
    CurrentGame.Pick = 12;   // a position above 7 is covered too
    // DrawsBack sets both "Draws Used" and the span of the statistics block, 70 here.
    DrawsBack = 70;
    QTextDocument box;
    const ChartResult chart = TrendsReport(&box);
    ASSERT_TRUE(chart.drawn);
    const QString text = Text(box);
    EXPECT_TRUE(text.startsWith("\r\nPlus 1 Draw Prediction Trend Lines\r\n"));
    EXPECT_TRUE(text.contains("Ball Position: \t\t10\r\n"));
    EXPECT_TRUE(text.contains("Draws Used:\t\t70\r\n"));
    EXPECT_TRUE(text.contains("Regression Type: \tLinear Regression\r\n"));
    EXPECT_TRUE(text.contains("Confidence band : \t85%\r\n"));
    EXPECT_TRUE(text.contains("Statistics for Ball 10 over the past 70 draws"));
    EXPECT_TRUE(text.contains("Numeric Position 10 \r\n"));
    EXPECT_TRUE(text.contains("Slope:   "));
    // The expected ends are recomputed from the trend's own projection and standard error. The
    // printed words and the TrendRangeLow/High globals must all agree with ComputeTrendRange.
    const TrendRange range = ComputeTrendRange(TrendLineValues[69], TrendResults.TrendStdError, CurrentGame.Pool);
    EXPECT_TRUE(text.contains("From ball " + range.lowText + " to ball " + range.highText));
    EXPECT_EQ(TrendRangeLow, range.low);
    EXPECT_EQ(TrendRangeHigh, range.high);
    // The sum of 70 values runs past four characters and is printed whole.
    const double sum = chartkit::ArrayMath(std::vector<double>(TrendChartSeries[10].begin(), TrendChartSeries[10].end() - 1)).Sum();
    // The premise check: values averaging about 23 over 70 draws sum to roughly 1600, past four
    // characters. The next line then proves the sum is not cut.
    ASSERT_GE(sum, 1000);
    EXPECT_TRUE(text.contains(" Sum :\t\t" + QString::number(qint64(sum)) + "\r\n"));
    EXPECT_TRUE(text.contains(GetLanguage(250, QString(), 0)));
    // The picture goes into the box as an embedded image, seen in the HTML but not in the plain
    // text.
    EXPECT_TRUE(box.toHtml().contains("<img"));

    // The same report again gives the same text.
    QTextDocument again;
    // The box starts with text of its own, so matching the first report proves the report replaces
    // the contents rather than appending.
    again.setPlainText("left over");
    TrendsReport(&again);
    EXPECT_EQ(Text(again), text);
}

// A regression type that yields no trend line prints "No prediction", drops the range and slope
// lines, and zeroes both range globals.
TEST(TrendsReportTest, NoTrendLineMeansNoPrediction)
{
    LoadWindow(10, [](int, int j) { return double(j); });
    SelectBall(1);
    // Regression type 1 is shown as "Constrained Linear" and still gives a trend and a nonzero
    // range.
    GraphOptions.RegressionType = 1;
    DrawsBack = 10;
    QTextDocument box;
    TrendsReport(&box);
    ASSERT_TRUE(TrendResults.HasTrend);
    EXPECT_TRUE(Text(box).contains("Regression Type: \tConstrained Linear\r\n"));
    EXPECT_NE(TrendRangeHigh, 0);

    GraphOptions.RegressionType = 9;
    // The same box is written twice, so the missing "From ball" also shows the earlier report was
    // cleared.
    TrendsReport(&box);
    const QString text = Text(box);
    EXPECT_TRUE(text.contains("No prediction"));
    EXPECT_FALSE(text.contains("From ball"));
    EXPECT_FALSE(text.contains("Slope:"));
    EXPECT_EQ(TrendRangeLow, 0);
    EXPECT_EQ(TrendRangeHigh, 0);
}

TEST(TrendsReportTest, BonusBallSelectionSkipsTheExplanation)
{
    LoadWindow(20, [](int, int j) { return double(1 + j % 11); });
    // Position 13 with BB1 set is the bonus ball, which is described as "the Bonus Ball" and gets
    // no explanation paragraph.
    SelectBall(13);
    CurrentGame.BB1 = 1;
    DrawsBack = 20;
    QTextDocument box;
    TrendsReport(&box);
    const QString text = Text(box);
    EXPECT_TRUE(text.contains("Statistics for the Bonus Ball over"));
    EXPECT_TRUE(text.contains("Bonus Ball \r\n"));
    EXPECT_FALSE(text.contains(GetLanguage(248, QString(), 0)));
}

TEST(LowessNDReportTest, AveragesTheWindowsOnceAndCountsThePasses)
{
    LoadWindow(150, [](int, int j) { return double(10 + j % 3); });
    SelectBall(1);
    // -1 is the on value of the option flags, here choosing the average.
    GraphOptions.LowessUseAvg = -1;
    GraphOptions.Smoothness = 0.25;
    GraphOptions.Iterations = 0;
    DrawsBack = 70;
    QTextDocument box;
    LowessNDPredictions(&box, QImage(10, 10, QImage::Format_ARGB32));
    const QString text = Text(box);

    // NDP: the average over the windows of the last 1, 2, ..., 70 draws, rounded once.
    double total = 0;
    for (int pd = 1; pd <= 70; ++pd) {
        double s = 0;
        for (int j = 151 - pd; j <= 150; ++j)
            s += 10 + j % 3;
        total += s / pd;
    }
    const double ndp = total / 70;
    // The rounding is applied once to the final average, not to each window's mean.
    const QString rn = QString::number(RoundHalfEven(ndp));
    // The row for 70 holds the NDP cut to four characters, then its rounded value.
    EXPECT_TRUE(text.contains("\r\n70\t" + CutToChars(GeneralNumberText(ndp, QLocale()), 4) + "\t" + rn + "\t"))
        << text.toStdString();
    // The heading names the window the figures used.
    EXPECT_TRUE(text.contains("Predicted next draws Ball 1 using Avg over the past 70 draws"));
    // The example counts list four windows downward from DrawsBack before "and so on until 1".
    EXPECT_TRUE(text.contains("for example 70 draws,69 draws,68 draws,67 draws and so on until 1"));
    EXPECT_TRUE(text.contains("Report generated "));
    EXPECT_TRUE(box.toHtml().contains("<img"));

    // More than 100 windows asked for: 100 are used and shown.
    DrawsBack = 150;
    LowessNDPredictions(&box, QImage());
    EXPECT_TRUE(Text(box).contains("\r\n100\t"));
    EXPECT_TRUE(Text(box).contains("over the past 100 draws"));
    EXPECT_TRUE(Text(box).contains("taken from (100) draw sets"));
    // Fewer than four draws back: the example counts stop at 1.
    DrawsBack = 2;
    LowessNDPredictions(&box, QImage());
    EXPECT_TRUE(Text(box).contains("for example 2 draws,1 draws and so on until 1"));
}

TEST(LowessNDReportTest, OutOfRangePredictionsAndPoolsNeverAbort)
{
    // Every value, 90 to 94, lies above the pool, so the prediction cannot be a ball. The report
    // shows an en dash and still finishes.
    LoadWindow(150, [](int, int j) { return double(90 + j % 5); });   // above the pool of 50
    SelectBall(2);
    GraphOptions.LowessUseMax = -1;
    DrawsBack = 30;
    QTextDocument box;
    LowessNDPredictions(&box, QImage());
    EXPECT_TRUE(Text(box).contains("\u2013"));
    EXPECT_TRUE(Text(box).contains("About This Report"));

    // A pool of 120 must not stop the report either.
    CurrentGame.Pool = 120;
    LowessNDPredictions(&box, QImage());
    EXPECT_TRUE(Text(box).contains("About This Report"));
}

TEST(LowessReportTest, TopCountsOfASixFromFortyNineGame)
{
    CurrentGame.Pick = 6;
    CurrentGame.Pool = 49;
    // Top counts per position: the figures are mirror images, so position p equals position 7 - p,
    // and positions past the pick are 0. Position 1's 1,712,304 is C(48,5), the combinations in
    // which ball 1 is the lowest.
    const auto top = PlacementTopCounts();
    const int64_t expected[] = {1712304, 740259, 624834, 624834, 740259, 1712304};
    for (int p = 1; p <= 6; ++p)
        EXPECT_EQ(top[size_t(p)], expected[p - 1]) << p;
    for (int p = 7; p <= 12; ++p)
        EXPECT_EQ(top[size_t(p)], 0) << p;
}

TEST(LowessReportTest, ReadsTheChartsFiguresAndNeverWritesThem)
{
    LoadWindow(150, [](int, int j) { return double(1 + (j * 11) % 49); });
    SelectBall(3);
    DrawsBack = 70;
    GraphOptions.LowessUseAvg = -1;
    // The LOWESS table is filled for position 3 over 70 draws before the report reads it.
    FillLowessTable(3, 70);
    // The stored regression prediction for position 3 is set by hand, so the regression half's
    // printed figures are known in advance.
    BallPredictionStats[3] = BallPrediction{0, 20.5, 3, 44, 12.7, 2};
    QTextDocument box;
    LowessPredictions(&box, QImage(10, 10, QImage::Format_ARGB32));
    const QString text = Text(box);
    EXPECT_TRUE(text.contains("LOWESS Prediction\r\n"));
    EXPECT_TRUE(text.contains("Regression Prediction\r\n"));
    // The regression range rounds each end once: 2 to 44.
    EXPECT_TRUE(text.contains(" : 2 to 44\t"));
    EXPECT_TRUE(text.contains("Predicted Median\t : 12.70"));
    SaveBoxPicture(box, "lowess_block");
    // Value, Sum and Range lines of both halves share their columns.
    EXPECT_TRUE(text.contains("Sum:\tPredicted Sum\t : "));
    // ColumnsMisalign is expected to give an empty result when the tab cells of the chosen lines
    // start at the same places.
    EXPECT_EQ(ColumnsMisalign(box, [](const QString& t) {
                  return t.startsWith("Min:") || t.startsWith("Med:") || t.startsWith("Avg:") || t.startsWith("Max:")
                      || t.startsWith("Sum:") || t.startsWith("Range:");
              }), "");
    // So do the explanation's rows below the picture.
    EXPECT_EQ(ColumnsMisalign(box, [](const QString& t) { return t.startsWith("\t") && t.count('\t') == 3; }), "");
    // The LOWESS ND block's header and figures line up as well.
    QTextDocument nd;
    // The ND report is written to its own box with no picture, and its header and 70 row are
    // checked the same way.
    LowessNDPredictions(&nd, QImage());
    SaveBoxPicture(nd, "lowess_nd_block");
    EXPECT_EQ(ColumnsMisalign(nd, [](const QString& t) { return t.startsWith("PD\tNDP") || t.startsWith("70\t"); }),
              "");
    // Nothing of the regression half went into the table: a second report is the same.
    QTextDocument again;
    // A second report equal to the first shows that writing the regression half left the LOWESS
    // table unchanged.
    LowessPredictions(&again, QImage(10, 10, QImage::Format_ARGB32));
    EXPECT_EQ(Text(again), text);

    // While SettingsBusy is set the report leaves the box as it was. The flag is cleared
    // afterwards because it is shared with later tests.
    SettingsBusy = true;
    QTextDocument untouched;
    untouched.setPlainText("kept");
    LowessPredictions(&untouched, QImage());
    EXPECT_EQ(untouched.toPlainText(), "kept");
    SettingsBusy = false;
}

TEST(LowessReportTest, SelectionDecidesTheSummary)
{
    LoadWindow(20, [](int, int j) { return double(1 + j % 9); });
    DrawsBack = 20;
    // Selection 0 is "All": the report gives the all-positions text and no LOWESS block.
    SelectBall(0);
    QTextDocument box;
    LowessPredictions(&box, QImage(10, 10, QImage::Format_ARGB32));
    QString text = Text(box);
    EXPECT_TRUE(text.contains("Ball Position: \t\tAll\r\n"));
    EXPECT_TRUE(text.contains(GetLanguage(246, QString(), 0)));
    EXPECT_FALSE(text.contains("LOWESS Prediction"));

    // The bonus-ball selection gives its own text and no picture, even though an image is passed
    // in.
    SelectBall(13);
    CurrentGame.BB1 = 1;
    LowessPredictions(&box, QImage(10, 10, QImage::Format_ARGB32));
    text = Text(box);
    EXPECT_TRUE(text.contains(GetLanguage(234, QString(), 0)));
    EXPECT_FALSE(box.toHtml().contains("<img"));
}

// The statistics block names the selection its figures come from, whatever
// other flags are set.
TEST(TrendsReportTest, StatisticsNameTheirSelection)
{
    // Each position's values are offset by its index, so the statistics show which position's
    // series was used.
    LoadWindow(40, [](int ball, int j) { return double(ball + j % 7); });
    DrawsBack = 30;
    const struct {
        std::function<void()> select;
        const char* label;
    } cases[] = {
        {[] { SelectBall(3); BallFilters.AllNumbers = -1; }, "Statistics for Ball 3 over"},
        {[] { SelectBall(0); }, "Statistics for Ball 5 (the last position of All Numbers) over"},
        {[] { SelectBall(2); BallFilters.BonusBall1 = -1; }, "Statistics for the Bonus Ball over"},
    };
    for (const auto& c : cases) {
        c.select();
        QTextDocument box;
        TrendsReport(&box);
        const QString text = Text(box);
        EXPECT_TRUE(text.contains(c.label)) << c.label;
        // None of the selections may be labelled "All Balls", whatever flag is set.
        EXPECT_FALSE(text.contains("All Balls")) << c.label;
    }
    // The figures are those of the named selection.
    SelectBall(3);
    BallFilters.AllNumbers = -1;
    QTextDocument box;
    TrendsReport(&box);
    // The last element of the series is left out, as in the sum check above, so only past draws
    // feed the maximum.
    const std::vector<double> past(TrendChartSeries[3].begin(), TrendChartSeries[3].end() - 1);
    EXPECT_EQ(TrendStats.TrendMax, GeneralNumberText(chartkit::ArrayMath(past).Max(), QLocale()));
}
