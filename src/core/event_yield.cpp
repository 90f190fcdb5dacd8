#include "core/event_yield.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>

namespace ixo {

namespace {
int g_workDepth = 0;

// Swallows deferred deletions that arrive while long work yields and
// reschedules them for when it has returned.
class DeferredDeleteGuard : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::DeferredDelete && g_workDepth > 0) {
            DeleteWhenIdle(watched);
            return true;
        }
        return false;
    }
};

void InstallDeferredDeleteGuard()
{
    static DeferredDeleteGuard* guard = nullptr;
    if (guard || !QCoreApplication::instance())
        return;
    guard = new DeferredDeleteGuard;
    guard->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(guard);
}
} // namespace

void ProcessEventsSafely()
{
    InstallDeferredDeleteGuard();
    ++g_workDepth;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    --g_workDepth;
}

bool WindowWorkBusy() { return g_workDepth > 0; }

void DeleteWhenIdle(QObject* object)
{
    if (!object || !QCoreApplication::instance())
        return;
    QPointer<QObject> target(object);
    QTimer::singleShot(0, QCoreApplication::instance(), [target] {
        if (!target)
            return;
        if (WindowWorkBusy())
            DeleteWhenIdle(target.data());
        else
            delete target.data();
    });
}

} // namespace ixo
