// The one window of past draws, its measures and the per-ball fillers of the
// prediction table, on hand-made windows.
#include <gtest/gtest.h>

#include <QLocale>
#include <cmath>

#include "charts/prediction_table.h"
#include "chartkit/arraymath.h"
#include "core/core_state.h"
#include "database/draw_stats.h"
#include "database/draws_back.h"
#include "mainwindow/graph_options.h"

using namespace ixo;

namespace {

class PredictionTableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // All four resets run before any field is set, so nothing left by an earlier test leaks
        // in. TearDown resets the table once more.
        ResetCoreState();
        ResetDatabaseState();
        ResetGraphOptions();
        ResetPredictionTable();
        // DrawID identifies the game the table belongs to; AnotherGameReadsAsEmpty changes it to
        // "512" to make stored cells read as empty.
        CurrentGame.DrawID = QStringLiteral("511");
        CurrentGame.Pick = 6;
        CurrentGame.Pool = 49;
        DrawStats.DrawCount = 400;
        GraphOptions.Smoothness = 0.25;
        GraphOptions.Iterations = 0;
        // Entry j of every ball holds j.
        Arrays(150, [](int, int j) { return std::optional<double>(j); });
    }
    void TearDown() override
    {
        ResetPredictionTable();
        // CellTextUsesAPointInEveryLocale switches the default locale to German, and this puts it
        // back so later tests format numbers in the C locale.
        QLocale::setDefault(QLocale::c());
    }

    // Refills ball slots 1 to 14 with count + 1 entries and keeps DrawsBackCount in step. Entry 0
    // stays empty and entries 1..count are the draws, with value(k, j) giving ball k's entry j.
    template <class F> void Arrays(int count, F value)
    {
        DrawsBackCount = count;
        for (int k = 1; k <= 14; ++k) {
            auto& a = DrawsBackData.DrawsBackBall[size_t(k)];
            // assign drops whatever a longer earlier fill left and sets every entry to nullopt
            // before the draws are written.
            a.assign(size_t(count) + 1, std::nullopt);
            for (int j = 1; j <= count; ++j)
                a[size_t(j)] = value(k, j);
        }
    }

    // Every cell of a slot as (kind, value), to compare two moments.
    static std::vector<std::pair<int, double>> Slot(int slot)
    {
        std::vector<std::pair<int, double>> v;
        for (int s = 0; s < kPredictionSeries; ++s)
            for (int r = 0; r < kPredictionRows; ++r) {
                const PredictionCell& c = PredictionTable.cell(slot, s, r);
                // An empty cell is recorded with value 0, so two empty cells compare equal
                // whatever value they still hold.
                v.emplace_back(int(c.kind), c.isEmpty() ? 0 : c.value);
            }
        return v;
    }
};

TEST_F(PredictionTableTest, WindowIsTheLastDrawsBackEntries)
{
    // Each case gives the draws available, the window asked for, and the first and last entries
    // expected. Because entry j holds j, first is max(1, count - back + 1): with 150 draws and 70
    // asked, that is 81..150, which makes 70 values.
    const struct { int count, back; int first, last; } cases[] = {
        {150, 70, 81, 150},   // the usual window
        {150, 150, 1, 150},   // whole array, never entry 0
        {40, 70, 1, 40},      // fewer draws than asked: what there is
        {150, 1, 150, 150},   // newest draw only
    };
    for (const auto& c : cases) {
        Arrays(c.count, [](int, int j) { return std::optional<double>(j); });
        for (int ball : {1, 7, 13, 14}) {
            const std::vector<double> w = PastDrawsWindow(ball, c.back);
            ASSERT_EQ(int(w.size()), c.last - c.first + 1) << c.count << "/" << c.back << " ball " << ball;
            EXPECT_EQ(w.front(), c.first);
            EXPECT_EQ(w.back(), c.last);
        }
    }
    // A ball outside 1..14, or a window of 0, yields an empty vector rather than an error.
    EXPECT_TRUE(PastDrawsWindow(0, 70).empty());
    EXPECT_TRUE(PastDrawsWindow(15, 70).empty());
    EXPECT_TRUE(PastDrawsWindow(1, 0).empty());
    // Arrays shorter than DrawsBackCount (not reloaded yet) are read as far as they go.
    DrawsBackCount = 150;
    // resize(11) keeps entries 0..10, so the newest readable draw is 10 even though DrawsBackCount
    // still says 150.
    DrawsBackData.DrawsBackBall[2].resize(11);
    EXPECT_EQ(PastDrawsWindow(2, 70).back(), 10);
}

