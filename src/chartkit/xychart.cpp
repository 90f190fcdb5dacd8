/*
 * Lays out and draws XY charts: bar, line, curve and trend layers in a plot area with a bottom x
 * axis, a left y axis and an optional right y axis. The setters on Axis, Layer, TrendLayer and
 * PlotArea only store state, and drawBody consumes it in a fixed order. That order is: reset the
 * per-render lists; choose scales and margins in layoutScales; paint the background, zones, grid,
 * layers and marks; run a second label pass over the same layers; place the queued value labels
 * where they fit; draw the border and axes. Every layer drawer appends RawSpot hot spots whose
 * number and text fields feed the templates.
 */
#include <QFontMetricsF>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "chartkit/chart.h"
#include "chartkit/chart_internal.h"
#include "chartkit/fieldformat.h"

namespace ixo::chartkit {

namespace {

double NiceStep(double raw)
{
    if (!(raw > 0) || !std::isfinite(raw)) return 1;
    const double e = std::floor(std::log10(raw));
    const double base = std::pow(10.0, e);
    const double f = raw / base;
    double nice = 10;
    if (f <= 1 + 1e-9)
        nice = 1;
    else if (f <= 2 + 1e-9)
        nice = 2;
    else if (f <= 5 + 1e-9)
        nice = 5;
    return nice * base;
}

// Returns the multiples of step inside [lo, hi], with a small tolerance at both ends. For lo -0.3,
// hi 1 and step 0.5 it returns 0, 0.5 and 1. Values within rounding of zero become exactly 0, and
// at most 1000 ticks are made.
std::vector<double> TicksFor(double lo, double hi, double step)
{
    std::vector<double> t;
    if (!(step > 0) || !(hi >= lo)) return t;
    const double first = std::ceil(lo / step - 1e-9) * step;
    for (int i = 0; i < 1000; ++i) {
        const double v = first + i * step;
        if (v > hi + step * 1e-9) break;
        t.push_back(std::fabs(v) < step * 1e-9 ? 0.0 : v);
    }
    return t;
}

// Rounding to 12 significant digits first means float noise such as 0.30000000000000004 reaches
// GeneralNumber as 0.3.
QString TickText(double v) { return GeneralNumber(std::stod(QString::number(v, 'g', 12).toStdString())); }

// Size of a text drawn in the style of box, across the axis (height under a horizontal
// axis, width beside a vertical one).
double TextExtent(const TextBox& box, const QString& text, bool horizontalAxis)
{
    // The text's box is rotated by the font angle first, so a label at 90 degrees beside a
    // vertical axis needs its text height as width.
    const QFontMetricsF fm(detail::FontFor(box.font(), box.fontSize()));
    QTransform tr;
    tr.rotate(-box.fontAngle());
    const QRectF bb = tr.mapRect(QRectF(0, 0, fm.horizontalAdvance(text), fm.height()));
    return horizontalAxis ? bb.height() : bb.width();
}

QString LabelNumber(double v)
{
    // NaN gives empty text, which valueLabel treats as no label. Other values are rounded to four
    // decimals.
    if (std::isnan(v)) return QString();
    return GeneralNumber(std::round(v * 1e4) / 1e4);
}

QPen MakePen(const BaseChart::Paint& paint, double width)
{
    QPen pen(paint.color, width);
    if (!paint.dashes.isEmpty()) {
        QList<qreal> d;
        // Qt dash lengths are in units of the pen width, so pixel dashes are divided by it: {6, 3}
        // at width 2 becomes {3, 1.5}. Flat caps keep the dashes from growing past those lengths.
        for (qreal v : paint.dashes) d << v / std::max(1.0, width);
        pen.setDashPattern(d);
        pen.setCapStyle(Qt::FlatCap);
    }
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

} // namespace

// ---- Axis ------------------------------------------------------------------

TextBox* Axis::setTitle(const QString& text, const QString& font, double size, ColorArg color)
{
    title_.text_ = text;
    title_.font_ = font;
    if (size > 0) title_.size_ = size;
    title_.color_ = color;
    return &title_;
}

TextBox* Axis::setLabels(const QStringList& labels)
{
    labels_ = labels;
    // The flag is set even for an empty list. xLabelAt then gives empty text instead of index
    // numbers, and the x axis shows no numeric ticks.
    hasLabels_ = true;
    return &labelStyle_;
}

TextBox* Axis::setLabels(const std::vector<double>& labels)
{
    QStringList l;
    for (double v : labels) l << GeneralNumber(v);
    return setLabels(l);
}

TextBox* Axis::setLabelStyle(const QString& font, double size, ColorArg color, double angle)
{
    labelStyle_.font_ = font;
    if (size > 0) labelStyle_.size_ = size;
    labelStyle_.color_ = color;
    labelStyle_.angle_ = angle;
    return &labelStyle_;
}

void Axis::setLabelStep(int major, int minor, int majorOffset, int minorOffset)
{
    // The step is kept at least 1 because drawAxis and the grid take index modulo the step. The
    // offset is kept at least 0.
    labelStep_ = std::max(1, major);
    labelOffset_ = std::max(0, majorOffset);
}

void Axis::setLinearScale(double lower, double upper, double majorTick, double minorTick)
{
    // Non-finite bounds leave the axis unchanged. Equal bounds switch the axis back to automatic
    // scaling. A major tick of 0 or less lets linearStep choose one.
    if (!std::isfinite(lower) || !std::isfinite(upper)) return;
    if (lower == upper) {
        linear_ = false;
        return;
    }
    linear_ = true;
    lower_ = lower;
    upper_ = upper;
    majorTick_ = majorTick > 0 ? majorTick : 0;
}

double Axis::linearStep(int pixels) const
{
    // About one tick per 35 px, with at least 2 intervals. A range of 100 over 300 px gives 300/35
    // = 8 intervals, so 12.5 rounds to a step of 20.
    return majorTick_ > 0 ? majorTick_ : NiceStep(std::fabs(upper_ - lower_) / std::max(2, pixels / 35));
}

void Axis::setAutoScale(double topExtension, double bottomExtension, double zeroAffinity)
{
    // Calling this drops any linear scale; the extensions and zero affinity are kept non-negative,
    // and non-finite values become 0.
    linear_ = false;
    autoSet_ = true;
    topExt_ = std::isfinite(topExtension) ? std::max(0.0, topExtension) : 0;
    bottomExt_ = std::isfinite(bottomExtension) ? std::max(0.0, bottomExtension) : 0;
    zeroAffinity_ = std::isfinite(zeroAffinity) ? std::max(0.0, zeroAffinity) : 0;
}

void Axis::syncAxis(const Axis* other, double slope, double offset)
{
    // Following the chain from other must not come back to this axis. Without that check the
    // synced scales could depend on each other in a loop. A slope of 0 or a non-finite slope
    // becomes 1.
    if (other == this) return;
    for (const Axis* a = other; a; a = a->sync_)
        if (a == this) return;   // no cycles
    sync_ = other;
    syncSlope_ = std::isfinite(slope) && slope != 0 ? slope : 1;
    syncOffset_ = std::isfinite(offset) ? offset : 0;
}

Mark* Axis::addMark(double value, ColorArg lineColor, const QString& text, const QString& font, double size)
{
    auto m = std::make_unique<Mark>();
    m->value_ = value;
    m->lineColor_ = lineColor;
    m->text_ = text;
    m->font_ = font;
    if (size > 0) m->size_ = size;
    // The caption starts in the line colour.
    m->color_ = lineColor;
    marks_.push_back(std::move(m));
    return marks_.back().get();
}

void Axis::addZone(double from, double to, ColorArg color)
{
    // A zone with a non-finite end is not stored.
    if (!std::isfinite(from) || !std::isfinite(to)) return;
    zones_.push_back(Zone{from, to, color});
}

void Axis::setColors(ColorArg axisColor, ColorArg labelColor)
{
    axisColor_ = axisColor;
    labelStyle_.color_ = labelColor;
}

// Scale ends and ticks from a data range. A missing or inverted range becomes 0..1. A single value
// widens toward zero: all 5 gives 0..5, all 0 gives 0..1. With zero affinity z, a positive range
// starts at 0 when dmin is at most z times dmax; for z 0.8 and data 50..100, 50 <= 80, so the
// range starts at 0.
void Axis::AutoScale(double dmin, double dmax, double topExt, double bottomExt, double z, int pixels,
                     double fixedTick, double* lo, double* hi, std::vector<double>* ticks, bool bars)
{
    if (!std::isfinite(dmin) || !std::isfinite(dmax) || dmin > dmax) {
        dmin = 0;
        dmax = 1;
    }
    if (dmin == dmax) {
        if (dmin > 0)
            dmin = 0;
        else if (dmin < 0)
            dmax = 0;
        else
            dmax = 1;
    }
    if (z > 0) {
        if (dmin > 0 && dmin <= z * dmax) dmin = 0;
        if (dmax < 0 && dmax >= z * dmin) dmax = 0;
    }
    const double range = dmax - dmin;
    // The extensions add fractions of the data range, but never push a one-signed range across
    // zero. For data 0..87 on 200 px: 5 intervals, 17.4 rounds to 20, and the scale is 0..100.
    double top = dmax + topExt * range;
    double bottom = dmin - bottomExt * range;
    if (dmin >= 0 && bottom < 0) bottom = 0;
    if (dmax <= 0 && top > 0) top = 0;
    const int target = std::max(2, pixels / 35);
    const double step = fixedTick > 0 ? fixedTick : NiceStep((top - bottom) / target);
    double l = std::floor(bottom / step + 1e-9) * step;
    double h = std::ceil(top / step - 1e-9) * step;
    if (h <= l) h = l + step;
    // For bars, the snapped end can equal the smallest value (min 20, step 10 gives 20). That
    // would draw a bar of zero height, so the end moves out one step to 10.
    if (bars && l > 0 && l >= dmin) l -= step;
    if (bars && h < 0 && h <= dmax) h += step;
    *lo = l;
    *hi = h;
    if (ticks) *ticks = TicksFor(l, h, step);
}

// ---- DataSet and layers ------------------------------------------------------

void DataSet::setDataSymbol(int shape, int size, ColorArg fill, ColorArg edge, int lineWidth)
{
    symbol_ = shape;
    // The symbol size is held to 0..100 and the line width to at least 0.
    symbolSize_ = std::max(0, std::min(size, 100));
    symbolFill_ = fill;
    symbolEdge_ = edge;
    symbolLineWidth_ = std::max(0, lineWidth);
}

DataSet* Layer::addDataSet(const std::vector<double>& data, ColorArg color, const QString& name)
{
    auto ds = std::make_unique<DataSet>();
    ds->data_ = data;
    ds->color_ = color;
    ds->name_ = name;
    dataSets_.push_back(std::move(ds));
    return dataSets_.back().get();
}

DataSet* Layer::getDataSet(int i) const
{
    // Returns nullptr for an index out of range.
    return i >= 0 && i < dataSetCount() ? dataSets_[static_cast<std::size_t>(i)].get() : nullptr;
}

TextBox* Layer::setDataLabelStyle(const QString& font, double size, ColorArg color, double angle)
{
    labelsOn_ = true;
    labelStyle_.font_ = font;
    if (size > 0) labelStyle_.size_ = size;
    labelStyle_.color_ = color;
    labelStyle_.angle_ = angle;
    return &labelStyle_;
}

void Layer::addExtraField(const QStringList& texts) { extra_.push_back(texts); }

void Layer::addExtraField(const std::vector<double>& numbers)
{
    QStringList l;
    // Numbers are turned into text when they are added. fillSpotFields exposes each added list in
    // order as field0, field1 and so on.
    for (double v : numbers) l << GeneralNumber(v);
    extra_.push_back(l);
}

void Layer::setHTMLImageMap(const QString& url, const QString& queryFormat, const QString& extraAttributes)
{
    ownMap_ = true;
    mapUrl_ = url;
    mapQuery_ = queryFormat;
    mapExtra_ = extraAttributes;
}

Color Layer::yZoneColor(double threshold, ColorArg belowColor, ColorArg aboveColor, bool)
{
    // false asks the chart for a colour split at a y threshold; xZoneColor passes true for an x
    // threshold.
    return static_cast<BaseChart*>(chart_)->zoneColor(false, threshold, belowColor, aboveColor);
}

Color Layer::xZoneColor(double threshold, ColorArg belowColor, ColorArg aboveColor, bool)
{
    return static_cast<BaseChart*>(chart_)->zoneColor(true, threshold, belowColor, aboveColor);
}

void TrendLayer::setRegressionType(int code)
{
    type_ = code;
    fitDone_ = false;
}

void TrendLayer::addBand(bool prediction, double level, ColorArg uf, ColorArg ue, int uw, ColorArg lf, ColorArg le,
                         int lw)
{
    Band b;
    b.prediction = prediction;
    b.level = level;
    b.upperFill = uf;
    b.upperEdge = ue;
    b.upperLineWidth = std::max(0, uw);
    // An AutoColor lower colour copies the upper one, and a negative lower width copies the upper
    // width, so one colour set styles both halves.
    b.lowerFill = lf.value == AutoColor ? b.upperFill : lf.value;
    b.lowerEdge = le.value == AutoColor ? b.upperEdge : le.value;
    b.lowerLineWidth = lw < 0 ? b.upperLineWidth : lw;
    bands_.push_back(b);
}

void TrendLayer::addConfidenceBand(double level, ColorArg uf, ColorArg ue, int uw, ColorArg lf, ColorArg le, int lw)
{
    addBand(false, level, uf, ue, uw, lf, le, lw);
}

void TrendLayer::addPredictionBand(double level, ColorArg uf, ColorArg ue, int uw, ColorArg lf, ColorArg le, int lw)
{
    addBand(true, level, uf, ue, uw, lf, le, lw);
}

const TrendFit& TrendLayer::fit() const
{
    // The fit is computed on first use and cached until setRegressionType clears the flag. Without
    // x values, the points take the indices 0..n-1.
    if (!fitDone_) {
        std::vector<double> x = x_;
        if (x.empty()) {
            x.resize(y_.size());
            for (std::size_t i = 0; i < x.size(); ++i) x[i] = static_cast<double>(i);
        }
        fit_ = TrendFit(x, y_, type_);
        fitDone_ = true;
    }
    return fit_;
}

void PlotArea::setBackground(ColorArg color, ColorArg altColor, ColorArg edgeColor)
{
    bg_ = color;
    // AutoColor means no alternate band and the default line colour for the edge.
    alt_ = altColor.value == AutoColor ? Transparent : altColor.value;
    edge_ = edgeColor.value == AutoColor ? LineColor : edgeColor.value;
}

void PlotArea::setGridColor(ColorArg hGridColor, ColorArg vGridColor)
{
    hGrid_ = hGridColor;
    vGrid_ = vGridColor;
}

// ---- XYChart -----------------------------------------------------------------

XYChart::XYChart(int width, int height, ColorArg background, ColorArg edge, int raised)
    : BaseChart(width, height, background, edge, raised)
{
    // askedX_ and askedW_ keep the requested geometry, because layoutScales restores it before
    // fitAxisMargins narrows the plot again on each render.
    plot_.x_ = plot_.askedX_ = 50;
    plot_.y_ = 30;
    plot_.w_ = plot_.askedW_ = std::max(10, width - 90);
    plot_.h_ = std::max(10, height - 80);
    // The left title reads bottom to top and the right title top to bottom.
    yAxis_.title_.angle_ = 90;
    yAxis2_.title_.angle_ = 270;
}

XYChart::~XYChart() = default;

PlotArea* XYChart::setPlotArea(int x, int y, int width, int height, ColorArg background, ColorArg altBackground,
                               ColorArg edge, ColorArg hGridColor, ColorArg vGridColor)
{
    plot_.x_ = plot_.askedX_ = x;
    plot_.y_ = y;
    plot_.w_ = plot_.askedW_ = std::max(1, width);
    plot_.h_ = std::max(1, height);
    plot_.setBackground(background, altBackground, edge);
    plot_.setGridColor(hGridColor, vGridColor);
    plotSet_ = true;
    return &plot_;
}

template <class T> T* XYChart::addLayer(T* layer)
{
    // Adding a layer clears rendered_ along with storing it.
    layers_.emplace_back(layer);
    rendered_ = false;
    return layer;
}

BarLayer* XYChart::addBarLayer(const std::vector<double>& data, ColorArg color, const QString& name, int depth)
{
    auto* l = addLayer(new BarLayer(this));
    l->depth_ = depth;
    l->combine_ = Side;
    l->addDataSet(data, color, name);
    return l;
}

BarLayer* XYChart::addBarLayer2(int combine, int depth)
{
    auto* l = addLayer(new BarLayer(this));
    l->depth_ = depth;
    l->combine_ = combine;
    return l;
}

LineLayer* XYChart::addLineLayer(const std::vector<double>& data, ColorArg color, const QString& name, int depth)
{
    auto* l = addLayer(new LineLayer(this));
    l->depth_ = depth;
    // A data set is added only when data, a colour or a name was given, so an empty call gives a
    // layer for later addDataSet calls.
    if (!data.empty() || color.value != AutoColor || !name.isEmpty()) l->addDataSet(data, color, name);
    return l;
}

LineLayer* XYChart::addLineLayer2(int combine, int depth)
{
    auto* l = addLayer(new LineLayer(this));
    l->combine_ = combine;
    l->depth_ = depth;
    return l;
}

CurveLayer* XYChart::addCurveLayer(const std::vector<double>& data, ColorArg color, const QString& name, int depth)
{
    auto* l = addLayer(new CurveLayer(this));
    l->depth_ = depth;
    if (!data.empty() || color.value != AutoColor || !name.isEmpty()) l->addDataSet(data, color, name);
    return l;
}

TrendLayer* XYChart::addTrendLayer(const std::vector<double>& y, ColorArg color, const QString& name, int depth)
{
    auto* l = addLayer(new TrendLayer(this));
    l->y_ = y;
    l->color_ = color;
    l->name_ = name;
    l->depth_ = depth;
    return l;
}

TrendLayer* XYChart::addTrendLayer2(const std::vector<double>& x, const std::vector<double>& y, ColorArg color,
                                    const QString& name, int depth)
{
    auto* l = addTrendLayer(y, color, name, depth);
    l->x_ = x;
    // Missing x entries are padded with NoValue, so each y index still has an x.
    if (l->x_.size() < y.size()) l->x_.resize(y.size(), NoValue);
    return l;
}

TrendLayer* XYChart::addTrendLayer2(const QStringList& x, const std::vector<double>& y, ColorArg color,
                                    const QString& name, int depth)
{
    std::vector<double> xs;
    xs.reserve(static_cast<std::size_t>(x.size()));
    // Only the number of labels is used. The trend's x positions are the slot indices 0..n-1,
    // which are the same positions the categories use.
    for (int i = 0; i < x.size(); ++i) xs.push_back(i);
    return addTrendLayer2(xs, y, color, name, depth);
}

double XYChart::xToPixel(double x) const
{
    // For xMin -0.5, xMax 4.5 and a plot at x 50 of width 500, x = 0 maps to 50 + 0.1 * 500 = 100.
    // A zero span puts everything at the middle.
    const double span = xMax_ - xMin_;
    return plot_.x_ + (span > 0 ? (x - xMin_) / span : 0.5) * plot_.w_;
}

double XYChart::yToPixel(double y, const Axis& axis) const
{
    const double span = axis.scaleMax_ - axis.scaleMin_;
    // Pixel rows grow downward, so scaleMin_ maps to the bottom edge of the plot.
    return plot_.y_ + plot_.h_ - (span > 0 ? (y - axis.scaleMin_) / span : 0.5) * plot_.h_;
}

QPointF XYChart::toPixel(double x, double y, bool rightAxis) const
{
    return QPointF(xToPixel(x), yToPixel(y, rightAxis ? yAxis2_ : yAxis_));
}

QString XYChart::xLabelAt(int i) const
{
    if (i >= 0 && i < xAxis_.labels_.size()) return xAxis_.labels_.at(i);
    // Past the end of the label list the result is empty once labels were set, or the index as
    // text when none were.
    return xAxis_.hasLabels_ ? QString() : QString::number(i);
}

Color XYChart::autoColorFor(const DataSet* ds)
{
    // Data sets without a colour get DataColor + k in the order they first ask. drawBody clears
    // the order each render, so the colours repeat from one render to the next.
    auto it = std::find(autoOrder_.begin(), autoOrder_.end(), ds);
    int k = static_cast<int>(it - autoOrder_.begin());
    if (it == autoOrder_.end()) autoOrder_.push_back(ds);
    return DataColor + k;
}

void XYChart::layoutScales()
{
    // Margins are recomputed from the requested plot area on each render, so they never shrink
    // further across renders.
    plot_.x_ = plot_.askedX_;
    plot_.w_ = plot_.askedW_;
    // x range
    int n = static_cast<int>(xAxis_.labels_.size());
    double txMin = 0, txMax = 0;
    bool trendX = false;
    double dmin = 0, dmax = 0;
    bool any = false;
    bool bars = false;   // a bar layer with a value
    // take widens dmin..dmax with each finite value; the first finite value sets both ends.
    auto take = [&](double v) {
        if (!std::isfinite(v)) return;
        if (!any) {
            dmin = dmax = v;
            any = true;
        } else {
            dmin = std::min(dmin, v);
            dmax = std::max(dmax, v);
        }
    };
    for (const auto& lp : layers_) {
        Layer& l = *lp;
        if (l.kind_ == Layer::TrendKind) {
            auto& t = static_cast<TrendLayer&>(l);
            // A trend adds its fitted values, not the raw y, and its x range, at each point the
            // fit can use.
            const TrendFit& f = t.fit();
            if (!f.valid()) continue;
            const std::size_t m = t.y_.size();
            for (std::size_t i = 0; i < m; ++i) {
                const double x = t.x_.empty() ? double(i) : t.x_[i];
                const double y = f.value(x);
                if (!std::isfinite(x) || !std::isfinite(t.y_[i]) || !std::isfinite(y)) continue;
                if (!trendX) {
                    txMin = txMax = x;
                    trendX = true;
                } else {
                    txMin = std::min(txMin, x);
                    txMax = std::max(txMax, x);
                }
                take(y);
            }
            continue;
        }
        // A stacked bar layer adds per-index sums of its positive and of its negative values. For
        // values 3, 4 and -2 at one index it adds 7 and -2. The negative sum of 0 for an index
        // with no negatives also pulls the range to zero.
        if (l.kind_ == Layer::BarKind && l.combine_ == Stack) {
            std::size_t m = 0;
            for (const auto& ds : l.dataSets_) m = std::max(m, ds->data_.size());
            for (std::size_t i = 0; i < m; ++i) {
                double pos = 0, neg = 0;
                for (const auto& ds : l.dataSets_) {
                    if (i >= ds->data_.size() || std::isnan(ds->data_[i])) continue;
                    (ds->data_[i] >= 0 ? pos : neg) += ds->data_[i];
                }
                take(pos);
                take(neg);
            }
        } else {
            for (const auto& ds : l.dataSets_)
                for (double v : ds->data_) take(v);
        }
        for (const auto& ds : l.dataSets_) {
            // The slot count is the longest data set or the label count, whichever is larger.
            n = std::max(n, static_cast<int>(ds->data_.size()));
            if (l.kind_ == Layer::BarKind)
                bars = bars || std::any_of(ds->data_.begin(), ds->data_.end(), [](double v) { return std::isfinite(v); });
        }
    }
    auto scaleOwn = [&](Axis& a, bool hasData) {
        if (a.linear_) {
            a.scaleMin_ = a.lower_;
            a.scaleMax_ = a.upper_;
            a.ticks_ = TicksFor(std::min(a.lower_, a.upper_), std::max(a.lower_, a.upper_), a.linearStep(plot_.h_));
        } else {
            // Both y axes that have their own scale use the same data range dmin..dmax.
            Axis::AutoScale(hasData ? dmin : NoValue, hasData ? dmax : NoValue, a.topExt_, a.bottomExt_,
                            a.zeroAffinity_, plot_.h_, 0, &a.scaleMin_, &a.scaleMax_, &a.ticks_, bars);
        }
    };
    auto scaleSynced = [&](Axis& a) {
        const Axis& o = *a.sync_;
        a.scaleMin_ = a.syncSlope_ * o.scaleMin_ + a.syncOffset_;
        a.scaleMax_ = a.syncSlope_ * o.scaleMax_ + a.syncOffset_;
        a.ticks_.clear();
        for (double t : o.ticks_) a.ticks_.push_back(a.syncSlope_ * t + a.syncOffset_);
    };
    // Own scales first, synced ones after (in dependency order).
    if (!yAxis_.sync_) {
        scaleOwn(yAxis_, any);
        // Value labels may widen the left scale only when it is not synced.
        fitValueLabels(any ? dmin : NoValue, any ? dmax : NoValue, bars);
    }
    if (!yAxis2_.sync_) scaleOwn(yAxis2_, any);
    // A second pass lets an axis synced to the other y axis pick up that axis's final scale.
    for (int pass = 0; pass < 2; ++pass) {
        if (yAxis_.sync_ && yAxis_.sync_ != &xAxis_) scaleSynced(yAxis_);
        if (yAxis2_.sync_ && yAxis2_.sync_ != &xAxis_) scaleSynced(yAxis2_);
    }
    // The y-axis labels decide the width left to the plot, which the x ticks follow.
    fitAxisMargins();
    // A linear x axis gets about one tick per 50 px.
    if (xAxis_.linear_) {
        xMin_ = xAxis_.lower_;
        xMax_ = xAxis_.upper_;
        const double step = xAxis_.majorTick_ > 0 ? xAxis_.majorTick_ : NiceStep((xMax_ - xMin_) / std::max(2, plot_.w_ / 50));
        xAxis_.ticks_ = TicksFor(std::min(xMin_, xMax_), std::max(xMin_, xMax_), step);
    } else {
        // Category slots run from -0.5 to n - 0.5, so slot i is centred on i; for 4 slots the
        // range is -0.5..3.5. The range widens to cover trend x values.
        xMin_ = -0.5;
        xMax_ = std::max(1, n) - 0.5;
        if (trendX) {
            xMin_ = std::min(xMin_, txMin - 0.5);
            xMax_ = std::max(xMax_, txMax + 0.5);
        }
        xAxis_.ticks_.clear();
        if (!xAxis_.hasLabels_) {
            const double step = NiceStep((xMax_ - xMin_) / std::max(2, plot_.w_ / 50));
            // Numeric ticks appear only when no labels were set. They start at the first whole
            // slot with a step of at least 1, so no tick falls between slots.
            xAxis_.ticks_ = TicksFor(std::ceil(xMin_), xMax_, std::max(1.0, step));
        }
    }
    xAxis_.scaleMin_ = xMin_;
    xAxis_.scaleMax_ = xMax_;
}

void XYChart::drawSegment(QPainter& p, double x0, double y0, double x1, double y1, Color c, int width, Color fallback)
{
    if (width <= 0) return;
    std::vector<double> cuts{0.0, 1.0};
    bool byX = false;
    double t = 0;
    // A zone colour splits the segment where it crosses the threshold. From y 10 to 30 with
    // threshold 15, the split falls at 0.25, and each piece takes the colour at its own midpoint.
    if (isZoneColor(c, &byX, &t, nullptr, nullptr)) {
        const double a = byX ? x0 : y0, b = byX ? x1 : y1;
        if (a != b) {
            const double s = (t - a) / (b - a);
            if (s > 0 && s < 1) cuts.insert(cuts.begin() + 1, s);
        }
    }
    for (std::size_t k = 0; k + 1 < cuts.size(); ++k) {
        const double sa = cuts[k], sb = cuts[k + 1];
        const double xa = x0 + (x1 - x0) * sa, ya = y0 + (y1 - y0) * sa;
        const double xb = x0 + (x1 - x0) * sb, yb = y0 + (y1 - y0) * sb;
        const Color cc = zoneResolve(c, (xa + xb) / 2, (ya + yb) / 2);
        const Paint paint = paintFor(cc, fallback);
        if (paint.transparent) continue;
        p.setPen(MakePen(paint, width));
        // Segments are always mapped through the left y axis.
        p.drawLine(QPointF(xToPixel(xa), yToPixel(ya, yAxis_)), QPointF(xToPixel(xb), yToPixel(yb, yAxis_)));
    }
}

void XYChart::drawSymbol(QPainter& p, QPointF c, int shape, int size, Color fill, Color edge, int width)
{
    if (shape == NoSymbol || size <= 0) return;
    const double r = size / 2.0;
    QPainterPath path;
    switch (shape) {
    case SquareSymbol: path.addRect(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r)); break;
    case DiamondSymbol: path.addPolygon(QPolygonF({QPointF(c.x(), c.y() - r), QPointF(c.x() + r, c.y()), QPointF(c.x(), c.y() + r), QPointF(c.x() - r, c.y())})); path.closeSubpath(); break;
    case TriangleSymbol: path.addPolygon(QPolygonF({QPointF(c.x(), c.y() - r), QPointF(c.x() + r, c.y() + r), QPointF(c.x() - r, c.y() + r)})); path.closeSubpath(); break;
    case InvertedTriangleSymbol: path.addPolygon(QPolygonF({QPointF(c.x() - r, c.y() - r), QPointF(c.x() + r, c.y() - r), QPointF(c.x(), c.y() + r)})); path.closeSubpath(); break;
    case CrossSymbol: {
        // The cross is two bars 0.8 r thick. Winding fill keeps their overlap filled, where
        // odd-even fill would leave a hole in the middle.
        const double w = r / 2.5;
        path.addRect(QRectF(c.x() - r, c.y() - w, 2 * r, 2 * w));
        path.addRect(QRectF(c.x() - w, c.y() - r, 2 * w, 2 * r));
        path.setFillRule(Qt::WindingFill);
        break;
    }
    case StarSymbol: {
        QPolygonF poly;
        // The star has 10 vertices starting at the top, alternating between the outer radius and
        // 0.45 of it.
        for (int k = 0; k < 10; ++k) {
            const double a = M_PI / 2 + k * M_PI / 5;
            const double rr = k % 2 ? r * 0.45 : r;
            poly << QPointF(c.x() + rr * std::cos(a), c.y() - rr * std::sin(a));
        }
        path.addPolygon(poly);
        path.closeSubpath();
        break;
    }
    // Shapes without a case of their own are drawn as circles.
    default: path.addEllipse(c, r, r); break;
    }
    const Paint f = paintFor(fill, fill);
    const Paint e = paintFor(edge, edge);
    p.setBrush(f.transparent ? QBrush(Qt::NoBrush) : f.brush);
    p.setPen(e.transparent || width <= 0 ? QPen(Qt::NoPen) : QPen(e.color, width));
    p.drawPath(path);
}

void XYChart::fillSpotFields(RawSpot& s, const Layer& layer, const DataSet* ds, int dsIndex, int i) const
{
    // With no data set or an index out of range, the value is NoValue.
    const double v = ds && i >= 0 && i < static_cast<int>(ds->data_.size()) ? ds->data_[i] : NoValue;
    s.dataSet = dsIndex;
    s.index = i;
    s.value = v;
    s.dataSetName = ds ? ds->name_ : QString();
    s.xLabel = xLabelAt(i);
    s.numbers.insert(QStringLiteral("value"), v);
    s.numbers.insert(QStringLiteral("x"), i);
    s.numbers.insert(QStringLiteral("dataitem"), i);
    s.numbers.insert(QStringLiteral("dataset"), dsIndex);
    s.texts.insert(QStringLiteral("xlabel"), s.xLabel);
    s.texts.insert(QStringLiteral("label"), s.xLabel);
    s.texts.insert(QStringLiteral("datasetname"), s.dataSetName);
    // Extra fields are named field0, field1 and so on in the order they were added. A point past
    // the end of a list gets empty text.
    for (std::size_t f = 0; f < layer.extra_.size(); ++f) {
        const QStringList& field = layer.extra_[f];
        s.texts.insert(QStringLiteral("field%1").arg(f), i >= 0 && i < field.size() ? field.at(i) : QString());
    }
    // A layer's own image-map settings replace the chart-wide ones for its spots.
    if (layer.ownMap_) {
        s.useOwn = true;
        s.ownUrl = layer.mapUrl_;
        s.ownQuery = layer.mapQuery_;
        s.ownExtra = layer.mapExtra_;
    }
}

XYChart::PendingLabel XYChart::valueLabel(const Layer& layer, const DataSet& ds, int dsIndex, int i, QPointF at,
                                          bool bar, double barTop) const
{
    const double v = ds.data_[static_cast<std::size_t>(i)];
    QString text;
    // Without a format, the value is shown rounded to four decimals. A format is filled from the
    // same fields the point's hot spot gets.
    if (layer.labelFormat_.isEmpty()) {
        text = LabelNumber(v);
    } else {
        RawSpot s;
        fillSpotFields(s, layer, &ds, dsIndex, i);
        text = FormatFields(layer.labelFormat_, s.numbers, s.texts);
    }
    if (text.isEmpty()) return {};
    TextBox box = layer.labelStyle_;
    box.text_ = text;
    box.color_ = zoneResolve(box.color_, i, v);
    // The text colour is resolved against zones at the point, and AutoColor falls back to
    // TextColor.
    if (box.color_ == AutoColor) box.color_ = TextColor;
    QPointF anchor = at;
    int align = BottomCenter;
    // Points keep 3 px plus half the symbol size clear of the label, for example 7 px for an 8 px
    // symbol. Bars keep 3 px.
    const double gap = bar ? 3 : 3 + ds.symbolSize_ / 2.0;
    switch (layer.labelStyle_.alignment_) {
    case BottomCenter: case BottomLeft: case BottomRight:
        anchor = QPointF(at.x(), (bar ? at.y() : at.y()) + gap);
        align = TopCenter;
        // A bottom alignment hangs the label below the point, except on a positive bar, where the
        // label stays above the bar's top.
        if (bar && v >= 0) { anchor = QPointF(at.x(), barTop - 3); align = BottomCenter; }
        break;
    case Center:
        anchor = bar ? QPointF(at.x(), (at.y() + barTop) / 2) : at;
        align = Center;
        break;
    case Left: anchor = QPointF(at.x() - gap, at.y()); align = Right; break;
    case Right: anchor = QPointF(at.x() + gap, at.y()); align = Left; break;
    default:
        // By default labels sit above the point, or below the end of a negative bar.
        if (bar && v < 0) {
            anchor = QPointF(at.x(), at.y() + gap);
            align = TopCenter;
        } else {
            anchor = QPointF(at.x(), at.y() - gap);
            align = BottomCenter;
        }
        break;
    }
    return PendingLabel{box, anchor + QPointF(box.offset_), align};
}

void XYChart::drawDataLabel(QPainter&, Layer& layer, const DataSet& ds, int dsIndex, int i, QPointF at, bool bar,
                            double barTop)
{
    PendingLabel l = valueLabel(layer, ds, dsIndex, i, at, bar, barTop);
    // Labels are queued rather than drawn, so placeDataLabels can place them after all layers and
    // marks are on the chart.
    if (!l.box.text_.isEmpty()) pendingLabels_.push_back(std::move(l));
}

// Widens the left y scale so value labels above and below their points stay inside the plot.
void XYChart::fitValueLabels(double dataMin, double dataMax, bool bars)
{
    // How far each label reaches above and below its point, in pixels.
    struct Reach {
        double value, up, down;
    };
    std::vector<Reach> reach;
    for (const auto& lp : layers_) {
        const Layer& layer = *lp;
        if (!layer.labelsOn_ || layer.kind_ == Layer::TrendKind) continue;
        const bool bar = layer.kind_ == Layer::BarKind;
        if (bar && layer.labelStyle_.alignment_ == Center) continue;   // inside the bar
        std::vector<double> posAcc, negAcc;
        for (std::size_t d = 0; d < layer.dataSets_.size(); ++d) {
            const DataSet& ds = *layer.dataSets_[d];
            if (posAcc.size() < ds.data_.size()) {
                posAcc.resize(ds.data_.size(), 0);
                negAcc.resize(ds.data_.size(), 0);
            }
            for (std::size_t i = 0; i < ds.data_.size(); ++i) {
                const double v = ds.data_[i];
                if (!std::isfinite(v)) continue;
                double at = v;   // where the label stands
                if (bar && layer.combine_ == Stack) at = (v >= 0 ? posAcc[i] : negAcc[i]) += v;
                // Each label is laid out at the origin, so its bounds give its reach above and
                // below its point in pixels. Stacked bars use the running total as the label's
                // position.
                const PendingLabel l = valueLabel(layer, ds, int(d), int(i), QPointF(), bar, 0);
                if (l.box.text_.isEmpty()) continue;
                const QRectF r = textBoxBounds(l.box, l.anchor, l.alignment);
                reach.push_back({at, std::max(0.0, -r.top()), std::max(0.0, r.bottom())});
            }
        }
    }
    Axis& a = yAxis_;
    const double h = plot_.h_;
    // Nothing changes when there are no labels, the plot is under 20 px tall, or a linear scale
    // runs from high to low.
    if (reach.empty() || h < 20 || (a.linear_ && a.lower_ > a.upper_)) return;
    // Each widening changes the scale the labels are measured against, so the check repeats up to
    // four times and stops once every label fits.
    for (int pass = 0; pass < 4; ++pass) {
        const double lo = a.scaleMin_, hi = a.scaleMax_;
        if (!(hi > lo)) return;
        // The scale ends that put every label of a point on the scale inside the plot;
        // a label that needs half the plot or more is left as it is.
        double needHi = hi, needLo = lo;
        // A label reaching a fraction u of the plot above value v fits when hi >= (v - u lo) / (1
        // - u). With lo 0, a label 20 px up on a 200 px plot at v 95 needs hi >= 95 / 0.9, about
        // 105.6. The formula grows without bound as u nears 1, so labels needing half the plot or
        // more are ignored.
        for (const Reach& r : reach) {
            if (r.value < lo || r.value > hi) continue;
            const double up = r.up / h, down = r.down / h;
            if (up > 0 && up < 0.5) needHi = std::max(needHi, (r.value - up * lo) / (1 - up));
            if (down > 0 && down < 0.5) needLo = std::min(needLo, (r.value - down * hi) / (1 - down));
        }
        const double slack = (hi - lo) * 1e-9;
        if (needHi <= hi + slack && needLo >= lo - slack) return;
        // A linear scale moves its ends out to the next tick step; 105.6 with a step of 20 becomes
        // 120. An automatic scale is recomputed with the widened range.
        if (a.linear_) {
            const double step = a.linearStep(plot_.h_);
            if (needHi > hi + slack) a.scaleMax_ = std::ceil(needHi / step - 1e-9) * step;
            if (needLo < lo - slack) a.scaleMin_ = std::floor(needLo / step + 1e-9) * step;
            a.ticks_ = TicksFor(a.scaleMin_, a.scaleMax_, step);
        } else {
            Axis::AutoScale(std::min(dataMin, needLo), std::max(dataMax, needHi), a.topExt_, a.bottomExt_,
                            a.zeroAffinity_, plot_.h_, 0, &a.scaleMin_, &a.scaleMax_, &a.ticks_, bars);
        }
    }
}

void XYChart::fitAxisMargins()
{
    // Room an axis beside the plot takes: tick, labels and title.
    auto room = [&](const Axis& axis, bool left) {
        double extent = 0;
        for (double t : axis.ticks_) extent = std::max(extent, TextExtent(axis.labelStyle_, TickText(t), false));
        const double shift = left ? -axis.labelStyle_.offset_.x() : axis.labelStyle_.offset_.x();
        // An axis needs 4 px plus its widest tick label and the label offset. A title needs 6 px
        // plus the labels and its own width. One pixel is added after rounding up.
        double need = extent > 0 ? 4 + extent + shift : 0;
        if (!axis.title_.text_.isEmpty()) {
            const double titleShift = left ? -axis.title_.offset_.x() : axis.title_.offset_.x();
            need = std::max(need, 6 + extent + TextExtent(axis.title_, axis.title_.text_, false) + titleShift);
        }
        return need > 0 ? std::ceil(need) + 1 : 0;
    };
    const int left = int(room(yAxis_, true));
    if (plot_.x_ < left) {
        // The left axis moves the plot right and narrows it by the same amount, leaving at least
        // 10 px of width.
        const int by = std::min(left - plot_.x_, plot_.w_ - 10);
        if (by > 0) {
            plot_.x_ += by;
            plot_.w_ -= by;
        }
    }
    // Only a right axis that will be drawn takes room. The plot is narrowed so the axis labels end
    // inside the chart width.
    if (yAxis2_.sync_ || yAxis2_.linear_) {
        const int over = plot_.x_ + plot_.w_ + int(room(yAxis2_, false)) - width_;
        if (over > 0) plot_.w_ = std::max(std::min(plot_.w_, 10), plot_.w_ - over);
    }
}

namespace {

// The most frequent colour of the image inside rect, composed over white.
QColor ColorBeneath(const QImage& image, const QRect& rect)
{
    // Pixels are composed over white before counting. On a tie, the first colour to reach the
    // count wins. An empty area gives white.
    const QRect r = rect.intersected(image.rect());
    if (r.isEmpty()) return QColor(Qt::white);
    QHash<QRgb, int> counts;
    QRgb best = qRgb(255, 255, 255);
    int bestCount = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const double a = c.alphaF();
            const QRgb rgb = qRgb(int(std::lround(c.red() * a + 255 * (1 - a))),
                                  int(std::lround(c.green() * a + 255 * (1 - a))),
                                  int(std::lround(c.blue() * a + 255 * (1 - a))));
            const int n = ++counts[rgb];
            if (n > bestCount) {
                bestCount = n;
                best = rgb;
            }
        }
    }
    return QColor::fromRgb(best);
}

} // namespace

