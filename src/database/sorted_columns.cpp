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
    if (const std::optional<QStringList> fields = ReadDrawFileFields(DataPaths.DataBasePath)) {
        bool inSection = false;
        for (const QString& field : *fields) {
            if (!inSection) {
                inSection = field == QLatin1String(kDrawStartMarker);
                continue;
            }
            if (field == QLatin1String(kDrawEndMarker))
                break;
            const ParsedDrawLine line = ParseDrawLine(field, pick, monthFirst);
            if (!line.isDraw)
                continue;
            SortedEntry e;
            for (int k = 1; k <= pick; ++k)
                e.balls[k] = static_cast<double>(LeadingWholeNumber(line.slot[k]));
            if (CurrentGame.BB1 == 1 && pick + 1 <= 14)
                e.balls[13] = static_cast<double>(LeadingWholeNumber(line.slot[pick + 1]));
            if (CurrentGame.BB2 == 1 && pick + 2 <= 14)
                e.balls[14] = static_cast<double>(LeadingWholeNumber(line.slot[pick + 2]));
            e.date = line.slot[15];
            draws.push_back(std::move(e));
            if (draws.size() % 4096 == 0)
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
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
