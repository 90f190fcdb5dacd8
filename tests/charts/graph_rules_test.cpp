// The graph area's rules without a window: draw range, draws-back clamp,
// restored settings, per-position kinds and the chart area's notices.
#include <gtest/gtest.h>

#include "charts/graph_rules.h"

using namespace ixo;

TEST(GraphRules, DrawRangeFromTheRangeBoxes)
{
    const struct { QString start, end; bool boxesLoaded, loaded; int first, last; } cases[] = {
        {"1", "89", true, true, 1, 89},
        {"12", "99999", false, false, 12, 0},      // not loaded yet: only the start is read
        {"1", "99999", true, true, 1, 99999},      // a file of exactly 99,999 draws
        {" 3 ", "40 draws", true, true, 3, 40},    // leading numbers, blanks skipped
        {"", "", true, true, 0, 0},
        {"2.5", "3.5", true, true, 2, 4},          // halves to even
        {"40000", "1000000", true, true, 40000, 1000000},  // past 16 bits
        {"abc", "9e12", true, true, 0, 2147483647},
    };
    for (const auto& c : cases) {
        const DrawRangeChoice r = ReadDrawRange(c.start, c.end, c.boxesLoaded);
        const std::string at = (c.start + '|' + c.end).toStdString();
        EXPECT_EQ(r.loaded, c.loaded) << at;
        EXPECT_EQ(r.start, c.first) << at;
        EXPECT_EQ(r.end, c.last) << at;
    }
}

TEST(GraphRules, DrawsBackClamp)
{
    const struct { int back, count, max, after; bool told; } cases[] = {
        {70, 89, 150, 70, false},
        {89, 89, 150, 89, false},
        {120, 89, 150, 89, true},     // more than the file holds
        {150, 200, 100, 100, false},  // never past the window's capacity
        {150, 120, 100, 100, true},   // both
        {30, 0, 150, 30, false},      // no draws: nothing to compare against
        {150, 40000, 150, 150, false},
    };
    for (const auto& c : cases) {
        const DrawsBackClamp r = ClampDrawsBack(int16_t(c.back), c.count, int16_t(c.max));
        EXPECT_EQ(r.drawsBack, c.after) << c.back << "/" << c.count << "/" << c.max;
        EXPECT_EQ(r.toDrawCount, c.told) << c.back << "/" << c.count << "/" << c.max;
    }
    EXPECT_EQ(DrawsBackAdjustedText(89),
              "The draw file contains 89 draws\r\nThe draw range will be adjusted automatically");
}

