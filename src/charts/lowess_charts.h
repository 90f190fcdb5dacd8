#pragma once
// The two LOWESS prediction charts of the graph area: a position's past draws
// with their LOWESS curve, moving minimum, average and maximum and the
// projected "+1" value; and the same over the placement counts of the drawn
// numbers (how many combinations of the game hold that number at that
// position). Both fill the prediction table for the reports and return their
// pictures for the caller's viewer and, while it is open, the enlarged window.
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "charts/count_charts.h"

namespace ixo {

// Hover-title template of the placement-count chart (the fourth field is the
// number drawn).
inline constexpr const char* kHotSpotTemplateND = "title='[{dataSetName}],{xLabel},{value},{field0}'";

ChartResult MakeChart_Lowess_Past_50_Draws(int Width, int Height, int PlotWidth, int PlotHeight, int DrawsBack);
ChartResult MakeChart_Lowess_Past_ND(int Width, int Height, int PlotWidth, int PlotHeight, int DrawsBack);

// Working series of one ball (1..14) for the past-draws chart: the window of
// past draws, then (unless the basis is "Std") the ball's projected value.
// Refreshes the ball's BallPredictionStats record.
std::vector<double> LowessWorkingSeries(int ball, int drawsBack);

// Placement counts of the game: [p][n] for positions p = 1..12 and numbers
// n = 0..150; every count 0 where the tables give none.
using PlacementCountTables = std::array<std::vector<int64_t>, 13>;
PlacementCountTables MakePlacementCountTables(int pick, int pool);

// Working series of one position (1..12) for the placement-count chart and the
// numbers whose counts it holds (the projected number made whole, halves to
// even). A past entry without a number stays without a value (number 0).
struct PlacementSeries {
    std::vector<double> counts;
    std::vector<int> numbers;
};
PlacementSeries PlacementWorkingSeries(int position, int drawsBack, const PlacementCountTables& tables);

// The "Mid" number of a position (the number with the highest placement count,
// the lowest on ties; 0 when the game has no counts) and the zones around it,
// clipped to 1..Pool; empty zones are dropped.
struct BestZone {
    double from = 0, to = 0;
    bool best = false;   // the band around Mid
};
struct BestZones {
    int mid = 0;
    std::vector<BestZone> zones;
};
BestZones BestZonesFor(int position, int pick, int pool);

} // namespace ixo
