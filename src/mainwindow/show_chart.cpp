/*
 * Puts a drawn chart's image and map into the main viewer and shows it, and fills the large viewer
 * only when the result has a large picture.
 */
#include "mainwindow/show_chart.h"

#include "chartkit/chartviewer.h"

namespace ixo {

void ShowChart(const ChartResult& result, chartkit::ChartViewer* viewer, chartkit::ChartViewer* largeViewer)
{
    if (!result.drawn)
        return;
    if (viewer) {
        viewer->setChart(result.main.image, result.main.map);
        viewer->setVisible(true);
    }
    if (result.hasLarge && largeViewer)
        largeViewer->setChart(result.large.image, result.large.map);
}

} // namespace ixo
