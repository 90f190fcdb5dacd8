#pragma once
// The servers a player sets: the update server (FTP), the mail server (SMTP) and
// the web address, as the Servers page edits them and the endpoint store keeps
// them. Passwords are never handed back for display: a page sends a new one or
// keeps the stored one.
#include <QString>
#include <optional>

#include "core/core_state.h"
#include "platform/ftp.h"
#include "platform/mail.h"

namespace ixo::manager {

inline constexpr int kDefaultFtpPort = 21;
inline constexpr int kDefaultSmtpPort = 25;
inline constexpr int kDefaultSmtpTimeout = 60;
// The most letters (as a reader counts them) a box of the page may hold: a
// server name as the name system allows, any other text a sane bound.
inline constexpr int kMaxHostLetters = 253;
inline constexpr int kMaxServerTextLetters = 1000;

struct ServerSettings {
    QString ftpHost;
    int ftpPort = kDefaultFtpPort;
    QString ftpUser;
    bool ftpAllowPlain = false;
    QString updatesListPath;
    QString drawFilesFolder;

    QString smtpHost;
    int smtpPort = kDefaultSmtpPort;
    QString smtpUser;
    int smtpTimeout = kDefaultSmtpTimeout;
    bool smtpAllowPlain = false;

    QString website;

    // nullopt keeps the stored password; "" removes it; any other text replaces it.
    std::optional<QString> ftpPassword;
    std::optional<QString> smtpPassword;
};

// "host:port" split; a missing or unreadable port gives defaultPort. A leading
// "ftp://" or "smtp://" is dropped.
struct HostPort {
    QString host;
    int port = 0;
};
HostPort SplitHostPort(const QString& text, int defaultPort);
// "host" when port is defaultPort, else "host:port"; "" when host is empty.
QString JoinHostPort(const QString& host, int port, int defaultPort);

// What the page shows for the stored table (passwords left out).
ServerSettings ServerSettingsOf(const EndpointTableRecord& table);
// Whether a password is stored for each server (the page says so, never shows it).
bool HasUpdateServerPassword(const EndpointTableRecord& table);
bool HasSmtpPassword(const EndpointTableRecord& table);

// "" when the settings can be stored, else what to change, in a player's words;
// a box that holds too much is named with the most it may hold.
QString CheckServerSettings(const ServerSettings& s);
// base with the settings applied (unchanged passwords kept).
EndpointTableRecord WithServerSettings(EndpointTableRecord base, const ServerSettings& s);
// Checks, then writes the endpoint store once; "" on success, else why not.
QString SaveServerSettings(const ServerSettings& s);

// The servers as the transfers use them.
platform::FtpServer UpdateServerOf(const EndpointTableRecord& table);
platform::MailServer MailServerOf(const EndpointTableRecord& table);

// "Test connection": connects, logs in and looks for the update list and the
// draw files folder (blocks; run it off the interface thread). A player's sentence.
QString TestUpdateServer(const platform::FtpServer& server, const QString& updatesListPath,
                         const QString& drawFilesFolder);
// Connects and logs in to the mail server without sending anything (blocks).
QString TestMailServer(const platform::MailServer& server);
// The sentences themselves, for each outcome.
QString UpdateServerTestText(platform::FtpStatus status, const QString& missing = {});
QString MailServerTestText(platform::MailStatus status);

} // namespace ixo::manager
