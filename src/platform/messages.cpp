/*
 * Answers message and input boxes in one of three ways. A handler set with SetMessageHandler
 * answers in place of a dialog; with no handler and no QApplication (a console or QCoreApplication
 * run) a fixed answer comes back; otherwise a modal Qt dialog, built by NewMessageBox or
 * NewInputDialog, runs over the active window. g_handler and g_title are file-level state read by
 * every call, and no lock guards them.
 */
#include "platform/messages.h"

#include <QApplication>
#include <QGuiApplication>
#include <QInputDialog>
#include <QScreen>
#include <memory>
#include <QMessageBox>

namespace ixo::platform {
namespace {
// Empty: the real dialogs are used.
MessageHandler g_handler;
QString g_title = QStringLiteral("Ixoran");

// A value not listed falls back to a single Ok button.
QMessageBox::StandardButtons toButtons(MsgButtons b)
{
    switch (b) {
    case MsgButtons::Ok: return QMessageBox::Ok;
    case MsgButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MsgButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MsgButtons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    case MsgButtons::AbortRetryIgnore: return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    }
    return QMessageBox::Ok;
}

// Any button code not listed, Cancel among them, becomes Cancel.
MsgResult fromButton(int b)
{
    switch (b) {
    case QMessageBox::Ok: return MsgResult::Ok;
    case QMessageBox::Yes: return MsgResult::Yes;
    case QMessageBox::No: return MsgResult::No;
    case QMessageBox::Retry: return MsgResult::Retry;
    case QMessageBox::Abort: return MsgResult::Abort;
    case QMessageBox::Ignore: return MsgResult::Ignore;
    default: return MsgResult::Cancel;
    }
}

QMessageBox::Icon toIcon(MsgIcon i)
{
    switch (i) {
    case MsgIcon::Information: return QMessageBox::Information;
    // Exclamation maps to Qt's Warning icon.
    case MsgIcon::Exclamation: return QMessageBox::Warning;
    case MsgIcon::Critical: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

// The cast gives null both with no application and with an application that is not a QApplication,
// which cannot show widgets.
bool haveGui() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }
} // namespace

MessageHandler SetMessageHandler(MessageHandler handler)
{
    // The old handler is returned so that a test can put it back.
    MessageHandler old = std::move(g_handler);
    g_handler = std::move(handler);
    return old;
}

void SetApplicationTitle(const QString& title) { g_title = title; }
QString ApplicationTitle() { return g_title; }

MsgResult MsgBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title,
                 MsgDefault defaultButton)
{
    MessageRequest req;
    req.text = text;
    req.title = title.isEmpty() ? g_title : title;
    req.buttons = buttons;
    req.icon = icon;
    req.defaultButton = defaultButton;
    if (g_handler)
        return g_handler(req).result;
    // With no GUI, a Yes/No question is answered No and any other box Ok, so an unattended run
    // turns down a question instead of agreeing to it.
    if (!haveGui())
        return buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoCancel ? MsgResult::No
                                                                                  : MsgResult::Ok;
    // The unique_ptr deletes the box after exec. The parent may be null when no window is active.
    std::unique_ptr<QMessageBox> box(NewMessageBox(req, QApplication::activeWindow()));
    return fromButton(box->exec());
}

QMessageBox* NewMessageBox(const MessageRequest& request, QWidget* parent)
{
    auto* box = new QMessageBox(toIcon(request.icon), request.title, request.text, toButtons(request.buttons),
                                parent);
    // The buttons in the order their set names them.
    QList<QMessageBox::StandardButton> order;
    switch (request.buttons) {
    case MsgButtons::Ok: order = {QMessageBox::Ok}; break;
    case MsgButtons::OkCancel: order = {QMessageBox::Ok, QMessageBox::Cancel}; break;
    case MsgButtons::YesNo: order = {QMessageBox::Yes, QMessageBox::No}; break;
    case MsgButtons::YesNoCancel: order = {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel}; break;
    case MsgButtons::RetryCancel: order = {QMessageBox::Retry, QMessageBox::Cancel}; break;
    case MsgButtons::AbortRetryIgnore: order = {QMessageBox::Abort, QMessageBox::Retry, QMessageBox::Ignore}; break;
    }
    // MsgDefault counts into order; an index past the set falls back to the first button. Button3
    // with OkCancel gives index 2, which is not below 2, so Ok becomes the default.
    const int index = int(request.defaultButton);
    box->setDefaultButton(order.value(index < order.size() ? index : 0));
    return box;
}

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText, bool* ok)
{
    MessageRequest req;
    req.kind = MessageRequest::Kind::Input;
    req.text = prompt;
    req.title = title.isEmpty() ? g_title : title;
    req.defaultText = defaultText;
    if (g_handler) {
        MessageReply r = g_handler(req);
        if (ok)
            *ok = r.ok;
        // The handler's text counts only when it reports ok; a cancel yields an empty string.
        return r.ok ? r.text : QString();
    }
    if (!haveGui()) {
        if (ok)
            *ok = false;
        return {};
    }
    std::unique_ptr<QDialog> dialog(NewInputDialog(prompt, req.title, defaultText, QApplication::activeWindow()));
    // NewInputDialog always makes a QInputDialog, so the cast holds.
    auto* input = static_cast<QInputDialog*>(dialog.get());
    const bool accepted = input->exec() == QDialog::Accepted;
    if (ok)
        *ok = accepted;
    return accepted ? input->textValue() : QString();
}

QDialog* NewInputDialog(const QString& prompt, const QString& title, const QString& defaultText, QWidget* parent)
{
    auto* dialog = new QInputDialog(parent);
    dialog->setWindowTitle(title);
    dialog->setLabelText(prompt);
    dialog->setInputMode(QInputDialog::TextInput);
    dialog->setTextValue(defaultText);
    // The title bar shows the title in about the dialog's font, after an icon
    // and before the window buttons; the longest of the three texts decides.
    const QFontMetrics fm(dialog->font());
    // A 200 px title with a 7 px average character gives 200 + 56 + 96 = 352 px. Each prompt line
    // needs its width + 40 and the default text its width + 60, and the largest value wins.
    int widest = fm.horizontalAdvance(title) + 8 * fm.averageCharWidth() + 96;
    for (const QString& line : prompt.split(QLatin1Char('\n')))
        widest = std::max(widest, fm.horizontalAdvance(line) + 40);
    widest = std::max(widest, fm.horizontalAdvance(defaultText) + 60);
    // The limit is the parent's screen, or the primary screen; when there is no screen, the width
    // is not capped.
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        widest = std::min(widest, screen->availableGeometry().width());
    dialog->setMinimumWidth(widest);
    return dialog;
}

} // namespace ixo::platform
