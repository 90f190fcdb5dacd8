#pragma once
// Puts a built chart picture into the viewer widgets that show it.
#include "charts/count_charts.h"

namespace ixo {

namespace chartkit { class ChartViewer; }

// Puts a result into the viewers (null viewers are skipped); a result that was
// not drawn leaves both viewers as they are.
void ShowChart(const ChartResult& result, chartkit::ChartViewer* viewer, chartkit::ChartViewer* largeViewer);

} // namespace ixo
