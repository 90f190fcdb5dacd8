// Hover sentences of the enlarged graph window, on the worked examples: count
// bars, LOWESS and trend points, moving series, last out, next due, the
// distributions, and the guards on numbers and counts.
#include <gtest/gtest.h>

#include "statistics/hover_data.h"
#include "statistics/large_graph_hover.h"

using namespace ixo;
using test::Game;

namespace {

// One hover expectation: the hotspot title as a chart writes it, and the caption the enlarged
// window must show; an empty caption means the title is recognised but gives no sentence.
struct Case {
    QString title;
    QString caption;
};

// Every case must come back as Shown, even with an empty caption, which keeps "nothing to say"
// apart from the ClearOnly result in FrameStops; each failure streams the title so the failing
// case is named.
void Check(const HoverData& d, std::initializer_list<Case> cases)
{
    for (const Case& c : cases) {
        const HoverOutcome o = LargeHoverSentence(c.title, d);
        EXPECT_EQ(o.kind, HoverOutcome::Kind::Shown) << c.title.toStdString();
        EXPECT_EQ(o.caption, c.caption) << c.title.toStdString();
    }
}

} // namespace

// A title with no comma, an empty field after the tag, or no text at all is refused before its tag
// is read: ClearOnly with no caption.
TEST(LargeGraphHover, FrameStops)
{
    const HoverData d = Game(6, 49, 100);
    for (const QString t : {"no comma", "[BarAll],,3", ""}) {
        const HoverOutcome o = LargeHoverSentence(t, d);
        EXPECT_EQ(o.kind, HoverOutcome::Kind::ClearOnly) << t.toStdString();
        EXPECT_TRUE(o.caption.isEmpty());
    }
}

TEST(LargeGraphHover, AppearanceBars)
{
    // Each average below is the 100 draws divided by the stored count, to three significant
    // figures: 100 / 12 = 8.33, 100 / 7 = 14.2, 100 / 3 = 33.3.
    HoverData d = Game(7, 49, 100);
    // Row 0 feeds [BarAll], row k feeds [BarB<k>], and rows 13 and 14 feed the two bonus bars. The
    // count shown comes from this table, so "[BarB1],4", which has no count field, still reads 3
    // times.
    d.AppearanceCounts[3][7] = 12;
    d.AppearanceCounts[0][4] = 7;
    d.AppearanceCounts[14][4] = 5;
    d.AppearanceCounts[1][4] = 3;
    d.AppearanceCounts[2][4] = 4;
    d.AppearanceCounts[7][4] = 100;
    d.AppearanceCounts[13][55] = 2;   // a bonus number above the main pool
    // A zero count drops the average clause and leaves the caption ending in a colon. Number 55 is
    // above 49 but still reads on a bonus bar, while 50 on a main position reads nothing. Tags
    // match exactly, so a lower-case tag or a space before the comma reads nothing.
    Check(d, {
        {"[BarB3],7,12", "Number 7 appeared as the 3rd number 12 times : Average of every 8.33 draws"},
        {"[BarAll],9,0", "Number 9 has appeared 0 times :"},
        {"[BarAll],4,7", "Number 4 has appeared 7 times : Average every 14.2 draws"},
        {"[BarBB2],4,5", "Number 4 has appeared 5 times : an average of every 20 draws"},
        {"[BarB1],4", "Number 4 appeared as a lowest number 3 times : Average of every 33.3 draws"},
        {"[BarB2],4,4", "Number 4 appeared as the 2nd number 4 times : Average of every 25 draws"},
        {"[BarB7],4,100", "Number 4 appeared as the 7th number 100 times : Average of every 1 draws"},
        {"[BarB9],4,0", "Number 4 appeared as the 9th number 0 times :"},
        {"[BarBB1],55,2", "Number 55 has appeared 2 times : an average of every 50 draws"},
        // Numbers outside the pool (or the tables) read nothing.
        {"[BarB3],50,1", ""},
        {"[BarAll],-2,1", ""},
        {"[BarBB1],100,1", ""},
        {"[barall],4,7", ""},
        {"[BarAll] ,4,7", ""},
    });
}

