#pragma once
// Hot spots of a rendered chart: one per bar, point, trend layer or pyramid layer, each
// with the attributes built from the template the chart was asked for
// (e.g. "title='[{dataSetName}],{xLabel},{value}'").
#include <QMap>
#include <QPoint>
#include <QPolygon>
#include <QRect>
#include <QString>
#include <vector>

namespace ixo::chartkit {

struct HotSpot {
    QPolygon shape;                      // chart pixel coordinates
    QString url;                         // target with its query, e.g. "clickable?1"
    QMap<QString, QString> attributes;   // e.g. "title" -> "[Bar],12,34"
    // Source of the spot (for tests and callers that want the raw fields).
    QString dataSetName;
    QString xLabel;
    double value = 0;
    int layer = -1;
    int dataSet = -1;
    int index = -1;

    QString title() const { return attributes.value(QStringLiteral("title")); }
    QRect rect() const { return shape.boundingRect(); }
    bool contains(const QPoint& p) const;
};

class ImageMap {
public:
    std::vector<HotSpot> spots;

    bool isEmpty() const { return spots.empty(); }
    int size() const { return static_cast<int>(spots.size()); }
    // The spot under p; later spots lie on top of earlier ones. nullptr if none.
    const HotSpot* hitTest(const QPoint& p) const;
    // HTML <area> elements, attribute values HTML-escaped.
    QString toHtml() const;
};

// Parses attribute templates such as "title='a,{value}' alt=\"x\"" into name/value pairs.
QMap<QString, QString> ParseAttributeTemplate(const QString& extraAttributes);

} // namespace ixo::chartkit