TEST(GraphRules, RestoredDrawsBackCaption)
{
    const struct { QString step, caption, shown; } cases[] = {
        {"45", "Draws: 45", "Draws: 45"},
        {"45", "Ziehungen: 45", "Ziehungen: 45"},  // a translated caption naming the same number stays
        {"45", "Draws: 60", "Draws: 45"},          // a caption that disagrees is rebuilt
        {"45", "", "Draws: 45"},
        {"many", "Draws: 45", "Draws: 70"},        // the fallback never keeps the stored caption
        {"151", "Draws: 151", "Draws: 70"},
        {" 45 ", "Draws:45", "Draws:45"},
        {"70", "Draws 70", "Draws 70"},            // a stored caption without the colon stays
        {"70", "Draws 7", "Draws: 70"},
        {"70", "Draws 70x", "Draws: 70"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RestoredDrawsBackCaption(c.step, c.caption), c.shown) << c.step.toStdString() << "|"
                                                                       << c.caption.toStdString();
}

TEST(GraphRules, RestoredLimitsAreWholeNumbersKeptApart)
{
    const struct { QString cold, hot; double coldAfter, hotAfter; } cases[] = {
        {"10", "30", 10, 30},
        {"", "", 8, 24},           // missing: the limits in use stay
        {"-1", "101", 8, 24},      // outside 0..100
        {"7.5", "x", 8, 24},       // not whole numbers
        {"0", "100", 0, 100},
        {"40", "30", 29, 30},      // crossing pair: cold comes below hot
        {"5", "0", 0, 0},          // hot 0: cold cannot go below 0
    };
    for (const auto& c : cases) {
        GraphOptionsValues o;   // cold 8, hot 24
        RestoreLimits(c.cold, c.hot, o);
        EXPECT_EQ(o.LimitCold, c.coldAfter) << c.cold.toStdString() << "|" << c.hot.toStdString();
        EXPECT_EQ(o.HotLimit, c.hotAfter) << c.cold.toStdString() << "|" << c.hot.toStdString();
    }
}

TEST(GraphRules, KindsThatChooseOnePosition)
{
    const struct { const char* family; const char* kind; bool perPosition, limits, ballSelector; } cases[] = {
        {"Counts", "Appearances", false, false, true},
        {"Counts", "Distribution", true, false, true},
        {"Counts", "Layered Distribution", true, false, false},
        {"Counts", "Last Out", false, true, true},
        {"Counts", "Next Due", false, false, true},
        {"Predictions", "LOWESS", false, false, true},
        {"Predictions", "LOWESS ND", true, false, true},
        {"Predictions", "Trends", true, false, true},
        {"Predictions", "Layered Distribution", false, false, false},
        {"Other", "Versus", false, false, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsPerPositionKind(c.family, c.kind), c.perPosition) << c.family << " " << c.kind;
        EXPECT_EQ(ShowsLimitPanel(c.kind), c.limits) << c.kind;
        EXPECT_EQ(ShowsBallSelector(c.kind), c.ballSelector) << c.kind;
    }
    BallFilterFlags f;
    EXPECT_TRUE(NoBallChosen(f));
    f.AllNumbers = -1;
    EXPECT_TRUE(NoBallChosen(f));
    f.Ball[12] = -1;
    EXPECT_FALSE(NoBallChosen(f));
    f.Ball[12] = 0;
    f.BonusBall2 = -1;
    EXPECT_FALSE(NoBallChosen(f));
    EXPECT_EQ(PerPositionBall("All Numbers"), "Ball 1");
    EXPECT_EQ(PerPositionBall("Ball 3"), "Ball 3");
}

TEST(GraphRules, ChartAreaNotices)
{
    const auto draws = [](int count, bool filtered, int fileDraws) {
        DrawStatsRecord d;
        d.DrawCount = count;
        d.Filtered = filtered;
        d.FileDraws = fileDraws;
        return d;
    };
    const struct { bool procedure, drawn; DrawStatsRecord draws; ChartNotice notice; } cases[] = {
        {true, true, draws(89, false, 89), ChartNotice::None},
        {false, false, draws(89, false, 89), ChartNotice::NotBuilt},
        {true, false, draws(89, false, 89), ChartNotice::NothingDrawn},
        {true, true, draws(0, false, 0), ChartNotice::NoDraws},
        {false, false, draws(0, false, 0), ChartNotice::NoDraws},
        {true, true, draws(11, true, 89), ChartNotice::None},
        {true, false, draws(0, true, 89), ChartNotice::FilterKeptNone},
        {false, false, draws(0, true, 89), ChartNotice::FilterKeptNone},
        {true, false, draws(0, true, 0), ChartNotice::NoDraws},  // the file itself holds none
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChartNoticeFor(c.procedure, c.drawn, c.draws), c.notice)
            << c.procedure << c.drawn << c.draws.DrawCount << c.draws.Filtered << c.draws.FileDraws;
    EXPECT_EQ(ChartNoticeText(ChartNotice::NotBuilt, "Predictions ", "Versus"),
              "The graph \"Predictions Versus\" is not built yet.");
    EXPECT_TRUE(ChartNoticeText(ChartNotice::None, "Counts", "Appearances").isEmpty());

    // A filter described in no words still gives the draws it read.
    DrawStats = draws(0, true, 89);
    EXPECT_EQ(ChartNoticeText(ChartNotice::FilterKeptNone, "Counts", "Appearances"),
              "The draw filter kept none of the 89 draws.");
    DrawStats = DrawStatsRecord{};
}
