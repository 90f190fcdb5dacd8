/*
 * Downloads draw files from an update server. Choosing a region code lists that region's games
 * from the local catalogue, and choosing a game copies its fields into a read-only panel. Get
 * Latest List and Download Draw both go through startTransfer, which runs the work on a
 * TransferJob with its own FTP session and keeps what the work returns in result_. When the job's
 * finished signal arrives, the window shows result_.status, lists the draw file window again on
 * success, and closes itself if a close was put off during the transfer. ShowDownloadWindow keeps
 * at most one window alive through a guarded pointer.
 */
#include "manager/download_window.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/core_state.h"
#include "core/ini_details.h"
#include "core/run_flags.h"
#include "kit/shell.h"
#include "manager/database_window.h"
#include "manager/draw_files.h"
#include "manager/transfer_job.h"

namespace ixo::manager {

namespace {
// A QPointer turns null when its window is deleted, so after a close ShowDownloadWindow builds a
// fresh window.
QPointer<FrmGetDatabases> g_download;
}

// Builds the window on the first call, or again after the last one went, and hands it to the shell
// frame when there is one. Either way the outermost widget is shown and raised, so a second call
// just brings the existing window to the front.
FrmGetDatabases* ShowDownloadWindow()
{
    if (!g_download) {
        g_download = new FrmGetDatabases;
        g_download->setAttribute(Qt::WA_DeleteOnClose);
        if (Shell* frame = shell())
            frame->AddChildWindow(g_download);
    }
    // Once the window has a parent, such as the frame the shell puts it in, that parent is what
    // has to be shown and raised.
    QWidget* outer = g_download->parentWidget() ? g_download->parentWidget() : g_download.data();
    outer->show();
    g_download->show();
    outer->raise();
    return g_download;
}

FrmGetDatabases::FrmGetDatabases(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmGetDatabases"));
    setWindowTitle(QStringLiteral("Download new database files"));
    job_ = new TransferJob(this);
    auto* root = new QVBoxLayout(this);
    status_ = new QLabel(QStringLiteral("Ixoran.. Listed are all available draws, click Get Latest to update the list"), this);
    status_->setObjectName(QStringLiteral("Labe5"));
    QFont bold = status_->font();
    bold.setBold(true);
    status_->setFont(bold);
    status_->setWordWrap(true);
    root->addWidget(status_);
    root->addWidget(new QLabel(QStringLiteral("Availible lottery draws "), this));

    auto* body = new QHBoxLayout;
    regions_ = new QListWidget(this);
    regions_->setObjectName(QStringLiteral("LstRegionCode"));
    regions_->addItems(RegionCodes());
    regions_->setMaximumWidth(70);
    connect(regions_, &QListWidget::currentTextChanged, this, &FrmGetDatabases::ChooseRegion);
    body->addWidget(regions_);
    games_ = new QListWidget(this);
    games_->setObjectName(QStringLiteral("LstCountys"));
    connect(games_, &QListWidget::currentRowChanged, this, &FrmGetDatabases::ChooseGame);
    body->addWidget(games_, 1);

    auto* panel = new QGroupBox(this);
    panel->setObjectName(QStringLiteral("Picture2"));
    auto* form = new QFormLayout(panel);
    // Each caption is also the key that detail() searches for, so the captions ChooseGame uses
    // must match these.
    const QList<QPair<const char*, const char*>> boxes = {
        {"Game Name", ""}, {"Game ID", "0"}, {"Pick", "0"}, {"Pool", "0"}, {"BB1 Name", "0"}, {"BB1 Pool", "0"},
        {"BB2 Name", "0"}, {"BB2 Pool", "0"}, {"State", "0"}, {"Country", "0"}, {"Odds", "0"},
        {"Area Code", "0"}, {"WedLink", "0"}, {"Date Format", "DD/MM/YY"}, {"Compatible", "Y"}};
    for (const auto& [caption, initial] : boxes) {
        auto* e = new QLineEdit(QLatin1String(initial), panel);
        e->setReadOnly(true);
        form->addRow(QLatin1String(caption), e);
        details_.append({QLatin1String(caption), e});
    }
    body->addWidget(panel, 1);
    root->addLayout(body, 1);

    auto* progressRow = new QHBoxLayout;
    bar_ = new QProgressBar(this);
    bar_->setVisible(false);
    progressRow->addWidget(bar_, 1);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setVisible(false);
    connect(cancel_, &QPushButton::clicked, this, &FrmGetDatabases::Cancel);
    progressRow->addWidget(cancel_);
    root->addLayout(progressRow);

    auto* buttons = new QHBoxLayout;
    latest_ = new QPushButton(QStringLiteral("Get Latest List"), this);
    connect(latest_, &QPushButton::clicked, this, &FrmGetDatabases::GetLatestList);
    buttons->addWidget(latest_);
    // The label holds a link only when SiteAddress returns an address, and that address is
    // HTML-escaped before it goes into the anchor.
    const QString site = EndpointTable[EndpointTableRecord::WebsiteAddress].trimmed();
    const QString url = SiteAddress(site);
    auto* link = new QLabel(url.isEmpty() ? QStringLiteral("Website - (no address set)")
                                          : QStringLiteral("Website - <a href=\"%1\">%1</a>").arg(url.toHtmlEscaped()),
                            this);
    link->setObjectName(QStringLiteral("Label3"));
    connect(link, &QLabel::linkActivated, this, [](const QString& u) { Run(u); });
    buttons->addWidget(link, 1);
    visit_ = new QPushButton(QStringLiteral("Visit Site"), this);
    connect(visit_, &QPushButton::clicked, this, [this] {
        const QString url = SiteAddress(detail(QStringLiteral("WedLink"))->text());
        if (!url.isEmpty())
            Run(url);
        else
            status_->setText(QStringLiteral("This game has no web address to open."));
    });
    buttons->addWidget(visit_);
    download_ = new QPushButton(QStringLiteral("Download Draw"), this);
    connect(download_, &QPushButton::clicked, this, &FrmGetDatabases::DownloadDraw);
    buttons->addWidget(download_);
    root->addLayout(buttons);

    // The bar counts in thousandths of the total: 250 done of 1000 gives 250. A total of zero or
    // less sets the range to 0..0, which shows a busy bar instead.
    connect(job_, &TransferJob::progress, this, [this](qint64 done, qint64 total) {
        bar_->setRange(0, total > 0 ? 1000 : 0);
        if (total > 0)
            bar_->setValue(int(1000 * done / total));
    });
    connect(job_, &TransferJob::finished, this, [this] {
        setBusy(false);
        status_->setText(result_.status);
        if (result_.ok) {
            if (DataBaseWindow* w = OpenDataBaseWindow())
                w->LoadDraws();
        }
        emit transferEnded(result_.ok);
        // closeWhenDone_ records a close request that came in during the transfer, and the window
        // acts on it only here, after the status and signal.
        if (closeWhenDone_) {
            if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
                sub->close();
            else
                close();
        }
    });
    resize(632, 322);
}

FrmGetDatabases::~FrmGetDatabases() = default;

// A linear search by caption that returns null for an unknown caption; callers dereference the
// result without checking, so they may only pass captions from the panel.
QLineEdit* FrmGetDatabases::detail(const QString& caption) const
{
    for (const auto& [c, e] : details_)
        if (c == caption)
            return e;
    return nullptr;
}

QString FrmGetDatabases::StatusText() const { return status_->text(); }
bool FrmGetDatabases::Busy() const { return job_->running(); }

void FrmGetDatabases::ChooseRegion(const QString& code)
{
    regions_->setEnabled(false);
    GetINIDetails();
    // GetINIDetails runs before DataPaths.DrawSettingsPath is read, as it does in startTransfer.
    gameList_ = GamesOfRegion(DataPaths.DrawSettingsPath, code);
    {
        // While the list is rebuilt, its signals are blocked so that clearing and refilling it
        // never calls ChooseGame; selected_ keeps the previous game until the user picks a row.
        const QSignalBlocker block(games_);
        games_->clear();
        for (const CatalogueGame& g : gameList_)
            games_->addItem(g.label());
    }
    regions_->setEnabled(true);
}

void FrmGetDatabases::ChooseGame(int row)
{
    // A row of -1 means no current row.
    if (row < 0 || row >= int(gameList_.size()))
        return;
    selected_ = gameList_[size_t(row)];
    download_->setEnabled(!Busy());
    // Maps each caption to an index in the game's catalogue fields; for example, Pick shows field
    // 6. Date Format takes the separate dateFormat value.
    const QList<QPair<QString, int>> fields = {
        {"Game Name", 4}, {"Game ID", 0}, {"Pick", 6}, {"Pool", 7}, {"BB1 Name", 8}, {"BB1 Pool", 9},
        {"BB2 Name", 10}, {"BB2 Pool", 11}, {"State", 3}, {"Country", 1}, {"Odds", 36}, {"Area Code", 2},
        {"WedLink", 37}, {"Compatible", 5}};
    for (const auto& [caption, field] : fields)
        detail(caption)->setText(selected_.field(field));
    detail(QStringLiteral("Date Format"))->setText(selected_.dateFormat);
    status_->setText(selected_.field(1) + QLatin1Char(' ') + selected_.field(3) + QLatin1Char(' ') + selected_.field(4));
}

void FrmGetDatabases::setBusy(bool busy)
{
    bar_->setVisible(busy);
    // A 0..0 range keeps the bar in busy mode until the first progress report sets a real range.
    bar_->setRange(0, 0);
    cancel_->setVisible(busy);
    latest_->setEnabled(!busy);
    download_->setEnabled(!busy);
}

// Returns false without starting when a transfer is already running or the endpoints give no host.
// Otherwise the job builds the session, forwards progress through job.report, and lets the work
// poll the job's cancel flag.
bool FrmGetDatabases::startTransfer(
    std::function<ManagerResult(platform::FtpSession&, const platform::FtpProgress&, const std::atomic<bool>*)> work)
{
    if (Busy())
        return false;
    GetINIDetails();
    const platform::FtpServer server = UpdateServerFromEndpoints();
    if (server.host.isEmpty()) {
        status_->setText(platform::FtpStatusText(platform::FtpStatus::NoHost));
        return false;
    }
    status_->setText(QStringLiteral("Establishing a connection with the update server"));
    setBusy(true);
    // server and work are captured by value, so the job holds its own copies while it runs.
    return job_->start([this, server, work](TransferJob& job) {
        platform::FtpSession session(server);
        result_ = work(session, [&job](qint64 d, qint64 t) { job.report(d, t); }, job.cancelFlag());
    });
}

bool FrmGetDatabases::GetLatestList()
{
    const QString target = DataPaths.DrawSettingsPath;
    return startTransfer([target](platform::FtpSession& s, const platform::FtpProgress& p, const std::atomic<bool>* c) {
        return manager::GetLatestList(s, target, p, c);
    });
}

bool FrmGetDatabases::DownloadDraw()
{
    // An empty field list means no game has been chosen yet.
    if (selected_.fields.isEmpty()) {
        status_->setText(QStringLiteral("Please choose a region and a game first."));
        return false;
    }
    // The game is copied so that picking another row during the download leaves this transfer
    // unchanged.
    const CatalogueGame game = selected_;
    const QString folder = EndpointTable[EndpointTableRecord::DrawFilesFolder];
    const QString databases = DataPaths.Draws_WorkingPath + QStringLiteral("Databases");
    return startTransfer([=](platform::FtpSession& s, const platform::FtpProgress& p, const std::atomic<bool>* c) {
        return DownloadGame(s, game, folder, databases, p, c);
    });
}

void FrmGetDatabases::Cancel()
{
    // This only raises the cancel flag; the controls stay busy until the job's finished signal
    // arrives.
    if (Busy()) {
        job_->cancel();
        status_->setText(QStringLiteral("Cancelling..."));
    }
}

void FrmGetDatabases::closeEvent(QCloseEvent* event)
{
    // The window goes once the transfer has stopped.
    if (DeferCloseWhileRunning(*job_, *this, *event, closeWhenDone_))
        return;
    QWidget::closeEvent(event);
    // Closed, it only waits for its deletion: the next show builds a new window.
    if (event->isAccepted() && g_download == this)
        g_download = nullptr;
}

} // namespace ixo::manager