// Offset that moves a mark caption to the nearest place inside the plot area where it keeps
// 2 pixels clear of the captions already placed: up or down first, then a column further
// left. NaN when there is no such place.
static QPointF FreeCaptionShift(const QRectF& want, const QRectF& plot, const std::vector<QRectF>& placed)
{
    // Vertical offsets are tried in the order 0, +1, -1, +2, -2 and so on, as far as the plot
    // height in each direction. After that the search moves one caption width plus 6 px to the
    // left, as long as the caption's left edge stays inside the plot.
    constexpr double kGap = 2.0;
    const auto fits = [&](const QRectF& r) {
        if (r.top() < plot.top() || r.bottom() > plot.bottom() || r.left() < plot.left()) return false;
        const QRectF clear = r.adjusted(-kGap, -kGap, kGap, kGap);
        return std::none_of(placed.begin(), placed.end(), [&](const QRectF& o) { return o.intersects(clear); });
    };
    const int span = int(std::ceil(plot.height()));
    for (double dx = 0; want.left() + dx >= plot.left(); dx -= want.width() + 3 * kGap)
        for (int k = 0; k <= 2 * span; ++k) {
            const double dy = k % 2 ? (k + 1) / 2 : -(k / 2);
            if (fits(want.translated(dx, dy))) return QPointF(dx, dy);
        }
    return QPointF(qQNaN(), qQNaN());
}

