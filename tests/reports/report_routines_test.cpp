/*
 * Checks the report formatting helpers on their own: dash rules sized by pick, colour choosers
 * that map a share, a countdown or a count to a colour, and text bars. Colours are compared as the
 * number r + 256·g + 65536·b, which Colour from the fixture builds. These helpers read no game
 * state, so the tests need no loaded game.
 */
#include "report_fixture.h"
#include "reports/report_routines.h"

namespace ixo::test {
namespace {

TEST(ReportRoutines, DashRulesBySize)
{
    // Expected rule lengths for pick 0 to 13. Pick 0 and pick 13 give an empty rule, as does -1
    // below.
    const int lengths[] = {0, 44, 73, 112, 152, 202, 251, 270, 290, 313, 332, 352, 389, 0};
    for (int pick = 0; pick <= 13; ++pick) {
        const QString rule = GetDashLine(pick);
        EXPECT_EQ(rule.size(), lengths[pick]) << pick;
        // The rule contains dashes only.
        EXPECT_EQ(rule.count(QLatin1Char('-')), rule.size());
    }
    EXPECT_EQ(GetDashLine(-1), "");
}

// Grey shading by share: a reference of 0 or a value of 0 gives light grey, a negative value gives
// 200 grey, and a value at or above the reference gives blue. The other expected greys follow 220
// - 2 × percentage. For example 181/400 = 45.25% gives 129.5, which becomes 130, and 183/400 =
// 45.75% gives 128.5, which becomes 128, so ties go to the even value.
TEST(ReportRoutines, PercentColourBands)
{
    const struct {
        int64_t reference, value;
        QString colour;
    } cases[] = {
        {0, 0, Colour(240, 240, 240)},   {7, 0, Colour(240, 240, 240)},   {0, 5, Colour(100, 100, 255)},
        {10, -3, Colour(200, 200, 200)}, {1, 25, Colour(100, 100, 255)},  {10, 10, Colour(100, 100, 255)},
        {100, 99, Colour(22, 22, 22)},   {100, 50, Colour(120, 120, 120)}, {3, 1, Colour(153, 153, 153)},
        {8, 1, Colour(195, 195, 195)},   {200, 1, Colour(219, 219, 219)}, {400, 181, Colour(130, 130, 130)},
        {400, 183, Colour(128, 128, 128)}, {10000, 9999, Colour(20, 20, 20)},
        // Counts beyond 32 bits (twelve of 99) still shade by their share.
        {int64_t(1) << 40, int64_t(1) << 39, Colour(120, 120, 120)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PercentColour(c.reference, c.value), c.colour) << c.reference << " " << c.value;
}

// Each band edge is tested from both sides: -101/-100, -51/-50, 0.5/1, 10/11, 1000/1001 and
// 2000/2001. A value of 0.5 stays in the band below 1.
TEST(ReportRoutines, CountdownColourBandEdges)
{
    const struct {
        double x;
        QString colour;
    } cases[] = {
        {-101, "255"},     {-100, "3289855"},  {-51, "3289855"},  {-50, "6579455"},   {0, "6579455"},
        {0.5, "6579455"},  {1, "1376020"},     {10, "1376020"},   {11, "16737380"},   {1000, "16737380"},
        {1001, "16724530"}, {2000, "16724530"}, {2001, "16711680"}, {1e9, "16711680"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CountdownColour(c.x), c.colour) << c.x;
}

TEST(ReportRoutines, PaddingBarsAndCellColours)
{
    EXPECT_EQ(DL(100, 5), "    5");
    EXPECT_EQ(DL(5, 100), "100");
    EXPECT_EQ(DL(1000, -5), "    -5");
    EXPECT_EQ(DL(7, 7), "7");
    EXPECT_EQ(DL(15, 1), "  1");

    // A negative length gives no bar. Up to 60 gives length + 1 bars, and above 60 the bar stops
    // at 62 and the number is written after it.
    EXPECT_EQ(MakeBar(-1), "");
    EXPECT_EQ(MakeBar(0), "|");
    EXPECT_EQ(MakeBar(60), QString(61, '|'));
    EXPECT_EQ(MakeBar(61), QString(62, '|') + " 61");
    EXPECT_EQ(MakeBar(200), QString(62, '|') + " 200");

    EXPECT_EQ(LastOutColour(0, 0), Colour(220, 220, 220));  // the maximum first, even at 0
    // A nonzero count gives blue, while 0 against a maximum of 89 gives no colour at all.
    EXPECT_EQ(LastOutColour(12, 89), Colour(0, 0, 255));
    EXPECT_EQ(LastOutColour(0, 89), "");
    EXPECT_EQ(DrawsPastColour(0, 0), "255");                 // zero first, even when it is the maximum
    EXPECT_EQ(DrawsPastColour(40, 40), Colour(240, 240, 240));
    EXPECT_EQ(DrawsPastColour(40, 3), "0");
}

} // namespace
} // namespace ixo::test
