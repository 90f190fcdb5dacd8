// The draw information report: heading, draw line rank, prize levels and odds.
#include <gtest/gtest.h>

#include "common/tab_columns_probe.h"
#include "core/prize_odds.h"
#include "core/rich_text.h"
#include "mainwindow/draw_info.h"

using namespace ixo;

namespace {

// UK English is the default during each test so expected texts use comma grouping and a decimal
// point. TearDown returns to the C locale for later tests.
class DrawInfo : public testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

// Euro Millions as the default catalogue describes it.
DrawInfoGame EuroMillions()
{
    // Prize levels 5 to 2 carry "C" flags and levels 7, 6, 1 and 0 carry "." for the main balls
    // and both bonus sets. A "." level is left out, so no "1 of 5" line appears.
    DrawInfoGame g;
    g.pick = 5;
    g.pool = 50;
    g.bb1 = 1;
    g.bb2 = 1;
    g.drawId = "511";
    g.drawName = "Euro Millions";
    g.region = "United Kingdom";
    g.dateFormat = "DD/MM/YY";
    g.bb1Name = "Lucky Star";
    g.bb2Name = "Lucky Star";
    g.bb1PoolText = "11";
    g.bb2PoolText = "10";
    g.separatePool = "1";
    for (int k : {5, 4, 3, 2}) {
        g.prizeMB[k] = "C";
        g.prizeBB1[k] = "C";
        g.prizeBB2[k] = "C";
    }
    for (int k : {7, 6, 1, 0}) {
        g.prizeMB[k] = ".";
        g.prizeBB1[k] = ".";
        g.prizeBB2[k] = ".";
    }
    return g;
}

// The last draw of the default file: 17 21 35 41 45, stars 1 and 5, 10/09/10.
SelectedDrawRecord LastDefaultDraw()
{
    SelectedDrawRecord d;
    // BallValue and BonusValue are indexed from 1.
    const double balls[] = {17, 21, 35, 41, 45};
    for (int k = 1; k <= 5; ++k)
        d.BallValue[k] = balls[k - 1];
    d.BonusValue[1] = 1;
    d.BonusValue[2] = 5;
    d.DrawDate = "10/09/10";
    d.SelectedDrawIndex = 89;
    return d;
}

} // namespace

TEST_F(DrawInfo, LastDefaultDrawWithEveryPrizeLevel)
{
    // "Draw Line" ranks the draw among all C(50,5) = 2,118,760 lines. "5 of 5 + 2 Lucky" equals
    // 2,118,760 times 55, the ways to choose two stars from 11. "5 of 5" equals that figure
    // divided by 36, giving 3,236,994.44.
    const QString text = RunsText(DrawInfoRuns(EuroMillions(), LastDefaultDraw()));
    const QString lines[] = {
        "Draw Name:    \tUnited Kingdom Euro Millions\r\n",
        "Draw ID:      \t511\r\n",
        "Draw Type:    \tPick 5 from 50\r\n",
        "Draw Number:  \t89\r\n",
        "Winning Numbers: \t17 21 35 41 45\r\n",
        "Bonus Balls: \t1 5\r\n",
        "Draw Line: \t1,857,177 of 2,118,760\r\n",
        "5 of 5 + 2 Lucky\t1 in 116,531,800.0\r\n",
        "5 of 5 + 1 Lucky\t1 in 6,473,988.89\r\n",
        "5 of 5\t \t1 in 3,236,994.44\r\n",
        "4 of 5 + 2 Lucky\t1 in 517,919.11\r\n",
        "4 of 5 + 1 Lucky\t1 in 28,773.28\r\n",
        "4 of 5\t \t1 in 14,386.64\r\n",
        "3 of 5 + 2 Lucky\t1 in 11,770.89\r\n",
        "3 of 5 + 1 Lucky\t1 in 653.94\r\n",
        "3 of 5\t \t1 in 326.97\r\n",
        "2 of 5 + 2 Lucky\t1 in 821.22\r\n",
        "2 of 5 + 1 Lucky\t1 in 45.62\r\n",
        "2 of 5\t \t1 in 22.81\r\n",
        "Overall odds   \t1 in 13.935820\r\n",
    };
    for (const QString& line : lines)
        EXPECT_TRUE(text.contains(line)) << line.toStdString() << "\n---\n" << text.toStdString();
    EXPECT_FALSE(text.contains("1 of 5"));
    EXPECT_TRUE(text.startsWith("\r\nDraw Name:"));
    // The report ends with a rule of 83 dashes.
    EXPECT_TRUE(text.endsWith(QString(83, '-') + "\r\n"));
}

TEST_F(DrawInfo, UncomputableOddsPrintNaAndAddNothing)
{
    DrawInfoGame g = EuroMillions();
    // With the first bonus pool unknown, a level that needs it prints "n/a". No level is summed,
    // so the overall line carries no figure.
    g.bb1PoolText = "";  // separate pool of unknown size
    const QString text = RunsText(DrawInfoRuns(g, LastDefaultDraw()));
    EXPECT_TRUE(text.contains("5 of 5 + 2 Lucky\t1 in n/a\r\n"));
    EXPECT_TRUE(text.contains("Overall odds   \t\r\n"));  // no level summed: no figure

    // One bonus ball from a separate pool of 12: both odds from the one-bonus routine.
    DrawInfoGame one = EuroMillions();
    // Clearing the second bonus name and flagging every second-bonus level "." leaves a game with
    // one bonus from a separate pool of 12.
    one.bb2Name.clear();
    one.bb1PoolText = "12";
    for (int k = 0; k <= 12; ++k)
        one.prizeBB2[k] = ".";
    const QString t1 = RunsText(DrawInfoRuns(one, LastDefaultDraw()));
    // 2,118,760 times 12 gives 25425120, and dividing that by 11 gives 2311374.55. These odds come
    // without digit grouping.
    EXPECT_TRUE(t1.contains("5 of 5 + Lucky     \t1 in 25425120\r\n")) << t1.toStdString();
    EXPECT_TRUE(t1.contains("5 of 5\t \t1 in 2311374.55\r\n")) << t1.toStdString();
}

