/*
 * Builds DrawsBackData, the per-position window of the newest draws, by reading the active draw
 * file again rather than using the loaded columns. LoadDatabaseFiltered sizes fresh arrays from
 * DrawsBackCount and DrawsBack and reads the file with the current game's pick, bonus and date
 * settings. It then places the last window draws so that the newest lands at entry DrawsBackCount.
 * The record is built locally and moved in at the end, so DrawsBackData is replaced as a whole.
 */
#include "database/draws_back.h"

#include <QStringList>
#include <algorithm>

#include "core/core_state.h"
#include "core/run_flags.h"
#include "database/core_adapter.h"
#include "database/draw_columns.h"
#include "database/draw_file.h"
#include "database/draw_stats.h"

namespace ixo {

int32_t DrawsBackCount = kDefaultMaxDrawsBack;
int16_t MaxDrawsBack = kDefaultMaxDrawsBack;
int16_t DrawsBack = kDefaultDrawsBack;
DrawsBackDataRecord DrawsBackData;

namespace {

QString DayFilterKey(const QString& dayFilter)
{
    static const QStringList days = {QStringLiteral("sat"), QStringLiteral("sun"), QStringLiteral("mon"),
                                     QStringLiteral("tue"), QStringLiteral("wed"), QStringLiteral("thu"),
                                     QStringLiteral("fri")};
    // Example: "Tuesday" gives "tue", kept; "Holiday" gives "hol", not a weekday, so the result is
    // empty and no draw is filtered out.
    const QString key = dayFilter.left(3).toLower();
    return days.contains(key) ? key : QString();
}

} // namespace

void LoadDatabaseFiltered(int32_t startDraw, int32_t endDraw, const QString& dayFilter)
{
    IXO_TRACE("ModDatabases", QStringLiteral("PopulateDrawsBack(") + QString::number(startDraw) +
                                  QStringLiteral(", ") + QString::number(endDraw) + QStringLiteral(", ") +
                                  dayFilter + QStringLiteral(" )"));
    // A negative count is treated as 0: the file is then not read and every entry stays empty.
    const int32_t window = std::max<int32_t>(DrawsBackCount, 0);
    DrawsBackDataRecord rec;
    for (int k = 1; k <= 14; ++k)
        rec.DrawsBackBall[k].assign(static_cast<size_t>(window) + 1, std::nullopt);
    rec.DrawsBackLabels.assign(static_cast<size_t>(std::max<int>(DrawsBack, 0)) + 1, QString());

    // A Pick of 0 means the game is not known, for example after DrawsClearAll, so it is refreshed
    // before the pick is used.
    if (CurrentGame.Pick == 0)
        RefreshGameState();
    const int pick = CurrentGame.Pick;
    const bool monthFirst = IsMonthFirst(CurrentGame.DateFormat);

    // The last `window` draws of the section (the start marker in any case).
    DrawReadOptions options;
    options.pick = pick;
    options.bonus1 = CurrentGame.BB1 == 1;
    options.bonus2 = CurrentGame.BB2 == 1;
    options.monthFirst = monthFirst;
    options.anyCaseStart = true;
    const DrawColumns draws = window > 0 ? DrawsOfFile(DataPaths.DataBasePath, options) : DrawColumns();
    const int rows = draws.RowCount();
    const int first = std::max(0, rows - window);

    const QString day = DayFilterKey(dayFilter);
    // Example: window 150 and 40 rows give first 0 and a start of 111, filling entries 111..150
    // and leaving 1..110 empty; 200 rows give first 50 and a start of 1.
    size_t j = static_cast<size_t>(window) - static_cast<size_t>(rows - first) + 1;
    for (int row = first; row < rows; ++row) {
        // The entry advances even for rows the day filter skips, so each draw keeps its place and
        // skipped draws leave gaps.
        const size_t entry = j++;
        if (!day.isEmpty() && draws.Cell(row, kGridDayCell).toLower() != day)
            continue;
        auto value = [&](int i) { return static_cast<double>(draws.PartValue(row, i)); };
        for (int k = 1; k <= pick; ++k)
            rec.DrawsBackBall[k][entry] = value(k);
        for (int k = pick + 1; k <= 7; ++k)
            if (draws.HasPart(row, k))
                rec.DrawsBackBall[k][entry] = 0.0;
        // Bonus values follow the main numbers in the line, at parts pick+1 and pick+2.
        if (CurrentGame.BB1 == 1 && pick + 1 <= 14)
            rec.DrawsBackBall[13][entry] = value(pick + 1);
        if (CurrentGame.BB2 == 1 && pick + 2 <= 14)
            rec.DrawsBackBall[14][entry] = value(pick + 2);
    }
    // The newest row becomes the current draw even when the day filter skipped it; with no rows
    // CurrentDraw is left as it was.
    if (rows > first)
        CurrentDraw.DrawNumbers = draws.Slots(rows - 1);
    DrawsBackData = std::move(rec);
}

} // namespace ixo
