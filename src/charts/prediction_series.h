#pragma once
// Working data the two LOWESS charts refill and leave for the prediction
// reports: the per-ball series, the x labels and the statistics of the charted
// series.
#include <QStringList>
#include <array>
#include <vector>

namespace ixo {

// [k], k = 1..12 positions, 13 bonus ball 1, 14 bonus ball 2 (index 0 unused):
// the series of the last LOWESS chart; element i is drawn at x = i. Empty
// entries are chartkit::NoValue.
extern std::array<std::vector<double>, 15> BallChartSeries;

// X labels of the last LOWESS chart: DrawsBack down to 1, then "+1".
extern QStringList ChartLabels;
QStringList PredictionLabels(int drawsBack);

// Maximum, average, minimum, median and sum of the series the last prediction
// LOWESS chart showed (numbers; GraphStats holds the same figures as "." texts).
struct PredictionStatsRecord {
    double Max = 0;
    double Avg = 0;
    double Min = 0;
    double Med = 0;
    double Sum = 0;
};
extern PredictionStatsRecord PredictionStats;

// Stores the five figures of s in PredictionStats and, as "." texts, in GraphStats.
PredictionStatsRecord StorePredictionStats(const std::vector<double>& s);

// Everything above back to empty (tests).
void ResetPredictionSeries();

} // namespace ixo
