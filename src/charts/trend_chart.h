#pragma once
// The trend-line prediction chart: for the ball selection of the graph area,
// the values drawn at each selected position in the last DrawsBack draws and
// one projected next value ("+1"), with data and moving-window lines and
// fitted trend lines of the chosen kind, with confidence and prediction bands.
// It leaves the figures the trend report prints.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

#include "charts/count_charts.h"

namespace ixo {

// Figures of the last trend line of the last trend chart. A chart resets them
// when it starts; HasTrend says whether it fitted a line at all.
struct TrendResultsRecord {
    double TrendSlope = 0;
    double TrendStdError = 0;
    double TrendIntercept = 0;
    double TrendCorrelation = 0;
    double TrendCoefficient = 0;
    bool HasTrend = false;
};
extern TrendResultsRecord TrendResults;

// Statistics of the selection's DrawsBack most recent values (without the
// projected value), as general number text in the system's number format.
struct TrendStatsRecord {
    QString TrendMax;
    QString TrendAvg;
    QString TrendMin;
    QString TrendMed;
    QString TrendSum;
    int Source = 0;   // the selection the figures come from: 1..12 position, 13/14 bonus ball
};
extern TrendStatsRecord TrendStats;

// The selection's DrawsBack - 1 most recent values followed by the projected
// value (its last element).
extern std::vector<double> TrendLineValues;

// The working series of the last trend chart: element s (1..12 positions,
// 13/14 bonus balls) holds the selection's recent values, oldest first, then
// its projected value; element 0 stays empty.
extern std::array<std::vector<double>, 15> TrendChartSeries;
// The chart's x labels: DrawsBack down to 1, then "+1".
extern QStringList TrendChartLabels;

// Every record above back to its start state.
void ResetTrendChartState();

// The x labels of a chart over drawsBack past draws.
QStringList TrendLabels(int drawsBack);

// Layer names and colours of the trend kinds (RegressionType 0..4).
QString TrendKindWord(int regressionType);   // "Linear" .. "Polynomial"; empty for others

// Draws the chart for the caller's viewer (width - 80 by height, plot area
// plotWidth - 16 by plotHeight) and, while the enlarged graph window is open, a
// second copy at its size. Sets the shared DrawsBack from drawsBack and band
// levels of 0 to 0.85 (confidence) and 0.55 (prediction). Nothing is drawn or
// changed when no draws are loaded.
ChartResult MakeChart_Bar_Graph_Regression(int Width, int Height, int PlotWidth, int PlotHeight,
                                           int16_t DrawsBack);

} // namespace ixo
