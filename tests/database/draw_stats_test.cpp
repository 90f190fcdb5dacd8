// The statistics record's three routines.
#include "database_fixture.h"

namespace ixo::test {
namespace {

// Tests the draw statistics record: clearing it, aging the draws-since-last-seen tables, counting
// single numbers and the state a full load leaves. DrawStats keeps two tables, AppearanceCounts
// and DrawsSinceLastSeen, indexed by selection and then by number. Selection 0 is any position, 1
// to 12 are the main positions, and 13 and 14 are the two bonus balls. CurrentGame decides which
// selections each routine touches and how far along the numbers it goes.
class DrawStatsTest : public DatabaseTest {};

TEST_F(DrawStatsTest, ClearAllResetsCountsAndGameButKeepsSumRangeAndId)
{
    // Seeds one value of each kind so the checks show what DrawsClearAll wipes (the counts, the
    // draw count, the due intervals, the game's numbers, name and region) and what it keeps (the
    // sum range, DrawID and DateFormat).
    DrawStats.AppearanceCounts[3][7] = 4;
    DrawStats.DrawsSinceLastSeen[14][99] = 2;
    DrawStats.DrawCount = 9;
    DrawStats.SumMin = 15;
    DrawStats.SumMax = 240;
    PositionDue.DueInterval[1].assign(51, 3);
    CurrentGame = {"511", "Euro Millions", "UK", "DD/MM/YY", 5, 50, 1, 1, 12, 12};
    DrawsClearAll();
    EXPECT_EQ(DrawStats.AppearanceCounts[3][7], 0);
    EXPECT_EQ(DrawStats.DrawsSinceLastSeen[14][99], 0);
    EXPECT_EQ(DrawCount, 0);
    EXPECT_EQ(DrawStats.SumMin, 15);
    EXPECT_EQ(DrawStats.SumMax, 240);
    EXPECT_FALSE(PositionDue.isBuilt());
    EXPECT_EQ(CurrentGame.Pick, 0);
    EXPECT_EQ(CurrentGame.Pool, 0);
    EXPECT_EQ(CurrentGame.BB1 + CurrentGame.BB2 + CurrentGame.BB1Pool + CurrentGame.BB2Pool, 0);
    EXPECT_EQ(CurrentGame.DrawName, "");
    EXPECT_EQ(CurrentGame.Region, "");
    EXPECT_EQ(CurrentGame.DrawID, "511");
    EXPECT_EQ(CurrentGame.DateFormat, "DD/MM/YY");
}

TEST_F(DrawStatsTest, AddToLastOutCountsOnlyUsedTablesUpToPool)
{
    // With Pick 2, BB1 0 and BB2 1, the aged tables are 0, 1, 2 and 14. Two calls leave 2 at every
    // index from 0 through Pool, while index 60, past Pool 59, stays 0.
    CurrentGame.Pick = 2;
    CurrentGame.Pool = 59;
    CurrentGame.BB1 = 0;
    CurrentGame.BB2 = 1;
    AddToLastOut();
    AddToLastOut();
    for (int s : {0, 1, 2, 14}) {
        EXPECT_EQ(DrawStats.DrawsSinceLastSeen[s][0], 2) << s;
        EXPECT_EQ(DrawStats.DrawsSinceLastSeen[s][59], 2) << s;
        EXPECT_EQ(DrawStats.DrawsSinceLastSeen[s][60], 0) << s;
    }
    // Positions above Pick and the unused first bonus table are never aged.
    for (int s : {3, 12, 13})
        EXPECT_EQ(TableSum(DrawStats.DrawsSinceLastSeen[s]), 0) << s;

    CurrentGame.Pool = 120;  // beyond the tables: stops at 99
    AddToLastOut();
    // Index 99 was past Pool in the first two calls, so this single increment shows the third call
    // reached the tables' last index.
    EXPECT_EQ(DrawStats.DrawsSinceLastSeen[0][99], 1);
}

TEST_F(DrawStatsTest, BonusNumbersAboveThePoolAgeLikeTheOthers)
{
    CurrentGame.Pick = 5;
    CurrentGame.Pool = 20;
    CurrentGame.BB1 = 1;
    CurrentGame.BB1Pool = 26;
    AddToLastOut();
    // Drawing 25 resets its age, so it ends at 2 and 26 ends at 3. 27, past BB1Pool 26, stays 0,
    // so the bonus table ages up to BB1Pool even though that is above Pool.
    CountDrawnNumber(kBonus1Selection, 25);
    AddToLastOut();
    AddToLastOut();
    EXPECT_EQ(DrawStats.DrawsSinceLastSeen[kBonus1Selection][25], 2);
    EXPECT_EQ(DrawStats.DrawsSinceLastSeen[kBonus1Selection][26], 3);
    EXPECT_EQ(DrawStats.DrawsSinceLastSeen[kBonus1Selection][27], 0);
    EXPECT_EQ(DrawStats.DrawsSinceLastSeen[1][26], 0);  // main tables stop at Pool
}

TEST_F(DrawStatsTest, AddNumberCountsOneToNinetyNineOnly)
{
    const struct {
        int32_t number;
        int countedAt;  // -1: nowhere
    } cases[] = {{7, 7}, {1, 1}, {99, 99}, {0, -1}, {-3, -1}, {100, -1}, {123, -1}};
    for (const auto& c : cases) {
        // Each case starts from an empty record so the table sum counts only this call; the
        // argument must come back unchanged.
        DrawStats = DrawStatsRecord{};
        int32_t n = c.number;
        AddNumber(n);
        EXPECT_EQ(n, c.number);
        EXPECT_EQ(TableSum(DrawStats.AppearanceCounts[0]), c.countedAt < 0 ? 0 : 1) << c.number;
        if (c.countedAt >= 0) {
            EXPECT_EQ(DrawStats.AppearanceCounts[0][c.countedAt], 1) << c.number;
        }
    }
}

TEST_F(DrawStatsTest, LoadedStatisticsFollowTheInvariants)
{
    // Pick 5, no bonus balls, ten draws: number 9 only in the third draw, 33 in the last.
    QStringList draws;
    // Only draw 3 has 9 and only draw 10 has 33, so 9 is 7 draws old (draws 4 to 10) and 33 is 0.
    // 20 is never drawn and gets all 10, and 5 last appeared in draw 9, one draw back.
    for (int i = 1; i <= 10; ++i)
        draws << (i == 3 ? "01 02 03 04 09" : i == 10 ? "01 02 03 04 33" : "01 02 03 04 05");
    InstallActiveDrawFile("ten.ixodb", DrawFileBytes(GameHeader(5, 40, 0, 0), draws));
    LoadActive();
    // Each of the five positions takes one number per draw, hence a sum of 10; with no bonus
    // balls, tables 6 to 14 stay empty.
    for (int s = 1; s <= 5; ++s)
        EXPECT_EQ(TableSum(DrawStats.AppearanceCounts[s]), 10) << s;
    for (int s = 6; s <= 14; ++s) {
        EXPECT_EQ(TableSum(DrawStats.AppearanceCounts[s]), 0) << s;
        EXPECT_EQ(TableSum(DrawStats.DrawsSinceLastSeen[s]), 0) << s;
    }
    EXPECT_EQ(DrawStats.DrawsSinceLastSeen[0][20], 10);  // never drawn
    EXPECT_EQ(DrawStats.DrawsSinceLastSeen[0][9], 7);
    EXPECT_EQ(DrawStats.DrawsSinceLastSeen[5][9], 7);
    EXPECT_EQ(DrawStats.DrawsSinceLastSeen[0][33], 0);
    EXPECT_EQ(DrawStats.DrawsSinceLastSeen[5][33], 0);
    EXPECT_EQ(DrawStats.DrawsSinceLastSeen[5][5], 1);
    EXPECT_EQ(DrawStats.DrawsSinceLastSeen[0][41], 0);  // above Pool: untouched
}

} // namespace
} // namespace ixo::test
