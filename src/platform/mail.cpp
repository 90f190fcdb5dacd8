/*
 * Builds an SMTP message and sends it, or only tests a server, with one libcurl easy handle per
 * call. SendMail and CheckMailServer both go to runSmtp, which splits host and port, turns away
 * unusable names, sets the envelope, TLS and login options and runs one blocking session. For a
 * message, BuildMailPayload makes the bytes, and readPayload hands them to libcurl through an
 * Upload cursor. After the session, statusOf turns the curl code, the last SMTP reply, whether a
 * connection was made and whether payload bytes were read into a MailStatus, and MailStatusText
 * gives the sentence shown. No state is kept between calls.
 */
#include "platform/mail.h"

#include <QLocale>
#include <QUrl>
#include <QUuid>
#include "platform/curl_lazy.h"
#include <cstring>

namespace ixo::platform {
namespace {

// Header values pass through here, so a CR or LF in a user's field cannot end the header line and
// begin another one: "a\r\nBcc: x" becomes "aBcc: x".
QString oneLine(QString s)
{
    s.remove(QLatin1Char('\r'));
    s.remove(QLatin1Char('\n'));
    return s;
}

// A value made only of printable ASCII (0x20 to 0x7E) goes out as it is. Any control or non-ASCII
// character turns the whole value into one base64 encoded word: "Hello" stays "Hello", and "Grüße"
// becomes "=?UTF-8?B?" followed by the base64 of its UTF-8 bytes and "?=".
QByteArray encodeHeaderWord(const QString& value)
{
    const QString v = oneLine(value);
    bool ascii = true;
    for (const QChar c : v)
        if (c.unicode() >= 0x7F || c.unicode() < 0x20)
            ascii = false;
    if (ascii)
        return v.toLatin1();
    return "=?UTF-8?B?" + v.toUtf8().toBase64() + "?=";
}

// CR LF, a lone CR and a lone LF each become one hard line break, written as CR LF. Each UTF-8
// byte is then kept or written as =XX in upper-case hex. A piece is never split, so an escape such
// as "=C3" is never cut by a soft break.
QByteArray quotedPrintable(const QString& text)
{
    QString norm = text;
    norm.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    norm.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QByteArray out;
    const QList<QString> lines = norm.split(QLatin1Char('\n'));
    for (qsizetype li = 0; li < lines.size(); ++li) {
        const QByteArray bytes = lines[li].toUtf8();
        int col = 0;
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            const uchar c = uchar(bytes[i]);
            QByteArray piece;
            // A space or tab at the end of a line is escaped (=20 or =09), because whitespace at
            // the end of a line can be stripped in transit.
            const bool last = i == bytes.size() - 1;
            // rightJustified pads single-digit hex: a tab inside a line stays a tab, a tab at its
            // end gives "9", padded to "=09", and 'é' (C3 A9) gives "=C3=A9".
            if ((c >= 33 && c <= 126 && c != '=') || ((c == ' ' || c == '\t') && !last))
                piece = QByteArray(1, char(c));
            else
                piece = "=" + QByteArray::number(c, 16).toUpper().rightJustified(2, '0');
            // Soft break "=" CR LF before a piece that would take the line past 75 characters, so
            // with the "=" a line holds at most 76. At col 74, a 3-byte escape makes 77 and breaks
            // first.
            if (col + piece.size() > 75) {
                out += "=\r\n";
                col = 0;
            }
            out += piece;
            col += int(piece.size());
        }
        // No CR LF follows the last line; BuildMailPayload adds the final one.
        if (li + 1 < lines.size())
            out += "\r\n";
    }
    return out;
}

// pos counts the bytes already given to libcurl; runSmtp reads pos > 0 as "the message began to go
// out".
struct Upload {
    QByteArray data;
    qsizetype pos = 0;
};

// libcurl calls this again and again, and it copies at most size*nitems bytes from the cursor.
// Once every byte is given it returns 0, which libcurl takes as the end of the upload.
size_t readPayload(char* buffer, size_t size, size_t nitems, void* userdata)
{
    auto* up = static_cast<Upload*>(userdata);
    const size_t room = size * nitems;
    const size_t left = size_t(up->data.size() - up->pos);
    const size_t n = std::min(room, left);
    std::memcpy(buffer, up->data.constData() + up->pos, n);
    up->pos += qsizetype(n);
    return n;
}


} // namespace

