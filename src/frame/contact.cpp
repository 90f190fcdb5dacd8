/*
 * Checks the contact form's three fields and turns each failure into a message text, shown as a
 * message box. It also tests whether a typed address may serve as a reply address. The player's
 * address is kept in the settings store under Settings/TxtEmail as the address itself, as "False"
 * once the player declined, or absent, which reads as "none".
 */
#include "frame/contact.h"

#include "core/core_state.h"
#include "platform/messages.h"
#include "platform/settings_store.h"

#include <QRegularExpression>

namespace ixo {

QStringList ContactCheckMessages(const ContactInput& in)
{
    QStringList out;
    if (in.subject.trimmed().isEmpty())
        out << QStringLiteral("Please complete the subject field correctly before sending an email");
    if (in.email.trimmed().isEmpty())
        out << QStringLiteral("Please complete the email field before sending an email");
    if (in.message.trimmed().isEmpty())
        out << QStringLiteral("Please enter some text before sending me an email");
    // Runs only for a non-blank address, so a blank one gets just the completion message. "abc"
    // gets this message, while "a.b@c" passes here although IsPlainMailAddress rejects it.
    if (!in.email.trimmed().isEmpty() && (!in.email.contains(QLatin1Char('@')) || !in.email.contains(QLatin1Char('.'))))
        out << QStringLiteral("Please enter a valid reply email address before sending the email");
    return out;
}

bool CheckItsGood(const ContactInput& in)
{
    const QStringList messages = ContactCheckMessages(in);
    for (const QString& m : messages) {
        // The title is chosen by the message's opening words, so this prefix must match the
        // address message built in ContactCheckMessages.
        const bool address = m.startsWith(QLatin1String("Please enter a valid reply"));
        platform::MsgBox(m, platform::MsgButtons::Ok, platform::MsgIcon::Exclamation,
                         address ? QStringLiteral("Email address is incorrect")
                                 : QStringLiteral("Information not complete"));
    }
    return messages.isEmpty();
}

bool IsPlainMailAddress(const QString& address)
{
    static const QRegularExpression re(
        QStringLiteral(R"(^[A-Za-z0-9!#$%&'*+/=?^_`{|}~.-]+@[A-Za-z0-9-]+(\.[A-Za-z0-9-]+)+$)"));
    return address.size() <= 254 && re.match(address).hasMatch() && !address.contains(QLatin1String(".."));
}

QString ContactNotSentText(const platform::MailResult& result)
{
    return QStringLiteral("Your message could not be sent. ") + result.error +
           QStringLiteral(" Your text is kept: press Send to try again.");
}

QString SupportMailbox() { return QStringLiteral("support@ixoran.example"); }

void RememberContactAddress(const QString& email)
{
    const QString section = QStringLiteral("Settings");
    const QString key = QStringLiteral("TxtEmail");
    const QString stored = platform::GetSetting(RegAppName, section, key, QStringLiteral("none"));
    // Any stored value but "False" is overwritten, so a remembered address follows the latest one
    // sent. On a first Send the value is "none": the address is written here and then rewritten by
    // the answer below.
    if (stored != QLatin1String("False"))
        platform::SaveSetting(RegAppName, section, key, email);
    if (stored == QLatin1String("none")) {
        const bool yes = platform::MsgBox(QStringLiteral("Do you wish Ixo to remember this email addres so it is "
                                                         "pre-populated in the future?"),
                                          platform::MsgButtons::YesNo) == platform::MsgResult::Yes;
        // A "No" stores "False", which stops both this question and any later saves.
        platform::SaveSetting(RegAppName, section, key, yes ? email : QStringLiteral("False"));
    }
}

QString RememberedContactAddress()
{
    const QString v = platform::GetSetting(RegAppName, QStringLiteral("Settings"), QStringLiteral("TxtEmail"),
                                           QStringLiteral("none"));
    return v == QLatin1String("False") || v == QLatin1String("none") ? QString() : v;
}

} // namespace ixo
