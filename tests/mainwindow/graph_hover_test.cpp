// Hover sentences of the main window's charts, on the examples of their
// descriptions, with the English numbered texts.
#include <gtest/gtest.h>

#include <QHash>

#include "core/language.h"
#include "charts/graph_hover.h"

using namespace ixo;

namespace {

QString English(int16_t id, int16_t ordinal)
{
    // Built once on first call; each id maps to the English text the hover code asks for,
    // including the doubled space in 122 that the expected Lowess sentence repeats.
    static const QHash<int, QString> t{
        {109, "Number"}, {110, "draws"}, {111, "appears as the lowest ball in"},
        {112, "appears as the #th# ball in"}, {121, "appearances as a lowest ball in"},
        {122, "appearances as a #th#  ball in"}, {128, "unique combinations in the"},
        {130, "Ball"}, {131, "appeared as the"}, {132, "draws ago"},
        {133, "Based on A LOWESS Regression of The Past"}, {136, "ball once in"},
        {137, "draws: Avg every"}, {138, "draws: Appeared in the last draw:"},
        {140, "Average of every"}, {141, "an average of every"}, {142, "appeared as a lowest number"},
        {143, "appeared as the #th# number"}, {149, "has appeared"}, {264, "Ball Placement"},
        {265, "Ball Number"}, {266, "appeared"}};
    // An id missing from the table gives a default, empty QString from QHash::value, and that text
    // still passes through FillOrdinal with the ordinal.
    return FillOrdinal(t.value(id), ordinal);
}

// The UK English locale groups thousands with a comma and uses a period for decimals, so 20700 is
// expected as "20,700". DrawCount 1000 is the divisor behind the appearance averages; each test
// fills only the fields its sentences read.
HoverData Base()
{
    HoverData d;
    d.text = English;
    d.locale = QLocale(QLocale::English, QLocale::UnitedKingdom);
    d.DrawCount = 1000;
    return d;
}

// Because this also expects Kind::Shown, a case expecting "" through Caption means the tag was
// recognised but produced no sentence, unlike a ClearOnly outcome.
QString Caption(const HoverData& d, const QString& title)
{
    const HoverOutcome o = HoverSentence(title, d);
    EXPECT_EQ(o.kind, HoverOutcome::Kind::Shown) << title.toStdString();
    return o.caption;
}

} // namespace

TEST(GraphHover, SplitKeepsFurtherCommasInFifthField)
{
    // Only the first four commas split, so "4,5,6" stays whole as the fifth field; with no comma,
    // or an empty title, the list holds just the original string.
    EXPECT_EQ(SplitHotSpotTitle("[A],1,2,3,4,5,6"), (QStringList{"[A]", "1", "2", "3", "4,5,6"}));
    EXPECT_EQ(SplitHotSpotTitle("no comma"), QStringList{"no comma"});
    EXPECT_EQ(SplitHotSpotTitle(""), QStringList{""});
}

TEST(GraphHover, FrameStopsAndUnmatchedTags)
{
    const HoverData d = Base();
    struct Case { QString title; HoverOutcome::Kind kind; };
    // Text without a bracketed tag, an empty x label or an empty title only clears the hover. The
    // other rows are Shown but captionless: lower-case or unbracketed tags and near-miss names are
    // not matched.
    const Case cases[] = {
        {"1 combinations 1712304: US$ 1712304M (20%)", HoverOutcome::Kind::ClearOnly},
        {"[BarAll],,123", HoverOutcome::Kind::ClearOnly},
        {"", HoverOutcome::Kind::ClearOnly},
        {"[NormalDistributionBarAll],7,123", HoverOutcome::Kind::Shown},
        {"[Avg B1],7,123", HoverOutcome::Kind::Shown},
        {"[barall],7,123", HoverOutcome::Kind::Shown},
        {"BarAll,7,123", HoverOutcome::Kind::Shown},
        {"[LowessND B1],3,17", HoverOutcome::Kind::Shown},
        {"[LBBall1ND],3,17", HoverOutcome::Kind::Shown},
    };
    for (const Case& c : cases) {
        const HoverOutcome o = HoverSentence(c.title, d);
        EXPECT_EQ(o.kind, c.kind) << c.title.toStdString();
        // Neither outcome kind may carry a caption here.
        EXPECT_TRUE(o.caption.isEmpty()) << c.title.toStdString();
    }
}

