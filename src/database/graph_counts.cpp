/*
 * Turns DrawStats' appearance counts into chart arrays indexed by number and formats the small
 * figures the charts and reports show. BuildNumberArrays fills a fresh record for 1..Pool and
 * moves it in only when Pool is positive; DoData empties GraphData before that rebuild.
 * NextDueValue and PercentText only format figures taken from DrawStats.DrawCount and their
 * arguments.
 */
#include "database/graph_counts.h"

#include <algorithm>
#include <cmath>

#include "core/core_state.h"
#include "core/number_text.h"
#include "core/run_flags.h"
#include "database/draw_stats.h"

namespace ixo {

GraphCountsRecord GraphCounts;
BallFilterFlags BallFilters;

bool BuildNumberArrays()
{
    const int pool = CurrentGame.Pool;
    if (pool <= 0)
        return false;
    const int pick = CurrentGame.Pick;
    const size_t size = static_cast<size_t>(pool) + 1;
    GraphCountsRecord rec;
    rec.GraphData.assign(size, std::nullopt);
    for (int k = 1; k <= 12; ++k)
        rec.GraphBall[k].assign(size, std::nullopt);
    rec.GraphBonusBall1.assign(size, std::nullopt);
    rec.GraphBonusBall2.assign(size, std::nullopt);
    rec.GraphNumbers.assign(size, std::nullopt);
    const auto& counts = DrawStats.AppearanceCounts;
    for (int n = 1; n <= pool; ++n) {
        rec.GraphNumbers[n] = n;
        // For a Pool above 99, GraphNumbers still names n, but its counts stay empty because the
        // tables end at 99.
        if (n >= kNumberSlots)
            continue;
        for (int k = 1; k <= 12; ++k)
            if (pick >= k)
                rec.GraphBall[k][n] = counts[k][n];
        rec.GraphData[n] = counts[0][n];
        if (CurrentGame.BB1 == 1)
            rec.GraphBonusBall1[n] = counts[kBonus1Selection][n];
        if (CurrentGame.BB2 == 1)
            rec.GraphBonusBall2[n] = counts[kBonus2Selection][n];
    }
    GraphCounts = std::move(rec);
    return true;
}

bool DoData(int32_t pool)
{
    IXO_TRACE("ModDatabases", QStringLiteral("DoData(") + QString::number(pool) + u')');
    // When Pool is 0 the rebuild fails, so GraphData stays this single empty element while the
    // other arrays keep their old contents.
    GraphCounts.GraphData.assign(1, std::nullopt);
    return BuildNumberArrays();
}

QString NextDueValue(double appearances, double drawsSinceSeen)
{
    if (appearances == 0)
        return QStringLiteral("0");
    // The quotient is rounded to 15 significant digits through text. Example: 100 draws, 8
    // appearances and last seen 3 draws ago give 12.5 - 4 = 8.5.
    const double q = QString::number(DrawStats.DrawCount / appearances, 'g', 15).toDouble();
    const double v = q - (drawsSinceSeen + 1);
    return CutKeepingWhole(GeneralNumberText(v), v < 0 ? 5 : 4);
}

void MakeAllBallFiltersFalse()
{
    IXO_TRACE("MainWindow", "MakeAllBallFiltersFalse()");
    BallFilters = BallFilterFlags{};
}

QString PercentText(int64_t total, int64_t count)
{
    if (total == 0)
        return QStringLiteral("0.0%");
    if (count == total)
        return QStringLiteral("100%");
    if (count <= 0)
        return QStringLiteral("0.00%");
    // Hundredths of a percent, rounded half up in whole numbers, so that 23 of 160
    // (14.375%) reads "14.38%" and not the binary quotient's "14.37%".
    constexpr int64_t kLimit = int64_t(1) << 40;
    if (total > 0 && count < kLimit && total < kLimit) {
        // Example: 23 of 160 gives (460000 + 160) / 320 = 1438, shown as "14.38%". The 2^40 limit
        // keeps count * 20000 within int64.
        const int64_t hundredths = (count * 20000 + total) / (2 * total);
        return QStringLiteral("%1.%2%").arg(hundredths / 100).arg(hundredths % 100, 2, 10, QLatin1Char('0'));
    }
    // Totals or counts at or above the limit, and negative totals, fall back to floating point.
    const double pct = static_cast<double>(count) * 100.0 / static_cast<double>(total);
    return QString::number(pct, 'f', 2) + u'%';
}

} // namespace ixo
