/*
 * Sends mail through SendMail to local test servers and checks what arrives and how each failure
 * is worded. A LocalSmtpServer hands back each received message as JSON with from, to and the raw
 * data; tests that need one skip when it cannot start, which shows as port 0. BuildMailPayload is
 * checked directly for header injection. Line servers that answer as a web server, an FTP server
 * or not at all stand in for wrong hosts, so each error sentence can be matched. Errors are also
 * checked never to carry the password given.
 */
#include "platform/mail.h"

#include "common/line_server.h"
#include "common/smtp_server.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <gtest/gtest.h>

namespace ixo::platform {
namespace {

using test::LocalSmtpServer;

// Undoes quoted-printable encoding at the byte level: soft line breaks are removed first, then
// each =XY becomes one byte. The bytes are read as UTF-8 only at the end, so a character spread
// over several escapes comes back whole. An '=' among the last two bytes is copied unchanged.
QString decodeQuotedPrintable(const QString& text)
{
    QByteArray in = text.toUtf8();
    in.replace("=\r\n", "");
    in.replace("=\n", "");
    QByteArray out;
    for (qsizetype i = 0; i < in.size(); ++i) {
        if (in[i] == '=' && i + 2 < in.size()) {
            out += char(in.mid(i + 1, 2).toInt(nullptr, 16));
            i += 2;
        } else {
            out += in[i];
        }
    }
    return QString::fromUtf8(out);
}

TEST(Mail, MessageArrivesWithRecipientSubjectAndBody)
{
    LocalSmtpServer server;
    if (server.port() == 0)
        GTEST_SKIP() << "python3 with aiosmtpd is not available";
    MailMessage m;
    m.from = "support@ixoran.example";
    m.to = "support@ixoran.example";
    m.replyTo = "player@example.org";
    m.subject = "Draw Update Request";
    // The body holds a From: line, a blank line and a line of a single dot, each of which a mail
    // session or reader could take as structure, plus a non-ASCII letter.
    m.body = QString::fromUtf8("From: player@example.org\r\n\r\nPlease add the Lotto draws.\r\n.\r\nZ\u00fcrich line");
    // The server's port travels in the host text, while the separate port field is 0.
    const MailResult r = SendMail({QStringLiteral("127.0.0.1:%1").arg(server.port()), 0, {}, {}, 20}, m);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    const QJsonObject got = server.nextMessage();
    EXPECT_EQ(got["from"].toString(), "support@ixoran.example");
    EXPECT_EQ(got["to"].toArray().first().toString(), "support@ixoran.example");
    const QString data = got["data"].toString();
    EXPECT_TRUE(data.contains("Subject: Draw Update Request\r\n")) << data.toStdString();
    // The reply address is sent in angle brackets.
    EXPECT_TRUE(data.contains("Reply-To: <player@example.org>\r\n"));
    // The body starts after the first blank line, which ends the headers.
    const QString body = decodeQuotedPrintable(data.mid(data.indexOf("\r\n\r\n") + 4));
    EXPECT_TRUE(body.contains(QString::fromUtf8(
        "From: player@example.org\r\n\r\nPlease add the Lotto draws.\r\n.\r\nZ\u00fcrich line")))
        << body.toStdString();
}

TEST(Mail, ALoginCrossesAPlainConnectionOnlyWhenAllowed)
{
    LocalSmtpServer server;
    if (server.port() == 0)
        GTEST_SKIP() << "python3 with aiosmtpd is not available";
    const QString host = QStringLiteral("127.0.0.1:%1").arg(server.port());
    const MailMessage m{"a@b.example", "c@d.example", {}, {}, "first", "b"};
    // The test server offers no STARTTLS: the login is refused before it is sent.
    const MailResult refused = SendMail({host, 0, "ixo", "s3cret-pw", 5, false}, m);
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.status, MailStatus::NoEncryption);
    EXPECT_TRUE(refused.error.contains("offers no encryption")) << refused.error.toStdString();
    // The error text must not echo the password.
    EXPECT_FALSE(refused.error.contains("s3cret-pw"));
    // Nothing was sent: the first message the server has is the next one.
    ASSERT_TRUE(SendMail({host, 0, {}, {}, 5, false}, {"a@b.example", "c@d.example", {}, {}, "second", "b"}).ok);
    EXPECT_TRUE(server.nextMessage()["data"].toString().contains("Subject: second"));
}

TEST(Mail, HeaderValuesCannotAddHeaders)
{
    MailMessage m;
    m.from = "a@b.example";
    m.to = "c@d.example";
    // Both values try to start a new Bcc header with an embedded CR LF.
    m.replyTo = "x@y.example\r\nBcc: victim@example.org";
    m.subject = "Hi\r\nBcc: victim@example.org";
    m.body = "text";
    const QByteArray p = BuildMailPayload(m, QDateTime::currentDateTime());
    // Keeps the payload up to the blank line, including the CR LF that ends the last header.
    const QByteArray headers = p.left(p.indexOf("\r\n\r\n") + 2);
    EXPECT_FALSE(headers.contains("\r\nBcc:"));
    // The line breaks are dropped, so the injected text stays inside the Subject value.
    EXPECT_TRUE(headers.contains("Subject: HiBcc: victim@example.org\r\n"));
}

TEST(Mail, FailureIsReportedWithoutThePassword)
{
    // Nothing listens on port 1 of the loopback address.
    const MailResult r =
        SendMail({QStringLiteral("127.0.0.1"), 1, QStringLiteral("user"), QStringLiteral("s3cret-pw"), 5},
                 {"a@b.example", "c@d.example", {}, {}, "s", "b"});
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.isEmpty());
    EXPECT_FALSE(r.error.contains("s3cret-pw"));
    // An empty host fails as well.
    EXPECT_FALSE(SendMail({QString(), 0, {}, {}, 5}, {"a@b.example", "c@d.example", {}, {}, "s", "b"}).ok);
}

TEST(Mail, EachFailureIsASentenceThePlayerCanActOn)
{
    const test::LineServer silent({}, {}, false);
    const test::LineServer web(test::kWebAnswer, {}, true);
    const test::LineServer ftp(test::kFtpGreeting, test::kFtpLoginFirst, false);
    const test::LineServer hangsUp("220 mail.example ESMTP\r\n", {}, true);
    // A test mail server that demands a login; its case is added only if it starts.
    LocalSmtpServer loginOnly(true);
    struct Case {
        const char* what;
        QString host;
        const char* says;
    };
    std::vector<Case> cases = {
        {"nothing listens", "127.0.0.1:1", "The mail server did not answer"},
        {"takes the connection, says nothing", silent.host(), "is not a mail server"},
        {"a web server", web.host(), "is not a mail server"},
        {"an FTP server", ftp.host(), "is not a mail server"},
        {"greets, then hangs up", hangsUp.host(), "The connection to the mail server was cut"},
    };
    if (loginOnly.port() != 0)
        cases.push_back({"wants a login", QStringLiteral("127.0.0.1:%1").arg(loginOnly.port()),
                         "asks for a user name and password"});
    const MailMessage m{"a@b.example", "c@d.example", {}, {}, "s", "b"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case sends the same message without credentials; only the phrase expected in the
        // error differs.
        const MailResult r = SendMail({c.host, 0, {}, {}, 0.5, false}, m);
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.error.contains(QLatin1String(c.says))) << r.error.toStdString();
    }
}

} // namespace
} // namespace ixo::platform
