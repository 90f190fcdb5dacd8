/*
 * Converts between the stored endpoint table and the settings the Servers page edits, checks those
 * settings, saves them, and runs quick connection tests. ServerSettingsOf splits the stored
 * "host:port" text with SplitHostPort, and WithServerSettings joins it back with JoinHostPort, so
 * a default port is never written out. SaveServerSettings runs CheckServerSettings first and
 * writes the table only when that returns empty text. UpdateServerOf and MailServerOf build the
 * transfer objects straight from the table. The two test functions shorten waits on a copy of the
 * server and turn the resulting status into a sentence.
 */
#include "manager/server_settings.h"

#include "core/ini_details.h"
#include "core/number_text.h"
#include "core/text_routines.h"
#include "manager/downloads.h"
#include "manager/draw_files.h"

namespace ixo::manager {

namespace {

// True when any character is below 0x20 (tab, line feed and the other C0 controls) or is 0x7f; an
// empty string gives false.
bool hasControl(const QString& s)
{
    for (QChar c : s)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return true;
    return false;
}

// A host name or address: no blanks, no path, no login part.
bool usableHost(const QString& host)
{
    // An empty host fails here, but CheckServerSettings only calls this for non-empty hosts,
    // because an empty host there means no server is set.
    if (host.isEmpty() || hasControl(host))
        return false;
    for (QChar c : host)
        if (c.isSpace() || c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char('@'))
            return false;
    return true;
}

QString withoutScheme(QString text)
{
    text = text.trimmed();
    for (const char* scheme : {"ftp://", "smtp://"})
        if (text.startsWith(QLatin1String(scheme), Qt::CaseInsensitive))
            return text.mid(int(qstrlen(scheme)));
    return text;
}

} // namespace

HostPort SplitHostPort(const QString& text, int defaultPort)
{
    HostPort out{withoutScheme(text), defaultPort};
    while (out.host.endsWith(QLatin1Char('/')))
        out.host.chop(1);
    // The last colon counts only after any ']'; an unbracketed host with two or more colons is
    // taken as an IPv6 address with no port.
    const qsizetype colon = out.host.lastIndexOf(QLatin1Char(':'));
    const qsizetype bracket = out.host.lastIndexOf(QLatin1Char(']'));
    // "::1" alone has no port; "[::1]:21" has one.
    if (colon > 0 && colon > bracket && (bracket >= 0 || out.host.count(QLatin1Char(':')) == 1)) {
        bool ok = false;
        const int port = out.host.mid(colon + 1).toInt(&ok);
        if (ok && port > 0 && port <= 65535)
            out.port = port;
        // The text after the colon is cut even when it is not a valid port, so "host:abc" or
        // "host:70000" gives host "host" with defaultPort.
        out.host.truncate(colon);
    }
    return out;
}

// A host holding ':' that does not already start with '[' gets brackets, so ("::1", 2121) gives
// "[::1]:2121", which SplitHostPort reads back as "[::1]" and 2121. A port equal to defaultPort,
// or not positive, is left out: ("h", 21, 21) gives "h".
QString JoinHostPort(const QString& host, int port, int defaultPort)
{
    const QString h = host.trimmed();
    if (h.isEmpty())
        return {};
    const QString shown = h.contains(QLatin1Char(':')) && !h.startsWith(QLatin1Char('[')) ? '[' + h + ']' : h;
    return port == defaultPort || port <= 0 ? shown : shown + QLatin1Char(':') + QString::number(port);
}

// Both password fields stay nullopt, so saving this result unchanged keeps the stored passwords.
ServerSettings ServerSettingsOf(const EndpointTableRecord& t)
{
    using E = EndpointTableRecord;
    ServerSettings s;
    const HostPort ftp = SplitHostPort(t[E::UpdateServerHost], kDefaultFtpPort);
    s.ftpHost = ftp.host;
    s.ftpPort = ftp.port;
    s.ftpUser = t[E::UpdateServerUser].trimmed();
    s.ftpAllowPlain = t.UpdateServerPlainAllowed;
    s.updatesListPath = t[E::UpdatesListPath].trimmed();
    s.drawFilesFolder = t[E::DrawFilesFolder].trimmed();
    const HostPort smtp = SplitHostPort(t[E::SmtpServer], kDefaultSmtpPort);
    s.smtpHost = smtp.host;
    s.smtpPort = smtp.port;
    s.smtpUser = t[E::SmtpUser].trimmed();
    // Stored values outside 1 to 600 fall back to kDefaultSmtpTimeout; int() cuts a fraction, so
    // 30.7 becomes 30.
    const double timeout = Val(t[E::SmtpTimeout]);
    s.smtpTimeout = timeout >= 1 && timeout <= 600 ? int(timeout) : kDefaultSmtpTimeout;
    s.smtpAllowPlain = t.SmtpPlainAllowed;
    s.website = t[E::WebsiteAddress].trimmed();
    return s;
}

bool HasUpdateServerPassword(const EndpointTableRecord& t)
{
    return !t[EndpointTableRecord::UpdateServerPassword].isEmpty();
}

bool HasSmtpPassword(const EndpointTableRecord& t) { return !t[EndpointTableRecord::SmtpPassword].isEmpty(); }

// The checks run in a fixed order and only the first problem is returned, so a too-long box is
// reported before a bad host or port.
QString CheckServerSettings(const ServerSettings& s)
{
    // Each box as it is stored: trimmed, a password as typed.
    struct Box {
        const char* name;
        QString text;
        int most;
    };
    // Lengths are measured on the form WithServerSettings stores: hosts without their scheme,
    // other text trimmed, passwords as typed. A nullopt password counts as empty, so it never
    // fails the length check.
    const Box boxes[] = {
        {"update server's host", withoutScheme(s.ftpHost), kMaxHostLetters},
        {"update server's user name", s.ftpUser.trimmed(), kMaxServerTextLetters},
        {"update server's password", s.ftpPassword.value_or(QString()), kMaxServerTextLetters},
        {"update list path", s.updatesListPath.trimmed(), kMaxServerTextLetters},
        {"draw files folder", s.drawFilesFolder.trimmed(), kMaxServerTextLetters},
        {"mail server's host", withoutScheme(s.smtpHost), kMaxHostLetters},
        {"mail server's user name", s.smtpUser.trimmed(), kMaxServerTextLetters},
        {"mail server's password", s.smtpPassword.value_or(QString()), kMaxServerTextLetters},
        {"web address", s.website.trimmed(), kMaxServerTextLetters},
    };
    for (const Box& b : boxes)
        if (CharacterCount(b.text) > b.most)
            return QStringLiteral("The %1 is too long: it may hold at most %2 letters.")
                .arg(QLatin1String(b.name), GroupedNumberText(b.most, 0));
    const QString ftpHost = withoutScheme(s.ftpHost);
    if (!ftpHost.isEmpty() && !usableHost(ftpHost))
        return QStringLiteral("The update server's host is not a server name: type a name such as ftp.example.com, "
                              "with no blanks, \"/\" or \"@\".");
    const QString smtpHost = withoutScheme(s.smtpHost);
    if (!smtpHost.isEmpty() && !usableHost(smtpHost))
        return QStringLiteral("The mail server's host is not a server name: type a name such as smtp.example.com, "
                              "with no blanks, \"/\" or \"@\".");
    // Both ports are checked even when their host is empty, so a page must keep a valid port in an
    // unused field.
    if (s.ftpPort < 1 || s.ftpPort > 65535 || s.smtpPort < 1 || s.smtpPort > 65535)
        return QStringLiteral("A port is a whole number from 1 to 65535.");
    if (s.smtpTimeout < 1 || s.smtpTimeout > 600)
        return QStringLiteral("The mail time-out is a number of seconds from 1 to 600.");
    for (const QString* t : {&s.ftpUser, &s.smtpUser})
        if (hasControl(*t))
            return QStringLiteral("A user name cannot hold line breaks or tabs.");
    for (const std::optional<QString>* p : {&s.ftpPassword, &s.smtpPassword})
        if (*p && hasControl(**p))
            return QStringLiteral("A password cannot hold line breaks or tabs.");
    // Only once an update host is set must the list path give non-empty text from
    // NormaliseRemotePath.
    if (!ftpHost.isEmpty() && platform::NormaliseRemotePath(s.updatesListPath).isEmpty())
        return QStringLiteral("The update list path is not usable: type the file's path on the server, "
                              "such as /Updates.ini.");
    // Any non-empty list path, even with no host set, must normalise and must not end in '/',
    // because it names a file.
    if (!s.updatesListPath.trimmed().isEmpty() &&
        (platform::NormaliseRemotePath(s.updatesListPath).isEmpty() || s.updatesListPath.trimmed().endsWith('/')))
        return QStringLiteral("The update list path names a folder, not a file: type the file's path on the server, "
                              "such as /Updates.ini.");
    if (!s.drawFilesFolder.trimmed().isEmpty() && platform::NormaliseRemotePath(s.drawFilesFolder).isEmpty())
        return QStringLiteral("The draw files folder is not usable: type a folder on the server, such as /Databases/, "
                              "or leave it empty.");
    // A non-empty web address fails when SiteAddress gives empty text for it.
    if (!s.website.trimmed().isEmpty() && SiteAddress(s.website).isEmpty())
        return QStringLiteral("The web address must begin with http:// or https://.");
    return {};
}

// The table comes in by value, and the changed copy is returned without any checks. A password is
// written only when its optional holds a value, and "" stores empty text, which
// HasUpdateServerPassword then reads as no password.
EndpointTableRecord WithServerSettings(EndpointTableRecord t, const ServerSettings& s)
{
    using E = EndpointTableRecord;
    t[E::UpdateServerHost] = JoinHostPort(withoutScheme(s.ftpHost), s.ftpPort, kDefaultFtpPort);
    t[E::UpdateServerUser] = s.ftpUser.trimmed();
    if (s.ftpPassword)
        t[E::UpdateServerPassword] = *s.ftpPassword;
    t.UpdateServerPlainAllowed = s.ftpAllowPlain;
    t[E::UpdatesListPath] = s.updatesListPath.trimmed();
    t[E::DrawFilesFolder] = s.drawFilesFolder.trimmed();
    t[E::SmtpServer] = JoinHostPort(withoutScheme(s.smtpHost), s.smtpPort, kDefaultSmtpPort);
    t[E::SmtpUser] = s.smtpUser.trimmed();
    if (s.smtpPassword)
        t[E::SmtpPassword] = *s.smtpPassword;
    t[E::SmtpTimeout] = QString::number(s.smtpTimeout);
    t.SmtpPlainAllowed = s.smtpAllowPlain;
    t[E::WebsiteAddress] = s.website.trimmed();
    return t;
}

QString SaveServerSettings(const ServerSettings& s)
{
    const QString why = CheckServerSettings(s);
    if (!why.isEmpty())
        return why;
    // Builds on the current EndpointTable and hands the result to SaveEndpointTable once; a false
    // result becomes the settings-folder sentence.
    if (!SaveEndpointTable(WithServerSettings(EndpointTable, s)))
        return QStringLiteral("The server settings could not be saved: the settings folder cannot be written.");
    return {};
}

// The host keeps the stored text as it is, with the port included when one was stored. No timeout
// field is set here.
platform::FtpServer UpdateServerOf(const EndpointTableRecord& t)
{
    platform::FtpServer s;
    s.host = t[EndpointTableRecord::UpdateServerHost].trimmed();
    s.user = t[EndpointTableRecord::UpdateServerUser].trimmed();
    s.password = t[EndpointTableRecord::UpdateServerPassword];
    s.allowPlain = t.UpdateServerPlainAllowed;
    return s;
}

platform::MailServer MailServerOf(const EndpointTableRecord& t)
{
    platform::MailServer s;
    s.host = t[EndpointTableRecord::SmtpServer].trimmed();
    // Same 1-to-600 rule as ServerSettingsOf; an out-of-range or unreadable value falls back to
    // kDefaultSmtpTimeout.
    const double timeout = Val(t[EndpointTableRecord::SmtpTimeout]);
    s.timeoutSeconds = timeout >= 1 && timeout <= 600 ? timeout : kDefaultSmtpTimeout;
    s.user = t[EndpointTableRecord::SmtpUser].trimmed();
    s.password = t[EndpointTableRecord::SmtpPassword];
    s.allowPlain = t.SmtpPlainAllowed;
    return s;
}

// missing is used only by NotFound and BadPath. ConnectFailed and TransferFailed share one
// sentence, and any status not listed falls back to platform::FtpStatusText.
QString UpdateServerTestText(platform::FtpStatus status, const QString& missing)
{
    using platform::FtpStatus;
    switch (status) {
    case FtpStatus::Ok:
        return QStringLiteral("Connected: the server took the user name and password, and the update list and the "
                              "draw files folder are there.");
    case FtpStatus::NoHost: return QStringLiteral("No update server is set: type its host first.");
    case FtpStatus::LoginFailed:
        return QStringLiteral("The server answered, but refused the user name or password.");
    case FtpStatus::ConnectFailed:
    case FtpStatus::TransferFailed:
        return QStringLiteral("No answer from the server. Check the host, the port and your connection.");
    case FtpStatus::NotFtpServer:
        return QStringLiteral("Something answered, but it is not an FTP server. Check the host and the port.");
    case FtpStatus::NoEncryption:
        return QStringLiteral("The server offers no encryption, so the password was not sent. Tick \"Allow plain "
                              "(unencrypted) connections\" to send it anyway.");
    case FtpStatus::NotFound:
        return QStringLiteral("Connected, but %1 was not found on the server.").arg(missing);
    case FtpStatus::BadPath: return QStringLiteral("Connected, but %1 is not a usable path.").arg(missing);
    default: return platform::FtpStatusText(status);
    }
}

QString TestUpdateServer(const platform::FtpServer& server, const QString& updatesListPath,
                         const QString& drawFilesFolder)
{
    // Works on a copy, so the caller's limits are untouched. The connect wait is capped at 10
    // seconds and the stall limit at 15, and smaller values are kept.
    platform::FtpServer quick = server;
    quick.connectTimeoutSeconds = std::min(quick.connectTimeoutSeconds, 10.0);
    quick.stallSeconds = std::min(quick.stallSeconds, 15.0);
    platform::FtpSession session(quick);
    // The steps run in order (login, list lookup, draw-folder lookup), and the first failure is
    // returned. An empty list path is reported as BadPath without any lookup.
    const platform::FtpResult login = session.Connect();
    if (!login.ok())
        return UpdateServerTestText(login.status);
    const QString list = updatesListPath.trimmed();
    const QString listName = QStringLiteral("the update list \"%1\"").arg(list);
    if (list.isEmpty())
        return UpdateServerTestText(platform::FtpStatus::BadPath, listName);
    const platform::FtpResult found = session.Lookup(list);
    if (!found.ok())
        return UpdateServerTestText(found.status, listName);
    // The same RemoteDrawFolder result is both looked up and quoted in the message.
    const QString folder = RemoteDrawFolder(drawFilesFolder);
    const platform::FtpResult there = session.LookupFolder(folder);
    if (!there.ok())
        return UpdateServerTestText(there.status, QStringLiteral("the draw files folder \"%1\"").arg(folder));
    return UpdateServerTestText(platform::FtpStatus::Ok);
}

QString MailServerTestText(platform::MailStatus status)
{
    using platform::MailStatus;
    switch (status) {
    case MailStatus::Ok: return QStringLiteral("Connected: the mail server is ready to send.");
    case MailStatus::NoServer: return QStringLiteral("No mail server is set: type its host first.");
    case MailStatus::NoAnswer:
        return QStringLiteral("No answer from the mail server. Check the host, the port and your connection.");
    case MailStatus::LoginFailed:
        return QStringLiteral("The mail server answered, but refused the user name or password.");
    case MailStatus::NoEncryption:
        return QStringLiteral("The mail server offers no encryption, so the password was not sent. Tick \"Allow plain "
                              "(unencrypted) connections\" to send it anyway.");
    case MailStatus::NotMailServer:
        return QStringLiteral("Something answered, but it is not a mail (SMTP) server. Check the host and the port.");
    default: return platform::MailStatusText(status);
    }
}

QString TestMailServer(const platform::MailServer& server)
{
    // A time-out of zero, below zero or above 15 becomes 15: 60 gives 15, while 8 stays 8.
    platform::MailServer quick = server;
    if (quick.timeoutSeconds <= 0 || quick.timeoutSeconds > 15)
        quick.timeoutSeconds = 15;
    return MailServerTestText(platform::CheckMailServer(quick).status);
}

} // namespace ixo::manager
