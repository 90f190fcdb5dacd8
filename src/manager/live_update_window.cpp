/*
 * Shows a three-page widget for the live update and runs every server transfer through TransferJob
 * via startJob. The work function of a job runs with its own FtpSession and stores its result in a
 * member such as check_outcome_, item_outcome_ or serverSizes_. The job's finished handler then
 * calls the stored then_ callback, which reads that member. Check fetches and lists updates,
 * Update walks the ticked items one at a time through nextItem, and the Alt+N/Alt+B wizard runs
 * the older route: a connection probe, a size comparison, then downloads. The entry points check
 * Busy, and the update run also checks running_, before starting anything.
 */
#include "manager/live_update_window.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "core/core_state.h"
#include "core/ini_details.h"
#include "core/run_flags.h"
#include "kit/frame_state.h"
#include "kit/shell.h"
#include "manager/database_window.h"
#include "manager/server_settings.h"
#include "manager/transfer_job.h"
#include "platform/messages.h"

namespace ixo::manager {

namespace {

// Per-item list data: the UpdateKind as an int, the wheel pick, and whether nextItem has already
// offered the item during the current run.
constexpr int kKindRole = Qt::UserRole;
constexpr int kPickRole = Qt::UserRole + 1;
constexpr int kOfferedRole = Qt::UserRole + 2;

QLabel* heading(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

} // namespace

FrmLiveUpdate::FrmLiveUpdate(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmLiveUpdate"));
    setWindowTitle(QStringLiteral("LiveUpdate ") + QLatin1String(kApplicationTitle));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    job_ = new TransferJob(this);
    auto* root = new QVBoxLayout(this);
    // Three pages share one stack: welcome_ holds Check, message_ holds status lines with Servers
    // and Back, and listPage_ holds the ticked list, progress and Update/Cancel.
    pages_ = new QStackedWidget(this);
    root->addWidget(pages_);

    welcome_ = new QWidget(pages_);
    auto* w = new QVBoxLayout(welcome_);
    w->addWidget(heading(QStringLiteral("Welcome To Ixo Updates"), welcome_));
    w->addWidget(new QLabel(QStringLiteral(" Please click Check to have Ixo download a list of the latest updates"), welcome_));
    w->addWidget(new QLabel(QStringLiteral("Note: Only draws that are supported can be updated using this window"), welcome_));
    w->addStretch();
    check_ = new QPushButton(QStringLiteral("Check"), welcome_);
    check_->setObjectName(QStringLiteral("CmdScan0"));
    connect(check_, &QPushButton::clicked, this, &FrmLiveUpdate::Check);
    w->addWidget(check_, 0, Qt::AlignRight);
    pages_->addWidget(welcome_);

    message_ = new QWidget(pages_);
    auto* m = new QVBoxLayout(message_);
    m->addWidget(heading(QStringLiteral("Ixo Updates"), message_));
    info_ = new QLabel(QStringLiteral("Please Wait"), message_);
    info_->setObjectName(QStringLiteral("LabInfo"));
    info_->setAlignment(Qt::AlignCenter);
    info_->setWordWrap(true);
    // Stays hidden until a second status line exists; ErrorText reports "" while it is hidden.
    error_ = new QLabel(QStringLiteral("Please Wait"), message_);
    error_->setObjectName(QStringLiteral("LabError"));
    error_->setAlignment(Qt::AlignCenter);
    error_->hide();
    m->addStretch();
    m->addWidget(info_);
    m->addWidget(error_);
    m->addStretch();
    auto* way = new QHBoxLayout;
    servers_ = new QPushButton(QStringLiteral("Servers..."), message_);
    servers_->setObjectName(QStringLiteral("cmdServers"));
    servers_->setToolTip(QStringLiteral("Set the update server in Settings > Options > Servers"));
    // Opens the frame's server settings over this window, only when a frame exists.
    connect(servers_, &QPushButton::clicked, this, [this] { if (Shell* frame = shell()) frame->ShowServerSettings(window()); });
    back_ = new QPushButton(QStringLiteral("Back"), message_);
    back_->setObjectName(QStringLiteral("cmdBack"));
    connect(back_, &QPushButton::clicked, this, &FrmLiveUpdate::Back);
    way->addWidget(servers_);
    way->addStretch();
    way->addWidget(back_);
    m->addLayout(way);
    pages_->addWidget(message_);

    listPage_ = new QWidget(pages_);
    auto* l = new QVBoxLayout(listPage_);
    l->addWidget(heading(QStringLiteral("Welcome To Ixo Updates"), listPage_));
    status_ = new QLabel(QStringLiteral("Please check required updates"), listPage_);
    status_->setObjectName(QStringLiteral("Label7"));
    status_->setWordWrap(true);
    l->addWidget(status_);
    list_ = new QListWidget(listPage_);
    list_->setObjectName(QStringLiteral("LstToUpdate"));
    l->addWidget(list_, 1);
    transfer_ = new QGroupBox(QStringLiteral("Progression"), listPage_);
    transfer_->setObjectName(QStringLiteral("frmTransfert"));
    auto* t = new QVBoxLayout(transfer_);
    bar_ = new QProgressBar(transfer_);
    bar_->setObjectName(QStringLiteral("Percent"));
    bar_->setRange(0, 100);
    t->addWidget(bar_);
    auto* labels = new QHBoxLayout;
    size_ = new QLabel(transfer_);
    size_->setObjectName(QStringLiteral("Lbl_FileSize"));
    rate_ = new QLabel(transfer_);
    rate_->setObjectName(QStringLiteral("Lbl_Averages"));
    rate_->setAlignment(Qt::AlignRight);
    labels->addWidget(size_);
    labels->addWidget(rate_, 1);
    t->addLayout(labels);
    time_ = new QLabel(transfer_);
    time_->setObjectName(QStringLiteral("lbl_Time"));
    t->addWidget(time_);
    transfer_->hide();
    l->addWidget(transfer_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cancel_ = new QPushButton(QStringLiteral("Cancel"), listPage_);
    cancel_->setObjectName(QStringLiteral("cmdCancel"));
    cancel_->hide();
    connect(cancel_, &QPushButton::clicked, this, &FrmLiveUpdate::CancelCommand);
    buttons->addWidget(cancel_);
    update_ = new QPushButton(QStringLiteral("Update"), listPage_);
    update_->setObjectName(QStringLiteral("CmdScan1"));
    connect(update_, &QPushButton::clicked, this, &FrmLiveUpdate::Update);
    buttons->addWidget(update_);
    l->addLayout(buttons);
    pages_->addWidget(listPage_);
    pages_->setCurrentWidget(welcome_);

    // Ticks each second while a job runs, using the bytes moved since the last tick as the rate.
    // Example: 40960 done now and 20480 at the last tick gives 20480 a second, shown as 20.0 Kbps,
    // with time left taken from bytesTotal_ minus 40960. A tick with no progress keeps the
    // previous texts.
    timer_ = new QTimer(this);
    timer_->setInterval(1000);
    connect(timer_, &QTimer::timeout, this, [this] {
        const qint64 diff = bytesDone_ - bytesAtTick_;
        if (diff > 0) {
            rate_->setText(TransferRateText(diff));
            time_->setText(TimeLeftText(bytesTotal_ - bytesDone_, diff));
        }
        bytesAtTick_ = bytesDone_;
    });
    // The signal passes done before total, while ProgressBar takes total first, hence the swapped
    // arguments.
    connect(job_, &TransferJob::progress, this, [this](qint64 done, qint64 total) { ProgressBar(total, done); });
    // After a confirmed cancel, closeWhenDone_ makes the handler close the hosting MDI sub-window,
    // or the window itself, without running then_. Otherwise then_ is moved out before the call,
    // so a callback that starts another job and stores a new then_ keeps it.
    connect(job_, &TransferJob::finished, this, [this] {
        timer_->stop();
        transfer_->hide();
        cancel_->hide();
        if (closeWhenDone_) {
            emit workEnded();
            if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
                sub->close();
            else
                close();
            return;
        }
        if (auto then = std::move(then_))
            then();
        back_->setEnabled(true);
        emit workEnded();
    });
    // These keys drive the older-route wizard. WidgetWithChildrenShortcut limits them to focus
    // inside this window.
    auto* next = new QShortcut(QKeySequence(QStringLiteral("Alt+N")), this, [this] { WizardNext(); });
    next->setContext(Qt::WidgetWithChildrenShortcut);
    auto* back = new QShortcut(QKeySequence(QStringLiteral("Alt+B")), this, [this] { WizardBack(); });
    back->setContext(Qt::WidgetWithChildrenShortcut);
    resize(519, 287);
}

// Always switches to the message page. An empty info hides the second line instead of showing it
// blank.
void FrmLiveUpdate::wizardText(const QString& caption, const QString& info)
{
    pages_->setCurrentWidget(message_);
    info_->setText(caption);
    error_->setText(info);
    error_->setVisible(!info.isEmpty());
}

// Only step 2 can go back, to step 1's welcome text. A running job or a finished wizard ignores
// it.
void FrmLiveUpdate::WizardBack()
{
    if (Busy() || wizardFinished_ || wizardStep_ != 2)
        return;
    ShowWizardStep(wizardStep_ - 1);
}

// Once the wizard has finished, Next closes the window instead of going on. It is ignored during a
// job or an update run.
void FrmLiveUpdate::WizardNext()
{
    if (Busy() || running_)
        return;
    if (wizardFinished_) {
        close();
        return;
    }
    ShowWizardStep(wizardStep_ + 1);
}

// Step 1 or less only shows text, step 2 probes the server, and any higher step runs step 3.
// wizardStep_ becomes 2 only after the server answers, so Back is only offered from a connected
// state.
void FrmLiveUpdate::ShowWizardStep(int step)
{
    if (step <= 1) {
        wizardStep_ = 1;
        wizardText(QStringLiteral("Welcome to the LiveUpdate of Ixo"), QStringLiteral("Click Next to continue LiveUpdate"));
        return;
    }
    if (step == 2) {
        GetINIDetails();
        server_ = UpdateServerFromEndpoints();
        // With no host the wizard ends at once and the next Next closes the window.
        if (server_.host.isEmpty()) {
            wizardFinished_ = true;
            wizardText(QStringLiteral("Connection error!"), platform::FtpStatusText(platform::FtpStatus::NoHost));
            return;
        }
        wizardText(QStringLiteral("Establishing a connection with the update server"), {});
        // Probes the draw file's remote path. A NotFound answer still proves the server replied,
        // so it counts as connected.
        const QString probe = OlderRouteFiles().front().remote;
        startJob([this, probe](platform::FtpSession& s, const platform::FtpProgress&,
                               const std::atomic<bool>*) { connectStatus_ = s.Lookup(probe).status; },
                 [this] {
                     using platform::FtpStatus;
                     // Connection, login and host failures get a fixed try-later text. The other
                     // failing statuses below show their own text.
                     if (connectStatus_ == FtpStatus::ConnectFailed || connectStatus_ == FtpStatus::LoginFailed ||
                         connectStatus_ == FtpStatus::NoHost) {
                         wizardFinished_ = true;
                         wizardText(QStringLiteral("Connection error!"),
                                    QStringLiteral("Server not responding, please try again later"));
                         return;
                     }
                     // Only a server that answered the lookup counts as connected.
                     if (connectStatus_ != FtpStatus::Ok && connectStatus_ != FtpStatus::NotFound) {
                         wizardFinished_ = true;
                         wizardText(QStringLiteral("Connection error!"), platform::FtpStatusText(connectStatus_));
                         return;
                     }
                     wizardStep_ = 2;
                     wizardText(QStringLiteral("You are conected to the Server"),
                                QStringLiteral("LiveUpdate will now verify your database file is the most recent available."));
                 });
        return;
    }
    // Step 3: the server's sizes first, then the downloads chosen from them.
    wizardStep_ = 3;
    wizardText(QStringLiteral("Check update...."), {});
    GetINIDetails();
    // The file list is captured by value in both lambdas, so entry k of serverSizes_ lines up with
    // files[k].
    const std::vector<OlderRouteFile> files = OlderRouteFiles();
    startJob(
        [this, files](platform::FtpSession& s, const platform::FtpProgress&, const std::atomic<bool>* cancel) {
            // Cleared and refilled in file order each time, so a failed lookup leaves only a
            // leading part of the list with sizes.
            serverSizes_.clear();
            for (const OlderRouteFile& f : files) {
                if (cancel && cancel->load())
                    break;
                const platform::FtpResult r = s.Lookup(f.remote);
                if (!r.ok())
                    break;   // the remaining files are not compared
                serverSizes_.push_back(r.size);
            }
        },
        [this, files] {
            std::vector<OlderRouteFile> chosen;
            // Only files with a server size are judged. For the draw file, a server size that is
            // not larger asks the user and No drops it; Skip drops the other files.
            for (size_t k = 0; k < serverSizes_.size(); ++k) {
                const OlderChoice c = OlderRouteChoice(files[k], LocalFileSize(files[k].local), serverSizes_[k]);
                if (c == OlderChoice::Ask &&
                    platform::MsgBox(QStringLiteral(
                                         "There are no updates available!\r\n\r\n"
                                         "You can still download the file if your database is currupt\r\n"
                                         "Sometimes the server may not respond correctly, reporting there are no "
                                         "update's available when in fact there is.\r\n\r\n"
                                         "Caution if the file is in fact out of date you could lose some draw "
                                         "information!\r\n\r\n"
                                         "Do you wish to continue and update to the servers database file?"),
                                     platform::MsgButtons::YesNo) != platform::MsgResult::Yes)
                    continue;
                if (c != OlderChoice::Skip)
                    chosen.push_back(files[k]);
            }
            // Called even when nothing was chosen, so the wizard always reaches a final message.
            olderRouteDownloads(chosen);
        });
}

// Downloads the chosen files in order within one job. olderCount_ counts the attempts, and
// olderLastOk_ keeps only whether the latest attempt succeeded. The finish message reports success
// only when at least one attempt ran and the last one succeeded.
void FrmLiveUpdate::olderRouteDownloads(const std::vector<OlderRouteFile>& files)
{
    auto finish = [this] {
        wizardFinished_ = true;
        if (olderCount_ > 0 && olderLastOk_) {
            wizardText(QStringLiteral("LiveUpdate successfully !"),
                       QStringLiteral("Update finish %1 file(s) updated !").arg(olderCount_));
            // The caption is rebuilt from FrameCaption after a success, since the draw file may
            // have been replaced.
            if (Shell* frame = shell())
                frame->SetCaption(FrameCaption());
        } else {
            wizardText(QStringLiteral("Sorry there are no updates available"),
                       QStringLiteral("Please check again in a few days or alternativly email us and request an update."));
        }
    };
    olderCount_ = 0;
    olderLastOk_ = false;
    if (files.empty()) {
        finish();
        return;
    }
    info_->setText(QStringLiteral("Getting information from the database file on the server."));
    // A copy of the active game, taken when the downloads start, feeds the worker's draw check.
    const CurrentGameRecordType game = CurrentGame;
    startJob(
        [this, files, game](platform::FtpSession& s, const platform::FtpProgress& p, const std::atomic<bool>* cancel) {
            for (const OlderRouteFile& f : files) {
                if (cancel && cancel->load())
                    break;
                ++olderCount_;
                const DownloadOutcome d = GetFiles(
                    s, f.remote, f.local, [f, game](const QString& path) { return CheckOlderRouteFile(f, game, path); }, p, cancel);
                olderLastOk_ = d.ok();
                if (d.status == DownloadStatus::Cancelled)
                    break;
            }
        },
        finish);
}

FrmLiveUpdate::~FrmLiveUpdate() = default;

QString FrmLiveUpdate::InfoText() const { return info_->text(); }
QString FrmLiveUpdate::ErrorText() const { return error_->isHidden() ? QString() : error_->text(); }
QString FrmLiveUpdate::StatusText() const { return status_->text(); }
QString FrmLiveUpdate::UpdateCaption() const { return update_->text(); }
bool FrmLiveUpdate::Busy() const { return job_->running(); }

// Ignored during a job or an update run. It resets the wizard, so the next Alt+N goes to step 2
// again.
void FrmLiveUpdate::Back()
{
    if (Busy() || running_)
        return;
    wizardStep_ = 1;
    wizardFinished_ = false;
    error_->hide();
    pages_->setCurrentWidget(welcome_);
}

// Reports with no bytes yet are ignored, so the 0 set by resetProgress stays until data moves. The
// stored totals feed the once-a-second timer.
void FrmLiveUpdate::ProgressBar(qint64 fileSize, qint64 bytesDone)
{
    if (bytesDone <= 0)
        return;
    bytesDone_ = bytesDone;
    bytesTotal_ = fileSize;
    bar_->setValue(TransferPercent(bytesDone, fileSize));
    size_->setText(TransferSizeText(bytesDone, fileSize));
}

void FrmLiveUpdate::resetProgress()
{
    bar_->setValue(0);
    size_->clear();
    rate_->clear();
    time_->clear();
    // Zeroing bytesAtTick_ along with bytesDone_ makes the first tick of a new job measure from 0.
    bytesDone_ = bytesAtTick_ = bytesTotal_ = 0;
}

// Clears progress, stores then_ for the finished handler and disables Back until the job ends. The
// server is copied into the worker lambda, so the session opened there uses that copy even if
// server_ later changes. The timer starts last, so rate readings begin from zero.
void FrmLiveUpdate::startJob(
    const std::function<void(platform::FtpSession&, const platform::FtpProgress&, const std::atomic<bool>*)>& work,
    const std::function<void()>& then)
{
    resetProgress();
    then_ = then;
    back_->setEnabled(false);
    const platform::FtpServer server = server_;
    job_->start([server, work](TransferJob& job) {
        platform::FtpSession session(server);
        work(session, [&job](qint64 d, qint64 t) { job.report(d, t); }, job.cancelFlag());
    });
    timer_->start();
}

// Returns false when a job is running or no host is set, and true once the fetch has started. The
// list is rebuilt only when the fetch succeeds.
bool FrmLiveUpdate::Check()
{
    if (Busy())
        return false;
    pages_->setCurrentWidget(message_);
    error_->hide();
    GetINIDetails();
    // context_ is captured here and then copied into the worker lambda by value.
    context_ = CaptureUpdateContext();
    server_ = UpdateServerOf(context_.endpoints);
    if (server_.host.isEmpty()) {
        info_->setText(platform::FtpStatusText(platform::FtpStatus::NoHost));
        return false;
    }
    info_->setText(QStringLiteral("Establishing a connection with the update server"));
    const UpdateContext context = context_;
    startJob(
        [this, context](platform::FtpSession& s, const platform::FtpProgress& p, const std::atomic<bool>* c) {
            check_outcome_ = FetchUpdatesList(s, context, p, c);
        },
        [this] {
            if (!check_outcome_.ok) {
                // The list is built only from a verified copy.
                info_->setText(check_outcome_.info);
                if (!check_outcome_.error.isEmpty()) {
                    error_->setText(check_outcome_.error);
                    error_->show();
                }
                return;
            }
            list_->clear();
            // BuildUpdateList takes the live CurrentGame draw name and the default DataPaths, not
            // context_. Items start unticked, with kind and pick stored for nextItem.
            for (const UpdateItem& item : BuildUpdateList(CurrentGame.DrawName)) {
                auto* it = new QListWidgetItem(item.text, list_);
                it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
                it->setCheckState(Qt::Unchecked);
                it->setData(kKindRole, int(item.kind));
                it->setData(kPickRole, item.pick);
            }
            pages_->setCurrentWidget(listPage_);
        });
    return true;
}

void FrmLiveUpdate::Update()
{
    // After a run the button reads Exit, so its text is the state that makes it close the window.
    if (update_->text() == QLatin1String("Exit")) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
            sub->close();
        else
            close();
        return;
    }
    if (Busy() || running_)
        return;
    bool any = false;
    // Clears the offered mark on every item so that nextItem can walk the list again from the top.
    for (int i = 0; i < list_->count(); ++i) {
        list_->item(i)->setData(kOfferedRole, false);
        any = any || list_->item(i)->checkState() == Qt::Checked;
    }
    if (!any) {
        status_->setText(QStringLiteral("Please tick any updates you wish to download"));
        return;
    }
    update_->setEnabled(false);
    running_ = true;
    // Context and server are captured afresh for this run. The write test runs once, and a failure
    // only warns, leaving RunUpdateItem to skip the draw item.
    context_ = CaptureUpdateContext();
    server_ = UpdateServerOf(context_.endpoints);
    writeTestPassed_ = DatabasesWriteTest();
    if (!writeTestPassed_)
        platform::MsgBox(QStringLiteral("Ixo can not write to the folder ") + DatabasesFolder() +
                         QStringLiteral("\r\nLive update will not work correctly\r\n"
                                        "Please confirm you have write access to this folder."));
    nextItem();
}

// Each call handles the first ticked item not yet offered. The Program item is offered in a dialog
// and marked, with no download, and the loop moves on. Any other item starts one download and
// returns, and its callback calls nextItem again. The run ends when no ticked item is left or a
// download was cancelled.
void FrmLiveUpdate::nextItem()
{
    for (int i = 0; i < list_->count(); ++i) {
        QListWidgetItem* it = list_->item(i);
        if (it->checkState() != Qt::Checked || it->data(kOfferedRole).toBool())
            continue;
        UpdateItem item{UpdateKind(it->data(kKindRole).toInt()), it->data(kPickRole).toInt(), it->text()};
        if (item.kind == UpdateKind::Program) {
            it->setData(kOfferedRole, true);
            if (platform::MsgBox(QStringLiteral("A new version of Ixo is available click yes to download the file to your computer"),
                                 platform::MsgButtons::YesNo, platform::MsgIcon::Question,
                                 QStringLiteral("Ixo Update")) == platform::MsgResult::Yes) {
                const QString url = ProgramArchiveAddress();
                if (url.isEmpty())
                    platform::MsgBox(QStringLiteral("No web address is set. Set one in Settings > Options > Servers."));
                else
                    Run(url);
            }
            continue;
        }
        status_->setText(DownloadingText(item, context_.game.DrawName));
        UpdateDownload(item, [this, it] {
            status_->setText(item_outcome_.status);
            // The item leaves the list whether its download succeeded or not, so the next pass
            // never meets it again.
            delete it;
            if (item_outcome_.cancelled) {
                endRun();
                return;
            }
            nextItem();
        });
        return;
    }
    endRun();
}

void FrmLiveUpdate::UpdateDownload(const UpdateItem& item, const std::function<void()>& then)
{
    // The title takes the list text up to the first colon: "Draw Update available: X" shows
    // "Transfert Draw Update available".
    transfer_->setTitle(QStringLiteral("Transfert ") + item.text.section(':', 0, 0));
    transfer_->show();
    cancel_->show();
    // writeTestPassed_ and context_ are copied into the worker lambda by value.
    const bool writable = writeTestPassed_;
    const UpdateContext context = context_;
    startJob(
        [this, context, item, writable](platform::FtpSession& s, const platform::FtpProgress& p,
                                        const std::atomic<bool>* c) {
            item_outcome_ = RunUpdateItem(s, context, item, writable, p, c);
        },
        then);
}

void FrmLiveUpdate::endRun()
{
    // Called after the last item or a cancelled one. Update turns into Exit and is enabled again.
    running_ = false;
    update_->setText(QStringLiteral("Exit"));
    update_->setEnabled(true);
    // A replaced draw file shows in the draw file window next time it lists.
    if (DataBaseWindow* w = OpenDataBaseWindow())
        w->LoadDraws();
}

// With no job running, the button only closes the window. Otherwise, after a Yes, it asks the job
// to cancel and sets closeWhenDone_, so the finished handler closes the window instead of running
// then_.
void FrmLiveUpdate::CancelCommand()
{
    if (!Busy()) {
        close();
        return;
    }
    if (platform::MsgBox(QStringLiteral("This will cancel the update ?"), platform::MsgButtons::YesNo,
                         platform::MsgIcon::Question, QStringLiteral("LiveUpdate")) != platform::MsgResult::Yes)
        return;
    job_->cancel();
    transfer_->hide();
    closeWhenDone_ = true;
}

void FrmLiveUpdate::closeEvent(QCloseEvent* event)
{
    // Stop the transfer first; the window goes once it has ended.
    if (DeferCloseWhileRunning(*job_, *this, *event, closeWhenDone_))
        return;
    QWidget::closeEvent(event);
    // The main window reads the (maybe replaced) draw file again, unless the frame is closing.
    ShowMainWindowAgainLater();
}

} // namespace ixo::manager
