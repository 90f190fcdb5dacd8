#pragma once
// The single-number report: how often one number was drawn in each position of
// the draw line, as a line chart and a table, written into a rich-text box.
// Plain code; the single-number window only shows the box.
#include <QImage>
#include <QString>

class QTextDocument;

namespace ixo {

// Positions of the draw line that the chart and the table give values for.
int SingleNumberPositions();

// The line chart of the number's counts per position (480 x 160 pixels); a
// null image for a number outside 0..99.
QImage SingleNumberChart(int ballNum);

// The window's caption: " Ball Number " and the number.
QString SingleNumberCaption(int ballNum);

// Empties the box and writes the heading, the chart picture and the table of
// counts (positions, then the game's bonus balls). A number outside 0..99 gets
// the heading only.
void WriteSingleNumberReport(QTextDocument* box, int ballNum, const QImage& chart);

} // namespace ixo