void XYChart::placeDataLabels(QPainter& p)
{
    const QPaintDevice* device = p.device();
    // Background colours are sampled only when painting straight into a QImage. Otherwise the plot
    // colour is used, or the chart background when the plot has none.
    const QImage* image = device && device->devType() == QInternal::Image ? static_cast<const QImage*>(device) : nullptr;
    const QColor plotGround = resolveColor(plot_.bg_, Transparent).alpha() > 0 ? resolveColor(plot_.bg_)
                                                                                : resolveColor(bg_, BackgroundColor);
    // The titles are drawn later, over whatever lies beneath: labels keep clear of them.
    std::vector<QRectF> taken;
    // Titles and mark captions are obstacles from the start. Each drawn label is added to them, so
    // earlier labels win over later ones.
    for (const TitlePlace& t : titlePlaces())
        if (const QRectF r = textBoxBounds(*t.box, t.anchor, t.alignment); !r.isEmpty())
            taken.push_back(r);
    for (const QRectF& r : markCaptions_)
        if (!r.isEmpty())
            taken.push_back(r);
    // Labels stay within the plot area (a pixel or two of slack), never above it
    // where the titles sit.
    const QRectF chartRect = QRectF(plot_.x_, plot_.y_, plot_.w_, plot_.h_).adjusted(-2, -2, 2, 2) & QRectF(0, 0, width_, height_);
    for (PendingLabel& l : pendingLabels_) {
        DataLabel out;
        out.text = l.box.text_;
        // Label bounds are kept in device coordinates to match the mark captions and symbol
        // rectangles.
        out.rect = p.transform().mapRect(textBoxBounds(l.box, l.anchor, l.alignment));
        // Labels keep a small gap, so two that meet end to end do not read as one number.
        constexpr double kGap = 3.0;
        // Another label or a title must stay 2.5 px clear of the label. A symbol only has to stay
        // out of the label itself.
        const QRectF clearance = out.rect.adjusted(-kGap + 0.5, -kGap + 0.5, kGap - 0.5, kGap - 0.5);
        out.drawn = chartRect.contains(out.rect)
                    && std::none_of(taken.begin(), taken.end(), [&](const QRectF& r) { return r.intersects(clearance); })
                    && std::none_of(dataPoints_.begin(), dataPoints_.end(),
                                    [&](const QRectF& r) { return r.intersects(out.rect); });
        const QColor own = resolveColor(l.box.background_, Transparent);
        // An opaque label background is used as it is. Otherwise the colour is read from what is
        // already drawn beneath the label, and a legible text colour is chosen against it.
        out.background = own.alpha() == 255 ? own
                          : image        ? ColorBeneath(*image, out.rect.toAlignedRect())
                                         : plotGround;
        out.color = LegibleTextColor(resolveColor(l.box.color_), out.background);
        if (out.drawn) {
            taken.push_back(out.rect);
            // The colour is stored with its transparency in the top byte, as 255 minus alpha, so
            // an opaque colour has a top byte of 0.
            l.box.color_ = static_cast<Color>(out.color.rgb() & 0xFFFFFFu) |
                           (static_cast<Color>(255 - out.color.alpha()) << 24);
            drawTextBox(p, l.box, l.anchor, l.alignment);
        }
        // Every label is recorded, drawn or not, with the colours it would use.
        dataLabels_.push_back(std::move(out));
    }
    pendingLabels_.clear();
}

