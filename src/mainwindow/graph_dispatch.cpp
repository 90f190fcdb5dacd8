/*
 * Builds, once, a fixed table that maps each graph key to the report it selects, the all-numbers
 * flag it applies, its picture and plot sizes and the procedure that draws it, and finds rows by
 * key. Count rows hold their chart procedure directly. Prediction rows hold a pointer into the
 * shared PredictionCharts hooks, so whatever a hook holds when the row is used is what gets
 * called.
 */
#include "mainwindow/graph_dispatch.h"

#include "charts/count_charts.h"

namespace ixo {

const QList<GraphDispatchRow>& GraphDispatchTable()
{
    // The immediately invoked lambda runs on the first call only; later calls return the same
    // list, so row addresses handed out by FindGraphDispatchRow stay valid for the program's life.
    static const QList<GraphDispatchRow> rows = [] {
        using A = AllNumbersBefore;
        auto count = [](const char* key, const char* report, A all, int w, int h, int pw, int ph,
                        CountChartProcedure chart) {
            GraphDispatchRow r;
            r.key = QString::fromLatin1(key);
            r.report = QString::fromLatin1(report);
            r.allNumbers = all;
            r.width = w;
            r.height = h;
            r.plotWidth = pw;
            r.plotHeight = ph;
            r.countChart = std::move(chart);
            return r;
        };
        // Every prediction row gets the same 900 by 280 picture with a 760 by 175 plot, an empty
        // report and an Untouched ball flag.
        auto prediction = [](const char* key, PredictionChartProcedure* chart, bool yield) {
            GraphDispatchRow r;
            r.key = QString::fromLatin1(key);
            r.prediction = true;
            r.width = 900;
            r.height = 280;
            r.plotWidth = 760;
            r.plotHeight = 175;
            r.yieldAfterReport = yield;
            // Kept as a pointer rather than a copy, so the hook is read at call time.
            r.predictionChart = chart;
            return r;
        };
        // Turns a plain function pointer into a CountChartProcedure.
        auto procedure = [](ChartResult (*f)(int, int, int, int)) { return CountChartProcedure(f); };
        return QList<GraphDispatchRow>{
            count("Counts Last Out", "Hot Warm Cold", A::Untouched, 900, 280, 760, 175,
                  procedure(&MakeChart_Bar_Graph_LastOut)),
            count("Counts Appearances", "Number Frequency", A::Untouched, 900, 280, 760, 175,
                  [](int w, int h, int pw, int ph) { return MakeChart_Bar_Graph_Total_Appearances(w, h, pw, ph); }),
            count("Counts Distribution", "Normal Distribution", A::Clear, 900, 280, 720, 150,
                  procedure(&MakeChart_Bar_Graph_Normal_Distribution)),
            count("Counts Layered Distribution", "Normal Layered Distribution", A::Set, 900, 280, 720, 150,
                  procedure(&MakeChart_Bar_Graph_Normal_Distribution_Layered)),
            count("Counts Distribution 3D", "Normal Distribution", A::Untouched, 900, 280, 640, 150,
                  procedure(&MakeChart_Lowess_Past_ND3D)),
            count("Counts Next Due", "Numbers Due to Appear", A::Untouched, 900, 280, 760, 175,
                  procedure(&MakeChart_Bar_Graph_Make_Next_Due)),
            prediction("Predictions Trends", &PredictionCharts.Trends, true),
            prediction("Predictions LOWESS", &PredictionCharts.Lowess, false),
            prediction("Predictions LOWESS ND", &PredictionCharts.LowessND, false),
        };
    }();
    return rows;
}

const GraphDispatchRow* FindGraphDispatchRow(const QString& key)
{
    // Linear scan over the rows; the first exact, case-sensitive key match wins.
    for (const GraphDispatchRow& r : GraphDispatchTable())
        if (r.key == key)
            return &r;
    return nullptr;
}

} // namespace ixo
