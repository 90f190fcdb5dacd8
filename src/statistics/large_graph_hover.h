#pragma once
// Hover sentences of the enlarged graph window: the hot-spot title of a bar or
// point of the chart copy turned into the one sentence under the chart. Plain
// code; the window only shows the outcome.
#include <QString>
#include <cstdint>

#include "charts/graph_hover.h"

namespace ixo {

// Kind ClearOnly: the caption and tip text are emptied, nothing else changes.
// Kind Shown: the label is shown with the caption (possibly empty), the viewer
// gets tipText and its tool tip is cleared.
HoverOutcome LargeHoverSentence(const QString& title, const HoverData& d);

// The window's sentence builders (empty: no sentence).
QString LargeDoLBallText(const HoverData& d, const QString& Spl1, const QString& Spl2, const QString& TheNum);
QString LargeDoTrendText(const HoverData& d, const QString& Spl1, const QString& Spl2, const QString& TheNum);
QString LargeDoDueText(const HoverData& d, const QString& WhatsTheBallPos, int32_t BTotal, int32_t BLastOut,
                       const QString& Spl1Val, const QString& Spl2Val, const QString& LastString);

} // namespace ixo
