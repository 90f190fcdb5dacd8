/*
 * Builds the draw filter's plain-text report from the shared DrawStats counts and CurrentGame,
 * plus helpers for the report selector's names, sum ranges, averages and due bands. BallFreqs
 * writes a header naming the selectors, then the sections the chosen kind asks for, in the order
 * average appearance, draw sums, most common, due numbers. The due figure is derived from the same
 * cut average text the report prints, so the two sections always agree. The counts must already
 * hold the filtered draws, as the filtered reload leaves them, before BallFreqs runs.
 */
#include "filters/filter_report.h"

#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "core/core_state.h"
#include "core/language.h"
#include "core/number_text.h"
#include "core/run_flags.h"
#include "core/text_routines.h"
#include "database/draw_stats.h"

namespace ixo {
namespace {

const QString kAll = QStringLiteral("All");

// One selector text and the kind it picks; the table's order is the selector's list order, and
// FilterReportKindOf takes the first exact match.
struct ReportName {
    const char* text;
    FilterReportKind kind;
};
constexpr ReportName kReportNames[] = {
    {"All Reports", FilterReportKind::All},
    {"Average Appearance Report", FilterReportKind::AverageAppearance},
    {"Due Numbers Report", FilterReportKind::DueNumbers},
    {"Most Common Report", FilterReportKind::MostCommon},
    {"Draw Sums Report", FilterReportKind::DrawSums},
};

// Lines joined with CR LF, each line closed by one.
class Lines {
public:
    Lines& operator<<(const QString& line)
    {
        text_ += line;
        text_ += QStringLiteral("\r\n");
        return *this;
    }
    Lines& operator<<(const char* line) { return *this << QString::fromLatin1(line); }
    QString text() const { return text_; }
private:
    QString text_;
};

// The day text is read as a number: 1, 21 and 31 take "st", 2 and 22 "nd", 3 and 23 "rd", and
// every other day, 11 to 13 included, "th".
QString OrdinalSuffix(const QString& dayText)
{
    const int v = int(Val(dayText));
    switch (v) {
    case 1: case 21: case 31: return QStringLiteral("st");
    case 2: case 22: case 32: return QStringLiteral("nd");
    case 3: case 23: case 33: return QStringLiteral("rd");
    default: return QStringLiteral("th");
    }
}

// Expects m in 1..12; BallFreqs checks the month before calling, as there is no bounds check here.
QString MonthName(int m)
{
    static const char* const names[] = {"January", "February", "March", "April", "May", "June", "July",
                                        "August", "September", "October", "November", "December"};
    return QString::fromLatin1(names[m - 1]);
}

QString Num(qint64 v) { return QString::number(v); }

} // namespace

// All gets its own plural caption instead of its selector text "All Reports"; a kind not in the
// table falls back to the singular caption.
QString FilterReportTitle(FilterReportKind kind)
{
    if (kind == FilterReportKind::All)
        return QStringLiteral("Draw Filter Reports");
    for (const ReportName& r : kReportNames)
        if (r.kind == kind)
            return QString::fromLatin1(r.text);
    return QStringLiteral("Draw Filter Report");
}

bool FilterReportKindOf(const QString& text, FilterReportKind* kind)
{
    for (const ReportName& r : kReportNames) {
        if (text == QLatin1String(r.text)) {
            *kind = r.kind;
            return true;
        }
    }
    return false;
}

QStringList FilterReportNames()
{
    QStringList names;
    for (const ReportName& r : kReportNames)
        names << QString::fromLatin1(r.text);
    return names;
}

// The smallest sum is 1+2+..+pick and the largest pool+(pool-1)+..+(pool-pick+1). For 6 from 49:
// 6*7/2 = 21 and 6*49 - 6*5/2 = 294 - 15 = 279.
std::pair<int, int> DrawSumRange(int pick, int pool)
{
    if (pick < 1 || pick > 12 || pool < pick || pool > 99)
        return {0, 0};
    return {pick * (pick + 1) / 2, pick * pool - pick * (pick - 1) / 2};
}

QString AverageText(int draws, int count)
{
    // No average when the ball never appeared, which also keeps the division below away from zero.
    if (count <= 0)
        return QString();
    const QLocale locale;
    const QString text = GeneralNumberText(double(draws) / double(count), locale);
    qsizetype whole = text.indexOf(locale.decimalPoint());
    if (whole < 0)
        whole = text.size();
    // A cut, not a rounding: at least three characters stay, more when the whole part is longer,
    // so 20/8 = 2.5 stays "2.5" and 2/3 = 0.666... becomes "0.6".
    QString cut = text.left(std::max<qsizetype>(3, whole));
    // Never a number that ends in its decimal point ("14." is "14").
    if (cut.endsWith(locale.decimalPoint()))
        cut.chop(locale.decimalPoint().size());
    return cut;
}

int AverageInterval(int draws, int count)
{
    QString text = AverageText(draws, count);
    // Val reads a dot, so the locale's decimal point is swapped for one first; "2.5" then rounds
    // to even as 2, and "3.5" as 4.
    text.replace(QLocale().decimalPoint(), QStringLiteral("."));
    return int(RoundHalfEven(Val(text), 0));
}

DueBand DueBandOf(int due, int pool)
{
    // A pool of 9 uses a fixed table. Any other pool clamps the due figure to -20..17 and gives
    // 2*(18-d) bars, 2 to 76, while the status uses the unclamped figure: 4 or more Cold, -3 to 3
    // Warm, below -3 Hot. Due -5 gives 46 bars, Hot; due 30 clamps to 17 and gives 2 bars, Cold.
    if (pool == 9) {
        if (due >= 4)
            return {QStringLiteral("Cold"), 3};
        if (due >= 2)
            return {QStringLiteral("Warm"), 18};
        if (due == 1)
            return {QStringLiteral("Warm"), 24};
        if (due >= -1)
            return {QStringLiteral("Hot"), 35};
        if (due >= -3)
            return {QStringLiteral("Hot"), 48};
        if (due >= -5)
            return {QStringLiteral("Hot"), 62};
        return {QStringLiteral("Hot"), 76};
    }
    const int d = std::clamp(due, -20, 17);
    const QString status = due >= 4 ? QStringLiteral("Cold") : due >= -3 ? QStringLiteral("Warm") : QStringLiteral("Hot");
    return {status, 2 * (18 - d)};
}

QString BallFreqs(const FilterReportInput& input)
{
    IXO_TRACE("SortedWindow", "BallFreqs()");
    const DrawFilterSettings& f = input.filter;
    const FilterReportKind kind = input.kind;
    const bool columns = input.columns;
    const int pick = CurrentGame.Pick;
    const int pool = CurrentGame.Pool;
    const int drawCount = DrawStats.DrawCount;
    const auto& counts = DrawStats.AppearanceCounts[0];
    const auto& since = DrawStats.DrawsSinceLastSeen[0];
    const QString appeared = GetLanguage(149, QStringLiteral("has appeared"), 0);
    // All covers three sections; draw sums are written only when DrawSums itself is chosen.
    const bool withAverage = kind == FilterReportKind::All || kind == FilterReportKind::AverageAppearance;
    const bool withCommon = kind == FilterReportKind::All || kind == FilterReportKind::MostCommon;
    const bool withDue = kind == FilterReportKind::All || kind == FilterReportKind::DueNumbers;

    Lines out;
    out << "Ixo draw filter results\t";
    out << QStringLiteral("Draw Name: \t") + CurrentGame.DrawName;
    const double month = Val(f.month);
    // Only a text that reads as a whole month 1..12 names the month; any other text adds no month
    // line.
    if (month >= 1 && month <= 12 && month == std::floor(month))
        out << QStringLiteral("Month Filter: \t") + MonthName(int(month));
    if (f.day != kAll)
        out << QStringLiteral("Day Filter: \t") + f.day + OrdinalSuffix(f.day) + QStringLiteral(" day of the month");
    if (!f.weekday.isEmpty())
        out << QStringLiteral("Day Filter: \t") + f.weekday;
    if (!f.year.isEmpty())
        out << QStringLiteral("Year Filter: \t") + f.year;
    out << QStringLiteral("Number Filter: \t") +
               (f.oneLine ? QStringLiteral("All filter numbers in draw") : QStringLiteral("Any filter number in any draw"));
    for (int i = 0; i < kNumberSelectors; ++i) {
        // The fifth selector is named only when it holds a number.
        if (i == kNumberSelectors - 1 && f.numbers[i] == kAll)
            break;
        // Selectors 1 to 4 are listed even when open, as "Ball All".
        out << QStringLiteral("Number Filter %1: \tBall ").arg(i + 1) + f.numbers[i];
    }
    out << QStringLiteral("Draws in Filter: \t") + Num(drawCount);
    out << QString(73, u'-');
    out << QString();

    if (withAverage) {
        out << "======= Average Appearance Report =======" << QString();
        if (columns) {
            out << "Ball = The Ball Number"
                << "Count = The number of draws each ball has appeared in"
                << "Avg = Shows the average number of draws that pass before this ball appears again"
                << "Last = Shows the number of draws past since the number last appeared" << QString()
                << QStringLiteral("Ball\tCount\t") + GetLanguage(215, QStringLiteral("Avg"), 0) + QStringLiteral("\tLast");
        }
    }
    struct Ranked {
        int count;
        int number;
    };
    // Every ball that appeared goes into the ranking, including any above pool, whether or not
    // average lines are written.
    QList<Ranked> ranking;
    for (int n = 1; n < kNumberSlots; ++n) {
        const int c = counts[n];
        if (c <= 0)
            continue;
        const QString countText = PadText3(Num(c));
        const QString average = AverageText(drawCount, c);
        // Last is the draws-since figure plus one; the due figure below subtracts the figure
        // itself.
        const qint64 last = qint64(since[n]) + 1;
        if (withAverage && n <= pool) {
            if (columns)
                out << Num(n) + u'\t' + Num(c) + u'\t' + average + u'\t' + Num(last);
            else
                out << PadText2(Num(n)) + u' ' + appeared + u' ' + countText +
                           QStringLiteral(" times, average appearance ") + average +
                           QStringLiteral(" Draws. Last out = ") + Num(last) + QStringLiteral(" filter draws ago");
        }
        ranking.append({c, n});
    }
    out << QString();

    if (kind == FilterReportKind::DrawSums) {
        // For 6/49 the range is 21..279: 259 possible totals, and the middle (21+279)/2 = 150 is
        // printed as the most frequent one.
        const auto [sumMin, sumMax] = DrawSumRange(pick, pool);
        const bool bonus = CurrentGame.BB1 == 1;
        out << "============== Draw Sums Report ==============" << QString();
        out << QStringLiteral("In a %1/%2 draw there are %3 possible sum totals")
                   .arg(pick).arg(pool).arg(sumMax - sumMin + 1);
        out << QStringLiteral("The sum totals in this draw range from %1 to %2").arg(sumMin).arg(sumMax);
        out << QStringLiteral("From every possible combination the sum total ") +
                   GeneralNumberText((sumMin + sumMax) / 2.0, QLocale()) +
                   QStringLiteral(" appears more times than any other");
        out << QString();
        if (columns) {
            out << "Draw = The Draw Number" << "Total = The sum of each ball in the draw";
            if (bonus)
                out << "TotalBB = The sum of each ball in the draw + Bonus Ball";
            out << QString() << (bonus ? QStringLiteral("Draw\tTotal\tTotalBB") : QStringLiteral("Draw\tTotal"));
        }
        // Draws are numbered from 1 in the reload's order, oldest first; the bonus sum is read
        // only for games whose BB1 is 1.
        for (qsizetype i = 0; i < input.draws.size(); ++i) {
            const int mainSum = input.draws.MainSum(i);
            const QString draw = Num(i + 1);
            if (columns)
                out << draw + u'\t' + Num(mainSum) + (bonus ? u'\t' + Num(input.draws.BonusSum(i)) : QString());
            else if (bonus)
                out << QStringLiteral("Draw ") + draw + QStringLiteral(" total= ") + Num(mainSum) +
                           QStringLiteral("    with BB=") + Num(input.draws.BonusSum(i));
            else
                out << QStringLiteral("Draw ") + draw + QStringLiteral(" total = ") + Num(mainSum);
        }
    }

    if (withCommon) {
        out << "============== Most Common Report ==============" << QString();
        if (columns)
            out << "Ball = The Ball Number"
                << "Count = Number of times the ball appears in the filter as a main ball"
                << "Rank = Ranks each number according to the times that number has been drawn" << QString()
                << "Ball\tCount\tRank";
        // Highest counts first; ties compare the balls' decimal text in reverse, a text compare
        // rather than a numeric one, so 9 comes before 10 and 10 before 1.
        std::stable_sort(ranking.begin(), ranking.end(), [](const Ranked& a, const Ranked& b) {
            if (a.count != b.count)
                return a.count > b.count;
            return Num(a.number) > Num(b.number);
        });
        const qsizetype total = ranking.size();
        // At most pool rows; the column form shows rank over pool, the sentence form rank over the
        // number of balls that appeared.
        for (qsizetype k = 1; k <= total && k <= pool; ++k) {
            const Ranked& r = ranking[k - 1];
            if (columns)
                out << Num(r.number) + u'\t' + Num(r.count) + u'\t' + Num(k) + u'/' + Num(pool) + u'\t';
            else
                out << PadText2(Num(r.number)) + u' ' + appeared + u' ' + PadText3(Num(r.count)) +
                           QStringLiteral(" times as a main ball, rank ") + Num(k) + QStringLiteral(" of ") +
                           Num(total) + QStringLiteral(" numbers in filter");
        }
        out << QString();
    }

    if (withDue) {
        out << "============== Due Numbers Report ==============" << QString();
        out << "Minus values = numbers that are past there due date for example -10 was due 10 draws ago" << QString();
        if (columns)
            out << "Ball = The Ball Number"
                << "Due = The Number of draws until this number is next due (Minus values = overdue)"
                << "Status = Shows current state of ball as Hot Warm or Cold (Hot is due to appear)"
                << "Rank = Ranks the number as a bar for quick reference" << QString()
                << "Ball\tDue\tStatus\tRank\t";
        for (int n = 1; n < kNumberSlots && n <= pool; ++n) {
            const int c = counts[n];
            if (c <= 0)
                continue;
            // Due is the rounded average interval less the draws since last seen. With 100 draws
            // and 10 appearances the interval is 10; a ball unseen for 14 draws is due -4,
            // overdue, giving 44 bars and Hot.
            const qint64 due = qint64(AverageInterval(drawCount, c)) - since[n];
            // The 64-bit figure is clamped into int range for the band only; the line still prints
            // the unclamped figure.
            const DueBand band = DueBandOf(int(std::clamp<qint64>(due, INT32_MIN, INT32_MAX)), pool);
            const QString bar(band.bars, u'|');
            if (columns)
                out << Num(n) + u'\t' + Num(due) + u'\t' + band.status + u'\t' + bar + u'\t';
            else
                out << PadText2(Num(n)) + QStringLiteral(" = ") + bar + u' ' + band.status +
                           QStringLiteral(" - due in ") + Num(due) + QStringLiteral(" draws");
        }
    }
    return out.text();
}

} // namespace ixo
