#pragma once
// Building blocks the chart procedures share: numbered texts and palette
// colours, the plot area, x labels, value marks and the y scale of the chart
// frame, and the two drawing passes (the caller's size, then the enlarged
// graph window's while it is open) with their pictures and hover maps.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "chartkit/chart.h"
#include "charts/count_charts.h"

namespace ixo::chartframe {

using Series = std::vector<double>;

// An empty default text that GetLanguage stores instead of removing the key.
QString NoDefault();
QString Lang(int16_t number, int16_t ordinal = 0, const QString& def = NoDefault());

// A colour of ColorPallette, or its literal value before the palette is filled.
chartkit::ColorArg Pal(const QString& text, const char* literal);

// The chart font size; 0 in GraphOptions becomes 8.
double FontSize();

struct Stats {
    double max = 0, avg = 0, min = 0, med = 0, sum = 0;
};
// Statistics of a series, also written into GraphStats as text in the system's
// number format.
Stats WriteStats(const Series& s, bool withSum = true);

// Avg, Max and Min marks on the y axis in 0x800080 with line width 1.
void AddMarks(chartkit::XYChart& c, const Stats& st, const QString& avg, const QString& max, const QString& min);
// The same with the numbered texts 215, 217 and 211.
void AddFrameMarks(chartkit::XYChart& c, const Stats& st);

// X labels at 90 degrees in "arial.ttf".
chartkit::TextBox* XLabels(chartkit::XYChart& c, const QStringList& labels, double size);

// Plot area with alternating background and dashed grey grids.
void SetPlot(chartkit::XYChart& c, int x, int y, int w, int h, chartkit::ColorArg bg = 0xFFFFFF,
             chartkit::ColorArg alt = 0xF8F8F8);

chartkit::TextBox* Title(chartkit::XYChart& c, const QString& text, const QString& font, double size,
                         chartkit::ColorArg color, int dx, int dy);

// Frame y scale: automatic without margins while AutoScale is on, else 0 to
// max; the right axis follows the left.
void FrameScale(chartkit::XYChart& c, double max);

// What the chart was built from, read back after drawing.
ChartRecord Describe(chartkit::XYChart& c);
// Picture, hover map (kHotSpotTemplate) and record of a built chart.
ChartPicture Render(chartkit::XYChart& c);

// The main pass at the caller's size and, when copy is set and the enlarged
// window is open, the enlarged pass at its published size (height less 30).
// build(chart, large) fills each chart.
ChartResult RunPasses(int width, int height, bool copy,
                      const std::function<void(chartkit::XYChart&, bool)>& build);

} // namespace ixo::chartframe
