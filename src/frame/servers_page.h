#pragma once
// The Servers page of the options dialog: update server, mail server and web
// address, with a connection test for each server. Wiring only; the rules live
// in manager/server_settings.h. A stored password is never put back in a box.
#include <QWidget>
#include <functional>

#include "manager/server_settings.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace ixo {

class ServersPage : public QWidget {
    Q_OBJECT
public:
    explicit ServersPage(QWidget* parent = nullptr);

    // Fills the boxes from the stored table (password boxes stay empty).
    void Load(const EndpointTableRecord& table);
    // What the boxes hold; an untouched password box keeps the stored password.
    manager::ServerSettings Settings() const;
    // Checks and stores; "" on success, else why not.
    QString Save();

    // Starts a connection test off the interface thread; testFinished() tells the end.
    void TestUpdateServer();
    void TestMailServer();
    bool Testing() const { return running_ > 0; }
    QString UpdateTestText() const;
    QString MailTestText() const;

signals:
    void testFinished();

private:
    void forget(QLineEdit* box, bool& forgotten);
    void runTest(QPushButton* button, QLabel* answer, std::function<QString()> work);

    QLineEdit *ftpHost_ = nullptr, *ftpUser_ = nullptr, *ftpPassword_ = nullptr;
    QLineEdit *listPath_ = nullptr, *drawFolder_ = nullptr;
    QSpinBox* ftpPort_ = nullptr;
    QCheckBox* ftpPlain_ = nullptr;
    QPushButton *ftpTest_ = nullptr, *ftpForget_ = nullptr;
    QLabel* ftpAnswer_ = nullptr;

    QLineEdit *smtpHost_ = nullptr, *smtpUser_ = nullptr, *smtpPassword_ = nullptr;
    QSpinBox *smtpPort_ = nullptr, *smtpTimeout_ = nullptr;
    QCheckBox* smtpPlain_ = nullptr;
    QPushButton *smtpTest_ = nullptr, *smtpForget_ = nullptr;
    QLabel* smtpAnswer_ = nullptr;

    QLineEdit* website_ = nullptr;

    EndpointTableRecord stored_;
    bool ftpForgotten_ = false, smtpForgotten_ = false;
    int running_ = 0;
};

} // namespace ixo
