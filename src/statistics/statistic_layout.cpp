/*
 * Turns the game's pick and bonus settings into an ordered list of chart places and a scroll
 * range. Each place holds a viewer index, a top in twips and one filter flag, read in that order
 * by the statistics window.
 */
#include "statistics/statistic_layout.h"

namespace ixo {

StatisticLayout PlanStatisticCharts(int pick, int bb1, int bb2)
{
    StatisticLayout out;
    int top = 0;
    int index = 0;
    auto place = [&](int viewer, auto select) {
        StatisticChartPlace p;
        p.viewer = viewer;
        p.topTwips = top;
        select(p.filter);
        out.charts.append(p);
    };
    // Only positions up to pick get a chart; for example, pick 3, bb1 1, bb2 0 gives viewers 0, 1
    // and 2 at 60, 2360 and 4660, BB1 on viewer 3 at 6960, all numbers on viewer 10 at 9260, and a
    // scrollMaximum of 8260.
    for (int k = 1; k <= 7; ++k) {
        if (pick < k)
            continue;
        if (k == 1) {
            top = 60;
        } else {
            ++index;
            top += 2300;
        }
        place(index, [k](BallFilterFlags& f) { f.Ball[size_t(k)] = -1; });
    }
    if (bb1 == 1) {
        ++index;
        top += 2300;
        place(index, [](BallFilterFlags& f) { f.BonusBall1 = -1; });
    }
    if (bb2 == 1) {
        ++index;
        top += 2300;
        place(index, [](BallFilterFlags& f) { f.BonusBall2 = -1; });
    }
    top += 2300;
    // The all-numbers chart always takes the last viewer, however many viewers the positions and
    // bonus balls used.
    place(kStatisticViewers - 1, [](BallFilterFlags& f) { f.AllNumbers = -1; });
    out.scrollMaximum = top - 1000;
    return out;
}

} // namespace ixo
