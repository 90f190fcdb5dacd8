#include "core/event_yield.h"
#include "database/sorted_columns.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <algorithm>

#include "core/core_state.h"
#include "database/draw_file.h"

namespace ixo {

SortedDrawColumnsRecord SortedDrawColumns;

namespace {

struct SortedEntry {
    std::array<double, 15> balls{};
    QString date;
};

} // namespace

void LoadSortedDrawColumns()
{
    const int pick = CurrentGame.Pick;
    const bool monthFirst = IsMonthFirst(CurrentGame.DateFormat);
    std::vector<SortedEntry> draws;
    if (const std::optional<QString> text = ReadDrawFileText(DataPaths.DataBasePath)) {
        bool inSection = false;
        QString buffer;
        draws.reserve(static_cast<size_t>(text->count(u'\n') + 1));
        ForEachDrawField(*text, [&](QStringView field) {
            if (!inSection) {
                inSection = field == QLatin1String(kDrawStartMarker);
                return true;
            }
            if (IsDrawListEnd(field))  // where the loader's draw list ends
                return false;
            const DrawLineValues line = ScanDrawLine(field, pick, monthFirst, buffer);
            if (!line.isDraw)
                return true;
            SortedEntry e;
            for (int k = 1; k <= pick; ++k)
                e.balls[k] = static_cast<double>(line.value[k]);
            if (CurrentGame.BB1 == 1 && pick + 1 <= 14)
                e.balls[13] = static_cast<double>(line.value[pick + 1]);
            if (CurrentGame.BB2 == 1 && pick + 2 <= 14)
                e.balls[14] = static_cast<double>(line.value[pick + 2]);
            e.date = line.date.toString();
            draws.push_back(std::move(e));
            if (draws.size() % 4096 == 0)
                ProcessEventsSafely();
            return true;
        });
    }

    // Entry 0 the newest draw, D - 1 the oldest, D the newest again.
    const size_t d = draws.size();
    SortedDrawColumnsRecord rec;
    for (int k = 1; k <= 14; ++k)
        rec.SortedBall[k].assign(d + 1, 0.0);
    rec.SortedDrawDates.assign(d + 1, QString());
    for (size_t m = 0; m <= d; ++m) {
        const SortedEntry* e = nullptr;
        if (m < d)
            e = &draws[d - 1 - m];
        else if (d > 0)
            e = &draws[d - 1];
        if (!e)
            continue;
        for (int k = 1; k <= 14; ++k)
            rec.SortedBall[k][m] = e->balls[k];
        rec.SortedDrawDates[m] = e->date;
    }
    SortedDrawColumns = std::move(rec);
}

} // namespace ixo
