#include "core/event_yield.h"
#include "database/sorted_columns.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <algorithm>

#include "core/core_state.h"
#include "database/draw_file.h"

namespace ixo {

SortedDrawColumnsRecord SortedDrawColumns;

void LoadSortedDrawColumns()
{
    const int pick = CurrentGame.Pick;
    const bool monthFirst = IsMonthFirst(CurrentGame.DateFormat);
    // Columns filled oldest first, turned round at the end; every column gets a
    // value for every draw (0 where the draw has none).
    std::array<std::vector<double>, 15> columns;
    std::vector<QString> dates;
    if (const std::optional<QString> text = ReadDrawFileText(DataPaths.DataBasePath)) {
        bool inSection = false;
        QString buffer;
        const size_t estimate = static_cast<size_t>(text->count(u'\n') + 2);
        for (int k = 1; k <= 14; ++k)
            columns[k].reserve(estimate);
        dates.reserve(estimate);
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
            std::array<double, 15> balls{};
            for (int k = 1; k <= pick; ++k)
                balls[k] = static_cast<double>(line.value[k]);
            if (CurrentGame.BB1 == 1 && pick + 1 <= 14)
                balls[13] = static_cast<double>(line.value[pick + 1]);
            if (CurrentGame.BB2 == 1 && pick + 2 <= 14)
                balls[14] = static_cast<double>(line.value[pick + 2]);
            for (int k = 1; k <= 14; ++k)
                columns[k].push_back(balls[k]);
            dates.push_back(line.date.toString());
            if (dates.size() % 4096 == 0)
                ProcessEventsSafely();
            return true;
        });
    }

    // Entry 0 the newest draw, D - 1 the oldest, D the newest again.
    const size_t d = dates.size();
    SortedDrawColumnsRecord rec;
    for (int k = 1; k <= 14; ++k) {
        std::vector<double>& column = columns[k];
        column.resize(d);
        std::reverse(column.begin(), column.end());
        column.push_back(d > 0 ? column.front() : 0.0);
        rec.SortedBall[k] = std::move(column);
    }
    std::reverse(dates.begin(), dates.end());
    dates.push_back(d > 0 ? dates.front() : QString());
    rec.SortedDrawDates = std::move(dates);
    SortedDrawColumns = std::move(rec);
}

} // namespace ixo
