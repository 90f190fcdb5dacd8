#pragma once
// The prediction table and the one window of past draws that every prediction
// chart and report reads.
//
// Window of past draws: PastDrawsWindow(ball, drawsBack) gives the last
// drawsBack entries of DrawsBackData.DrawsBackBall[ball], entries
// DrawsBackCount - drawsBack + 1 .. DrawsBackCount (the first clamped to 1, so
// the never-filled entry 0 is never part of it), oldest first. A drawsBack
// larger than DrawsBackCount gives what there is. Empty entries are NoValue
// (NaN); the array math leaves them out of every measure and curve.
//
// PredictionTable: cells by column PredictionColumn(slot, series) and row.
//   slot   1..12 ball positions, 13 bonus ball 1, 14 bonus ball 2 (kBonusBall1Slot,
//          kBonusBall2Slot); every ball has slots of its own, nothing is shared.
//   series 0 LOWESS of the window; 1..5 LOWESS of the window followed by one
//          projected figure: its minimum, median, average, maximum or standard
//          deviation (PredictionSeries).
//   row    0..n-1 the window's points, oldest first (n = the window's length,
//          normally DrawsBack); series 1..5 also row n, the projected point.
// A cell is empty, a whole number or a double. A filler empties the ball's whole
// slot before writing it, and the table forgets everything when the loaded game
// changes, so no reader sees figures of another game or of an earlier, longer
// window. Readers: cell(), projected(), windowLength().
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace ixo {

inline constexpr int kPredictionSlots = 14;     // slots 1..14
inline constexpr int kPredictionSeries = 6;     // series 0..5
inline constexpr int kPredictionRows = 301;     // rows 0..300
inline constexpr int kBonusBall1Slot = 13;
inline constexpr int kBonusBall2Slot = 14;
inline constexpr int kPredictionColumns = (kPredictionSlots + 1) * kPredictionSeries;

// The column of a slot's series: slot + 15 x series, one column per slot and
// series; -1 outside slots 1..14 and series 0..5.
constexpr int PredictionColumn(int slot, int series)
{
    if (slot < 1 || slot > kPredictionSlots || series < 0 || series >= kPredictionSeries)
        return -1;
    return slot + (kPredictionSlots + 1) * series;
}

enum PredictionSeries : int {
    LowessSeries = 0,
    MinimumSeries = 1,
    MedianSeries = 2,
    AverageSeries = 3,
    MaximumSeries = 4,
    StdDevSeries = 5,
};

struct PredictionCell {
    enum Kind : uint8_t { Empty, Whole, Real };
    Kind kind = Empty;
    double value = 0;

    bool isEmpty() const { return kind == Empty; }
    // Decimal text with "." (general number form); empty text for an empty cell.
    QString text() const;
};

class PredictionTableRecord {
public:
    // The cell, or an empty cell for an address outside the table or when the
    // table was filled for another game than the one loaded now.
    const PredictionCell& cell(int slot, int series, int row) const;
    // The projected point of series 1..5 of a slot (row windowLength(slot));
    // empty when the slot holds nothing for the loaded game.
    const PredictionCell& projected(int slot, int series) const;
    // Length of the window the slot was last filled from (0: never filled).
    int windowLength(int slot) const;

    // Writers. Out-of-range addresses are ignored (false).
    bool set(int slot, int series, int row, double value, bool whole = false);
    // Empties every cell of the slot and binds the table to the loaded game
    // (forgetting everything first when another game was bound).
    void beginSlot(int slot, int windowLength);
    void clear();

private:
    void bindToLoadedGame();
    bool holdsLoadedGame() const;
    std::array<std::array<PredictionCell, kPredictionRows>, kPredictionColumns> cells_{};
    std::array<int, kPredictionSlots + 1> length_{};
    QString game_;
};
extern PredictionTableRecord PredictionTable;

// Empties the table and BallPredictionStats (tests; the program never needs it).
void ResetPredictionTable();

// The window of past draws of one ball selection (1..12 positions, 13/14 bonus
// balls); empty for any other ball or drawsBack < 1.
std::vector<double> PastDrawsWindow(int ball, int drawsBack);

// The five measures of a window, over its entries that hold a value (0 when
// none): population standard deviation, median of an even count = mean of the
// middle two.
struct WindowMeasures {
    double min = 0, med = 0, avg = 0, max = 0, stdDev = 0;
    double of(int series) const;   // MinimumSeries..StdDevSeries; 0 otherwise
};
WindowMeasures MeasureWindow(const std::vector<double>& window);

// Figures of one ball's window and its projected next value ("+1" point).
struct BallPrediction {
    double NextValue = 0;
    double Avg = 0;
    double StdDev = 0;
    double Max = 0;
    double Med = 0;
    double Min = 0;
};
// Records 1..12 positions, 13 bonus ball 1, 14 bonus ball 2 (index 0 unused);
// zeros at start, each record kept until its ball is computed again.
extern std::array<BallPrediction, 15> BallPredictionStats;

// Stores the five measures of Series in the record of Ball (1..12, 99 bonus
// ball 1, 100 bonus ball 2; any other ball changes nothing) and sets NextValue
// from the LOWESS basis of GraphOptions: the last set of LowessUseAvg,
// LowessUseStdDev, LowessUseMax, LowessUseMed, LowessUseMin, in that order of
// testing; with none set NextValue keeps its value.
void GetBallRegressionValue(const std::vector<double>& Series, int Ball);

// The projected next value of a window under the LOWESS basis of GraphOptions,
// as above; nullopt when no basis flag is set.
std::optional<double> ProjectedValue(const WindowMeasures& m);

// Per-ball fillers of the two LOWESS charts: the window of ball (1..14) with
// the drawsBack given, the six series smoothed with GraphOptions.Smoothness and
// Iterations, written to the ball's slot. Nothing is written when no draws are
// loaded, Pick is below 1, or (positions 3..12) Pick is above 12.
// Position 1 keeps every point of series 1..5 at 1 or above (a smaller value is
// stored as the whole number 1); the past-draws form also projects a minimum of
// 0 as 1, the distribution form projects it as it is.
void FillLowessTable(int ball, int drawsBack);
void FillLowessNDTable(int ball, int drawsBack);

} // namespace ixo
