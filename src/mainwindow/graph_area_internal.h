#pragma once
// Helpers the graph area's sources share (not part of its interface).
#include <QString>

#include "core/run_flags.h"

class QListWidget;

// Trace lines of the graph area name the main window, as its procedures live there.
#define TRACE(proc) IXO_TRACE("MainWindow", proc)

namespace ixo::graph_area_detail {

inline const QString kHoverHint = QStringLiteral("Move the mouse over the graph to obtain number information");

void FitPickList(QListWidget* l);
bool SelectItemText(QListWidget* l, const QString& text);
QString SelectedText(const QListWidget* l);

} // namespace ixo::graph_area_detail
