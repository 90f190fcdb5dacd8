#pragma once
// The download manager window: games of the catalogue by region, fetched from
// the update server. Wiring only; the transfers live in manager/downloads.h.
#include <QWidget>
#include <memory>
#include <vector>

#include "manager/downloads.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace ixo::manager {

class TransferJob;

class FrmGetDatabases : public QWidget {
    Q_OBJECT
public:
    explicit FrmGetDatabases(QWidget* parent = nullptr);
    ~FrmGetDatabases() override;

    void ChooseRegion(const QString& code);
    void ChooseGame(int row);
    // Start a transfer; false when none was started (no host, a transfer runs, no game).
    bool GetLatestList();
    bool DownloadDraw();
    void Cancel();
    bool Busy() const;

    QString StatusText() const;
    QListWidget* games() const { return games_; }
    QLineEdit* detail(const QString& caption) const;

signals:
    void transferEnded(bool ok);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool startTransfer(std::function<ManagerResult(platform::FtpSession&, const platform::FtpProgress&,
                                                   const std::atomic<bool>*)> work);
    void setBusy(bool busy);

    QLabel* status_ = nullptr;
    QListWidget* regions_ = nullptr;
    QListWidget* games_ = nullptr;
    std::vector<CatalogueGame> gameList_;
    CatalogueGame selected_;
    QList<QPair<QString, QLineEdit*>> details_;
    QPushButton *latest_ = nullptr, *download_ = nullptr, *visit_ = nullptr, *cancel_ = nullptr;
    QProgressBar* bar_ = nullptr;
    TransferJob* job_ = nullptr;
    ManagerResult result_;
    bool closeWhenDone_ = false;
};

// Shows the download manager (created on first use) and brings it to the front.
FrmGetDatabases* ShowDownloadWindow();

} // namespace ixo::manager
