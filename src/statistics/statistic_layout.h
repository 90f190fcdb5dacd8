#pragma once
// Where the statistics window puts its charts: one per position of the draw
// line (1 to 7 at most), one per bonus ball of the game and one for all numbers,
// stacked 2300 twips apart. Plain code.
#include <QList>

#include "database/graph_counts.h"

namespace ixo {

inline constexpr int kStatisticViewers = 11;      // viewers 0..10; 10 always holds all numbers
inline constexpr int kStatisticChartWidth = 818;  // pixels
inline constexpr int kStatisticChartHeight = 150;
inline constexpr int kStatisticPlotWidth = 760;
inline constexpr int kStatisticPlotHeight = 100;

struct StatisticChartPlace {
    int viewer = 0;           // index of the viewer
    int topTwips = 0;         // its top on the scrolled surface
    BallFilterFlags filter;   // the one selection the chart shows
};

struct StatisticLayout {
    QList<StatisticChartPlace> charts;
    int scrollMaximum = 0;    // twips: the all-numbers chart's top less 1000
};

StatisticLayout PlanStatisticCharts(int pick, int bb1, int bb2);

} // namespace ixo
