/*
 * Lets long work yield to the Qt event loop without deleting objects it still uses or running
 * actions too early. ProcessEventsSafely counts its nesting while processEvents runs, and a filter
 * postpones deferred deletions while any yield is active. GuardedWork marks a span during which
 * RunWhenGuardedWorkEnds queues actions. When the last guard ends, the queued actions are posted
 * to the event loop.
 */
#include "core/event_yield.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <vector>

namespace ixo {

namespace {
int g_workDepth = 0;
int g_heldBack = 0;
int g_guarded = 0;

std::vector<std::function<void()>>& Queued()
{
    static std::vector<std::function<void()>> queued;
    return queued;
}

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
    // The filter is installed once, and only after an application object exists; before that,
    // deferred deletions are not intercepted.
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
    // Input only in the guarded work's own yields, never in one nested under a handler.
    const bool input = g_guarded > 0 && g_workDepth == 0;
    ++g_workDepth;
    g_heldBack += input ? 0 : 1;
    QCoreApplication::processEvents(input ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    g_heldBack -= input ? 0 : 1;
    --g_workDepth;
}

bool WindowWorkBusy() { return g_workDepth > 0; }

bool InputHeldBack() { return g_heldBack > 0; }

GuardedWork::GuardedWork() { ++g_guarded; }

GuardedWork::~GuardedWork()
{
    if (--g_guarded > 0)
        return;
    // The queue is taken out before posting, so actions queued while these run go into a fresh
    // list.
    std::vector<std::function<void()>> queued = std::move(Queued());
    Queued().clear();
    for (auto& action : queued) {
        if (QCoreApplication::instance())
            QTimer::singleShot(0, QCoreApplication::instance(),
                               [action = std::move(action)]() mutable { RunWhenGuardedWorkEnds(std::move(action)); });
    }
}

bool GuardedWorkRunning() { return g_guarded > 0; }

void RunWhenGuardedWorkEnds(std::function<void()> action)
{
    if (!action)
        return;
    if (g_guarded > 0)
        Queued().push_back(std::move(action));
    else
        action();
}

void DeleteWhenIdle(QObject* object)
{
    if (!object || !QCoreApplication::instance())
        return;
    QPointer<QObject> target(object);
    QTimer::singleShot(0, QCoreApplication::instance(), [target] {
        if (!target)
            return;
        // The deletion is posted again while any yield is still under way, and the QPointer skips
        // objects already gone.
        if (WindowWorkBusy())
            DeleteWhenIdle(target.data());
        else
            delete target.data();
    });
}

} // namespace ixo
