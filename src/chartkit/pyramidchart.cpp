/*
 * Draws a pyramid chart: each value becomes one layer, stacked from the base upward, with a height
 * proportional to its share of the finite positive total. Each layer is drawn as a lighter left
 * face and a darker right face that meet at a ridge; the elevation and rotation angles move that
 * ridge to give a 3-D look. The setters only store state, and drawBody reads it in a single pass.
 * That pass paints the layers, emits one hot spot per layer with its value, percent and label
 * fields, and draws an optional centre label per layer formatted from those fields. It then draws
 * an optional legend in the same layer colours.
 */
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "chartkit/chart.h"
#include "chartkit/chart_internal.h"
#include "chartkit/fieldformat.h"

namespace ixo::chartkit {

// By default the pyramid is centred, its base half-width is a third of the smaller side and its
// height is two thirds of the chart height, each at least 10. For a 400 x 300 chart that gives
// centre (200, 150), radius 100 and height 200.
PyramidChart::PyramidChart(int width, int height, ColorArg background, ColorArg edge, int raised)
    : BaseChart(width, height, background, edge, raised), cx_(width / 2), cy_(height / 2),
      radius_(std::max(10, std::min(width, height) / 3)), pyrHeight_(std::max(10, height * 2 / 3))
{
    center_.alignment_ = Center;
}

PyramidChart::~PyramidChart() = default;

void PyramidChart::setPyramidSize(int cx, int cy, int radius, int height)
{
    cx_ = cx;
    cy_ = cy;
    // Both values are kept at least 1 because drawBody divides by the pyramid height when it
    // computes half-widths.
    radius_ = std::max(1, radius);
    pyrHeight_ = std::max(1, height);
}

void PyramidChart::setViewAngle(double elevation, double rotation, double twist)
{
    // The sine of the elevation sets how far the ridge drops below each layer edge, so the
    // elevation is held to -60..60 degrees. A non-finite angle becomes 0.
    elevation_ = std::clamp(std::isfinite(elevation) ? elevation : 0.0, -60.0, 60.0);
    rotation_ = std::isfinite(rotation) ? rotation : 0;
    twist_ = std::isfinite(twist) ? twist : 0;
}

void PyramidChart::setData(const std::vector<double>& values, const QStringList& labels)
{
    values_ = values;
    labels_ = labels;
    rendered_ = false;
}

void PyramidChart::setLayerGap(double gap)
{
    // A non-finite gap leaves the previous setting. Otherwise the gap is a fraction of the pyramid
    // height taken by each gap between layers, at most half of it.
    if (std::isfinite(gap)) gap_ = std::clamp(gap, 0.0, 0.5);
}

TextBox* PyramidChart::setCenterLabel(const QString& labelTemplate, const QString& font, double size, ColorArg color)
{
    centerOn_ = true;
    center_.text_ = labelTemplate;
    center_.font_ = font;
    if (size > 0) center_.size_ = size;
    center_.color_ = color;
    return &center_;
}

LegendBox* PyramidChart::addLegend(int x, int y, bool vertical, const QString& font, double size)
{
    legend_ = std::make_unique<LegendBox>();
    legend_->pos_ = QPoint(x, y);
    legend_->verticalLayout_ = vertical;
    legend_->font_ = font;
    if (size > 0) legend_->size_ = size;
    legend_->background_ = Transparent;
    legend_->edge_ = Transparent;
    return legend_.get();
}

// Only finite positive values count, both in the total and as a share. For values {30, -5, 70} the
// total is 100, so percent(0) is 30 and percent(1) is 0. The result is also 0 for an index out of
// range or when nothing is positive.
double PyramidChart::percent(int i) const
{
    double total = 0;
    for (double v : values_)
        if (std::isfinite(v) && v > 0) total += v;
    if (i < 0 || i >= static_cast<int>(values_.size()) || !(total > 0)) return 0;
    const double v = values_[static_cast<std::size_t>(i)];
    return std::isfinite(v) && v > 0 ? v / total * 100 : 0;
}

void PyramidChart::drawBody(QPainter& p, std::vector<RawSpot>& spots)
{
    const int n = static_cast<int>(values_.size());
    if (n == 0) return;
    double total = 0;
    for (double v : values_)
        if (std::isfinite(v) && v > 0) total += v;
    const double H = pyrHeight_;
    // Gaps exist only between layers. For gap 0.05, H 200 and 3 layers, each gap is 10 px and 180
    // px remain for the layers themselves.
    const double gapPx = n > 1 ? gap_ * H : 0;
    const double usable = std::max(0.0, H - gapPx * (n - 1));
    const double apexY = cy_ - H / 2;
    const double baseY = cy_ + H / 2;
    // For an elevation of 30 degrees the tilt is 0.5, so the ridge point drops half a half-width
    // below the layer's left and right corners.
    const double tilt = std::sin(elevation_ * M_PI / 180);     // depth of the base ellipse
    // Rotation 45 puts the ridge on the centre line; rotation 135 gives sin(90)*0.6, which moves
    // the ridge 0.6 of the half-width to the right.
    const double ridge = std::sin((rotation_ - 45) * M_PI / 180) * 0.6;   // ridge position, -1..1
    // The half-width grows linearly from 0 at the apex to radius_ at the base, so the layer edges
    // stay on the pyramid's sides.
    auto halfWidth = [&](double y) { return radius_ * (y - apexY) / H; };
    double yBottom = baseY;
    struct LayerGeom { double yb, yt; QColor color; };
    std::vector<LayerGeom> geom;
    // Layer 0 sits on the base and later values stack above it. With 180 usable px and values {30,
    // 70}, layer 0 is 54 px tall and layer 1 is 126 px tall. The top of each layer is clamped to
    // the apex.
    for (int i = 0; i < n; ++i) {
        const double v = std::isfinite(values_[i]) && values_[i] > 0 ? values_[i] : 0;
        // When there is no positive total, every layer gets an equal share of the usable height.
        const double h = total > 0 ? usable * v / total : usable / n;
        const double yt = std::max(apexY, yBottom - h);
        geom.push_back({yBottom, yt, resolveColor(DataColor + i)});
        yBottom = yt - gapPx;
    }
    for (int i = 0; i < n; ++i) {
        const LayerGeom& g = geom[static_cast<std::size_t>(i)];
        const double wb = halfWidth(g.yb), wt = halfWidth(g.yt);
        // Each face is a quadrilateral from the outer corners to the ridge point, taken at the
        // layer's bottom and at its top edge.
        const double db = wb * tilt, dt = wt * tilt;   // ridge drop for the 3-D look
        const QPointF bl(cx_ - wb, g.yb), br(cx_ + wb, g.yb), rb(cx_ + ridge * wb, g.yb + db);
        const QPointF tl(cx_ - wt, g.yt), tr(cx_ + wt, g.yt), rt(cx_ + ridge * wt, g.yt + dt);
        QPolygonF leftFace({bl, rb, rt, tl});
        QPolygonF rightFace({rb, br, tr, rt});
        p.setPen(QPen(g.color.darker(150), 0.6));
        p.setBrush(g.color.lighter(112));
        p.drawPolygon(leftFace);
        p.setBrush(g.color.darker(118));
        p.drawPolygon(rightFace);
        QPolygonF outline({bl, rb, br, tr, rt, tl});
        RawSpot s;
        s.layer = 0;
        s.dataSet = 0;
        s.index = i;
        s.value = std::isfinite(values_[i]) ? values_[i] : 0;
        s.xLabel = i < labels_.size() ? labels_.at(i) : QString();
        s.shape = outline.toPolygon();
        // A layer under 3 px tall gets a hot spot made of its bounding box grown 2 px up and down,
        // so the spot stays usable.
        if (s.shape.boundingRect().height() < 3) {
            const QRect r = s.shape.boundingRect().adjusted(0, -2, 0, 2);
            s.shape = detail::RectPolygon(r);
        }
        s.texts.insert(QStringLiteral("label"), s.xLabel);
        s.texts.insert(QStringLiteral("xlabel"), s.xLabel);
        s.texts.insert(QStringLiteral("datasetname"), s.xLabel);
        s.numbers.insert(QStringLiteral("value"), s.value);
        // Percent is rounded to two decimals for templates; 33.3333 becomes 33.33.
        s.numbers.insert(QStringLiteral("percent"), std::round(percent(i) * 100) / 100);
        s.numbers.insert(QStringLiteral("dataitem"), i);
        s.numbers.insert(QStringLiteral("x"), i);
        // A centre label is drawn only on layers at least 6 px tall. It is formatted per layer
        // from the same fields as that layer's hot spot.
        if (centerOn_ && g.yb - g.yt >= 6) {
            TextBox box = center_;
            box.text_ = FormatFields(center_.text_, s.numbers, s.texts);
            drawTextBox(p, box, QPointF(cx_, (g.yb + g.yt) / 2) + QPointF(box.offset_), Center);
        }
        spots.push_back(std::move(s));
    }
    // The legend is sized from the font metrics. A vertical legend has one row per layer and takes
    // the width of the widest label. A horizontal legend has a single row whose width sums each
    // key, a 5 px gap, the label and 12 px of spacing.
    if (legend_) {
        const LegendBox& lg = *legend_;
        const QFont font = detail::FontFor(lg.font_, lg.size_);
        const QFontMetricsF fm(font);
        const double key = fm.height() * 0.7;
        const double rowH = fm.height() + 2;
        const double pad = 6;
        double w = 0;
        for (int i = 0; i < n; ++i) w = std::max(w, fm.horizontalAdvance(i < labels_.size() ? labels_.at(i) : QString()));
        QRectF box;
        if (lg.verticalLayout_) {
            box = QRectF(lg.pos_.x(), lg.pos_.y(), pad * 2 + key + 5 + w, pad * 2 + rowH * n);
        } else {
            double tw = 0;
            for (int i = 0; i < n; ++i) tw += key + 5 + fm.horizontalAdvance(i < labels_.size() ? labels_.at(i) : QString()) + 12;
            box = QRectF(lg.pos_.x(), lg.pos_.y(), pad * 2 + tw, pad * 2 + rowH);
        }
        // The user offset is applied after sizing, so it moves the legend without changing its
        // size.
        box.translate(lg.offset_);
        const Paint bg = paintFor(lg.background_, Transparent);
        const Paint edge = paintFor(lg.edge_, Transparent);
        p.setPen(edge.transparent ? QPen(Qt::NoPen) : QPen(edge.color, 1));
        p.setBrush(bg.transparent ? QBrush(Qt::NoBrush) : bg.brush);
        p.drawPath(detail::RoundedRectPath(box, lg.corners_));
        p.setFont(font);
        double x = box.left() + pad, y = box.top() + pad;
        for (int i = 0; i < n; ++i) {
            const QString label = i < labels_.size() ? labels_.at(i) : QString();
            // Each key is filled with the same colour that its layer's faces are shaded from.
            const QColor c = geom[static_cast<std::size_t>(i)].color;
            p.setPen(QPen(c.darker(150), 0.6));
            p.setBrush(c);
            p.drawRect(QRectF(x, y + (rowH - key) / 2, key, key));
            p.setPen(resolveColor(lg.color_));
            p.drawText(QPointF(x + key + 5, y + (rowH - fm.height()) / 2 + fm.ascent()), label);
            if (lg.verticalLayout_)
                y += rowH;
            else
                x += key + 5 + fm.horizontalAdvance(label) + 12;
        }
    }
}

} // namespace ixo::chartkit
