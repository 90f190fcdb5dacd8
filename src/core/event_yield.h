#pragma once
// Event processing in the middle of long work.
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

} // namespace ixo
