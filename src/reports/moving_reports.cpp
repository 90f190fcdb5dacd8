// Moving reports over the per-number counts: number frequency, moving hot warm
// cold, numbers due and appearance averages.
#include "reports/moving_reports.h"

#include "core/core_state.h"
#include "core/language.h"
#include "core/number_text.h"
#include "core/run_flags.h"
#include "core/text_routines.h"
#include "database/draw_stats.h"
#include "database/graph_counts.h"
#include "charts/graph_options.h"
#include "reports/report_routines.h"

#include <QLocale>
#include <QTextDocument>
#include <algorithm>
#include <cmath>
#include <vector>

namespace ixo {
namespace {

const QString kBlack = QStringLiteral("0");
const QString kRed = ColourNumber(255, 0, 0);
const QString kGreen = ColourNumber(0, 255, 0);
const QString kBlue = ColourNumber(0, 0, 255);
const QString kDarkBlue = ColourNumber(0, 0, 200);
const QString kDarkGrey = ColourNumber(50, 50, 50);
const QString kDarkTeal = ColourNumber(0, 100, 100);

// Selections in the order the reports visit the filters: 0 any position,
// 1..12 positions, 13 and 14 the bonus balls.
std::vector<int> selectedRows()
{
    // Builds the selection list from the shared ball filters, where -1 marks a filter as switched
    // on.
    std::vector<int> rows;
    if (BallFilters.AllNumbers == -1)
        rows.push_back(0);
    for (int k = 1; k <= 12; ++k)
        if (BallFilters.Ball[size_t(k)] == -1)
            rows.push_back(k);
    if (BallFilters.BonusBall1 == -1)
        rows.push_back(kBonus1Selection);
    if (BallFilters.BonusBall2 == -1)
        rows.push_back(kBonus2Selection);
    return rows;
}

// Reads one cell of the shared appearance table. A row or number outside the table gives 0 instead
// of an out-of-range read.
int64_t appearances(int row, int n)
{
    if (row < 0 || row >= kBallSelections || n < 0 || n >= kNumberSlots)
        return 0;
    return DrawStats.AppearanceCounts[size_t(row)][size_t(n)];
}

// Reads the shared draws-since-last-seen table, with the same bounds guard giving 0 for cells
// outside it.
int64_t sinceSeen(int row, int n)
{
    if (row < 0 || row >= kBallSelections || n < 0 || n >= kNumberSlots)
        return 0;
    return DrawStats.DrawsSinceLastSeen[size_t(row)][size_t(n)];
}

// Pool within the per-number tables (the reports write a notice for larger ones).
int reportPool() { return std::clamp<int>(CurrentGame.Pool, 0, kReportMaxPool); }

QString number(int64_t v) { return QString::number(v); }

} // namespace

// Returns the numbers 1 to pool, most frequent first in the given row. A pool of 0 or less gives
// an empty list, and an invalid row sorts all counts as 0, keeping 1..pool.
std::vector<int> MostCommonFirst(int row, int pool)
{
    std::vector<int> order;
    for (int n = 1; n <= pool; ++n)
        order.push_back(n);
    std::stable_sort(order.begin(), order.end(),
                     [row](int a, int b) { return appearances(row, a) > appearances(row, b); });
    return order;
}

// ------------------------------------------------------------ number frequency

void BallFrequancysMainWindow(QTextDocument* box)
{
    IXO_TRACE("ModReports", "BallFrequancysMainWindow()");
    if (!box)
        return;
    // Every report in this file writes through one ReportWriter bound to the caller's document;
    // the early return above means a null document produces nothing and touches no shared state.
    ReportWriter out(box);
    TextCache texts;
    const QString range = CountedRangeText(QStringLiteral("to draw"));
    int row = -1;
    QString title;
    QString label;
    // Each pass overwrites row, title and label, so the last selection in selectedRows order
    // decides the report. For example, with any position and ball 3 both selected, only ball 3 is
    // reported. With no selection, row stays -1 and every count below is 0.
    for (int s : selectedRows()) {
        row = s;
        if (s == 0) {
            title = texts.get(13513, "ball frequency results: Range draw");
            label = texts.get(13500, "has appeared");
        } else if (s <= 12) {
            title = texts.get(13514, "Ball Frequency Results Ball #num#: Range draw", s);
            label = texts.get(13501, "has appeared as the #th# ball", s);
        } else {
            title = texts.get(13515, "Ball Frequency Results Bonus Ball #num#: Range draw", s - 12);
            label = s == kBonus1Selection ? texts.get(13508, "has appeared as the bonus ball")
                                          : texts.get(13509, "has appeared as the 2nd bonus ball");
        }
        title = QStringLiteral("Ixo ") + title;
    }
    // The title is written once, after the loop, so only the final selection's heading appears.
    out.title(kBlack, title + QLatin1Char(' ') + range, 8);
    // Changes the shared EndDraw to 1 when it is zero. This happens after the title has already
    // read the range text.
    if (EndDraw == 0)
        EndDraw = 1;
    out.setRightMargin(40000);
    // Stops after the title when the game's pool does not fit the per-number tables;
    // ReportPoolFits writes the notice in that case.
    if (!ReportPoolFits(out))
        return;
    const int pool = reportPool();
    // A first pass finds the highest count, so the second pass can mark every number that ties for
    // most frequent.
    int64_t max = 0;
    for (int n = 1; n <= pool; ++n)
        max = std::max(max, row < 0 ? 0 : appearances(row, n));
    for (int n = 1; n <= pool; ++n) {
        const int64_t count = row < 0 ? 0 : appearances(row, n);
        // A count of zero is tested first, so when nothing has appeared (max 0) every line is
        // light grey rather than blue. For example, with counts 7, 9, 9 the two 9s are blue and
        // the 7 is black.
        const QString colour = count == 0 ? ColourNumber(200, 200, 200) : count == max ? kBlue : kBlack;
        out.line(colour, true,
                 QStringLiteral("Ball  ") + PadText2(number(n)) + QLatin1Char(' ') + label + QStringLiteral("  ") +
                     PadText3(number(count)) + QStringLiteral(" times in ") + number(DrawStats.DrawCount) +
                     QStringLiteral(" draws."),
                 8);
    }
    out.footer(QString(15, QLatin1Char(' ')) + texts.get(13523, "Created") + QLatin1Char(' ') + ReportDateTimeNow(), true);
}

// ------------------------------------------------------- moving hot warm cold

void PrintHWC(QTextDocument* box)
{
    IXO_TRACE("ModReports", "PrintHWC()");
    if (!box)
        return;
    ReportWriter out(box);
    TextCache texts;
    QString title;
    // Each filter that is on overwrites the title in turn, so the last selected one names the
    // report: bonus ball 2 beats bonus ball 1, which beats the positions, which beat all numbers.
    if (BallFilters.AllNumbers == -1)
        title = texts.get(13700, "Ixo Statistics: Hot Warm Cold Report (All Numbers)");
    for (int k = 1; k <= 12; ++k)
        if (BallFilters.Ball[size_t(k)] == -1)
            title = texts.get(13701, "Ixo Statistics: Hot Warm Cold Report (Ball #num#)", k);
    if (BallFilters.BonusBall1 == -1)
        title = texts.get(13702, "Ixo Statistics: Hot Warm Cold Report (Bonus Ball #num#)", 1);
    if (BallFilters.BonusBall2 == -1)
        title = texts.get(13702, "Ixo Statistics: Hot Warm Cold Report (Bonus Ball #num#)", 2);
    out.setRightMargin(40000);

    // These limits are fractional draw counts shared with the chart options. The same values
    // decide each row's class in counterLine below.
    const double hot = GraphOptions.HotLimit;
    const double cold = GraphOptions.LimitCold;
    // Legend in whole draws: cold below the cold limit, warm up to the hot limit
    // inclusive, hot above it.
    const int64_t coldTop = int64_t(std::ceil(cold)) - 1;
    const int64_t warmLow = std::max<int64_t>(0, int64_t(std::ceil(cold)));
    const int64_t warmTop = int64_t(std::floor(hot));
    const int64_t hotLow = std::max<int64_t>(0, int64_t(std::floor(hot)) + 1);
    const QString none = QStringLiteral("none");

    out.title(kBlack, title, 10);
    out.line(kBlack, true,
             texts.get(13724, "Draws past report: Range= draw") + QLatin1Char(' ') +
                 CountedRangeText(texts.get(13725, "to draw")),
             8);
    out.beginTable();
    out.line(kBlue, true,
             texts.get(13747, "Cold Limit") + kTab + (coldTop < 0 ? QLatin1Char(' ') + none : QStringLiteral(" 0 - ") + number(coldTop)), 8);
    out.line(kGreen, true,
             texts.get(13750, "Warm Range") + kTab + (warmLow > warmTop ? none : number(warmLow) + QStringLiteral(" - ") + number(warmTop)),
             8);
    out.line(kRed, true, texts.get(13749, "Hot Limit") + kTab + number(hotLow) + QLatin1Char('+'), 8);
    out.endTable();
    out.line(ColourNumber(225, 225, 225), true, QString(98, QLatin1Char('-')), 8);
    // The legend is written before the pool check, so an oversized pool still gets a heading and
    // legend but no rows.
    if (!ReportPoolFits(out))
        return;
    const int pool = reportPool();

    // Holds the fixed words of one counter row, so that ball sections can swap in their own
    // wording without changing counterLine.
    struct Words {
        QString number, lastSeen, drawsAgo, hot, warm, cold;
    };
    const Words numbered{texts.get(13710, "Number") + QLatin1Char(' '), texts.get(13711, "was last seen") + QLatin1Char(' '),
                         texts.get(13712, "draws ago") + QLatin1Char(' '), texts.get(13743, "Hot") + QLatin1Char(' '),
                         texts.get(13744, "Warm"), texts.get(13745, "Cold") + QLatin1Char(' ')};
    // Writes one row: the number, its draws since last seen, then a class word and MakeBar bar.
    // The three tests compare the count against the double limits and cannot overlap, so exactly
    // one class is written. The given colour goes on the row's closing tab.
    auto counterLine = [&](const Words& w, const QString& numberText, const QString& countText, int64_t v,
                           const QString& lineEnd) {
        out.add(kBlack, false, w.number, 8);
        out.add(kBlack, true, numberText + QLatin1Char(' '), 8);
        out.add(kBlack, false, w.lastSeen, 8);
        out.add(kBlack, true, countText + QLatin1Char(' '), 8);
        out.add(kBlack, false, w.drawsAgo, 8);
        const double d = double(v);
        if (d > hot) {
            out.add(kRed, false, kTab + w.hot, 8);
            out.add(kRed, true, kTab + MakeBar(v) + QLatin1Char(' '), 8);
        }
        if (d >= cold && d <= hot) {
            out.add(kGreen, false, kTab + w.warm, 8);
            out.add(kGreen, true, kTab + MakeBar(v) + QLatin1Char(' '), 8);
        }
        if (d < cold) {
            out.add(kBlue, false, kTab + w.cold, 8);
            out.add(kBlue, true, kTab + MakeBar(v) + QLatin1Char(' '), 8);
        }
        out.line(lineEnd, false, kTab, 8);
    };

    // One table over every section: the class words and bars stand in one column each.
    out.beginTable();
    if (BallFilters.AllNumbers == -1) {
        for (int n = 1; n <= pool; ++n)
            counterLine(numbered, number(n), PadText2(number(sinceSeen(0, n))), sinceSeen(0, n), kBlack);
    }
    const QString impossibleColour = ColourNumber(200, 50, 50);
    for (int k = 1; k <= 12; ++k) {
        if (BallFilters.Ball[size_t(k)] != -1)
            continue;
        // Ball 1 rows close in black and all later balls in blue.
        const QString lineEnd = k == 1 ? kBlack : kBlue;
        Words w = numbered;
        // From ball 8 on, rows use fixed English words prefixed with the ball number instead of
        // the translated words.
        if (k >= 8)
            w = Words{QStringLiteral("B%1: Number ").arg(k), QStringLiteral("was last seen "), QStringLiteral("draws ago "),
                      QStringLiteral("Hot: "), QStringLiteral("Warm"), QStringLiteral("Cold ")};
        for (int n = 1; n <= pool; ++n) {
            const int64_t v = sinceSeen(k, n);
            // A counter equal to the draw count is treated as the number never having been seen in
            // this position during the range, so the row gets a message instead of a bar.
            if (v == DrawStats.DrawCount) {
                // Positions count from the lowest ball, so ball k needs k-1 smaller numbers and
                // Pick-k larger ones. For example, with pool 49 and pick 6, ball 1 can never be
                // above 44 and ball 6 can never be below 6.
                const bool impossible = n > CurrentGame.Pool - (CurrentGame.Pick - k) || n < k;
                const QString colour = impossible ? impossibleColour : kBlue;
                out.add(colour, false, numbered.number, 8);
                out.add(kDarkGrey, true, PadNumber2(int16_t(n)) + QLatin1Char(' '), 8);
                out.add(colour, false,
                        impossible ? texts.get(13760, "can never appear as the #th# ball", k)
                                   : texts.get(13761, "is yet to appear as the #th# ball", k),
                        8);
                out.line(lineEnd, false, kTab, 8);
            } else {
                counterLine(w, PadNumber2(int16_t(n)), PadText3(number(v)), v, lineEnd);
            }
        }
    }
    out.endTable();
    QString bonusText;
    // The bonus sections are not written as table rows. They are built as plain text and appended
    // to the title line after the table.
    for (int s : {kBonus1Selection, kBonus2Selection}) {
        const bool on = s == kBonus1Selection ? BallFilters.BonusBall1 == -1 : BallFilters.BonusBall2 == -1;
        if (!on)
            continue;
        const QString words = QStringLiteral(" was last seen as bonus ball %1 ").arg(s - 12);
        for (int n = 1; n <= pool; ++n) {
            const int64_t v = sinceSeen(s, n);
            // Bonus balls ignore the hot and cold options and use fixed limits: above 10 is hot, 5
            // to 10 is warm and below 5 is cold. For example, 7 draws ago reads Warm.
            const char* cls = v > 10 ? " draws ago [ Hot ]" : v >= 5 ? " draws ago [ Warm ]" : " draws ago [ Cold ]";
            bonusText += QStringLiteral("Number ") + number(n) + words + number(v) + QLatin1String(cls) + kCrLf;
        }
    }
    out.line(kBlue, false, kTab, 8);
    out.line(kBlack, false, title + bonusText + kCrLf, 8);
    out.line(kDarkTeal, true, texts.get(13726, "These results show the number of draws past without a show"), 8);
    out.line(kDarkTeal, true, texts.get(13727, "Every number in the draw starts with a zero counter"), 8);
    out.add(kDarkTeal, true,
            texts.get(13728, "As Ixo scans the draws it adds 1 to each of the") + QLatin1Char(' ') + number(CurrentGame.Pool) +
                QLatin1Char(' '),
            8);
    out.line(kDarkTeal, true, texts.get(13737, "counters in the draw"), 8);
    out.add(kDarkTeal, true, texts.get(13729, "Ixo then zeros the") + QLatin1Char(' ') + number(CurrentGame.Pick) + QLatin1Char(' '), 8);
    out.line(kDarkTeal, true, texts.get(13730, "ball counters that represent the numbers drawn"), 8);
    out.line(kDarkTeal, true, texts.get(13731, "Numbers that have not appeared will have a larger value"), 8);
    out.line(kDarkTeal, true, texts.get(13732, "Numbers that have appeared will have a lower value"), 8);
    out.line(kDarkTeal, true, texts.get(13733, "It is said that the higher the counter the hotter the number."), 8);
    out.line(kDarkTeal, true, texts.get(13734, "A value of Zero means the number was draw in the last draw") + kCrLf, 8);
    out.line(kDarkTeal, true, texts.get(13735, "Report End"), 8);
    // An empty bonusText means no bonus section was selected, or the pool was 0. The closing note
    // then says bonus balls are excluded; otherwise it states the fixed bonus limits.
    if (bonusText.isEmpty())
        out.line(kDarkTeal, true, texts.get(13736, "This report excludes data from any bonus balls"), 8);
    else
        out.line(kDarkTeal, true,
                 QStringLiteral("The bonus ball sections count draws as bonus ball only and use fixed limits: "
                                "Hot above 10, Warm 5 to 10, Cold below 5"),
                 8);
}

// ---------------------------------------------------------------- numbers due

QString DueAverageGapText(int64_t drawCount, int64_t count)
{
    // A number that never appeared has no average gap, so the text 0 is returned rather than
    // dividing by zero.
    if (count <= 0)
        return QStringLiteral("0");
    // The average gap is draws per appearance. For example, 100 draws with 8 appearances gives
    // 12.5.
    return CutKeepingWhole(GeneralNumberText(double(drawCount) / double(count)), 4);
}

QString DueRemainingText(const QString& averageGap, int64_t since)
{
    // Takes the gap as text and parses it back with Val, so the remaining figure follows from the
    // same shortened value that the report prints. The +1 counts the current draw: a gap of 12.5
    // seen 3 draws ago leaves 12.5 - 4 = 8.5.
    return CutKeepingWhole(GeneralNumberText(Val(averageGap) - double(since + 1)), 4);
}

void NumbersDueToAppear(QTextDocument* box)
{
    IXO_TRACE("ModReports", "NumbersDueToAppear()");
    if (!box)
        return;
    ReportWriter out(box);
    TextCache texts;
    out.setRightMargin(40000);
    const QString blank = QStringLiteral(" ");
    const int64_t drawCount = DrawStats.DrawCount;
    out.title(kBlack,
              texts.get(267, "Ixo Numbers Due To Appear Report; calculated from draw") + blank +
                  CountedRangeText(texts.get(268, "to draw")),
              10);
    out.line(kBlack, false,
             texts.get(269, "This reports shows the most likly numbers to choose based on calculations from a") + blank +
                 number(drawCount) + blank + texts.get(270, "draw period") + blank + kCrLf,
             8);
    if (!ReportPoolFits(out))
        return;
    const int pool = reportPool();

    const std::vector<int> rows = selectedRows();
    // Like the frequency report, only the last selection in selectedRows order is used. When
    // nothing is selected, row -1 gives every number zero counts, so each one reads N/A.
    const int row = rows.empty() ? -1 : rows.back();
    // With any position selected, the long form below is used. Otherwise the ordinal word from the
    // chosen row fills the per-ball sentences.
    const bool allForm = BallFilters.AllNumbers == -1;
    QString word;
    if (row >= 1 && row <= 12)
        word = row == 1 ? QStringLiteral("lowest") : FillOrdinal(QStringLiteral("#th#"), int16_t(row));
    else if (row == kBonus1Selection)
        word = QStringLiteral("bonus ball");
    else if (row == kBonus2Selection)
        word = QStringLiteral("2nd bonus ball");

    const QString tBall = texts.get(274, "Ball");
    const QString tAppeared = texts.get(266, "appeared");
    const QString tAgoOver = texts.get(276, "draws ago and over a");
    const QString tTimes = texts.get(278, "times.");
    const QString tMaths = texts.get(279, "Mathematically Ball");
    const QString tOverdue = texts.get(275, "overdue");
    for (int n = 1; n <= pool; ++n) {
        const int64_t since = row < 0 ? 0 : sinceSeen(row, n);
        const int64_t count = row < 0 ? 0 : appearances(row, n);
        // The gap and remaining figures are computed and tested on plain text. They are converted
        // with LocaleFigure only for display, so Val always reads the unlocalised form.
        const QString plainGap = DueAverageGapText(drawCount, count);
        const QString plainRemaining = DueRemainingText(plainGap, since);
        // Due means at least one draw is still expected. For example, a remaining figure of 8.5 is
        // due, while 12.5 - 13 = -0.5 is reported as overdue with its negative figure.
        const bool due = Val(plainRemaining) >= 1;
        const QString gap = LocaleFigure(plainGap);
        const QString remaining = LocaleFigure(plainRemaining);
        const QString ago = number(since + 1);
        // Numbers with no appearances skip the formula, because their gap would be the placeholder
        // 0.
        if (count == 0) {
            out.add(kDarkBlue, true, tBall + blank + number(n) + kTab, 8);
            out.add(kBlack, true, number(n));
            out.add(kBlack, false, QStringLiteral(" N/A"));
            out.line(kBlack, true, kCrLf + (allForm ? QStringLiteral("No Show") : texts.get(287, "No Show")) + kCrLf);
            continue;
        }
        // Shows the working, for example (100/8) = 12.5  (12.5 - 4) = 8.5. The localised gap
        // appears twice beside the raw counts.
        const QString formula = QStringLiteral("(") + number(drawCount) + QLatin1Char('/') + number(count) +
                                QStringLiteral(") = ") + gap + QStringLiteral("  (") + gap + QStringLiteral(" - ") + ago +
                                QStringLiteral(") = ") + remaining;
        if (allForm) {
            const QString figure = due ? kBlack : kDarkGrey;
            // Figures for overdue numbers are drawn in dark grey at size 9; due figures pass size
            // 0 to the writer.
            const int figureSize = due ? 0 : 9;
            if (due) {
                out.add(kDarkBlue, true, tBall + blank + number(n), 8);
                out.add(kBlack, true, kCrLf);
            } else {
                out.line(kRed, true, tBall + blank + number(n) + blank + tOverdue, 8);
            }
            out.add(kBlack, false, tAppeared);
            out.add(figure, true, blank + ago + blank, figureSize);
            out.add(kBlack, false, tAgoOver + blank);
            out.add(figure, true, number(drawCount) + blank, figureSize);
            out.add(kBlack, false, texts.get(277, "draw period appeared") + blank);
            out.add(figure, true, number(count) + blank, figureSize);
            out.add(kBlack, false, tTimes + blank + kTab);
            out.line(kDarkGrey, true, formula, 8);
            out.add(kBlack, false, tMaths + blank);
            out.add(figure, true, number(n) + blank, figureSize);
            out.add(kBlack, false, (due ? texts.get(284, "will appear in") : texts.get(282, "should have appeared")) + blank);
            out.add(figure, true, remaining + blank, figureSize);
            out.add(kBlack, false, (due ? texts.get(281, "draws time") : texts.get(283, "draws ago")) + blank);
            out.add(kBlack, false, kCrLf + kCrLf);
            continue;
        }
        // The per-ball form uses the same due test but different sentences, and names the position
        // with the ordinal word chosen above.
        if (due)
            out.line(kBlue, true, tBall + blank + number(n) + blank, 8);
        else
            out.line(kRed, true, tBall + blank + number(n) + blank + tOverdue, 8);
        out.add(kBlack, false, texts.get(288, "Appeared as the"));
        out.add(kDarkGrey, true, blank + word + blank, 9);
        out.add(kBlack, false, tBall + blank);
        out.add(kBlack, true, blank + ago + blank);
        out.add(kBlack, false, tAgoOver + blank);
        out.add(kDarkGrey, true, number(drawCount) + blank, 9);
        out.add(kBlack, false, texts.get(285, "draw period appeared as the") + blank);
        out.add(kDarkGrey, true, word + blank, 9);
        out.add(kBlack, false, tBall + blank);
        out.add(kDarkGrey, true, number(count) + blank, 9);
        out.line(kBlack, false, (due ? QStringLiteral(" times.") : tTimes));
        out.line(kDarkGrey, true, formula, 8);
        out.add(kBlack, false, tMaths + blank);
        out.add(kDarkGrey, true, number(n) + blank, 9);
        if (due) {
            out.add(kBlack, false, texts.get(289, "will appear again as the") + blank);
            out.add(kDarkGrey, true, word + blank, 9);
            out.add(kBlack, false, texts.get(290, "ball in") + blank);
            out.add(kBlack, false, remaining + blank);
            out.add(kBlack, false, texts.get(281, "draws time") + blank);
        } else {
            out.add(kBlack, false, texts.get(286, "should have appeared as the") + blank);
            out.add(kDarkGrey, true, word + blank, 9);
            out.add(kBlack, false, remaining + blank);
            out.add(kBlack, false, texts.get(283, "draws ago") + blank);
        }
        out.add(kBlack, false, kCrLf + kCrLf);
    }
    out.add(kBlack, false, kCrLf, 8);
    out.line(kBlack, false, texts.get(271, "The above results are mathematical fact based on draw history.") + blank, 8);
    out.line(kBlack, false,
             texts.get(272, "Lotteries are random so use this data only as guide to help you select your winning numbers") +
                 blank,
             8);
    out.add(kBlack, false, QString(19, QLatin1Char('-')) + texts.get(273, "Report End") + QString(20, QLatin1Char('-')), 8);
}

// -------------------------------------------------------- appearance averages

void AppearanceAverages(QTextDocument* box)
{
    IXO_TRACE("ModReports", "AppearanceAverages()");
    if (!box)
        return;
    ReportWriter out(box);
    TextCache texts;
    // The pool is clamped before the pool check, so the body below is built only when the game's
    // pool fits the tables. Otherwise ReportPoolFits stops the report after its heading.
    const int pool = reportPool();
    const std::vector<int> rows = selectedRows();
    // The counts come from the last selected row, as in the other reports, while the labels below
    // vary with each selection.
    const int row = rows.empty() ? -1 : rows.back();
    const QLocale locale;

    // Picks the translated average label for a selection. Selection 2, selections 8 to 12, and any
    // translation that comes back blank fall back to an English phrase with the ball or bonus
    // number filled in.
    auto appearedLabel = [&](int s) {
        QString t;
        if (s == 0)
            t = texts.get(13602, "appears on average every");
        else if (s == 1)
            t = texts.get(13603, "appears as ball #num# on average every", 1);
        else if (s <= 7 && s != 2)
            t = texts.get(13602 + s, "", s);
        else if (s == kBonus1Selection)
            t = texts.get(13610, "", 1);
        else if (s == kBonus2Selection)
            t = texts.get(13611, "", 2);
        if (t.trimmed().isEmpty())
            t = FillOrdinal(s <= 12 ? QStringLiteral("appears as ball #num# on average every")
                                    : QStringLiteral("appears as bonus ball #num# on average every"),
                            int16_t(s <= 12 ? s : s - 12));
        return t;
    };
    // Selections 1 to 12 other than 1 share one translated text with the position filled in; any
    // value above 12 other than bonus 1 gets the bonus ball 2 text.
    auto neverLabel = [&](int s) {
        if (s == 0)
            return texts.get(13613, "has never appeared");
        if (s == 1)
            return texts.get(13614, "has never appeared as the lowest ball");
        if (s <= 12)
            return texts.get(13615, "has never appeared as the #th# ball", s);
        if (s == kBonus1Selection)
            return texts.get(13621, "has never appeared as the bonus ball");
        return texts.get(13622, "has never appeared as the 2nd bonus ball");
    };

    QString body;
    if (pool == CurrentGame.Pool) {
        const QString ballNumber = texts.get(13612, "Ball number");
        const QString draws = texts.get(13623, "draws");
        // MostCommonFirst orders numbers by descending count in the chosen row. The stable sort
        // keeps ties in ascending number order.
        for (int n : MostCommonFirst(row, pool)) {
            const int64_t count = row < 0 ? 0 : appearances(row, n);
            const QString padded = PadText2(number(n));
            // Each number gets one line per selection, and every line reuses the count from the
            // chosen row. With two selections, every number is therefore listed twice with the
            // same figure.
            for (int s : rows) {
                if (count > 0) {
                    // The figure is draws per appearance, formatted with the system locale. For
                    // example, 250 draws with 20 appearances gives 12.5 draws.
                    const QString figure = CutKeepingWhole(
                        GeneralNumberText(double(DrawStats.DrawCount) / double(count), locale), 5);
                    body += ballNumber + QLatin1Char(' ') + padded + QLatin1Char(' ') + appearedLabel(s) + QLatin1Char(' ') +
                            figure + QLatin1Char(' ') + draws + kCrLf;
                } else {
                    body += ballNumber + QLatin1Char(' ') + padded + QLatin1Char(' ') + neverLabel(s) + QLatin1Char(' ') + kCrLf;
                }
            }
        }
    }
    out.line(kBlack, true, kCrLf + texts.get(13600, "Numbers listed from most common to least common"), 10);
    out.line(kDarkTeal, true,
             texts.get(13624, "Appearance Averages: calculated from draw") + QLatin1Char(' ') +
                 CountedRangeText(texts.get(13625, "to draw")) + kCrLf,
             8);
    if (!ReportPoolFits(out))
        return;
    // The whole list goes out as a single block once the pool check passes. It is empty when
    // nothing was selected or the pool was 0.
    out.line(kBlack, false, body, 8);
    out.line(kDarkTeal, false, texts.get(13626, "These results represent the amount of times each number appeared"), 8);
    out.line(kDarkTeal, false, texts.get(13627, "divided by the total number of draws scanned by Ixo"), 8);
    out.line(kDarkTeal, false, texts.get(13628, "This gives us the average appearance to date"), 8);
    out.line(kDarkTeal, false, texts.get(13629, "From this we can see when each number is theoretically next due to appear."), 8);
    out.line(kDarkTeal, false, texts.get(13630, "The above results are mathematical fact based on draw history."), 8);
    out.line(kDarkTeal, false,
             texts.get(13631, "Lotteries are random so use this data only as guide to help you select your winning numbers") +
                 kCrLf,
             8);
    out.footer(QString(15, QLatin1Char(' ')) + texts.get(13632, "Created") + QLatin1Char(' ') + ReportDateTimeNow(), true);
}

} // namespace ixo
