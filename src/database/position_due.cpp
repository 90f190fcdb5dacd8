/*
 * Builds, for each drawn position and each number, the mean number of draws between appearances
 * there and how many draws remain until that mean is reached. The mean interval is C(Pool, Pick)
 * divided by the placement count that GetNormalDistTable gives for the number at that position.
 * The countdown subtracts DrawStats.DrawsSinceLastSeen from that interval. PositionDue is replaced
 * twice: first with an all-zero record, then with the finished one.
 */
#include "core/event_yield.h"
#include "database/position_due.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QStringList>
#include <cmath>

#include "core/combinatorics.h"
#include "core/core_state.h"
#include "database/draw_stats.h"
#include "odds/placement_odds.h"

namespace ixo {

PositionDueRecord PositionDue;

// std::round already rounds halves away from zero (2.5 gives 3, -2.5 gives -3); a result that is
// NaN, infinite or outside int32_t gives 0 instead of an undefined cast.
int32_t RoundHalfAwayFromZero(double value)
{
    const double r = std::round(value);
    if (!std::isfinite(r) || r > 2147483647.0 || r < -2147483648.0)
        return 0;
    return static_cast<int32_t>(r);
}

void BuildBallPositionStats()
{
    if (DrawStats.DrawCount == 0)
        return;
    const int pick = CurrentGame.Pick;
    const int pool = std::max<int>(CurrentGame.Pool, 0);
    PositionDueRecord rec;
    for (int k = 1; k <= 12; ++k) {
        rec.DueInterval[k].assign(static_cast<size_t>(pool) + 1, 0);
        rec.DueCountdown[k].assign(static_cast<size_t>(pool) + 1, 0);
    }
    // Publishing the zero-filled record before the event yield means code that runs during
    // ProcessEventsSafely sees vectors sized for this Pool, all 0, rather than the previous
    // record.
    PositionDue = rec;
    ProcessEventsSafely();

    NormalDistTable table;
    GetNormalDistTable(static_cast<int16_t>(pick), static_cast<int16_t>(pool), table);
    const double combos = CombinationCount(pool, pick).toDouble();
    if (pick >= 1 && pool >= 1 && combos > 0) {
        for (int n = 1; n <= pool; ++n) {
            // A row missing from the table becomes an empty string, which splits to one empty
            // field; its value 0 is then skipped, so the figures stay 0.
            const QString row = n < table.size() ? table[n] : QString();
            const QStringList fields = row.split(u'|');
            for (int k = 1; k <= std::min(pick, 12); ++k) {
                if (k > fields.size())
                    break;
                const double c = fields[k - 1].trimmed().toDouble();
                // This rejects zero, negative and NaN counts, so the division below never divides
                // by zero. Example: combos 1000 and c 100 give an interval of 10; with 3 draws
                // since last seen, the countdown is 7.
                if (!(c > 0))
                    continue;
                const double interval = combos / c;
                // Draws since last seen: numbers above 99 have no counter; take DrawCount.
                const double since = n < kNumberSlots ? DrawStats.DrawsSinceLastSeen[k][n]
                                                      : static_cast<double>(DrawStats.DrawCount);
                rec.DueInterval[k][n] = RoundHalfAwayFromZero(interval);
                rec.DueCountdown[k][n] = RoundHalfAwayFromZero(interval - since);
            }
        }
    }
    PositionDue = std::move(rec);
}

} // namespace ixo
