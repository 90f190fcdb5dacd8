#pragma once
// Downloads from the update server: the remote path rule shared by the download
// manager and the live update, the checks a downloaded file must pass, and the
// verified download that replaces a local file only with a complete, checked copy.
#include <QByteArray>
#include <QString>
#include <atomic>
#include <functional>
#include <vector>
#include <QStringList>

#include "platform/ftp.h"

namespace ixo::manager {

// The configured update server (entries 1..3 and its plain-connection choice).
platform::FtpServer UpdateServerFromEndpoints();

// Fixed remote files.
inline constexpr const char* kRemoteSettingsFolder = "/httpdocs/settings/";
inline constexpr const char* kRemoteDrawFolderFallback = "/httpdocs/LotFiles/";
QString RemoteCataloguePath();  // "/httpdocs/settings/drawsettings.ini"
// The draw files folder (DrawFilesFolder, else the fallback), normalised, ending in "/".
QString RemoteDrawFolder(const QString& drawFilesFolder);
// Folder + id + ".ixodb"; "" when id is not all digits.
QString RemoteDrawFilePath(const QString& drawFilesFolder, const QString& id);

// Checks of a downloaded file, read from the file line by line (bounded memory);
// each returns "" when the file passes, else the reason. A UTF-8 mark is read
// past; a text file saved as UTF-16 or UTF-32 is refused as such.
// [DrawSettings], Regions, every region section, and at least one game the lists show.
QString CatalogueFileRefusal(const QString& path);
// Header (first [Game Information]: ID, Pick, Pool), then the draw section as the
// loader reads it: every field up to the end of the draw list is a draw, and
// there is at least one.
QString DrawFileRefusal(const QString& path, const QString& id, int pick, int pool);
QString UpdatesListRefusal(const QString& path);      // an [App] section
QString WheelDownloadRefusal(const QString& path);    // reads as wheels
QString HelpDocumentRefusal(const QString& path);     // a PDF
// The same checks on bytes (through a scratch file).
QString CheckCatalogue(const QByteArray& bytes);
QString CheckDrawFile(const QByteArray& bytes, const QString& id, int pick, int pool);
QString CheckUpdatesList(const QByteArray& bytes);
QString CheckWheelFile(const QByteArray& bytes);
QString CheckHelpDocument(const QByteArray& bytes);
// A check of the downloaded file at path.
using Check = std::function<QString(const QString& path)>;

enum class DownloadStatus { Ok, Failed, Cancelled, Rejected, WriteFailed };
struct DownloadOutcome {
    DownloadStatus status = DownloadStatus::Failed;
    platform::FtpStatus ftp = platform::FtpStatus::TransferFailed;
    QString message;   // why it failed, for the user
    bool ok() const { return status == DownloadStatus::Ok; }
};

// Streams remotePath into a temporary file beside target, checks the file,
// syncs it and renames it over target. Any failure leaves target as it was and
// removes the temporary file. A check that says no gives Rejected with its reason.
// Temporaries of target that a killed download left are removed first.
DownloadOutcome GetFiles(platform::FtpSession& session, const QString& remotePath, const QString& target,
                         const Check& check, const platform::FtpProgress& progress = {},
                         const std::atomic<bool>* cancel = nullptr);

// Replaces target by bytes through a temporary file and a rename (keeps target's
// permissions when it exists). False, and target untouched, on failure.
bool ReplaceFile(const QString& target, const QByteArray& bytes);

} // namespace ixo::manager

namespace ixo::manager {

// ---- Download manager: games of the catalogue by region code.
QStringList RegionCodes();

struct CatalogueGame {
    QString section, key;   // where the record lies
    QStringList fields;     // the record split at "*"
    QString dateFormat;     // the section's DateFormat
    QString field(int i) const { return i >= 0 && i < fields.size() ? fields[i] : QString(); }
    QString label() const { return field(3) + QLatin1Char(' ') + field(4); }
};
// A record the game lists show: at least five fields, available ("Y").
bool IsListedGame(const QStringList& fields);
// Available ("Y") records of at least five fields whose country code is code (exact).
std::vector<CatalogueGame> GamesOfRegion(const QString& cataloguePath, const QString& code);

struct ManagerResult {
    bool ok = false;
    QString status;   // the status line
};
// Replaces the local catalogue by the server's, checked.
ManagerResult GetLatestList(platform::FtpSession& session, const QString& cataloguePath,
                            const platform::FtpProgress& progress = {}, const std::atomic<bool>* cancel = nullptr);
// Downloads the game's draw file into databasesFolder/<ID>.ixodb, checked against the record.
ManagerResult DownloadGame(platform::FtpSession& session, const CatalogueGame& game, const QString& drawFilesFolder,
                           const QString& databasesFolder, const platform::FtpProgress& progress = {},
                           const std::atomic<bool>* cancel = nullptr);

} // namespace ixo::manager
