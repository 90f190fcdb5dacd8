#pragma once
// Every draw of the active draw file by sorted position, newest first.
#include <QString>

#include "database/draw_columns.h"

namespace ixo {

// SortedBall(k, i), k = 1..12 the k-th smallest main number, 13/14 the bonus balls as
// written; Date(i) the date text as written (empty when none). With D draws
// there are D + 1 entries: entry 0 the newest draw, entry D - 1 the oldest,
// entry D the newest again. Positions above Pick and unused bonus balls hold 0.
// The entries are views of the draws read; nothing is copied per draw.
class SortedDrawColumnsRecord {
public:
    SortedDrawColumnsRecord() = default;
    SortedDrawColumnsRecord(DrawColumns draws, int pick, bool bonus1, bool bonus2);
    int count() const { return draws_.RowCount() + 1; }
    double SortedBall(int k, int i) const;
    QString Date(int i) const;

private:
    int rowOf(int i) const;  // the draw of entry i, -1 when none
    DrawColumns draws_;
    int pick_ = 0;
    bool bonus1_ = false;
    bool bonus2_ = false;
};
extern SortedDrawColumnsRecord SortedDrawColumns;

// Builds SortedDrawColumns from DataPaths.DataBasePath for CurrentGame: the draws
// the loader loads, that is the draw lines after the exact line "[Draw Start]" up
// to the first blank line or "[Draw End]" (any case); other lines that are not
// draws are skipped. Taken from the loaded draws while the file is unchanged
// since the load. A file that cannot be read gives the single empty entry 0.
void LoadSortedDrawColumns();

} // namespace ixo
