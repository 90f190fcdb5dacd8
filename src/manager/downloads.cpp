#include "manager/downloads.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cmath>
#include <cstdio>

#include "core/core_state.h"
#include "core/file_access.h"
#include "core/ini.h"
#include "core/number_text.h"
#include "database/draw_file.h"
#include "manager/server_settings.h"

namespace ixo::manager {

namespace {

// The INI view of downloaded bytes (written to a scratch file the INI engine reads).
IniSnapshot snapshotOf(const QByteArray& bytes)
{
    QTemporaryFile f(QDir::tempPath() + QStringLiteral("/ixo_check_XXXXXX.ini"));
    if (!f.open())
        return {};
    f.write(bytes);
    f.close();
    return IniSnapshot::Load(f.fileName());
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

QString CheckCatalogue(const QByteArray& bytes)
{
    const IniSnapshot ini = snapshotOf(bytes);
    if (!ini.hasSection(QStringLiteral("DrawSettings")))
        return QStringLiteral("The downloaded game catalogue has no [DrawSettings] section.");
    const QString regions = ini.value(QStringLiteral("DrawSettings"), QStringLiteral("Regions"));
    if (!allDigits(regions))
        return QStringLiteral("The downloaded game catalogue gives no number of regions.");
    const int n = regions.toInt();
    for (int s = 0; s <= n; ++s)
        if (!ini.hasSection(QString::number(s)))
            return QStringLiteral("The downloaded game catalogue lacks region %1.").arg(s);
    return {};
}

QString CheckDrawFile(const QByteArray& bytes, const QString& id, int pick, int pool)
{
    const IniSnapshot ini = snapshotOf(bytes);
    const QString info = QString::fromLatin1(kGameInfoSection);
    const QString gotId = ini.value(info, QStringLiteral("ID")).trimmed();
    const QString gotPick = ini.value(info, QStringLiteral("Pick")).trimmed();
    const QString gotPool = ini.value(info, QStringLiteral("Pool")).trimmed();
    if (gotId != id.trimmed())
        return QStringLiteral("The downloaded draw file is for another game (ID %1, not %2).").arg(gotId, id);
    if ((pick > 0 && Val(gotPick) != pick) || (pool > 0 && Val(gotPool) != pool))
        return QStringLiteral("The downloaded draw file is for another game (%1/%2, not %3/%4).")
            .arg(gotPick, gotPool).arg(pick).arg(pool);
    if (!DecodeDrawText(bytes).contains(QLatin1String(kDrawStartMarker), Qt::CaseInsensitive))
        return QStringLiteral("The downloaded draw file holds no [Draw Start] line.");
    return {};
}

QString CheckUpdatesList(const QByteArray& bytes)
{
    return snapshotOf(bytes).hasSection(QStringLiteral("App")) ? QString()
                                                               : QStringLiteral("The downloaded update list is not valid.");
}

QString CheckWheelFile(const QByteArray& bytes)
{
    return snapshotOf(bytes).hasSection(QStringLiteral("Version")) ? QString()
                                                                   : QStringLiteral("The downloaded wheel file is not valid.");
}

QString CheckHelpDocument(const QByteArray& bytes)
{
    return bytes.startsWith("%PDF") ? QString() : QStringLiteral("The downloaded help document is not a PDF file.");
}

bool ReplaceFile(const QString& target, const QByteArray& bytes)
{
    return WriteWholeFile(target, bytes, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                             QFileDevice::ReadOther);
}

DownloadOutcome VerifiedDownload(platform::FtpSession& session, const QString& remotePath, const QString& target,
                                 const Check& check, const platform::FtpProgress& progress,
                                 const std::atomic<bool>* cancel)
{
    DownloadOutcome out;
    const QFileInfo info(target);
    QTemporaryFile temp(info.absolutePath() + QLatin1Char('/') + info.fileName() + QStringLiteral(".XXXXXX.part"));
    if (!temp.open()) {
        out.status = DownloadStatus::WriteFailed;
        out.message = QStringLiteral("The folder cannot be written: ") + info.absolutePath();
        return out;
    }
    const platform::FtpSink sink = [&temp](const char* data, qint64 n) { return temp.write(data, n) == n; };
    const platform::FtpResult r = session.Download(remotePath, sink, progress, cancel);
    out.ftp = r.status;
    if (!r.ok()) {
        out.status = r.status == platform::FtpStatus::Cancelled ? DownloadStatus::Cancelled
                     : r.status == platform::FtpStatus::WriteFailed ? DownloadStatus::WriteFailed
                                                                    : DownloadStatus::Failed;
        out.message = platform::FtpStatusText(r.status);
        return out;   // the temporary file goes with `temp`
    }
    if (!temp.flush()) {
        out.status = DownloadStatus::WriteFailed;
        out.message = platform::FtpStatusText(platform::FtpStatus::WriteFailed);
        return out;
    }
    temp.seek(0);
    const QByteArray bytes = temp.readAll();
    if (check) {
        const QString why = check(bytes);
        if (!why.isEmpty()) {
            out.status = DownloadStatus::Rejected;
            out.message = why;
            return out;
        }
    }
    QFileDevice::Permissions perms = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                     QFileDevice::ReadOther;
    if (info.exists())
        perms = QFile::permissions(target);
    temp.setPermissions(perms);
    temp.close();
    if (std::rename(QFile::encodeName(temp.fileName()).constData(), QFile::encodeName(target).constData()) != 0) {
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
    const DownloadOutcome out = VerifiedDownload(session, RemoteCataloguePath(), cataloguePath, CheckCatalogue,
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
    const DownloadOutcome out = VerifiedDownload(
        session, remote, databasesFolder + QLatin1Char('/') + id + QStringLiteral(".ixodb"),
        [&](const QByteArray& b) { return CheckDrawFile(b, id, pick, pool); }, progress, cancel);
    if (out.ok())
        return {true, QStringLiteral("The ") + game.field(1) + QLatin1Char(' ') + game.field(4) +
                          QStringLiteral(" Draw has been downloaded...")};
    return {false, failureText(out)};
}

} // namespace ixo::manager