// The date uses the C locale, so day and month names are English in any user locale; the time is
// converted to UTC and marked +0000. Addresses are wrapped in angle brackets but not encoded. Each
// call makes a new UUID Message-ID, so two builds of one message differ. The blank line ends the
// headers.
QByteArray BuildMailPayload(const MailMessage& m, const QDateTime& when)
{
    QByteArray out;
    out += "Date: " +
           QLocale::c().toString(when.toUTC(), QStringLiteral("ddd, dd MMM yyyy HH:mm:ss")).toLatin1() +
           " +0000\r\n";
    out += "From: <" + oneLine(m.from).toUtf8() + ">\r\n";
    out += "To: <" + oneLine(m.to).toUtf8() + ">\r\n";
    if (!m.replyTo.isEmpty())
        out += "Reply-To: <" + oneLine(m.replyTo).toUtf8() + ">\r\n";
    if (!m.sender.isEmpty())
        out += "Sender: <" + oneLine(m.sender).toUtf8() + ">\r\n";
    out += "Subject: " + encodeHeaderWord(m.subject) + "\r\n";
    out += "Message-ID: <" + QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() + "@ixoran>\r\n";
    out += "MIME-Version: 1.0\r\n";
    out += "Content-Type: text/plain; charset=UTF-8\r\n";
    out += "Content-Transfer-Encoding: quoted-printable\r\n";
    out += "\r\n";
    out += quotedPrintable(m.body);
    out += "\r\n";
    return out;
}

namespace {

// What the end of a session means. reply is the server's last reply code (0:
// none came), connected whether the connection was taken, sent whether the
// message went out before the end.
MailStatus statusOf(CURLcode rc, long reply, bool connected, bool sent)
{
    // Curl codes that name the cause come first; the rest is decided by the reply code, then by
    // the curl code again.
    switch (rc) {
    case CURLE_OK: return MailStatus::Ok;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT: return MailStatus::NoAnswer;
    case CURLE_LOGIN_DENIED: return MailStatus::LoginFailed;
    case CURLE_USE_SSL_FAILED: return MailStatus::NoEncryption;
    // EHLO and HELO refused: an FTP server answers them so.
    case CURLE_REMOTE_ACCESS_DENIED: return MailStatus::NotMailServer;
    default: break;
    }
    if (reply == 0)   // the connection was taken, but no SMTP reply ever came
        return connected ? MailStatus::NotMailServer
                         : rc == CURLE_OPERATION_TIMEDOUT ? MailStatus::NoAnswer : MailStatus::Failed;
    // 530 is tested before the 5xx range so that it becomes LoginRequired and not Refused.
    if (reply == 530)
        return MailStatus::LoginRequired;
    if (reply >= 400 && reply < 500)
        return MailStatus::Refused;
    // A 5xx reply with a reply curl found odd, before any payload byte was read, is counted as a
    // non-SMTP answer; once bytes went out it counts as a refusal.
    if (reply >= 500)
        return rc == CURLE_WEIRD_SERVER_REPLY && !sent ? MailStatus::NotMailServer : MailStatus::Refused;
    // The reply was below 400 but curl failed, so the curl code alone decides.
    switch (rc) {
    case CURLE_OPERATION_TIMEDOUT: return MailStatus::NoAnswer;
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_GOT_NOTHING: return MailStatus::ConnectionCut;
    case CURLE_WEIRD_SERVER_REPLY: return MailStatus::NotMailServer;
    default: return MailStatus::Failed;
    }
}

// One SMTP session: the message when there is one, else only a NOOP after the login.
MailResult runSmtp(const MailServer& server, const MailMessage* message)
{
    MailResult result;
    QString host = server.host.trimmed();
    if (host.startsWith(QLatin1String("smtp://"), Qt::CaseInsensitive))
        host = host.mid(7);
    int port = server.port;
    // A numeric part after the last colon is always removed from the host, but it is used only
    // when server.port is 0. "mail.example.org:587" with port 0 gives port 587; with port 465 it
    // gives 465. A host that contains ']' (bracketed IPv6) is not split.
    if (const qsizetype colon = host.lastIndexOf(QLatin1Char(':')); colon > 0 && !host.contains(QLatin1Char(']'))) {
        bool ok = false;
        const int p = host.mid(colon + 1).toInt(&ok);
        if (ok) {
            if (port == 0)
                port = p;
            host.truncate(colon);
        }
    }
    if (port <= 0)
        port = 25;
    while (host.endsWith(QLatin1Char('/')))
        host.chop(1);
    if (host.isEmpty() || host.contains(QLatin1Char('/')) || host.contains(QLatin1Char('@'))) {
        result.status = MailStatus::NoServer;
        result.error = MailStatusText(result.status);
        return result;
    }
    QString from, to;
    if (message) {
        from = oneLine(message->from).trimmed();
        to = oneLine(message->to).trimmed();
        // The status stays at its default Failed; only the error text says why nothing was tried.
        if (from.isEmpty() || to.isEmpty()) {
            result.error = QStringLiteral("The message has no sender or no recipient.");
            return result;
        }
    }

    // libcurl returns null when it cannot make a handle.
    CURL* curl = curl_easy_init();
    if (!curl) {
        result.error = QStringLiteral("The mail transfer could not be started.");
        return result;
    }
    // up lives on this frame until after curl_easy_perform, since READDATA points at it.
    Upload up;
    if (message)
        up.data = BuildMailPayload(*message, QDateTime::currentDateTime());
    // QUrl::toAce turns an internationalised host name into its ASCII form. The port is always
    // written into the URL.
    const QByteArray url = "smtp://" + QUrl::toAce(host) + ":" + QByteArray::number(port);
    const QByteArray fromArg = "<" + from.toUtf8() + ">";
    const QByteArray toArg = "<" + to.toUtf8() + ">";
    const QByteArray user = server.user.toUtf8();
    QByteArray password = server.password.toUtf8();
    curl_slist* rcpt = message ? curl_slist_append(nullptr, toArg.constData()) : nullptr;

    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    if (message) {
        curl_easy_setopt(curl, CURLOPT_MAIL_FROM, fromArg.constData());
        curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, rcpt);
        curl_easy_setopt(curl, CURLOPT_READFUNCTION, readPayload);
        curl_easy_setopt(curl, CURLOPT_READDATA, &up);
        curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    } else {
        // Without a message the session only logs in (when a user is set) and says NOOP, with no
        // body.
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "NOOP");
        curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    }
    // NOSIGNAL keeps libcurl from using signals for its timeouts; this function blocks and is
    // meant to run off the interface thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_VERBOSE, 0L);
    // STARTTLS when offered; a login goes out in clear only where the user allowed it.
    const bool login = !user.isEmpty();
    // With a user and no allowPlain, CURLUSESSL_ALL makes libcurl stop with CURLE_USE_SSL_FAILED
    // when STARTTLS is missing, and statusOf reports that as NoEncryption. Otherwise
    // CURLUSESSL_TRY uses TLS when it is offered and goes on in clear when it is not.
    curl_easy_setopt(curl, CURLOPT_USE_SSL, long(login && !server.allowPlain ? CURLUSESSL_ALL : CURLUSESSL_TRY));
    if (login) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
    }
    // A limit of zero or less becomes 30 seconds. Connecting may take t and the whole session 4t:
    // 30 gives 30000 ms and 120000 ms.
    const double t = server.timeoutSeconds > 0 ? server.timeoutSeconds : 30;
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, long(t * 1000));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(t * 4000));

    const CURLcode rc = curl_easy_perform(curl);
    long reply = 0;
    // reply stays 0 when the server sent no reply; statusOf relies on that.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &reply);
    curl_off_t connected = 0;
    // The connect time is 0 when no connection was made, so connected > 0 tells whether one was.
    curl_easy_getinfo(curl, CURLINFO_CONNECT_TIME_T, &connected);
    curl_slist_free_all(rcpt);
    curl_easy_cleanup(curl);
    // The local copy of the password is overwritten once libcurl is done with it.
    password.fill('\0');
    result.status = statusOf(rc, reply, connected > 0, up.pos > 0);
    // ok follows the curl code only, so a status other than Ok never comes with ok set.
    result.ok = rc == CURLE_OK;
    if (!result.ok)
        result.error = MailStatusText(result.status);
    return result;
}

} // namespace

