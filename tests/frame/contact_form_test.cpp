/*
 * Exercises the contact form: its input checks and the order of their messages, which reply
 * addresses count as plain, remembering the reply address in the settings, and sending through
 * FrmEmail. The ContactSend fixture saves a remembered address and opens a form; its send() starts
 * a send and runs the event loop until the form reports the result or a time limit passes. The
 * SMTP server, timeout and login come from the endpoint table, set in each test. Sends go to a
 * local SMTP server that records what it receives, or to line servers that answer unlike a mail
 * server.
 */
#include "common/test_support.h"
#include "core/core_state.h"
#include "frame/contact.h"
#include "frame/frm_dialogs.h"
#include "platform/settings_store.h"
#include "common/line_server.h"
#include "common/smtp_server.h"

#include <QComboBox>
#include <QJsonArray>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <gtest/gtest.h>

namespace ixo {
namespace {

// Exact message texts the checks show; the tests compare whole lists of them, so a change in
// wording or order fails them.
const char* kSubject = "Please complete the subject field correctly before sending an email";
const char* kEmail = "Please complete the email field before sending an email";
const char* kText = "Please enter some text before sending me an email";
const char* kAddress = "Please enter a valid reply email address before sending the email";

TEST(ContactForm, ChecksRunInOrderAndAllReport)
{
    // Inputs are subject, email and text, in that order; each case lists every message expected,
    // in order.
    struct Case { ContactInput in; QStringList messages; };
    // Every failing check reports, in the order subject, email, text, address. With a blank
    // subject, "x" and no text, all three of subject, text and address fail.
    const Case cases[] = {
        {{"", "", "hi"}, {kSubject, kEmail}},
        {{"S", "   ", "hi"}, {kEmail}},
        {{"S", "a@b", "hi"}, {kAddress}},
        {{"S", "a.b@", "  "}, {kText}},      // both characters anywhere pass
        {{"S", "me@example.org", "hi"}, {}},
        {{" ", "x", ""}, {kSubject, kText, kAddress}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ContactCheckMessages(c.in), c.messages) << c.in.email.toStdString();
    // CheckItsGood shows the same messages through the message box and returns false when any
    // check fails.
    test::ScriptedMessages msgs;
    EXPECT_FALSE(CheckItsGood({"", "", "hi"}));
    EXPECT_EQ(msgs.texts, QStringList({kSubject, kEmail}));
}

TEST(ContactForm, PlainAddressesForReplyTo)
{
    for (const char* good : {"me@example.org", "first.last+tag@mail.example.co.uk"})
        EXPECT_TRUE(IsPlainMailAddress(good)) << good;
    // Refused: no domain, no dot in the domain, a space, a line break carrying a second header,
    // angle brackets, and a doubled dot.
    for (const char* bad : {"a.b@", "x@y", "a b@c.de", "a@b.c\r\nBcc: x@y.z", "<a@b.cd>", "a..b@c.de"})
        EXPECT_FALSE(IsPlainMailAddress(bad)) << bad;
}

TEST(ContactForm, RememberingTheAddress)
{
    platform::DeleteSetting(RegAppName, "Settings", "TxtEmail");
    {
        // A Yes answer lets the first address be stored after exactly one question.
        test::ScriptedMessages yes(platform::MsgResult::Yes);
        RememberContactAddress("me@example.org");
        EXPECT_EQ(yes.texts.size(), 1);
    }
    EXPECT_EQ(RememberedContactAddress(), "me@example.org");
    test::ScriptedMessages none(platform::MsgResult::Yes);
    // Once an address is stored, a new one replaces it without a question.
    RememberContactAddress("new@example.org");   // no question, replaced
    EXPECT_TRUE(none.texts.isEmpty());
    EXPECT_EQ(RememberedContactAddress(), "new@example.org");

    platform::DeleteSetting(RegAppName, "Settings", "TxtEmail");
    // A No answer stores "False" in place of an address; later addresses are then neither asked
    // about nor stored, and the remembered address reads as empty.
    none.setAnswer(platform::MsgResult::No);
    RememberContactAddress("me@example.org");
    EXPECT_EQ(platform::GetSetting(RegAppName, "Settings", "TxtEmail"), "False");
    RememberContactAddress("other@example.org");
    EXPECT_EQ(platform::GetSetting(RegAppName, "Settings", "TxtEmail"), "False");
    EXPECT_EQ(none.texts.size(), 1);
    EXPECT_EQ(RememberedContactAddress(), "");
}

class ContactSend : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetCoreState();
        // The remembered address fills the form's email box when it opens, as the first send test
        // checks.
        platform::SaveSetting(RegAppName, "Settings", "TxtEmail", "player@example.org");
        form = new FrmEmail;
        form->show();
    }
    void TearDown() override { delete form; }
    bool send()
    {
        bool finished = false, ok = false;
        // The form is the connection's context, so the slot is dropped when the form is deleted in
        // TearDown.
        QObject::connect(form, &FrmEmail::sendFinished, form, [&](bool r) {
            finished = true;
            ok = r;
        });
        form->Send_Click();
        // Send_Click starts no send when the checks fail or no server is set; send() then returns
        // false at once.
        if (!form->isSending())
            return false;
        EXPECT_FALSE(form->sendButton()->isEnabled());
        // Waits at most two minutes, running events in 50 ms steps, for the finished signal.
        const QDeadlineTimer guard(120000);
        while (!finished && !guard.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        EXPECT_TRUE(finished);
        return ok;
    }
    FrmEmail* form = nullptr;
};

TEST_F(ContactSend, MessageReachesTheSupportMailbox)
{
    test::LocalSmtpServer server;
    // Port 0 means the local SMTP server could not start, so the test is skipped rather than
    // failed.
    if (server.port() == 0)
        GTEST_SKIP() << "python3 with aiosmtpd is not available";
    EndpointTable[EndpointTableRecord::SmtpServer] = QStringLiteral("127.0.0.1:%1").arg(server.port());
    EndpointTable[EndpointTableRecord::SmtpTimeout] = "20";
    EXPECT_EQ(form->emailBox()->text(), "player@example.org");
    // The line break inside the subject is removed before sending, so "Bcc:" stays part of the
    // subject and never begins a header line.
    form->subjectBox()->setEditText("Report a Win\r\nBcc: victim@example.org");
    form->messageBox()->setPlainText("I won with the wheel!");
    test::ScriptedMessages msgs;
    ASSERT_TRUE(send());
    const QJsonObject got = server.nextMessage();
    // The mail goes from and to the support mailbox; the player's address travels only as Reply-To
    // and in the body's From line.
    EXPECT_EQ(got["to"].toArray().first().toString(), SupportMailbox());
    EXPECT_EQ(got["from"].toString(), SupportMailbox());
    const QString data = got["data"].toString();
    EXPECT_TRUE(data.contains("Reply-To: <player@example.org>\r\n")) << data.toStdString();
    EXPECT_TRUE(data.contains("Subject: Report a WinBcc: victim@example.org\r\n"));
    EXPECT_FALSE(data.contains("\r\nBcc:"));
    EXPECT_TRUE(data.contains("From: player@example.org\r\n\r\nI won with the wheel!"));
    EXPECT_EQ(form->statusText(), "Your message has been sent............");
    EXPECT_TRUE(form->thanksShown());
    EXPECT_EQ(form->sendButton()->text(), "Exit");
}

TEST_F(ContactSend, FailureKeepsTheTextForARetry)
{
    // A loopback port where no mail server is expected, so the connection fails; the status must
    // not show the password set here.
    EndpointTable[EndpointTableRecord::SmtpServer] = "127.0.0.1:1";
    EndpointTable[EndpointTableRecord::SmtpPassword] = "pw-never-shown";
    EndpointTable[EndpointTableRecord::SmtpUser] = "ixo";
    EndpointTable[EndpointTableRecord::SmtpTimeout] = "5";
    form->messageBox()->setPlainText("Please add Lotto");
    test::ScriptedMessages msgs;
    EXPECT_FALSE(send());
    EXPECT_TRUE(form->statusText().startsWith("Your message could not be sent"));
    EXPECT_FALSE(form->statusText().contains("pw-never-shown"));
    EXPECT_FALSE(form->thanksShown());
    EXPECT_EQ(form->sendButton()->text(), "Send");
    EXPECT_TRUE(form->sendButton()->isEnabled());
    EXPECT_EQ(form->messageBox()->toPlainText(), "Please add Lotto");
}

TEST_F(ContactSend, FailuresSayWhatThePlayerCanDo)
{
    // Local servers that do not speak mail properly, each with the reason the status must give.
    // The login-only case is added only when its server started.
    const test::LineServer silent({}, {}, false);
    const test::LineServer ftp(test::kFtpGreeting, test::kFtpLoginFirst, false);
    test::LocalSmtpServer loginOnly(true);
    struct Case {
        const char* what;
        QString host;
        const char* says;
    };
    std::vector<Case> cases = {
        {"an FTP server", ftp.host(), "is not a mail server"},
        {"says nothing", silent.host(), "is not a mail server"},
    };
    if (loginOnly.port() != 0)
        cases.push_back({"wants a login", QStringLiteral("127.0.0.1:%1").arg(loginOnly.port()),
                         "asks for a user name and password"});
    // A one-second timeout keeps the silent server's case short.
    EndpointTable[EndpointTableRecord::SmtpTimeout] = "1";
    form->messageBox()->setPlainText("Please add Lotto");
    test::ScriptedMessages msgs;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EndpointTable[EndpointTableRecord::SmtpServer] = c.host;
        EXPECT_FALSE(send());
        const QString status = form->statusText();
        EXPECT_TRUE(status.startsWith("Your message could not be sent")) << status.toStdString();
        EXPECT_TRUE(status.contains(QLatin1String(c.says))) << status.toStdString();
        EXPECT_EQ(form->messageBox()->toPlainText(), "Please add Lotto");
    }
}

// The field checks fail first, so the question about remembering the address is never asked and
// the setting stays absent.
TEST_F(ContactSend, FieldsAreCheckedBeforeAskingToRememberTheAddress)
{
    platform::DeleteSetting(RegAppName, "Settings", "TxtEmail");
    form->emailBox()->setText("");
    form->messageBox()->setPlainText("");
    test::ScriptedMessages msgs(platform::MsgResult::Yes);
    EXPECT_FALSE(send());
    EXPECT_EQ(msgs.texts, QStringList({kEmail, kText}));
    EXPECT_EQ(platform::GetSetting(RegAppName, "Settings", "TxtEmail", "none"), "none");
}

// Only the empty text fails, so one message, no wait panel, and the button back to an enabled
// "Send".
TEST_F(ContactSend, RefusedCheckSendsNothing)
{
    form->messageBox()->setPlainText("");
    test::ScriptedMessages msgs;
    EXPECT_FALSE(send());
    EXPECT_EQ(msgs.texts, QStringList{kText});
    EXPECT_FALSE(form->waitPanelVisible());
    EXPECT_EQ(form->sendButton()->text(), "Send");
    EXPECT_TRUE(form->sendButton()->isEnabled());
}

} // namespace
} // namespace ixo

namespace ixo {
namespace {

// An empty server entry stops the send before it starts, with a status naming the missing server
// and not a connection error.
TEST_F(ContactSend, NoMailServerSaysSoAndKeepsTheText)
{
    EndpointTable[EndpointTableRecord::SmtpServer] = "";
    form->subjectBox()->setEditText("Report a Win");
    form->messageBox()->setPlainText("Please add Lotto");
    test::ScriptedMessages msgs;
    EXPECT_FALSE(send());
    EXPECT_FALSE(form->isSending());
    EXPECT_TRUE(form->statusText().startsWith("No mail server is set")) << form->statusText().toStdString();
    EXPECT_FALSE(form->statusText().contains("connection"));
    EXPECT_FALSE(form->thanksShown());
    EXPECT_EQ(form->messageBox()->toPlainText(), "Please add Lotto");
    EXPECT_TRUE(form->sendButton()->isEnabled());
}

} // namespace
} // namespace ixo
