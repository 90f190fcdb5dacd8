// Moving reports over the draws since last seen and the sorted draw columns:
// last ball out, draws past since last appearance, lexicographical order and
// higher or lower.
#include "reports/moving_reports.h"

#include "core/combinatorics.h"
#include "core/core_state.h"
#include "core/date_choice.h"
#include "core/number_text.h"
#include "core/text_routines.h"
#include "database/draw_stats.h"
#include "database/graph_counts.h"
#include "database/position_due.h"
#include "database/sorted_columns.h"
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
const QString kDarkBlue = ColourNumber(0, 0, 100);
const QString kRuleGrey = ColourNumber(200, 200, 200);
const QString kLightGrey = ColourNumber(240, 240, 240);

// Draws since number n was last seen, from row row of DrawsSinceLastSeen. Rows 1..12 are
// positions, and row 0 feeds the Newest column and the ball 1 figure in the draws-past text. An
// out-of-range row or number gives 0.
int64_t sinceSeen(int row, int n)
{
    if (row < 0 || row >= kBallSelections || n < 0 || n >= kNumberSlots)
        return 0;
    return DrawStats.DrawsSinceLastSeen[size_t(row)][size_t(n)];
}

// Date of entry i, read in the file's order and written in the order dates are shown in.
QString sortedDate(int i, const QString& shownOrder)
{
    return ShownDrawDate(SortedDrawColumns.Date(i), CurrentGame.DateFormat, shownOrder);
}

// Draw entries of the sorted columns that reports may list (newest first).
int sortedDrawEntries()
{
    // Never negative, and never more than either the loaded draw count or the stored column
    // entries.
    return std::max(0, std::min<int>(DrawStats.DrawCount, SortedDrawColumns.count()));
}

// 1-based lexicographic index of ascending numbers among all Pick-of-Pool sets,
// from BinomialTable as filled for (pool, pick); 0 when the numbers are not
// pick different numbers within 1..pool.
Decimal28 lexIndex(const std::vector<int>& numbers, int pool, int pick)
{
    // Validation comes first: the count must equal pick, and the values must rise strictly from at
    // least 1 to at most pool, so duplicates, zeros and unsorted input give 0.
    if (pick < 1 || int(numbers.size()) != pick)
        return 0;
    int previous = 0;
    for (int v : numbers) {
        if (v <= previous || v > pool)
            return 0;
        previous = v;
    }
    Decimal28 rank = 1;
    previous = 0;
    // For each place d, every value c skipped between the previous number and a adds the sets that
    // start with c there; at the last place, each skipped value adds 1.
    for (int d = 1; d <= pick; ++d) {
        const int a = numbers[size_t(d - 1)];
        for (int c = previous + 1; c < a; ++c)
            rank += d == pick ? Decimal28(1) : BinomialTable.value(pool - c, pick - d);
        previous = a;
    }
    return rank;
}

} // namespace

// --------------------------------------------------------------- last ball out

void DoLastBallOut(QTextDocument* box)
{
    if (!box || DrawStats.DrawCount == 0)
        return;
    // Same preparation as the placement reports: no draws means no report, and font size 0 becomes
    // 8.
    BuildNumberArrays();
    if (GraphOptions.ChartFontSize == 0)
        GraphOptions.ChartFontSize = 8;
    ReportWriter out(box);
    out.setRightMargin(40000);
    if (!ReportPoolFits(out))
        return;
    TextCache texts;
    const int pool = CurrentGame.Pool;
    const int pick = std::clamp<int>(CurrentGame.Pick, 0, kMaxPick);
    const PlacementCountTable counts = ReadPlacementCounts(CurrentGame.Pick, pool);
    BuildBallPositionStats();
    // One maximum over all numbers and positions 1..12 serves both the draw count quoted in the
    // text and every cell's LastOutColour.
    int64_t max = 0;
    for (int n = 1; n <= pool; ++n)
        for (int k = 1; k <= 12; ++k)
            max = std::max(max, sinceSeen(k, n));

    out.title(kDarkBlue, QStringLiteral("Last Ball Out Report For All Numbers"));
    out.line(kDarkBlue, false, QStringLiteral("This report shows the number of draws past since each number last appeared."));
    out.line(kDarkBlue, false,
             QStringLiteral("All numbers that equal the draw count %1 have not appeared.").arg(max));
    out.lineEnd();
    out.beginRow(QStringLiteral("Position "));
    // The header positions are written as tab-led text rather than as cells.
    for (int k = 1; k <= pick; ++k)
        out.add(kBlack, true, kTab + QString::number(k), 8);
    out.lineEnd();
    out.rule(GetDashLine(CurrentGame.Pick), kRuleGrey);
    for (int n = 1; n <= pool; ++n) {
        out.beginRow(QStringLiteral("Ball %1 : ").arg(n));
        for (int k = 1; k <= pick; ++k) {
            const auto& cell = counts[size_t(k)][size_t(n)];
            const int64_t figure = sinceSeen(k, n);
            // Cells with no positive placement count stay blank in light grey, and the tab keeps
            // the columns aligned.
            if (cell && *cell > 0)
                out.cell(LastOutColour(double(figure), max), GroupedWhole(double(figure)) + kTab);
            else
                out.cell(kLightGrey, QStringLiteral(" ") + kTab);
        }
        out.lineEnd();
    }
    out.lineEnd();
    out.rule(GetDashLine(CurrentGame.Pick), kRuleGrey);
    out.footer(GeneratedByText(texts));
}

