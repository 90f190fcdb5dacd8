/*
 * Builds three prediction reports into a QTextDocument box: the regression trend report, LOWESS
 * against the placement counts, and LOWESS beside regression. Each public report clears the box
 * and then writes runs through Runs, which always appends at the current end, so the order of
 * calls is the order of the text. PlacementCounts parses the placement odds rows into a
 * per-position table. That table feeds the TBC column and the placement percentages, each measured
 * against the position's largest count from TopCounts. Settings and results come from shared
 * state: CurrentGame, BallFilters, GraphOptions, DrawsBack, TrendResults, PredictionTable and
 * BallPredictionStats.
 */
#include "reports/prediction_reports.h"

#include <QLocale>
#include <QTextDocument>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "chartkit/arraymath.h"
#include "charts/graph_options.h"
#include "charts/prediction_table.h"
#include "charts/trend_chart.h"
#include "core/core_state.h"
#include "core/language.h"
#include "core/number_text.h"
#include "core/rich_text.h"
#include "core/tab_columns.h"
#include "core/text_routines.h"
#include "database/draws_back.h"
#include "database/graph_counts.h"
#include "core/main_window_state.h"
#include "odds/placement_odds.h"
#include "reports/band_percent.h"

namespace ixo {

// Written by each TrendsReport run: the cut ends of the predicted range, or both 0 when that run
// made no prediction.
double TrendRangeLow = 0;
double TrendRangeHigh = 0;

namespace {

// Every line written here ends in CR LF, and TAB separates the cells that TabColumns lines up.
const QString CRLF = QStringLiteral("\r\n");
const QString TAB = QStringLiteral("\t");
const QString Black = QStringLiteral("0");

// Colours as the decimal text of red + 256 * green + 65536 * blue.
QString Rgb(int r, int g, int b) { return QString::number(r + 256 * g + 65536 * b); }

// Appends runs at the end of the box.
struct Runs {
    // The document written to; TabColumns objects are built on it through add.box, so the table
    // and the runs share one box.
    QTextDocument* box;
    // Takes bold, indent, colour text (default "0") and size (0 by default) in that order; each
    // call places the text at GetTextLength, so successive calls join up in call order.
    void operator()(const QString& text, int bold, int indent, const QString& colour = Black, int size = 0) const
    {
        AddText(box, GetTextLength(box), colour, bold, indent, text, size, 0);
    }
};

// Fetches numbered language text, falling back to def; a number that has no default falls back to
// an empty string.
QString Lang(int16_t number, const QString& def = QString(""))
{
    return GetLanguage(number, def, 0);
}

// General number text in the current locale, used for the header figures such as iterations and
// smoothness.
QString Number(double v) { return GeneralNumberText(v, QLocale()); }

// Uses ReportClock when it is set, so the stamp is fixed under test; otherwise the current time,
// with a short locale date and a 24-hour time.
QString GeneratedAt()
{
    const QDateTime now = ReportClock ? ReportClock() : QDateTime::currentDateTime();
    const QLocale loc;
    return loc.toString(now.date(), QLocale::ShortFormat) + u' ' + loc.toString(now.time(), QStringLiteral("HH:mm:ss"));
}

// A position counts as selected only in 1..12 with its BallFilters flag at -1; anything outside
// that range is rejected before Ball is indexed.
bool PositionSelected(int k) { return k >= 1 && k <= 12 && BallFilters.Ball[size_t(k)] == -1; }

// Placement counts of every number at every position: counts[p][n], n = 0..Pool
// (at least 0..99), 0 where the placement odds give nothing.
using PlacementCountTable = std::array<std::vector<int64_t>, 13>;

// Each position row gets max(Pool, 99) + 1 zeros, so numbers up to 99 index in range even for a
// small pool. The rows stay all zero unless GetNormalDistTable reports Served. Table row n holds
// '|'-separated fields, and field p-1 is the count of n at position p, rounded to the nearest
// whole number. For example, row 5 reading "12|30" gives counts[1][5] = 12 and counts[2][5] = 30.
PlacementCountTable PlacementCounts()
{
    const int pool = std::max<int>(CurrentGame.Pool, 0);
    PlacementCountTable counts;
    for (auto& c : counts)
        c.assign(size_t(std::max(pool, 99) + 1), 0);
    NormalDistTable rows;
    if (GetNormalDistTable(CurrentGame.Pick, CurrentGame.Pool, rows) != PlacementResult::Served)
        return counts;
    // Row 0 is skipped; the loop stops at Pool or at the end of the table, so a short table leaves
    // the higher numbers at 0.
    for (int n = 1; n <= pool && n < rows.size(); ++n) {
        const QStringList fields = rows.at(n).split(u'|');
        // Only positions that have a field are filled, at most 12, so a row with fewer fields
        // leaves the later positions at 0.
        for (int p = 1; p <= 12 && p <= fields.size(); ++p)
            counts[size_t(p)][size_t(n)] = std::llround(Val(fields.at(p - 1)));
    }
    return counts;
}

// Gives 0 for a position outside 1..12 and for a number that is non-finite or outside 1..Pool. A
// fractional number is truncated, so 7.9 reads the count of 7.
int64_t CountOf(const PlacementCountTable& counts, int p, double number)
{
    if (p < 1 || p > 12 || !std::isfinite(number) || number < 1 || number > CurrentGame.Pool)
        return 0;
    const auto& c = counts[size_t(p)];
    const size_t n = size_t(number);
    return n < c.size() ? c[n] : 0;
}

// ----------------------------------------------------------- LOWESS against ND

enum class Basis { Avg, StdDev, Max, Med, Min };

// Builds a fresh ArrayMath over the whole series for each call, including whatever the last slot
// holds at that moment.
double BasisValue(Basis b, const std::vector<double>& series)
{
    const chartkit::ArrayMath m(series);
    switch (b) {
    case Basis::Avg: return m.Avg();
    case Basis::StdDev: return m.stdDev();
    case Basis::Max: return m.Max();
    case Basis::Med: return m.Med();
    case Basis::Min: return m.Min();
    }
    return 0;
}

// The basis flags that are set, in the order they are tested.
std::vector<Basis> ChosenBases()
{
    const auto& o = GraphOptions;
    std::vector<Basis> b;
    if (o.LowessUseAvg == -1) b.push_back(Basis::Avg);
    if (o.LowessUseStdDev == -1) b.push_back(Basis::StdDev);
    if (o.LowessUseMax == -1) b.push_back(Basis::Max);
    if (o.LowessUseMed == -1) b.push_back(Basis::Med);
    if (o.LowessUseMin == -1) b.push_back(Basis::Min);
    return b;
}

// Names only the last chosen basis, because that basis alone sets the NDP figure in NDBlock; with
// none chosen the heading has an empty name.
QString BasisLabel(const std::vector<Basis>& bases)
{
    if (bases.empty())
        return QString();
    switch (bases.back()) {
    case Basis::Avg: return Lang(215, QStringLiteral("Avg"));
    case Basis::StdDev: return QStringLiteral("stdDev");
    case Basis::Max: return Lang(217);
    case Basis::Med: return Lang(213);
    case Basis::Min: return Lang(211);
    }
    return QString();
}

// The 103-character rule drawn above and below the result row.
const QString kDashes = QString(103, u'-');

// Writes one position's block: heading, legend, column heading, then a single result row averaged
// over every window from 1 to passes. For example, DrawsBack 30 with DrawsBackCount 20 gives 20
// windows.
void NDBlock(const Runs& add, int k, const PlacementCountTable& counts)
{
    // Growing windows of the last PD draws, at most 100 of them: the heading
    // names the widest window used.
    const int passes = std::max(0, std::min({int(DrawsBack), 100, int(DrawsBackCount)}));
    const std::vector<Basis> bases = ChosenBases();
    add(Lang(221) + QStringLiteral(" %1 using ").arg(k) + BasisLabel(bases)
            + QStringLiteral(" over the past %1 draws ").arg(passes) + CRLF,
        1, 300);
    add(QStringLiteral(" ") + CRLF, 0, 1);
    // Lines written while this object lives share column widths; it ends when the block returns.
    TabColumns table(add.box);
    add(QStringLiteral("PD") + TAB + QStringLiteral("= Past draws. The number of draws used in the prediction.") + CRLF, 1, 300);
    add(QStringLiteral("NDP") + TAB + QStringLiteral("= Next Draw Prediction") + CRLF, 1, 300);
    add(QStringLiteral("RN") + TAB + QStringLiteral("= NDP / LP Prediction Rounded to Nearest Whole Number") + CRLF, 1, 300);
    add(QStringLiteral("LP") + TAB + QStringLiteral("= LOWESS Prediction") + CRLF, 1, 300);
    add(QStringLiteral("TBC") + TAB
            + QStringLiteral("= Total ball count ( Total combinations that NDP / LP appears in as ball %1 in the entire draw)").arg(k)
            + CRLF + CRLF,
        1, 300);
    add(QStringLiteral("PD\tNDP\tRN\tTBC\t\t\tLP\tRN\tTBC") + CRLF, 1, 300);
    add(kDashes + CRLF, 0, 300);

    const double smoothness = GraphOptions.Smoothness;
    const int iterations = int(std::lround(GraphOptions.Iterations));
    double ndpTotal = 0, lpTotal = 0;
    for (int pd = 1; pd <= passes; ++pd) {
        // The window of the last pd draws at position k, with a NoValue slot added for the draw
        // being predicted.
        std::vector<double> series = PastDrawsWindow(k, pd);
        series.push_back(chartkit::NoValue);
        double ndp = 1;
        // The bases chain: each basis writes its value into the last slot, then ndp is recomputed
        // over the series holding that value. A later basis therefore sees the earlier one's
        // result, and ndp ends as the last basis. With no basis chosen, ndp stays 1 and the slot
        // stays NoValue.
        for (Basis b : bases) {
            series.back() = BasisValue(b, series);
            ndp = BasisValue(b, series);
        }
        // LOWESS runs over the series with its filled last slot; LP is the smoothed last point, or
        // 0 when the result is empty or non-finite.
        const std::vector<double> smoothed = chartkit::ArrayMath(series).Lowess(smoothness, iterations).result();
        const double lp = smoothed.empty() || !std::isfinite(smoothed.back()) ? 0 : smoothed.back();
        ndpTotal += ndp;
        lpTotal += lp;
    }
    // Averages over the windows, never below 1; zero windows give 1. For example, NDP totals of 24
    // over 3 windows give 8.
    const double ndp = std::max(passes > 0 ? ndpTotal / passes : 0.0, 1.0);
    const double lp = std::max(passes > 0 ? lpTotal / passes : 0.0, 1.0);
    const double rnNdp = RoundHalfEven(ndp);
    const double rnLp = RoundHalfEven(lp);
    // TBC shows an en dash for a rounded value outside 1..Pool or above 99. Otherwise it shows the
    // placement count of that number at position k, with no decimals.
    auto tbc = [&](double rn) {
        if (rn < 1 || rn > CurrentGame.Pool || rn > 99)
            return QStringLiteral("\u2013");
        return GroupedNumberText(double(CountOf(counts, k, rn)), 0);
    };
    // One row: window count, NDP cut to four characters, its rounding and TBC, then "|" and the
    // same three figures for LP.
    add(QString::number(passes) + TAB + CutToChars(Number(ndp), 4) + TAB + Number(rnNdp) + TAB + tbc(rnNdp) + TAB + TAB
            + QStringLiteral("|") + TAB + CutToChars(Number(lp), 4) + TAB + Number(rnLp) + TAB + tbc(rnLp) + CRLF,
        1, 300, QStringLiteral("&H999999"));
    add(kDashes + CRLF, 0, 300);
    add(QStringLiteral(" ") + CRLF, 0, 1);
}

// ----------------------------------------------------------- LOWESS and regression

struct MeasureNames {
    // shortName heads the line's first cell and longName follows the fixed label in the second.
    QString shortName, longName;
};

// One value line: the figure is the value cut to four characters with two
// decimals ("1" below 1 or for an empty cell), then its placement probability.
void PrintPredictionLine(const Runs& add, const MeasureNames& names, const PredictionCell* cell, double value,
                         const QString& placementText)
{
    const QString blue = Rgb(0, 0, 200);
    // A cell supplies its own text; without a cell, the given value is formatted.
    const QString text = cell ? cell->text() : GeneralNumberText(value);
    // For example, "12.3456" is cut to "12.3" and prints "12.30", while "0.42" prints "1" because
    // it is below 1.
    const double piece = Val(CutToChars(text, 4));
    const QString formatted = QString::number(piece, 'f', 2);
    const QString figure = !text.isEmpty() && Val(formatted) >= 1 ? formatted : QStringLiteral("1");
    // Five runs fill the table cells: label, description, the figure in blue, placement label, and
    // the placement text in blue.
    add(names.shortName + QStringLiteral(":") + TAB, 1, 300);
    add(Lang(209) + u' ' + names.longName + TAB + QStringLiteral(" : "), 0, 300);
    add(LocaleFigure(figure), 1, 300, blue);
    add(TAB + TAB + Lang(207) + QStringLiteral(" : "), 0, 300);
    add(placementText + CRLF, 1, 300, blue);
}

// The Range line, in the cells of the value lines: label, (no long name), the
// range, (gap), what it predicts.
void RangeLine(const Runs& add, int p, const std::optional<double>& lo, const std::optional<double>& hi)
{
    const QString blue = Rgb(0, 0, 200);
    add(Lang(223) + QStringLiteral(":") + TAB, 1, 300);
    add(TAB + QStringLiteral(" : "), 0, 300);
    // The range is printed only when both ends exist; otherwise the cell stays empty, and the tabs
    // that follow keep the columns.
    if (lo && hi)
        add(QStringLiteral("%1 to %2").arg(qint64(*lo)).arg(qint64(*hi)), 1, 300, blue);
    add(TAB + TAB + Lang(221) + QStringLiteral(" %1 ").arg(p) + CRLF + CRLF, 0, 300);
}

// Prints the LOWESS half from the prediction table's projected cells, then the regression half
// from BallPredictionStats. Both use the order Min, Median, Average, Maximum, which must match
// names.
void LowessSection(const Runs& add, int p, const PlacementCountTable& counts, const std::array<MeasureNames, 4>& names,
                   int64_t topCount)
{
    const QString heading = Rgb(50, 50, 200);
    const PredictionSeries series[4] = {MinimumSeries, MedianSeries, AverageSeries, MaximumSeries};
    auto half = [&](const std::array<std::optional<double>, 4>& values, const std::array<const PredictionCell*, 4>& cells) {
        for (int i = 0; i < 4; ++i) {
            // The placement percentage is for the value rounded, but never below 1; a missing
            // value looks up number 1.
            const double v = values[size_t(i)] ? std::max(RoundHalfEven(*values[size_t(i)]), 1.0) : 1.0;
            PrintPredictionLine(add, names[size_t(i)], cells[size_t(i)], values[size_t(i)].value_or(0),
                                LocaleFigure(PercentText(topCount, CountOf(counts, p, v))));
        }
        // The summary line uses floor(sum / 4) of the unrounded values, with a missing value
        // counting 0. For example, 3, 10, 12 and 20 sum to 45 and give 11. Its text is capped at
        // 32767 before the int16_t cast.
        double sum = 0;
        for (const auto& v : values)
            sum += v.value_or(0);
        const double w = std::max(std::floor(sum / 4), 0.0);
        add(Lang(218) + QStringLiteral(":") + TAB, 1, 300);
        add(Lang(219) + TAB + QStringLiteral(" : "), 0, 300);
        add(PadNumber2(int16_t(std::min(w, 32767.0))), 1, 300, Rgb(0, 0, 200));
        add(TAB + TAB + Lang(220) + QStringLiteral(" : "), 0, 300);
        add(LocaleFigure(PercentText(topCount, CountOf(counts, p, w))) + CRLF, 1, 300, Rgb(0, 0, 200));
        auto whole = [](const std::optional<double>& v) -> std::optional<double> {
            if (!v) return std::nullopt;
            return RoundHalfEven(*v);
        };
        // The range runs from the rounded minimum to the rounded maximum, so it is blank when
        // either is missing.
        RangeLine(add, p, whole(values[0]), whole(values[3]));
    };

    // Both halves form one table: every line's cells line up.
    TabColumns table(add.box);
    add(QStringLiteral("LOWESS Prediction") + CRLF, 1, 300, heading, 8);
    std::array<std::optional<double>, 4> lowess;
    // All null to start. The regression half passes {}, so each of its lines formats the value
    // itself.
    std::array<const PredictionCell*, 4> cells{};
    for (int i = 0; i < 4; ++i) {
        const PredictionCell& c = PredictionTable.projected(p, series[i]);
        cells[size_t(i)] = &c;
        // An empty cell leaves the value unset: its figure prints as "1", and its percentage looks
        // up number 1.
        if (!c.isEmpty())
            lowess[size_t(i)] = c.value;
    }
    half(lowess, cells);

    add(QStringLiteral("Regression Prediction") + CRLF, 1, 300, heading, 8);
    const BallPrediction& stats = BallPredictionStats[size_t(p)];
    half({stats.Min, stats.Med, stats.Avg, stats.Max}, {});
}

// Writes the bonus ball notices and then the closing text. The long explanation with the chart
// picture appears only with both bonus flags and AllNumbers at 0. The short text with the picture
// appears only when AllNumbers is -1, so a set bonus flag without AllNumbers pastes no picture.
void LowessSummary(const Runs& add, QTextDocument* box, const QImage& picture)
{
    const auto& f = BallFilters;
    if (f.BonusBall1 == -1 && CurrentGame.BB1 == 1)
        add(Lang(234), 0, 300);
    if (f.BonusBall2 == -1 && CurrentGame.BB2 == 1)
        add(Lang(234), 0, 300);
    QString label;
    // The label keeps the last selected position and stays empty when none is selected.
    for (int k = 1; k <= 12; ++k)
        if (PositionSelected(k))
            label = QStringLiteral("Ball %1").arg(k);
    const QString spacer = QStringLiteral(" ") + CRLF;
    add(spacer, 0, 1);
    if (f.BonusBall1 == 0 && f.BonusBall2 == 0 && f.AllNumbers == 0) {
        auto sentence = [&](int text, int closing) {
            return TAB + TAB + Lang(int16_t(text)) + u' ' + label + u' ' + Lang(int16_t(closing)) + CRLF;
        };
        add(Lang(232) + CRLF, 0, 150);
        add(spacer, 0, 1);
        PasteControlPicture(picture, box);
        add(spacer, 0, 0);
        add(Lang(231) + CRLF, 0, 150);
        add(spacer, 0, 1);
        // Each pair is a name text and a sentence text; the 224 sentence closes with text 225, and
        // every other one with 230.
        const std::pair<int, int> rows[] = {{211, 229}, {212, 228}, {214, 227}, {217, 226}, {218, 233}, {223, 224}};
        TabColumns table(box);
        for (const auto& [name, text] : rows) {
            add(TAB + Lang(int16_t(name)), 1, 1);
            add(sentence(text, text == 224 ? 225 : 230), 0, 400);
        }
        // Closes the tabbed table before the plain paragraphs that follow.
        table.finish();
        add(spacer, 0, 1);
        for (int t : {235, 236, 237})
            add(Lang(int16_t(t)) + CRLF, 0, 150);
        add(spacer, 0, 1);
        add(Lang(238) + CRLF, 0, 150);
        add(Lang(239) + CRLF, 0, 150);
        add(CRLF, 0, 150);
        add(Lang(240) + CRLF, 0, 150);
        add(Lang(241) + CRLF, 0, 150);
        add(spacer, 0, 1);
        for (int t : {242, 243, 244, 245})
            add(Lang(int16_t(t)) + CRLF, 0, 150);
    }
    if (f.AllNumbers == -1) {
        add(Lang(246) + CRLF, 0, 150);
        add(Lang(247) + CRLF, 0, 150);
        add(spacer, 0, 1);
        PasteControlPicture(picture, box);
    }
}

// Takes each position's largest count over 1..Pool. Pick is clamped to 0..12 so indexing stays
// within the 13 slots, and positions above Pick stay 0.
std::array<int64_t, 13> TopCounts(const PlacementCountTable& counts)
{
    const int pick = std::clamp(int(CurrentGame.Pick), 0, 12);
    std::array<int64_t, 13> top{};
    for (int p = 1; p <= pick; ++p)
        for (int n = 1; n <= CurrentGame.Pool && size_t(n) < counts[size_t(p)].size(); ++n)
            top[size_t(p)] = std::max(top[size_t(p)], counts[size_t(p)][size_t(n)]);
    return top;
}

} // namespace

std::array<int64_t, 13> PlacementTopCounts()
{
    // Parses a fresh placement table on every call.
    return TopCounts(PlacementCounts());
}

// For example, projected 17.6 with error 6 gives centre 18 and half 2, so the range is 16 to 20.
// Projected 2 with error 9 gives half 3 and low -1, which is raised to 1, with high 5.
TrendRange ComputeTrendRange(double projected, double stdError, int pool)
{
    TrendRange r;
    // The third of the error passes through general text first, so it keeps only the precision
    // that text shows.
    const double half = Val(GeneralNumberText(stdError / 3));
    const double centre = ToInt16HalfEven(projected);
    double low = centre - half;
    double high = centre + half;
    // Written as a negated test so that a NaN low is raised to 1 as well.
    if (!(low >= 1))
        low = 1;
    if (high > pool)
        high = pool;
    // For example, a low of 16.6667 is cut to "16.6". Its text is then formatted as "16.60", which
    // gives the ball 17.
    r.low = Val(CutToChars(GeneralNumberText(low), 4));
    r.high = Val(CutToChars(GeneralNumberText(high), 4));
    // Both ends name a ball: the nearest whole number, halves to even.
    r.lowText = QString::number(ToInt16HalfEven(Val(QString::number(r.low, 'f', 2))));
    r.highText = QString::number(ToInt16HalfEven(Val(QString::number(r.high, 'f', 2))));
    return r;
}

ChartResult TrendsReport(QTextDocument* Box)
{
    // The chart is drawn before the null check, so callers without a box still get it back.
    ChartResult chart = MakeChart_Bar_Graph_Regression(900, 280, 760, 175, DrawsBack);
    if (!Box)
        return chart;
    ClearBox(Box);
    const Runs add{Box};
    const auto& f = BallFilters;
    const auto& o = GraphOptions;
    add(CRLF + QStringLiteral("Plus 1 Draw Prediction Trend Lines") + CRLF, 1, 0);
    add(QStringLiteral("Using regression (trend lines) to predict one draw in the future.") + CRLF + CRLF, 0, 300);
    add(QStringLiteral("Draw Name: "), 1, 300);
    add(TAB + TAB + CurrentGame.DrawName + CRLF, 0, 300);
    add(QStringLiteral("Ball Position: "), 1, 300);
    for (int k = 1; k <= 12; ++k)
        if (PositionSelected(k))
            add(TAB + TAB + QString::number(k) + CRLF, 0, 300);
    add(QStringLiteral("Draws Used:"), 1, 300);
    add(TAB + TAB + QString::number(DrawsBack) + CRLF, 0, 300);
    add(QStringLiteral("Regression Type: "), 1, 300);
    // Type 0 is named linear regression directly. Any other type takes its word from
    // TrendKindWord, and an empty word leaves the label without a value.
    const QString kind = o.RegressionType == 0 ? QStringLiteral("Linear Regression") : TrendKindWord(o.RegressionType);
    if (!kind.isEmpty())
        add(TAB + kind + CRLF, 0, 300);
    add(QStringLiteral("Confidence band : "), 1, 300);
    add(TAB + ValueToPercent(o.ConfidenceBand) + CRLF, 0, 300);
    add(QStringLiteral("Prediction band : "), 1, 300);
    add(TAB + ValueToPercent(o.PredictionBand) + CRLF, 0, 300);

    // A prediction needs a drawn chart, a fitted trend and at least one trend line value;
    // otherwise the range is zeroed.
    const bool predicted = chart.drawn && TrendResults.HasTrend && !TrendLineValues.empty();
    add(QStringLiteral("Prediction :  "), 1, 300);
    if (predicted) {
        const int last = int(TrendLineValues.size()) - 1;
        // Projects at DrawsBack - 1 when that index exists, else at the last value. For example,
        // 50 values with DrawsBack 30 use index 29, and DrawsBack 80 uses 49.
        const int index = DrawsBack - 1 >= 0 && DrawsBack - 1 <= last ? DrawsBack - 1 : last;
        const double projected = TrendLineValues[size_t(index)];
        // A non-finite projection is treated as 0, which the range then raises to 1.
        const TrendRange range = ComputeTrendRange(std::isfinite(projected) ? projected : 0,
                                                   TrendResults.TrendStdError, CurrentGame.Pool);
        TrendRangeLow = range.low;
        TrendRangeHigh = range.high;
        add(TAB + TAB + QStringLiteral("From ball ") + range.lowText + QStringLiteral(" to ball ") + range.highText + CRLF
                + CRLF,
            0, 300);
    } else {
        TrendRangeLow = TrendRangeHigh = 0;
        add(TAB + TAB + QStringLiteral("No prediction: no trend line could be fitted to these draws.") + CRLF + CRLF, 0, 300);
    }

    // The figures below are those of one selection: name that one.
    const int source = TrendStats.Source;
    // Sources 13 and 14 are the two bonus balls, and 1..12 are ball positions; any other value
    // reads "no selection".
    QString name = source == 13 ? QStringLiteral("the Bonus Ball")
                 : source == 14 ? QStringLiteral("Bonus Ball 2")
                 : source >= 1 && source <= 12 ? QStringLiteral("Ball %1").arg(source)
                                               : QStringLiteral("no selection");
    // The note marks statistics from a position that All Numbers chose but that is not itself
    // selected.
    if (f.AllNumbers == -1 && source >= 1 && source <= 12 && !PositionSelected(source))
        name += QStringLiteral(" (the last position of All Numbers)");
    add(QStringLiteral("Statistics for ") + name + QStringLiteral(" over the past ") + QString::number(DrawsBack)
            + QStringLiteral(" draws before calculating the prediction.") + CRLF + CRLF,
        1, 0);
    const std::pair<const char*, QString> stats[] = {{" Min :", TrendStats.TrendMin},
                                                     {" Avg :", TrendStats.TrendAvg},
                                                     {" Med :", TrendStats.TrendMed},
                                                     {" Max :", TrendStats.TrendMax},
                                                     {" Sum :", TrendStats.TrendSum}};
    for (const auto& [label, value] : stats) {
        add(QString::fromLatin1(label), 1, 300);
        // Each statistic is cut to four characters, never inside its whole part.
        add(TAB + TAB + CutKeepingWhole(value, 4) + CRLF, 0, 300);
    }

    // The enlarged picture is preferred whenever the chart has one.
    PasteControlPicture(chart.hasLarge ? chart.large.image : chart.main.image, Box);
    add(QStringLiteral(" ") + CRLF, 0, 0);
    add(QStringLiteral(" ") + CRLF, 0, 0);
    // Selected positions beyond the game's Pick are left out.
    for (int k = 1; k <= 12; ++k)
        if (PositionSelected(k) && CurrentGame.Pick >= k)
            add(QStringLiteral("Numeric Position %1").arg(k) + (k >= 4 ? QStringLiteral(" ") : QString()) + CRLF, 1, 150);
    if (f.BonusBall1 == -1 && CurrentGame.BB1 == 1)
        add(QStringLiteral("Bonus Ball ") + CRLF, 0, 300);
    if (f.BonusBall2 == -1 && CurrentGame.BB2 == 1)
        add(QStringLiteral("Bonus Ball 2") + CRLF, 0, 300);
    // The fit figures are printed only with a prediction, grouped with four decimals.
    if (predicted) {
        const QString blue = Rgb(0, 0, 255);
        const QString darkBlue = Rgb(0, 0, 200);
        auto figure = [](double v) { return GroupedNumberText(v, 4); };
        add(TAB + QStringLiteral("Coefficient:   "), 1, 300);
        add(figure(TrendResults.TrendCoefficient), 1, 300, blue);
        add(TAB + TAB + TAB + QStringLiteral(" Coefficient of the trend line prediction") + CRLF, 0, 300);
        add(TAB + QStringLiteral("Slope:   "), 1, 300);
        add(figure(TrendResults.TrendSlope), 1, 300, blue);
        add(TAB + TAB + TAB + TAB + QStringLiteral(" Slope of the trend line. (Ball Number / Draws Scanned)") + CRLF, 0, 300);
        add(TAB + QStringLiteral("Std Error:  "), 1, 300);
        add(figure(TrendResults.TrendStdError) + QStringLiteral(" Ball Number"), 1, 300, darkBlue);
        add(TAB + TAB + QStringLiteral(" Standard error of the trend line") + CRLF, 0, 300);
        add(TAB + Lang(259) + QStringLiteral(":  "), 1, 300);
        add(figure(TrendResults.TrendIntercept) + QStringLiteral(" Ball Number"), 1, 300, darkBlue);
        add(TAB + TAB + QStringLiteral(" y-axis intercept of the trend line") + CRLF, 0, 300);
        add(TAB + Lang(258) + QStringLiteral(":  "), 1, 300);
        add(figure(TrendResults.TrendCorrelation), 1, 300, darkBlue);
        add(TAB + TAB + TAB + QStringLiteral(" ") + Lang(257) + CRLF, 0, 300);
    }
    add(QStringLiteral(" ") + CRLF, 0, 1);
    // The closing notes appear only when neither bonus flag is set.
    if (f.BonusBall1 == 0 && f.BonusBall2 == 0) {
        add(Lang(248) + CRLF, 0, 150);
        add(Lang(249) + CRLF, 0, 150);
        add(QStringLiteral(" ") + CRLF, 0, 1);
        for (int t = 250; t <= 256; ++t)
            add(Lang(int16_t(t)) + CRLF, 0, 150);
    }
    return chart;
}

void LowessNDPredictions(QTextDocument* Box, const QImage& chartPicture)
{
    if (!Box)
        return;
    ClearBox(Box);
    const Runs add{Box};
    // One placement table is parsed and shared by every position's block.
    const PlacementCountTable counts = PlacementCounts();
    const auto& g = CurrentGame;
    add(CRLF + QStringLiteral(" Normal Distribution versus past draws with LOWESS regression") + CRLF, 1, 0);
    add(QStringLiteral("Using normal distribution, past draws and Weighted Linear regression to predict one draw in the future.")
            + CRLF + CRLF,
        0, 300);
    add(QStringLiteral("Draw Name: "), 1, 300);
    add(TAB + TAB + g.Region + u' ' + g.DrawName + u' ' + QString::number(g.Pick) + u'/' + QString::number(g.Pool) + CRLF,
        0, 300);
    add(QStringLiteral("Ball Position: "), 1, 300);
    for (int k = 1; k <= 12; ++k)
        if (PositionSelected(k))
            add(TAB + TAB + QString::number(k) + CRLF, 0, 300);
    add(QStringLiteral("Irritations: "), 1, 300);
    add(TAB + TAB + Number(GraphOptions.Iterations) + CRLF, 0, 300);
    add(QStringLiteral("Smoothness Factor: "), 1, 300);
    add(TAB + Number(GraphOptions.Smoothness) + CRLF, 0, 300);
    add(QStringLiteral(" ") + CRLF, 0, 0);

    // The explanation names the last selected position.
    QString ball;
    for (int k = 1; k <= 12; ++k)
        if (PositionSelected(k))
            ball = QStringLiteral("Ball %1").arg(k);
    for (int k = 1; k <= 12; ++k)
        if (PositionSelected(k))
            NDBlock(add, k, counts);
    PasteControlPicture(chartPicture, Box);

    // The same windows as the blocks above: at most 100, no more than the draws held.
    const int n = std::max(0, std::min({int(DrawsBack), 100, int(DrawsBackCount)}));
    QString sets = QStringLiteral("The final prediction is taken from (%1) draw sets , for example ").arg(n);
    QStringList examples;
    // Up to four examples count down from n and are joined by commas with no space. For example, n
    // = 20 lists 20, 19, 18 and 17, and n = 2 lists only 2 and 1.
    for (int i = 0; i < 4 && n - i >= 1; ++i)
        examples << QStringLiteral("%1 draws").arg(n - i);
    sets += examples.join(u',') + QStringLiteral(" and so on until 1");
    const QString N = QString::number(n);
    // Each empty entry becomes a blank line once CR LF is added.
    const QStringList explanation{
        QStringLiteral("The idea of this report is to use LOWESS to repeatability project a line through 1 to the selected range of past numbers (")
            + N + u')',
        QStringLiteral("Ixo produces a prediction for each of the (") + N
            + QStringLiteral(") draws before making a final prediction with the findings."),
        sets,
        QString(),
        QStringLiteral("Instead of having LOWESS use the actual past numbers to calculate its plot lines for draw set, each ball number in "),
        QStringLiteral("each draw set is replaced with its Normal Distribution value."),
        QStringLiteral("The Normal Distribution value is the total found by adding together the number of times the ball appears in the "),
        QStringLiteral("numaric positon from every possible combination in the draw, in this reports case how many times each number "),
        QStringLiteral("appears as ") + ball + QStringLiteral(". The Normal Distribution value for each ball that falls as ") + ball
            + QStringLiteral(" is represented by TBC in the above chart"),
        QString(),
        QStringLiteral("The Higher the TBC value the more likely that the ball will fall as ") + ball,
        QString(),
        QStringLiteral("PD represents the total number of draw sets used in the prediction."),
        QStringLiteral("The lower the PD value the less data Ixo has to make the prediction making the prediction less accurate"),
        QStringLiteral("The higher the PD value the more general the prediction outcome becomes."),
        QStringLiteral("Tests have shown the best results are achieved by having the PD value between 6 to 14 ."),
        QString(),
        QStringLiteral("RN represents (NDP or LP) rounded to the nearest number giving the ") + ball
            + QStringLiteral(" prediction for the next draw."),
    };
    add(QStringLiteral(" ") + CRLF, 0, 1);
    add(QStringLiteral("About This Report") + CRLF, 1, 1);
    add(QStringLiteral(" ") + CRLF, 0, 1);
    for (const QString& line : explanation)
        add(line + CRLF, 0, 300);
    add(CRLF, 1, 300);
    add(QStringLiteral("Report generated ") + GeneratedAt() + QStringLiteral(" by Ixoran") + CRLF, 0, 300);
    add(CRLF, 1, 300);
}

void LowessPredictions(QTextDocument* Box, const QImage& chartPicture)
{
    // While SettingsBusy is set, the box is not cleared, so it keeps its earlier text.
    if (!Box || SettingsBusy)
        return;
    ClearBox(Box);
    const Runs add{Box};
    // In the order of the series in LowessSection: Min, Median, Average, Maximum.
    const std::array<MeasureNames, 4> names{{{Lang(211), Lang(210)},
                                             {Lang(213), Lang(212)},
                                             {Lang(215, QStringLiteral("Avg")), Lang(214)},
                                             {Lang(217), Lang(216)}}};
    const PlacementCountTable counts = PlacementCounts();
    // Sections are written only for selected positions within the clamped Pick, each against its
    // top count from the same table.
    const int pick = std::clamp(int(CurrentGame.Pick), 0, 12);
    const std::array<int64_t, 13> top = TopCounts(counts);

    const auto& g = CurrentGame;
    add(CRLF + Lang(202) + CRLF, 1, 0);
    add(Lang(200) + CRLF + CRLF, 0, 300);
    add(Lang(201) + QStringLiteral(": "), 1, 300);
    add(TAB + TAB + g.Region + u' ' + g.DrawName + u' ' + QString::number(g.Pick) + u'/' + QString::number(g.Pool) + CRLF,
        0, 300);
    add(Lang(203) + QStringLiteral(": "), 1, 300);
    for (int k = 1; k <= 12; ++k)
        if (PositionSelected(k))
            add(TAB + TAB + QString::number(k), 0, 300);
    // "All" is added to the positions line when All Numbers is chosen.
    if (BallFilters.AllNumbers == -1)
        add(TAB + TAB + QStringLiteral("All"), 0, 300);
    add(CRLF, 0, 300);
    add(Lang(206) + QStringLiteral(":"), 1, 300);
    add(TAB + TAB + QString::number(DrawsBack), 0, 300);
    add(CRLF, 0, 300);
    add(Lang(204) + QStringLiteral(": "), 1, 300);
    add(TAB + TAB + Number(GraphOptions.Iterations) + TAB + TAB, 0, 300);
    add(CRLF, 0, 300);
    add(Lang(205) + QStringLiteral(": "), 1, 300);
    add(TAB + Number(GraphOptions.Smoothness) + CRLF, 0, 300);
    add(QStringLiteral(" ") + CRLF, 0, 0);

    for (int p = 1; p <= pick; ++p)
        if (PositionSelected(p))
            LowessSection(add, p, counts, names, top[size_t(p)]);
    // The summary follows every section and carries the chart picture whenever it pastes one.
    LowessSummary(add, Box, chartPicture);
}

} // namespace ixo
