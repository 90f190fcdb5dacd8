#include "filters/draw_filter.h"

#include <QDate>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <optional>

#include "core/core_state.h"
#include "core/ini.h"
#include "core/number_text.h"
#include "core/run_flags.h"
#include "database/draw_file.h"
#include "database/draw_stats.h"
#include "database/position_due.h"
#include "database/sum_range.h"

namespace ixo {
namespace {

const QString kAll = QStringLiteral("All");

bool IsMarker(QStringView field, const char* marker)
{
    return field.trimmed().compare(QLatin1String(marker), Qt::CaseInsensitive) == 0;
}

QString NormalisedOrder(const QString& format)
{
    const QString t = format.trimmed().toUpper();
    if (t.startsWith(QLatin1String("MM")))
        return QStringLiteral("MM/DD/YY");
    if (t.startsWith(QLatin1String("DD")))
        return QStringLiteral("DD/MM/YY");
    return QString();
}

// The text read as one whole number; nullopt when it is not a number as a whole.
std::optional<int16_t> WholeNumber(const QString& text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return ToInt16HalfEven(v);
}

// Draw files of this system are regular files only (a pipe would block the read).
std::optional<QString> ReadRegularDrawFile(const QString& path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return std::nullopt;
    return ReadDrawFileText(path);
}

// The draw's date read in the game's order; null when the line has none.
QDate LineDate(const ParsedDrawLine& line, bool monthFirst)
{
    if (line.slot[15].isEmpty())
        return QDate();
    return ParseDrawDate(line.slot[15], monthFirst).value_or(QDate());
}

QString DateText(const QDate& date, bool monthFirst)
{
    return date.toString(monthFirst ? QStringLiteral("MM/dd/yy") : QStringLiteral("dd/MM/yy"));
}

bool PassesDateFilters(const QDate& date, const DrawFilterSettings& filter)
{
    static const char* const days[] = {"Monday", "Tuesday", "Wednesday", "Thursday",
                                       "Friday", "Saturday", "Sunday"};
    for (int d = 0; d < 7; ++d) {
        if (filter.weekday == QLatin1String(days[d])) {
            if (!date.isValid() || date.dayOfWeek() != d + 1)
                return false;
            break;
        }
    }
    const double month = Val(filter.month);
    if (month >= 1 && month <= 12 && month == std::floor(month)) {
        if (!date.isValid() || date.month() != int(month))
            return false;
    }
    if (filter.day != kAll) {
        if (!date.isValid() || double(date.day()) != Val(filter.day))
            return false;
    }
    if (filter.year != kAll) {
        if (!date.isValid() || date.toString(QStringLiteral("yy")) != filter.year)
            return false;
    }
    return true;
}

int ClampToInt(int64_t v)
{
    return int(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

} // namespace

QString DrawFileDateOrder(const QString& path)
{
    QString order;
    if (!path.isEmpty())
        order = NormalisedOrder(ReadIni(QLatin1String(kGameInfoSection), QStringLiteral("DateFormat"), QString(), path));
    if (order.isEmpty())
        order = NormalisedOrder(CurrentGame.DateFormat);
    if (order.isEmpty())
        order = QStringLiteral("DD/MM/YY");
    return order;
}

QStringList DrawFileYears(const QString& path)
{
    QStringList years;
    const std::optional<QString> text = ReadRegularDrawFile(path);
    if (!text)
        return years;
    const bool monthFirst = IsMonthFirst(DrawFileDateOrder(path));
    bool inList = false;
    QString buffer;
    ForEachDrawField(*text, [&](QStringView field) {
        if (IsMarker(field, kDrawEndMarker)) {
            inList = false;
        } else if (IsMarker(field, kDrawStartMarker)) {
            inList = true;
        } else if (inList) {
            // Pick 0: only the date is wanted.
            const ParsedDrawLine line = ParseDrawLine(field, 0, monthFirst, buffer);
            const QDate date = LineDate(line, monthFirst);
            if (date.isValid()) {
                const QString yy = date.toString(QStringLiteral("yy"));
                if (!years.contains(yy))
                    years << yy;
            }
        }
        return true;
    });
    return years;
}

bool PassesNumberFilter(const QList<int>& numbers, const DrawFilterSettings& filter)
{
    QList<double> chosen;
    for (const QString& s : filter.numbers)
        if (s != kAll)
            chosen << Val(s);
    if (chosen.isEmpty())
        return true;
    if (!filter.oneLine) {
        for (int n : numbers)
            if (chosen.contains(double(n)))
                return true;
        return false;
    }
    // Each chosen number takes a slot of its own.
    QList<bool> used(numbers.size(), false);
    for (double want : chosen) {
        bool found = false;
        for (qsizetype i = 0; i < numbers.size() && !found; ++i) {
            if (!used[i] && double(numbers[i]) == want) {
                used[i] = true;
                found = true;
            }
        }
        if (!found)
            return false;
    }
    return true;
}

FilteredReload LoadDatabasex(const QString& path, const DrawFilterSettings& filter)
{
    IXO_TRACE("SortedWindow", "LoadDatabasex()");
    FilteredReload result;
    // A file that cannot be read changes nothing: the last tables stay. (Header
    // reads write missing defaults back, so they never run on such a path.)
    std::optional<QString> text;
    if (!path.isEmpty()) {
        text = ReadRegularDrawFile(path);
        if (!text)
            return result;
    }

    // The placement due tables describe the full load; the filter keeps them.
    const PositionDueRecord keptDue = PositionDue;
    DrawsClearAll();
    PositionDue = keptDue;

    const QString section = QLatin1String(kGameInfoSection);
    CurrentGame.DrawName = ReadIni(section, QStringLiteral("Name"), QString(), path);
    if (path.isEmpty())
        return result;
    auto whole = [&](const char* key, const char* def, int16_t& field) {
        if (auto v = WholeNumber(ReadIni(section, QLatin1String(key), QLatin1String(def), path)))
            field = *v;
    };
    auto number = [&](const char* key, int16_t& field) {
        field = ToInt16HalfEven(Val(ReadIni(section, QLatin1String(key), QString(), path)));
    };
    CurrentGame.Region = ReadIni(section, QStringLiteral("Region"), QString(), path);
    whole("BB1", "0", CurrentGame.BB1);
    whole("BB2", "0", CurrentGame.BB2);
    number("Pool", CurrentGame.Pool);
    whole("BB1Pool", "0", CurrentGame.BB1Pool);
    whole("BB2Pool", "0", CurrentGame.BB2Pool);
    number("Pick", CurrentGame.Pick);
    CurrentGame.DrawName = ReadIni(section, QStringLiteral("Name"), QString(), path);
    DoDistrubution();

    result.dateFormat = DrawFileDateOrder(path);
    result.fileRead = true;

    const int pick = CurrentGame.Pick;
    const int pool = std::min<int>(CurrentGame.Pool, kNumberSlots - 1);
    const bool bonus1 = CurrentGame.BB1 == 1 && pick + 1 <= 14;
    const bool bonus2 = CurrentGame.BB2 == 1 && pick + 2 <= 14;
    const bool monthFirst = IsMonthFirst(result.dateFormat);
    bool inList = false;
    QString buffer;
    ForEachDrawField(*text, [&](QStringView field) {
        if (IsMarker(field, kDrawEndMarker)) {
            inList = false;
            return true;
        }
        if (IsMarker(field, kDrawStartMarker)) {
            inList = true;
            return true;
        }
        if (!inList)
            return true;
        // Blank lines and lines whose first Pick parts are not numbers are no draws.
        const ParsedDrawLine line = ParseDrawLine(field, pick, monthFirst, buffer);
        if (!line.isDraw)
            return true;
        const QDate date = LineDate(line, monthFirst);
        if (!PassesDateFilters(date, filter))
            return true;

        QList<int> values;  // main numbers, then bonus ball 1
        for (int k = 1; k <= pick; ++k)
            values << ClampToInt(LeadingWholeNumber(line.slot[k]));
        const bool hasBonus1 = bonus1 && !line.slot[pick + 1].isEmpty();
        const bool hasBonus2 = bonus2 && !line.slot[pick + 2].isEmpty();
        const int b1 = hasBonus1 ? ClampToInt(LeadingWholeNumber(line.slot[pick + 1])) : 0;
        const int b2 = hasBonus2 ? ClampToInt(LeadingWholeNumber(line.slot[pick + 2])) : 0;
        QList<int> candidates = values;
        if (hasBonus1)
            candidates << b1;
        if (!PassesNumberFilter(candidates, filter))
            return true;

        FilteredDraw draw;
        QStringList parts;
        int64_t sum = 0;
        QString code;
        int codeSum = 0;
        for (int k = 1; k <= pick; ++k) {
            parts << line.slot[k];
            const int v = values[k - 1];
            sum += v;
            if (v >= 1 && v <= 99) {
                code += QChar(u'0' + v / 10);
                codeSum += v / 10;
            }
        }
        if (hasBonus1)
            parts << line.slot[pick + 1];
        if (hasBonus2)
            parts << line.slot[pick + 2];
        if (date.isValid())
            parts << DateText(date, monthFirst) << EnglishDayName(date);
        draw.listLine = parts.join(u' ');
        draw.mainSum = ClampToInt(sum);
        draw.bonusSum = CurrentGame.BB1 == 1 ? ClampToInt(sum + b1) : 0;
        draw.groupCode = code + u' ' + QString::number(codeSum);
        draw.fileLine = field.trimmed().toString();
        result.draws.append(std::move(draw));

        // The counts, as the full loader makes them; numbers outside 1..Pool count nowhere.
        AddToLastOut();
        for (int k = 1; k <= pick; ++k) {
            int32_t n = values[k - 1];
            if (n < 1 || n > pool)
                continue;
            AddNumber(n);
            CountDrawnNumber(k, n);
            DrawStats.DrawsSinceLastSeen[0][n] = 0;
        }
        if (hasBonus1 && b1 >= 1 && b1 < kNumberSlots)
            CountDrawnNumber(kBonus1Selection, b1);
        if (hasBonus2 && b2 >= 1 && b2 < kNumberSlots)
            CountDrawnNumber(kBonus2Selection, b2);
        return true;
    });
    DrawStats.DrawCount = int32_t(result.draws.size());
    return result;
}

} // namespace ixo
