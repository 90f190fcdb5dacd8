/*
 * Builds the Servers page: an update-server group, a mail-server group and a web address row, each
 * box read back by Settings. Load fills the boxes from an endpoint table and keeps a copy in
 * stored_; Settings turns the boxes into ServerSettings; Save stores them and reloads on success.
 * A connection test checks the unsaved values, applies them over stored_, and runs the network
 * work on the global thread pool, posting its answer back to the interface thread. Stored
 * passwords are never shown: the password boxes start empty, their placeholder says whether one is
 * stored, and Forget marks it for removal.
 */
#include "frame/servers_page.h"

#include "manager/downloads.h"

#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QThreadPool>
#include <QVBoxLayout>

namespace ixo {

namespace {

// Placeholder for a password box when a password is stored; typing replaces it, leaving the box
// empty keeps it.
const QString kStored = QStringLiteral("(stored; type a new one to change it)");
// Placeholder when no password is stored, or after Forget.
const QString kNone = QStringLiteral("(none)");

// Each box gets an object name so it can be found with findChild.
QLineEdit* box(const char* name, QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    return e;
}

// The spin box clamps typed values to the given range, so Settings never sees a value outside it.
QSpinBox* number(const char* name, int low, int high, QWidget* parent)
{
    auto* s = new QSpinBox(parent);
    s->setObjectName(QLatin1String(name));
    s->setRange(low, high);
    return s;
}

// Masked input; the hints keep the text out of input-method prediction and history, and with no
// context menu the masked text cannot be copied from a menu.
QLineEdit* passwordBox(const char* name, QWidget* parent)
{
    QLineEdit* e = box(name, parent);
    e->setEchoMode(QLineEdit::Password);
    e->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
    e->setContextMenuPolicy(Qt::NoContextMenu);
    return e;
}

QLabel* answerLabel(const char* name, QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setWordWrap(true);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setMinimumHeight(l->fontMetrics().lineSpacing() * 3);   // the dialog's size is fixed: room for any answer
    return l;
}

} // namespace

ServersPage::ServersPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ServersPage"));
    auto* root = new QVBoxLayout(this);

    auto* ftp = new QGroupBox(QStringLiteral("Update server (FTP)"), this);
    auto* f = new QFormLayout(ftp);
    ftpHost_ = box("txtFtpHost", ftp);
    ftpHost_->setPlaceholderText(QStringLiteral("ftp.example.com"));
    // Ports are limited to the valid TCP range 1 to 65535.
    ftpPort_ = number("spnFtpPort", 1, 65535, ftp);
    auto* hostRow = new QHBoxLayout;
    hostRow->addWidget(ftpHost_, 1);
    hostRow->addWidget(new QLabel(QStringLiteral("Port"), ftp));
    hostRow->addWidget(ftpPort_);
    f->addRow(QStringLiteral("Host"), hostRow);
    ftpUser_ = box("txtFtpUser", ftp);
    ftpUser_->setPlaceholderText(QStringLiteral("anonymous"));
    f->addRow(QStringLiteral("User"), ftpUser_);
    ftpPassword_ = passwordBox("txtFtpPassword", ftp);
    ftpForget_ = new QPushButton(QStringLiteral("Forget"), ftp);
    ftpForget_->setObjectName(QStringLiteral("cmdFtpForget"));
    auto* ftpPwRow = new QHBoxLayout;
    ftpPwRow->addWidget(ftpPassword_, 1);
    ftpPwRow->addWidget(ftpForget_);
    f->addRow(QStringLiteral("Password"), ftpPwRow);
    listPath_ = box("txtUpdatesListPath", ftp);
    listPath_->setPlaceholderText(QStringLiteral("/Updates.ini"));
    f->addRow(QStringLiteral("Update list path"), listPath_);
    drawFolder_ = box("txtDrawFilesFolder", ftp);
    // The placeholder shows the folder the manager falls back on when the box is left empty.
    drawFolder_->setPlaceholderText(QLatin1String(manager::kRemoteDrawFolderFallback));
    f->addRow(QStringLiteral("Draw files folder"), drawFolder_);
    ftpPlain_ = new QCheckBox(QStringLiteral("Allow plain (unencrypted) connections"), ftp);
    ftpPlain_->setObjectName(QStringLiteral("chkFtpPlain"));
    // An empty label puts the check box under the input column.
    f->addRow(QString(), ftpPlain_);
    ftpTest_ = new QPushButton(QStringLiteral("Test connection"), ftp);
    ftpTest_->setObjectName(QStringLiteral("cmdFtpTest"));
    ftpAnswer_ = answerLabel("lblFtpTest", ftp);
    auto* ftpTestRow = new QHBoxLayout;
    ftpTestRow->addWidget(ftpTest_, 0, Qt::AlignTop);
    ftpTestRow->addWidget(ftpAnswer_, 1);
    // A row added as a bare layout spans both form columns, giving the answer label the full
    // width.
    f->addRow(ftpTestRow);
    root->addWidget(ftp);