TEST(LargeGraphHover, PredictionPoints)
{
    // DrawsBack supplies the "past 70 draws" wording, and BallSelectorText supplies the "Ball
    // Placement" label of every LOWESS point, whatever B index the tag carries.
    HoverData d = Game(6, 49, 100);
    d.DrawsBack = 70;
    d.BallSelectorText = "Ball 3";
    // Values print to one decimal, so 23.4517 reads 23.4. A "+1" in the draws-ago field turns a
    // point into the next-draw prediction. An [LBall] title with no value field reads nothing.
    Check(d, {
        {"[Lowess B5],15,23.4517", "Ball Placement Ball 3 : Number 15 : Lowess Curve Value 23.4 : 15 draws ago"},
        {"[Lowess B1],15,23.4517", "Ball Placement Ball 3 : Number 15 : Lowess Curve Value 23.4 : 15 draws ago"},
        // The whole draws-ago figure, not its first two characters.
        {"[Lowess B2],120,23.4517", "Ball Placement Ball 3 : Number 120 : Lowess Curve Value 23.4 : 120 draws ago"},
        {"[Lowess B1],+1,24.1234", "The New LOWESS Curve Value for the +1 Prediction Will Be Around 24.1"},
        {"[LBall 3],15,23", "Ball 23 appeared as the 3rd ball 15 draws ago"},
        {"[LBall 12],+1,24.5",
         "Based on A LOWESS Regression of The Past 70 Draws the Next Draws 12th Number will be Around Ball 24.5"},
        {"[LBall 1],15", ""},
        {"[Trend Ball 3],15,23", "Ball Placement 3rd : Ball Number 23 appeared 15 draws ago"},
        {"[Trend Bonus Ball 2],4,9", "Ball Placement 2nd bonus ball : Ball Number 9 appeared 4 draws ago"},
        {"[movMinBall 1],15,3",
         "15 Draws ago  :  Moving Minimum :  Ball 3 used to calculate lower limit of LOWESS"},
        {"[movAvgBall 1],15,3.5",
         "15 Draws ago  :  Moving Average :  Ball 3.5 used to calculate medium value of LOWESS"},
        {"[movMaxBall 1],15,31",
         "15 Draws ago  :  Moving Maximum :  Ball 31 used to calculate upper limit of LOWESS"},
    });
    // tipText keeps the value field as written, unrounded.
    EXPECT_EQ(LargeHoverSentence("[Lowess B4],15,23.4517", d).tipText, "23.4517");

    // The projected point names a range only once the trends report worked one out.
    const QString lead = "Based on the trend line of the past 70 draws ";
    // Until TrendRangeKnown is set, the projected point refers to the trends report instead of
    // naming a range, and the title's 7 is not used.
    EXPECT_EQ(LargeHoverSentence("[Trend Ball 1],+1,7", d).caption,
              lead + "no range is predicted yet for the next draws 1st number (run the trends report)");
    // The stored range prints as whole numbers: the low of -0.4 reads 1 and the high of 6.5 reads
    // 6. The bonus projection shares the same range.
    d.TrendRangeKnown = true;
    d.TrendRangeLow = -0.4;
    d.TrendRangeHigh = 6.5;
    Check(d, {
        {"[Trend Ball 1],+1,7", lead + "it is predicted that the next draws 1st number will be between 1 and 6"},
        {"[Trend Bonus Ball 2],+1,7",
         lead + "it is predicted that the next draws 2nd bonus ball number will be between 1 and 6"},
    });
}

