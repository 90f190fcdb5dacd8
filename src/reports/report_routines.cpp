/*
 * Shared helpers for the text reports: colours as the decimal text of R + 256 G + 65536 B, dash
 * rules, padding and bars, locale date and number text, a cache of language texts, and a writer
 * that appends runs at the end of a QTextDocument. ReportPoolFits guards the per-number tables
 * before a report writes them. ReadPlacementCounts fills a table once, and PlacementWhole reads
 * single cells from it.
 */
#include "reports/report_routines.h"

#include "core/core_state.h"
#include "core/language.h"
#include "core/number_text.h"
#include "core/rich_text.h"
#include "core/run_flags.h"
#include "odds/placement_odds.h"

#include <QDateTime>
#include <QLocale>
#include <QTextDocument>
#include <algorithm>
#include <cmath>

namespace ixo {

QString ColourNumber(int red, int green, int blue)
{
    // Widening to int64_t keeps 65536 * blue from overflowing int; (100, 100, 255) gives 16737380.
    return QString::number(int64_t(red) + 256 * int64_t(green) + 65536 * int64_t(blue));
}

QString GetDashLine(int pick)
{
    static constexpr int kDashes[13] = {0, 44, 73, 112, 152, 202, 251, 270, 290, 313, 332, 352, 389};
    if (pick < 1 || pick > 12)
        return QString();
    return QString(kDashes[pick], QLatin1Char('-'));
}

QString PercentColour(int64_t reference, int64_t value)
{
    if (value == 0)
        return ColourNumber(240, 240, 240);
    // Only a negative value reaches here; raising it and the reference to 1 also keeps the
    // division off zero.
    if (value < 1)
        value = 1;
    if (reference < 1)
        reference = 1;
    const double share = RoundHalfEven(100.0 * double(value) / double(reference), 2);
    // The cut at 100 keeps the grey within 20..220: reference 200 with value 50 gives share 25.00
    // and grey 170.
    if (share >= 100)
        return ColourNumber(100, 100, 255);
    const int g = int(RoundHalfEven(220.0 - 2.0 * share, 0));
    return ColourNumber(g, g, g);
}

QString DL(int64_t reference, int64_t value)
{
    IXO_TRACE("MainWindow", QStringLiteral("DL(%1, %2)").arg(reference).arg(value));
    const QString r = QString::number(reference);
    const QString t = QString::number(value);
    // Lengths compare as text, sign included: reference 1234 with value 7 gives six blanks, then
    // "7".
    if (r.size() > t.size())
        return QString((r.size() - t.size()) * 2, QLatin1Char(' ')) + t;
    return t;
}

QString CountdownColour(double x)
{
    // The ranges are half-open and tested from the bottom: 0.5 gives light red, 1 gives green.
    if (x < -100)
        return ColourNumber(255, 0, 0);
    if (x < -50)
        return ColourNumber(255, 50, 50);
    if (x < 1)
        return ColourNumber(255, 100, 100);
    if (x < 11)
        return ColourNumber(20, 255, 20);
    if (x < 1001)
        return ColourNumber(100, 100, 255);
    if (x < 2001)
        return ColourNumber(50, 50, 255);
    return ColourNumber(0, 0, 255);
}

QString LastOutColour(double value, int64_t maximum)
{
    // Tested before the sign, so a maximum of 0 with a value of 0 gives grey, not "".
    if (value == double(maximum))
        return ColourNumber(220, 220, 220);
    if (value > 0)
        return ColourNumber(0, 0, 255);
    return QString();
}

QString DrawsPastColour(int64_t columnMaximum, int64_t value)
{
    // Zero is tested first, so a column whose maximum is 0 shows red; "0" equals ColourNumber(0,
    // 0, 0).
    if (value == 0)
        return ColourNumber(255, 0, 0);
    if (value == columnMaximum)
        return ColourNumber(240, 240, 240);
    return QStringLiteral("0");
}

QString MakeBar(int64_t value)
{
    if (value < 0)
        return QString();
    // A value of 60 gives 61 bars; 61 gives 62 bars, a blank and "61".
    if (value <= 60)
        return QString(int(value) + 1, QLatin1Char('|'));
    return QString(62, QLatin1Char('|')) + QLatin1Char(' ') + QString::number(value);
}

QString ReportDateTimeText(const QDateTime& when)
{
    const QLocale locale;
    QString timeFormat = locale.timeFormat(QLocale::LongFormat);
    // The time of day without a zone name.
    timeFormat.remove(QLatin1Char('t'));
    return locale.toString(when.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
           locale.toString(when.time(), timeFormat.trimmed());
}

QString ReportDateTimeNow() { return ReportDateTimeText(QDateTime::currentDateTime()); }

QString GroupedWhole(double value) { return GroupedNumberText(value, 0); }

QString TextCache::get(int number, const char* english, int ordinal)
{
    // The cache is keyed on number and ordinal only, so the english fallback of the first caller
    // is the one kept.
    for (const Entry& e : entries_)
        if (e.number == number && e.ordinal == ordinal)
            return e.text;
    QString t = GetLanguage(int16_t(number), QString(), int16_t(ordinal));
    // Without usable english, a blank language text is cached and returned as is.
    if (t.trimmed().isEmpty() && english && *english)
        t = FillOrdinal(QString::fromUtf8(english), int16_t(ordinal));
    entries_.push_back({number, ordinal, t});
    return t;
}

ReportWriter::ReportWriter(QTextDocument* box) : box_(box) {}

void ReportWriter::add(const QString& colour, bool bold, const QString& text, int size, int indent)
{
    AddText(box_, GetTextLength(box_), colour, bold ? 1 : 0, indent, text, size, 0);
}

void ReportWriter::setRightMargin(int twips) { SetRightMargin(box_, twips); }

bool ReportPoolFits(ReportWriter& out)
{
    const int pool = CurrentGame.Pool;
    if (pool >= 0 && pool <= kReportMaxPool)
        return true;
    out.add(QStringLiteral("255"), true,
            kCrLf + QStringLiteral("This report covers games of up to %1 numbers; the game \"%2\" has a pool of %3.")
                        .arg(kReportMaxPool)
                        .arg(CurrentGame.DrawName)
                        .arg(pool) +
                kCrLf);
    return false;
}

PlacementCountTable ReadPlacementCounts(int pick, int pool)
{
    PlacementCountTable counts;
    // All 13 rows, index 0 included, get n + 1 empty cells, with Pool clamped to 0..99.
    const int n = std::clamp(pool, 0, kReportMaxPool);
    for (auto& c : counts)
        c.assign(size_t(n) + 1, std::nullopt);
    NormalDistTable table;
    GetNormalDistTable(int16_t(pick), int16_t(pool), table);
    // Rows past the table's end, empty rows and missing fields leave their cells empty; field p -
    // 1 of a row feeds position p.
    for (int number = 1; number <= n && number < table.size(); ++number) {
        const QString& row = table.at(number);
        if (row.isEmpty())
            continue;
        const QStringList fields = row.split(QLatin1Char('|'));
        for (int p = 1; p <= 12 && p <= fields.size(); ++p)
            counts[size_t(p)][size_t(number)] = Val(fields.at(p - 1));
    }
    return counts;
}

int64_t PlacementWhole(const PlacementCountTable& counts, int position, int number)
{
    if (position < 1 || position > 12 || number < 1 || size_t(number) >= counts[size_t(position)].size())
        return 0;
    const auto& v = counts[size_t(position)][size_t(number)];
    // llround takes 2.5 to 3.
    return v ? int64_t(std::llround(*v)) : 0;
}

} // namespace ixo
