// The statistics window's bar descriptions on the worked 6/49 example and the
// cases around it: averages cut, never-drawn numbers, bonus balls, games
// without placement odds, and the handler that skips the bar described last.
#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextDocument>

#include "core/rich_text.h"
#include "statistics/bar_description.h"
#include "statistics/hover_data.h"

using namespace ixo;
using test::Game;

namespace {

// Joins the runs of one description into the plain text the box would show.
QString Text(const QString& tag, const QString& x, const HoverData& d)
{
    return DescriptionText(BarDescription(tag, x, d));
}

} // namespace

TEST(BarDescription, WorkedPositionAndAllNumbersExamples)
{
    // A game of 6 from 49 with 50 draws. Index 0 of AppearanceCounts holds the all-numbers count
    // and index 2 holds ball placement 2.
    HoverData d = Game(6, 49, 50);
    d.AppearanceCounts[2][12] = 4;
    d.AppearanceCounts[0][12] = 7;
    d.DrawsSinceLastSeen[2][12] = 3;
    // Worked figures: 50 / 4 = 12.5 draws, and 4 / 7 = 57.14%. The 726,495 combinations are 11 ×
    // C(37,4): 11 smaller numbers for ball 1 and 4 of the 37 larger. At one draw a week that is
    // 726,495 / 52 = 13,971.06 years.
    EXPECT_EQ(Text("[BarB2]", "12", d),
              " \r\nBall Placement 2 - Ball Number 12\r\n"
              "Appeared as ball placement 2 4 times\r\n"
              "Appears on average every 12.5 draws \r\n"
              "Number 12 last appeared 3 draws ago\r\n"
              "From a total of 7 appearances 57.14% have been as ball placement 2.\r\n"
              "There are 726,495 combinations in the UK Lotto where ball 12 appears as ball placement 2.\r\n"
              "If ball 12 were to appear once a week as ball placement 2 it would take 13,971.06 years to cover "
              "each combination assuming no repeats");

    // Figures stand in runs of their own, in the figure style.
    const DescriptionRuns runs = BarDescription("[BarB2]", "12", d);
    QStringList figures;
    for (const DescriptionRun& r : runs)
        if (r.style == DescriptionRun::Style::Figure)
            figures << r.text;
    // The 12 in the heading is not in the list: it belongs to the heading run, not a figure run.
    EXPECT_EQ(figures, (QStringList{"4", "12.5", "12", "3", "7", "57.14%", "726,495", "12", "12", "13,971.06"}));
    EXPECT_EQ(runs[0].style, DescriptionRun::Style::LeadBold);
    EXPECT_EQ(runs[1].style, DescriptionRun::Style::Heading);

    d.AppearanceCounts[0][1] = 6;
    d.DrawsSinceLastSeen[0][1] = 0;
    // 50 / 6 is cut to 8.333. 1,712,304 is C(48,5), and 1,712,304 / 52 = 32,928.92 years.
    EXPECT_EQ(Text("[BarAll]", "1", d),
              "\r\n1 has appeared 6 times in 50 draws.\r\n"
              "Appears on average every 8.333 draws \r\n"
              "Number 1 last appeared as a main ball 0 draws ago\r\n"
              "In the UK Lotto there are 1,712,304 combinations that contain the number 1\r\n"
              "If ball 1 were to appear once a week it would take 32,928.92 years to cover every combination "
              "assuming no repeats\r\n");
}