    auto* smtp = new QGroupBox(QStringLiteral("Mail server (SMTP)"), this);
    auto* m = new QFormLayout(smtp);
    smtpHost_ = box("txtSmtpHost", smtp);
    smtpHost_->setPlaceholderText(QStringLiteral("smtp.example.com"));
    smtpPort_ = number("spnSmtpPort", 1, 65535, smtp);
    auto* smtpRow = new QHBoxLayout;
    smtpRow->addWidget(smtpHost_, 1);
    smtpRow->addWidget(new QLabel(QStringLiteral("Port"), smtp));
    smtpRow->addWidget(smtpPort_);
    m->addRow(QStringLiteral("Host"), smtpRow);
    smtpUser_ = box("txtSmtpUser", smtp);
    smtpUser_->setPlaceholderText(QStringLiteral("(no login)"));
    m->addRow(QStringLiteral("User"), smtpUser_);
    smtpPassword_ = passwordBox("txtSmtpPassword", smtp);
    smtpForget_ = new QPushButton(QStringLiteral("Forget"), smtp);
    smtpForget_->setObjectName(QStringLiteral("cmdSmtpForget"));
    auto* smtpPwRow = new QHBoxLayout;
    smtpPwRow->addWidget(smtpPassword_, 1);
    smtpPwRow->addWidget(smtpForget_);
    m->addRow(QStringLiteral("Password"), smtpPwRow);
    // The mail time-out is in seconds, from 1 to 600.
    smtpTimeout_ = number("spnSmtpTimeout", 1, 600, smtp);
    smtpTimeout_->setSuffix(QStringLiteral(" s"));
    m->addRow(QStringLiteral("Time-out"), smtpTimeout_);
    smtpPlain_ = new QCheckBox(QStringLiteral("Allow plain (unencrypted) connections"), smtp);
    smtpPlain_->setObjectName(QStringLiteral("chkSmtpPlain"));
    m->addRow(QString(), smtpPlain_);
    smtpTest_ = new QPushButton(QStringLiteral("Test connection"), smtp);
    smtpTest_->setObjectName(QStringLiteral("cmdSmtpTest"));
    smtpAnswer_ = answerLabel("lblSmtpTest", smtp);
    auto* smtpTestRow = new QHBoxLayout;
    smtpTestRow->addWidget(smtpTest_, 0, Qt::AlignTop);
    smtpTestRow->addWidget(smtpAnswer_, 1);
    m->addRow(smtpTestRow);
    root->addWidget(smtp);

    auto* web = new QFormLayout;
    website_ = box("txtWebsite", this);
    website_->setPlaceholderText(QStringLiteral("https://www.example.com"));
    web->addRow(QStringLiteral("Web address"), website_);
    root->addLayout(web);
    root->addStretch();

    // Forget only clears the box and sets the flag; nothing is removed from the store until Save.
    connect(ftpForget_, &QPushButton::clicked, this, [this] { forget(ftpPassword_, ftpForgotten_); });
    connect(smtpForget_, &QPushButton::clicked, this, [this] { forget(smtpPassword_, smtpForgotten_); });
    connect(ftpTest_, &QPushButton::clicked, this, &ServersPage::TestUpdateServer);
    connect(smtpTest_, &QPushButton::clicked, this, &ServersPage::TestMailServer);
    // The page opens showing the program's current endpoint table.
    Load(EndpointTable);
}

void ServersPage::Load(const EndpointTableRecord& table)
{
    // stored_ is the base that the connection tests apply the box values to.
    stored_ = table;
    // A fresh load drops any pending Forget, so a reload after Save or a cancel starts clean.
    ftpForgotten_ = smtpForgotten_ = false;
    const manager::ServerSettings s = manager::ServerSettingsOf(table);
    ftpHost_->setText(s.ftpHost);
    ftpPort_->setValue(s.ftpPort);
    ftpUser_->setText(s.ftpUser);
    ftpPassword_->clear();
    // The password box is always emptied; only the placeholder tells whether a password is stored.
    ftpPassword_->setPlaceholderText(manager::HasUpdateServerPassword(table) ? kStored : kNone);
    listPath_->setText(s.updatesListPath);
    drawFolder_->setText(s.drawFilesFolder);
    ftpPlain_->setChecked(s.ftpAllowPlain);
    smtpHost_->setText(s.smtpHost);
    smtpPort_->setValue(s.smtpPort);
    smtpUser_->setText(s.smtpUser);
    smtpPassword_->clear();
    smtpPassword_->setPlaceholderText(manager::HasSmtpPassword(table) ? kStored : kNone);
    smtpTimeout_->setValue(s.smtpTimeout);
    smtpPlain_->setChecked(s.smtpAllowPlain);
    website_->setText(s.website);
}

// A password typed after Forget still wins in Settings, because a non-empty box is checked first.
void ServersPage::forget(QLineEdit* box, bool& forgotten)
{
    box->clear();
    forgotten = true;
    box->setPlaceholderText(kNone);
}

