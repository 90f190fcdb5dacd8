// Chart count arrays, sum range and the small shared figures.
#include "database_fixture.h"

namespace ixo::test {
namespace {

// Tests the arrays behind the number charts, the next-due and percentage texts, the ball filter
// reset and a game's sum range. BuildNumberArrays and DoData fill GraphCounts from the DrawStats
// tables, sized by CurrentGame.Pool. NextDueValue, PercentText and DoDistrubution derive figures
// from DrawStats and CurrentGame. The plain TEST cases run without the fixture and put back the
// globals they change themselves.
class GraphCountsTest : public DatabaseTest {};

TEST_F(GraphCountsTest, ArraysFollowPickAndBonusFlags)
{
    CurrentGame.Pick = 5;
    CurrentGame.Pool = 50;
    CurrentGame.BB1 = 0;
    CurrentGame.BB2 = 1;
    // Selection 0 feeds GraphData, position 5 feeds GraphBall[5], and selection 14 feeds
    // GraphBonusBall2 because BB2 is set.
    DrawStats.AppearanceCounts[0][7] = 12;
    DrawStats.AppearanceCounts[5][50] = 3;
    DrawStats.AppearanceCounts[14][2] = 4;
    ASSERT_TRUE(BuildNumberArrays());
    // Arrays have Pool + 1 entries, 51 here, with entry 0 empty and GraphNumbers[i] equal to i.
    EXPECT_EQ(GraphCounts.GraphData.size(), 51u);
    EXPECT_EQ(GraphCounts.GraphData[7], 12);
    EXPECT_EQ(GraphCounts.GraphData[8], 0);
    EXPECT_EQ(GraphCounts.GraphBall[5][50], 3);
    EXPECT_EQ(GraphCounts.GraphBonusBall2[2], 4);
    EXPECT_EQ(GraphCounts.GraphNumbers[50], 50);
    EXPECT_FALSE(GraphCounts.GraphData[0].has_value());
    // Positions 6 to 12, above Pick 5, still get full-size arrays, only with empty entries.
    for (int k = 6; k <= 12; ++k) {
        ASSERT_EQ(GraphCounts.GraphBall[k].size(), 51u);
        EXPECT_FALSE(GraphCounts.GraphBall[k][1].has_value()) << k;
    }
    // BB1 0 likewise leaves the first bonus array full size but empty.
    EXPECT_EQ(GraphCounts.GraphBonusBall1.size(), 51u);
    EXPECT_FALSE(GraphCounts.GraphBonusBall1[2].has_value());
}

TEST_F(GraphCountsTest, PoolAboveNinetyNineAndPoolZero)
{
    CurrentGame.Pick = 5;
    // Pool 120 sizes the axis to 121 entries, but data reaches only index 99, the statistics
    // tables' last index, so entry 100 is empty.
    CurrentGame.Pool = 120;
    ASSERT_TRUE(BuildNumberArrays());
    EXPECT_EQ(GraphCounts.GraphNumbers.size(), 121u);
    EXPECT_EQ(GraphCounts.GraphNumbers[120], 120);
    EXPECT_EQ(GraphCounts.GraphData[99], 0);
    EXPECT_FALSE(GraphCounts.GraphData[100].has_value());

    // Pool 0 makes both builders fail: BuildNumberArrays keeps the previous 121-entry axis, while
    // DoData leaves a single empty entry.
    CurrentGame.Pool = 0;
    EXPECT_FALSE(BuildNumberArrays());
    EXPECT_EQ(GraphCounts.GraphNumbers.size(), 121u);  // kept
    EXPECT_FALSE(DoData(0));
    EXPECT_EQ(GraphCounts.GraphData.size(), 1u);
    EXPECT_FALSE(GraphCounts.GraphData[0].has_value());
}

TEST(NextDueValue, CutsDecimalsButNeverTheWholePart)
{
    const struct {
        int drawCount;
        double appearances;
        double since;
        const char* text;
    } cases[] = {
        {89, 9, 3, "5.88"},  {89, 9, 12, "-3.11"}, {89, 0, 5, "0"},       {500, 4, 0, "124"},
        {501, 4, 0, "124."}, {92, 9, 9, "0.22"},   {100000, 8, 5, "12494"}, {60, 4, 9, "5"},
        {72, 7, 0, "9.28"},  {2, 1, 41, "-40"},    {10, 1, 30000, "-29991"},
    };
    // The cases fit (DrawCount - appearances) / appearances - since, cut rather than rounded. For
    // example, 89, 9 and 3 give 80 / 9 - 3 = 5.888, shown as 5.88; 501, 4 and 0 give 124.25, shown
    // as 124.; and 10, 1 and 30000 keep all of -29991. No appearances gives 0.
    for (const auto& c : cases) {
        DrawStats.DrawCount = c.drawCount;
        EXPECT_EQ(NextDueValue(c.appearances, c.since), c.text) << c.drawCount << "/" << c.appearances << " - " << c.since;
    }
    // Resets the record because this test sets the global DrawCount without the fixture.
    DrawStats = DrawStatsRecord{};
}

TEST(PercentText, ShortFormsAndNeverLikelyForZero)
{
    const struct {
        int64_t total;
        int64_t count;
        const char* text;
    } cases[] = {{0, 5, "0.0%"},   {200, 200, "100%"}, {200, 50, "25.00%"}, {200, 0, "0.00%"},
                 {1, 0, "0.00%"},  {3, 1, "33.33%"},   {3, 2, "66.67%"},    {200, -4, "0.00%"},
                 {8, 1, "12.50%"}, {160, 23, "14.38%"}, {20000, 201, "1.01%"}, {800, 1, "0.13%"},
                 {100, 250, "250.00%"}};
    // The results are count / total * 100 rounded to two decimals, so 23 of 160, which is 14.375,
    // shows as 14.38. A total of 0 gives 0.0%, a count equal to the total gives 100%, and a
    // negative count gives 0.00%.
    for (const auto& c : cases)
        EXPECT_EQ(PercentText(c.total, c.count), c.text) << c.total << "/" << c.count;
}

TEST(BallFilters, MakeAllBallFiltersFalseClearsAllFifteen)
{
    // Sets all fifteen filters to -1 so that a zero afterwards proves each one was cleared, while
    // BB1 shows the game itself is left alone.
    for (int k = 1; k <= 12; ++k)
        BallFilters.Ball[k] = -1;
    BallFilters.BonusBall1 = BallFilters.BonusBall2 = BallFilters.AllNumbers = -1;
    CurrentGame.BB1 = 1;
    MakeAllBallFiltersFalse();
    for (int k = 1; k <= 12; ++k)
        EXPECT_EQ(BallFilters.Ball[k], 0) << k;
    EXPECT_EQ(BallFilters.BonusBall1 | BallFilters.BonusBall2 | BallFilters.AllNumbers, 0);
    EXPECT_EQ(CurrentGame.BB1, 1);
    CurrentGame = {};
}

TEST(SumRange, AnyValidGameGetsItsRange)
{
    const struct {
        int pick;
        int pool;
        int32_t min;
        int32_t max;
    } cases[] = {
        {5, 50, 15, 240}, {3, 9, 6, 24},    {4, 77, 10, 302}, {6, 49, 21, 279}, {6, 46, 21, 261},
        {6, 59, 21, 339}, {7, 47, 28, 308}, {1, 9, 1, 9},     {2, 20, 3, 39},   {12, 80, 78, 894},
    };
    // Min is 1 + 2 + ... + Pick and max is the sum of the Pick highest numbers; for Pick 5 and
    // Pool 50 that is 15 and 46 + 47 + 48 + 49 + 50 = 240.
    for (const auto& c : cases) {
        CurrentGame.Pick = static_cast<int16_t>(c.pick);
        CurrentGame.Pool = static_cast<int16_t>(c.pool);
        DoDistrubution();
        EXPECT_EQ(DrawStats.SumMin, c.min) << c.pick << "-" << c.pool;
        EXPECT_EQ(DrawStats.SumMax, c.max) << c.pick << "-" << c.pool;
    }
    // Invalid games leave the last range.
    for (auto [pick, pool] : {std::pair{0, 50}, {13, 80}, {6, 5}}) {
        // Pick 0, Pick 13 and a Pool of 5 below a Pick of 6 are each rejected; 78 and 894 are the
        // 12-from-80 range of the last valid case.
        CurrentGame.Pick = static_cast<int16_t>(pick);
        CurrentGame.Pool = static_cast<int16_t>(pool);
        DoDistrubution();
        EXPECT_EQ(DrawStats.SumMin, 78);
        EXPECT_EQ(DrawStats.SumMax, 894);
    }
    CurrentGame = {};
    DrawStats = DrawStatsRecord{};
}

} // namespace
} // namespace ixo::test