TEST(GraphHover, DistributionSentences)
{
    HoverData d = Base();
    d.Region = "UK";
    d.DrawName = "Lotto";
    d.Pick = 5;
    d.Pool = 35;
    // The ordinal comes from the tag suffix (B2 gives "2nd"), the x label leads, and the value is
    // grouped by the locale; the trailing space is part of the expected text.
    const QString expected = "10 occurs in the 2nd ball position 20,700 times in the UK Lotto 5/35 draw ";
    EXPECT_EQ(Caption(d, "[NormalDistributionBarB2],10,20700"), expected);
    // The two-digit suffix 02 selects the same position as B2, so both families give one sentence.
    EXPECT_EQ(Caption(d, "[Distribution_Layered_02],10,20700"), expected);
    EXPECT_EQ(Caption(d, "[Distribution_Layered_10],3,5"), "3 occurs in the 10th ball position 5 times in the UK Lotto 5/35 draw ");
    EXPECT_EQ(Caption(d, "[NormalDistributionBarB10],3,5"), "3 occurs in the 10th ball position 5 times in the UK Lotto 5/35 draw ");
    // No value, a value or x label that is not a number: no sentence.
    EXPECT_EQ(Caption(d, "[NormalDistributionBarB2],10"), "");
    EXPECT_EQ(Caption(d, "[NormalDistributionBarB2],10,abc"), "");
    EXPECT_EQ(Caption(d, "[NormalDistributionBarB2],ten,20700"), "");
    // Tags that only look alike.
    EXPECT_EQ(Caption(d, "[Distribution_Layered_2],10,20700"), "");
    EXPECT_EQ(Caption(d, "[NormalDistributionBarB13],10,20700"), "");
}

