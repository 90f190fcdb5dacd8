#pragma once
// The frame's small windows: options dialog, about box, contact form.
#include <QDialog>
#include <QPointer>

#include "platform/mail.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTabWidget;

namespace ixo {

class ServersPage;

class FrmOptions : public QDialog {
    Q_OBJECT
public:
    explicit FrmOptions(QWidget* owner = nullptr);
    QComboBox* CombLang() const { return combLang_; }
    QCheckBox* CheckSplash() const { return checkSplash_; }
    QRadioButton* OptDateFormat(int element) const { return element == 0 ? dmy_ : mdy_; }
    ServersPage* Servers() const { return servers_; }
    void ShowServersPage();
    void Save();   // the "Save" command
private:
    QTabWidget* tabs_ = nullptr;
    ServersPage* servers_ = nullptr;
    QComboBox* combLang_ = nullptr;
    QCheckBox* checkSplash_ = nullptr;
    QRadioButton* dmy_ = nullptr;
    QRadioButton* mdy_ = nullptr;
};

class FrmAbout : public QDialog {
    Q_OBJECT
public:
    explicit FrmAbout(QWidget* parent = nullptr);
    QString versionText() const;
private:
    QLabel* version_ = nullptr;
};

class FrmEmail : public QDialog {
    Q_OBJECT
public:
    explicit FrmEmail(QWidget* parent = nullptr);

    QComboBox* subjectBox() const { return subject_; }
    QLineEdit* emailBox() const { return email_; }
    QPlainTextEdit* messageBox() const { return message_; }
    QPushButton* sendButton() const { return send_; }
    QString statusText() const;
    bool waitPanelVisible() const;
    void showTab(int index);        // 0 e-mail, 1 phone, 2 post
    int currentTab() const;

    // The Send button: Exit closes; otherwise check, remember the address and
    // send off the interface thread. Returns at once; finished() tells the end.
    void Send_Click();
    bool CheckItsGood();
    void SendMail();
    bool isSending() const { return sending_; }
    bool thanksShown() const;

signals:
    void sendFinished(bool ok);

private:
    void finishSend(const platform::MailResult& result);
    QComboBox* subject_ = nullptr;
    QLineEdit* email_ = nullptr;
    QPlainTextEdit* message_ = nullptr;
    QPushButton* send_ = nullptr;
    QWidget* waitPanel_ = nullptr;
    QLabel* status_ = nullptr;
    QLabel* prompt1_ = nullptr;
    QLabel* prompt2_ = nullptr;
    QLabel* thanks_ = nullptr;
    QStackedWidget* panels_ = nullptr;
    bool sending_ = false;
};

// The open instances (null when closed).
FrmOptions* OptionsDialog();
FrmEmail* ContactForm();
FrmAbout* AboutBox();

} // namespace ixo
