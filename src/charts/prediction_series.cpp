#include "charts/prediction_series.h"

#include "chartkit/arraymath.h"
#include "charts/count_charts.h"
#include "core/number_text.h"

namespace ixo {

std::array<std::vector<double>, 15> BallChartSeries;
QStringList ChartLabels;
TrendStatsRecord TrendStats;

QStringList PredictionLabels(int drawsBack)
{
    QStringList l;
    for (int i = 0; i < drawsBack; ++i)
        l << QString::number(drawsBack - i);
    l << QStringLiteral("+1");
    return l;
}

TrendStatsRecord StorePredictionStats(const std::vector<double>& s)
{
    const chartkit::ArrayMath m(s);
    TrendStats = {m.Max(), m.Avg(), m.Min(), m.Med(), m.Sum()};
    GraphStats.GraphMax = GeneralNumberText(TrendStats.TrendMax);
    GraphStats.GraphAvg = GeneralNumberText(TrendStats.TrendAvg);
    GraphStats.GraphMin = GeneralNumberText(TrendStats.TrendMin);
    GraphStats.GraphMed = GeneralNumberText(TrendStats.TrendMed);
    GraphStats.GraphSum = GeneralNumberText(TrendStats.TrendSum);
    return TrendStats;
}

void ResetPredictionSeries()
{
    for (auto& s : BallChartSeries)
        s.clear();
    ChartLabels.clear();
    TrendStats = {};
}

} // namespace ixo
