#pragma once
// The prediction reports of the main window's reports panel: the trend
// report, the report of LOWESS against the normal distribution, and the LOWESS
// and regression report. Each starts from an empty box and appends its runs
// and the chart picture; nothing here touches a window.
#include <QDateTime>
#include <QImage>
#include <array>
#include <cstdint>
#include <functional>

#include "charts/count_charts.h"

class QTextDocument;

namespace ixo {

// The predicted range of the next draw from the last trend report; both 0
// before the first report or when it made no prediction. The hover handlers
// read them.
extern double TrendRangeLow;
extern double TrendRangeHigh;

// The time "Report generated" shows (tests fix it); unset: now.
inline std::function<QDateTime()> ReportClock;

// The predicted range of a projected value with the trend line's standard
// error: centred on the projected value rounded to a whole number, a third of
// the error to either side, kept within 1..pool, each end cut to four
// characters. low and high are what TrendRangeLow/High keep; lowText and
// highText what the report prints: both ends as whole ball numbers.
struct TrendRange {
    double low = 0, high = 0;
    QString lowText, highText;
};
TrendRange ComputeTrendRange(double projected, double stdError, int pool);

// The largest placement count of each position 1..12 over the numbers 1..Pool
// of the current game (0 above Pick or when the game has no placement rows).
std::array<int64_t, 13> PlacementTopCounts();

// "Plus 1 Draw Prediction Trend Lines": draws the trend chart (900 by 280,
// plot 760 by 175, the shared DrawsBack), writes the report with the chart's
// picture (the enlarged copy while that window is open) and returns the chart
// for the viewers.
ChartResult TrendsReport(QTextDocument* Box);

// "Lowess ND Predictions": header, one block of predictions per selected
// position, the picture of the chart drawn before it, and the explanation.
void LowessNDPredictions(QTextDocument* Box, const QImage& chartPicture);

// "Lowess Predictions": the projected values the LOWESS chart left in the
// prediction table and the plain measures of each selected position, with
// their placement probabilities, then the summary with the chart picture.
// Does nothing while SettingsBusy is set.
void LowessPredictions(QTextDocument* Box, const QImage& chartPicture);

} // namespace ixo
