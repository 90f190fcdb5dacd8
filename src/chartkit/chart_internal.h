#pragma once
// Helpers shared by the chart sources (not part of the kit's interface).
#include <QBrush>
#include <QColor>
#include <QFont>
#include <QList>
#include <QPainterPath>
#include <QPolygon>
#include <QRect>
#include <QRectF>
#include <QString>

#include "chartkit/chart.h"

namespace ixo::chartkit {
struct BaseChart::Paint {
    QBrush brush;
    QColor color;
    QList<qreal> dashes;   // in pixels; empty = solid
    bool transparent = false;
};
} // namespace ixo::chartkit

namespace ixo::chartkit::detail {

// Font file name ("arial.ttf", "arialbd.ttf", "") to an installed font at size points.
QFont FontFor(const QString& fontFile, double size);
// Installed family used for a font file name (for tests and diagnostics).
QString FamilyFor(const QString& fontFile);

// Rectangle path with its own radius per corner (top-left, top-right, bottom-right, bottom-left).
QPainterPath RoundedRectPath(const QRectF& r, const int corners[4]);

// Polygon of a rectangle whose bounding rectangle is r itself.
inline QPolygon RectPolygon(const QRect& r)
{
    return QPolygon({r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()});
}

// Leading decimal number of a text ("+1" -> 1, " 12abc" -> 12); NaN when there is none.
double LeadingNumber(const QString& text);

} // namespace ixo::chartkit::detail