TEST(BarDescription, FiguresAndWordingAcrossCases)
{
    HoverData d = Game(6, 49, 50);
    d.AppearanceCounts[1][9] = 3;   // 50 / 3 is cut, not rounded
    d.AppearanceCounts[0][9] = 3;   // every appearance at position 1
    d.AppearanceCounts[13][40] = 2;
    d.AppearanceCounts[13][41] = 1;
    // Index 13 holds the first bonus ball, as the [BarBB1] cases below read it.
    d.DrawsSinceLastSeen[13][41] = 4;
    struct Case { QString tag, x; QString contains; };
    const Case cases[] = {
        {"[BarB1]", "9", "Appeared as the lowest ball 3 times\r\nAppears on average every 16.66 draws"},
        {"[BarB1]", "9", "3 appearances 100% have been as ball placement 1."},
        {"[BarB1]", "9", "where ball 9 is the lowest number."},
        {"[BarB1]", "9", "once a week as the lowest number it would take "},
        {"[BarB4]", "20", " \r\nBall Placement 4 - Ball Number 20\r\n20 has never appeared as ball placement 4 "},
        // A bonus ball drawn in the latest draw (0 draws since) was seen in the last draw.
        {"[BarBB1]", "40", "Number 40 last appeared as the bonus ball in the last draw\r\n"},
        {"[BarBB1]", "41", "Number 41 last appeared as the bonus ball 4 draws ago\r\n"},
        {"[BarBB1]", "41", "Appears as the bonus ball on average every 50 draws"},
        {"[BarBB2]", "41", "Bonus Ball 2 - Ball Number 41\r\n41 has never appeared as bonus ball 2 "},
        {"[BarAll]", "30", "\r\n30 has appeared 0 times in 50 draws.\r\n"},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(Text(c.tag, c.x, d).contains(c.contains))
            << c.tag.toStdString() << c.x.toStdString() << "\n" << Text(c.tag, c.x, d).toStdString();
    // A number that never appeared gets only the count sentence, with no average, odds or years.
    EXPECT_EQ(Text("[BarAll]", "30", d), "\r\n30 has appeared 0 times in 50 draws.\r\n");
    // The never-appeared wording starts with a plain lead run instead of the bold one.
    EXPECT_EQ(BarDescription("[BarB4]", "20", d)[0].style, DescriptionRun::Style::LeadPlain);

    d.DrawCount = 2001;
    d.AppearanceCounts[3][5] = 2;
    // 2001 / 2 = 1000.5, cut to five characters like 16.66 and 8.333 above, which leaves the
    // trailing point.
    EXPECT_TRUE(Text("[BarB3]", "5", d).contains("every 1000. draws"));

    // Tags of no statistics chart, numbers outside the pool or the tables: nothing.
    for (const auto& [tag, x] : {std::pair{"[BarB8]", "5"}, {"[barb1]", "9"}, {"[BarNextDue+]", "9"},
                                 {"[BarB1]", "50"}, {"[BarAll]", "-1"}, {"[BarBB1]", "100"}})
        EXPECT_TRUE(BarDescription(tag, x, d).isEmpty()) << tag << x;
    // Bonus numbers may lie above the main pool.
    d.Pool = 35;
    // With the main pool cut to 35, bonus number 44 is still described.
    d.AppearanceCounts[13][44] = 1;
    EXPECT_FALSE(BarDescription("[BarBB1]", "44", d).isEmpty());
}

TEST(BarDescription, GameWithoutPlacementOddsKeepsTheWords)
{
    // With a pool the odds tables do not serve, the position sentence keeps its words but leaves
    // the figures empty, hence the doubled spaces. The all-numbers sentence prints 0 and 0.00
    // instead.
    HoverData d = Game(6, 99, 10);   // a pool the odds tables do not serve
    d.AppearanceCounts[2][12] = 2;
    d.AppearanceCounts[0][12] = 2;
    d.AppearanceCounts[0][1] = 1;
    const QString position = Text("[BarB2]", "12", d);
    EXPECT_TRUE(position.contains("There are  combinations in the UK Lotto where ball 12")) << position.toStdString();
    EXPECT_TRUE(position.contains("it would take  years to cover")) << position.toStdString();
    const QString all = Text("[BarAll]", "1", d);
    EXPECT_TRUE(all.contains("there are 0 combinations")) << all.toStdString();
    EXPECT_TRUE(all.contains("it would take 0.00 years")) << all.toStdString();
}

TEST(BarDescription, HandlerSkipsTheBarDescribedLast)
{
    HoverData d = Game(5, 50, 20);
    d.AppearanceCounts[3][17] = 2;
    d.AppearanceCounts[0][17] = 5;
    BarDescriber h;
    // The hot spot is "tag,x" with optional fields after x. LastHotSpot stores tag and x joined
    // without the comma.
    const auto first = h.Describe("[BarB3],17", d);
    ASSERT_TRUE(first.has_value());
    EXPECT_TRUE(DescriptionText(*first).contains("Ball Placement 3 - Ball Number 17"));
    EXPECT_EQ(h.LastHotSpot, "[BarB3]17");
    // Only the tag and x decide sameness, so the extra third field does not make it a new bar.
    EXPECT_FALSE(h.Describe("[BarB3],17,2", d).has_value());   // same bar again
    const auto other = h.Describe("[BarAll],17,5", d);         // same number, other chart
    ASSERT_TRUE(other.has_value());
    EXPECT_TRUE(DescriptionText(*other).contains("17 has appeared 5 times"));
    // No x label: nothing changes.
    EXPECT_FALSE(h.Describe("[BarB3]", d).has_value());
    // An empty x field counts as no x label and leaves LastHotSpot at the previous bar.
    EXPECT_FALSE(h.Describe("[BarB3],,2", d).has_value());
    EXPECT_EQ(h.LastHotSpot, "[BarAll]17");
    // An unknown tag empties the box and is remembered.
    const auto unknown = h.Describe("[BarLastOut+],17,3", d);
    ASSERT_TRUE(unknown.has_value());
    EXPECT_TRUE(unknown->isEmpty());
    EXPECT_EQ(h.LastHotSpot, "[BarLastOut+]17");
}

TEST(BarDescription, WrittenRunsReplaceTheBox)
{
    HoverData d = Game(6, 49, 50);
    d.AppearanceCounts[2][12] = 4;
    d.AppearanceCounts[0][12] = 7;
    QTextDocument box;
    // Old text is written first, so the check below shows WriteDescription replaces the box rather
    // than adding to it.
    AddText(&box, 0, QString("0"), 0, 0, "old text", 0);
    WriteDescription(&box, BarDescription("[BarB2]", "12", d));
    const QString plain = BoxPlainText(&box);
    EXPECT_FALSE(plain.contains("old text"));
    EXPECT_TRUE(plain.startsWith(" \r\nBall Placement 2 - Ball Number 12\r\n")) << plain.toStdString();
    // The heading is bold in RGB(50, 50, 200); the words are plain black.
    const QTextBlock heading = box.findBlockByNumber(1);
    const QTextCharFormat hf = heading.begin().fragment().charFormat();
    EXPECT_EQ(hf.foreground().color(), QColor(50, 50, 200));
    EXPECT_EQ(hf.fontWeight(), QFont::Bold);
    const QTextCharFormat wf = box.findBlockByNumber(2).begin().fragment().charFormat();
    EXPECT_EQ(wf.foreground().color(), QColor(0, 0, 0));
    EXPECT_NE(wf.fontWeight(), QFont::Bold);
    // Writing no runs leaves the box empty.
    WriteDescription(&box, {});
    EXPECT_TRUE(BoxPlainText(&box).isEmpty());
}
