/*
 * Shared helpers for the count charts. They fetch numbered texts and pick palette colours, falling
 * back to a literal when the palette is empty. They set up the plot area, titles, x labels and y
 * scale, and compute series statistics that are also published as text in GraphStats. RunPasses
 * runs a caller's build function at the caller's size and, when asked, again at the enlarged
 * window's size. Render turns each built chart into a picture, an image map and a ChartRecord that
 * Describe reads back, so every build step must run before Render.
 */
#include "charts/chart_frame.h"

#include <QLocale>

#include "core/language.h"
#include "core/number_text.h"
#include "charts/graph_options.h"

namespace ixo::chartframe {

using namespace chartkit;

QString NoDefault() { return QString(""); }

QString Lang(int16_t number, int16_t ordinal, const QString& def)
{
    // GetLanguage takes its arguments in a different order from Lang, with the default before the
    // ordinal.
    return GetLanguage(number, def, ordinal);
}

ColorArg Pal(const QString& text, const char* literal)
{
    // An empty palette entry falls back to the literal, and a non-empty one is used as given.
    return ColorArg(text.isEmpty() ? QString::fromLatin1(literal) : text);
}

double FontSize()
{
    // The default is written back into GraphOptions, so every later reader of ChartFontSize also
    // sees 8, not only callers of this function.
    if (GraphOptions.ChartFontSize == 0)
        GraphOptions.ChartFontSize = 8;
    return GraphOptions.ChartFontSize;
}

Stats WriteStats(const Series& s, bool withSum)
{
    const ArrayMath m(s);
    Stats st{m.Max(), m.Avg(), m.Min(), m.Med(), m.Sum()};
    // A default-constructed QLocale follows the application's default locale, so the texts use its
    // separators.
    const QLocale loc;
    GraphStats.GraphMax = GeneralNumberText(st.max, loc);
    GraphStats.GraphAvg = GeneralNumberText(st.avg, loc);
    GraphStats.GraphMin = GeneralNumberText(st.min, loc);
    GraphStats.GraphMed = GeneralNumberText(st.med, loc);
    // Without withSum, GraphSum keeps whatever an earlier call or ResetChartState left in it.
    if (withSum)
        GraphStats.GraphSum = GeneralNumberText(st.sum, loc);
    return st;
}

void AddMarks(XYChart& c, const Stats& st, const QString& avg, const QString& max, const QString& min)
{
    c.yAxis()->addMark(st.avg, 0x800080, avg, QString(), 8)->setLineWidth(1);
    c.yAxis()->addMark(st.max, 0x800080, max, QString(), 8)->setLineWidth(1);
    c.yAxis()->addMark(st.min, 0x800080, min, QString(), 8)->setLineWidth(1);
}

void AddFrameMarks(XYChart& c, const Stats& st)
{
    // Only the Avg mark gets a non-empty fallback text. Max and Min pass the empty NoDefault text.
    AddMarks(c, st, Lang(215, 0, QStringLiteral("Avg")), Lang(217), Lang(211));
}

TextBox* XLabels(XYChart& c, const QStringList& labels, double size)
{
    TextBox* t = c.xAxis()->setLabels(labels);
    t->setFontAngle(90);
    t->setFontSize(size);
    t->setFont(QStringLiteral("arial.ttf"));
    return t;
}

void SetPlot(XYChart& c, int x, int y, int w, int h, ColorArg bg, ColorArg alt)
{
    // One dashed colour serves both grid directions.
    const Color grid = c.dashLineColor(0xCCCCCC, DashLine);
    c.setPlotArea(x, y, w, h, bg, alt, PlotBorder, grid, grid);
}

TextBox* Title(XYChart& c, const QString& text, const QString& font, double size, ColorArg color, int dx, int dy)
{
    TextBox* t = c.addTitle(text, font, size, color, Transparent, Transparent);
    t->setPos(dx, dy);
    return t;
}

void FrameScale(XYChart& c, double max)
{
    // An AutoScale of -1 means on, and both y axes then scale automatically with zero arguments.
    // Otherwise only the left axis gets a fixed range from 0 to max.
    if (GraphOptions.AutoScale == -1) {
        c.yAxis()->setAutoScale(0, 0, 0);
        c.yAxis2()->setAutoScale(0, 0, 0);
    } else {
        c.yAxis()->setLinearScale(0, max, 0);
    }
    // This runs in both branches, so the right axis always copies the left axis's scale.
    c.yAxis2()->syncAxis(c.yAxis(), 1, 0);
}

ChartRecord Describe(XYChart& c)
{
    ChartRecord r;
    // Title texts and sizes are recorded in the order the titles were added.
    for (const auto& t : c.titles()) {
        r.titles << t->text();
        r.titleSizes.push_back(t->fontSize());
    }
    Axis* y = c.yAxis();
    r.yTitle = y->title()->text();
    r.linearScale = y->isLinearScale();
    r.scaleLower = y->linearLower();
    r.scaleUpper = y->linearUpper();
    r.topExtension = y->topExtension();
    r.bottomExtension = y->bottomExtension();
    r.zeroAffinity = y->zeroAffinity();
    r.yMin = y->minValue();
    r.yMax = y->maxValue();
    r.marks = int(y->marks().size());
    const chartkit::PlotArea* p = c.getPlotArea();
    r.plot = QRect(p->x(), p->y(), p->width(), p->height());
    r.xLabels = c.xAxis()->labels();
    for (const auto& layer : c.layers())
        for (const auto& ds : layer->dataSets())
            r.series.push_back({ds->name(), ds->data(), ds->color()});
    // A second walk over the layers picks out trend layers by dynamic_cast. A layer without its
    // own map records an empty map text.
    for (const auto& layer : c.layers())
        if (const auto* t = dynamic_cast<const TrendLayer*>(layer.get()))
            r.trends.push_back({t->name(), t->color(), t->regressionType(), int(t->bands().size()),
                                t->hasOwnImageMap() ? t->imageMapAttributes() : QString(), t->lineWidth()});
    // Only labels the kit actually drew are kept, so labels and labelTexts stay the same length
    // and order.
    for (const auto& l : c.dataLabels())
        if (l.drawn) {
            r.labels.push_back(l.rect);
            r.labelTexts << l.text;
        }
    r.axisTexts = c.axisTexts();
    r.points = c.dataPoints();
    // Empty caption rectangles are skipped.
    for (const QRectF& m : c.markCaptions())
        if (!m.isEmpty())
            r.captions.push_back(m);
    return r;
}

ChartPicture Render(XYChart& c)
{
    ChartPicture p;
    p.image = c.makeChart();
    p.map = c.getHTMLImageMap(QStringLiteral("clickable"), QStringLiteral("1"), QString::fromLatin1(kHotSpotTemplate));
    p.record = Describe(c);
    return p;
}

ChartResult RunPasses(int width, int height, bool copy, const std::function<void(XYChart&, bool)>& build)
{
    ChartResult r;
    // drawn is set before any pass, so even an empty build yields a result that ShowChart will
    // display.
    r.drawn = true;
    {
        // The block ends the main chart's life before the enlarged chart is built, so only one
        // chart exists at a time.
        XYChart c(width, height, BackgroundColor, Transparent, 0);
        build(c, false);
        r.main = Render(c);
    }
    const int lw = GraphOptions.LargeGraphWidth;
    // 30 pixels come off the published height, so a height of 600 gives a 570-pixel chart. Both
    // sizes must stay positive for the pass to run.
    const int lh = GraphOptions.LargeGraphHeight - 30;
    // If copy is false, the window is closed or a size is not positive, hasLarge stays false and
    // large stays default.
    if (copy && GraphOptions.LargeGraphOpen && lw > 0 && lh > 0) {
        XYChart c(lw, lh, BackgroundColor, Transparent, 0);
        build(c, true);
        r.large = Render(c);
        r.hasLarge = true;
    }
    return r;
}

} // namespace ixo::chartframe
