#pragma once
// The chart dispatch of the main window's graph area: one row per graph key
// ("Counts Last Out", ...), with the report it names, the ball flag it sets
// first, the chart procedure and its sizes.
#include <QList>
#include <QString>
#include <functional>

#include "charts/lowess_charts.h"

namespace ixo {

struct ChartResult;

enum class AllNumbersBefore { Untouched, Set, Clear };

// Every chart returns its pictures (the viewer's and, while the enlarged window
// is open, its copy); the graph area puts them into the viewers.
using CountChartProcedure = std::function<ChartResult(int Width, int Height, int PlotWidth, int PlotHeight)>;
using PredictionChartProcedure =
    std::function<ChartResult(int Width, int Height, int PlotWidth, int PlotHeight, int DrawsBack)>;

struct GraphDispatchRow {
    QString key;
    QString report;              // put into the report selector before the chart; empty: unchanged
    AllNumbersBefore allNumbers = AllNumbersBefore::Untouched;
    bool prediction = false;     // prediction keys draw first, then run the report
    int width = 0, height = 0, plotWidth = 0, plotHeight = 0;
    bool yieldAfterReport = false;
    CountChartProcedure countChart;              // count keys
    PredictionChartProcedure* predictionChart = nullptr;  // prediction keys: the hook below
};

// The prediction chart procedures of the LOWESS, LOWESS-against-distribution and
// trend charts. The LOWESS rows start with the charts' own procedures; tests may
// replace any hook; an unset hook draws nothing and the row still runs its report.
struct PredictionChartHooks {
    PredictionChartProcedure Trends;     // MakeChart_Bar_Graph_Regression
    PredictionChartProcedure Lowess = &MakeChart_Lowess_Past_50_Draws;
    PredictionChartProcedure LowessND = &MakeChart_Lowess_Past_ND;
};
inline PredictionChartHooks PredictionCharts;

// The nine rows, in the order of the table.
const QList<GraphDispatchRow>& GraphDispatchTable();
// The row whose key equals `key` exactly; null when none.
const GraphDispatchRow* FindGraphDispatchRow(const QString& key);

} // namespace ixo
