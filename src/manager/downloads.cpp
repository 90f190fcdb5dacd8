/*
 * Builds the update server's remote paths, checks downloaded catalogues, draw files, update lists,
 * wheel files and help documents, and downloads a file so that the local copy is replaced only by
 * a whole file that passed its check. GetFiles is the single download path: it streams into a part
 * file beside the target, runs the given Check on that file by name, then commits it over the
 * target. GetLatestList and DownloadGame wrap GetFiles with the catalogue and draw file checks and
 * turn its outcome into a status line. The Check* functions run the same checks on bytes in memory
 * through a scratch file. GamesOfRegion reads the catalogue a download put in place to list one
 * region's games.
 */
#include "manager/downloads.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cmath>
#include <cstdio>
#include <functional>

#include "core/core_state.h"
#include "core/date_choice.h"
#include "core/file_access.h"
#include "core/ini.h"
#include "core/ini_lines.h"
#include "platform/part_files.h"
#include "core/whole_files.h"
#include "core/number_text.h"
#include "core/text_files.h"
#include "core/wheel_rules.h"
#include "database/draw_file.h"
#include "database/draw_stats.h"
#include "manager/server_settings.h"

namespace ixo::manager {

namespace {

// Runs a file check on bytes written to a scratch file.
QString checkBytes(const QByteArray& bytes, const std::function<QString(const QString&)>& check)
{
    // The checks read by path, so the bytes go to a scratch file first. The flush makes every byte
    // visible to a check that reopens the file by name. The QTemporaryFile deletes the scratch
    // file when it goes out of scope.
    QTemporaryFile f(QDir::tempPath() + QStringLiteral("/ixo_check_XXXXXX.ini"));
    if (!f.open() || f.write(bytes) != bytes.size() || !f.flush())
        return QStringLiteral("The downloaded file could not be checked.");
    return check(f.fileName());
}

// True only for a non-empty run of ASCII 0-9. Signs, blanks and digits of other scripts all fail,
// so "12 " or "-3" is refused.
bool allDigits(const QString& s)
{
    if (s.isEmpty())
        return false;
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// "" when the downloaded file is text the readers read; else why it is
// refused (a file saved as UTF-16, say, reads as nothing at all).
QString NotTextRefusal(const QString& path, const char* what)
{
    // Every Refusal check except the PDF one starts here. A file the line readers would see as
    // empty is refused, naming its text form, before any key is looked for.
    const TextForm form = TextFormOfFile(path);
    if (IsText(form))
        return {};
    return QStringLiteral("The downloaded ") + QLatin1String(what) + QStringLiteral(" is not saved as plain text (") +
           TextFormName(form) + QStringLiteral("), so Ixo cannot read it. The server's file must be saved as ANSI or UTF-8.");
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
    // The fallback folder is used when normalising leaves nothing. A trailing slash is added when
    // missing, so callers can append a file name directly.
    QString folder = platform::NormaliseRemotePath(drawFilesFolder);
    if (folder.isEmpty())
        folder = QLatin1String(kRemoteDrawFolderFallback);
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

QString RemoteDrawFilePath(const QString& drawFilesFolder, const QString& id)
{
    // The id is trimmed and must be one to nine ASCII digits. " 511 " gives the draw folder
    // followed by "511.ixodb"; "51a" or a ten-digit id gives "", which DownloadGame treats as no
    // game chosen.
    const QString t = id.trimmed();
    if (!allDigits(t) || t.size() > 9)
        return {};
    return RemoteDrawFolder(drawFilesFolder) + t + QStringLiteral(".ixodb");
}

QString CatalogueFileRefusal(const QString& path)
{
    if (const QString why = NotTextRefusal(path, "game catalogue"); !why.isEmpty())
        return why;
    // Region sections are flagged by number in vectors sized to this bound. A section named 100000
    // or more is never recorded, so a Regions count that reaches it fails as a missing region.
    constexpr int kMostRegions = 100000;
    bool settings = false, inSettings = false, regionsSeen = false;
    QString regions;
    std::vector<bool> region(kMostRegions, false);
    std::vector<bool> games(kMostRegions, false);   // the section lists a game
    int current = -1;        // the region section whose keys count (its first occurrence)
    unsigned keysSeen = 0;   // D1..D10 met in it (the first of a name counts)
    const bool read = ScanIniLines(path, [&](const IniLine& l) {
        if (l.header) {
            // Only the first [DrawSettings] section is read. A repeated one matches isSettings,
            // but inSettings stays false, so its Regions key is ignored.
            const bool isSettings = l.name.compare(QLatin1String("DrawSettings"), Qt::CaseInsensitive) == 0;
            inSettings = isSettings && !settings;
            settings = settings || isSettings;
            bool ok = false;
            const int n = l.name.toInt(&ok);
            current = -1;
            // A header counts as region n only in canonical form and only the first time it
            // appears, so [07] or [+7] is not region 7. A repeated section leaves current at -1,
            // and its keys are skipped.
            if (ok && n >= 0 && n < kMostRegions && QString::number(n) == l.name && !region[size_t(n)]) {
                region[size_t(n)] = true;
                current = n;
                keysSeen = 0;
            }
        } else if (inSettings && !regionsSeen && l.key.compare(QLatin1String("Regions"), Qt::CaseInsensitive) == 0) {
            regionsSeen = true;
            regions = l.value.left(254);
        } else if (current >= 0 && l.key.size() >= 2 && l.key.size() <= 3 && l.key.front().toLower() == QLatin1Char('d')) {
            const int k = ReadCount(QStringView(l.key).sliced(1));
            // keysSeen holds one bit per key number, so only the first D3 of a section is judged.
            // Values are cut to 254 characters before they are split at "*".
            if (k >= 1 && k <= 10 && QString::number(k) == QStringView(l.key).sliced(1) && !(keysSeen & (1u << k))) {
                keysSeen |= 1u << k;
                if (IsListedGame(l.value.left(254).split(QLatin1Char('*'))))
                    games[size_t(current)] = true;
            }
        }
        // Returning true keeps the scan going to the end of the file.
        return true;
    });
    // A file the scan could not read gets the same missing-section message as one without
    // [DrawSettings].
    if (!read || !settings)
        return QStringLiteral("The downloaded game catalogue has no [DrawSettings] section.");
    if (!allDigits(regions))
        return QStringLiteral("The downloaded game catalogue gives no number of regions.");
    // More than nine digits is taken as the bound itself, which the loop then reports as a missing
    // region. The count includes 0, so Regions=3 requires sections [0] to [3], four in all.
    const qint64 n = regions.size() > 9 ? kMostRegions : regions.toLongLong();
    bool anyGame = false;
    for (qint64 s = 0; s <= n; ++s) {
        if (s >= kMostRegions || !region[size_t(s)])
            return QStringLiteral("The downloaded game catalogue lacks region %1.").arg(s);
        // One game in any required region is enough. Region sections past the count are not looked
        // at.
        anyGame = anyGame || games[size_t(s)];
    }
    if (!anyGame)
        return QStringLiteral("The downloaded game catalogue holds no games.");
    return {};
}

QString DrawFileRefusal(const QString& path, const QString& id, int pick, int pool)
{
    if (const QString why = NotTextRefusal(path, "draw file"); !why.isEmpty())
        return why;
    // The header as the loader takes it: the first [Game Information] section.
    const QString info = QString::fromLatin1(kGameInfoSection);
    // inHeader is true only inside the first [Game Information]. Once that section is passed, the
    // callback returns false at the next header, which ends the scan before the draws.
    bool headerSeen = false, inHeader = false;
    struct Key {
        const char* name;
        bool have = false;
        QString value;
    };
    // Each key keeps its first value in the header, trimmed and cut to 254 characters. A later
    // duplicate is ignored.
    Key keys[] = {{"ID"}, {"Pick"}, {"Pool"}, {"DateFormat"}, {"Region"}};
    Key &gotId = keys[0], &gotPick = keys[1], &gotPool = keys[2], &gotDates = keys[3], &gotRegion = keys[4];
    ScanIniLines(path, [&](const IniLine& l) {
        if (l.header) {
            const bool isInfo = l.name.compare(info, Qt::CaseInsensitive) == 0;
            inHeader = isInfo && !headerSeen;
            headerSeen = headerSeen || isInfo;
            return inHeader || !headerSeen;
        }
        if (inHeader)
            for (Key& k : keys)
                if (!k.have && l.key.compare(QLatin1String(k.name), Qt::CaseInsensitive) == 0) {
                    k.have = true;
                    k.value = l.value.left(254).trimmed();
                }
        return true;
    });
    if (!gotId.have || gotId.value.isEmpty())
        return QStringLiteral("The downloaded file is not a draw file.");
    // IDs are compared as text, so a header ID "0511" does not match an expected "511".
    if (gotId.value != id.trimmed())
        return QStringLiteral("The downloaded draw file is for another game (ID %1, not %2).").arg(gotId.value, id);
    // Pick and pool are compared only when the caller passes them above 0. DownloadGame passes the
    // record's fields 6 and 7, and these read as 0 when absent, which skips the test.
    if ((pick > 0 && Val(gotPick.value) != pick) || (pool > 0 && Val(gotPool.value) != pool))
        return QStringLiteral("The downloaded draw file is for another game (%1/%2, not %3/%4).")
            .arg(gotPick.value, gotPool.value)
            .arg(pick)
            .arg(pool);
    // Its draws as the loader reads them with the header's Pick (5 when missing) and date order.
    const double filePick = gotPick.have ? Val(gotPick.value) : 5;
    // A missing Pick key reads as 5. A present Pick outside 1..kMaxPick is refused, and an empty
    // "Pick=" reads as 0 and fails here.
    if (!(filePick >= 1 && filePick <= kMaxPick))
        return QStringLiteral("The downloaded file is not a draw file.");
    const QString order = DateOrderOf(gotDates.value);
    // Without a usable DateFormat, the order follows the Region. A Region beginning "us" in any
    // case, such as "USA", reads dates month first; any other Region reads them day first.
    const bool monthFirst = order.isEmpty() ? gotRegion.value.left(2).compare(QLatin1String("us"), Qt::CaseInsensitive) == 0
                                            : IsMonthFirst(order);
    // The draw section is judged with the same pick and date order the loader would use. The first
    // line that is not a draw is reported by its number.
    const DrawSectionCheck draws = CheckDrawSection(path, int(filePick), monthFirst);
    if (!draws.startFound)
        return QStringLiteral("The downloaded draw file holds no [Draw Start] line.");
    if (draws.firstNonDrawLine > 0)
        return QStringLiteral("The downloaded draw file is refused: line %1 is not a draw.").arg(draws.firstNonDrawLine);
    if (draws.draws == 0)
        return QStringLiteral("The downloaded draw file holds no draws.");
    return {};
}

QString UpdatesListRefusal(const QString& path)
{
    if (const QString why = NotTextRefusal(path, "update list"); !why.isEmpty())
        return why;
    // app is reassigned on every line, and the callback's false stops the scan at the first [App]
    // header. So app ends true only when such a header was met.
    bool app = false;
    ScanIniLines(path, [&](const IniLine& l) {
        app = l.header && l.name.compare(QLatin1String("App"), Qt::CaseInsensitive) == 0;
        return !app;
    });
    return app ? QString() : QStringLiteral("The downloaded update list is not valid.");
}

QString WheelDownloadRefusal(const QString& path)
{
    if (const QString why = NotTextRefusal(path, "wheel file"); !why.isEmpty())
        return why;
    return WheelFileRefusal(path);
}

QString HelpDocumentRefusal(const QString& path)
{
    QFile f(path);
    // Only the first four bytes are judged. A file starting "%PDF" passes; a file that cannot be
    // opened or is shorter fails.
    return f.open(QIODevice::ReadOnly) && f.read(4) == "%PDF"
               ? QString()
               : QStringLiteral("The downloaded help document is not a PDF file.");
}

QString CheckCatalogue(const QByteArray& bytes) { return checkBytes(bytes, CatalogueFileRefusal); }
QString CheckDrawFile(const QByteArray& bytes, const QString& id, int pick, int pool)
{
    // The lambda captures id and the counts by reference, which holds because it runs inside
    // checkBytes before this function returns.
    return checkBytes(bytes, [&](const QString& p) { return DrawFileRefusal(p, id, pick, pool); });
}
QString CheckUpdatesList(const QByteArray& bytes) { return checkBytes(bytes, UpdatesListRefusal); }
QString CheckWheelFile(const QByteArray& bytes) { return checkBytes(bytes, WheelDownloadRefusal); }
QString CheckHelpDocument(const QByteArray& bytes) { return checkBytes(bytes, HelpDocumentRefusal); }

bool ReplaceFile(const QString& target, const QByteArray& bytes)
{
    return WriteWholeFile(target, bytes);
}

DownloadOutcome GetFiles(platform::FtpSession& session, const QString& remotePath, const QString& target,
                         const Check& check, const platform::FtpProgress& progress,
                         const std::atomic<bool>* cancel)
{
    // The steps run in a fixed order: clear stale parts, make a part file, fill it, flush, check,
    // commit. Each failure returns before the target is touched.
    DownloadOutcome out;
    const QFileInfo info(target);
    RemoveStalePartFiles(target);   // left by a download that was killed
    const std::unique_ptr<QTemporaryFile> held = CreatePartFile(target, false);
    // A null part file means none could be made beside the target, and this is reported as the
    // target's folder not being writable.
    if (!held) {
        out.status = DownloadStatus::WriteFailed;
        out.message = QStringLiteral("The folder cannot be written: ") + info.absolutePath();
        return out;
    }
    QTemporaryFile& temp = *held;
    // The sink returns false on a short write, so a full disk ends the transfer instead of leaving
    // a silently truncated file.
    const platform::FtpSink sink = [&temp](const char* data, qint64 n) { return temp.write(data, n) == n; };
    const platform::FtpResult r = session.Download(remotePath, sink, progress, cancel);
    out.ftp = r.status;
    if (!r.ok()) {
        // FTP failures collapse to three outcomes. Cancelled and WriteFailed keep their meaning,
        // and every other status, NotFound included, becomes Failed. out.ftp keeps the exact
        // status for failureText.
        out.status = r.status == platform::FtpStatus::Cancelled ? DownloadStatus::Cancelled
                     : r.status == platform::FtpStatus::WriteFailed ? DownloadStatus::WriteFailed
                                                                    : DownloadStatus::Failed;
        out.message = platform::FtpStatusText(r.status);
        return out;   // the temporary file goes with `held`
    }
    // Flushing before the check lets the check, which reopens the file by name, see every byte
    // received.
    if (!temp.flush()) {
        out.status = DownloadStatus::WriteFailed;
        out.message = platform::FtpStatusText(platform::FtpStatus::WriteFailed);
        return out;
    }
    // An empty Check accepts any file that arrived whole.
    if (check) {
        const QString why = check(temp.fileName());
        if (!why.isEmpty()) {
            out.status = DownloadStatus::Rejected;
            out.message = why;
            return out;
        }
    }
    // A new file gets the owner's default rights, as every file the program makes.
    if (!CommitTemporaryFile(temp, temp.fileName(), target, {})) {
        out.status = DownloadStatus::WriteFailed;
        out.message = QStringLiteral("The downloaded file could not replace ") + target;
        return out;
    }
    // After the commit, the destructor of held must not delete the file.
    temp.setAutoRemove(false);
    out.status = DownloadStatus::Ok;
    return out;
}

} // namespace ixo::manager

namespace ixo::manager {

bool IsListedGame(const QStringList& fields)
{
    // A record split at "*" is listed when its sixth field (index 5) is exactly "Y", case
    // included. value() gives an empty string past the end instead of indexing out of range.
    return fields.size() >= 5 && fields.value(5) == QLatin1String("Y");
}

QStringList RegionCodes()
{
    // A fixed list of 32 codes. GamesOfRegion compares a chosen code with field 1 of each record
    // as exact text.
    return {"AU", "BE", "BR", "CA", "CH", "DE", "ES", "FI", "FR", "GR", "HK", "IE", "IT", "JP", "MX", "NG",
            "NZ", "PL", "PR", "PT", "RI", "RO", "SE", "SG", "TR", "TT", "TW", "UG", "UK", "USA", "ZA", "ZW"};
}

std::vector<CatalogueGame> GamesOfRegion(const QString& cataloguePath, const QString& code)
{
    std::vector<CatalogueGame> out;
    if (cataloguePath.isEmpty() || code.isEmpty())
        return out;
    const IniSnapshot cat = IniSnapshot::Load(cataloguePath);
    // Regions is rounded to the nearest whole number. A value outside 0..32767 gives 0, so only
    // section [0] is scanned.
    const double n = std::nearbyint(Val(cat.value(QStringLiteral("DrawSettings"), QStringLiteral("Regions"))));
    const int regions = n >= 0 && n <= 32767 ? int(n) : 0;
    for (int s = 0; s <= regions; ++s) {
        const QString section = QString::number(s);
        for (int k = 1; k <= 10; ++k) {
            const QString key = QStringLiteral("D") + QString::number(k);
            const QStringList f = cat.value(section, key).split(QLatin1Char('*'));
            // IsListedGame accepts only records with a sixth field, so f[1] exists here. The code
            // must match exactly: "uk" does not match "UK".
            if (!IsListedGame(f) || f[1] != code)
                continue;
            // Games come out in section order, then D1 to D10 within a section. Each carries its
            // section's DateFormat.
            out.push_back({section, key, f, cat.value(section, QStringLiteral("DateFormat"))});
        }
    }
    return out;
}

namespace {
const QString kNotFound1 = QStringLiteral("Failed to get the list of latest updates from the server");
const QString kNotFound2 = QStringLiteral("Sorry..... please try again later!");

// NotFound gets a fixed two-sentence text. Any other failure shows the download's own message,
// such as a check's refusal reason.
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
    // The catalogue check runs on the part file. A refused catalogue therefore leaves the local
    // one as it was, and GamesOfRegion keeps reading the old list.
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
    // The draw file is named after field 0 of the record. An ID that is not digits gives no remote
    // path and the same please-choose message as having no game at all.
    const QString id = game.field(0).trimmed();
    const QString remote = RemoteDrawFilePath(drawFilesFolder, id);
    if (remote.isEmpty() || game.fields.isEmpty())
        return {false, QStringLiteral("Please choose a game from the list first.")};
    // Fields 6 and 7 give the expected pick and pool. A missing field reads as 0, which
    // DrawFileRefusal then does not compare.
    const int pick = int(Val(game.field(6))), pool = int(Val(game.field(7)));
    // The local copy is named <ID>.ixodb, the extension ListDrawFiles lists as the default kind.
    const DownloadOutcome out = GetFiles(
        session, remote, databasesFolder + QLatin1Char('/') + id + QStringLiteral(".ixodb"),
        [&](const QString& path) { return DrawFileRefusal(path, id, pick, pool); }, progress, cancel);
    if (out.ok())
        return {true, QStringLiteral("The ") + game.field(1) + QLatin1Char(' ') + game.field(4) +
                          QStringLiteral(" Draw has been downloaded...")};
    return {false, failureText(out)};
}

} // namespace ixo::manager
