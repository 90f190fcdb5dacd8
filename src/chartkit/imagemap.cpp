/*
 * Hit-tests and exports the polygons of a chart's hot spots, and parses the extra-attribute text
 * given for them. A four-point shape lying on its bounding rectangle's corners, such as one from
 * RectPolygon, is tested as that rectangle; others use an odd-even polygon test. ImageMap::hitTest
 * builds on HotSpot::contains.
 */
#include "chartkit/imagemap.h"

namespace ixo::chartkit {

bool HotSpot::contains(const QPoint& p) const
{
    if (shape.size() == 4 && shape.boundingRect().size().isValid()) {
        const QRect r = shape.boundingRect();
        // Axis-parallel rectangles (bars, points): inclusive test.
        bool axisParallel = true;
        for (const QPoint& q : shape)
            if ((q.x() != r.left() && q.x() != r.right()) || (q.y() != r.top() && q.y() != r.bottom()))
                axisParallel = false;
        if (axisParallel) return r.contains(p);
    }
    return shape.containsPoint(p, Qt::OddEvenFill);
}

const HotSpot* ImageMap::hitTest(const QPoint& p) const
{
    // Searched from the end, so where spots overlap the one later in spots wins.
    for (auto it = spots.rbegin(); it != spots.rend(); ++it)
        if (it->contains(p)) return &*it;
    return nullptr;
}

QString ImageMap::toHtml() const
{
    QString html;
    for (const HotSpot& s : spots) {
        QString coords;
        for (const QPoint& q : s.shape) {
            if (!coords.isEmpty()) coords += QLatin1Char(',');
            coords += QString::number(q.x()) + QLatin1Char(',') + QString::number(q.y());
        }
        html += QStringLiteral("<area shape=\"poly\" coords=\"%1\"").arg(coords);
        // URL and attribute values are HTML-escaped; coords lists every point as x,y in order.
        if (!s.url.isEmpty()) html += QStringLiteral(" href=\"%1\"").arg(s.url.toHtmlEscaped());
        for (auto it = s.attributes.constBegin(); it != s.attributes.constEnd(); ++it)
            html += QStringLiteral(" %1=\"%2\"").arg(it.key(), it.value().toHtmlEscaped());
        html += QStringLiteral(">\n");
    }
    return html;
}

QMap<QString, QString> ParseAttributeTemplate(const QString& extra)
{
    QMap<QString, QString> out;
    int i = 0;
    const int n = static_cast<int>(extra.size());
    // Whitespace-separated name=value pairs with lower-cased names; values may be quoted with ' or
    // " (an unclosed quote takes the rest). "title='A b' nowrap" gives title "A b" and nowrap "";
    // a repeated name keeps its last value.
    while (i < n) {
        while (i < n && extra.at(i).isSpace()) ++i;
        const int nameStart = i;
        while (i < n && !extra.at(i).isSpace() && extra.at(i) != QLatin1Char('=')) ++i;
        const QString name = extra.mid(nameStart, i - nameStart).toLower();
        while (i < n && extra.at(i).isSpace()) ++i;
        if (i >= n || extra.at(i) != QLatin1Char('=')) {
            if (!name.isEmpty()) out.insert(name, QString());
            continue;
        }
        ++i;
        while (i < n && extra.at(i).isSpace()) ++i;
        QString value;
        if (i < n && (extra.at(i) == QLatin1Char('\'') || extra.at(i) == QLatin1Char('"'))) {
            const QChar q = extra.at(i++);
            const int end = extra.indexOf(q, i);
            value = end < 0 ? extra.mid(i) : extra.mid(i, end - i);
            i = end < 0 ? n : end + 1;
        } else {
            const int start = i;
            while (i < n && !extra.at(i).isSpace()) ++i;
            value = extra.mid(start, i - start);
        }
        if (!name.isEmpty()) out.insert(name, value);
    }
    return out;
}

} // namespace ixo::chartkit
