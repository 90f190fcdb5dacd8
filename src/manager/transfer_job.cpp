/*
 * Runs a caller's Work on a new QThread for each start. An atomic running flag refuses overlapping
 * starts. The thread's finished signal clears that flag, schedules the thread's deletion and
 * re-emits finished.
 */
#include "manager/transfer_job.h"

#include <QCloseEvent>
#include <QMdiSubWindow>

namespace ixo::manager {

TransferJob::TransferJob(QObject* parent) : QObject(parent) {}

TransferJob::~TransferJob()
{
    // Cancel, then block until the worker returns, because its lambda captures this. thread_ is
    // null once deleteLater has run, and the delete then does nothing.
    cancel();
    wait();
    delete thread_.data();
}

bool TransferJob::start(Work work)
{
    bool expected = false;
    if (!running_.compare_exchange_strong(expected, true))
        return false;
    cancel_ = false;
    QThread* t = QThread::create([this, work = std::move(work)] { work(*this); });
    thread_ = t;
    connect(t, &QThread::finished, this, [this, t] {
        running_ = false;
        t->deleteLater();
        emit finished();
    });
    t->start();
    return true;
}

bool TransferJob::wait(unsigned long ms)
{
    if (QThread* t = thread_)
        return t->wait(ms);
    return true;
}

bool DeferCloseWhileRunning(TransferJob& job, QWidget& window, QCloseEvent& event, bool& closeWhenDone)
{
    if (!job.running())
        return false;
    job.cancel();
    closeWhenDone = true;
    event.ignore();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window.parentWidget()))
        sub->hide();
    else
        window.hide();
    return true;
}

} // namespace ixo::manager
