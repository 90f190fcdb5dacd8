#pragma once
// SMTP mail through libcurl: STARTTLS when the server offers it, login when a user
// is given. A login crosses a plain connection only when allowPlain is set. The
// password is never logged or returned in an error text.
#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace ixo::platform {

struct MailServer {
    QString host;              // "smtp.example.com", "host:port", or "smtp://host:port"
    int port = 0;              // 0: the port in host, else 25
    QString user;
    QString password;
    double timeoutSeconds = 30;
    bool allowPlain = false;   // the user accepts an unencrypted login
};

struct MailMessage {
    QString from;              // envelope and header From
    QString to;
    QString replyTo;           // optional
    QString sender;            // optional Sender header
    QString subject;
    QString body;              // plain text; line ends become CR LF
};

enum class MailStatus {
    Ok,
    NoServer,        // no usable server name
    NoAnswer,        // nothing answered in time
    LoginFailed,     // user name or password refused
    NoEncryption,    // no STARTTLS offered and plain logins are not allowed
    NotMailServer,   // something answered, but not as an SMTP server
    Failed,
    LoginRequired,   // the server takes mail only after a login, and no user is set
    Refused,         // the server refused the sender, the recipient or the message
    ConnectionCut,   // the connection broke off during the session
};

// What a failure means and what the player can do about it, in one sentence.
QString MailStatusText(MailStatus status);

struct MailResult {
    bool ok = false;
    QString error;             // MailStatusText of status, or why nothing was tried
    MailStatus status = MailStatus::Failed;
};

// The message as sent (headers and body, CR LF, UTF-8 quoted-printable body).
// CR and LF are removed from the header values.
QByteArray BuildMailPayload(const MailMessage& message, const QDateTime& when);

// Sends one message; blocks the calling thread (call it off the interface thread).
MailResult SendMail(const MailServer& server, const MailMessage& message);

// Connects, logs in when a user is given, and says NOOP; sends nothing. Blocks.
MailResult CheckMailServer(const MailServer& server);

} // namespace ixo::platform
