#pragma once
// Contact form logic: the checks, the remembered address and the message.
#include <QString>
#include <QStringList>

#include "platform/mail.h"

namespace ixo {

struct ContactInput {
    QString subject;
    QString email;
    QString message;
};

// The texts of the failing checks, in order (empty when the message may be sent).
QStringList ContactCheckMessages(const ContactInput& in);
// CheckItsGood: shows each failing check's message box; true when all pass.
bool CheckItsGood(const ContactInput& in);
// A plain mailbox address (one "@", a dot in the domain, no blanks or controls).
bool IsPlainMailAddress(const QString& address);

// The support mailbox that receives every message.
QString SupportMailbox();
// The status line after a failed send: what went wrong, what to do, and that the text is kept.
QString ContactNotSentText(const platform::MailResult& result);
// Send, once the fields pass the checks: remembers the address per the user's answer.
void RememberContactAddress(const QString& email);
// The address put into the e-mail box when the form opens ("" for none/False).
QString RememberedContactAddress();

} // namespace ixo