TEST_F(PredictionTableTest, MeasuresAreTakenOverTheWindowAlone)
{
    // The window is 81..150. Its average is (81 + 150) / 2 = 115.5, and with 70 entries the median
    // is the mean of the 35th and 36th values, 115 and 116.
    const WindowMeasures m = MeasureWindow(PastDrawsWindow(1, 70));
    EXPECT_EQ(m.min, 81);
    EXPECT_DOUBLE_EQ(m.avg, 115.5);
    EXPECT_DOUBLE_EQ(m.med, 115.5);
    EXPECT_EQ(m.max, 150);

    // 1..5: median 3 (not 2.5 as with an empty sixth element); empty entries are left out.
    const WindowMeasures five = MeasureWindow({1, 2, 3, 4, 5});
    EXPECT_EQ(five.med, 3);
    EXPECT_EQ(five.avg, 3);
    // The squared deviations from 3 are 4, 1, 0, 1 and 4, which sum to 10. Dividing by n = 5 gives
    // 2, so sqrt(2) shows the deviation divides by n and not by n - 1.
    EXPECT_DOUBLE_EQ(five.stdDev, std::sqrt(2.0));
    // NoValue entries are skipped, not counted as zero: the average is (4 + 8) / 2 = 6, not 12 / 4
    // = 3.
    const WindowMeasures gaps = MeasureWindow({chartkit::NoValue, 4, chartkit::NoValue, 8});
    EXPECT_EQ(gaps.min, 4);
    EXPECT_EQ(gaps.avg, 6);
}

TEST_F(PredictionTableTest, FillersWritePastRowsAndTheProjectedRow)
{
    // Both fillers are run on ordinary positions and on both bonus slots, each starting from an
    // empty table.
    for (auto fill : {&FillLowessTable, &FillLowessNDTable})
        for (int ball : {1, 4, kBonusBall1Slot, kBonusBall2Slot}) {
            ResetPredictionTable();
            fill(ball, 70);
            // For series Minimum to StdDev, rows 0..69 hold the window and row 70 holds the
            // projected value, while row 71 stays empty. The LOWESS series has nothing in row 70.
            ASSERT_EQ(PredictionTable.windowLength(ball), 70) << ball;
            // A straight line is its own LOWESS: row 0 the oldest draw, row 69 the newest.
            EXPECT_NEAR(PredictionTable.cell(ball, LowessSeries, 0).value, 81, 1e-9);
            EXPECT_NEAR(PredictionTable.cell(ball, LowessSeries, 69).value, 150, 1e-9);
            EXPECT_TRUE(PredictionTable.cell(ball, LowessSeries, 70).isEmpty());
            for (int s = MinimumSeries; s <= StdDevSeries; ++s) {
                EXPECT_FALSE(PredictionTable.projected(ball, s).isEmpty()) << ball << " series " << s;
                // projected(ball, s) is the very cell at row windowLength (70 here), not a copy.
                EXPECT_EQ(&PredictionTable.projected(ball, s), &PredictionTable.cell(ball, s, 70));
                EXPECT_TRUE(PredictionTable.cell(ball, s, 71).isEmpty());
            }
            // The projected minimum pulls the curve's end below the newest draw, the maximum does not.
            EXPECT_LT(PredictionTable.projected(ball, MinimumSeries).value,
                      PredictionTable.projected(ball, MaximumSeries).value);
        }
    // Other slots are untouched.
    EXPECT_TRUE(PredictionTable.cell(8, LowessSeries, 0).isEmpty());
    EXPECT_TRUE(PredictionTable.cell(9, AverageSeries, 0).isEmpty());
}

