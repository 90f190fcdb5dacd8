#pragma once
// Working data that every prediction chart (LOWESS, LOWESS against the
// distribution, trend lines) refills and that the prediction reports read after
// it: the per-ball series, the x labels and the statistics of the charted series.
#include <QStringList>
#include <array>
#include <vector>

namespace ixo {

// [k], k = 1..12 positions, 13 bonus ball 1, 14 bonus ball 2 (index 0 unused):
// the series of the last prediction chart; element i is drawn at x = i. Empty
// entries are chartkit::NoValue.
extern std::array<std::vector<double>, 15> BallChartSeries;

// X labels of the last prediction chart: DrawsBack down to 1, then "+1".
extern QStringList ChartLabels;
QStringList PredictionLabels(int drawsBack);

// Maximum, average, minimum, median and sum of the series the last prediction
// chart showed (numbers; GraphStats holds the same figures as "." texts).
struct TrendStatsRecord {
    double TrendMax = 0;
    double TrendAvg = 0;
    double TrendMin = 0;
    double TrendMed = 0;
    double TrendSum = 0;
};
extern TrendStatsRecord TrendStats;

// Stores the five figures of s in TrendStats and, as "." texts, in GraphStats.
TrendStatsRecord StorePredictionStats(const std::vector<double>& s);

// Everything above back to empty (tests).
void ResetPredictionSeries();

} // namespace ixo