TEST(GraphHover, AppearanceSentences)
{
    HoverData d = Base();
    // Row 0 holds all appearances, rows 1 to 12 the ball positions, and BarBB1/BarBB2 read rows 13
    // and 14; column is the ball number.
    d.AppearanceCounts[0][7] = 123;
    d.AppearanceCounts[1][7] = 12;
    d.AppearanceCounts[3][7] = 12;
    d.AppearanceCounts[14][7] = 8;
    d.AppearanceCounts[11][7] = 3;
    d.AppearanceCounts[12][7] = 1;
    // Averages are DrawCount over the loaded count, cut to four characters: 1000/123 = 8.1300…
    // shows "8.13", 1000/3 = 333.33… shows "333.", 1000/12 shows "83.3". A zero count ends the
    // sentence at ":" with no average.
    const struct { QString title; QString caption; } cases[] = {
        {"[BarAll],7,123", "Number 7 appeared 123 times : Average every 8.13 draws"},
        {"[BarB1],7,12", "Number 7 appeared as a lowest number 12 times : Average of every 83.3 draws"},
        {"[BarB3],7,12", "Number 7 appeared as the 3rd number 12 times : Average of every 83.3 draws"},
        {"[BarBB2],7,8", "Number 7 has appeared 8 times : an average of every 125 draws"},
        {"[BarB5],7,0", "Number 7 appeared as the 5th number 0 times :"},
        {"[BarB11],7,3", "Number 7 appeared as the 11th number 3 times : Average of every 333. draws"},
        {"[BarB12],7,1", "Number 7 appeared as the 12th number 1 times : Average of every 1000 draws"},
        {"[BarBB1],7,0", "Number 7 has appeared 0 times :"},
        // The count comes from the loaded counts, not from the title's value.
        {"[BarAll],7,999", "Number 7 appeared 123 times : Average every 8.13 draws"},
        // Index outside the tables, or not a number: no sentence.
        {"[BarAll],100,1", ""},
        {"[BarAll],-1,1", ""},
        {"[BarAll],x7,1", ""},
        {"[BarB13],7,1", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Caption(d, c.title), c.caption) << c.title.toStdString();

    // 20000/3 = 6666.67 shows "6666", so the average is cut, not rounded to 6667.
    d.DrawCount = 20000;
    d.AppearanceCounts[0][7] = 3;
    EXPECT_EQ(Caption(d, "[BarAll],7,3"), "Number 7 appeared 3 times : Average every 6666 draws");
}

TEST(GraphHover, AppearanceAverageUsesTheUsersDecimalSeparator)
{
    HoverData d = Base();
    // The average follows the locale's decimal separator: 8.13 becomes "8,13".
    d.locale = QLocale(QLocale::German, QLocale::Germany);
    d.AppearanceCounts[0][7] = 123;
    EXPECT_EQ(Caption(d, "[BarAll],7,123"), "Number 7 appeared 123 times : Average every 8,13 draws");
}

TEST(GraphHover, LastOutAndNextDueSentences)
{
    HoverData d = Base();
    d.DrawCount = 500;
    d.AppearanceCounts[0][23] = 60;
    // The all-numbers NextDue sentence shows this 2 unchanged, while the per-position sentences
    // add one: 3 becomes "4 draws ago", 40 becomes "41".
    d.DrawsSinceLastSeen[0][23] = 2;
    d.AppearanceCounts[0][7] = 70;
    d.DrawsSinceLastSeen[0][7] = 9;
    d.AppearanceCounts[1][23] = 12;
    d.DrawsSinceLastSeen[1][23] = 3;
    d.AppearanceCounts[13][5] = 1;
    // Zero draws since last seen reads as "Appeared in the last draw", and a count of 1 reads as
    // "once".
    d.DrawsSinceLastSeen[13][5] = 0;
    d.AppearanceCounts[3][31] = 25;
    d.DrawsSinceLastSeen[3][31] = 40;
    // LastOut uses the title value as draws ago, and a value equal to DrawCount (500) reads as
    // never appeared. NextDue averages are cut to five characters: 500/70 = 7.1428… shows "7.142".
    // "+" tags say "due in … time" or "Due to appear"; "-" tags say "due … ago" or "Overdue by".
    const struct { QString title; QString caption; } cases[] = {
        {"[BarLastOut+],17,9", "Ball 17 last appeared 9 draws ago"},
        {"[BarLastOut+],9,0", "Ball 9 last appeared 0 draws ago"},
        {"[BarLastOut+],5,500", "Ball 5 has never appeared in 500 draws"},
        {"[BarLastOut+],5,abc", ""},
        {"[BarNextDue+],23,5.33",
         "Ball 23 appeared 60 times in 500 draws, on average every 8.333 draws and last appeared 2 draws ago "
         "making it due in 5.33 draws time"},
        {"[BarNextDue-],7,-2.85",
         "Ball 7 appeared 70 times in 500 draws, on average every 7.142 draws and last appeared 9 draws ago "
         "making it due -2.85 draws ago"},
        {"[BarNextDue+],8,0", ""},
        {"[BarNextDueB1+],23,37.6",
         "23 appeared as the 1st ball 12 times in 500 draws: Avg every 41.66 draws: Last appeared 4 draws ago: "
         "Due to appear in 37.6 draws."},
        {"[BarNextDueBB1+],5,499",
         "5 appeared as the bonus ball once in 500 draws: Avg every 500 draws: Appeared in the last draw: "
         "Due to appear in 499 draws."},
        {"[BarNextDueB3-],31,-21",
         "31 appeared as the 3rd ball 25 times in 500 draws: Avg every 20 draws: Last appeared 41 draws ago: "
         "Overdue by -21 draws."},
        {"[BarNextDueB2+],31,0", ""},
        {"[BarNextDueB3-],120,-21", ""},
        {"[BarNextDueB13+],31,1", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Caption(d, c.title), c.caption) << c.title.toStdString();

    // A value of 0 still yields a sentence when the count is non-zero, so the empty captions for
    // ball 8 and B2/31 come from their zero counts.
    HoverData one = Base();
    one.DrawCount = 1;
    one.AppearanceCounts[1][7] = 1;
    EXPECT_EQ(Caption(one, "[BarNextDueB1+],7,0"),
              "7 appeared as the 1st ball once in 1 draws: Avg every 1 draws: Appeared in the last draw: "
              "Due to appear in 0 draws.");
}

TEST(GraphHover, TrendSentences)
{
    HoverData d = Base();
    d.DrawsBack = 70;
    // The x label is the draws-ago figure and the value the ball number; "1  draws" keeps its
    // double space.
    EXPECT_EQ(Caption(d, "[Trend Ball 1],1,8"), "Ball Placement 1st : Ball Number 8 appeared 1  draws ago");
    EXPECT_EQ(Caption(d, "[Trend Ball 3],12,27"), "Ball Placement 3rd : Ball Number 27 appeared 12  draws ago");
    // No range before the trends report worked one out (not "between 1 and 0").
    EXPECT_EQ(Caption(d, "[Trend Ball 1],+1,30"),
              "Based on the trend line of the past 70 draws no range is predicted yet for the next draws 1st number "
              "(run the trends report)");
    d.TrendRangeKnown = true;
    // Bounds are rounded half to even and the low bound is raised to at least 1: 2.5 gives 2, 33.5
    // gives 34, 6.5 gives 6, -3 and 0.4 give 1. "Bonus Ball 1" reads as "bonus ball", "Bonus Ball
    // 2" as "2nd bonus ball".
    const struct { double low, high; QString tag; QString caption; } ranges[] = {
        {21.3, 33.7, "[Trend Ball 3]", "3rd number will be between 21 and 34"},
        {0.4, 6.5, "[Trend Bonus Ball 1]", "bonus ball number will be between 1 and 6"},
        {-3, 32.5, "[Trend Bonus Ball 2]", "2nd bonus ball number will be between 1 and 32"},
        {2.5, 33.5, "[Trend Ball 12]", "12th number will be between 2 and 34"},
    };
    for (const auto& r : ranges) {
        d.TrendRangeLow = r.low;
        d.TrendRangeHigh = r.high;
        EXPECT_EQ(Caption(d, r.tag + ",+1,0"),
                  "Based on the trend line of the past 70 draws it is predicted that the next draws " + r.caption);
    }
    // " +1" is a past-draw label, not the projected point.
    EXPECT_TRUE(Caption(d, "[Trend Ball 1], +1,8").startsWith("Ball Placement 1st"));
}

TEST(GraphHover, LowessSentences)
{
    HoverData d = Base();
    d.DrawName = "Lotto";
    d.DrawCount = 712;
    d.DrawsBack = 70;
    d.BallSelectorText = "Ball 1";
    d.AppearanceCounts[1][7] = 12;
    d.AppearanceCounts[2][17] = 9;
    // For LBallND the fourth field is the ball, the tag digit the position, and the count comes
    // from AppearanceCounts[position][ball] (12 and 9 here); a missing or out-of-range ball gives
    // no sentence. Lowess curve values are cut to one decimal: 23.4567 gives 23.4, -0.25 gives
    // -0.2. The placement text comes from BallSelectorText, not the tag digit, and tipText carries
    // the raw value even when it is not a number. The moving-average row for ball 2 gives no
    // caption, while ball 1 does.
    const struct { QString title; QString caption; QString tip; } cases[] = {
        {"[LBallND 1],15,850668,7",
         "Number 7 appears as the lowest ball in 850,668 unique combinations in the Lotto: 12 appearances as a "
         "lowest ball in 712 draws", ""},
        {"[LBallND 2],15,575360,17",
         "Number 17 appears as the 2nd ball in 575,360 unique combinations in the Lotto: 9 appearances as a 2nd  "
         "ball in 712 draws", ""},
        {"[LBallND 2],15,575360", "", ""},
        {"[LBallND 2],15,575360,150", "", ""},
        {"[LBall 1],15,23", "Ball 23 appeared as the 1st Ball 15 draws ago", ""},
        {"[LBall 1],1,8", "Ball 8 appeared as the 1st Ball 1 draws ago", ""},
        {"[LBall 3],+1,24",
         "Based on A LOWESS Regression of The Past 70 Draws the Next Draws 3rd Number will be Around Ball 24", ""},
        {"[Lowess B1],15,23.4567", "Ball Placement Ball 1 : Number 15 : Lowess Curve Value 23.4 : 15 draws ago",
         "23.4567"},
        {"[Lowess B1],+1,21.987", "The New LOWESS Curve Value for the +1 Prediction Will Be Around 21.9", "21.987"},
        {"[Lowess B2],105,7", "Ball Placement Ball 1 : Number 105 : Lowess Curve Value 7 : 105 draws ago", "7"},
        {"[Lowess B2],3,-0.25", "Ball Placement Ball 1 : Number 3 : Lowess Curve Value -0.2 : 3 draws ago", "-0.25"},
        {"[Lowess B2],3,oops", "", "oops"},
        {"[movMaxBall 1],15,31",
         "15 Draws ago  :  Moving Maximum :  Ball 31 used to calculate upper limit of LOWESS", ""},
        {"[movMinBall 1],15,3", "15 Draws ago  :  Moving Minimum :  Ball 3 used to calculate lower limit of LOWESS",
         ""},
        {"[movAvgBall 1],15,3.5",
         "15 Draws ago  :  Moving Average :  Ball 3.5 used to calculate medium value of LOWESS", ""},
        {"[movAvgBall 2],15,3.5", "", ""},
    };
    for (const auto& c : cases) {
        const HoverOutcome o = HoverSentence(c.title, d);
        EXPECT_EQ(o.caption, c.caption) << c.title.toStdString();
        EXPECT_EQ(o.tipText, c.tip) << c.title.toStdString();
    }
    d.BallSelectorText = "All Numbers";
    EXPECT_TRUE(Caption(d, "[Lowess B3],4,12").startsWith("Ball Placement All Numbers : Number 4"));
}

TEST(GraphHover, TrendRangeIsKnownOnceTheReportWorkedOneOut)
{
    // TrendRangeSource is shared state, so it is saved here and restored at the end to keep other
    // tests unaffected.
    const auto saved = TrendRangeSource;
    TrendRangeSource = {};
    EXPECT_FALSE(HoverDataFromShared("").TrendRangeKnown);
    // A (0, 0) pair counts as no range, the same as an empty source.
    TrendRangeSource = [] { return std::pair{0.0, 0.0}; };   // not run for this chart
    EXPECT_FALSE(HoverDataFromShared("").TrendRangeKnown);
    // Any other pair marks the range known and its second member becomes TrendRangeHigh.
    TrendRangeSource = [] { return std::pair{12.0, 17.5}; };
    const HoverData d = HoverDataFromShared("");
    EXPECT_TRUE(d.TrendRangeKnown);
    EXPECT_EQ(d.TrendRangeHigh, 17.5);
    TrendRangeSource = saved;
}