TEST_F(PredictionTableTest, EveryBallKeepsItsOwnSlot)
{
    // Pick 12 lets slots 8, 11 and 12 be filled. Each ball's values k*3 + j % 7 are offset by its
    // own number, so every slot's contents differ.
    CurrentGame.Pick = 12;
    Arrays(150, [](int k, int j) { return std::optional<double>(k * 3 + (j % 7)); });
    FillLowessTable(1, 70);
    FillLowessTable(8, 70);
    const auto ball1 = Slot(1);
    const auto ball8 = Slot(8);
    FillLowessTable(11, 70);
    FillLowessNDTable(12, 70);
    FillLowessTable(kBonusBall1Slot, 70);
    FillLowessNDTable(kBonusBall2Slot, 70);
    // Refilling slot 1 with the same data reproduces it exactly, and slot 8 is unchanged. This
    // shows the fills of other slots in between wrote nothing into slots 1 or 8.
    FillLowessTable(1, 70);
    EXPECT_EQ(Slot(1), ball1);
    EXPECT_EQ(Slot(8), ball8);
    // Ball 11's values sit 30 above ball 1's (3 × (11 − 1)), so its slot cannot equal slot 1.
    EXPECT_NE(Slot(11), ball1);
}

TEST_F(PredictionTableTest, ShorterWindowLeavesNothingOfTheLongerOne)
{
    // A 150 window fills rows up to 150. Refilling with 70 must also clear rows 71..151, not only
    // overwrite rows 0..70.
    FillLowessTable(3, 150);
    ASSERT_FALSE(PredictionTable.cell(3, AverageSeries, 150).isEmpty());
    FillLowessTable(3, 70);
    EXPECT_EQ(PredictionTable.windowLength(3), 70);
    for (int s = 0; s < kPredictionSeries; ++s)
        for (int r = 71; r <= 151; ++r)
            EXPECT_TRUE(PredictionTable.cell(3, s, r).isEmpty()) << s << "/" << r;
}

TEST_F(PredictionTableTest, AnotherGameReadsAsEmpty)
{
    FillLowessTable(2, 70);
    ASSERT_FALSE(PredictionTable.projected(2, AverageSeries).isEmpty());
    // Changing DrawID alone, without any refill, makes reads empty and windowLength 0.
    CurrentGame.DrawID = QStringLiteral("512");
    EXPECT_TRUE(PredictionTable.projected(2, AverageSeries).isEmpty());
    EXPECT_EQ(PredictionTable.windowLength(2), 0);
    // Filling for the new game drops the old game's other slots too.
    FillLowessTable(3, 70);
    CurrentGame.DrawID = QStringLiteral("511");
    EXPECT_TRUE(PredictionTable.cell(2, LowessSeries, 0).isEmpty());
}

TEST_F(PredictionTableTest, GuardsLeaveTheTableAlone)
{
    // A zero DrawCount, and later a zero Pick, each stop the filler before it writes anything.
    DrawStats.DrawCount = 0;
    FillLowessTable(1, 70);
    EXPECT_EQ(PredictionTable.windowLength(1), 0);
    DrawStats.DrawCount = 400;
    CurrentGame.Pick = 0;
    FillLowessNDTable(1, 70);
    EXPECT_EQ(PredictionTable.windowLength(1), 0);
    // A header with Pick above 12: positions 1 and 2 and the bonus balls still run.
    CurrentGame.Pick = 13;
    for (int ball : {1, 2, 3, 12, 13})
        FillLowessTable(ball, 70);
    EXPECT_EQ(PredictionTable.windowLength(1), 70);
    EXPECT_EQ(PredictionTable.windowLength(2), 70);
    EXPECT_EQ(PredictionTable.windowLength(3), 0);
    EXPECT_EQ(PredictionTable.windowLength(12), 0);
    EXPECT_EQ(PredictionTable.windowLength(13), 70);
    // Addresses outside the table.
    EXPECT_FALSE(PredictionTable.set(0, 0, 0, 1));
    EXPECT_FALSE(PredictionTable.set(1, 6, 0, 1));
    EXPECT_FALSE(PredictionTable.set(1, 0, kPredictionRows, 1));
    EXPECT_TRUE(PredictionTable.cell(15, 0, 0).isEmpty());
}

