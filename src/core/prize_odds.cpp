#include "core/prize_odds.h"

#include "core/combinatorics.h"
#include "core/number_text.h"

#include <QLocale>
#include <cmath>
#include <limits>

namespace ixo {

double OverallOddsSum = 0.0;

void ResetOverallOddsSum()
{
    OverallOddsSum = 0.0;
}

bool IsOddsAvailable(double odds)
{
    return std::isfinite(odds) && odds > 0.0;
}

namespace {

// C(n, k) by factorials in Double, with the factorial rule below 2.
double FactorialCoefficient(double n, double k)
{
    return Factorial(n) / Factorial(n - k) / Factorial(k);
}

// C(n, k) through CombinationCount's text, read back.
double CountCoefficient(double n, double k)
{
    return Val(CombinationCount(n, k));
}

// True binomial coefficient (0 when it chooses more than it has).
double TrueBinomial(int n, int k)
{
    if (n < 0 || k < 0 || k > n)
        return 0.0;
    return FactorialCoefficient(n, k);
}

// Whether any ticket wins `matched` main numbers: C(Pick, M) * C(Pool-Pick, Pick-M) > 0.
bool MainLevelReachable(int pick, int pool, int matched)
{
    return TrueBinomial(pick, matched) * TrueBinomial(pool - pick, pick - matched) > 0.0;
}

// Chance that `hits` of the ticket's `balls` bonus numbers are among the `balls`
// drawn from bonusPool. No bonus pool (0 or less): 1, the main odds alone. A level
// no ticket can reach (a miss from a pool the draw empties) has chance 0.
double BonusHitChance(int balls, int hits, int bonusPool)
{
    if (bonusPool <= 0)
        return 1.0;
    const double all = TrueBinomial(bonusPool, balls);
    if (all <= 0.0)
        return 0.0;
    return TrueBinomial(balls, hits) * TrueBinomial(bonusPool - balls, balls - hits)
           / all;
}

void AddToSum(double roundedOdds)
{
    if (IsOddsAvailable(roundedOdds))
        OverallOddsSum += 1.0 / roundedOdds;
}

QString DecimalPoint()
{
    return QLocale().decimalPoint();
}

// ".00" at the end becomes ".0".
QString ShortenDoubleZero(QString text)
{
    const QString tail = DecimalPoint() + QStringLiteral("00");
    if (text.endsWith(tail))
        text.chop(1);
    return text;
}

} // namespace

QString MatchOddsText(int16_t pick, int16_t pool, int16_t matched)
{
    if (!MainLevelReachable(pick, pool, matched))
        return kOddsNotAvailable;
    const int d = pick - matched;
    const int p = pool - pick;
    const double all = FactorialCoefficient(pool, pick);
    const double odds = all / (FactorialCoefficient(pick, matched) * FactorialCoefficient(p, d));
    if (!IsOddsAvailable(odds))
        return kOddsNotAvailable;
    QString text = GroupedNumberText(odds, 4);
    const QString tail = DecimalPoint() + QStringLiteral("0000");
    if (text.endsWith(tail))
        text.chop(tail.size());
    AddToSum(RoundHalfEven(odds, 6));
    return text;
}

QString MatchOdds(int16_t pick, int16_t pool, int16_t matched, int16_t showSecond)
{
    if (!MainLevelReachable(pick, pool, matched))
        return kOddsNotAvailable;
    const double all = FactorialCoefficient(pool, pick);
    if (matched == pick) {
        AddToSum(RoundHalfEven(all, 2));
        return ShortenDoubleZero(GroupedNumberText(all, 2));
    }
    const int d = pick - matched;
    const int p = pool - pick;
    const double w = FactorialCoefficient(pick, matched) * FactorialCoefficient(p, d);
    // Tickets with the bonus number among the d unmatched, and those without it.
    const double withBonus = w * d / p;
    const double withoutBonus = w * (p - d) / p;
    const double winners = showSecond ? withoutBonus : withBonus;
    if (!(std::isfinite(winners) && winners > 0.0))
        return kOddsNotAvailable;
    const double odds6 = RoundHalfEven(all / winners, 6);
    if (!IsOddsAvailable(odds6))
        return kOddsNotAvailable;
    AddToSum(odds6);
    return ShortenDoubleZero(GroupedNumberText(odds6, 2));
}

QString MatchOddsBonus(int16_t pick, int16_t pool, int16_t matched, int16_t showSecond)
{
    if (!MainLevelReachable(pick, pool, matched))
        return kOddsNotAvailable;
    const double all = FactorialCoefficient(pool, pick);
    double odds;
    if (matched == pick) {
        odds = all;
    } else {
        const int d = pick - matched;
        const int p = pool - pick;
        const int c = pool - pick - 2;
        // Winners: none of the other numbers a bonus number, or at least one of them.
        const double none = TrueBinomial(pick, matched) * TrueBinomial(c, d);
        const double some = TrueBinomial(pick, matched) * (TrueBinomial(p, d) - TrueBinomial(c, d));
        const double winners = showSecond ? none : some;
        if (!(winners > 0.0))
            return kOddsNotAvailable;
        const double div = showSecond
            ? FactorialCoefficient(pick, matched) * FactorialCoefficient(c, d)
            : FactorialCoefficient(pick, matched) * (FactorialCoefficient(p, d) - FactorialCoefficient(c, d));
        odds = all / div;
    }
    if (!IsOddsAvailable(odds))
        return kOddsNotAvailable;
    AddToSum(RoundHalfEven(odds, 6));
    return GroupedNumberText(odds, 2);
}

namespace {

// 1 / (Pmain * Pbonus), NaN when no ticket wins.
double SeparatePoolOdds(int pick, int pool, int matched, double pBonus)
{
    if (!MainLevelReachable(pick, pool, matched))
        return std::numeric_limits<double>::quiet_NaN();
    const double all = CountCoefficient(pool, pick);
    const double pMain = CountCoefficient(pick, matched) * CountCoefficient(pool - pick, pick - matched) / all;
    const double p = pMain * pBonus;
    if (!(std::isfinite(p) && p > 0.0))
        return std::numeric_limits<double>::quiet_NaN();
    return 1.0 / p;
}

} // namespace

QString BonusOdds(int16_t pick, int16_t pool, int16_t matched, int16_t bonus1Hit,
                  int16_t bonus2Hit, int16_t bonusPool, int16_t /*bonus2Pool*/, int16_t decimals)
{
    const int h = (bonus1Hit && bonus2Hit) ? 2 : (bonus1Hit ? 1 : 0);
    const double pBonus = BonusHitChance(2, h, bonusPool);
    const double odds = SeparatePoolOdds(pick, pool, matched, pBonus);
    if (!IsOddsAvailable(odds))
        return kOddsNotAvailable;
    AddToSum(RoundHalfEven(odds, decimals));
    return ShortenDoubleZero(GroupedNumberText(odds, decimals));
}

double BonusOdds1(int16_t pick, int16_t pool, int16_t matched, int16_t bonusHit,
                  int16_t bonusPool, int16_t decimals)
{
    const int h = bonusHit ? 1 : 0;
    const double pBonus = BonusHitChance(1, h, bonusPool);
    const double odds = SeparatePoolOdds(pick, pool, matched, pBonus);
    if (!IsOddsAvailable(odds))
        return std::numeric_limits<double>::quiet_NaN();
    const double result = RoundHalfEven(odds, decimals);
    AddToSum(result);
    return result;
}

QString HitProbability(int16_t pick, int16_t pool, int16_t matched, int16_t decimals)
{
    const double odds = SeparatePoolOdds(pick, pool, matched, 1.0);
    if (!IsOddsAvailable(odds))
        return kOddsNotAvailable;
    return GroupedNumberText(odds, decimals);
}

} // namespace ixo
