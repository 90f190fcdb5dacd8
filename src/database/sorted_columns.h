#pragma once
// Every draw of the active draw file by sorted position, newest first.
#include <QString>
#include <array>
#include <vector>

namespace ixo {

// SortedBall[k][i], k = 1..12 the k-th smallest main number, 13/14 the bonus balls
// as written; SortedDrawDates[i] the date text as written (empty when none).
// With D draws every table has D + 1 entries: entry 0 the newest draw, entry
// D - 1 the oldest, entry D the newest again. Positions above Pick and unused
// bonus balls hold 0. Index 0 of SortedBall is unused.
struct SortedDrawColumnsRecord {
    std::array<std::vector<double>, 15> SortedBall;
    std::vector<QString> SortedDrawDates;
    int count() const { return static_cast<int>(SortedDrawDates.size()); }
};
extern SortedDrawColumnsRecord SortedDrawColumns;

// Builds SortedDrawColumns from DataPaths.DataBasePath for CurrentGame: the draws
// the loader loads, that is the draw lines after the exact line "[Draw Start]" up
// to the first blank line or "[Draw End]" (any case); other lines that are not
// draws are skipped. A file that cannot be read gives the single empty entry 0.
void LoadSortedDrawColumns();

} // namespace ixo
