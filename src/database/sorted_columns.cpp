/*
 * Presents the draws of the active draw file as entries indexed newest first, each read by sorted
 * position or bonus ball. It holds the DrawColumns read by LoadSortedDrawColumns and maps entry
 * indices to rows on each access.
 */
#include "database/sorted_columns.h"

#include "core/core_state.h"
#include "database/draw_file.h"

namespace ixo {

SortedDrawColumnsRecord SortedDrawColumns;

SortedDrawColumnsRecord::SortedDrawColumnsRecord(DrawColumns draws, int pick, bool bonus1, bool bonus2)
    : draws_(std::move(draws)), pick_(pick), bonus1_(bonus1), bonus2_(bonus2)
{
}

int SortedDrawColumnsRecord::rowOf(int i) const
{
    // With d rows, entry i maps to row d-1-i, and entry d wraps back to row d-1. For d = 5, entry
    // 0 gives row 4, entry 4 gives row 0 and entry 5 gives row 4.
    const int d = draws_.RowCount();
    if (i < 0 || i > d || d == 0)
        return -1;
    return i == d ? d - 1 : d - 1 - i;
}

double SortedDrawColumnsRecord::SortedBall(int k, int i) const
{
    const int row = rowOf(i);
    if (row < 0 || k < 1 || k > 14)
        return 0;
    if (k <= 12)
        return k <= pick_ ? static_cast<double>(draws_.Number(row, k)) : 0.0;
    // Bonus positions follow the main numbers: with pick 6, k = 13 reads part 7 and k = 14 reads
    // part 8. A part beyond 14, or a bonus ball the game does not use, gives 0.
    const int part = pick_ + (k - 12);
    if (part > 14 || !(k == 13 ? bonus1_ : bonus2_))
        return 0;
    return static_cast<double>(draws_.PartValue(row, part));
}

QString SortedDrawColumnsRecord::Date(int i) const
{
    const int row = rowOf(i);
    return row < 0 ? QString() : draws_.Cell(row, kGridDateCell);
}

void LoadSortedDrawColumns()
{
    DrawReadOptions options;
    options.pick = CurrentGame.Pick;
    options.bonus1 = CurrentGame.BB1 == 1;
    options.bonus2 = CurrentGame.BB2 == 1;
    options.monthFirst = IsMonthFirst(CurrentGame.DateFormat);
    SortedDrawColumns = SortedDrawColumnsRecord(DrawsOfFile(DataPaths.DataBasePath, options), CurrentGame.Pick,
                                                CurrentGame.BB1 == 1, CurrentGame.BB2 == 1);
}

} // namespace ixo
