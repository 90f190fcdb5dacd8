/*
 * Checks the combination helpers: factorials, C(n, k) as general-format text, exact 28-digit
 * counts and their text form, the greatest common divisor, the shared binomial table, and ranking
 * and unranking of combinations. Rank and unrank both read the global BinomialTable, so a test
 * fills it first, and RankCombination refills it for its own pool and pick. A count past the
 * 28-digit limit posts an "Answer Overflows" message, which test::ScriptedMessages collects in its
 * texts list while it is alive.
 */
#include "core/combinatorics.h"

#include "common/test_support.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <cmath>
#include <functional>
#include <vector>

namespace ixo {
namespace {

class Combinatorics : public testing::Test {
protected:
    // The table is global, so it is reset on both sides of each test; otherwise the pool and pick
    // of one test's fill would carry into the next.
    void SetUp() override { ResetBinomialTable(); }
    void TearDown() override { ResetBinomialTable(); }
};

// Every n below 2, negatives included, gives 1; 20! is compared with EXPECT_DOUBLE_EQ, which
// allows a few units of rounding.
TEST_F(Combinatorics, FactorialIsOneBelowTwo)
{
    EXPECT_EQ(Factorial(0), 1.0);
    EXPECT_EQ(Factorial(1), 1.0);
    EXPECT_EQ(Factorial(-3), 1.0);
    EXPECT_EQ(Factorial(5), 120.0);
    EXPECT_DOUBLE_EQ(Factorial(20), 2432902008176640000.0);
}

// Whole results print in full, and large ones in exponent form with 15 significant digits. Because
// factorials below 2 are 1, {5, 7} is 5!/(7! * (-2)!) = 120/5040 = 0.0238095238095238, and {0, 1}
// is 0!/(1! * (-1)!) = 1.
TEST_F(Combinatorics, CombinationCountIsExactInTheGeneralFormat)
{
    struct Case { double n, k; const char* text; };
    const Case cases[] = {
        {49, 6, "13983816"},
        {50, 5, "2118760"},
        {41, 8, "95548245"},               // not 95548244.9999999
        {90, 45, "1.03827421287553E+26"},  // exponent form from 10^15
        {60, 12, "1399358844975"},
        {6, 6, "1"},
        {6, 0, "1"},
        {0, 1, "1"},                        // factorial rule below 2, relied upon
        {-1, 1, "1"},
        {5, 7, "0.0238095238095238"},
    };
    // The streamed n and k name the failing case in the message.
    for (const Case& c : cases)
        EXPECT_EQ(CombinationCount(c.n, c.k), QString::fromLatin1(c.text)) << c.n << "," << c.k;
}

// A result above kDecimal28Max comes back empty. C(100, 47) = C(100, 46) * 54 / 47, about
// 8.44E+28, which is past the limit of about 7.92E+28.
TEST_F(Combinatorics, BigCombinationsIsExactUpToTheDecimalLimit)
{
    test::ScriptedMessages messages;
    EXPECT_EQ(Decimal28Text(*BigCombinations(6, 6)), QStringLiteral("1"));
    EXPECT_EQ(Decimal28Text(*BigCombinations(49, 6)), QStringLiteral("13983816"));
    EXPECT_EQ(Decimal28Text(*BigCombinations(90, 45)), QStringLiteral("103827421287553411369671120"));
    // C(100, 46) is the last coefficient of 100 that fits 28 digits.
    EXPECT_EQ(Decimal28Text(*BigCombinations(100, 46)), QStringLiteral("73470998190814997343905056800"));
    // Counts that fit post no message at all.
    EXPECT_TRUE(messages.texts.isEmpty());

    EXPECT_FALSE(BigCombinations(100, 47).has_value());
    EXPECT_FALSE(BigCombinations(100, 50).has_value());
    // Each failing call posts its own message, so two calls give two entries.
    EXPECT_EQ(messages.texts, (QStringList{"Answer Overflows", "Answer Overflows"}));
}

// kDecimal28Max is 2^96 - 1. Parsing rejects both one past it and any text that is not all digits.
TEST_F(Combinatorics, DecimalLimitIsThe28DigitMaximum)
{
    EXPECT_EQ(Decimal28Text(kDecimal28Max), QStringLiteral("79228162514264337593543950335"));
    EXPECT_EQ(Decimal28FromText(QStringLiteral("79228162514264337593543950335")), kDecimal28Max);
    EXPECT_FALSE(Decimal28FromText(QStringLiteral("79228162514264337593543950336")).has_value());
    EXPECT_FALSE(Decimal28FromText(QStringLiteral("12a")).has_value());
    EXPECT_EQ(Decimal28Text(0), QStringLiteral("0"));
}

TEST_F(Combinatorics, GreatestCommonDivisor)
{
    // Argument order does not change the result.
    EXPECT_EQ(GreatestCommonDivisor(12, 18), 6);
    EXPECT_EQ(GreatestCommonDivisor(18, 12), 6);
    EXPECT_EQ(GreatestCommonDivisor(7, 1), 1);
    EXPECT_EQ(GreatestCommonDivisor(17, 17), 17);
}

// After a fill, pool() and pick() report its bounds. Only some entries inside them hold values;
// the others, and anything past the bounds, report isEmpty and read as 0.
TEST_F(Combinatorics, TableFillHoldsOnlyTheSpecifiedEntries)
{
    FillBinomialTable(49, 6);
    EXPECT_EQ(BinomialTable.pool(), 49);
    EXPECT_EQ(BinomialTable.pick(), 6);
    EXPECT_EQ(BinomialTable.value(49, 6), 13983816u);
    EXPECT_EQ(BinomialTable.value(2, 2), 1u);
    EXPECT_TRUE(BinomialTable.isEmpty(1, 1));
    EXPECT_TRUE(BinomialTable.isEmpty(10, 0));
    EXPECT_TRUE(BinomialTable.isEmpty(5, 6));
    EXPECT_TRUE(BinomialTable.isEmpty(50, 1));  // outside the bounds
    EXPECT_EQ(BinomialTable.value(5, 6), 0u);

    // The second fill clears what the first one held, even though (49, 6) lies outside the new
    // bounds.
    FillBinomialTable(10, 3);  // a fill replaces the whole table
    EXPECT_TRUE(BinomialTable.isEmpty(49, 6));
    EXPECT_EQ(BinomialTable.value(10, 3), 120u);
}

// The warning comes once for the whole fill, not once per entry that overflows.
TEST_F(Combinatorics, TableFillPastTheLimitWarnsOnceAndLeavesThoseEntriesEmpty)
{
    test::ScriptedMessages messages;
    FillBinomialTable(100, 50);
    EXPECT_EQ(messages.texts, QStringList{"Answer Overflows"});
    EXPECT_EQ(Decimal28Text(BinomialTable.value(100, 46)), QStringLiteral("73470998190814997343905056800"));
    EXPECT_TRUE(BinomialTable.isEmpty(100, 47));
    EXPECT_TRUE(BinomialTable.isEmpty(100, 50));
    // Rows below the overflowing one are still filled.
    EXPECT_FALSE(BinomialTable.isEmpty(99, 3));
}

TEST_F(Combinatorics, UnrankGivesTheEndsAndNothingOutside)
{
    // Positions are 1-based, from 1 to C(49, 6) = 13983816. Zero, negatives and anything past the
    // count give an empty string.
    FillBinomialTable(49, 6);
    EXPECT_EQ(UnrankCombination(49, 6, int64_t{1}), QStringLiteral("1 2 3 4 5 6"));
    EXPECT_EQ(UnrankCombination(49, 6, int64_t{13983816}), QStringLiteral("44 45 46 47 48 49"));
    EXPECT_EQ(UnrankCombination(49, 6, int64_t{0}), QString());
    EXPECT_EQ(UnrankCombination(49, 6, int64_t{13983817}), QString());
    EXPECT_EQ(UnrankCombination(49, 6, int64_t{-5}), QString());
    // C(50, 5) is a valid count, but unranking reads only the table, and the (49, 6) fill does not
    // cover it.
    EXPECT_EQ(UnrankCombination(50, 5, int64_t{1}), QString());  // the table does not reach it
}

// Plain ints, unsigned counts and whole Doubles are taken as positions too.
TEST_F(Combinatorics, UnrankAcceptsEveryNumberTypeOfAPosition)
{
    // Ints, unsigned values, doubles, long long and Decimal28 all go to the same result. A double
    // is accepted only when it is a whole number of at least 1, so 2.5, 0.0 and NaN are rejected.
    FillBinomialTable(49, 6);
    EXPECT_EQ(UnrankCombination(49, 6, 1), QStringLiteral("1 2 3 4 5 6"));
    EXPECT_EQ(UnrankCombination(49, 6, 13983816u), QStringLiteral("44 45 46 47 48 49"));
    EXPECT_EQ(UnrankCombination(49, 6, 13983816.0), QStringLiteral("44 45 46 47 48 49"));
    EXPECT_EQ(UnrankCombination(49, 6, 7LL), UnrankCombination(49, 6, Decimal28{7}));
    EXPECT_EQ(UnrankCombination(49, 6, 2.5), QString());
    EXPECT_EQ(UnrankCombination(49, 6, 0.0), QString());
    EXPECT_EQ(UnrankCombination(49, 6, std::nan("")), QString());
}

TEST_F(Combinatorics, UnrankTakesIndicesAbove2To53Exactly)
{
    // C(100, 12) = 1,050,421,051,106,700 > 2^53; neighbouring positions must differ.
    FillBinomialTable(100, 12);
    // last equals C(100, 12). Going down by one from it first moves the lowest number down: 89
    // becomes 88, and then 90 becomes 89.
    const int64_t last = 1050421051106700LL;
    EXPECT_EQ(UnrankCombination(100, 12, last), QStringLiteral("89 90 91 92 93 94 95 96 97 98 99 100"));
    EXPECT_EQ(UnrankCombination(100, 12, last - 1), QStringLiteral("88 90 91 92 93 94 95 96 97 98 99 100"));
    EXPECT_EQ(UnrankCombination(100, 12, last - 2), QStringLiteral("88 89 91 92 93 94 95 96 97 98 99 100"));
    EXPECT_EQ(UnrankCombination(100, 12, last + 1), QString());
    QString numbers = QStringLiteral("88 89 91 92 93 94 95 96 97 98 99 100");
    // Ranking reverses unranking for the same position.
    EXPECT_EQ(RankCombination(100, 12, numbers), static_cast<Decimal28>(last - 2));
}

// Every combination of small games, in lexicographic order, against rank and unrank.
TEST_F(Combinatorics, RankAndUnrankMatchBruteForceEnumeration)
{
    struct Game { int pool, pick; };
    // Each game lists every combination; (1, 1) covers the edge where the pool equals the pick.
    for (const Game g : {Game{1, 1}, Game{5, 1}, Game{6, 2}, Game{7, 3}, Game{9, 4}, Game{10, 5}, Game{12, 6}}) {
        std::vector<int> combo;
        int64_t position = 0;
        // walk adds numbers in increasing order, so combinations come out in lexicographic order
        // and position is their 1-based rank.
        std::function<void(int)> walk = [&](int next) {
            if (static_cast<int>(combo.size()) == g.pick) {
                ++position;
                QStringList parts;
                for (int v : combo)
                    parts << QString::number(v);
                QString spaced = parts.join(QLatin1Char(' '));
                QString commas = parts.join(QLatin1Char(','));
                ASSERT_EQ(RankCombination(g.pool, g.pick, spaced), static_cast<Decimal28>(position)) << spaced.toStdString();
                // Commas and single spaces both work as separators.
                ASSERT_EQ(RankCombination(g.pool, g.pick, commas), static_cast<Decimal28>(position));
                if (g.pool != 1) {  // entry (1, 1) stays empty, so no position of 1 out of 1
                    ASSERT_EQ(UnrankCombination(g.pool, g.pick, position), spaced);
                }
                return;
            }
            for (int v = next; v <= g.pool; ++v) {
                combo.push_back(v);
                walk(v + 1);
                combo.pop_back();
            }
        };
        walk(1);
        // The number of combinations walked must equal the count text for the game.
        EXPECT_EQ(QString::number(position), CombinationCount(g.pool, g.pick)) << g.pool << "/" << g.pick;
    }
}

TEST_F(Combinatorics, RankRejectsWrongCountsAndInvalidNumbers)
{
    // Wrong counts, and empty parts, give no value. Numbers out of order, out of range, repeated
    // or unreadable give rank 0. Leading blanks are ignored, and fractional numbers are rounded.
    struct Case { const char* numbers; int result; };  // -1 = empty
    const Case cases[] = {
        {"1,2,3,4,5,6", 1},
        {"1 2 3 4 5 6", 1},
        {"44,45,46,47,48,49", 13983816},
        {"1,2,3,4,5", -1},
        {"1 2 3 4 5 6 7", -1},
        {"1  2 3 4 5 6", -1},       // two blanks give an empty part
        {"2,1,3,4,5,6", 0},
        {"1,2,3,4,5,50", 0},
        {"0,2,3,4,5,6", 0},
        {"1,2,3,3,5,6", 0},
        {"1,2,x,4,5,6", 0},         // a part without a number reads 0
        {" 1, 2, 3, 4, 5, 6", 1},
        {"1.4,2,3,4,5,6.5", 1},     // 6.5 rounds to the even 6
    };
    for (const Case& c : cases) {
        QString numbers = QString::fromLatin1(c.numbers);
        const auto rank = RankCombination(49, 6, numbers);
        if (c.result < 0)
            EXPECT_FALSE(rank.has_value()) << c.numbers;
        else
            EXPECT_EQ(rank, std::optional<Decimal28>(static_cast<Decimal28>(c.result))) << c.numbers;
    }
}

TEST_F(Combinatorics, RankRemovesCrLfFromTheCallersTextAndRefillsTheTable)
{
    // The text is taken by reference, and the CR LF is removed from the caller's own string before
    // parsing.
    QString numbers = QStringLiteral("1,2,3\r\n,4,5,6");
    EXPECT_EQ(RankCombination(49, 6, numbers), std::optional<Decimal28>(1));
    EXPECT_EQ(numbers, QStringLiteral("1,2,3,4,5,6"));

    FillBinomialTable(49, 6);
    QString small = QStringLiteral("1 2 3");
    // Ranking refills the table for its own game, replacing the earlier (49, 6) fill.
    RankCombination(10, 3, small);
    EXPECT_EQ(BinomialTable.pool(), 10);
    EXPECT_EQ(BinomialTable.pick(), 3);
}

} // namespace
} // namespace ixo