void XYChart::drawBars(QPainter& p, int index, Layer& layer, std::vector<RawSpot>& spots)
{
    auto& bl = static_cast<BarLayer&>(layer);
    const int nSets = static_cast<int>(layer.dataSets_.size());
    if (nSets == 0) return;
    // unit is the pixel width of one x slot. With unit 100, gap 0.2 and 2 side-by-side sets, the
    // slot is 80 px and each bar is 40 px, centred 20 px left and right of the slot centre.
    const double unit = plot_.w_ / std::max(1e-9, xMax_ - xMin_);
    const double slot = unit * (1 - bl.gap_);
    const double subW = layer.combine_ == Side ? slot / nSets : slot;
    const double lo = std::min(yAxis_.scaleMin_, yAxis_.scaleMax_), hi = std::max(yAxis_.scaleMin_, yAxis_.scaleMax_);
    // Bars grow from zero clamped into the scale, so on a scale of 10..50 they start at 10.
    const double base0 = std::clamp(0.0, lo, hi);
    std::size_t m = 0;
    for (const auto& ds : layer.dataSets_) m = std::max(m, ds->data_.size());
    std::vector<double> posAcc(m, 0), negAcc(m, 0);
    for (int d = 0; d < nSets; ++d) {
        const DataSet& ds = *layer.dataSets_[static_cast<std::size_t>(d)];
        const Color baseColor = ds.color_ == AutoColor ? autoColorFor(&ds) : ds.color_;
        for (std::size_t i = 0; i < ds.data_.size(); ++i) {
            const double v = ds.data_[i];
            if (std::isnan(v)) continue;
            double from = base0, to = v;
            // The stack totals are updated before the label-pass branch, so labels in that pass
            // also stand at the stacked positions. Positive and negative values stack separately.
            if (layer.combine_ == Stack) {
                double& acc = v >= 0 ? posAcc[i] : negAcc[i];
                from = acc;
                to = acc + v;
                acc = to;
            }
            double xc = xToPixel(static_cast<double>(i));
            if (layer.combine_ == Side) xc += -slot / 2 + subW * (d + 0.5);
            const double ya = yToPixel(std::clamp(from, lo, hi), yAxis_);
            const double yb = yToPixel(std::clamp(to, lo, hi), yAxis_);
            const QRectF r(xc - subW / 2, std::min(ya, yb), subW, std::fabs(ya - yb));
            // In the label pass, bars are not drawn again. Only values inside the scale get a
            // label.
            if (labelPass_) {
                if (layer.labelsOn_ && v >= lo && v <= hi)
                    drawDataLabel(p, layer, ds, d, static_cast<int>(i), QPointF(xc, yb), true, v >= 0 ? r.top() : r.bottom());
                continue;
            }
            const Color c = zoneResolve(baseColor, static_cast<double>(i), v);
            const Paint paint = paintFor(c, DataColor);
            if (!paint.transparent) {
                if (bl.barShape_ == SoftLightingShape) {
                    QLinearGradient g(r.topLeft(), r.topRight());
                    g.setColorAt(0, paint.color.lighter(140));
                    g.setColorAt(0.5, paint.color);
                    g.setColorAt(1, paint.color.darker(130));
                    p.setBrush(g);
                } else {
                    p.setBrush(paint.brush);
                }
                const Color ec = ds.edgeColor_;
                // An automatic edge is drawn only on bars at least 4 px wide.
                if (ec == AutoColor)
                    p.setPen(r.width() >= 4 ? QPen(paint.color.darker(140), 0.8) : QPen(Qt::NoPen));
                else {
                    const Paint e = paintFor(ec, Transparent);
                    p.setPen(e.transparent ? QPen(Qt::NoPen) : QPen(e.color, 1));
                }
                p.drawRect(r);
            }
            RawSpot s;
            s.layer = index;
            fillSpotFields(s, layer, &ds, d, static_cast<int>(i));
            QRect ir = r.toAlignedRect();
            // Bars under 3 px tall get a hot spot grown 2 px up and down.
            if (ir.height() < 3) ir.adjust(0, -2, 0, 2);
            s.shape = detail::RectPolygon(ir);
            spots.push_back(std::move(s));
        }
    }
}

