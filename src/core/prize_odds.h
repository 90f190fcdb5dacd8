#pragma once
// Odds of one prize level for a single ticket of Pick numbers out of 1..Pool.
// Texts use the grouped format of QLocale() (the system locale).
#include <QString>
#include <cstdint>

namespace ixo {

// 1/odds summed by every function here but HitProbability; reset by its reader.
extern double OverallOddsSum;
void ResetOverallOddsSum();

// Text given instead of odds when no ticket wins the level (the count of winning
// tickets is zero); nothing is then added to OverallOddsSum.
inline const QString kOddsNotAvailable = QStringLiteral("n/a");

// Flags are -1 for true and 0 for false (any non-zero counts as true).
QString MatchOddsText(int16_t pick, int16_t pool, int16_t matched);
QString MatchOdds(int16_t pick, int16_t pool, int16_t matched, int16_t showSecond);
QString MatchOddsBonus(int16_t pick, int16_t pool, int16_t matched, int16_t showSecond);
QString BonusOdds(int16_t pick, int16_t pool, int16_t matched, int16_t bonus1Hit,
                  int16_t bonus2Hit, int16_t bonusPool, int16_t bonus2Pool, int16_t decimals);
// Odds rounded to `decimals`; NaN when not available (see IsOddsAvailable).
double BonusOdds1(int16_t pick, int16_t pool, int16_t matched, int16_t bonusHit,
                  int16_t bonusPool, int16_t decimals);
QString HitProbability(int16_t pick, int16_t pool, int16_t matched, int16_t decimals);

// False for the NaN that BonusOdds1 gives when no ticket wins.
bool IsOddsAvailable(double odds);

} // namespace ixo
