/*
 * Builds the frame's three non-modal dialogs (global settings, about box and contact form) and the
 * functions that open them. Each opener keeps at most one live instance in a QPointer. The dialog
 * deletes itself on close, and forgetWhenFinished clears the pointer so the next call builds a new
 * one. The settings dialog stores its choices in one write, then switches the language and
 * refreshes the open windows. The contact form checks its fields, sends the message on a pool
 * thread and takes the result back on the GUI thread.
 */
#include "core/file_access.h"
#include "core/twips.h"
#include "frame/frm_dialogs.h"

#include "core/about_info.h"
#include "core/core_state.h"
#include "core/ini.h"
#include "core/ini_details.h"
#include "core/language.h"
#include "core/number_text.h"
#include "core/run_flags.h"
#include "core/text_files.h"
#include "frame/contact.h"
#include "kit/frame_state.h"
#include "frame/frm_main.h"
#include "kit/report_images.h"
#include "frame/servers_page.h"
#include "manager/server_settings.h"
#include "core/rich_text.h"
#include "mainwindow/main_window.h"
#include "core/main_window_state.h"
#include "platform/mail.h"
#include "platform/messages.h"
#include "platform/settings_store.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QThreadPool>
#include <QVBoxLayout>

namespace ixo {
namespace {

// Each stays null until its opener first runs, and becomes null again when the dialog finishes or
// is deleted.
QPointer<FrmOptions> g_options;
QPointer<FrmEmail> g_email;
QPointer<FrmAbout> g_about;

// A closed dialog only waits for its deletion: forget it so the next show builds a new one.
template <class T>
void forgetWhenFinished(QPointer<T>& slot)
{
    T* d = slot.data();
    // The comparison keeps a slot that already holds a newer dialog when an older one finishes;
    // using d as the context ends the connection with that dialog.
    QObject::connect(d, &QDialog::finished, d, [&slot, d] {
        if (slot == d)
            slot = nullptr;
    });
}

// One value from the program's settings store, with def when the key is not stored.
QString reg(const char* section, const char* key, const char* def)
{
    return platform::GetSetting(RegAppName, QString::fromLatin1(section), QString::fromLatin1(key),
                                QString::fromLatin1(def));
}

QLabel* boldLabel(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(8.25);
    f.setBold(true);
    l->setFont(f);
    return l;
}

void whiteBackground(QWidget* w)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, Qt::white);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

} // namespace


// ---------------------------------------------------------------- options