void XYChart::drawLines(QPainter& p, int index, Layer& layer, std::vector<RawSpot>& spots)
{
    const bool curve = layer.kind_ == Layer::CurveKind;
    for (int d = 0; d < static_cast<int>(layer.dataSets_.size()); ++d) {
        const DataSet& ds = *layer.dataSets_[static_cast<std::size_t>(d)];
        const Color baseColor = ds.color_ == AutoColor ? autoColorFor(&ds) : ds.color_;
        // A data set's own line width takes precedence, and a negative width means the layer's
        // width is used.
        const int width = ds.lineWidth_ >= 0 ? ds.lineWidth_ : layer.lineWidth_;
        const int n = static_cast<int>(ds.data_.size());
        if (labelPass_) {
            if (!layer.labelsOn_) continue;
            for (int i = 0; i < n; ++i)
                if (std::isfinite(ds.data_[i]))
                    drawDataLabel(p, layer, ds, d, i, toPixel(i, ds.data_[i]), false, 0);
            continue;
        }
        // Runs of consecutive values; NaN breaks the line.
        int i = 0;
        // A non-finite value breaks the line. Each run of at least two finite points is drawn
        // separately.
        while (i < n) {
            while (i < n && !std::isfinite(ds.data_[i])) ++i;
            int j = i;
            while (j < n && std::isfinite(ds.data_[j])) ++j;
            if (j - i >= 2 && width > 0) {
                if (curve && layer.tension_ > 0) {
                    std::vector<QPointF> pts;
                    for (int k = i; k < j; ++k) pts.push_back(toPixel(k, ds.data_[k]));
                    const double t = std::clamp(layer.tension_, 0.0, 1.0);
                    for (std::size_t k = 0; k + 1 < pts.size(); ++k) {
                        // Each piece is a cubic whose control points follow the neighbouring
                        // points, scaled by tension / 3. At the ends the missing neighbour is the
                        // end point itself. Each piece takes the zone colour at its midpoint.
                        const QPointF p0 = pts[k == 0 ? k : k - 1], p1 = pts[k], p2 = pts[k + 1],
                                      p3 = pts[k + 2 < pts.size() ? k + 2 : k + 1];
                        const QPointF c1 = p1 + (p2 - p0) * (t / 3.0);
                        const QPointF c2 = p2 - (p3 - p1) * (t / 3.0);
                        QPainterPath path(p1);
                        path.cubicTo(c1, c2, p2);
                        const int kk = i + static_cast<int>(k);
                        const Color c = zoneResolve(baseColor, kk + 0.5, (ds.data_[kk] + ds.data_[kk + 1]) / 2);
                        const Paint paint = paintFor(c, DataColor);
                        if (paint.transparent) continue;
                        p.setPen(MakePen(paint, width));
                        p.setBrush(Qt::NoBrush);
                        p.drawPath(path);
                    }
                } else {
                    for (int k = i; k + 1 < j; ++k)
                        drawSegment(p, k, ds.data_[k], k + 1, ds.data_[k + 1], baseColor, width, DataColor);
                }
            }
            i = j;
        }
        for (int k = 0; k < n; ++k) {
            const double v = ds.data_[k];
            if (!std::isfinite(v)) continue;
            const QPointF at = toPixel(k, v);
            if (ds.symbol_ != NoSymbol) {
                const Color own = zoneResolve(baseColor, k, v);
                const Color fill = ds.symbolFill_ == AutoColor ? own : zoneResolve(ds.symbolFill_, k, v);
                const Color edge = ds.symbolEdge_ == AutoColor ? own : zoneResolve(ds.symbolEdge_, k, v);
                drawSymbol(p, at, ds.symbol_, ds.symbolSize_, fill, edge, ds.symbolLineWidth_);
                // Symbol rectangles are recorded in device coordinates so value labels are not
                // placed over them.
                if (ds.symbolSize_ > 0) {
                    const double r = ds.symbolSize_ / 2.0 + ds.symbolLineWidth_ / 2.0;
                    dataPoints_.push_back(p.transform().mapRect(QRectF(at.x() - r, at.y() - r, 2 * r, 2 * r)));
                }
            }
            // Points more than 1 px above or below the plot get no hot spot. A spot is at least 9
            // x 9 px and grows with the symbol.
            if (at.y() < plot_.y_ - 1 || at.y() > plot_.y_ + plot_.h_ + 1) continue;
            RawSpot s;
            s.layer = index;
            fillSpotFields(s, layer, &ds, d, k);
            const int r = std::max(4, (ds.symbolSize_ + 1) / 2);
            s.shape = detail::RectPolygon(QRect(qRound(at.x()) - r, qRound(at.y()) - r, 2 * r + 1, 2 * r + 1));
            spots.push_back(std::move(s));
        }
    }
}

