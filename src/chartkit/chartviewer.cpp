/*
 * Shows a chart picture in a widget and turns mouse activity over it into hot-spot signals. The
 * picture is drawn at the widget origin, so mouse positions can be hit-tested against the ImageMap
 * directly. current_ holds the index of the hovered spot, or -1; move and leave events emit enter
 * or leave signals only when it changes, and a new picture or map resets it so the next move
 * reports afresh.
 */
#include "chartkit/chartviewer.h"

#include <QEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace ixo::chartkit {

ChartViewer::ChartViewer(QWidget* parent) : QWidget(parent)
{
    // Move events must arrive without a pressed button to follow the hovered spot.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void ChartViewer::setPicture(const QImage& image)
{
    image_ = image;
    current_ = -1;
    // sizeHint follows the picture size, so layouts must ask again.
    updateGeometry();
    update();
    emit chartChanged();
}

void ChartViewer::setImageMap(const ImageMap& map)
{
    map_ = map;
    current_ = -1;
}

void ChartViewer::setChart(const QImage& image, const ImageMap& map)
{
    // chartChanged is emitted inside setPicture, before the new map is stored.
    setPicture(image);
    setImageMap(map);
}

void ChartViewer::clear()
{
    image_ = QImage();
    map_ = ImageMap();
    current_ = -1;
    update();
    emit chartChanged();
}

QSize ChartViewer::sizeHint() const { return image_.isNull() ? QSize(200, 100) : image_.size(); }

void ChartViewer::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!image_.isNull()) p.drawImage(QPoint(0, 0), image_);
}

void ChartViewer::mouseMoveEvent(QMouseEvent* e)
{
    const HotSpot* s = map_.hitTest(e->position().toPoint());
    // hitTest returns a pointer into spots, so the pointer difference is the spot's index.
    const int idx = s ? static_cast<int>(s - map_.spots.data()) : -1;
    if (idx != current_) {
        current_ = idx;
        if (s)
            emit mouseMoveHotSpot(*s);
        else
            emit mouseLeaveHotSpot();
    }
    QWidget::mouseMoveEvent(e);
}

void ChartViewer::mouseReleaseEvent(QMouseEvent* e)
{
    const Qt::MouseButton button = e->button();
    emit clicked(button);
    // Hit-tested after clicked, so the map left by that signal's handlers is the one searched.
    if (const HotSpot* s = map_.hitTest(e->position().toPoint())) {
        const HotSpot copy = *s;   // the handler may replace the map
        emit clickHotSpot(copy, button);
    }
    QWidget::mouseReleaseEvent(e);
}

void ChartViewer::mouseDoubleClickEvent(QMouseEvent* e)
{
    emit doubleClicked();
    QWidget::mouseDoubleClickEvent(e);
}

void ChartViewer::leaveEvent(QEvent* e)
{
    if (current_ >= 0) {
        current_ = -1;
        emit mouseLeaveHotSpot();
    }
    QWidget::leaveEvent(e);
}

bool ChartViewer::event(QEvent* e)
{
    if (e->type() == QEvent::ToolTip) {
        auto* he = static_cast<QHelpEvent*>(e);
        const HotSpot* s = map_.hitTest(he->pos());
        QString text = tip_;
        // Priority: the viewer's tip text, then the hovered spot's title when hot-spot tips are
        // on, then the widget's own tool tip.
        if (text.isEmpty() && s && hotTips_) text = s->title();
        if (text.isEmpty())
            return QWidget::event(e);   // the widget's own tool tip (setToolTip), if any
        // Shown as plain text: escaped and wrapped so that markup in titles is not interpreted.
        QToolTip::showText(he->globalPos(),
                           QStringLiteral("<p style='white-space:pre'>%1</p>").arg(text.toHtmlEscaped()), this);
        return true;
    }
    return QWidget::event(e);
}

} // namespace ixo::chartkit
