#pragma once
// The live update: the version check against the server's update list, the
// items it offers, and the download of each item. Every download is checked
// and replaces its local file only when complete; a draw file only when the
// server's copy ends with a draw the local file lacks.
#include <QString>
#include <atomic>
#include <optional>
#include <vector>

#include "core/core_state.h"
#include "manager/downloads.h"

namespace ixo::manager {

// What a live update run reads of the shared records, copied on the interface
// thread when the run starts: the worker never reads records that a region
// click or a game switch may reassign meanwhile.
struct UpdateContext {
    CurrentGameRecordType game;
    DataPathsRecord paths;
    EndpointTableRecord endpoints;
};
UpdateContext CaptureUpdateContext();

// A version text read as a number ("1.10" is 1.1); "" or no number reads as 0.
double VersionNumber(const QString& text);

struct ProgramVersion {
    long long major = 0, minor = 0, revision = 0;
    auto operator<=>(const ProgramVersion&) const = default;
};
ProgramVersion OwnProgramVersion();   // 6.0.8
// The server's version; a missing part reads 0; nullopt when a part is not a
// whole number of at most nine digits (so it is never offered).
std::optional<ProgramVersion> ParseProgramVersion(const QString& major, const QString& minor, const QString& revision);

enum class UpdateKind { Draw, Wheel, Catalogue, MainHelp, WheelHelp, Program };
struct UpdateItem {
    UpdateKind kind = UpdateKind::Draw;
    int pick = 0;   // wheels: 3..7
    QString text;   // the list text
};

// Files the live update reads and writes, below the data root.
QString UpdatesListPath(const DataPathsRecord& paths = DataPaths);   // Settings/Updates.ini
QString HelpFilesPath(const DataPathsRecord& paths = DataPaths);     // Settings/HelpFiles.ini
// Settings/Wheels<pick>.ini (the files the wheels window reads)
QString WheelFilePath(int pick, const DataPathsRecord& paths = DataPaths);

// The list the Check offers after comparing Updates.ini with the local versions.
std::vector<UpdateItem> BuildUpdateList(const QString& drawName, const ProgramVersion& own = OwnProgramVersion());

// The last draw line of a draw file's text: inside the draw section (any-case
// "[Draw Start]" to exact "[Draw End]"), longer than two characters trimmed.
QString LastDrawLine(const QString& text);
// The same read from a file line by line (bounded memory).
QString LastDrawLineOfFile(const QString& path);
// True when the server's last draw line is not among the current file's draws.
bool ServerDrawIsNewer(const QString& serverText, const QString& currentText);
// The same with the server's last draw line already found ("" is never newer).
bool DrawLineIsNewer(const QString& lastServerLine, const QString& currentText);
// The same against the draw file at path, read line by line (bounded memory); a
// file that cannot be read holds no draw.
bool DrawLineIsNewerThanFile(const QString& lastServerLine, const QString& path);

struct CheckOutcome {
    bool ok = false;
    QString info;    // the status line
    QString error;   // the second line ("" when none)
};
// Fetches the server's update list (checked) over the local Updates.ini.
CheckOutcome FetchUpdatesList(platform::FtpSession& session, const UpdateContext& context,
                              const platform::FtpProgress& progress = {}, const std::atomic<bool>* cancel = nullptr);

// Creates and deletes Databases/WriteTest.ixodb; true when the folder is writable.
bool DatabasesWriteTest();

struct ItemOutcome {
    bool ok = false;         // downloaded and in place
    bool cancelled = false;
    QString status;          // the status line after the item
};
// The status shown while an item downloads ("" for the program item).
QString DownloadingText(const UpdateItem& item, const QString& drawName);
// Downloads one item (not the program item). writeTestPassed false skips the draw item.
ItemOutcome RunUpdateItem(platform::FtpSession& session, const UpdateContext& context, const UpdateItem& item,
                          bool writeTestPassed,
                          const platform::FtpProgress& progress = {}, const std::atomic<bool>* cancel = nullptr);

// The program archive's address on the maker's web site ("" when no http(s) site is set).
QString ProgramArchiveAddress();

// ---- The older route: three files compared by size with copies in "Files/".
struct OlderRouteFile {
    QString remote;   // relative to the login folder
    QString local;
    bool drawFile = false;   // the active draw file: asked about when not larger
};
std::vector<OlderRouteFile> OlderRouteFiles();
// The size of a local file; 0 when it is missing.
qint64 LocalFileSize(const QString& path);
enum class OlderChoice { Download, Ask, Skip };
OlderChoice OlderRouteChoice(const OlderRouteFile& file, qint64 localSize, qint64 serverSize);
// The check a downloaded older-route file must pass.
QString CheckOlderRouteFile(const OlderRouteFile& file, const CurrentGameRecordType& game, const QString& path);

// Progress texts: "4.1Kb / 52.1 Kb"; the percentage (0 when the size is unknown or 0).
QString TransferSizeText(qint64 done, qint64 total);
int TransferPercent(qint64 done, qint64 total);
// Rate and time left from the bytes of the last second; "" when nothing moved.
QString TransferRateText(qint64 bytesLastSecond);
QString TimeLeftText(qint64 bytesLeft, qint64 bytesLastSecond);

} // namespace ixo::manager
