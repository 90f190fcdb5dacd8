/*
 * Keeps the working data of the LOWESS prediction charts: the per-ball series, the x labels and
 * the statistics of the charted series. PredictionLabels builds the labels. StorePredictionStats
 * measures a series once and writes the result both as numbers and as GraphStats texts.
 * ResetPredictionSeries empties all three.
 */
#include "charts/prediction_series.h"

#include "chartkit/arraymath.h"
#include "charts/count_charts.h"
#include "core/number_text.h"

namespace ixo {

std::array<std::vector<double>, 15> BallChartSeries;
QStringList ChartLabels;
PredictionStatsRecord PredictionStats;

// Counts down from drawsBack and then adds the projected point: drawsBack 3 gives "3", "2", "1",
// "+1"; zero or a negative count gives only "+1".
QStringList PredictionLabels(int drawsBack)
{
    QStringList l;
    for (int i = 0; i < drawsBack; ++i)
        l << QString::number(drawsBack - i);
    l << QStringLiteral("+1");
    return l;
}

PredictionStatsRecord StorePredictionStats(const std::vector<double>& s)
{
    const chartkit::ArrayMath m(s);
    // The braces follow the field order of PredictionStatsRecord (Max, Avg, Min, Med, Sum), so the
    // five ArrayMath calls must stay in this order.
    PredictionStats = {m.Max(), m.Avg(), m.Min(), m.Med(), m.Sum()};
    GraphStats.GraphMax = GeneralNumberText(PredictionStats.Max);
    GraphStats.GraphAvg = GeneralNumberText(PredictionStats.Avg);
    GraphStats.GraphMin = GeneralNumberText(PredictionStats.Min);
    GraphStats.GraphMed = GeneralNumberText(PredictionStats.Med);
    GraphStats.GraphSum = GeneralNumberText(PredictionStats.Sum);
    return PredictionStats;
}

void ResetPredictionSeries()
{
    for (auto& s : BallChartSeries)
        s.clear();
    ChartLabels.clear();
    PredictionStats = {};
}

} // namespace ixo
