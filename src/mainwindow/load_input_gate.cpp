/*
 * Drops user input aimed at one window and its children for as long as the object lives, by
 * installing itself as an application-wide event filter in its constructor and removing itself in
 * its destructor.
 */
#include "mainwindow/load_input_gate.h"

#include <QApplication>
#include <QEvent>
#include <QScrollBar>
#include <QWidget>

namespace ixo {

LoadInputGate::LoadInputGate(QWidget* window) : window_(window)
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
}

LoadInputGate::~LoadInputGate()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

bool LoadInputGate::IsCommandInput(const QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

bool LoadInputGate::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true swallows the event. Once the window is destroyed, window_ reads null and
    // every event passes.
    if (!window_ || !watched->isWidgetType() || !IsCommandInput(event))
        return false;
    auto* target = static_cast<QWidget*>(watched);
    if (target != window_ && !window_->isAncestorOf(target))
        return false;
    // Scroll bars still take mouse and wheel input but lose key presses.
    if (qobject_cast<QScrollBar*>(target) && event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    return true;
}

} // namespace ixo