void XYChart::drawTrend(QPainter& p, int index, TrendLayer& t, std::vector<RawSpot>& spots)
{
    const TrendFit& f = t.fit();
    // A trend has no value labels, so the label pass draws nothing for it.
    if (!f.valid() || labelPass_) return;
    double x0 = 0, x1 = 0;
    bool any = false;
    for (std::size_t i = 0; i < t.y_.size(); ++i) {
        const double x = t.x_.empty() ? double(i) : t.x_[i];
        if (!std::isfinite(x) || !std::isfinite(t.y_[i]) || !std::isfinite(f.value(x))) continue;
        // The x range covers only points the fit used; for the exponential kind that excludes
        // points with y <= 0.
        if (t.type_ == ExponentialRegression && !(t.y_[i] > 0)) continue;
        x0 = any ? std::min(x0, x) : x;
        x1 = any ? std::max(x1, x) : x;
        any = true;
    }
    if (!any) return;
    // Linear kinds are straight, so two points suffice; other kinds are sampled in 80 steps. A
    // single x gives one point.
    const int steps = (t.type_ == LinearRegression || t.type_ == ConstrainedLinearRegression) ? 1 : 80;
    std::vector<double> xs;
    for (int k = 0; k <= steps; ++k) xs.push_back(x0 + (x1 - x0) * k / steps);
    if (!(x1 > x0)) xs = {x0};
    p.save();
    p.setClipRect(QRectF(plot_.x_, plot_.y_, plot_.w_, plot_.h_));
    // The automatic trend colour is DataColor plus the layer index, not the auto-colour order used
    // by data sets.
    const Color lineColor = t.color_ == AutoColor ? DataColor + index : t.color_;
    auto px = [&](double x, double y) { return QPointF(xToPixel(x), yToPixel(y, yAxis_)); };
    for (const Band& b : t.bands_) {
        const double level = TrendFit::ClampLevel(b.level);
        if (level <= 0 || !f.bandsValid()) continue;
        std::vector<double> bx;
        const int bs = 80;
        for (int k = 0; k <= bs; ++k) bx.push_back(x0 + (x1 - x0) * k / bs);
        QPolygonF upper, lower, mid;
        for (double x : bx) {
            const BandPoint bp = b.prediction ? f.prediction(x, level) : f.confidence(x, level);
            if (!std::isfinite(bp.upper) || !std::isfinite(bp.lower)) continue;
            upper << px(x, bp.upper);
            lower << px(x, bp.lower);
            mid << px(x, bp.fit);
        }
        if (upper.size() < 2) continue;
        // Each half of the band is filled between its edge and the fitted line, so the two halves
        // can take different colours. The edges are drawn after both fills.
        auto fillBetween = [&](const QPolygonF& a, const QPolygonF& m, Color c) {
            const Paint paint = paintFor(c, Transparent);
            if (paint.transparent) return;
            QPolygonF poly = a;
            for (auto it = m.rbegin(); it != m.rend(); ++it) poly << *it;
            p.setPen(Qt::NoPen);
            p.setBrush(paint.brush);
            p.drawPolygon(poly);
        };
        fillBetween(upper, mid, b.upperFill);
        fillBetween(lower, mid, b.lowerFill);
        auto edgeLine = [&](const QPolygonF& a, Color c, int w) {
            const Paint paint = paintFor(c, Transparent);
            if (paint.transparent || w <= 0) return;
            p.setPen(MakePen(paint, w));
            p.setBrush(Qt::NoBrush);
            p.drawPolyline(a);
        };
        edgeLine(upper, b.upperEdge, b.upperLineWidth);
        edgeLine(lower, b.lowerEdge, b.lowerLineWidth);
    }
    QPolygonF line;
    for (double x : xs) {
        const double y = f.value(x);
        if (std::isfinite(y)) line << px(x, y);
    }
    const Paint paint = paintFor(lineColor, DataColor);
    if (!paint.transparent && line.size() >= 2 && t.lineWidth_ > 0) {
        p.setPen(MakePen(paint, t.lineWidth_));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(line);
    }
    p.restore();
    // A single point is widened by 1 px, so the hot spot band can be built around it.
    if (line.size() < 2) {
        if (line.size() == 1) line << line.first() + QPointF(1, 0);
        else return;
    }
    // Hot spot: a band 4 pixels either side of the line, 3 pixels past its ends.
    line.prepend(line.first() + QPointF(-3, 0));
    line.append(line.last() + QPointF(3, 0));
    QPolygonF area;
    for (const QPointF& q : line) area << q + QPointF(0, -4);
    for (auto it = line.rbegin(); it != line.rend(); ++it) area << *it + QPointF(0, 4);
    RawSpot s;
    s.layer = index;
    s.dataSetName = t.name_;
    s.value = f.value(x1);
    s.shape = area.toPolygon();
    s.texts.insert(QStringLiteral("datasetname"), t.name_);
    s.texts.insert(QStringLiteral("xlabel"), QString());
    s.numbers.insert(QStringLiteral("endvalue"), f.value(x1));   // the fitted value at the line's right end
    s.numbers.insert(QStringLiteral("slope"), f.slope());
    s.numbers.insert(QStringLiteral("intercept"), f.intercept());
    s.numbers.insert(QStringLiteral("correlation"), f.correlation());
    s.numbers.insert(QStringLiteral("stderror"), f.stdError());
    // At least coefficient0..coefficient2 are always set, with 0 for coefficients the fit does not
    // have.
    for (int c = 0; c < std::max(3, f.coefficientCount()); ++c)
        s.numbers.insert(QStringLiteral("coefficient%1").arg(c), f.coefficient(c));
    if (t.ownMap_) {
        s.useOwn = true;
        s.ownUrl = t.mapUrl_;
        s.ownQuery = t.mapQuery_;
        s.ownExtra = t.mapExtra_;
    }
    spots.push_back(std::move(s));
}

