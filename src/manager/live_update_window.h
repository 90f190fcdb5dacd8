#pragma once
// The live update window: Check fetches the server's update list and lists what
// is newer; Update downloads the ticked items with progress and Cancel. Wiring
// only; the rules live in manager/live_update.h.
#include <QWidget>
#include <functional>

#include "manager/live_update.h"

class QLabel;
class QListWidget;
class QGroupBox;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTimer;

namespace ixo::manager {

class TransferJob;

class FrmLiveUpdate : public QWidget {
    Q_OBJECT
public:
    explicit FrmLiveUpdate(QWidget* parent = nullptr);
    ~FrmLiveUpdate() override;

    bool Check();     // false when nothing was started
    void Update();    // the Update / Exit button
    void CancelCommand();
    bool Busy() const;
    // The keyboard wizard (Alt+N, Alt+B): connect, then the older size-compare route.
    void WizardNext();
    void WizardBack();
    int WizardStep() const { return wizardStep_; }
    bool WizardFinished() const { return wizardFinished_; }

    QStackedWidget* pages() const { return pages_; }
    QListWidget* list() const { return list_; }
    QString InfoText() const;
    QString ErrorText() const;
    QString StatusText() const;
    QString UpdateCaption() const;
    // The message page's way back to the first page (shown when nothing runs).
    QPushButton* backButton() const { return back_; }
    void Back();
    // The progress display after each chunk: bar, received and total size.
    // Nothing changes while no byte has arrived.
    void ProgressBar(qint64 fileSize, qint64 bytesDone);

signals:
    void workEnded();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void nextItem();
    // Downloads one item with the progress frame shown; then() runs when it has ended.
    void UpdateDownload(const UpdateItem& item, const std::function<void()>& then);
    void endRun();
    void startJob(const std::function<void(platform::FtpSession&, const platform::FtpProgress&,
                                           const std::atomic<bool>*)>& work,
                  const std::function<void()>& then);
    void resetProgress();
    void wizardText(const QString& caption, const QString& info);
    // The texts and the work of a wizard step: 1 the welcome, 2 connect, 3 the older route.
    void ShowWizardStep(int step);
    void olderRouteDownloads(const std::vector<OlderRouteFile>& files);

    QStackedWidget* pages_ = nullptr;
    QWidget *welcome_ = nullptr, *message_ = nullptr, *listPage_ = nullptr;
    QLabel *info_ = nullptr, *error_ = nullptr, *status_ = nullptr;
    QListWidget* list_ = nullptr;
    QPushButton *check_ = nullptr, *update_ = nullptr, *cancel_ = nullptr;
    QPushButton *back_ = nullptr, *servers_ = nullptr;
    QGroupBox* transfer_ = nullptr;
    QProgressBar* bar_ = nullptr;
    QLabel *size_ = nullptr, *rate_ = nullptr, *time_ = nullptr;
    QTimer* timer_ = nullptr;
    TransferJob* job_ = nullptr;
    std::function<void()> then_;
    platform::FtpServer server_;
    UpdateContext context_;   // the run's own copy of the shared records
    qint64 bytesDone_ = 0, bytesAtTick_ = 0, bytesTotal_ = 0;
    bool writeTestPassed_ = true;
    bool running_ = false;
    bool closeWhenDone_ = false;
    bool cancelled_ = false;
    int wizardStep_ = 1;
    bool wizardFinished_ = false;
    platform::FtpStatus connectStatus_ = platform::FtpStatus::Ok;
    std::vector<qint64> serverSizes_;
    int olderCount_ = 0;
    bool olderLastOk_ = false;
    CheckOutcome check_outcome_;
    ItemOutcome item_outcome_;
};

} // namespace ixo::manager
