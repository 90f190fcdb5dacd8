#pragma once
// Helpers shared by the main window's sources (not part of its interface).
#include <QString>

#include "core/run_flags.h"

namespace ixo::main_window_internal {

constexpr int kWidthTwips = 13000;
constexpr int kMinHeightTwips = 9800;
constexpr int kMaxHeightTwips = 15400;
constexpr int kDefaultHeightTwips = 9195;

inline void Trace(const QString& procedure)
{
    TraceStep(QStringLiteral("MainWindow"), procedure);
}

} // namespace ixo::main_window_internal
