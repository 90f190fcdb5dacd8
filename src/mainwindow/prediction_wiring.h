#pragma once
// Wires the trend chart and the three prediction reports into the graph area
// and the main window's reports panel.

namespace ixo {

// Installs the trend chart procedure, the panel procedures of "Trends Report",
// "Lowess Predictions" and "Lowess ND Predictions" and the source of the trend
// range the hover sentences read. Repeated calls change nothing.
void InstallPredictionReports();

} // namespace ixo