TEST_F(PredictionTableTest, PositionOneStaysAtOneOrAbove)
{
    // The values alternate between 0 and 0.5, all below 1, so any value of 1 or more in slot 1 can
    // only come from the position-one floor.
    Arrays(150, [](int, int j) { return std::optional<double>(j % 2 ? 0 : 0.5); });
    FillLowessTable(1, 10);
    FillLowessTable(3, 10);
    for (int s = MinimumSeries; s <= StdDevSeries; ++s)
        for (int r = 0; r <= 10; ++r) {
            const PredictionCell& c = PredictionTable.cell(1, s, r);
            ASSERT_FALSE(c.isEmpty());
            EXPECT_GE(c.value, 1) << s << "/" << r;
        }
    // The floored average is stored as a Whole cell and prints as "1".
    EXPECT_EQ(PredictionTable.cell(1, AverageSeries, 0).kind, PredictionCell::Whole);
    EXPECT_EQ(PredictionTable.cell(1, AverageSeries, 0).text(), "1");
    // Series 0 and other positions are stored as smoothed.
    EXPECT_EQ(PredictionTable.cell(1, LowessSeries, 0).kind, PredictionCell::Real);
    EXPECT_LT(PredictionTable.cell(1, LowessSeries, 0).value, 1);
    EXPECT_LT(PredictionTable.projected(3, MinimumSeries).value, 1);
    EXPECT_EQ(PredictionTable.projected(3, MinimumSeries).kind, PredictionCell::Real);
}

TEST_F(PredictionTableTest, RegressionValueFollowsTheBasisFlags)
{
    // Sorted, the window is 2, 10, 44, 45. The median is (10 + 44) / 2 = 27 and the average is 101
    // / 4 = 25.25.
    const std::vector<double> w{10, 44, 45, 2};   // avg 25.25, med 27, min 2, max 45
    const struct { int avg, dev, max, med, min; double next; } cases[] = {
        {-1, 0, 0, 0, 0, 25.25},
        {0, 0, -1, 0, 0, 45},
        {0, 0, 0, -1, 0, 27},
        {-1, 0, 0, 0, -1, 2},          // the last flag tested wins
        {0, 0, 0, 0, 0, 99},           // none set: NextValue kept as it was
    };
    for (const auto& c : cases) {
        auto& o = GraphOptions;
        o.LowessUseAvg = int16_t(c.avg);
        o.LowessUseStdDev = int16_t(c.dev);
        o.LowessUseMax = int16_t(c.max);
        o.LowessUseMed = int16_t(c.med);
        o.LowessUseMin = int16_t(c.min);
        // With no basis flag set, NextValue is first set to 99 so the check shows the call leaves
        // it untouched.
        if (c.avg == 0 && c.max == 0 && c.med == 0 && c.min == 0)
            BallPredictionStats[3].NextValue = 99;
        GetBallRegressionValue(w, 3);
        EXPECT_DOUBLE_EQ(BallPredictionStats[3].NextValue, c.next);
    }
    // Min and Med are written on every call, whichever flags are set.
    EXPECT_EQ(BallPredictionStats[3].Min, 2);
    EXPECT_EQ(BallPredictionStats[3].Med, 27);
    // Bonus balls are 99 and 100; other numbers change nothing.
    GetBallRegressionValue(w, 99);
    GetBallRegressionValue(w, 100);
    GetBallRegressionValue({1, 1}, 13);
    GetBallRegressionValue({1, 1}, 101);
    EXPECT_EQ(BallPredictionStats[13].Max, 45);
    EXPECT_EQ(BallPredictionStats[14].Max, 45);
    EXPECT_EQ(BallPredictionStats[4].Max, 0);
}

TEST_F(PredictionTableTest, CellTextUsesAPointInEveryLocale)
{
    // German formatting uses a decimal comma, yet text() must still print "2.5".
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // beginSlot(5, 3) opens a window of three rows. Row 1 is set with the extra true argument and
    // reads back as "7", while row 2 is never set and prints an empty string.
    PredictionTable.beginSlot(5, 3);
    PredictionTable.set(5, AverageSeries, 0, 2.5);
    PredictionTable.set(5, AverageSeries, 1, 7, true);
    EXPECT_EQ(PredictionTable.cell(5, AverageSeries, 0).text(), "2.5");
    EXPECT_EQ(PredictionTable.cell(5, AverageSeries, 1).text(), "7");
    EXPECT_EQ(PredictionTable.cell(5, AverageSeries, 2).text(), "");
}

} // namespace