void XYChart::drawLayer(QPainter& p, int index, Layer& layer, std::vector<RawSpot>& spots)
{
    switch (layer.kind_) {
    case Layer::BarKind: drawBars(p, index, layer, spots); break;
    case Layer::TrendKind: drawTrend(p, index, static_cast<TrendLayer&>(layer), spots); break;
    default: drawLines(p, index, layer, spots); break;
    }
}

void XYChart::drawAxis(QPainter& p, Axis& axis, int side)
{
    // side 0 = x (bottom), 1 = left y, 2 = right y
    const double left = plot_.x_, right = plot_.x_ + plot_.w_, top = plot_.y_, bottom = plot_.y_ + plot_.h_;
    const Paint ap = paintFor(axis.axisColor_, LineColor);
    QPen axisPen(ap.color, 1);
    double extent = 0;   // room taken by the labels away from the plot
    auto put = [&](const TextBox& box, QPointF anchor, int alignment) {
        drawTextBox(p, box, anchor, alignment);
        // The bounds of every axis text are kept in device coordinates.
        if (!box.text_.isEmpty()) axisTexts_.push_back(p.transform().mapRect(textBoxBounds(box, anchor, alignment)));
    };
    auto labelExtent = [&](const QString& text) { return TextExtent(axis.labelStyle_, text, side == 0); };
    if (side == 0) {
        p.setPen(axisPen);
        p.drawLine(QPointF(left, bottom), QPointF(right, bottom));
        if (axis.hasLabels_) {
            for (int i = 0; i < axis.labels_.size(); ++i) {
                // Labels start at labelOffset_ and repeat every labelStep_; for an offset of 1 and
                // a step of 3 they are at indices 1, 4 and 7.
                if (i < axis.labelOffset_ || (i - axis.labelOffset_) % axis.labelStep_ != 0) continue;
                const double x = xToPixel(i);
                if (x < left - 0.5 || x > right + 0.5) continue;
                p.setPen(axisPen);
                p.drawLine(QPointF(x, bottom), QPointF(x, bottom + 3));
                TextBox box = axis.labelStyle_;
                box.text_ = axis.labels_.at(i);
                put(box, QPointF(x, bottom + 4) + QPointF(box.offset_), TopCenter);
                extent = std::max(extent, labelExtent(box.text_));
            }
        } else {
            for (double t : axis.ticks_) {
                const double x = xToPixel(t);
                p.setPen(axisPen);
                p.drawLine(QPointF(x, bottom), QPointF(x, bottom + 3));
                TextBox box = axis.labelStyle_;
                box.text_ = TickText(t);
                put(box, QPointF(x, bottom + 4) + QPointF(box.offset_), TopCenter);
                extent = std::max(extent, labelExtent(box.text_));
            }
        }
        // The title sits 6 px below the deepest label.
        if (!axis.title_.text_.isEmpty())
            put(axis.title_, QPointF((left + right) / 2, bottom + 6 + extent) + QPointF(axis.title_.offset_),
                        TopCenter);
        return;
    }
    const double x = side == 1 ? left : right;
    p.setPen(axisPen);
    p.drawLine(QPointF(x, top), QPointF(x, bottom));
    const Axis& scaleAxis = side == 1 ? yAxis_ : yAxis2_;
    for (std::size_t k = 0; k < axis.ticks_.size(); ++k) {
        const double t = axis.ticks_[k];
        // ticks of a synced axis lie where the source ticks lie
        const double y = axis.sync_ ? yToPixel(axis.sync_->ticks_.size() > k ? axis.sync_->ticks_[k] : t, *axis.sync_)
                                    : yToPixel(t, scaleAxis);
        if (y < top - 0.5 || y > bottom + 0.5) continue;
        p.setPen(axisPen);
        p.drawLine(QPointF(side == 1 ? x - 3 : x, y), QPointF(side == 1 ? x : x + 3, y));
        TextBox box = axis.labelStyle_;
        box.text_ = TickText(t);
        put(box, QPointF(side == 1 ? x - 4 : x + 4, y) + QPointF(box.offset_), side == 1 ? Right : Left);
        extent = std::max(extent, labelExtent(box.text_));
    }
    if (!axis.title_.text_.isEmpty()) {
        // Keep the title inside the chart even when the labels leave no room for it.
        const double tw = TextExtent(axis.title_, axis.title_.text_, false);
        double ax = side == 1 ? x - 6 - extent : x + 6 + extent;
        // The title is aligned toward the plot, and its position is clamped so the whole title
        // stays inside the chart's width.
        if (side == 1) ax = std::max(ax, tw + 1);
        else ax = std::min(ax, width_ - tw - 1);
        put(axis.title_, QPointF(ax, (top + bottom) / 2) + QPointF(axis.title_.offset_),
                    side == 1 ? Right : Left);
    }
}

