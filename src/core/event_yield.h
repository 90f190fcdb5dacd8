#pragma once
// Event processing in the middle of long work.
#include <chrono>
#include <future>
#include <utility>

class QObject;

namespace ixo {

// Lets windows repaint in the middle of long work (user input stays queued).
// While it runs, deferred deletions (deleteLater, close with WA_DeleteOnClose)
// are held back until it has returned, so a window closed meanwhile is never
// deleted under the procedure that yielded.
void ProcessEventsSafely();
// True while ProcessEventsSafely is running somewhere up the stack.
bool WindowWorkBusy();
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