FrmOptions::FrmOptions(QWidget* owner) : QDialog(owner)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("FrmOptions"));
    setWindowTitle(QStringLiteral("Ixo Globel Settings"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    setModal(false);
    whiteBackground(this);

    // The two radio buttons share a parent, so Qt makes them mutually exclusive.
    dmy_ = new QRadioButton(QStringLiteral("DD/MM/YYYY"), this);
    mdy_ = new QRadioButton(QStringLiteral("MM/DD/YYYY"), this);
    checkSplash_ = new QCheckBox(QStringLiteral("Hide splash screen on startup"), this);
    combLang_ = new QComboBox(this);
    // Editable, so a language missing from the list can still be typed; Save checks that text
    // before using it.
    combLang_->setEditable(true);
    combLang_->setObjectName(QStringLiteral("CombLang"));
    auto* save = new QPushButton(QStringLiteral("Save"), this);
    save->setObjectName(QStringLiteral("CmdSave"));
    connect(save, &QPushButton::clicked, this, [this] { Save(); });

    tabs_ = new QTabWidget(this);
    auto* general = new QWidget(tabs_);
    auto* grid = new QGridLayout(general);
    grid->addWidget(boldLabel(QStringLiteral("Please Select your date format"), general), 0, 0);
    grid->addWidget(dmy_, 0, 1);
    grid->addWidget(mdy_, 0, 2);
    grid->addWidget(checkSplash_, 1, 1, 1, 2);
    grid->addWidget(boldLabel(QStringLiteral("Please Select language"), general), 2, 0);
    grid->addWidget(combLang_, 2, 1, 1, 2);
    grid->setRowStretch(3, 1);
    tabs_->addTab(general, QStringLiteral("General"));
    servers_ = new ServersPage(tabs_);
    tabs_->addTab(servers_, QStringLiteral("Servers"));
    auto* v = new QVBoxLayout(this);
    v->addWidget(tabs_);
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    v->addWidget(line);
    v->addWidget(save, 0, Qt::AlignRight);
    // The starting size comes from twips converted to pixels; the fixed size never falls below the
    // layout's size hint.
    resize(TwipsToPixels(8055), TwipsToPixels(2835));
    setFixedSize(size().expandedTo(sizeHint()));   // fixed border

    // Load.
    QDir langs(DataPaths.LanguageFolder);
    // Each .ini file in the language folder, taken in name order, adds the name under its
    // languages/Lang key, or "English" when that key is missing.
    for (const QString& f : langs.entryList({QStringLiteral("*.ini")}, QDir::Files, QDir::Name))
        if (IsText(TextFormOfFile(langs.filePath(f))))  // one saved as UTF-16 cannot be read
            combLang_->addItem(ReadIni(QStringLiteral("languages"), QStringLiteral("Lang"), QStringLiteral("English"),
                                       langs.filePath(f)));
    // The stored current language is shown even when no file in the folder lists it.
    combLang_->setEditText(reg("Lang", "Current", "English"));
    checkSplash_->setChecked(TextReadsTrue(reg("Settings", "SplashScreen", "True")));
    // The order dates are shown in: the stored choice, else the active file's
    // own. The order the file is read in is not the dialog's to change.
    const QString shown = DateOrderOf(ShownDateOrder(CurrentGame.DateFormat));
    (shown == QLatin1String("DD/MM/YY") ? dmy_ : mdy_)->setChecked(true);
}

void FrmOptions::ShowServersPage() { tabs_->setCurrentWidget(servers_); }

void FrmOptions::Save()
{
    const QString language = combLang_->currentText().trimmed();
    const QString fileName = QStringLiteral("lang_") + language + QStringLiteral(".ini");
    // The file name is built from the typed text, so "French" gives lang_French.ini. A blank text,
    // or a name IsSafeBaseName rejects, stops here with the General tab shown and nothing stored.
    if (language.isEmpty() || !IsSafeBaseName(fileName)) {
        tabs_->setCurrentIndex(0);
        platform::MsgBox(QStringLiteral("Please choose a language from the list."), platform::MsgButtons::Ok,
                         platform::MsgIcon::Exclamation);
        return;
    }
    // The servers page saves first and returns a reason when it cannot. In that case none of the
    // general choices is stored, and the servers tab is brought forward.
    if (const QString why = servers_->Save(); !why.isEmpty()) {
        ShowServersPage();
        platform::MsgBox(why, platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
        return;
    }
    {
        // One write of the store; when it fails the store has told the player,
        // and the dialog stays open with the choices not applied.
        platform::SettingsScope scope;
        platform::SaveSetting(RegAppName, QStringLiteral("Settings"), QStringLiteral("SplashScreen"),
                              checkSplash_->isChecked() ? QStringLiteral("True") : QStringLiteral("False"));
        SaveDateFormatChoice(dmy_->isChecked() ? QStringLiteral("DD/MM/YY") : QStringLiteral("MM/DD/YY"));
        platform::SaveSetting(RegAppName, QStringLiteral("Lang"), QStringLiteral("Current"), language);
        // Returning here leaves the dialog open and skips the language switch below.
        if (!platform::SettingsScope::flush())
            return;
    }
    // The chosen file name is recorded under Lcurrent in the English language file and read back
    // from there. LanguageFilePath points at the English file in between and ends at the chosen
    // file in the language folder.
    WriteIni(QStringLiteral("Lcurrent"), QStringLiteral("1"), fileName, DataPaths.EnglishLanguagePath);
    DataPaths.LanguageFilePath = DataPaths.EnglishLanguagePath;
    DataPaths.CurrentLanguage = ReadIni(QStringLiteral("Lcurrent"), QStringLiteral("1"), QStringLiteral("lang_English.ini"),
                                        DataPaths.EnglishLanguagePath);
    DataPaths.LanguageFilePath = DataPaths.LanguageFolder + QLatin1Char('/') + DataPaths.CurrentLanguage;
    // Open windows take the new language before GetINIDetails runs through TrapStep. Their draw
    // dates and draw info are refreshed after it.
    if (MainWindowOpen)
        if (MainWindow* mw = MainWindow::Instance())
            mw->ChangeControlsLanguage();
    TrapStep([] { GetINIDetails(); });
    if (MainWindowOpen)
        if (MainWindow* mw = MainWindow::Instance()) {
            mw->ShowDrawDates();
            mw->RefreshDrawInfo();
        }
    if (FrmMain* frame = frmMain())
        frame->DoLang();
    // Text 51 of the now current language, with the English text as the fallback.
    platform::MsgBox(GetLanguage(51, QStringLiteral("Your settings have been saved")));
    close();
}

// ---------------------------------------------------------------- about

FrmAbout::FrmAbout(QWidget* parent) : QDialog(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("frmAbout"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    whiteBackground(this);
    const AboutInfo info = SetAboutInfo();
    setWindowTitle(info.caption);
    auto* v = new QVBoxLayout(this);
    auto* logo = new QLabel(this);
    // The logo is picture 1 of the report header images.
    logo->setPixmap(QPixmap::fromImage(ReportHeaderImages().picture(1)));
    v->addWidget(logo, 0, Qt::AlignLeft);
    auto* title = new QLabel(QStringLiteral("Ixoran"), this);
    QFont tf(QStringLiteral("Arial"));
    tf.setPointSizeF(9.75);
    title->setFont(tf);
    title->setAlignment(Qt::AlignCenter);
    v->addWidget(title);
    version_ = new QLabel(info.versionLabel, this);
    version_->setObjectName(QStringLiteral("lblVersion"));
    version_->setAlignment(Qt::AlignCenter);
    v->addWidget(version_);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Warning: This program could seriously effect your wealth"), this));
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setToolTip(QStringLiteral("Close Window"));
    connect(ok, &QPushButton::clicked, this, &QDialog::close);
    row->addWidget(ok);
    v->addLayout(row);
    resize(TwipsToPixels(7095), TwipsToPixels(3555));
    setFixedSize(size().expandedTo(sizeHint()));   // fixed border
}

QString FrmAbout::versionText() const { return version_->text(); }

// ---------------------------------------------------------------- contact form

FrmEmail::FrmEmail(QWidget* parent) : QDialog(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("FrmEmail"));
    setWindowTitle(QStringLiteral("Ixo Contact Form"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    setModal(false);

    auto* v = new QVBoxLayout(this);
    v->addWidget(new QLabel(QStringLiteral("Use this form to contact me"), this));
    auto* tabs = new QHBoxLayout;
    const char* tabNames[3] = {"By Email", "By Phone", "By Land"};
    // Three checkable, auto-exclusive buttons act as tabs. Their object names Tab0 to Tab2 are
    // what showTab looks up.
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(QString::fromLatin1(tabNames[i]), this);
        b->setCheckable(true);
        b->setAutoExclusive(true);
        b->setChecked(i == 0);
        b->setObjectName(QStringLiteral("Tab%1").arg(i));
        connect(b, &QPushButton::clicked, this, [this, i] { showTab(i); });
        tabs->addWidget(b);
    }
    tabs->addStretch();
    v->addLayout(tabs);
    panels_ = new QStackedWidget(this);
    v->addWidget(panels_);

    // E-mail panel.
    auto* mail = new QWidget(panels_);
    auto* g = new QGridLayout(mail);
    subject_ = new QComboBox(mail);
    subject_->setEditable(true);
    subject_->addItems({"New Draw Request", "Draw Update Request", "Report a Problem With Ixo",
                        "Suggestions and Ideas", "Report a Win", "Other"});
    subject_->setEditText(QStringLiteral("Draw Update Request"));
    email_ = new QLineEdit(mail);
    message_ = new QPlainTextEdit(mail);
    message_->setLineWrapMode(QPlainTextEdit::NoWrap);
    const QString tip = QStringLiteral("Your email is needed for us to reply, we will never use it for any other purpose");
    email_->setToolTip(tip);
    message_->setToolTip(tip);
    g->addWidget(new QLabel(QStringLiteral("Subject"), mail), 0, 0);
    g->addWidget(subject_, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Your Email address"), mail), 1, 0);
    g->addWidget(email_, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("How can I help?"), mail), 2, 0, Qt::AlignTop);
    g->addWidget(message_, 2, 1);
    // Holds the status line and the two security prompts; it stays hidden until the first send
    // attempt.
    waitPanel_ = new QWidget(mail);
    auto* wv = new QVBoxLayout(waitPanel_);
    status_ = new QLabel(waitPanel_);
    status_->setWordWrap(true);
    prompt1_ = new QLabel(QStringLiteral("If you receive a windows security prompt"), waitPanel_);
    prompt2_ = new QLabel(QStringLiteral("Please allow Ixo access to the internet or the email won't send"), waitPanel_);
    wv->addWidget(status_);
    wv->addWidget(prompt1_);
    wv->addWidget(prompt2_);
    thanks_ = new QLabel(QStringLiteral("I will replay as soon as possible. Thank you"), waitPanel_);
    // Shown by finishSend after a successful send and hidden again at the next attempt.
    thanks_->hide();  // only once a message was sent
    wv->addWidget(thanks_);
    g->addWidget(waitPanel_, 3, 0, 1, 2);
    waitPanel_->hide();
    send_ = new QPushButton(QStringLiteral("Send"), mail);
    send_->setObjectName(QStringLiteral("Send"));
    connect(send_, &QPushButton::clicked, this, [this] { Send_Click(); });
    g->addWidget(send_, 4, 1, Qt::AlignRight);
    panels_->addWidget(mail);

    // Phone panel.
    auto* phone = new QWidget(panels_);
    auto* pv = new QVBoxLayout(phone);
    for (const char* line : {"Phone Contact Details", "Ixoran support, customer help",
                             "Mobile: +44 7700 900000",
                             "Please call anytime from GMT 08:00 to 20:00 Monday to Saturday",
                             "Please note you are responsible for any costs incurred calling me.",
                             "From within the UK call costs are the standard rate",
                             "Calls made to this number from outside the UK could be expensive",
                             " depending on your countrys call charges. I recommend you email me first if outside the UK"})
        pv->addWidget(new QLabel(QString::fromLatin1(line), phone));
    pv->addStretch();
    panels_->addWidget(phone);

    // Post panel.
    auto* post = new QWidget(panels_);
    auto* ov = new QVBoxLayout(post);
    for (const char* line : {"Postal Address", "I do wonder if people still use snail mail!",
                             "If you would like to write to me you can send the letter to", "Ixoran Support",
                             "1 Example House", "Sample Street", "Exampletown", "EX1 2MP", "United Kingdom",
                             "I will try to respond as soon as possible, however this could be a week or so via letter",
                             "Do remember to include your return address"})
        ov->addWidget(new QLabel(QString::fromLatin1(line), post));
    ov->addStretch();
    panels_->addWidget(post);

    // Empty when no address is remembered or the player declined to have it remembered.
    email_->setText(RememberedContactAddress());
    resize(520, 420);
}

QString FrmEmail::statusText() const { return status_->text(); }
bool FrmEmail::waitPanelVisible() const { return !waitPanel_->isHidden(); }
int FrmEmail::currentTab() const { return panels_->currentIndex(); }

void FrmEmail::showTab(int index)
{
    // The panel index is clamped to the three panels.
    panels_->setCurrentIndex(qBound(0, index, 2));
    if (auto* b = findChild<QPushButton*>(QStringLiteral("Tab%1").arg(index)))
        b->setChecked(true);
}

void FrmEmail::Send_Click()
{
    // While a send is in progress, further clicks are ignored.
    if (sending_)
        return;
    send_->setEnabled(false);
    // After a successful send the button reads Exit, and the click closes the form instead of
    // sending.
    if (send_->text() == QLatin1String("Exit")) {
        close();
        return;
    }
    // The fields first: a form that cannot be sent does not ask about the address.
    if (CheckItsGood()) {
        RememberContactAddress(email_->text());
        SendMail();
    }
    // Re-enabled here only when no send was started; otherwise finishSend re-enables it when the
    // result arrives.
    if (!sending_)
        send_->setEnabled(true);
}

bool FrmEmail::CheckItsGood()
{
    return ixo::CheckItsGood({subject_->currentText(), email_->text(), message_->toPlainText()});
}

void FrmEmail::SendMail()
{
    // Checked again, so a direct call never sends incomplete fields.
    if (!CheckItsGood())
        return;
    thanks_->hide();
    // With no SMTP server set, the status says where to set one and the typed text stays in place.
    // sendFinished(false) is emitted without any send.
    if (EndpointTable[EndpointTableRecord::SmtpServer].trimmed().isEmpty()) {
        status_->setText(QStringLiteral("No mail server is set, so the message cannot be sent. Your text is kept; "
                                        "set one in Settings > Options > Servers and press Send again."));
        prompt1_->hide();
        prompt2_->hide();
        waitPanel_->show();
        emit sendFinished(false);
        return;
    }
    status_->setText(QStringLiteral("Ixo is sending your email............Please Wait"));
    prompt1_->show();
    prompt2_->show();
    waitPanel_->show();
    waitPanel_->raise();

    const platform::MailServer server = manager::MailServerOf(EndpointTable);
    platform::MailMessage m;
    // To, from and sender are all the support mailbox. The typed address goes into the body, and
    // into Reply-To only when IsPlainMailAddress accepts its trimmed form, so a malformed address
    // still reaches support as text.
    m.to = SupportMailbox();
    m.from = SupportMailbox();
    m.sender = SupportMailbox();
    const QString typed = email_->text();
    if (IsPlainMailAddress(typed.trimmed()))
        m.replyTo = typed.trimmed();
    m.subject = subject_->currentText();
    // The body starts with "From: " and the address exactly as typed, then a blank CRLF line and
    // the message.
    m.body = QStringLiteral("From: ") + typed + QStringLiteral("\r\n\r\n") + message_->toPlainText();

    sending_ = true;
    send_->setEnabled(false);
    // The worker captures server and message by value and holds only a guarded pointer to the
    // form. The result is queued to the application object's thread and dropped if the form was
    // deleted meanwhile.
    QPointer<FrmEmail> self(this);
    QThreadPool::globalInstance()->start([self, server, m] {
        const platform::MailResult r = platform::SendMail(server, m);
        QMetaObject::invokeMethod(qApp, [self, r] {
            if (self)
                self->finishSend(r);
        }, Qt::QueuedConnection);
    });
}

void FrmEmail::finishSend(const platform::MailResult& result)
{
    sending_ = false;
    const bool ok = result.ok;
    // On success the prompts go, the thanks line shows and the button turns into Exit. On failure
    // the status carries the error, the wait panel stays and Send can be pressed again.
    if (ok) {
        status_->setText(QStringLiteral("Your message has been sent............"));
        prompt1_->hide();
        prompt2_->hide();
        thanks_->show();
        if (send_->text() == QLatin1String("Send"))
            send_->setText(QStringLiteral("Exit"));
    } else {
        status_->setText(ContactNotSentText(result));
        prompt1_->hide();
        prompt2_->hide();
    }
    send_->setEnabled(true);
    emit sendFinished(ok);
}

bool FrmEmail::thanksShown() const { return thanks_ && !thanks_->isHidden(); }

// ---------------------------------------------------------------- openers

FrmOptions* OptionsDialog() { return g_options; }
FrmEmail* ContactForm() { return g_email; }
FrmAbout* AboutBox() { return g_about; }

void ShowOptionsDialog(QWidget* owner)
{
    // One options dialog at a time. A later call only shows and raises the existing one, which
    // keeps its first owner.
    if (!g_options) {
        g_options = new FrmOptions(owner);
        forgetWhenFinished(g_options);
    }
    g_options->show();
    g_options->raise();
}

void ShowServerSettings(QWidget* owner)
{
    ShowOptionsDialog(owner);
    // ShowOptionsDialog always leaves g_options set, so the servers tab can be selected straight
    // away.
    g_options->ShowServersPage();
}

void ShowContactForm()
{
    if (!g_email) {
        // The contact form and the about box are built without a parent, unlike the options
        // dialog.
        g_email = new FrmEmail;
        forgetWhenFinished(g_email);
    }
    g_email->show();
    g_email->raise();
}

void ShowAboutBox()
{
    if (!g_about) {
        g_about = new FrmAbout;
        forgetWhenFinished(g_about);
    }
    g_about->show();
    g_about->raise();
}

} // namespace ixo
