#pragma once
// Per-number statistics of the loaded draws and the current draw's text slot.
#include <QString>
#include <array>
#include <cstdint>

#include "core/draw_head.h"  // kMaxPick

namespace ixo {

inline constexpr int kBallSelections = 15;    // 0 any main position, 1..12 positions, 13/14 bonus balls
inline constexpr int kNumberSlots = 100;      // numbers 0..99
inline constexpr int kBonus1Selection = 13;
inline constexpr int kBonus2Selection = 14;

// DrawStats.AppearanceCounts[s][n] / DrawsSinceLastSeen[s][n], s = 0..14, n = 0..99.
// Counts are 32-bit and saturate at INT32_MAX.
struct DrawStatsRecord {
    using Table = std::array<int32_t, kNumberSlots>;
    std::array<Table, kBallSelections> AppearanceCounts{};
    std::array<Table, kBallSelections> DrawsSinceLastSeen{};
    int32_t DrawCount = 0;  // draws loaded (rows of the draw list)
    int32_t SumMin = 0;     // smallest possible sum of one draw's main numbers
    int32_t SumMax = 0;     // largest possible sum
    // Set while the counts come from the draws a draw filter kept, until the
    // next full load: the draws of the file it read and the filter in words.
    bool Filtered = false;
    int32_t FileDraws = 0;
    QString FilterText;
};
extern DrawStatsRecord DrawStats;

// Shorthand for DrawStats.DrawCount.
inline int32_t& DrawCount = DrawStats.DrawCount;

// "Draw filter in force: 11 of 89 draws, Ball 17" while the counts come from
// a draw filter; "" otherwise. Headers and captions add it to the draws they name.
QString DrawFilterNote();

// The current draw: DrawNumbers[1..16] (index 0 unused). Slots 1..14 hold the
// parts of a draw line before its date (main numbers, then bonus 1 at Pick+1 and
// bonus 2 at Pick+2), slot 15 the date, slot 16 its English weekday ("Fri").
struct CurrentDrawRecord {
    std::array<QString, 17> DrawNumbers;
};
extern CurrentDrawRecord CurrentDraw;

// Resets DrawStats (counts, DrawCount and the filter mark; SumMin/SumMax kept), releases the
// PositionDue tables and clears Pick, Pool, BB1, BB2, BB1Pool, BB2Pool, DrawName
// and Region of CurrentGame. Trace "ModDatabases", "DrawsClearAll()".
void DrawsClearAll();

// One more draw has passed: DrawsSinceLastSeen of numbers 0..min(Pool, 99) goes up
// by one in table 0, the tables of positions 1..Pick and the used bonus tables.
void AddToLastOut();

// Counts Number in table 0 when it lies in 1..99; anything else counts nowhere.
// Number is left as it is.
void AddNumber(int32_t& Number);

// Counts one number: AppearanceCounts[s][n] up by one (saturating) and
// DrawsSinceLastSeen[s][n] = 0; nothing when s or n is out of range.
void CountDrawnNumber(int selection, int number);

// Row of the newest counted draw holding each number, per table (-1: never).
using LastSeenRows = std::array<std::array<int32_t, kNumberSlots>, kBallSelections>;

// DrawsSinceLastSeen after `rows` counted draws, from the row each number was
// last drawn in: numbers 0..min(Pool, 99) of table 0 and positions 1..pick, and
// of the used bonus tables up to their own pools; other numbers of those tables
// are 0. Nothing when no draw was counted.
void SetDrawsSinceLastSeen(const LastSeenRows& last, int rows, int pick);

// Test reset of every shared record of the draw database: DrawStats (SumMin and
// SumMax too), CurrentDraw, PositionDue, SortedDrawColumns, DrawsBackData and its
// sizes, GraphCounts, BallFilters, the once-per-run draw file check and the
// draw file editor hook.
void ResetDatabaseState();

} // namespace ixo
