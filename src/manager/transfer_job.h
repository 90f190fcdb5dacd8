#pragma once
// Runs one transfer off the interface thread. Progress and the end arrive as
// queued signals; Cancel sets a flag the transfer reads between chunks.
#include <QObject>
#include <QPointer>
#include <QThread>
#include <atomic>
#include <functional>

class QCloseEvent;
class QWidget;

namespace ixo::manager {

class TransferJob : public QObject {
    Q_OBJECT
public:
    // The work runs on a worker thread; it reads cancelFlag() and calls report().
    using Work = std::function<void(TransferJob& job)>;
    explicit TransferJob(QObject* parent = nullptr);
    ~TransferJob() override;

    // False (nothing started) while another transfer of this job runs.
    bool start(Work work);
    bool running() const { return running_.load(); }
    void cancel() { cancel_ = true; }
    const std::atomic<bool>* cancelFlag() const { return &cancel_; }
    // Worker side: thread-safe.
    void report(qint64 done, qint64 total) { emit progress(done, total); }
    // Waits for a running transfer to end (after cancel()); true when none runs.
    bool wait(unsigned long ms = ULONG_MAX);

signals:
    void progress(qint64 done, qint64 total);
    void finished();

private:
    std::atomic<bool> running_{false};
    std::atomic<bool> cancel_{false};
    QPointer<QThread> thread_;
};

// A window closed while its job runs: cancels the job, refuses the close, hides
// the window (or its MDI frame) and sets closeWhenDone so the end closes it.
// Returns whether the close was deferred.
bool DeferCloseWhileRunning(TransferJob& job, QWidget& window, QCloseEvent& event, bool& closeWhenDone);

} // namespace ixo::manager
