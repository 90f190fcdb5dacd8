/*
 * Fills global hooks with callbacks: the trend chart builder, the panel procedures of three
 * reports, and the source of the trend range. Each panel procedure writes its report into the main
 * window's reports box. The Trends procedure also hands the resulting chart to the graph area when
 * one exists. Installing again overwrites the same hooks with equal callbacks.
 */
#include "mainwindow/prediction_wiring.h"

#include <QPlainTextEdit>
#include <QTextEdit>

#include "chartkit/chartviewer.h"
#include "charts/trend_chart.h"
#include "mainwindow/graph_area.h"
#include "mainwindow/graph_dispatch.h"
#include "charts/graph_hover.h"
#include "mainwindow/main_window.h"
#include "reports/prediction_reports.h"

namespace ixo {

namespace {

// This returns an empty image when the window has no graph area or that area has no viewer.
QImage ViewerPicture(MainWindow& w)
{
    return w.Graph() && w.Graph()->ChartViewer1 ? w.Graph()->ChartViewer1->picture() : QImage();
}

} // namespace

void InstallPredictionReports()
{
    // drawsBack is narrowed to int16_t for the regression chart builder.
    PredictionCharts.Trends = [](int width, int height, int plotWidth, int plotHeight, int drawsBack) {
        return MakeChart_Bar_Graph_Regression(width, height, plotWidth, plotHeight, int16_t(drawsBack));
    };
    SetPanelReportProcedure(PanelReport::Trends, [](MainWindow& w) {
        const ChartResult chart = TrendsReport(w.ReportsBox()->document());
        // The report is always written, and the chart is shown only when a graph area exists.
        if (w.Graph())
            w.Graph()->ShowCountChart(chart);
    });
    SetPanelReportProcedure(PanelReport::LowessND, [](MainWindow& w) {
        LowessNDPredictions(w.ReportsBox()->document(), ViewerPicture(w));
    });
    SetPanelReportProcedure(PanelReport::Lowess, [](MainWindow& w) {
        // Only the Lowess report clears the results box before writing. Lowess ND leaves it as it
        // is.
        if (w.ResultsBox())
            w.ResultsBox()->clear();
        LowessPredictions(w.ReportsBox()->document(), ViewerPicture(w));
    });
    // The pair is read when the hook is called, so later changes to the range globals are seen.
    TrendRangeSource = [] { return std::make_pair(TrendRangeLow, TrendRangeHigh); };
}

} // namespace ixo
