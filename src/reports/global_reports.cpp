/*
 * Writes the global placement reports into a QTextDocument through ReportWriter, all reading the
 * per-position placement counts of every combination via ReadPlacementCounts(Pick, Pool). Each
 * report returns early on a null box, sets the right margin and stops when ReportPoolFits refuses.
 * It then writes a title, explanation lines, a table with one row per number 1..Pool and one
 * column per position, and a footer from GeneratedByText. Cell colours come from PercentColour,
 * which compares a count with its column's maximum from columnMaxima. Reports that need loaded
 * draws go through startPlacementReport first.
 */
#include "reports/global_reports.h"

#include "core/combinatorics.h"
#include "core/core_state.h"
#include "core/number_text.h"
#include "core/run_flags.h"
#include "core/text_routines.h"
#include "database/draw_stats.h"
#include "database/graph_counts.h"
#include "database/position_due.h"
#include "charts/graph_options.h"
#include "reports/report_routines.h"

#include <QTextDocument>
#include <algorithm>
#include <vector>

namespace ixo {
namespace {

// Colour texts handed to ReportWriter; all but kBlack are built with ColourNumber from red, green
// and blue parts.
const QString kBlack = QStringLiteral("0");
const QString kDarkBlue = ColourNumber(0, 0, 100);
const QString kDarkTeal = ColourNumber(0, 100, 100);
const QString kDarkGrey = ColourNumber(50, 50, 50);
const QString kGrey = ColourNumber(100, 100, 100);
const QString kRed = ColourNumber(255, 0, 0);
const QString kBlue = ColourNumber(0, 0, 255);
const QString kLightGrey = ColourNumber(240, 240, 240);

// Clamped so the column loops stop at kMaxPick and run no times for a Pick below 1.
int shownPick() { return std::clamp<int>(CurrentGame.Pick, 0, kMaxPick); }

// C(Pool, Pick) as the number CombinationCount gives.
double combinations() { return Val(CombinationCount(CurrentGame.Pool, CurrentGame.Pick)); }

// Largest count per position 1..12 over the numbers 1..Pool.
std::array<int64_t, 13> columnMaxima(const PlacementCountTable& counts)
{
    // Index 0 is never filled. The inner bound is each row's own size, so an empty row leaves that
    // position's maximum at 0.
    std::array<int64_t, 13> max{};
    for (int p = 1; p <= 12; ++p)
        for (size_t n = 1; n < counts[size_t(p)].size(); ++n)
            max[size_t(p)] = std::max(max[size_t(p)], PlacementWhole(counts, p, int(n)));
    return max;
}

// Count text of a cell: grouped, "0" for a cell without a count.
QString countText(const PlacementCountTable& counts, int p, int n)
{
    // Positions outside 1..12, numbers past the row's end and empty cells all read as "0" without
    // calling PlacementWhole; other counts are grouped.
    if (p < 1 || p > 12 || size_t(n) >= counts[size_t(p)].size() || !counts[size_t(p)][size_t(n)])
        return QStringLiteral("0");
    return GroupedWhole(double(PlacementWhole(counts, p, n)));
}

bool startPlacementReport()
{
    // Returns false before anything is written, so the reports that use it leave the box untouched
    // while no draws are loaded.
    if (DrawStats.DrawCount == 0)
        return false;
    BuildNumberArrays();
    // A font size of 0 is taken as unset and replaced with 8; any other size is kept.
    if (GraphOptions.ChartFontSize == 0)
        GraphOptions.ChartFontSize = 8;
    return true;
}

} // namespace

void DoNormalDistribution(QTextDocument* box)
{
    IXO_TRACE("ModReports", "DoNormalDistribution()");
    if (!box || !startPlacementReport())
        return;
    ReportWriter out(box);
    out.setRightMargin(40000);
    // Checked after the margin is set and before any report text; a refused pool ends the report
    // here.
    if (!ReportPoolFits(out))
        return;
    TextCache texts;
    const int pick = shownPick();
    // Read once per report; the cells below index it by position and then by number.
    const PlacementCountTable counts = ReadPlacementCounts(CurrentGame.Pick, CurrentGame.Pool);
    // AllNumbers of -1 gives columns 1..pick. Otherwise each position k in 1..12 whose Ball[k] is
    // -1 becomes a column, e.g. Ball[2] and Ball[5] at -1 give columns 2 and 5 only.
    const bool all = BallFilters.AllNumbers == -1;
    std::vector<int> columns;
    if (all) {
        for (int p = 1; p <= pick; ++p)
            columns.push_back(p);
    } else {
        for (int k = 1; k <= 12; ++k)
            if (BallFilters.Ball[size_t(k)] == -1)
                columns.push_back(k);
    }

    out.title(kDarkBlue, QStringLiteral("Normal Distribution Report For All Numbers"));
    if (all) {
        out.add(kDarkBlue, false, QStringLiteral("This report shows the total number of times each number appears from all "));
    } else {
        // One opening sentence per selected column, each left open, so the combination count
        // written next finishes only the last of them.
        for (int k : columns)
            out.add(kDarkBlue, false,
                    QStringLiteral("This report shows the total appearance count of each number in ticket positon %1 from all ").arg(k));
    }
    // The grouped combination count is written bold after the opening sentences.
    out.add(kDarkBlue, true, GroupedWhole(combinations()));
    out.line(kDarkBlue, false, QStringLiteral(" possible number combinations of the ") + CurrentGame.DrawName + kCrLf);
    out.beginTable();
    out.beginRow(QStringLiteral("Position "));
    out.tab();
    for (int p : columns)
        out.cell(kBlack, PadReportColumn(QString::number(p)));
    out.lineEnd();
    // The same rule text closes the table again, written small after endTable.
    const QString rule = all ? GetDashLine(CurrentGame.Pick) : QString(44, QLatin1Char('-'));
    out.rule(rule);

    // Maxima cover positions 1..12 whatever columns are shown.
    const std::array<int64_t, 13> max = columnMaxima(counts);
    for (int n = 1; n <= CurrentGame.Pool; ++n) {
        out.beginRow(QStringLiteral("Ball %1 : ").arg(n));
        if (!all)
            out.tab();   // the tab goes with the label, as in the header
        for (int p : columns)
            out.cell(PercentColour(max[size_t(p)], PlacementWhole(counts, p, n)), PadReportColumn(countText(counts, p, n)));
        out.lineEnd();
    }
    out.endTable();
    out.add(kBlack, true, rule, 6);
    out.footer(GeneratedByText(texts));
}

void Results_VS_ND(QTextDocument* box)
{
    IXO_TRACE("ModReports", "Results_VS_ND()");
    if (!box || !startPlacementReport())
        return;
    ReportWriter out(box);
    out.setRightMargin(40000);
    if (!ReportPoolFits(out))
        return;
    TextCache texts;
    const int pick = shownPick();
    const PlacementCountTable counts = ReadPlacementCounts(CurrentGame.Pick, CurrentGame.Pool);
    // Each column's maximum is the reference: the shown figure is max minus the count, so the most
    // frequent number in a position shows 0, e.g. max 120 and count 95 show 25.
    const std::array<int64_t, 13> max = columnMaxima(counts);

    out.title(kDarkBlue, QStringLiteral("Normal Distribution Inverted"));
    out.add(kDarkBlue, false, QStringLiteral("This report highlights the best numbers to choose from all "));
    out.add(kDarkBlue, true, GroupedWhole(combinations()));
    out.line(kDarkBlue, false, QStringLiteral(" possible combinations in the ") + CurrentGame.DrawName);
    out.line(kDarkBlue, false, QStringLiteral("The lower the number the higher the occurrence probability") + kCrLf);
    out.beginTable();
    out.beginRow(QStringLiteral("Position "));
    out.tab();
    for (int p = 1; p <= pick; ++p)
        out.cell(kBlack, PadReportColumn(QString::number(p)));
    out.lineEnd();
    out.rule(GetDashLine(CurrentGame.Pick));
    out.lineEnd();
    for (int n = 1; n <= CurrentGame.Pool; ++n) {
        out.beginRow(QStringLiteral("Draw %1 : ").arg(n));
        for (int p = 1; p <= pick; ++p) {
            const int64_t count = PlacementWhole(counts, p, n);
            // The colour is taken from the raw count against the maximum, as in
            // DoNormalDistribution, not from the inverted figure.
            out.cell(PercentColour(max[size_t(p)], count), PadReportColumn(GroupedWhole(double(max[size_t(p)] - count))));
        }
        out.lineEnd();
    }
    out.endTable();
    out.lineEnd();
    out.add(kBlack, true, GetDashLine(CurrentGame.Pick), 6);
    out.footer(GeneratedByText(texts));
}

void DoOddsWillAppear(QTextDocument* box)
{
    IXO_TRACE("ModReports", "DoOddsWillAppear()");
    if (!box)
        return;
    // Needs no loaded draws: unlike the reports above, it does not go through
    // startPlacementReport.
    ReportWriter out(box);
    TextCache texts;
    const QString combos = GroupedWhole(combinations());
    const QString title = texts.get(13775, "Ball Placement Probability") + QStringLiteral(" of ") + combos +
                          QStringLiteral(" possible combinations");
    out.setRightMargin(40000);
    // The title goes out before the pool check, so a refused pool still leaves the title in the
    // box.
    out.line(kBlack, true, kCrLf + title, 8);
    if (!ReportPoolFits(out))
        return;
    const int pick = shownPick();
    const PlacementCountTable counts = ReadPlacementCounts(CurrentGame.Pick, CurrentGame.Pool);
    // The count of ball 1 in position 1 is the denominator of every percentage below, so that cell
    // is shown against itself.
    const int64_t numberTotal = PlacementWhole(counts, 1, 1);
    // The column header is written only for a Pick in 1..12; the rows below are written either
    // way.
    if (CurrentGame.Pick >= 1 && CurrentGame.Pick <= 12) {
        QString header = kCrLf + kTab + QStringLiteral("Ball");
        for (int p = 1; p <= pick; ++p)
            header += kTab + QStringLiteral("Pos%1").arg(p);
        out.add(kBlack, true, header);
    }
    // Maxima serve only the cell colours; the percentages use numberTotal.
    const std::array<int64_t, 13> max = columnMaxima(counts);
    for (int n = 1; n <= CurrentGame.Pool; ++n) {
        out.add(kBlack, false, kCrLf + QStringLiteral("  ") + kTab + PadNumber2(int16_t(n)));
        for (int p = 1; p <= pick; ++p) {
            const int64_t count = PlacementWhole(counts, p, n);
            // Each cell is the count of number n in position p as a percentage of numberTotal, in
            // locale figures.
            out.add(PercentColour(max[size_t(p)], count), true, kTab + LocaleFigure(PercentText(numberTotal, count)));
        }
    }
    // The explanation after the table is written at size 8, with the combination count from above
    // repeated in it.
    out.add(kDarkTeal, false, kCrLf + kCrLf, 8);
    out.line(kDarkTeal, false,
             texts.get(13788, "When a number is drawn you can reference the chances of that numbers final numeric position."), 8);
    out.add(kDarkTeal, false, texts.get(13789, "This report uses all") + QLatin1Char(' '), 8);
    out.add(kDarkTeal, false, combos + QLatin1Char(' '), 8);
    out.line(kDarkTeal, false, texts.get(13790, "possible combinations to make it's calculations"), 8);
    out.line(kDarkTeal, false,
             texts.get(13791, "Studying the list it can be seen which numbers are more likly to appear in each numeric position.") +
                 QLatin1Char(' ') + kCrLf,
             8);
    out.line(kDarkGrey, true, texts.get(13792, "For example"), 9);
    out.line(kDarkTeal, false,
             texts.get(13793, "P1: Ball number 1 can only be the Lowest number so it is given 100% to be the lowest ball when drawn"), 8);
    out.add(kDarkTeal, false, texts.get(13794, "P1: Ball number 2 has an"), 8);
    // The worked example in the text uses live figures: ball 2's share in position 1 here, and in
    // position 2 next.
    out.add(kDarkTeal, true, QLatin1Char(' ') + LocaleFigure(PercentText(numberTotal, PlacementWhole(counts, 1, 2))) + QLatin1Char(' '), 8);
    out.add(kDarkTeal, false, texts.get(13795, "chance of being the lowest ball and") + QLatin1Char(' '), 8);
    out.add(kDarkTeal, true, LocaleFigure(PercentText(numberTotal, PlacementWhole(counts, 2, 2))) + QLatin1Char(' '), 8);
    out.line(kDarkTeal, false, texts.get(13796, "chance of being the 2nd lowest ball when drawn"), 8);
    out.line(kDarkTeal, false,
             texts.get(13797, "When picking numbers to play use this as a reference to see the odds of your numbers "
                              "appearing in the positions you have choosen on your ticket"),
             8);
    out.line(kDarkTeal, false,
             texts.get(13798, "This is based on the entire draw, any draw results will follow the rules layed out here so "
                              "bias the numbers you choose to this reference"),
             8);
    out.add(kDarkTeal, false, kCrLf, 8);
    // In this report the footer is pushed right by 15 spaces.
    out.footer(QString(15, QLatin1Char(' ')) + GeneratedByText(texts), true);
}

void Statistics(bool byNumber, QTextDocument* box)
{
    IXO_TRACE("ModReports", byNumber ? "Statistics(True)" : "Statistics(False)");
    if (!box)
        return;
    ReportWriter out(box);
    out.setRightMargin(40000);
    if (!ReportPoolFits(out))
        return;
    TextCache texts;
    const int pool = CurrentGame.Pool;
    const int pick = shownPick();
    const PlacementCountTable counts = ReadPlacementCounts(CurrentGame.Pick, pool);

    // ranking[p][r - 1] = (number, count), largest count first, ties in number order.
    struct Entry {
        int number;
        int64_t count;
    };
    // Every position 1..12 is ranked, not only those up to Pick, so ranked() can answer for any
    // position.
    std::array<std::vector<Entry>, 13> ranking;
    for (int p = 1; p <= 12; ++p) {
        for (int n = 1; n <= pool; ++n)
            ranking[size_t(p)].push_back({n, PlacementWhole(counts, p, n)});
        // Numbers are pushed in ascending order and stable_sort keeps that order among equal
        // counts, e.g. counts 5, 9, 9 for numbers 1, 2, 3 rank as 2, 3, 1.
        std::stable_sort(ranking[size_t(p)].begin(), ranking[size_t(p)].end(),
                         [](const Entry& a, const Entry& b) { return a.count > b.count; });
    }
    // Positions outside 1..12 and ranks outside 1..Pool give number 0 with count 0 instead of
    // reading past the table.
    auto ranked = [&](int p, int r) -> Entry {
        if (p < 1 || p > 12 || r < 1 || size_t(r) > ranking[size_t(p)].size())
            return {0, 0};
        return ranking[size_t(p)][size_t(r - 1)];
    };
    const double combos = combinations();
    // Shared by both layouts: region, draw name and Pick/Pool, e.g. " : 6/49" for Pick 6 and Pool
    // 49.
    const QString gameLine = QLatin1Char(' ') + CurrentGame.Region + QLatin1Char(' ') + CurrentGame.DrawName +
                             QStringLiteral(" : %1/%2").arg(CurrentGame.Pick).arg(pool) + kCrLf;
    // Built once here because both layouts end with it.
    const QString footer = GeneratedByText(texts);

    if (byNumber) {
        // The by-number layout writes the ranked numbers alone, then its own explanation, and
        // returns before the count layout.
        out.line(kBlack, true, kCrLf + texts.get(13800, "Ixo Statistics: Normal distribution of all numbers in the draw"), 10);
        out.add(kBlack, true, QStringLiteral("Draw:") + gameLine, 9);
        if (CurrentGame.Pick >= 1 && CurrentGame.Pick <= 12) {
            QString header = kCrLf + kTab + QStringLiteral("Pos");
            for (int p = 1; p <= pick; ++p)
                header += kTab + QStringLiteral("Ball %1").arg(p);
            out.add(kDarkTeal, true, header);
        }
        // Row r lists, per position, the number with the r-th highest count.
        for (int r = 1; r <= pool; ++r) {
            out.add(kBlack, true, kCrLf + QStringLiteral("    ") + kTab + PadNumber2(int16_t(r)) + QStringLiteral("     : "));
            // Rows are coloured by rank band: ranks 1-4 red, 5-10 dark teal, the rest blue.
            const QString colour = r <= 4 ? kRed : r <= 10 ? kDarkTeal : kBlue;
            for (int p = 1; p <= pick; ++p)
                out.add(colour, true, QStringLiteral("    ") + kTab + PadNumber2(int16_t(ranked(p, r).number)));
        }
        out.add(kBlack, true, kCrLf + kCrLf, 10);
        out.line(kBlack, false,
                 texts.get(13801, "This report displays the normal distribution of ball numbers sorted by their highest occurrence."), 8);
        out.add(kBlack, false, texts.get(13802, "Each vertical line represents the most to least common numbers in the entire draw of"), 8);
        out.add(kBlack, false, QLatin1Char(' ') + GroupedNumberText(combos, 2) + QLatin1Char(' '), 8);
        out.line(kBlack, false, texts.get(13803, "possible combinations"), 8);
        out.line(kBlack, false,
                 texts.get(13804, "Following the list down from top to bottom you can easily see which numbers appear the most "
                                  "per numeric ball placement"),
                 8);
        out.add(kBlack, true, kCrLf, 10);
        out.line(kBlack, true, texts.get(13805, "For example"), 8);
        static const struct {
            int label, tail;
            const char* labelText;
            const char* tailText;
        } kExamples[3] = {
            {13806, 13807, "B1: Number", "appears more times as ball 1 than any other number"},
            {13808, 13809, "B2: Number", "appears more times as ball 2 than any other number"},
            {13810, 13811, "B3: Number", "appears more times as ball 3 than any other number"},
        };
        // The three examples always quote positions 1 to 3, whatever Pick is, each naming that
        // position's rank-1 number.
        for (int p = 1; p <= 3; ++p) {
            const auto& e = kExamples[p - 1];
            out.add(kBlack, false, texts.get(e.label, e.labelText), 8);
            out.add(kBlack, false, QStringLiteral(" %1 ").arg(ranked(p, 1).number), 8);
            out.line(kBlack, false, texts.get(e.tail, e.tailText), 8);
        }
        out.line(kBlack, false, texts.get(13812, "Stepping down to the next line Pos 2 it can be seen that") + QLatin1Char(' '), 8);
        out.add(kBlack, false, texts.get(13813, "B1: Number"), 8);
        // Rank 2 of position 1, the runner-up as lowest ball.
        out.add(kBlack, false, QStringLiteral(" %1 ").arg(ranked(1, 2).number), 8);
        out.line(kBlack, false, texts.get(13814, "is the 2nd most common number as a lowest ball in the entire draw"), 8);
        out.line(kBlack, false,
                 texts.get(13815, "Statistically the numbers at the top are more likly to appear than those at the bottom"), 8);
        out.add(kBlack, false, texts.get(13816, "A high percentage of draws will have numbers found in the top positions"), 8);
        out.footer(footer, true);
        return;
    }

    // Count layout: the grouped combination count is reused in the explanation lines.
    const QString combosText = GroupedWhole(combos);
    out.line(kGrey, true, kCrLf + texts.get(13825, "Ixo Statistics: Normal distribution of all numbers in the draw"), 10);
    out.add(kBlack, false, texts.get(13843, "Draw:") + gameLine);
    out.line(kBlack, false, texts.get(13826, "Report displays ball occurrence counts sorted by highest to lowest."));
    // The header steps over two tabs per column, the rows over one.
    out.beginTable(ReportWriter::TabRuns::OneColumn);
    if (CurrentGame.Pick >= 1 && CurrentGame.Pick <= 12) {
        // This header puts one tab before B1 and two before each later column, matching the
        // table's one-column tab runs above.
        QString header = kCrLf + QStringLiteral("Pos") + kTab + QStringLiteral("B1");
        for (int p = 2; p <= pick; ++p)
            header += kTab + kTab + QStringLiteral("B%1").arg(p);
        out.add(kBlack, false, header);
    }
    for (int r = 1; r <= pool; ++r) {
        out.add(kBlack, false, kCrLf + PadNumber2(int16_t(r)));
        for (int p = 1; p <= pick; ++p) {
            const Entry e = ranked(p, r);
            // Each cell pairs the ranked number with DL of the column's rank-1 count and its own,
            // and is shaded by the same two counts.
            const int64_t top = ranked(p, 1).count;
            out.add(PercentColour(top, e.count), true,
                    QStringLiteral("    ") + kTab + PadNumber2(int16_t(e.number)) + QLatin1Char('=') + DL(top, e.count));
        }
    }
    out.endTable();
    out.add(kBlack, false, kCrLf + kCrLf);
    out.line(kBlack, false,
             texts.get(13827, "This report represents the most common numbers in the entire draw of") + QLatin1Char(' ') + combosText +
                 QStringLiteral(" possible combinations"));
    out.line(kBlack, false,
             texts.get(13829, "Following the list down from top to bottom you can see which numbers appear the most") +
                 QLatin1Char(' ') + kCrLf);
    out.line(kBlack, false, texts.get(13830, "For example") + QLatin1Char(' ') + kCrLf);
    static const struct {
        int label, tail;
        const char* labelText;
        const char* tailText;
    } kCountExamples[3] = {
        {13831, 13833, "B1: Number", "times as ball 1 in the"},
        {13834, 13835, "B2: Number", "times as ball 2 in the"},
        {13836, 13837, "B3: Number", "times as ball 3 in the"},
    };
    for (int p = 1; p <= 3; ++p) {
        const auto& e = kCountExamples[p - 1];
        // Each example line names the rank-1 number of its position, with its grouped count out of
        // all combinations.
        const Entry top = ranked(p, 1);
        out.line(kBlack, false,
                 texts.get(e.label, e.labelText) + QStringLiteral(" %1 ").arg(top.number) + texts.get(13832, "appears") +
                     QLatin1Char(' ') + GroupedWhole(double(top.count)) + QLatin1Char(' ') + texts.get(e.tail, e.tailText) +
                     QLatin1Char(' ') + combosText + QLatin1Char(' ') + texts.get(13838, "possible combinations") +
                     QLatin1Char(' '));
    }
    out.line(kBlack, false,
             texts.get(13839, "Statistically the numbers at the top are more likly to appear than those at the bottom") +
                 QLatin1Char(' '));
    out.line(kBlack, false,
             texts.get(13840, "A high percentage of draws will have numbers found in the top 5 positions") + QLatin1Char(' ') + kCrLf);
    out.line(kBlack, false,
             texts.get(13841, "Although at first glance it would appear logical to pick the highest count from each column") +
                 QLatin1Char(' '));
    out.line(kBlack, false,
             texts.get(13842, "tests show it is better to mix them up a little, say choose 2 from column 1 and none from column 2 etc.") +
                 QLatin1Char(' '));
    out.footer(QString(15, QLatin1Char(' ')) + footer, true);
}

void DoTrueHotWarmCold(QTextDocument* box)
{
    // The same draw check and preparation as startPlacementReport, done inline.
    if (!box || DrawStats.DrawCount == 0)
        return;
    BuildNumberArrays();
    if (GraphOptions.ChartFontSize == 0)
        GraphOptions.ChartFontSize = 8;
    ReportWriter out(box);
    out.setRightMargin(40000);
    if (!ReportPoolFits(out))
        return;
    TextCache texts;
    const int pool = CurrentGame.Pool;
    const int pick = shownPick();
    const PlacementCountTable counts = ReadPlacementCounts(CurrentGame.Pick, pool);
    // Run before the PositionDue tables are read below.
    BuildBallPositionStats();
    // Bounds-checked read of a PositionDue table: a position outside 1..12 or a number outside the
    // row gives 0.
    auto due = [](const std::array<std::vector<int32_t>, 13>& table, int k, int n) -> int64_t {
        if (k < 1 || k > 12 || n < 0 || size_t(n) >= table[size_t(k)].size())
            return 0;
        return table[size_t(k)][size_t(n)];
    };
    // One rule text serves both tables of this report.
    const QString rule = GetDashLine(CurrentGame.Pick);

    out.title(kDarkBlue, QStringLiteral("True Hot Warm Cold Report For All Numbers"));
    out.line(kDarkBlue, false,
             QStringLiteral("This report shows the number of draws that must pass before each number is due to appear."));
    out.add(kDarkBlue, false,
            QStringLiteral("Using the chart below you can see that ball 1 will appear in position 1 on average every "), 8);
    // The example figure is the interval of ball 1 in position 1.
    out.add(kDarkBlue, true, GroupedWhole(double(due(PositionDue.DueInterval, 1, 1))));
    out.line(kDarkBlue, false, QStringLiteral(" draws in the ") + CurrentGame.DrawName);
    out.line(kDarkBlue, false,
             QStringLiteral("As long as the ") + CurrentGame.DrawName +
                 QStringLiteral(" draw rules don't change this table will always remain unchanged.") + kCrLf);

    // Position header: the numbers, then the rule on the same line.
    auto header = [&] {
        out.beginRow(QStringLiteral("Position "));
        out.tab();
        for (int k = 1; k <= pick; ++k)
            out.cell(kBlack, PadReportColumn(QString::number(k)));
    };
    // The header lambda leaves its row open: here the rule follows on the same line, while the
    // second table ends the line first.
    header();
    out.add(kBlack, true, rule, 6);
    out.add(kDarkBlue, false, kCrLf);
    // Column maxima serve only the first table's colours.
    const std::array<int64_t, 13> max = columnMaxima(counts);
    for (int n = 1; n <= pool; ++n) {
        out.beginRow(QStringLiteral("Ball %1 : ").arg(n));
        for (int k = 1; k <= pick; ++k)
            out.cell(PercentColour(max[size_t(k)], PlacementWhole(counts, k, n)),
                     PadReportColumn(GroupedWhole(double(due(PositionDue.DueInterval, k, n)))));
        out.lineEnd();
    }
    out.rule(rule);
    out.lineEnd();

    out.line(kDarkBlue, false, QStringLiteral("Subtracting the number of draws past since each ball last appeared from the above report"));
    out.line(kDarkBlue, false, QStringLiteral("we get a true hot, warm and cold picture of the entire draw"));
    out.line(kDarkBlue, false, QStringLiteral("The numbers below represent a count down to when the ball is truly next due"));
    out.line(kDarkBlue, false, QStringLiteral("Numbers near zero are most due, minus numbers are overdue"));
    out.line(kDarkBlue, false,
             DrawsUsedLine(combinations()));
    out.lineEnd();
    header();
    out.lineEnd();
    out.rule(rule);
    // Second table: the countdown per number and position, read from DueCountdown.
    for (int n = 1; n <= pool; ++n) {
        out.beginRow(QStringLiteral("Ball %1 : ").arg(n));
        for (int k = 1; k <= pick; ++k) {
            const int64_t x = due(PositionDue.DueCountdown, k, n);
            const auto& cell = counts[size_t(k)][size_t(n)];
            // Only cells with a positive placement count get a countdown colour and a grouped
            // figure; others show the raw number in light grey. Negative figures are the overdue
            // ones the text above describes.
            if (cell && *cell > 0)
                out.cell(CountdownColour(double(x)), PadReportColumn(GroupedWhole(double(x))));
            else
                out.cell(kLightGrey, PadReportColumn(QString::number(x)));
        }
        out.lineEnd();
    }
    out.lineEnd();
    out.add(kBlack, true, rule, 6);
    out.footer(GeneratedByText(texts));
}

} // namespace ixo