// ---------------------------------------------- draws past since last appearance

void DoDrawsPastSinceLastAppearance(QTextDocument* box)
{
    if (!box || DrawStats.DrawCount == 0)
        return;
    BuildNumberArrays();
    if (GraphOptions.ChartFontSize == 0)
        GraphOptions.ChartFontSize = 8;
    // Built before the writer and the pool check, so the stats are built even when the pool is
    // refused.
    BuildBallPositionStats();
    ReportWriter out(box);
    out.setRightMargin(40000);
    if (!ReportPoolFits(out))
        return;
    TextCache texts;
    const int pool = CurrentGame.Pool;
    const int pick = CurrentGame.Pick;
    // At most seven position columns. The header is written only for Pick 1..7, while rows always
    // show min(Pick, 7) columns plus Newest.
    const int columns = std::clamp(pick, 0, 7);

    out.title(kDarkBlue, QStringLiteral("Draws Past Since Last Appearance."));
    out.line(kDarkBlue, false,
             QStringLiteral("This report shows the number of draws past since each number appeared in each numaric position."));
    out.add(kDarkBlue, false, QStringLiteral("Using the chart below you can see that "), 8);
    // The example figure is row 0 for ball 1, the same value the Newest column shows in ball 1's
    // row.
    out.add(kDarkBlue, true, GroupedWhole(double(sinceSeen(0, 1))));
    out.line(kDarkBlue, false,
             QStringLiteral(" draws have past since ball 1 last appeared in the ") + CurrentGame.DrawName + kCrLf);
    out.beginRow(QStringLiteral("Position "));
    if (pick >= 1 && pick <= 7) {
        for (int k = 1; k <= pick; ++k)
            out.cell(kBlack, PadReportColumn(QString::number(k)));
        out.cell(kBlack, PadReportColumn(QStringLiteral("Newest")));
    }
    out.lineEnd();
    out.rule(QString(226, QLatin1Char('-')));
    // Per-position maxima for positions 1..7 colour the cells; index 0 and the Newest column are
    // not coloured by them.
    std::array<int64_t, 8> max{};
    for (int n = 1; n <= pool; ++n)
        for (int k = 1; k <= 7; ++k)
            max[size_t(k)] = std::max(max[size_t(k)], sinceSeen(k, n));
    for (int n = 1; n <= pool; ++n) {
        out.beginRow(QStringLiteral("Ball %1 : ").arg(n));
        for (int k = 1; k <= columns; ++k) {
            const int64_t v = sinceSeen(k, n);
            out.cell(DrawsPastColour(max[size_t(k)], v), PadReportColumn(GroupedWhole(double(v))));
        }
        // The newest column follows without a tab of its own.
        out.add(kBlack, true, PadReportColumn(GroupedWhole(double(sinceSeen(0, n)))), 8);
        out.lineEnd();
    }
    out.add(kBlack, true, kTab + QString(186, QLatin1Char('-')), 6);
    out.footer(GeneratedByText(texts));
}

// --------------------------------------------------------- lexicographical order

