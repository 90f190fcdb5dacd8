#pragma once
// The window of recent draws per position for the prediction charts and reports.
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace ixo {

// Length of the window (entries 1..DrawsBackCount); the loader sets it to
// min(DrawCount, MaxDrawsBack) at every load.
extern int32_t DrawsBackCount;
// Longest window (150).
extern int16_t MaxDrawsBack;
// Past draws the charts analyse (default 70); sizes DrawsBackLabels.
extern int16_t DrawsBack;

inline constexpr int16_t kDefaultMaxDrawsBack = 150;
inline constexpr int16_t kDefaultDrawsBack = 70;

// DrawsBackBall[k][j], k = 1..12 sorted positions, 13/14 bonus balls, j = 0..DrawsBackCount.
// Entry DrawsBackCount is the newest draw, consecutive entries consecutive draws;
// entry 0 is never written. An entry is empty (nullopt) when the draw gave that
// position no value or was passed over by the day filter. Positions Pick+1..7 hold
// 0 where the line has a part there. DrawsBackLabels (0..DrawsBack) stays empty.
struct DrawsBackDataRecord {
    std::array<std::vector<std::optional<double>>, 15> DrawsBackBall;
    std::vector<QString> DrawsBackLabels;
};
extern DrawsBackDataRecord DrawsBackData;

// Re-reads DataPaths.DataBasePath into DrawsBackData: the last DrawsBackCount draws
// the loader loaded (start marker in any case; the list ends, as the loader's
// does, at the first blank line or "[Draw End]" in any case; other non-draw lines
// are skipped). A section with fewer draws fills the newest
// entries and leaves the first ones empty. DayFilter: its first three letters
// ("sat".."fri", any case) keep only draws of that English weekday; any other text
// keeps every draw. startDraw and endDraw go into the trace line only.
// Trace "ModDatabases", "PopulateDrawsBack(<start>, <end>, <filter> )".
void LoadDatabaseFiltered(int32_t startDraw, int32_t endDraw, const QString& dayFilter);

} // namespace ixo
