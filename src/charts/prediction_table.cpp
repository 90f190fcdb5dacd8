/*
 * Stores the prediction table and computes the per-ball figures that fill it from a ball's window
 * of past draws. The table is keyed to the loaded game: every writer first rebinds it, which
 * clears it all when the key changed, and every reader gets the empty cell when the key differs.
 * Fill takes the window, empties the slot with beginSlot and writes the LOWESS of the window to
 * series 0. It then writes, for each of the five measures, the LOWESS of the window lengthened by
 * that measure to series 1..5, rows 0..n. GetBallRegressionValue keeps a separate per-ball record
 * of the same measures and the projected value.
 */
#include "charts/prediction_table.h"

#include <algorithm>
#include <cmath>

#include "chartkit/arraymath.h"
#include "core/core_state.h"
#include "core/number_text.h"
#include "database/draw_stats.h"
#include "database/draws_back.h"
#include "charts/graph_options.h"

namespace ixo {

PredictionTableRecord PredictionTable;

namespace {

// Out-of-range reads return a reference to this one object, so it must live for the whole program
// and is never written.
const PredictionCell kEmptyCell{};

// The series of one slot never reach into the columns of another.
static_assert(PredictionColumn(kPredictionSlots, 0) < PredictionColumn(1, 1));
// With 14 slots and 6 series: slot 14 of series 0 is column 14, below slot 1 of series 1 (column
// 16); the last column, 14 + 15 x 5 = 89, is below the 90 columns of the table.
static_assert(PredictionColumn(kPredictionSlots, kPredictionSeries - 1) < kPredictionColumns);

bool RowInTable(int row)
{
    return row >= 0 && row < kPredictionRows;
}

// What identifies the loaded draws: the file, the game and how many draws.
QString LoadedGameKey()
{
    // Any change to the database path, draw ID, pick, pool, draw count or DrawsBackCount gives
    // another key, so the next write clears the table and reads return empty until then.
    return DataPaths.DataBasePath + u'|' + CurrentGame.DrawID + u'|' + QString::number(CurrentGame.Pick) + u'|'
        + QString::number(CurrentGame.Pool) + u'|' + QString::number(DrawStats.DrawCount) + u'|'
        + QString::number(DrawsBackCount);
}

} // namespace

QString PredictionCell::text() const
{
    switch (kind) {
    case Empty:
        return QString();
    case Whole:
        // set rounds whole values before storing them, so the cast prints them without a fraction.
        return QString::number(static_cast<long long>(value));
    case Real:
        break;
    }
    return GeneralNumberText(value);
}

bool PredictionTableRecord::holdsLoadedGame() const
{
    // After clear() game_ is empty and never matches, because the key always holds separators;
    // every read then returns the empty cell.
    return !game_.isEmpty() && game_ == LoadedGameKey();
}

const PredictionCell& PredictionTableRecord::cell(int slot, int series, int row) const
{
    const int column = PredictionColumn(slot, series);
    // PredictionColumn returns -1 for a bad slot or series, so this one test covers both.
    if (column < 0 || !RowInTable(row) || !holdsLoadedGame())
        return kEmptyCell;
    return cells_[size_t(column)][size_t(row)];
}

const PredictionCell& PredictionTableRecord::projected(int slot, int series) const
{
    if (series < MinimumSeries || series > StdDevSeries)
        return kEmptyCell;
    // The projected point sits right after the window's rows. For a slot that was never filled,
    // windowLength is 0, and the empty row 0 is read.
    return cell(slot, series, windowLength(slot));
}

int PredictionTableRecord::windowLength(int slot) const
{
    if (slot < 1 || slot > kPredictionSlots || !holdsLoadedGame())
        return 0;
    return length_[size_t(slot)];
}

bool PredictionTableRecord::set(int slot, int series, int row, double value, bool whole)
{
    const int column = PredictionColumn(slot, series);
    if (column < 0 || !RowInTable(row))
        return false;
    // Binding first means that a write after a game change clears the old game's figures before
    // storing the new value.
    bindToLoadedGame();
    PredictionCell& c = cells_[size_t(column)][size_t(row)];
    c.kind = whole ? PredictionCell::Whole : PredictionCell::Real;
    // In the default rounding mode nearbyint sends halves to even: 2.5 is stored as 2 and 3.5 as
    // 4.
    c.value = whole ? std::nearbyint(value) : value;
    return true;
}

void PredictionTableRecord::beginSlot(int slot, int windowLength)
{
    if (slot < 1 || slot > kPredictionSlots)
        return;
    bindToLoadedGame();
    for (int series = 0; series < kPredictionSeries; ++series)
        cells_[size_t(PredictionColumn(slot, series))].fill(PredictionCell{});
    // Clamped to 0..300 so that the projected row stays inside the table: a window of 400 points
    // is recorded as 300, and writes to rows above 300 are refused by set.
    length_[size_t(slot)] = std::clamp(windowLength, 0, kPredictionRows - 1);
}

void PredictionTableRecord::clear()
{
    for (auto& column : cells_)
        column.fill(PredictionCell{});
    length_.fill(0);
    game_.clear();
}

void PredictionTableRecord::bindToLoadedGame()
{
    const QString key = LoadedGameKey();
    // The same key keeps every slot as it is; a different key clears all slots, not only the one
    // being written.
    if (game_ == key)
        return;
    clear();
    game_ = key;
}

void ResetPredictionTable()
{
    PredictionTable.clear();
    BallPredictionStats = {};
}

std::vector<double> PastDrawsWindow(int ball, int drawsBack)
{
    std::vector<double> w;
    if (ball < 1 || ball > 14 || drawsBack < 1)
        return w;
    const auto& source = DrawsBackData.DrawsBackBall[size_t(ball)];
    // The window ends at DrawsBackCount, or at the source's last index when the source is shorter.
    // For example, DrawsBackCount 50 with 41 entries (0..40) gives last = 40.
    const int last = std::min<int64_t>(DrawsBackCount, int64_t(source.size()) - 1);
    if (last < 1)
        return w;
    // With last 50 and drawsBack 10, first is 41, which gives entries 41..50. With drawsBack 80,
    // first is clamped to 1 and all 50 entries are used.
    const int first = std::max(1, last - drawsBack + 1);
    w.reserve(size_t(last - first + 1));
    for (int j = first; j <= last; ++j)
        w.push_back(source[size_t(j)] ? *source[size_t(j)] : chartkit::NoValue);
    return w;
}

double WindowMeasures::of(int series) const
{
    switch (series) {
    case MinimumSeries: return min;
    case MedianSeries: return med;
    case AverageSeries: return avg;
    case MaximumSeries: return max;
    case StdDevSeries: return stdDev;
    default: return 0;
    }
}

WindowMeasures MeasureWindow(const std::vector<double>& window)
{
    const chartkit::ArrayMath m(window);
    return {m.Min(), m.Med(), m.Avg(), m.Max(), m.stdDev()};
}

std::array<BallPrediction, 15> BallPredictionStats{};

std::optional<double> ProjectedValue(const WindowMeasures& m)
{
    const auto& o = GraphOptions;
    std::optional<double> v;
    // A later test overwrites an earlier one. When several flags are -1, Min beats Med, Med beats
    // Max, Max beats StdDev, and StdDev beats Avg.
    if (o.LowessUseAvg == -1) v = m.avg;
    if (o.LowessUseStdDev == -1) v = m.stdDev;
    if (o.LowessUseMax == -1) v = m.max;
    if (o.LowessUseMed == -1) v = m.med;
    if (o.LowessUseMin == -1) v = m.min;
    return v;
}

void GetBallRegressionValue(const std::vector<double>& Series, int Ball)
{
    int record = 0;
    // Positions map to their own records; the codes 99 and 100 map to the bonus slots 13 and 14;
    // any other code returns before anything is stored.
    if (Ball >= 1 && Ball <= 12)
        record = Ball;
    else if (Ball == 99)
        record = kBonusBall1Slot;
    else if (Ball == 100)
        record = kBonusBall2Slot;
    else
        return;
    const WindowMeasures m = MeasureWindow(Series);
    BallPrediction& r = BallPredictionStats[size_t(record)];
    r.Avg = m.avg;
    r.StdDev = m.stdDev;
    r.Max = m.max;
    r.Med = m.med;
    r.Min = m.min;
    // With no basis flag set, NextValue keeps the value from an earlier computation or the initial
    // 0.
    if (const std::optional<double> next = ProjectedValue(m))
        r.NextValue = *next;
}

namespace {

enum class FillForm { PastDraws, Distribution };

void Fill(int ball, int drawsBack, FillForm form)
{
    // No draws, no pick, or a slot outside 1..14 leaves the table untouched, so even beginSlot is
    // not called.
    if (ball < 1 || ball > kPredictionSlots || DrawStats.DrawCount == 0 || CurrentGame.Pick < 1)
        return;
    // Only positions 3..12 are skipped for a pick above 12; positions 1 and 2 and the bonus slots
    // 13 and 14 are still filled.
    if (ball >= 3 && ball <= 12 && CurrentGame.Pick > 12)
        return;
    const std::vector<double> window = PastDrawsWindow(ball, drawsBack);
    const int n = int(window.size());
    // beginSlot runs even for an empty window, so a ball without draws ends with an emptied slot
    // and length 0, not with older figures.
    PredictionTable.beginSlot(ball, n);
    if (n == 0)
        return;
    const double f = GraphOptions.Smoothness;
    // The iteration count option is rounded to the nearest whole count: 2.6 becomes 3.
    const int iterations = int(std::lround(GraphOptions.Iterations));
    const bool floorAtOne = ball == 1;

    const std::vector<double> plain = chartkit::ArrayMath(window).Lowess(f, iterations).result();
    // A point that LOWESS leaves as NaN stays an empty cell. The bound checks both n and the
    // result's size, so a shorter result is never overrun.
    for (int i = 0; i < n && i < int(plain.size()); ++i)
        if (!std::isnan(plain[size_t(i)]))
            PredictionTable.set(ball, LowessSeries, i, plain[size_t(i)]);

    const WindowMeasures m = MeasureWindow(window);
    for (int s = MinimumSeries; s <= StdDevSeries; ++s) {
        double extra = m.of(s);
        // Only in the past-draws form for ball 1: a window minimum of 0 is projected as 1. The
        // distribution form keeps 0.
        if (s == MinimumSeries && floorAtOne && form == FillForm::PastDraws && extra == 0)
            extra = 1;
        // Each measure gets its own n + 1 point series, so the appended figure pulls the end of
        // that curve, and row n holds the smoothed projected point.
        std::vector<double> lengthened = window;
        lengthened.push_back(extra);
        const std::vector<double> curve = chartkit::ArrayMath(std::move(lengthened)).Lowess(f, iterations).result();
        for (int i = 0; i <= n && i < int(curve.size()); ++i) {
            const double v = curve[size_t(i)];
            // For ball 1 a NaN or a value below 1 is stored as the whole number 1, so every row
            // this curve covers holds a value of at least 1.
            if (floorAtOne && (std::isnan(v) || v < 1))
                PredictionTable.set(ball, s, i, 1, true);
            else if (!std::isnan(v))
                PredictionTable.set(ball, s, i, v);
        }
    }
}

} // namespace

void FillLowessTable(int ball, int drawsBack)
{
    Fill(ball, drawsBack, FillForm::PastDraws);
}

void FillLowessNDTable(int ball, int drawsBack)
{
    Fill(ball, drawsBack, FillForm::Distribution);
}

} // namespace ixo
