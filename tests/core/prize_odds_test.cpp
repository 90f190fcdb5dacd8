#include "core/prize_odds.h"

#include <QLocale>
#include <gtest/gtest.h>
#include <cmath>

namespace ixo {
namespace {

constexpr int16_t T = -1;
constexpr int16_t F = 0;

class PrizeOdds : public testing::Test {
protected:
    void SetUp() override
    {
        saved_ = QLocale();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        ResetOverallOddsSum();
    }
    void TearDown() override
    {
        QLocale::setDefault(saved_);
        ResetOverallOddsSum();
    }
    QLocale saved_;
};

TEST_F(PrizeOdds, TextsOfTheUsualGames)
{
    struct Case { QString got; const char* text; };
    const Case cases[] = {
        {MatchOddsText(6, 49, 6), "13,983,816"},
        {MatchOddsText(6, 49, 5), "54,200.8372"},
        {MatchOddsText(6, 49, 4), "1,032.3969"},
        {MatchOddsText(6, 49, 3), "56.6559"},
        {MatchOddsText(6, 49, 2), "7.5541"},
        {MatchOdds(6, 49, 6, T), "13,983,816.0"},
        {MatchOdds(6, 49, 6, F), "13,983,816.0"},
        {MatchOdds(6, 49, 5, F), "2,330,636.0"},
        {MatchOdds(6, 49, 5, T), "55,491.33"},
        {MatchOdds(6, 49, 4, F), "22,196.53"},
        {MatchOddsBonus(6, 49, 6, T), "13,983,816.00"},
        {MatchOddsBonus(6, 49, 6, F), "13,983,816.00"},
        {MatchOddsBonus(6, 49, 5, F), "1,165,318.00"},
        {MatchOddsBonus(6, 49, 5, T), "56,844.78"},
        {BonusOdds(5, 50, 5, T, T, 12, 0, 2), "139,838,160.0"},
        {BonusOdds(5, 50, 5, T, F, 12, 99, 2), "6,991,908.0"},
        {BonusOdds(5, 50, 5, F, F, 12, 7, 2), "3,107,514.67"},
        {HitProbability(6, 49, 3, 10), "56.6559273965"},
        {HitProbability(6, 49, 3, 0), "57"},
        {HitProbability(6, 49, 6, 0), "13,983,816"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got.toStdString(), c.text);
}

TEST_F(PrizeOdds, BonusOddsKeepsEveryDecimalDigitAndIgnoresItsSeventhArgument)
{
    // 5 of 5 main numbers and one of two bonus numbers out of 3: odds 2118760 * 3 / 2.
    EXPECT_EQ(BonusOdds(5, 50, 5, T, F, 3, 0, 10).toStdString(), "3,178,140.0000000000");
    EXPECT_EQ(BonusOdds(5, 50, 4, F, F, 12, 1, 2), BonusOdds(5, 50, 4, F, F, 12, 500, 2));
}

TEST_F(PrizeOdds, BonusOdds1GivesRoundedDoubles)
{
    EXPECT_DOUBLE_EQ(BonusOdds1(5, 39, 5, T, 14, 2), 8060598.0);
    EXPECT_DOUBLE_EQ(BonusOdds1(6, 49, 3, F, 0, 2), 56.66);  // no bonus pool: main odds alone
}

// Tiny bonus pools: a level the draw cannot produce is "n/a", never a finite
// figure; a certain bonus outcome leaves the main odds (2,118,760 for 5 of 50).
TEST_F(PrizeOdds, TinyBonusPoolsGiveTrueOdds)
{
    struct Case { QString got; const char* text; };
    const Case cases[] = {
        {BonusOdds(5, 50, 5, T, T, 2, 0, 1), "2,118,760.0"},      // both drawn bonus numbers are the ticket's
        {BonusOdds(5, 50, 5, T, F, 2, 0, 1), "n/a"},  // one of two cannot be missed
        {BonusOdds(5, 50, 5, F, F, 2, 0, 1), "n/a"},
        {BonusOdds(5, 50, 5, F, F, 3, 0, 1), "n/a"},  // two misses from one other number
        {BonusOdds(5, 50, 5, T, T, 1, 0, 1), "n/a"},  // two bonus numbers from a pool of one
        {BonusOdds(5, 50, 5, T, F, 0, 0, 1), "2,118,760.0"},      // no bonus pool: main odds alone
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got.toStdString(), c.text);
    EXPECT_DOUBLE_EQ(BonusOdds1(5, 50, 5, T, 1, 2), 2118760.0);
    EXPECT_TRUE(std::isnan(BonusOdds1(5, 50, 5, F, 1, 2)));
    EXPECT_DOUBLE_EQ(BonusOdds1(5, 50, 5, F, 2, 2), 4237520.0);
}

TEST_F(PrizeOdds, OverallSumCollectsTheInverseOdds)
{
    for (int16_t matched = 6; matched >= 2; --matched)
        MatchOddsText(6, 49, matched);
    EXPECT_NEAR(OverallOddsSum, 0.1510, 0.0001);
    EXPECT_NEAR(1.0 / OverallOddsSum, 6.62, 0.01);
    const double before = OverallOddsSum;
    HitProbability(6, 49, 3, 2);
    EXPECT_EQ(OverallOddsSum, before);
    MatchOdds(6, 49, 6, F);
    EXPECT_NEAR(OverallOddsSum - before, 1.0 / 13983816.0, 1e-15);
}

// Outside the expected range a level can have no winning ticket: the functions
// answer "n/a" (NaN for BonusOdds1) instead of dividing by zero, and add nothing.
TEST_F(PrizeOdds, LevelsWithoutWinnersAreNotAvailable)
{
    EXPECT_EQ(MatchOdds(6, 12, 0, T), kOddsNotAvailable);       // Pool = 2 * Pick, no bonus
    EXPECT_EQ(MatchOddsText(6, 8, 0), kOddsNotAvailable);       // 6 misses from 2 numbers
    EXPECT_EQ(MatchOdds(6, 6, 5, F), kOddsNotAvailable);        // no number left for a bonus
    EXPECT_EQ(MatchOddsBonus(6, 12, 0, T), kOddsNotAvailable);  // the 6 misses always hold a bonus number
    EXPECT_EQ(MatchOddsText(6, 49, 7), kOddsNotAvailable);      // more matched than picked
    EXPECT_EQ(BonusOdds(5, 8, 0, F, F, 12, 0, 2), kOddsNotAvailable);
    EXPECT_EQ(HitProbability(6, 8, 0, 2), kOddsNotAvailable);
    const double odds = BonusOdds1(6, 8, 0, F, 0, 2);
    EXPECT_TRUE(std::isnan(odds));
    EXPECT_FALSE(IsOddsAvailable(odds));
    EXPECT_EQ(OverallOddsSum, 0.0);
}

TEST_F(PrizeOdds, TextsFollowTheLocale)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(MatchOddsText(6, 49, 5).toStdString(), "54.200,8372");
    EXPECT_EQ(MatchOdds(6, 49, 5, F).toStdString(), "2.330.636,0");
}

} // namespace
} // namespace ixo
