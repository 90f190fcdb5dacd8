#include "database/draws_back.h"

#include <QStringList>
#include <deque>

#include "core/core_state.h"
#include "core/run_flags.h"
#include "database/core_adapter.h"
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
    const QString key = dayFilter.left(3).toLower();
    return days.contains(key) ? key : QString();
}

} // namespace

void LoadDatabaseFiltered(int32_t startDraw, int32_t endDraw, const QString& dayFilter)
{
    IXO_TRACE("ModDatabases", QStringLiteral("PopulateDrawsBack(") + QString::number(startDraw) +
                                  QStringLiteral(", ") + QString::number(endDraw) + QStringLiteral(", ") +
                                  dayFilter + QStringLiteral(" )"));
    const int32_t window = std::max<int32_t>(DrawsBackCount, 0);
    DrawsBackDataRecord rec;
    for (int k = 1; k <= 14; ++k)
        rec.DrawsBackBall[k].assign(static_cast<size_t>(window) + 1, std::nullopt);
    rec.DrawsBackLabels.assign(static_cast<size_t>(std::max<int>(DrawsBack, 0)) + 1, QString());

    if (CurrentGame.Pick == 0)
        RefreshGameState();
    const int pick = CurrentGame.Pick;
    const bool monthFirst = IsMonthFirst(CurrentGame.DateFormat);

    // The last `window` draw lines of the section.
    // Views into the file's text, which lives until the window is filled.
    std::deque<QStringView> recent;
    QString buffer;
    const std::optional<QString> text = ReadDrawFileText(DataPaths.DataBasePath);
    if (text) {
        bool inSection = false;
        ForEachDrawField(*text, [&](QStringView field) {
            if (!inSection) {
                inSection = field.compare(QLatin1String(kDrawStartMarker), Qt::CaseInsensitive) == 0;
                return true;
            }
            // The list ends where the loader's ends, so the window holds only loaded draws.
            if (IsDrawListEnd(field) || window == 0)
                return false;
            if (!ScanDrawLine(field, pick, monthFirst, buffer).isDraw)
                return true;
            recent.push_back(field);
            if (recent.size() > static_cast<size_t>(window))
                recent.pop_front();
            return true;
        });
    }

    const QString day = DayFilterKey(dayFilter);
    size_t j = static_cast<size_t>(window) - recent.size() + 1;
    for (const QStringView field : recent) {
        const ParsedDrawLine line = ParseDrawLine(field, pick, monthFirst, buffer);
        const auto& slot = line.slot;
        CurrentDraw.DrawNumbers = slot;
        const size_t entry = j++;
        if (!day.isEmpty() && slot[16].toLower() != day)
            continue;
        auto value = [&](int i) { return static_cast<double>(LeadingWholeNumber(slot[i])); };
        for (int k = 1; k <= pick; ++k)
            rec.DrawsBackBall[k][entry] = value(k);
        for (int k = pick + 1; k <= 7; ++k)
            if (!slot[k].isEmpty())
                rec.DrawsBackBall[k][entry] = 0.0;
        if (CurrentGame.BB1 == 1 && pick + 1 <= 14)
            rec.DrawsBackBall[13][entry] = value(pick + 1);
        if (CurrentGame.BB2 == 1 && pick + 2 <= 14)
            rec.DrawsBackBall[14][entry] = value(pick + 2);
    }
    DrawsBackData = std::move(rec);
}

} // namespace ixo
