#pragma once
// The draw loader: reads the active draw file into the draw list rows, the info
// list and DrawStats, then checks the file's header against the draws.
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>

namespace ixo {

// One row of the main window's draw list, 16 cells: cell 0 position 1, cells 1..11
// positions 2..12, cell 12 bonus 1, cell 13 bonus 2, cell 14 the date, cell 15 the
// weekday. Cells the draw does not fill are empty.
using DrawGridRow = std::array<QString, 16>;
using DrawGrid = QList<DrawGridRow>;
} // namespace ixo
Q_DECLARE_TYPEINFO(ixo::DrawGridRow, Q_RELOCATABLE_TYPE);
namespace ixo {

inline constexpr int kGridBonus1Cell = 12;
inline constexpr int kGridBonus2Cell = 13;
inline constexpr int kGridDateCell = 14;
inline constexpr int kGridDayCell = 15;

// Loads the draw file into grid (emptied, one row per draw), infoList (emptied,
// one cleaned draw line per draw) and DrawStats; refreshes CurrentGame through
// GetINIDetails. Pass DataPaths.DataBasePath itself as path (the refresh may
// change it). Afterwards DrawCount == grid.size(), DrawsBackCount ==
// min(DrawCount, MaxDrawsBack), CurrentDraw holds the last draw line, and the
// header checks have run when more than three draws were loaded.
// Trace "ModDatabases", "LoadDatabase(ListView1, <path>, List7)".
// Returns false, with a message and every table as it was, when the file at
// path cannot be read (gone, a folder, not a regular file).
bool LoadDatabase(DrawGrid& grid, QString& path, QStringList& infoList);

// The same for callers without lists of their own.
struct DatabaseLoad {
    DrawGrid rows;
    QStringList infoLines;
};
DatabaseLoad LoadDatabase(QString& path);

// Texts of the loader's warnings, each shown at most once per load.
QString LongDateWarningText();
QString LargeNumberWarningText();
QString UnreadableDrawFileText(const QString& path);

// What the loader gathered for the header checks.
struct DrawHeaderFacts {
    int32_t largestNumber = 0;          // largest main number counted (0..99), 0 when none
    QString largestNumberDate;          // date of the oldest draw holding it
    std::array<int32_t, 13> positionCounts{};  // [k]: draws whose number at position k is >= 1
    int32_t drawCount = 0;
    int32_t pool = 0;
    int32_t pick = 0;
};

// Header checks on the draw file at path (only when drawCount > 3):
// Pool check - when the largest number drawn is above Pool, asks (Yes/No, title
// "Pool setting mismatch") whether the pool is that number; Yes writes Pool, No
// offers to open the file in the editor. Pick check - Pick 5..7 with no draw
// holding a number at position Pick writes Pick - 1. CurrentGame is not changed.
void RunDrawHeaderChecks(const DrawHeaderFacts& facts, const QString& path);

// Starts the user's editor on a draw file and returns whether it started. The
// default hook is platform::OpenInEditor; windows may install their own, tests
// replace it. Returns the previous hook; an empty hook restores the default.
using DrawFileEditor = std::function<bool(const QString& path)>;
DrawFileEditor SetDrawFileEditor(DrawFileEditor editor);
bool OpenDrawFileInEditor(const QString& path);

} // namespace ixo