void XYChart::drawBody(QPainter& p, std::vector<RawSpot>& spots)
{
    autoOrder_.clear();
    pendingLabels_.clear();
    dataLabels_.clear();
    dataPoints_.clear();
    markCaptions_.clear();
    axisTexts_.clear();
    // Scales must be set before any pixel mapping, because every drawing step below goes through
    // them.
    layoutScales();
    const QRectF pr(plot_.x_, plot_.y_, plot_.w_, plot_.h_);
    // background and alternate bands
    const Paint bg = paintFor(plot_.bg_, Transparent);
    if (!bg.transparent) p.fillRect(pr, bg.brush);
    const Paint alt = paintFor(plot_.alt_, Transparent);
    const std::vector<double>& yt = yAxis_.ticks_;
    if (!alt.transparent && yt.size() >= 2) {
        // Alternate bands fill every second interval between y ticks, starting with the first.
        for (std::size_t k = 1; k < yt.size(); k += 2) {
            const double ya = yToPixel(yt[k - 1], yAxis_), yb = yToPixel(yt[k], yAxis_);
            p.fillRect(QRectF(pr.left(), std::min(ya, yb), pr.width(), std::fabs(ya - yb)).intersected(pr), alt.brush);
        }
    }
    p.save();
    // Zones, grid, layers and marks are clipped to the plot area. Value labels, border and axes
    // are drawn after the clip is removed.
    p.setClipRect(pr);
    // zones
    for (const Zone& z : yAxis_.zones_) {
        const Paint zp = paintFor(z.color, Transparent);
        if (zp.transparent) continue;
        const double ya = yToPixel(z.from, yAxis_), yb = yToPixel(z.to, yAxis_);
        p.fillRect(QRectF(pr.left(), std::min(ya, yb), pr.width(), std::fabs(ya - yb)), zp.brush);
    }
    for (const Zone& z : xAxis_.zones_) {
        const Paint zp = paintFor(z.color, Transparent);
        if (zp.transparent) continue;
        const double xa = xToPixel(z.from), xb = xToPixel(z.to);
        p.fillRect(QRectF(std::min(xa, xb), pr.top(), std::fabs(xa - xb), pr.height()), zp.brush);
    }
    // grid
    const Paint hg = paintFor(plot_.hGrid_, Transparent);
    if (!hg.transparent) {
        p.setPen(MakePen(hg, 1));
        for (double t : yt) {
            const double y = yToPixel(t, yAxis_);
            // Grid lines on the plot edges are skipped, because the border covers them.
            if (y > pr.top() + 0.5 && y < pr.bottom() - 0.5) p.drawLine(QPointF(pr.left(), y), QPointF(pr.right(), y));
        }
    }
    const Paint vg = paintFor(plot_.vGrid_, Transparent);
    if (!vg.transparent) {
        p.setPen(MakePen(vg, 1));
        if (xAxis_.hasLabels_) {
            for (int i = 0; i < xAxis_.labels_.size(); ++i) {
                if (i < xAxis_.labelOffset_ || (i - xAxis_.labelOffset_) % xAxis_.labelStep_ != 0) continue;
                const double x = xToPixel(i);
                p.drawLine(QPointF(x, pr.top()), QPointF(x, pr.bottom()));
            }
        } else {
            for (double t : xAxis_.ticks_) {
                const double x = xToPixel(t);
                p.drawLine(QPointF(x, pr.top()), QPointF(x, pr.bottom()));
            }
        }
    }
    // layers, then their value labels on top
    labelPass_ = false;
    for (std::size_t k = 0; k < layers_.size(); ++k) drawLayer(p, static_cast<int>(k), *layers_[k], spots);
    // marks: their lines first, then the captions over them
    std::vector<QRectF> captions;
    auto drawMarks = [&](Axis& axis, bool vertical) {
        // All y-mark lines are drawn before any caption, so a later line never crosses an earlier
        // caption.
        if (!vertical)
            for (const auto& m : axis.marks_) {
                const Paint mp = paintFor(m->lineColor_, LineColor);
                const double y = yToPixel(m->value_, yAxis_);
                if (!std::isfinite(y) || y < pr.top() - 0.5 || y > pr.bottom() + 0.5) continue;
                if (!mp.transparent && m->lineWidth_ > 0) {
                    p.setPen(MakePen(mp, m->lineWidth_));
                    p.drawLine(QPointF(pr.left(), y), QPointF(pr.right(), y));
                }
            }
        for (const auto& m : axis.marks_) {
            const Paint mp = paintFor(m->lineColor_, LineColor);
            if (!vertical) {
                const double y = yToPixel(m->value_, yAxis_);
                if (!std::isfinite(y) || y < pr.top() - 0.5 || y > pr.bottom() + 0.5) {
                    // markCaptions_ keeps one entry per y mark, in order; a mark without a caption
                    // gets an empty rectangle.
                    markCaptions_.emplace_back();
                    continue;
                }
                const TextBox& box = *m;
                const QPointF anchor = QPointF(pr.right() - 3, y - 1 - m->lineWidth_ / 2.0) + QPointF(box.offset_);
                const QRectF want = box.text_.isEmpty() ? QRectF() : textBoxBounds(box, anchor, BottomRight);
                const QPointF shift = want.isEmpty() ? QPointF() : FreeCaptionShift(want, pr, captions);
                if (!want.isEmpty() && std::isfinite(shift.x())) {
                    drawTextBox(p, box, anchor + shift, BottomRight);
                    captions.push_back(want.translated(shift));
                    markCaptions_.push_back(p.transform().mapRect(captions.back()));
                } else {
                    markCaptions_.emplace_back();
                }
            } else {
                const double x = xToPixel(m->value_);
                if (!std::isfinite(x) || x < pr.left() - 0.5 || x > pr.right() + 0.5) continue;
                if (!mp.transparent && m->lineWidth_ > 0) {
                    p.setPen(MakePen(mp, m->lineWidth_));
                    p.drawLine(QPointF(x, pr.top()), QPointF(x, pr.bottom()));
                }
                TextBox box = *m;
                drawTextBox(p, box, QPointF(x + 3, pr.top() + 2) + QPointF(box.offset_), TopLeft);
            }
        }
    };
    drawMarks(yAxis_, false);
    drawMarks(xAxis_, true);
    p.restore();
    // The second pass over the layers only queues value labels. They are then placed over the
    // finished data and marks.
    labelPass_ = true;
    for (std::size_t k = 0; k < layers_.size(); ++k) drawLayer(p, static_cast<int>(k), *layers_[k], spots);
    placeDataLabels(p);
    labelPass_ = false;
    // border and axes
    const Paint edge = paintFor(plot_.edge_, LineColor);
    if (!edge.transparent) {
        p.setPen(QPen(edge.color, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(pr);
    }
    drawAxis(p, xAxis_, 0);
    drawAxis(p, yAxis_, 1);
    // The right axis is drawn only when it is synced or has a linear scale, the same condition
    // under which fitAxisMargins left room for it.
    if (yAxis2_.sync_ || yAxis2_.linear_) drawAxis(p, yAxis2_, 2);
}

} // namespace ixo::chartkit
