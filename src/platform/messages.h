#pragma once
// Message and input boxes. Logic code asks through these functions and never
// includes a widget header; tests install a handler that answers instead.
#include <QString>
#include <functional>

class QDialog;
class QMessageBox;
class QWidget;

namespace ixo::platform {

enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class MsgIcon { None, Information, Exclamation, Critical, Question };
enum class MsgResult { Ok, Cancel, Yes, No, Retry, Abort, Ignore };
// Which button Enter presses, counted in the order MsgButtons names them.
enum class MsgDefault { Button1, Button2, Button3 };

struct MessageRequest {
    enum class Kind { Message, Input } kind = Kind::Message;
    QString text;
    QString title;
    MsgButtons buttons = MsgButtons::Ok;
    MsgIcon icon = MsgIcon::None;
    MsgDefault defaultButton = MsgDefault::Button1;
    QString defaultText;   // input boxes only
};

struct MessageReply {
    MsgResult result = MsgResult::Ok;
    QString text;          // input boxes only
    bool ok = true;        // input boxes: false when cancelled
};

using MessageHandler = std::function<MessageReply(const MessageRequest&)>;

// Replaces the handler (an empty one restores the real dialogs). Returns the old one.
MessageHandler SetMessageHandler(MessageHandler handler);

// Shows a message box; the title defaults to the application title.
MsgResult MsgBox(const QString& text, MsgButtons buttons = MsgButtons::Ok,
                 MsgIcon icon = MsgIcon::None, const QString& title = QString(),
                 MsgDefault defaultButton = MsgDefault::Button1);

// The box MsgBox shows for a request (owned by the caller).
QMessageBox* NewMessageBox(const MessageRequest& request, QWidget* parent = nullptr);

// Shows an input box; *ok (when given) is false when the user cancelled.
QString InputBox(const QString& prompt, const QString& title = QString(),
                 const QString& defaultText = QString(), bool* ok = nullptr);

// The dialog InputBox shows (owned by the caller): wide enough for its title,
// its prompt and its default text.
QDialog* NewInputDialog(const QString& prompt, const QString& title, const QString& defaultText,
                        QWidget* parent = nullptr);

// Application title used where a message box carries no title of its own.
void SetApplicationTitle(const QString& title);
QString ApplicationTitle();

} // namespace ixo::platform
