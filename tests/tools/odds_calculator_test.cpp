/*
 * Checks the odds calculator's output. WriteOddsTable fills a QTextDocument with plain lines (a
 * settings header, rules of dashes, then one headed section of "Match" lines per pool
 * combination), and the tests read them back by splitting on CRLF and slicing out sections. It
 * also covers the validation message that replaces the table on bad input, the pick lists and
 * bonus pool presets the form offers, and the rounding choice kept between calls.
 */
#include "core/rich_text.h"
#include "tools/odds_calculator.h"

#include <QTextDocument>
#include <gtest/gtest.h>

namespace ixo {
namespace {

QStringList Lines(const QTextDocument& box)
{
    return BoxPlainText(&box).split("\r\n");
}

// The lines of the section headed `heading`.
QStringList Section(const QTextDocument& box, const QString& heading)
{
    const QStringList all = Lines(box);
    const qsizetype at = all.indexOf(heading);
    QStringList out;
    // A missing heading gives at = -1, and the at >= 0 test then yields an empty list instead of
    // reading from the first line; a section ends at the first line without "Match".
    for (qsizetype i = at + 1; at >= 0 && i < all.size() && all[i].contains("Match"); ++i)
        out << all[i];
    return out;
}

TEST(OddsCalculator, DefaultGameListsEveryMatchBetweenRules)
{
    QTextDocument box;
    ASSERT_TRUE(WriteOddsTable(&box, CalculatorChoice{}));
    const QString rule(151, '-');
    EXPECT_EQ(Lines(box).mid(0, 4), (QStringList{"Draw Settings:    \t\tPick 6 from 49", rule, "", "Main Pool Odds "}));
    // C(49,6) = 13,983,816 ways, so matching all six is 1 in that. Matching three is 13,983,816 /
    // (C(6,3)·C(43,3) = 246,820) ≈ 56.66, shown rounded to 57.
    EXPECT_EQ(Section(box, "Main Pool Odds "),
              (QStringList{"Match 6 of 6 From 49 : 13,983,816", "Match 5 of 6 From 49 : 54,201",
                           "Match 4 of 6 From 49 : 1,032", "Match 3 of 6 From 49 : 57", "Match 2 of 6 From 49 : 8",
                           "Match 1 of 6 From 49 : 2", "Match 0 of 6 From 49 : 2"}));
    // The rule closes the table just before the element after the final line end.
    EXPECT_EQ(Lines(box).at(Lines(box).size() - 2), rule);

    CalculatorChoice tenths;
    tenths.round = false;
    // With round off, the same 56.66 appears with ten decimals.
    ASSERT_TRUE(WriteOddsTable(&box, tenths));
    EXPECT_TRUE(Lines(box).contains("Match 3 of 6 From 49 : 56.6559273965"));
}

TEST(OddsCalculator, ImpossibleLevelsReadNotAvailable)
{
    CalculatorChoice c;
    c.pool = "5";
    c.pick = "4";
    QTextDocument box;
    ASSERT_TRUE(WriteOddsTable(&box, c));
    // Pool 5, pick 4: matching 3 means drawing one of only 1 loser, so 4 ways in 5 (1.25, shown as
    // 1). Matching 2 needs two losers, which cannot happen, so it reads n/a.
    EXPECT_EQ(Section(box, "Main Pool Odds "),
              (QStringList{"Match 4 of 4 From 5 : 5", "Match 3 of 4 From 5 : 1", "Match 2 of 4 From 5 : n/a",
                           "Match 1 of 4 From 5 : n/a", "Match 0 of 4 From 5 : n/a"}));
    // A bonus pool of two with both balls drawn from it: missing both cannot happen.
    c = CalculatorChoice{};
    c.pool = "50"; c.pick = "5"; c.bonusCount = "2"; c.separate1 = true; c.bb1Pool = "2";
    ASSERT_TRUE(WriteOddsTable(&box, c));
    // Once bonus balls are set, lines take the "Match k of pool = x to 1" form.
    EXPECT_EQ(Section(box, "Main Pool Odds ").first(), "    Match 5 of 50 = n/a to 1");
}

TEST(OddsCalculator, BonusBallTables)
{
    CalculatorChoice c;
    c.pool = "50"; c.pick = "5"; c.bonusCount = "2"; c.separate1 = true; c.bb1Pool = "12"; c.bb2Pool = "11";
    QTextDocument box;
    // Two bonus balls drawn together from one pool of 12.
    ASSERT_TRUE(WriteOddsTable(&box, c));
    EXPECT_EQ(Lines(box).mid(0, 3), (QStringList{"Draw Settings:    \t\tPick 5 from 50",
                                                 "Bonus Ball 1 Pool: \t\tPool 12", "Bonus Ball 2 Pool: \t\tPool 11"}));
    // C(50,5) = 2,118,760 and C(12,2) = 66, so 2,118,760 × 66 = 139,838,160. Hitting one of two:
    // 66 / (2 × 10) = 3.3, giving 6,991,908. Hitting none: 66 / C(10,2) = 66/45, giving 3,107,515
    // rounded.
    EXPECT_EQ(Section(box, "Main Pool Plus Hit 2 Bonus of 2 Drawn From Pool of 12").first(),
              "    Match 5 of 50 = 139,838,160 to 1");
    EXPECT_EQ(Section(box, "Main Pool Plus Hit 1 Bonus of 2 Drawn From Pool of 12").first(),
              "    Match 5 of 50 = 6,991,908 to 1");
    EXPECT_EQ(Section(box, "Main Pool Odds ").first(), "    Match 5 of 50 = 3,107,515 to 1");

    // Each ball from its own pool: 12 and 11 numbers, one of each on the ticket.
    c.separate2 = true;
    ASSERT_TRUE(WriteOddsTable(&box, c));
    // Separate pools multiply by 12 × 11 = 132, giving 279,676,320. The section has six lines, for
    // matches 5 down to 0.
    EXPECT_EQ(Section(box, "Main Pool Plus Hit 2 Bonus of 2 Drawn From Pools of 12 and 11").first(),
              "    Match 5 of 50 = 279,676,320 to 1");
    EXPECT_EQ(Section(box, "Main Pool Plus Hit 2 Bonus of 2 Drawn From Pools of 12 and 11").size(), 6);

    // One bonus ball from a pool of its own; without own pools the main odds alone.
    c.bonusCount = "1"; c.separate2 = false;
    ASSERT_TRUE(WriteOddsTable(&box, c));
    // One bonus from 12 multiplies by 12, giving 25,425,120.
    EXPECT_EQ(Section(box, "Main Pool Plus Hit 1 Bonus Drawn From Pool of 12").first(),
              "    Match 5 of 50 + BB = 25,425,120 to 1");
    c.separate1 = false;
    ASSERT_TRUE(WriteOddsTable(&box, c));
    EXPECT_EQ(Section(box, "Main Pool Odds ").first(), "    Match 5 of 50 = 2,118,760 to 1");
}

TEST(OddsCalculator, UnusableInputClearsTheTableAndSaysWhy)
{
    const QString pool = "The pool must be a whole number from 3 to 170.";
    struct Case { const char* pool; const char* pick; const char* count; bool sep1; const char* bb1; QString why; };
    // Empty, too small, too large, non-digit and fractional pools all get the same pool message,
    // and only the first problem found is reported.
    const Case cases[] = {
        {"", "6", "0", false, "0", pool},      {"2", "6", "0", false, "0", pool},
        {"171", "6", "0", false, "0", pool},   {"4x", "6", "0", false, "0", pool},
        {"49.5", "6", "0", false, "0", pool},
        {"49", "0", "0", false, "0", "The pick must be a whole number from 1 to 170."},
        {"49", "6", "3", false, "0", "The number of bonus balls must be 0, 1 or 2."},
        {"49", "6", "2", true, "N/A", "The BB1 pool must be a whole number from 2 to 170."},
        {"49", "6", "2", true, "1", "The BB1 pool must be a whole number from 2 to 170."},
    };
    for (const Case& k : cases) {
        CalculatorChoice c;
        c.pool = k.pool; c.pick = k.pick; c.bonusCount = k.count; c.separate1 = k.sep1; c.bb1Pool = k.bb1;
        EXPECT_FALSE(CalculatorChoiceUsable(c));
        EXPECT_EQ(CalculatorChoiceProblem(c), k.why) << k.pool << " " << k.pick << " " << k.count << " " << k.bb1;
        QTextDocument box;
        // A valid table is written first so the check shows that a failed write replaces it
        // entirely with the reason.
        ASSERT_TRUE(WriteOddsTable(&box, CalculatorChoice{}));
        EXPECT_FALSE(WriteOddsTable(&box, c)) << k.pool << " " << k.pick << " " << k.count << " " << k.bb1;
        EXPECT_EQ(box.toPlainText().trimmed(), "This entry cannot be used: " + k.why);
    }
    EXPECT_EQ(CalculatorChoiceProblem(CalculatorChoice{}), "");
}

TEST(OddsCalculator, PickListsPresetsAndStoredRounding)
{
    EXPECT_EQ(CalculatorPickList(5), (QStringList{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(CalculatorDefaultPick(5), "4");
    EXPECT_EQ(CalculatorPickList(12).size(), 10);
    EXPECT_EQ(CalculatorDefaultPick(12), "6");

    CalculatorChoice c;
    c.bonusCount = "2";
    PresetBonusPools(c);
    // Presets set unused pools to "N/A" for one ball and to "0" for none.
    EXPECT_EQ(c.bb1Pool + "/" + c.bb2Pool, "43/42");
    c.bonusCount = "1";
    PresetBonusPools(c);
    EXPECT_EQ(c.bb1Pool + "/" + c.bb2Pool, "43/N/A");
    c.bonusCount = "0";
    PresetBonusPools(c);
    EXPECT_EQ(c.bb1Pool + "/" + c.bb2Pool, "0/0");

    // Rounding is on until saved otherwise, and a saved choice is what the next load returns.
    EXPECT_TRUE(LoadCalculatorRound());
    SaveCalculatorRound(false);
    EXPECT_FALSE(LoadCalculatorRound());
    SaveCalculatorRound(true);
    EXPECT_TRUE(LoadCalculatorRound());
}

} // namespace
} // namespace ixo
