#pragma once
// Descriptions of the statistics window's bars: the hover title of a bar turned
// into formatted runs for the window's description box. Plain code: the window
// only hands the runs to WriteDescription.
#include <QList>
#include <QString>
#include <optional>

#include "charts/graph_hover.h"

class QTextDocument;

namespace ixo {

struct DescriptionRun {
    enum class Style { LeadPlain, LeadBold, Heading, Figure, Words };
    Style style = Style::Words;
    QString text;
    bool operator==(const DescriptionRun&) const = default;
};
using DescriptionRuns = QList<DescriptionRun>;

// The description of one bar (series tag with brackets, x label as the chart
// printed it) from the figures in d: the whole content of the box. Empty for a
// tag of no statistics-window chart or a number outside the chart's range.
DescriptionRuns BarDescription(const QString& tag, const QString& xLabel, const HoverData& d);

// The hover handler of the statistics window: remembers the bar described last.
class BarDescriber {
public:
    // No value: the box stays as it is (title without x label, or the bar
    // described last). Otherwise the box's new content (possibly empty).
    std::optional<DescriptionRuns> Describe(const QString& title, const HoverData& d);
    QString LastHotSpot;   // tag and x label of the bar described last
};

// Empties the box and appends the runs (indent 300 twips, the style's colour and weight).
void WriteDescription(QTextDocument* box, const DescriptionRuns& runs);

// The runs as plain text (tests and traces).
QString DescriptionText(const DescriptionRuns& runs);

} // namespace ixo