TEST(LargeGraphHover, LastOutAndNextDue)
{
    HoverData d = Game(6, 49, 120);
    d.AppearanceCounts[0][7] = 7;
    d.DrawsSinceLastSeen[0][7] = 4;
    d.AppearanceCounts[3][17] = 5;
    d.DrawsSinceLastSeen[3][17] = 26;
    d.AppearanceCounts[1][8] = 1;
    d.AppearanceCounts[2][8] = 1;
    d.DrawsSinceLastSeen[2][8] = 4;
    d.AppearanceCounts[4][9] = 2;
    d.AppearanceCounts[13][3] = 12;
    d.DrawsSinceLastSeen[13][3] = 1;
    // On the positional next-due bars the draws-since figure is shown plus one, so 26 reads 27 and
    // 4 reads 5, while 0 reads "Appeared in the last draw". A count of 1 reads "once", and the due
    // figure is the title's third field. A zero count, a number outside the tables or a missing
    // field reads nothing.
    Check(d, {
        {"[BarLastOut+],7,120", "Ball 7 has never appeared in 120 draws"},
        {"[BarLastOut+],7,119", "Ball 7 last appeared 119 draws ago"},
        {"[BarNextDue-],7,-3",
         "Ball 7 appeared 7 times in 120 draws, on average every 17.14 draws and last appeared 4 draws ago making it "
         "due -3 draws ago"},
        {"[BarNextDue+],7,13",
         "Ball 7 appeared 7 times in 120 draws, on average every 17.14 draws and last appeared 4 draws ago making it "
         "due in 13 draws time"},
        // Never drawn: no division by a count of 0, no sentence.
        {"[BarNextDue+],8,0", ""},
        {"[BarNextDue+],60,0", ""},
        {"[BarNextDueB3-],17,-3",
         "17 appeared as the 3rd ball 5 times in 120 draws: Avg every 24 draws: Last appeared 27 draws ago: "
         "Overdue by -3 draws."},
        {"[BarNextDueB1+],8,119",
         "8 appeared as the 1st ball once in 120 draws: Avg every 120 draws: Appeared in the last draw: "
         "Due to appear in 119 draws"},
        {"[BarNextDueB2+],8,115",
         "8 appeared as the 2nd ball once in 120 draws: Avg every 120 draws: Last appeared 5 draws ago: "
         "Due to appear in 115 draws"},
        {"[BarNextDueB4+],9,59",
         "9 appeared as the 4th ball 2 times in 120 draws: Avg every 60 draws: Appeared in the last draw: "
         "Due to appear in 59 draws."},
        {"[BarNextDueBB1-],3,-1",
         "3 appeared as the bonus ball 12 times in 120 draws: Avg every 10 draws: Last appeared 2 draws ago: "
         "Overdue by -1 draws."},
        {"[BarNextDueB5+],9,3", ""},
        {"[BarNextDueB3-],150,-3", ""},
        {"[BarNextDueB3-],17", ""},
    });
    // With 150 draws the average is 150 / 7 = 21.428…, shown as 21.42, so the figure is cut to two
    // decimals, not rounded.
    d.DrawCount = 150;
    EXPECT_TRUE(LargeHoverSentence("[BarNextDue+],7,1", d).caption.contains("on average every 21.42 draws"));
}

TEST(LargeGraphHover, DistributionBars)
{
    // Counts print with thousands separators. The B1 normal-distribution tag and layered tag 01
    // give the same sentence, the layered tag needs a two-digit position, and the All bar has no
    // distribution sentence.
    const HoverData d = Game(6, 59, 1000);
    const QString sentence = "12 occurs in the 1st ball position 1,533,939 times in the UK Lotto 6/59 draw ";
    Check(d, {
        {"[NormalDistributionBarB1],12,1533939", sentence},
        {"[Distribution_Layered_01],12,1533939", sentence},
        {"[Distribution_Layered_10],12,1234567",
         "12 occurs in the 10th ball position 1,234,567 times in the UK Lotto 6/59 draw "},
        {"[NormalDistributionBarAll],12,1533939", ""},
        {"[Distribution_Layered_1],12,1533939", ""},
    });
}
