#pragma once
// The plain-text report on the filtered draws (average appearance, most common,
// due numbers, draw sums), lines ending in CR LF, columns separated by tabs.
#include <QList>
#include <QString>
#include <utility>

#include "filters/draw_filter.h"

namespace ixo {

// The report selector's choices (ReportKind).
enum class FilterReportKind : int {
    All = 0,                // average appearance, most common, due numbers
    AverageAppearance = 1,
    DueNumbers = 2,
    MostCommon = 3,
    DrawSums = 5,
};

// The kind of a report selector text (exact match); false when none matches.
bool FilterReportKindOf(const QString& text, FilterReportKind* kind);
// Caption and save name of the report window that shows a report of this kind.
QString FilterReportTitle(FilterReportKind kind);
// The selector's texts in list order.
QStringList FilterReportNames();

// Smallest and largest sum of Pick different numbers from 1..Pool; {0, 0} for
// a game outside Pick 1..12, Pool Pick..99.
std::pair<int, int> DrawSumRange(int pick, int pool);

// The average of `count` appearances over `draws` draws as the report shows it:
// the decimal text cut to three characters, the whole digits always kept and
// never a trailing decimal point (10/3 "3.3", 100/7 "14", 1000/1 "1000").
QString AverageText(int draws, int count);
// The due interval: that text taken as the nearest whole number, halves to even.
int AverageInterval(int draws, int count);

// Status ("Hot", "Warm", "Cold") and bar length of a due figure.
struct DueBand {
    QString status;
    int bars = 0;
};
DueBand DueBandOf(int due, int pool);

struct FilterReportInput {
    DrawFilterSettings filter;
    FilterReportKind kind = FilterReportKind::All;
    bool columns = false;           // "Cut 'N' Paste Format"
    FilteredReload draws;           // the filtered draws, oldest first (their sums)
};

// BallFreqs: the whole report from DrawStats (row 0, DrawCount) and CurrentGame.
// Trace "SortedWindow", "BallFreqs()".
QString BallFreqs(const FilterReportInput& input);

} // namespace ixo
