#pragma once
// Chart count arrays, the ball-selector flags and the small shared figures of
// the charts and reports.
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace ixo {

// Each array is indexed 1..Pool after a rebuild (index 0 unused and empty);
// an element is empty (nullopt) or a count.
using GraphCountArray = std::vector<std::optional<int32_t>>;
struct GraphCountsRecord {
    GraphCountArray GraphData;                 // AppearanceCounts[0][n]
    std::array<GraphCountArray, 13> GraphBall; // [k], k = 1..12: AppearanceCounts[k][n] when Pick >= k
    GraphCountArray GraphBonusBall1;           // AppearanceCounts[13][n] when BB1 is 1
    GraphCountArray GraphBonusBall2;           // AppearanceCounts[14][n] when BB2 is 1
    GraphCountArray GraphNumbers;              // n itself
};
extern GraphCountsRecord GraphCounts;

// Ball-selector flags of the graph options: -1 selected, 0 not.
struct BallFilterFlags {
    std::array<int16_t, 13> Ball{};  // Ball[1]..Ball[12] (index 0 unused)
    int16_t BonusBall1 = 0;
    int16_t BonusBall2 = 0;
    int16_t AllNumbers = 0;
};
extern BallFilterFlags BallFilters;

// Rebuilds every array with the range 1..Pool from DrawStats; false (nothing
// changed) when Pool is 0. Numbers above 99 get empty counts.
bool BuildNumberArrays();

// GraphData becomes one empty element at index 0, then BuildNumberArrays.
// Trace "ModDatabases", "DoData(<pool>)".
bool DoData(int32_t pool);

// Next-due figure of a number with `appearances` appearances last seen
// `drawsSinceSeen` draws ago: "0" without appearances, else
// DrawCount / appearances - (drawsSinceSeen + 1) in the general number form, cut
// to 4 characters (5 when negative) but never inside the whole part.
QString NextDueValue(double appearances, double drawsSinceSeen);

// Clears all fifteen flags of BallFilters. Trace "MainWindow", "MakeAllBallFiltersFalse()".
void MakeAllBallFiltersFalse();

// count out of total as a percentage: "0.0%" for a total of 0, "100%" when
// count equals total, "0.00%" for a count of 0 or below, else two decimals ("25.00%").
QString PercentText(int64_t total, int64_t count);

} // namespace ixo