void DoLexicographicalOrder(QTextDocument* box)
{
    const QString shownOrder = ShownDateOrder(CurrentGame.DateFormat);
    if (!box)
        return;
    ReportWriter out(box);
    out.setRightMargin(40000);
    if (!ReportPoolFits(out))
        return;
    TextCache texts;
    const int pool = CurrentGame.Pool;
    const int pick = CurrentGame.Pick;
    // BinomialTable must be filled for this pool and pick before lexIndex reads it.
    FillBinomialTable(pool, pick);
    // The exact total exists only for 0 <= pick <= pool; otherwise total is 0, every percentage is
    // 0 and the plain total reads 0.
    const std::optional<Decimal28> exact = pick >= 0 && pick <= pool ? BigCombinations(pool, pick) : std::nullopt;
    const double total = exact ? double(*exact) : 0;
    const QString totalGrouped = GroupedWhole(total);
    const QString totalPlain = exact ? Decimal28Text(*exact) : QStringLiteral("0");
    const QLocale locale;

    out.title(kDarkBlue, QStringLiteral("Lexicographical Order Report For All Past Draws"));
    out.line(kDarkBlue, false,
             QStringLiteral("This report shows each draw to date along with it's real position in the ") + totalGrouped +
                 QStringLiteral(" combinations (Lexicographical Order)") + kCrLf);
    out.beginRow(QStringLiteral("Ball No "));
    if (pick >= 1 && pick <= 12) {
        for (int k = 1; k <= pick; ++k)
            out.cell(kBlack, QString::number(k) + kTab);
        out.cell(kBlack, QStringLiteral("   %") + kTab + QStringLiteral("Lex Index") + kTab + QStringLiteral("Change + 1"));
    }
    out.lineEnd();
    out.rule(GetDashLine(pick));

    // Spaces written after the index, chosen by the length of the grouped index text: 13 for one
    // character down to 1 for twelve, so the later columns line up.
    static constexpr int kPadding[13] = {0, 13, 12, 11, 10, 9, 8, 7, 6, 5, 3, 2, 1};
    // At most 351 of the newest draws are listed.
    const int rows = std::min(sortedDrawEntries(), 351);
    const int shown = std::clamp(pick, 0, kMaxPick);
    Decimal28 previous = 0;
    bool grey = false;
    QString band = kBlack;
    for (int i = 0; i < rows; ++i) {
        // Rows alternate black and mid grey, starting with black.
        const QString rowColour = grey ? ColourNumber(140, 140, 140) : kBlack;
        std::vector<int> numbers;
        QStringList cells;
        for (int k = 1; k <= shown; ++k) {
            const double v = SortedDrawColumns.SortedBall(k, i);
            cells << PadText2(QString::number(std::llround(v))) + kTab;
            // Ball values of 0 or below are left out of numbers but still shown, so such a row has
            // fewer than pick numbers and gets index 0.
            if (v > 0)
                numbers.push_back(int(std::llround(v)));
        }
        // lexIndex needs the numbers in ascending order.
        std::sort(numbers.begin(), numbers.end());
        const Decimal28 index = lexIndex(numbers, pool, pick);
        // Percent is the index over the total, rounded half-even to 2 places, e.g. index 50 of 200
        // gives 25.00, whose whole part 25 picks the 21..40 band.
        const double percent = total > 0 ? RoundHalfEven(100.0 * double(index) / total, 2) : 0.0;
        const double whole = RoundHalfEven(percent, 0);
        static const struct {
            int low, high;
            int r, g, b;
        } kBands[7] = {{0, 10, 0, 0, 255},   {10, 20, 0, 150, 225}, {21, 40, 0, 200, 200}, {41, 60, 50, 255, 50},
                       {61, 80, 200, 200, 0}, {81, 90, 240, 100, 0}, {90, 101, 255, 0, 0}};
        // Bands are tested in order and a later match overrides an earlier one, so a whole of 10
        // takes the second band and 90 the last.
        for (const auto& b : kBands)
            if (whole >= b.low && whole <= b.high)
                band = ColourNumber(b.r, b.g, b.b);
        const QString indexText = GroupedWhole(double(index));
        QString change;
        // Compared with the row above: '- ' when this index is higher and '+ ' when it is lower,
        // each with the difference, and '= ' with the index itself when they are equal. The first
        // row, and rows after an index of 0, get no change text.
        if (previous > 0) {
            if (previous < index)
                change = QStringLiteral("- ") + GroupedWhole(double(index - previous));
            else if (previous > index)
                change = QStringLiteral("+ ") + GroupedWhole(double(previous - index));
            else
                change = QStringLiteral("= ") + indexText;
        }

        out.beginRow(sortedDate(i, shownOrder) + QLatin1Char(' '), rowColour);
        out.tab();
        for (const QString& cell : cells)
            out.cell(rowColour, cell);
        out.cell(band, GeneralNumberText(percent, locale) + QLatin1Char('%'));
        out.cell(rowColour, kTab + indexText);
        if (indexText.size() >= 1 && indexText.size() <= 12)
            out.cell(kBlack, QString(kPadding[indexText.size()], QLatin1Char(' ')));
        if (!change.isEmpty())
            out.cell(rowColour, kTab + change);
        out.lineEnd();
        previous = index;
        grey = !grey;
    }

    out.rule(kTab + GetDashLine(pick));
    out.lineEnd();
    out.line(kDarkBlue, false,
             QStringLiteral("If you listed in lowest to highest order every combination in the draw and then numbered the list 1 to ") +
                 totalPlain);
    out.line(kDarkBlue, false, QStringLiteral("you will have created the Lexicographical Order list."));
    out.line(kDarkBlue, false,
             QStringLiteral("in the ") + CurrentGame.DrawName + QStringLiteral(" draw 1 would be the lowest and line ") +
                 totalGrouped + QStringLiteral(" would be the highest"));
    out.lineEnd();
    // Draws Used is the number of listed rows.
    out.line(kDarkBlue, false, QStringLiteral("Draws Used = %1 from ").arg(rows) + totalGrouped + QStringLiteral(" draws"));
    out.line(kDarkBlue, false, QStringLiteral("Change 1 = The diffrence between the draws LEX index and the next draws LEX index"));
    out.line(kDarkBlue, false,
             QStringLiteral("% = The draws Lexicographical position in the entire draw so 100% would = ") + totalGrouped);
    out.add(kDarkBlue, false, kCrLf);
    out.add(kBlack, true, kTab + GetDashLine(pick), 6);
    out.footer(GeneratedByText(texts));
}

