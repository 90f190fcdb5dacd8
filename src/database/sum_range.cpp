/*
 * Sets DrawStats.SumMin and SumMax to the smallest and largest sums a draw's main numbers can
 * have, and keeps two further values alongside them.
 */
#include "database/sum_range.h"

#include "core/core_state.h"
#include "core/run_flags.h"
#include "database/draw_stats.h"

namespace ixo {

int32_t NormDistThird = 0;
int32_t NormDistFourth = 0;

void DoDistrubution()
{
    IXO_TRACE("ModDatabases", "DoDistrubution()");
    const int pick = CurrentGame.Pick;
    const int pool = CurrentGame.Pool;
    if (pick < 1 || pick > 12 || pool < pick || pool > 99)
        return;
    // The smallest sum is 1+2+…+pick and the largest is the top pick numbers of the pool. Pick 6,
    // pool 49 gives 21 and 294 - 15 = 279, which equals 44+…+49.
    DoNormDist(pick * (pick + 1) / 2, pick * pool - pick * (pick - 1) / 2, 0, 0);
}

void DoNormDist(int32_t smallest, int32_t largest, int32_t third, int32_t fourth)
{
    IXO_TRACE("ModDatabases", QStringLiteral("DoNormDist(%1, %2, %3, %4)")
                                  .arg(smallest).arg(largest).arg(third).arg(fourth));
    NormDistThird = third;
    NormDistFourth = fourth;
    DrawStats.SumMax = largest;
    DrawStats.SumMin = smallest;
}

} // namespace ixo
