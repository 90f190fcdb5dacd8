/*
 * Builds the live update's offer list by comparing version keys in the downloaded Updates.ini with
 * local ini files, and downloads each chosen item through GetFiles with a check callback chosen by
 * item kind. A run calls FetchUpdatesList first to place the server list at UpdatesListPath.
 * BuildUpdateList then reads that copy, and RunUpdateItem runs once per ticked item. Draw files
 * are compared by their last draw line instead of a version number: the server copy's last draw
 * line must be missing from the local file. The older-route and progress-text helpers are small
 * pure functions the window calls around its transfers.
 */
#include "manager/live_update.h"

#include <QFile>
#include <QFileInfo>
#include <cmath>

#include "core/about_info.h"
#include "core/core_state.h"
#include "core/file_access.h"
#include "core/file_dates.h"
#include "core/ini.h"
#include "core/ini_lines.h"
#include "core/number_text.h"
#include "database/draw_file.h"
#include "manager/draw_files.h"

namespace ixo::manager {

namespace {

const QString kUpdates = QStringLiteral("Updates.ini");

// Reads one trimmed version part as a whole number. A blank part gives 0, and more than nine
// characters or any non-digit gives nullopt, which keeps the value well inside long long. For
// example " 12 " gives 12, while "1.2" and "-3" give nullopt.
std::optional<long long> wholePart(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return 0;
    if (t.size() > 9)
        return std::nullopt;
    for (QChar c : t)
        if (!c.isDigit())
            return std::nullopt;
    return t.toLongLong();
}

// Loads the ini file again on every call, so each comparison in BuildUpdateList reads the file as
// it is on disk at that moment.
QString localVersion(const QString& file, const char* section, const char* key)
{
    return IniSnapshot::Load(file).value(QLatin1String(section), QLatin1String(key));
}

// Divides by 1000 and keeps one decimal: 4096 bytes gives "4.1".
QString kb(double bytes)
{
    return QString::number(bytes / 1000.0, 'f', 1);
}

} // namespace

// Any non-finite result from Val becomes 0, so comparisons with < still give an ordinary answer
// instead of the always-false result a NaN would give.
double VersionNumber(const QString& text)
{
    const double v = Val(text);
    return std::isfinite(v) ? v : 0;
}

ProgramVersion OwnProgramVersion() { return {kVersionMajor, kVersionMinor, kVersionRevision}; }

// One part failing wholePart rejects the whole version, but blank parts read 0, so "6", "1", ""
// gives 6.1.0.
std::optional<ProgramVersion> ParseProgramVersion(const QString& major, const QString& minor, const QString& revision)
{
    const auto a = wholePart(major), b = wholePart(minor), c = wholePart(revision);
    if (!a || !b || !c)
        return std::nullopt;
    return ProgramVersion{*a, *b, *c};
}

UpdateContext CaptureUpdateContext() { return {CurrentGame, DataPaths, EndpointTable}; }

// Draws_WorkingPath is joined without a separator, so it must already end with one; the two paths
// below rely on the same rule.
QString UpdatesListPath(const DataPathsRecord& paths)
{
    return paths.Draws_WorkingPath + QStringLiteral("Settings/Updates.ini");
}
QString HelpFilesPath(const DataPathsRecord& paths)
{
    return paths.Draws_WorkingPath + QStringLiteral("Settings/HelpFiles.ini");
}
// The pick goes into the name as is: pick 5 gives Settings/Wheels5.ini.
QString WheelFilePath(int pick, const DataPathsRecord& paths)
{
    return paths.Draws_WorkingPath + QStringLiteral("Settings/Wheels%1.ini").arg(pick);
}

// The Draw item is added first on every call with pick 0, whatever the versions say. Every other
// item is added only when the local version reads strictly lower than the server's. Because
// versions compare as numbers, local "1.9" against server "1.10" reads 1.9 against 1.1 and offers
// nothing.
std::vector<UpdateItem> BuildUpdateList(const QString& drawName, const ProgramVersion& own)
{
    std::vector<UpdateItem> items;
    // Reads the Updates.ini copy written by FetchUpdatesList, found through the default DataPaths
    // and not through an UpdateContext.
    const IniSnapshot up = IniSnapshot::Load(UpdatesListPath());
    auto server = [&](const QString& section, const char* key) { return up.value(section, QLatin1String(key)); };
    items.push_back({UpdateKind::Draw, 0, QStringLiteral("Draw Update available: ") + drawName});
    // Picks 3 to 7 each have a server section Wheels<k> and a local file whose version sits in key
    // V of section Version.
    for (int k = 3; k <= 7; ++k) {
        const QString section = QStringLiteral("Wheels%1").arg(k);
        if (VersionNumber(localVersion(WheelFilePath(k), "Version", "V")) < VersionNumber(server(section, "Version")))
            items.push_back({UpdateKind::Wheel, k,
                             QStringLiteral("Pick %1 Wheel File Update available: ").arg(k) + server(section, "Title") +
                                 QLatin1Char(' ') + server(section, "WhatsNew")});
    }
    // The local draw settings file keeps its version in its own DrawSettings section, which is
    // compared with the server section of the same name.
    const QString ds = QStringLiteral("DrawSettings");
    if (VersionNumber(localVersion(DataPaths.DrawSettingsPath, "DrawSettings", "Version")) <
        VersionNumber(server(ds, "Version")))
        items.push_back({UpdateKind::Catalogue, 0,
                         QStringLiteral("Draw Settings File Update available: ") + server(ds, "Title") +
                             QLatin1Char(' ') + server(ds, "WhatsNew")});
    // Both help files keep their local versions in the one HelpFiles.ini, one section each.
    // RunUpdateItem writes the new version there after a download.
    const struct { const char* section; UpdateKind kind; const char* text; } helps[] = {
        {"HelpFile_1", UpdateKind::MainHelp, "New Master Help File available: "},
        {"HelpFile_2", UpdateKind::WheelHelp, "New Wheel Help File available: "}};
    for (const auto& h : helps) {
        const QString section = QLatin1String(h.section);
        if (VersionNumber(localVersion(HelpFilesPath(), h.section, "Version")) < VersionNumber(server(section, "Version")))
            items.push_back({h.kind, 0, QLatin1String(h.text) + server(section, "Name")});
    }
    // The three parts compare in order through ProgramVersion's defaulted <=>. Own 2.9.9 against
    // server 3.0.0 adds the item, and an unparseable server version never adds it.
    const QString app = QStringLiteral("App");
    const auto theirs = ParseProgramVersion(server(app, "VersionMajor"), server(app, "VersionMinor"),
                                            server(app, "VersionRevis"));
    if (theirs && own < *theirs)
        items.push_back({UpdateKind::Program, 0, QStringLiteral("Ixo Program Update available: ") + server(app, "WhatsNew")});
    return items;
}

namespace {
// Keeps the last field between the draw markers that is longer than two characters.
struct LastDrawField {
    // Stays empty when no field qualifies, which DrawLineIsNewer treats as never newer.
    QString last;
    bool inside = false;
    // The end marker clears inside before the length test, and the start marker sets it only
    // after, so neither a start marker met outside a section nor an end marker is kept. It returns
    // true every time, so the whole text is visited and a later draw section overwrites what an
    // earlier one kept.
    bool operator()(QStringView item)
    {
        if (item == QLatin1String(kDrawEndMarker))
            inside = false;
        if (inside && item.trimmed().size() > 2)
            last = item.toString();
        if (item.compare(QLatin1String(kDrawStartMarker), Qt::CaseInsensitive) == 0)
            inside = true;
        return true;
    }
};
} // namespace

QString LastDrawLine(const QString& text)
{
    LastDrawField scan;
    ForEachDrawField(QStringView(text), [&](QStringView item) { return scan(item); });
    return scan.last;
}

// The same scan object is fed every line's fields, so the inside state carries across lines and a
// draw section may span many lines.
QString LastDrawLineOfFile(const QString& path)
{
    LastDrawField scan;
    ScanIniLines(path, [&](const IniLine& l) {
        ForEachDrawField(l.text, [&](QStringView item) { return scan(item); });
        return true;
    });
    return scan.last;
}

// A server text with no qualifying draw line yields "" and so false.
bool ServerDrawIsNewer(const QString& serverText, const QString& currentText)
{
    return DrawLineIsNewer(LastDrawLine(serverText), currentText);
}

namespace {
// Looks for a draw line among the fields between the draw markers.
struct DrawFieldFinder {
    // Held by reference, so the finder must live no longer than the string it was built from; each
    // caller keeps it local to the call.
    const QString& wanted;
    bool inside = false;
    bool found = false;
    // The match is exact, case and spaces included, and counts only inside a draw section. After a
    // match it returns false, the signal DrawLineIsNewerThanFile also passes to ScanIniLines to
    // end its file scan.
    bool operator()(QStringView item)
    {
        if (item == QLatin1String(kDrawEndMarker))
            inside = false;
        if (inside && item == wanted)
            found = true;
        if (item.compare(QLatin1String(kDrawStartMarker), Qt::CaseInsensitive) == 0)
            inside = true;
        return !found;
    }
};
} // namespace

// A current text with no draw section, or whose section lacks the line, gives true. The line found
// between the markers gives false.
bool DrawLineIsNewer(const QString& last, const QString& currentText)
{
    if (last.isEmpty())
        return false;
    DrawFieldFinder find{last};
    ForEachDrawField(QStringView(currentText), [&](QStringView item) { return find(item); });
    return !find.found;
}

bool DrawLineIsNewerThanFile(const QString& last, const QString& path)
{
    if (last.isEmpty())
        return false;
    // A missing path, or one that is not a regular file, counts as holding no draw, so the
    // server's line is newer and the draw download goes ahead.
    if (!QFileInfo(path).isFile())   // no pipe or device is read
        return true;
    DrawFieldFinder find{last};
    // The finder's inside state carries from line to line. The outer callback returns false once
    // the line is found.
    ScanIniLines(path, [&](const IniLine& l) {
        ForEachDrawField(l.text, [&](QStringView item) { return find(item); });
        return !find.found;
    });
    return !find.found;
}

// A NotFound status gets a two-line message for the window. Any other failure shows the message
// from GetFiles, and success leaves both texts empty. UpdatesListRefusal decides whether the
// downloaded copy is accepted.
CheckOutcome FetchUpdatesList(platform::FtpSession& session, const UpdateContext& context,
                              const platform::FtpProgress& progress, const std::atomic<bool>* cancel)
{
    CheckOutcome out;
    const QString remotePath = context.endpoints[EndpointTableRecord::UpdatesListPath];
    const DownloadOutcome d =
        GetFiles(session, remotePath, UpdatesListPath(context.paths), UpdatesListRefusal, progress, cancel);
    out.ok = d.ok();
    if (d.ftp == platform::FtpStatus::NotFound) {
        out.info = QStringLiteral("Failed to get the list of latest updates from the server");
        out.error = QStringLiteral("Sorry..... please try again later!");
    } else if (!d.ok()) {
        out.info = d.message;
    }
    return out;
}

// A failed open short-circuits, so write and flush are not tried. The result also needs FileExists
// to see the file, and the remove runs in every case, including when a file of that name already
// existed before the test.
bool DatabasesWriteTest()
{
    const QString path = DatabasesFolder() + QStringLiteral("/WriteTest.ixodb");
    QFile f(path);
    const bool made = f.open(QIODevice::WriteOnly) && f.write("test", 4) == 4 && f.flush();
    f.close();
    const bool ok = made && FileExists(path);
    QFile::remove(path);
    return ok;
}

// The Program item has no text because RunUpdateItem never downloads it. The return after the
// switch covers a kind value outside the enum. A Wheel item with pick 5 gives "Downloading new
// pick 5 wheels and MNA's".
QString DownloadingText(const UpdateItem& item, const QString& drawName)
{
    switch (item.kind) {
    case UpdateKind::Draw: return QStringLiteral("Downloading ") + drawName + QStringLiteral(" draw update.");
    case UpdateKind::Wheel: return QStringLiteral("Downloading new pick %1 wheels and MNA's").arg(item.pick);
    case UpdateKind::Catalogue: return QStringLiteral("Downloading new draw settings");
    case UpdateKind::MainHelp: return QStringLiteral("Downloading updated main help file.");
    case UpdateKind::WheelHelp: return QStringLiteral("Downloading updated Wheel help file.");
    case UpdateKind::Program: return {};
    }
    return {};
}

// Chooses, by kind, the remote path, the local target, the acceptance check and the success text,
// then makes one GetFiles call. Early returns leave ok false: the Program item, a wheel pick
// outside 3..7, a failed write test, or a draw ID that yields no remote path.
ItemOutcome RunUpdateItem(platform::FtpSession& session, const UpdateContext& context, const UpdateItem& item,
                          bool writeTestPassed, const platform::FtpProgress& progress, const std::atomic<bool>* cancel)
{
    ItemOutcome out;
    const CurrentGameRecordType& game = context.game;
    const DataPathsRecord& paths = context.paths;
    const QString name = game.DrawName;
    QString remote, local, done;
    Check check;
    // Set by the draw check when the server copy adds no new draw. A refusal reason alone cannot
    // tell this case apart from a bad file.
    bool notNewer = false;
    const QString settings = QLatin1String(kRemoteSettingsFolder);
    switch (item.kind) {
    case UpdateKind::Draw: {
        if (!writeTestPassed) {
            out.status = QStringLiteral("The draw update was skipped: Ixo can not write to the Databases folder.");
            return out;
        }
        const QString id = game.DrawID.trimmed();
        remote = RemoteDrawFilePath(context.endpoints[EndpointTableRecord::DrawFilesFolder], id);
        if (remote.isEmpty()) {
            out.status = QStringLiteral("The active game has no numeric draw ID, so its draw file cannot be updated.");
            return out;
        }
        local = paths.Draws_WorkingPath + QStringLiteral("Databases/") + id + QStringLiteral(".ixodb");
        const int pick = game.Pick, pool = game.Pool;
        // Applies the draw file's own validation first, then refuses a server copy whose last draw
        // line is already in the local file. It reports the second case through notNewer, which it
        // captures by reference.
        check = [&notNewer, id, pick, pool, local](const QString& path) {
            const QString why = DrawFileRefusal(path, id, pick, pool);
            if (!why.isEmpty())
                return why;
            if (!DrawLineIsNewerThanFile(LastDrawLineOfFile(path), local)) {
                notNewer = true;
                return QStringLiteral("not newer");
            }
            return QString();
        };
        done = QStringLiteral("The ") + name + QStringLiteral(" draw has been updated.");
        break;
    }
    case UpdateKind::Wheel:
        // A pick outside 3..7 returns with ok false and an empty status.
        if (item.pick < 3 || item.pick > 7)
            return out;
        remote = settings + QStringLiteral("wheels%1.ixow").arg(item.pick);
        local = WheelFilePath(item.pick, paths);
        check = WheelDownloadRefusal;
        done = QStringLiteral("Pick %1 wheels and MNA's have been updated.").arg(item.pick);
        break;
    case UpdateKind::Catalogue:
        remote = RemoteCataloguePath();
        local = paths.DrawSettingsPath;
        check = CatalogueFileRefusal;
        done = QStringLiteral("The new draw settings file has downloaded");
        break;
    case UpdateKind::MainHelp:
    case UpdateKind::WheelHelp: {
        const bool main = item.kind == UpdateKind::MainHelp;
        remote = settings + (main ? QStringLiteral("mainwindow.pdf") : QStringLiteral("wheels.pdf"));
        local = main ? paths.MainWindow_HLP : paths.Wheels_HLP;
        check = HelpDocumentRefusal;
        done = main ? QStringLiteral("The new main help file has downloaded")
                    : QStringLiteral("The new wheel help file has downloaded");
        break;
    }
    case UpdateKind::Program:
        return out;
    }
    // Every kind that gets here shares this one download. cancelled is recorded before the other
    // tests, so the window can stop the run whichever status is set.
    const DownloadOutcome d = GetFiles(session, remote, local, check, progress, cancel);
    out.cancelled = d.status == DownloadStatus::Cancelled;
    // Tested before d.ok() so that the "not newer" refusal gives the latest-file message instead
    // of the failure text below.
    if (notNewer) {
        out.status = QStringLiteral("The ") + name + QStringLiteral(" draw has not been updated, you have the latest file.");
        return out;
    }
    if (!d.ok()) {
        out.status = DownloadingText(item, name) + QStringLiteral(" Failed: ") + d.message;
        return out;
    }
    // After a help file download, the server version from the Updates.ini copy is written into
    // HelpFiles.ini, so the next BuildUpdateList stops offering it. A failed write still counts as
    // success, with a note added.
    if (item.kind == UpdateKind::MainHelp || item.kind == UpdateKind::WheelHelp) {
        const QString section = item.kind == UpdateKind::MainHelp ? QStringLiteral("HelpFile_1") : QStringLiteral("HelpFile_2");
        const QString version = IniSnapshot::Load(UpdatesListPath(paths)).value(section, QStringLiteral("Version"));
        if (!WriteIni(section, QStringLiteral("Version"), version, HelpFilesPath(paths)))
            done += QStringLiteral(" (its version could not be recorded)");
    }
    out.ok = true;
    out.status = done;
    return out;
}

// Reads the shared EndpointTable, not a captured context.
QString ProgramArchiveAddress()
{
    QString site = SiteAddress(EndpointTable[EndpointTableRecord::WebsiteAddress]);
    if (site.isEmpty())
        return {};
    // Trailing slashes are removed first, so a site ending in one or more slashes still gets
    // exactly one before ixo.zip.
    while (site.endsWith(QLatin1Char('/')))
        site.chop(1);
    return site + QStringLiteral("/ixo.zip");
}

std::vector<OlderRouteFile> OlderRouteFiles()
{
    const QString root = DataPaths.Draws_WorkingPath;
    // Only the first entry, the active draw file, has drawFile set. The window probes its remote
    // path to test the connection.
    return {{QStringLiteral("Files/") + DataPaths.DrawFileName, root + QStringLiteral("Databases/") + DataPaths.DrawFileName, true},
            {QStringLiteral("Files/wheels.jdp"), root + QStringLiteral("Settings/wheels.ini"), false},
            {QStringLiteral("Files/dist.jdp"), root + QStringLiteral("Settings/Dist.ini"), false}};
}

// A directory or missing path reads 0, so any server size above 0 chooses a download.
qint64 LocalFileSize(const QString& path)
{
    const QFileInfo fi(path);
    return fi.isFile() ? fi.size() : 0;
}

// Example: local 100 against server 120 gives Download. Local 120 against server 120 gives Ask for
// the draw file and Skip for the others.
OlderChoice OlderRouteChoice(const OlderRouteFile& file, qint64 localSize, qint64 serverSize)
{
    if (localSize < serverSize)
        return OlderChoice::Download;
    return file.drawFile ? OlderChoice::Ask : OlderChoice::Skip;
}

QString CheckOlderRouteFile(const OlderRouteFile& file, const CurrentGameRecordType& game, const QString& path)
{
    if (file.drawFile)
        return DrawFileRefusal(path, game.DrawID.trimmed(), game.Pick, game.Pool);
    // Files other than the draw file only have to be non-empty.
    return QFileInfo(path).size() == 0 ? QStringLiteral("The downloaded file is empty.") : QString();
}

QString TransferSizeText(qint64 done, qint64 total)
{
    // A negative total shows as 0.0: done 1500 with total -1 gives "1.5Kb / 0.0 Kb".
    return kb(double(done)) + QStringLiteral("Kb / ") + kb(double(std::max<qint64>(total, 0))) + QStringLiteral(" Kb");
}

int TransferPercent(qint64 done, qint64 total)
{
    if (total <= 0 || done <= 0)
        return 0;
    // Rounds to the nearest whole number and caps at 100: 1 of 3 bytes gives 33, 2 of 3 gives 67,
    // and done above total shows 100.
    return int(std::min<double>(100.0, std::nearbyint(100.0 * double(done) / double(total))));
}

QString TransferRateText(qint64 bytesLastSecond)
{
    if (bytesLastSecond <= 0)
        return {};
    // Divides by 1024, while the size text divides by 1000: 2048 bytes in the last second shows
    // "Average : 2.0 / Kbps".
    return QStringLiteral("Average : ") + QString::number(double(bytesLastSecond) / 1024.0, 'f', 1) +
           QStringLiteral(" / Kbps");
}

QString TimeLeftText(qint64 bytesLeft, qint64 bytesLastSecond)
{
    if (bytesLastSecond <= 0)
        return {};
    // Rounds the seconds and caps them at 2e9 so the int32_t cast stays in range. A negative
    // bytesLeft counts as 0, and 10000 bytes left at 3000 a second gives 3 seconds.
    const double seconds = std::nearbyint(double(std::max<qint64>(bytesLeft, 0)) / double(bytesLastSecond));
    return ConvSeconde(int32_t(std::min(seconds, 2.0e9)));
}

} // namespace ixo::manager
