#include "manager/downloads.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cmath>
#include <cstdio>
#include <functional>

#include "core/core_state.h"
#include "core/file_access.h"
#include "core/ini.h"
#include "core/ini_lines.h"
#include "platform/part_files.h"
#include "core/whole_files.h"
#include "core/number_text.h"
#include "core/wheel_rules.h"
#include "database/draw_file.h"
#include "manager/server_settings.h"

namespace ixo::manager {

namespace {

// Runs a file check on bytes written to a scratch file.
QString checkBytes(const QByteArray& bytes, const std::function<QString(const QString&)>& check)
{
    QTemporaryFile f(QDir::tempPath() + QStringLiteral("/ixo_check_XXXXXX.ini"));
    if (!f.open() || f.write(bytes) != bytes.size() || !f.flush())
        return QStringLiteral("The downloaded file could not be checked.");
    return check(f.fileName());
}

bool allDigits(const QString& s)
{
    if (s.isEmpty())
        return false;
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

} // namespace

platform::FtpServer UpdateServerFromEndpoints()
{
    return UpdateServerOf(EndpointTable);
}

QString RemoteCataloguePath()
{
    return QLatin1String(kRemoteSettingsFolder) + QStringLiteral("drawsettings.ini");
}

QString RemoteDrawFolder(const QString& drawFilesFolder)
{
    QString folder = platform::NormaliseRemotePath(drawFilesFolder);
    if (folder.isEmpty())
        folder = QLatin1String(kRemoteDrawFolderFallback);
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

QString RemoteDrawFilePath(const QString& drawFilesFolder, const QString& id)
{
    const QString t = id.trimmed();
    if (!allDigits(t) || t.size() > 9)
        return {};
    return RemoteDrawFolder(drawFilesFolder) + t + QStringLiteral(".ixodb");
}

QString CatalogueFileRefusal(const QString& path)
{
    constexpr int kMostRegions = 100000;
    bool settings = false, inSettings = false, regionsSeen = false;
    QString regions;
    std::vector<bool> region(kMostRegions, false);
    const bool read = ScanIniLines(path, [&](const IniLine& l) {
        if (l.header) {
            const bool isSettings = l.name.compare(QLatin1String("DrawSettings"), Qt::CaseInsensitive) == 0;
            inSettings = isSettings && !settings;
            settings = settings || isSettings;
            bool ok = false;
            const int n = l.name.toInt(&ok);
            if (ok && n >= 0 && n < kMostRegions && QString::number(n) == l.name)
                region[size_t(n)] = true;
        } else if (inSettings && !regionsSeen && l.key.compare(QLatin1String("Regions"), Qt::CaseInsensitive) == 0) {
            regionsSeen = true;
            regions = l.value.left(254);
        }
        return true;
    });
    if (!read || !settings)
        return QStringLiteral("The downloaded game catalogue has no [DrawSettings] section.");
    if (!allDigits(regions))
        return QStringLiteral("The downloaded game catalogue gives no number of regions.");
    const qint64 n = regions.size() > 9 ? kMostRegions : regions.toLongLong();
    for (qint64 s = 0; s <= n; ++s)
        if (s >= kMostRegions || !region[size_t(s)])
            return QStringLiteral("The downloaded game catalogue lacks region %1.").arg(s);
    return {};
}

QString DrawFileRefusal(const QString& path, const QString& id, int pick, int pool)
{
    const QString info = QString::fromLatin1(kGameInfoSection);
    bool headerSeen = false, inHeader = false, start = false;
    QString gotId, gotPick, gotPool;
    bool haveId = false, havePick = false, havePool = false;
    const QLatin1String marker(kDrawStartMarker);
    ScanIniLines(path, [&](const IniLine& l) {
        if (l.text.contains(marker, Qt::CaseInsensitive))
            start = true;
        if (l.header) {
            const bool isInfo = l.name.compare(info, Qt::CaseInsensitive) == 0;
            inHeader = isInfo && !headerSeen;
            headerSeen = headerSeen || isInfo;
        } else if (inHeader) {
            auto take = [&](const char* key, bool& have, QString& value) {
                if (!have && l.key.compare(QLatin1String(key), Qt::CaseInsensitive) == 0) {
                    have = true;
                    value = l.value.left(254).trimmed();
                }
            };
            take("ID", haveId, gotId);
            take("Pick", havePick, gotPick);
            take("Pool", havePool, gotPool);
        }
        return !(start && headerSeen && !inHeader);   // the header and the marker are all it needs
    });
    if (gotId != id.trimmed())
        return QStringLiteral("The downloaded draw file is for another game (ID %1, not %2).").arg(gotId, id);
    if ((pick > 0 && Val(gotPick) != pick) || (pool > 0 && Val(gotPool) != pool))
        return QStringLiteral("The downloaded draw file is for another game (%1/%2, not %3/%4).")
            .arg(gotPick, gotPool).arg(pick).arg(pool);
    if (!start)
        return QStringLiteral("The downloaded draw file holds no [Draw Start] line.");
    return {};
}

QString UpdatesListRefusal(const QString& path)
{
    bool app = false;
    ScanIniLines(path, [&](const IniLine& l) {
        app = l.header && l.name.compare(QLatin1String("App"), Qt::CaseInsensitive) == 0;
        return !app;
    });
    return app ? QString() : QStringLiteral("The downloaded update list is not valid.");
}

QString WheelDownloadRefusal(const QString& path)
{
    return WheelFileRefusal(path);
}

QString HelpDocumentRefusal(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) && f.read(4) == "%PDF"
               ? QString()
               : QStringLiteral("The downloaded help document is not a PDF file.");
}

QString CheckCatalogue(const QByteArray& bytes) { return checkBytes(bytes, CatalogueFileRefusal); }
QString CheckDrawFile(const QByteArray& bytes, const QString& id, int pick, int pool)
{
    return checkBytes(bytes, [&](const QString& p) { return DrawFileRefusal(p, id, pick, pool); });
}
QString CheckUpdatesList(const QByteArray& bytes) { return checkBytes(bytes, UpdatesListRefusal); }
QString CheckWheelFile(const QByteArray& bytes) { return checkBytes(bytes, WheelDownloadRefusal); }
QString CheckHelpDocument(const QByteArray& bytes) { return checkBytes(bytes, HelpDocumentRefusal); }

bool ReplaceFile(const QString& target, const QByteArray& bytes)
{
    return WriteWholeFile(target, bytes, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                             QFileDevice::ReadOther);
}

DownloadOutcome GetFiles(platform::FtpSession& session, const QString& remotePath, const QString& target,
                         const Check& check, const platform::FtpProgress& progress,
                         const std::atomic<bool>* cancel)
{
    DownloadOutcome out;
    const QFileInfo info(target);
    RemoveStalePartFiles(target);   // left by a download that was killed
    const std::unique_ptr<QTemporaryFile> held = CreatePartFile(target, false);
    if (!held) {
        out.status = DownloadStatus::WriteFailed;
        out.message = QStringLiteral("The folder cannot be written: ") + info.absolutePath();
        return out;
    }
    QTemporaryFile& temp = *held;
    const platform::FtpSink sink = [&temp](const char* data, qint64 n) { return temp.write(data, n) == n; };
    const platform::FtpResult r = session.Download(remotePath, sink, progress, cancel);
    out.ftp = r.status;
    if (!r.ok()) {
        out.status = r.status == platform::FtpStatus::Cancelled ? DownloadStatus::Cancelled
                     : r.status == platform::FtpStatus::WriteFailed ? DownloadStatus::WriteFailed
                                                                    : DownloadStatus::Failed;
        out.message = platform::FtpStatusText(r.status);
        return out;   // the temporary file goes with `held`
    }
    if (!temp.flush()) {
        out.status = DownloadStatus::WriteFailed;
        out.message = platform::FtpStatusText(platform::FtpStatus::WriteFailed);
        return out;
    }
    if (check) {
        const QString why = check(temp.fileName());
        if (!why.isEmpty()) {
            out.status = DownloadStatus::Rejected;
            out.message = why;
            return out;
        }
    }
    const QFileDevice::Permissions perms = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                           QFileDevice::ReadGroup | QFileDevice::ReadOther;
    if (!CommitTemporaryFile(temp, temp.fileName(), target, perms)) {
        out.status = DownloadStatus::WriteFailed;
        out.message = QStringLiteral("The downloaded file could not replace ") + target;
        return out;
    }
    temp.setAutoRemove(false);
    out.status = DownloadStatus::Ok;
    return out;
}

} // namespace ixo::manager

namespace ixo::manager {

QStringList RegionCodes()
{
    return {"AU", "BE", "BR", "CA", "CH", "DE", "ES", "FI", "FR", "GR", "HK", "IE", "IT", "JP", "MX", "NG",
            "NZ", "PL", "PR", "PT", "RI", "RO", "SE", "SG", "TR", "TT", "TW", "UG", "UK", "USA", "ZA", "ZW"};
}

std::vector<CatalogueGame> GamesOfRegion(const QString& cataloguePath, const QString& code)
{
    std::vector<CatalogueGame> out;
    if (cataloguePath.isEmpty() || code.isEmpty())
        return out;
    const IniSnapshot cat = IniSnapshot::Load(cataloguePath);
    const double n = std::nearbyint(Val(cat.value(QStringLiteral("DrawSettings"), QStringLiteral("Regions"))));
    const int regions = n >= 0 && n <= 32767 ? int(n) : 0;
    for (int s = 0; s <= regions; ++s) {
        const QString section = QString::number(s);
        for (int k = 1; k <= 10; ++k) {
            const QString key = QStringLiteral("D") + QString::number(k);
            const QStringList f = cat.value(section, key).split(QLatin1Char('*'));
            if (f.size() < 5 || f[1] != code || f.value(5) != QLatin1String("Y"))
                continue;
            out.push_back({section, key, f, cat.value(section, QStringLiteral("DateFormat"))});
        }
    }
    return out;
}

namespace {
const QString kNotFound1 = QStringLiteral("Failed to get the list of latest updates from the server");
const QString kNotFound2 = QStringLiteral("Sorry..... please try again later!");

QString failureText(const DownloadOutcome& out)
{
    if (out.ftp == platform::FtpStatus::NotFound)
        return kNotFound1 + QStringLiteral(". ") + kNotFound2;
    return out.message;
}
} // namespace

ManagerResult GetLatestList(platform::FtpSession& session, const QString& cataloguePath,
                            const platform::FtpProgress& progress, const std::atomic<bool>* cancel)
{
    const DownloadOutcome out = GetFiles(session, RemoteCataloguePath(), cataloguePath, CatalogueFileRefusal,
                                         progress, cancel);
    if (out.ok())
        return {true, QStringLiteral("Update Added... Latest Draw Data is avalible from the list below")};
    return {false, failureText(out)};
}

ManagerResult DownloadGame(platform::FtpSession& session, const CatalogueGame& game, const QString& drawFilesFolder,
                           const QString& databasesFolder, const platform::FtpProgress& progress,
                           const std::atomic<bool>* cancel)
{
    const QString id = game.field(0).trimmed();
    const QString remote = RemoteDrawFilePath(drawFilesFolder, id);
    if (remote.isEmpty() || game.fields.isEmpty())
        return {false, QStringLiteral("Please choose a game from the list first.")};
    const int pick = int(Val(game.field(6))), pool = int(Val(game.field(7)));
    const DownloadOutcome out = GetFiles(
        session, remote, databasesFolder + QLatin1Char('/') + id + QStringLiteral(".ixodb"),
        [&](const QString& path) { return DrawFileRefusal(path, id, pick, pool); }, progress, cancel);
    if (out.ok())
        return {true, QStringLiteral("The ") + game.field(1) + QLatin1Char(' ') + game.field(4) +
                          QStringLiteral(" Draw has been downloaded...")};
    return {false, failureText(out)};
}

} // namespace ixo::manager
