/*
 * Reloads a draw file keeping only the draws that pass a date and number filter. It rebuilds
 * DrawStats counts and last-seen figures from the passing draws while preserving the placement due
 * tables of the full load. FilteredReload keeps the draws read and the passing row indices; its
 * methods format list lines, sums and tens-digit codes for each kept row. Helpers describe a
 * filter, reject invalid selector text before a run, list the two-digit years present, and recover
 * the kept draws' original text lines while the file is unchanged since the reload.
 */
#include "filters/draw_filter.h"

#include <QDate>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "core/core_state.h"
#include "core/date_choice.h"
#include "core/draw_head.h"
#include "core/file_access.h"
#include "core/ini.h"
#include "core/number_text.h"
#include "core/run_flags.h"
#include "database/draw_file.h"
#include "database/draw_stats.h"
#include "database/position_due.h"
#include "database/sum_range.h"

namespace ixo {
namespace {

// The selector text meaning "no restriction" for numbers, day, month and year; the weekday
// selector uses "All Days" instead.
const QString kAll = QStringLiteral("All");

// Only the first two letters count: "mm-dd-yyyy" gives "MM/DD/YY". Anything not starting with MM
// or DD gives an empty string, so callers fall back to the next source.
QString NormalisedOrder(const QString& format)
{
    const QString t = format.trimmed().toUpper();
    if (t.startsWith(QLatin1String("MM")))
        return QStringLiteral("MM/DD/YY");
    if (t.startsWith(QLatin1String("DD")))
        return QStringLiteral("DD/MM/YY");
    return QString();
}

int ClampToInt(int64_t v)
{
    return int(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

// The date selectors read once: each is open or asks for one value.
struct DateTest {
    int weekday = 0;    // 1 Monday .. 7 Sunday; 0 open
    int month = 0;      // 1..12; 0 open
    bool dayOpen = true;
    double day = 0;     // the day asked for (any value: one that no date has passes none)
    bool yearOpen = true;
    int year = -1;      // two-digit year asked for; -1 when the text is none (nothing passes)

    // Only the exact names Monday to Sunday set a weekday; any other text leaves it open.
    explicit DateTest(const DrawFilterSettings& f)
    {
        static const char* const days[] = {"Monday", "Tuesday", "Wednesday", "Thursday",
                                           "Friday", "Saturday", "Sunday"};
        for (int d = 0; d < 7; ++d)
            if (f.weekday == QLatin1String(days[d]))
                weekday = d + 1;
        const double m = Val(f.month);
        // Only a whole number from 1 to 12 sets the month; any other value leaves the month open
        // rather than failing every draw.
        if (m >= 1 && m <= 12 && m == std::floor(m))
            month = int(m);
        dayOpen = f.day == kAll;
        day = dayOpen ? 0 : Val(f.day);
        yearOpen = f.year == kAll;
        // The year must be exactly two ASCII digits, so "9" or "2009" leaves year at -1 and no
        // dated draw passes.
        if (!yearOpen && f.year.size() == 2 && f.year[0].isDigit() && f.year[1].isDigit() &&
            f.year[0].unicode() < 128 && f.year[1].unicode() < 128)
            year = (f.year[0].unicode() - u'0') * 10 + (f.year[1].unicode() - u'0');
    }
    bool open() const { return weekday == 0 && month == 0 && dayOpen && yearOpen; }
    // dayNumber 0: the draw has no date, and fails every test that is set.
    bool passes(int64_t dayNumber) const
    {
        if (dayNumber == 0)
            return false;
        // Julian day 0 was a Monday.
        if (weekday != 0 && int(((dayNumber % 7) + 7) % 7) + 1 != weekday)
            return false;
        // When only the weekday is set, the draw passes here without converting the day number to
        // a calendar date.
        if (month == 0 && dayOpen && yearOpen)
            return true;
        int y = 0, m = 0, d = 0;
        QDate::fromJulianDay(dayNumber).getDate(&y, &m, &d);
        if (month != 0 && m != month)
            return false;
        if (!dayOpen && double(d) != day)
            return false;
        // The year is reduced to its last two digits, also for negative years; 2009 matches "09".
        if (!yearOpen && (year < 0 || ((y % 100) + 100) % 100 != year))
            return false;
        return true;
    }
};

// The number selectors read once.
struct NumberTest {
    std::vector<double> chosen;
    bool oneLine = false;

    // Each selector other than "All" adds one wanted value, and duplicates are kept. In one-line
    // mode, two selectors holding 7 therefore need two 7s in the row.
    explicit NumberTest(const DrawFilterSettings& f) : oneLine(f.oneLine)
    {
        for (const QString& s : f.numbers)
            if (s != kAll)
                chosen.push_back(Val(s));
    }
    bool passes(const int* numbers, int count) const
    {
        if (chosen.empty())
            return true;
        // In any-match mode, one wanted value found anywhere among the candidates is enough.
        if (!oneLine) {
            for (int i = 0; i < count; ++i)
                for (double want : chosen)
                    if (double(numbers[i]) == want)
                        return true;
            return false;
        }
        // Each chosen number takes a slot of its own.
        bool used[16] = {};
        for (double want : chosen) {
            bool found = false;
            for (int i = 0; i < count && !found; ++i) {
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
};

// The main numbers of a row (clamped to int), then bonus ball 1 when the row has it.
struct RowNumbers {
    int value[16] = {};
    int pick = 0;
    bool hasBonus1 = false;
    bool hasBonus2 = false;
    int b1 = 0;
    int b2 = 0;

    void read(const DrawColumns& draws, int row, int pickIn, bool bonus1, bool bonus2)
    {
        pick = pickIn;
        if (const uint8_t* c = draws.CompactCells(row)) {
            for (int k = 0; k < pick; ++k)
                value[k] = c[k];
            // In the compact form, kNoPart marks a bonus cell the row lacks.
            hasBonus1 = bonus1 && c[pick] != DrawColumns::kNoPart;
            hasBonus2 = bonus2 && c[pick + 1] != DrawColumns::kNoPart;
            b1 = hasBonus1 ? c[pick] : 0;
            b2 = hasBonus2 ? c[pick + 1] : 0;
        } else {
            for (int k = 1; k <= pick; ++k)
                value[k - 1] = ClampToInt(draws.Number(row, k));
            hasBonus1 = bonus1 && draws.HasPart(row, pick + 1);
            hasBonus2 = bonus2 && draws.HasPart(row, pick + 2);
            b1 = hasBonus1 ? ClampToInt(draws.PartValue(row, pick + 1)) : 0;
            b2 = hasBonus2 ? ClampToInt(draws.PartValue(row, pick + 2)) : 0;
        }
        // Bonus ball 1 sits just after the main numbers so the number test can match it. When it
        // is absent, the slot holds 0 and candidates() leaves it out. Bonus ball 2 never takes
        // part in that test.
        value[pick] = b1;
    }
    int candidates() const { return pick + (hasBonus1 ? 1 : 0); }
};

} // namespace

// Falls back in order: the file's DateFormat key, then CurrentGame.DateFormat, then DD/MM/YY.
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

QStringList DrawYears(const DrawColumns& draws)
{
    QStringList years;
    std::array<bool, 100> seen{};
    // Julian days [yearFirst, yearEnd) of the year last met: its draws need no date of their own.
    int64_t yearFirst = 1;
    int64_t yearEnd = 0;
    for (int row = 0; row < draws.RowCount(); ++row) {
        const int64_t day = draws.DayNumber(row);
        // Dayless rows are skipped, as are rows falling inside the range of the year last
        // converted, so a run of draws in one year costs one date conversion.
        if (day == 0 || (day >= yearFirst && day < yearEnd))
            continue;
        const int y = QDate::fromJulianDay(day).year();
        const QDate first(y, 1, 1);
        const QDate next(y + 1, 1, 1);
        // An invalid year boundary resets the range to empty, so the next row is converted again.
        yearFirst = first.isValid() && next.isValid() ? first.toJulianDay() : 1;
        yearEnd = first.isValid() && next.isValid() ? next.toJulianDay() : 0;
        const int yy = ((y % 100) + 100) % 100;
        // Years are deduplicated by their last two digits in order of first appearance; 1999 and
        // 2099 both list once as "99".
        if (!seen[size_t(yy)]) {
            seen[size_t(yy)] = true;
            years << TwoDigitText(yy);
        }
    }
    return years;
}

namespace {

// Listed in Saturday-first order to match the refusal message "from Saturday to Friday"; only the
// set of names matters for the check.
const char* const kWeekdays[] = {"Saturday", "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday"};

// The value of a text of ASCII digits alone; -1 for anything else.
int DigitsValue(const QString& text)
{
    // At most four characters, so the value never overflows; "0031" gives 31, while "+1", " 7" or
    // "" give -1.
    if (text.isEmpty() || text.size() > 4)
        return -1;
    int v = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return -1;
        v = v * 10 + (c.unicode() - u'0');
    }
    return v;
}

} // namespace

QString FilterDescription(const DrawFilterSettings& filter)
{
    QStringList parts;
    QStringList chosen;
    for (const QString& n : filter.numbers)
        if (n != kAll)
            chosen << n;
    // For example, selectors 7 and 12 in one-line mode describe as "Balls 7 and 12 in one draw";
    // otherwise they read "Balls 7 or 12".
    if (chosen.size() == 1)
        parts << QStringLiteral("Ball ") + chosen.first();
    else if (!chosen.isEmpty())
        parts << QStringLiteral("Balls ") +
                     chosen.join(filter.oneLine ? QStringLiteral(" and ") : QStringLiteral(" or ")) +
                     (filter.oneLine ? QStringLiteral(" in one draw") : QString());
    if (filter.weekday != QLatin1String("All Days"))
        parts << filter.weekday;
    if (filter.day != kAll)
        parts << QStringLiteral("day ") + filter.day;
    if (filter.month != kAll)
        parts << QStringLiteral("month ") + filter.month;
    if (filter.year != kAll)
        parts << QStringLiteral("year ") + filter.year;
    return parts.join(QStringLiteral(", "));
}

// Checks the selectors in order (numbers, weekday, day, month, year) and returns the message for
// the first invalid one, or an empty string when all are valid. A one-digit day such as "7"
// passes, "00" is refused, and a year must be exactly two digits.
QString DrawFilterRefusal(const DrawFilterSettings& filter, int pool)
{
    auto refused = [](const QString& box, const QString& text, const QString& what, const QString& choose) {
        return QStringLiteral("The %1 box holds \"%2\", which is not %3: choose %4. The filter did not run.")
            .arg(box, text, what, choose);
    };
    for (int i = 0; i < kNumberSelectors; ++i) {
        const QString& t = filter.numbers[size_t(i)];
        const int v = DigitsValue(t);
        if (t != kAll && (v < 1 || v > pool))
            return refused(QStringLiteral("Filter Numbers %1").arg(i + 1), t, QStringLiteral("a number of this game"),
                           QStringLiteral("All or a number from 1 to %1").arg(pool));
    }
    bool weekday = filter.weekday == QLatin1String("All Days");
    for (const char* d : kWeekdays)
        weekday = weekday || filter.weekday == QLatin1String(d);
    if (!weekday)
        return refused(QStringLiteral("Filter Days"), filter.weekday, QStringLiteral("a day of the week"),
                       QStringLiteral("All Days or a day from Saturday to Friday"));
    const int day = DigitsValue(filter.day);
    if (filter.day != kAll && (day < 1 || day > 31))
        return refused(QStringLiteral("DD"), filter.day, QStringLiteral("a day of the month"),
                       QStringLiteral("All or a day from 01 to 31"));
    const int month = DigitsValue(filter.month);
    if (filter.month != kAll && (month < 1 || month > 12))
        return refused(QStringLiteral("MM"), filter.month, QStringLiteral("a month"),
                       QStringLiteral("All or a month from 01 to 12"));
    if (filter.year != kAll && (filter.year.size() != 2 || DigitsValue(filter.year) < 0))
        return refused(QStringLiteral("YY"), filter.year, QStringLiteral("a two-digit year"),
                       QStringLiteral("All or a year of the list, such as 09"));
    return QString();
}

bool PassesNumberFilter(const QList<int>& numbers, const DrawFilterSettings& filter)
{
    const NumberTest test(filter);
    std::vector<int> values(numbers.begin(), numbers.end());
    // Only the first 16 values are tested, the size of the one-line slot table.
    return test.passes(values.data(), int(std::min<size_t>(values.size(), 16)));
}

QString FilteredReload::ListLine(qsizetype i) const
{
    if (i < 0 || i >= rows.size())
        return QString();
    const int row = rows[i];
    QString line;
    line.reserve(3 * (pick + 2) + 13);
    auto add = [&line](const QString& part) {
        if (!line.isEmpty())
            line += u' ';
        line += part;
    };
    // Compact rows print as two-digit text; other rows print their slot texts as written in the
    // file.
    if (const uint8_t* c = draws.CompactCells(row)) {
        for (int k = 0; k < pick; ++k)
            add(TwoDigitText(c[k]));
        if (bonus1 && c[pick] != DrawColumns::kNoPart)
            add(TwoDigitText(c[pick]));
        if (bonus2 && c[pick + 1] != DrawColumns::kNoPart)
            add(TwoDigitText(c[pick + 1]));
    } else {
        const std::array<QString, 17> slot = draws.Slots(row);
        for (int k = 1; k <= pick; ++k)
            add(slot[size_t(k)]);
        if (bonus1 && pick + 1 <= 14 && !slot[size_t(pick + 1)].isEmpty())
            add(slot[size_t(pick + 1)]);
        if (bonus2 && pick + 2 <= 14 && !slot[size_t(pick + 2)].isEmpty())
            add(slot[size_t(pick + 2)]);
    }
    const QDate date = draws.Date(row);
    if (date.isValid()) {
        // The date uses the shown order when there is one, else the file's order, followed by the
        // English day name; an undated row ends after its numbers.
        add(WriteDrawDate(date, shownOrder.isEmpty() ? dateFormat : shownOrder));
        add(EnglishDayName(date));
    }
    return line;
}

int FilteredReload::MainSum(qsizetype i) const
{
    if (i < 0 || i >= rows.size())
        return 0;
    RowNumbers n;
    n.read(draws, rows[i], pick, bonus1, bonus2);
    int64_t sum = 0;
    for (int k = 0; k < pick; ++k)
        sum += n.value[k];
    return ClampToInt(sum);
}

int FilteredReload::BonusSum(qsizetype i) const
{
    // The sum includes b1, which is 0 for a row without bonus ball 1, so such a row gives its main
    // sum.
    if (i < 0 || i >= rows.size() || !bonus1)
        return 0;
    RowNumbers n;
    n.read(draws, rows[i], pick, bonus1, bonus2);
    int64_t sum = n.b1;
    for (int k = 0; k < pick; ++k)
        sum += n.value[k];
    return ClampToInt(sum);
}

QString FilteredReload::GroupCode(qsizetype i) const
{
    if (i < 0 || i >= rows.size())
        return QString();
    RowNumbers n;
    n.read(draws, rows[i], pick, bonus1, bonus2);
    QString code;
    int codeSum = 0;
    // Each main number from 1 to 99 contributes its tens digit, and the digits are summed. For 3,
    // 15, 27 and 41 this gives "0124 7"; numbers outside 1..99 are left out of both.
    for (int k = 0; k < pick; ++k) {
        const int v = n.value[k];
        if (v >= 1 && v <= 99) {
            code += QChar(u'0' + v / 10);
            codeSum += v / 10;
        }
    }
    return code + u' ' + QString::number(codeSum);
}

FilteredDraw FilteredReload::Draw(qsizetype i) const
{
    FilteredDraw d;
    d.listLine = ListLine(i);
    d.mainSum = MainSum(i);
    d.bonusSum = BonusSum(i);
    d.groupCode = GroupCode(i);
    return d;
}

FilteredReload LoadDatabasex(const QString& path, const DrawFilterSettings& filter)
{
    IXO_TRACE("SortedWindow", "LoadDatabasex()");
    FilteredReload result;
    // A file that cannot be read changes nothing: the last tables stay. (Header
    // reads write missing defaults back, so they never run on such a path.)
    if (!path.isEmpty()) {
        const QFileInfo info(path);
        if (!info.isFile() || !info.isReadable())
            return result;
    }

    // The placement due tables describe the full load; the filter keeps them.
    const PositionDueRecord keptDue = PositionDue;
    // Clears all draw statistics; the copy restores the due tables that DrawsClearAll would
    // discard.
    DrawsClearAll();
    PositionDue = keptDue;

    const QString section = QLatin1String(kGameInfoSection);
    // With no path, only the draw name is refreshed and the result comes back with fileRead false
    // and no rows.
    if (path.isEmpty()) {
        CurrentGame.DrawName = ReadIni(section, QStringLiteral("Name"), QString(), path);
        return result;
    }
    // The game as the load took it: one read of the header (missing keys written
    // back in one replacement), the loader's defaults for a file without one.
    const DrawFileGame game = ReadDrawFileGame(path);
    CurrentGame.DrawName = game.name;
    CurrentGame.Region = game.region;
    game.ApplyNumbers(CurrentGame);
    // Runs after ApplyNumbers so the sum range matches the Pick and Pool just taken from the file.
    DoDistrubution();

    // The same fallback chain as DrawFileDateOrder, but starting from the header read just above.
    QString order = NormalisedOrder(game.dateFormat);
    if (order.isEmpty())
        order = NormalisedOrder(CurrentGame.DateFormat);
    if (order.isEmpty())
        order = QStringLiteral("DD/MM/YY");
    result.dateFormat = order;
    result.shownOrder = ShownDateOrder(order);

    const int pick = CurrentGame.Pick;
    DrawReadOptions options;
    options.pick = pick;
    options.bonus1 = CurrentGame.BB1 == 1;
    options.bonus2 = CurrentGame.BB2 == 1;
    options.monthFirst = IsMonthFirst(order);
    // Draws already loaded for this path and these options are copied instead of re-reading the
    // file. An unreadable file returns with fileRead false after the statistics were already
    // cleared.
    if (const DrawColumns* loaded = LoadedDrawsFor(path, options)) {
        result.draws = *loaded;
    } else {
        const std::optional<DrawFileBytes> file = ReadDrawFileBytes(path);
        if (!file)
            return result;
        result.draws = DrawColumns::Read(file->bytes, options);
    }
    result.fileRead = true;
    result.pick = std::clamp(pick, 0, kMaxPick);
    // A bonus ball counts only when its part index still fits within the 14 parts.
    result.bonus1 = CurrentGame.BB1 == 1 && pick + 1 <= 14;
    result.bonus2 = CurrentGame.BB2 == 1 && pick + 2 <= 14;

    const DrawColumns& draws = result.draws;
    const int rows = draws.RowCount();
    const DateTest dates(filter);
    const bool datesOpen = dates.open();
    const NumberTest numbers(filter);
    // Capping the pool keeps every number used as an index below kNumberSlots.
    const int pool = std::min<int>(CurrentGame.Pool, kNumberSlots - 1);
    const int count = result.pick;

    // Counts as the full loader makes them; numbers outside 1..Pool count nowhere.
    // Draws since last seen follow from the last passing draw holding each number.
    auto& counts = DrawStats.AppearanceCounts;
    LastSeenRows last;
    // -1 marks a number not yet seen in any passing draw.
    for (auto& t : last)
        t.fill(-1);
    int32_t passed = 0;
    // Reserves room for every row when nothing filters, otherwise for an eighth of them.
    if (rows > 0 && count > 0)
        result.rows.reserve(datesOpen && numbers.chosen.empty() ? rows : rows / 8);
    RowNumbers n;
    for (int row = 0; row < rows && count > 0; ++row) {
        // The date test runs only when a date selector is set, so undated rows can pass only when
        // all dates are open.
        if (!datesOpen && !dates.passes(draws.DayNumber(row)))
            continue;
        n.read(draws, row, count, result.bonus1, result.bonus2);
        if (!numbers.passes(n.value, n.candidates()))
            continue;
        result.rows.append(row);
        for (int k = 1; k <= count; ++k) {
            const int v = n.value[k - 1];
            if (v < 1 || v > pool)
                continue;
            ++counts[0][size_t(v)];
            ++counts[size_t(k)][size_t(v)];
            // passed is the draw's index among the passing draws, not its file row, so
            // draws-since-last-seen counts only filtered draws.
            last[0][size_t(v)] = passed;
            last[size_t(k)][size_t(v)] = passed;
        }
        // Bonus numbers are bounded only by kNumberSlots, not by the main pool.
        if (n.hasBonus1 && n.b1 >= 1 && n.b1 < kNumberSlots) {
            ++counts[kBonus1Selection][size_t(n.b1)];
            last[kBonus1Selection][size_t(n.b1)] = passed;
        }
        if (n.hasBonus2 && n.b2 >= 1 && n.b2 < kNumberSlots) {
            ++counts[kBonus2Selection][size_t(n.b2)];
            last[kBonus2Selection][size_t(n.b2)] = passed;
        }
        ++passed;
    }
    SetDrawsSinceLastSeen(last, passed, count);
    DrawStats.DrawCount = passed;
    DrawStats.Filtered = !datesOpen || !numbers.chosen.empty();
    DrawStats.FileDraws = rows;
    DrawStats.FilterText = DrawStats.Filtered ? FilterDescription(filter) : QString();
    return result;
}

// Recovers the text of each kept draw from the file. It re-reads the file with the reload's
// options and gives up when the row count or row spans differ, or when any kept row's info line or
// day number no longer matches. The result is returned only while the file still matches the
// reload.
std::optional<QStringList> FilteredFileLines(const QString& path, const FilteredReload& reload)
{
    if (!reload.fileRead)
        return std::nullopt;
    const std::optional<DrawFileBytes> file = ReadDrawFileBytes(path);
    if (!file)
        return std::nullopt;
    DrawColumns::RowSpans spans;
    const DrawColumns now = DrawColumns::Read(file->bytes, reload.draws.options(), &spans);
    if (now.RowCount() != reload.draws.RowCount() || spans.size() != size_t(now.RowCount()))
        return std::nullopt;
    QStringList lines;
    lines.reserve(reload.rows.size());
    for (const int32_t row : reload.rows) {
        if (now.InfoLine(row) != reload.draws.InfoLine(row) || now.DayNumber(row) != reload.draws.DayNumber(row))
            return std::nullopt;
        const auto [b, e] = spans[size_t(row)];
        lines << DecodeDrawSpan(file->bytes, b, e).trimmed();
    }
    return lines;
}

} // namespace ixo
