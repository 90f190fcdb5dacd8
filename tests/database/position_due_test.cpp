// Placement due figures.
#include "database_fixture.h"

namespace ixo::test {
namespace {

class PositionDueTest : public DatabaseTest {
protected:
    void game(int pick, int pool)
    {
        CurrentGame.Pick = static_cast<int16_t>(pick);
        CurrentGame.Pool = static_cast<int16_t>(pool);
        // A nonzero draw count lets BuildBallPositionStats build; with a count of zero it builds
        // nothing, as the last test shows.
        DrawStats.DrawCount = 10;
    }
    QList<int32_t> intervals(int k) const
    {
        const auto& v = PositionDue.DueInterval[k];
        // Entry 0 is dropped, so list index i holds the figure for number i + 1.
        return QList<int32_t>(v.begin() + 1, v.end());
    }
};

TEST_F(PositionDueTest, IntervalsOfAFiveFromSevenGame)
{
    game(5, 7);
    BuildBallPositionStats();
    // Five from seven gives 21 sets. Number 1 is the smallest in 15 of them (21/15 = 1.4 -> 1),
    // number 2 in 5 (4.2 -> 4) and number 3 in one (21). Numbers 4 to 7 never are, so they get 0.
    EXPECT_EQ(intervals(1), QList<int32_t>({1, 4, 21, 0, 0, 0, 0}));
    EXPECT_EQ(intervals(3), QList<int32_t>({0, 0, 4, 2, 4, 0, 0}));  // 21 / 6 = 3.5 -> 4
    for (int k = 6; k <= 12; ++k) {
        EXPECT_EQ(PositionDue.DueInterval[k].size(), 8u) << k;
        EXPECT_EQ(intervals(k), QList<int32_t>(7, 0)) << k;
        EXPECT_EQ(PositionDue.DueCountdown[k], std::vector<int32_t>(8, 0)) << k;
    }
}

TEST_F(PositionDueTest, CountdownIsRoundedOnceAfterTheSubtraction)
{
    const struct {
        int drawsSince;
        int32_t countdown;
    } cases[] = {{5, -2}, {2, 2}, {0, 4}, {3, 1}};  // round(3.5 - d), halves away from zero
    for (const auto& c : cases) {
        game(5, 7);
        DrawStats.DrawsSinceLastSeen[3][3] = c.drawsSince;
        BuildBallPositionStats();
        EXPECT_EQ(PositionDue.DueCountdown[3][3], c.countdown) << c.drawsSince;
    }
}

TEST_F(PositionDueTest, DefaultGameFigures)
{
    game(5, 50);
    BuildBallPositionStats();
    EXPECT_EQ(PositionDue.DueInterval[1][1], 10);  // 2,118,760 / 211,876
    EXPECT_EQ(PositionDue.DueInterval[1][2], 11);  // 10.89
    // The largest number as fifth has as many sets as number 1 as first, so the figure is the
    // same.
    EXPECT_EQ(PositionDue.DueInterval[5][50], 10);
    EXPECT_EQ(PositionDue.DueInterval[1][47], 0);  // 47 cannot be the smallest of five
}

TEST_F(PositionDueTest, NothingWithoutDrawsOrPlacementCounts)
{
    game(5, 7);
    DrawStats.DrawCount = 0;
    BuildBallPositionStats();
    EXPECT_FALSE(PositionDue.isBuilt());

    game(5, 7);
    BuildBallPositionStats();
    game(13, 40);  // no placement rows: all zero, sized for the new pool
    BuildBallPositionStats();
    EXPECT_EQ(intervals(1), QList<int32_t>(40, 0));
    EXPECT_EQ(PositionDue.DueCountdown[1], std::vector<int32_t>(41, 0));

    // A build with no draws must leave these tables as they were.
    const PositionDueRecord before = PositionDue;
    DrawStats.DrawCount = 0;
    BuildBallPositionStats();
    EXPECT_EQ(PositionDue.DueInterval, before.DueInterval);
}

} // namespace
} // namespace ixo::test