// --------------------------------------------------------------- higher or lower

void DoHigherOrLower(QTextDocument* box)
{
    const QString shownOrder = ShownDateOrder(CurrentGame.DateFormat);
    const int pick = CurrentGame.Pick;
    // Nothing is written without a box or with a Pick below 1.
    if (!box || pick < 1)
        return;
    ReportWriter out(box);
    TextCache texts;
    int margin = 40000;
    // The right margin follows the highest position with a nonzero BallFilters.Ball entry: 16000
    // up to position 7 and 19000 above it, or 40000 when none is set.
    for (int k = 1; k <= 12; ++k)
        if (BallFilters.Ball[size_t(k)] != 0)
            margin = k <= 7 ? 16000 : 19000;
    out.setRightMargin(margin);
    // Each row compares a draw with the one before it, so the oldest listed
    // draw needs an older one below it.
    const int rows = std::clamp(sortedDrawEntries() - 1, 0, 200);
    // Pick is at least 1 here, so at least one column is shown.
    const int shown = std::min(pick, kMaxPick);
    const double combos = Val(CombinationCount(CurrentGame.Pool, pick));

    out.title(kDarkBlue, QStringLiteral("Higher Or Lower Report For The Past %1 Draws").arg(rows), 0, 100);
    out.line(kDarkBlue, false, QStringLiteral("= Last number was the same value "));
    out.line(kDarkBlue, false, QStringLiteral("+ The current draw is higher than the last draw "));
    out.line(kDarkBlue, false, QStringLiteral("- The current draw is lower than the last draw ") + kCrLf);
    // Positions twice: over the signs, then over the numbers.
    QString labels;
    for (int p = 1; p <= shown; ++p)
        labels += kTab + QString::number(p);
    out.beginRow(QStringLiteral("Ball No "));
    out.add(kBlack, true, labels + labels, 8);
    out.lineEnd();
    out.rule(kTab + GetDashLine(pick));

    const QString kLower = ColourNumber(0, 0, 255);
    const QString kSame = ColourNumber(100, 100, 252);
    const QString kHigher = ColourNumber(255, 0, 0);
    for (int i = 0; i < rows; ++i) {
        QString colours[13];
        QString signs[13];
        for (int k = 1; k <= shown; ++k) {
            const double current = SortedDrawColumns.SortedBall(k, i);
            // Only the older draw's value is rounded before it is compared with the current one.
            const double previous = double(std::llround(SortedDrawColumns.SortedBall(k, i + 1)));
            // An older value above the current one marks '- ' in the lower colour, equal values
            // mark '=', and anything else marks '+' in the higher colour.
            if (previous > current) {
                signs[k] = QStringLiteral("- ");
                colours[k] = kLower;
            } else if (previous == current) {
                signs[k] = QStringLiteral("= ");
                colours[k] = kSame;
            } else {
                signs[k] = QStringLiteral("+ ");
                colours[k] = kHigher;
            }
        }
        out.beginRow(sortedDate(i, shownOrder) + QLatin1Char(' '));
        for (int k = 1; k <= shown; ++k)
            out.cell(colours[k], signs[k] + kTab, 11);
        for (int k = 1; k <= shown; ++k)
            out.cell(colours[k], PadText2(QString::number(std::llround(SortedDrawColumns.SortedBall(k, i)))) + kTab);
        // Rows end with an explicit CRLF instead of lineEnd.
        out.add(kDarkBlue, false, kCrLf);
    }
    out.rule(kTab + GetDashLine(pick));
    out.lineEnd();
    out.add(kDarkBlue, false, kCrLf + kCrLf);
    out.line(kDarkBlue, false,
             DrawsUsedLine(combos));
    out.add(kBlack, true, kTab + GetDashLine(pick), 6);
    out.footer(GeneratedByText(texts));
}

} // namespace ixo
