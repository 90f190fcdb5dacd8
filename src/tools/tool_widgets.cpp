/*
 * Places widgets in twips and implements ClickLabel, a label that acts as a button by turning
 * mouse events into clicked, doubleClicked and hovered signals.
 */
#include "tools/tool_widgets.h"

#include "core/twips.h"

#include <QMouseEvent>

namespace ixo {

void PlaceTwips(QWidget* w, int left, int top, int width, int height)
{
    w->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

ClickLabel::ClickLabel(QWidget* parent) : QLabel(parent)
{
    // Tracking delivers moves without a pressed button, so hovered fires on plain hovering.
    setMouseTracking(true);
}

void ClickLabel::mousePressEvent(QMouseEvent* event)
{
    event->accept();   // the release then comes here, not to a parent
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    // Only a left-button release inside the label counts, so pressing and dragging off cancels the
    // click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void ClickLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLabel::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

void ClickLabel::mouseMoveEvent(QMouseEvent* event)
{
    QLabel::mouseMoveEvent(event);
    emit hovered();
}

void ClickLabel::enterEvent(QEnterEvent* event)
{
    QLabel::enterEvent(event);
    emit hovered();
}

} // namespace ixo
