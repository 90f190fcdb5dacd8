#pragma once
// The draw loader: reads the active draw file once into the loaded draw columns
// and DrawStats, then checks the file's header against the draws.
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>

#include "core/draw_head.h"
#include "database/draw_columns.h"

namespace ixo {

// Loads the draw file at path into the loaded draws (LoadedDraws(), one row per
// draw, read once into columns) and DrawStats; refreshes CurrentGame through
// GetINIDetails. Pass DataPaths.DataBasePath itself as path (the refresh may
// change it). Afterwards DrawCount == LoadedDraws().RowCount(), DrawsBackCount ==
// min(DrawCount, MaxDrawsBack), CurrentDraw holds the last draw line, and the
// header checks have run when more than three draws were loaded; a Yes to the
// pool question takes the new pool for this load, a No keeps the lines with a
// number above Pool out of it. Header keys are written only into a header that
// is there, before the draws. The
// lines of the draw section not loaded (no draw, above the pool, after the blank
// line that ended the list) are reported once, after the checks; when every line
// skipped would be a draw of Pick - 1 numbers, the user is asked whether the game
// has Pick - 1 numbers (Yes writes the header's Pick and loads again).
// Trace "ModDatabases", "LoadDatabase(ListView1, <path>, List7)".
// Returns false, with a message and every table as it was, when the file at
// path cannot be read (gone, a folder, not a regular file) or is refused
// (DrawFileRefusalText); after a good load that load's
// game and file stay the active ones. Before any good load (at start) such a
// file gives way to the default draw file, which the load then reads. The file is read
// and parsed beside the event loop (RunWhileYielding); a call made from an
// event handled meanwhile returns false at once and changes nothing.
bool LoadDatabase(QString& path);

// Texts of the loader's warnings, each shown at most once per load.
QString LongDateWarningText();
QString LargeNumberWarningText();
// Why the active draw file cannot be read: not found, a folder, or not opened.
QString UnreadableDrawFileText(const QString& path);
// Why a draw file is not loaded at all: it is no text; its header gives a Pick or
// Pool no game can have (key=value as written).
QString NotTextDrawFileText(const QString& path, TextForm form);
QString HeaderKeyText(const QString& path, const QString& key, const QString& value);
// What the player can do about a header key no game can have (the loader's
// refusal and the Database window give the same advice).
QString HeaderKeyAdviceText();
// Why a load refuses the draw file at path ("" when it reads it): it is no
// text, its header gives a Pick or Pool no game can have, or no line of it
// reads exactly "[Draw Start]", so no draws can be read from it.
QString DrawFileRefusalText(const QString& path, const DrawFileHead& head);
QString DrawFileRefusalText(const QString& path);
// What a load tells of a file it read: no header before the draws (read as the
// game of pick numbers from 1 to pool), no exact start marker (naming the line
// that comes close, if any).
QString HeaderMissingText(const QString& path, int pick, int pool);
QString NoDrawStartText(const QString& path, const DrawFileHead& head);
// True when the last load loaded no draws and has told the player why.
bool LoadToldWhyNoDraws();
QString SkippedLinesText(int count, int firstLine);
// What a read left out: lines that are no draw, lines above the pool (pool: the
// limit they passed), lines after the blank line that ended the list; with more
// than one kind, led by the count of every line not loaded. Empty when none.
QString LinesNotLoadedText(const DrawReadFacts& facts, int pool);
QString PickOneLessQuestion(int pick);
QString PickOneLessTitle();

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
// holding a number at position Pick writes Pick - 1. A Yes sets facts.pool and
// CurrentGame.Pool to the confirmed pool at once; the Pick check changes nothing
// in memory. True when the answer was No: the draws above Pool are wrong.
bool RunDrawHeaderChecks(DrawHeaderFacts& facts, const QString& path);

// Starts the user's editor on a draw file and returns whether it started. The
// default hook is platform::OpenInEditor; windows may install their own, tests
// replace it. Returns the previous hook; an empty hook restores the default.
using DrawFileEditor = std::function<bool(const QString& path)>;
DrawFileEditor SetDrawFileEditor(DrawFileEditor editor);
bool OpenDrawFileInEditor(const QString& path);

} // namespace ixo