// Failed, and any value not listed, gets the general sentence after the switch.
QString MailStatusText(MailStatus status)
{
    switch (status) {
    case MailStatus::Ok: return QStringLiteral("The message has been sent.");
    case MailStatus::NoServer: return QStringLiteral("No mail server is set. Set one in Settings > Options > Servers.");
    case MailStatus::NoAnswer:
        return QStringLiteral("The mail server did not answer. Check its host and port in Settings > Options > Servers "
                              "and your internet connection, then try again.");
    case MailStatus::LoginFailed:
        return QStringLiteral("The mail server refused the user name or password. Check them in Settings > Options > "
                              "Servers.");
    case MailStatus::NoEncryption:
        return QStringLiteral("The mail server offers no encryption, so the password was not sent. To send it "
                              "unencrypted, allow plain connections in Settings > Options > Servers.");
    case MailStatus::NotMailServer:
        return QStringLiteral("The host is not a mail server: it did not answer as an SMTP server. Check the mail "
                              "server's host and port in Settings > Options > Servers.");
    case MailStatus::LoginRequired:
        return QStringLiteral("The mail server asks for a user name and password. Set them in Settings > Options > "
                              "Servers.");
    case MailStatus::Refused:
        return QStringLiteral("The mail server refused the message. Try again later, or check the mail server in "
                              "Settings > Options > Servers.");
    case MailStatus::ConnectionCut:
        return QStringLiteral("The connection to the mail server was cut. Check your internet connection and try "
                              "again.");
    case MailStatus::Failed: break;
    }
    return QStringLiteral("The mail server could not be reached or did not accept the connection. Check it in "
                          "Settings > Options > Servers.");
}

// Both entry points share runSmtp; a null message makes it a server test.
MailResult SendMail(const MailServer& server, const MailMessage& message) { return runSmtp(server, &message); }

MailResult CheckMailServer(const MailServer& server) { return runSmtp(server, nullptr); }

} // namespace ixo::platform