TEST_F(DrawInfo, SamePoolLevelsAndFlags)
{
    DrawInfoGame g;
    g.pick = 6;
    g.pool = 49;
    g.bb1 = 1;
    g.bb1Name = "B";  // one character: "BB"
    g.separatePool = "0";
    g.prizeMB[6] = "C";
    g.prizeMB[5] = "C";
    g.prizeBB1[5] = "C";
    g.prizeBB1[4] = "C";  // bonus only
    g.prizeMB[3] = "c";   // lower case: no prize
    g.prizeMB[2] = " C";  // padded: no prize
    SelectedDrawRecord d;
    for (int k = 1; k <= 6; ++k)
        d.BallValue[k] = k;
    const QList<TextRun> runs = DrawInfoRuns(g, d);
    const QString text = RunsText(runs);
    // C(49,6) = 13,983,816.
    EXPECT_TRUE(text.contains("6 of 6\t \t1 in 13,983,816\r\n"));
    // With the bonus from the same pool, "5 of 6 + BB" has 6 winning lines (13,983,816 / 6 =
    // 2,330,636.0). "5 of 6" alone has 6 times 42 = 252 lines (13,983,816 / 252 = 55,491.33).
    EXPECT_TRUE(text.contains("5 of 6 + BB     \t1 in 2,330,636.0\r\n5 of 6\t \t1 in 55,491.33\r\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("Bonus Ball: \t0\r\n"));
    // Balls 1..6 are the first line in order, so they rank 1. An unset bonus prints 0.
    EXPECT_TRUE(text.contains("Draw Line: \t1 of 13,983,816\r\n"));
    EXPECT_FALSE(text.contains("3 of 6"));
    EXPECT_FALSE(text.contains("2 of 6"));
    // Checks the colour value carried by the run of the bonus-only level.
    for (const TextRun& r : runs)
        if (r.text.startsWith("4 of 6 + BB")) {
            EXPECT_EQ(r.colourText(), QString::number(100 * 65536));
        }
}

TEST_F(DrawInfo, NoPrizeFlagsAndSmallGames)
{
    DrawInfoGame g;
    g.pick = 2;
    g.pool = 20;
    SelectedDrawRecord d;
    d.BallValue[1] = 3;
    d.BallValue[2] = 9;
    const QString text = RunsText(DrawInfoRuns(g, d));
    // No numbers line for Pick 2, position 0, no levels, no overall figure.
    EXPECT_TRUE(text.contains("Winning Numbers: \tDraw Line: \t0 of 190\r\n"));
    EXPECT_TRUE(text.contains(QString(83, '-') + "\r\nOverall odds   \t\r\n"));
    EXPECT_FALSE(text.contains("1 in 0"));
}

TEST_F(DrawInfo, DecimalTailRuleKeepsGroupingOfOtherLocales)
{
    const QLocale german(QLocale::German, QLocale::Germany);
    QLocale::setDefault(german);
    // The locale is passed in and also made the default. The odds then use dot grouping with a
    // comma decimal, and the ",0" tail is still kept.
    const QString text = RunsText(DrawInfoRuns(EuroMillions(), LastDefaultDraw(), german));
    EXPECT_TRUE(text.contains("5 of 5 + 2 Lucky\t1 in 116.531.800,0\r\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("Draw Line: \t1.857.177 of 2.118.760\r\n"));
}

TEST_F(DrawInfo, DrawLinesShowTheirValuesInOneColumn)
{
    QTextDocument box;
    for (const TextRun& r : DrawInfoRuns(EuroMillions(), LastDefaultDraw()))
        AddText(&box, GetTextLength(&box), r.colourText(), r.bold, r.indent, r.text, 0, 0);
    AlignDrawInfoLabels(&box);
    EXPECT_EQ(test::ColumnsMisalign(box, [](const QString& t) {
                  return t.startsWith("Draw ") || t.startsWith("Winning ") || t.startsWith("Bonus ");
              }),
              "");
}

// x where the first "1 in " of each odds row starts; one column when all are equal.
TEST_F(DrawInfo, OddsStandInOneColumn)
{
    QTextDocument box;
    for (const TextRun& r : DrawInfoRuns(EuroMillions(), LastDefaultDraw()))
        AddText(&box, GetTextLength(&box), r.colourText(), r.bold, r.indent, r.text, 0, 0);
    AlignDrawInfoLabels(&box);
    test::CellStarts(box, box.begin());   // lays the box out
    std::map<double, QStringList> xs;
    for (QTextBlock b = box.begin(); b.isValid(); b = b.next()) {
        // The x measured is that of the character after the tab, where "1 in " begins. Rows with
        // equal x fall into one map entry.
        const qsizetype at = b.text().indexOf("\t1 in ");
        if (at >= 0)
            xs[b.layout()->lineAt(0).cursorToX(int(at + 1))] << b.text();
    }
    ASSERT_FALSE(xs.empty());
    // On failure the first and last x groups are printed to show which rows drift.
    EXPECT_EQ(xs.size(), 1u) << xs.begin()->second.join(" | ").toStdString() << " || "
                             << xs.rbegin()->second.join(" | ").toStdString();
    EXPECT_GE(xs.begin()->second.size(), 10);   // every prize level and the overall odds
    test::SaveBoxPicture(box, "draw_info_odds");
}
