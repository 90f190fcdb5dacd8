#pragma once
// Placement due figures: per position the mean interval between appearances of a
// number there (C(Pool, Pick) / placement count) and the countdown to it.
#include <array>
#include <cstdint>
#include <vector>

namespace ixo {

// DueInterval[k][n] and DueCountdown[k][n], k = 1..12, n = 1..Pool (index 0 unused).
// Empty vectors: no record (before the first build, after DrawsClearAll).
struct PositionDueRecord {
    std::array<std::vector<int32_t>, 13> DueInterval;
    std::array<std::vector<int32_t>, 13> DueCountdown;
    bool isBuilt() const { return !DueInterval[1].empty(); }
};
extern PositionDueRecord PositionDue;

// Rebuilds PositionDue from CurrentGame and DrawStats; does nothing while DrawCount
// is 0. Figures are 0 where a number has no placement count at a position.
void BuildBallPositionStats();

// Round half away from zero, as the due figures use.
int32_t RoundHalfAwayFromZero(double value);

} // namespace ixo
