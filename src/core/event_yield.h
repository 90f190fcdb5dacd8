#pragma once
// Event processing in the middle of long work.
#include <chrono>
#include <functional>
#include <future>
#include <utility>

class QObject;

namespace ixo {

// Lets windows repaint in the middle of long work. User input stays queued,
// except in the yields of guarded work itself (see GuardedWork): there input
// is handled too. While it runs, deferred deletions (deleteLater, close with
// WA_DeleteOnClose) are held back until it has returned, so a window closed
// meanwhile is never deleted under the procedure that yielded.
void ProcessEventsSafely();
// True while ProcessEventsSafely is running somewhere up the stack.
bool WindowWorkBusy();
// True while a yield runs that keeps user input queued (input waits).
bool InputHeldBack();

// Long work whose yields let user input through (the load of the draws):
// while one is alive, the commands that must not run in its middle (a second
// load, a draw file switch, a close, opening windows) are queued with
// RunWhenGuardedWorkEnds and run, in order, once the last one has ended.
// Only the work's own yields take input; a yield inside a handler that input
// started keeps input queued.
class GuardedWork {
public:
    GuardedWork();
    ~GuardedWork();
    GuardedWork(const GuardedWork&) = delete;
    GuardedWork& operator=(const GuardedWork&) = delete;
};
bool GuardedWorkRunning();
// Runs the action now, or queues it until guarded work has ended.
void RunWhenGuardedWorkEnds(std::function<void()> action);
// Deletes the object from the event loop once no long work is yielding.
void DeleteWhenIdle(QObject* object);

// Runs work on a worker thread and yields (ProcessEventsSafely) every few
// milliseconds until it is done, then returns its result (or rethrows). The
// work must touch only what it owns or was given: nothing the event loop may
// change meanwhile.
template <class Work>
auto RunWhileYielding(Work&& work) -> decltype(work())
{
    auto done = std::async(std::launch::async, std::forward<Work>(work));
    while (done.wait_for(std::chrono::milliseconds(15)) != std::future_status::ready)
        ProcessEventsSafely();
    return done.get();
}

} // namespace ixo