manager::ServerSettings ServersPage::Settings() const
{
    manager::ServerSettings s;
    // Text fields are trimmed, so a host of " ftp.example.com " becomes "ftp.example.com";
    // passwords are taken exactly as typed.
    s.ftpHost = ftpHost_->text().trimmed();
    s.ftpPort = ftpPort_->value();
    s.ftpUser = ftpUser_->text().trimmed();
    s.ftpAllowPlain = ftpPlain_->isChecked();
    s.updatesListPath = listPath_->text().trimmed();
    s.drawFilesFolder = drawFolder_->text().trimmed();
    s.smtpHost = smtpHost_->text().trimmed();
    s.smtpPort = smtpPort_->value();
    s.smtpUser = smtpUser_->text().trimmed();
    s.smtpTimeout = smtpTimeout_->value();
    s.smtpAllowPlain = smtpPlain_->isChecked();
    s.website = website_->text().trimmed();
    // Three cases per password: text in the box is used as typed; an empty box after Forget
    // assigns an empty string; an empty untouched box leaves the field as ServerSettings starts
    // it.
    if (!ftpPassword_->text().isEmpty())
        s.ftpPassword = ftpPassword_->text();
    else if (ftpForgotten_)
        s.ftpPassword = QString();
    if (!smtpPassword_->text().isEmpty())
        s.smtpPassword = smtpPassword_->text();
    else if (smtpForgotten_)
        s.smtpPassword = QString();
    return s;
}

QString ServersPage::Save()
{
    // SaveServerSettings returns an empty string on success and the reason otherwise.
    const QString why = manager::SaveServerSettings(Settings());
    if (why.isEmpty())
        Load(EndpointTable);
    return why;
}

QString ServersPage::UpdateTestText() const { return ftpAnswer_->text(); }
QString ServersPage::MailTestText() const { return smtpAnswer_->text(); }

// Runs work() off the interface thread and shows its text in answer. The button stays disabled and
// running_ stays raised until the answer arrives, so Testing() reports true while any test is out.
// The QPointers guard against the page, label or button being deleted while the worker runs: the
// queued call is sent to qApp, so it runs on the interface thread even if the page is gone, and
// then does nothing. work must not touch widgets; both callers capture only copies of values.
void ServersPage::runTest(QPushButton* button, QLabel* answer, std::function<QString()> work)
{
    button->setEnabled(false);
    answer->setText(QStringLiteral("Testing..."));
    ++running_;
    QPointer<ServersPage> self(this);
    QPointer<QLabel> label(answer);
    QPointer<QPushButton> again(button);
    QThreadPool::globalInstance()->start([self, label, again, work] {
        const QString text = work();
        QMetaObject::invokeMethod(qApp, [self, label, again, text] {
            if (!self)
                return;
            // The count drops before the signal, so a listener that checks Testing() sees the
            // finished test already counted out.
            --self->running_;
            if (label)
                label->setText(text);
            if (again)
                again->setEnabled(true);
            emit self->testFinished();
        }, Qt::QueuedConnection);
    });
}

void ServersPage::TestUpdateServer()
{
    // Reads the boxes as they stand, so a test uses unsaved edits.
    const manager::ServerSettings s = Settings();
    const QString why = manager::CheckServerSettings(s);
    // Invalid settings are reported at once: the answer is set and testFinished is emitted
    // synchronously, with no thread started and running_ untouched.
    if (!why.isEmpty()) {
        ftpAnswer_->setText(why);
        emit testFinished();
        return;
    }
    // The box values are applied over stored_ and the server, list path and draw folder are all
    // read from that merged table, not from the boxes directly.
    const EndpointTableRecord table = manager::WithServerSettings(stored_, s);
    const platform::FtpServer server = manager::UpdateServerOf(table);
    const QString list = table[EndpointTableRecord::UpdatesListPath];
    const QString folder = table[EndpointTableRecord::DrawFilesFolder];
    // An empty host is answered at once with the no-host text, the same way as invalid settings.
    if (server.host.isEmpty()) {
        ftpAnswer_->setText(manager::UpdateServerTestText(platform::FtpStatus::NoHost));
        emit testFinished();
        return;
    }
    // The lambda captures the server, list and folder by value, so the worker thread never reads
    // the widgets.
    runTest(ftpTest_, ftpAnswer_, [server, list, folder] { return manager::TestUpdateServer(server, list, folder); });
}

void ServersPage::TestMailServer()
{
    const manager::ServerSettings s = Settings();
    const QString why = manager::CheckServerSettings(s);
    if (!why.isEmpty()) {
        smtpAnswer_->setText(why);
        emit testFinished();
        return;
    }
    // As with the update test, the unsaved boxes are applied over stored_ before the mail server
    // is taken from the result.
    const platform::MailServer server = manager::MailServerOf(manager::WithServerSettings(stored_, s));
    if (server.host.isEmpty()) {
        smtpAnswer_->setText(manager::MailServerTestText(platform::MailStatus::NoServer));
        emit testFinished();
        return;
    }
    // Only the copied server is captured, keeping the worker off the widgets.
    runTest(smtpTest_, smtpAnswer_, [server] { return manager::TestMailServer(server); });
}

} // namespace ixo
