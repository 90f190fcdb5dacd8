// Where the statistics window stacks its charts, game by game.
#include <gtest/gtest.h>

#include "statistics/statistic_layout.h"

using namespace ixo;

namespace {

// "viewer@top:selection" for each chart, selection B<k>, BB1, BB2 or All.
QStringList Describe(const StatisticLayout& l)
{
    QStringList out;
    for (const StatisticChartPlace& p : l.charts) {
        QString sel;
        for (int k = 1; k <= 12; ++k)
            if (p.filter.Ball[size_t(k)] == -1)
                sel += QStringLiteral("B%1").arg(k);
        if (p.filter.BonusBall1 == -1) sel += "BB1";
        if (p.filter.BonusBall2 == -1) sel += "BB2";
        if (p.filter.AllNumbers == -1) sel += "All";
        out << QStringLiteral("%1@%2:%3").arg(p.viewer).arg(p.topTwips).arg(sel);
    }
    return out;
}

} // namespace

TEST(StatisticLayout, ChartsPerGame)
{
    struct Case { int pick, bb1, bb2; QStringList charts; int scroll; };
    const Case cases[] = {
        {5, 0, 0, {"0@60:B1", "1@2360:B2", "2@4660:B3", "3@6960:B4", "4@9260:B5", "10@11560:All"}, 10560},
        {6, 1, 0, {"0@60:B1", "1@2360:B2", "2@4660:B3", "3@6960:B4", "4@9260:B5", "5@11560:B6", "6@13860:BB1",
                   "10@16160:All"}, 15160},
        {7, 1, 1, {"0@60:B1", "1@2360:B2", "2@4660:B3", "3@6960:B4", "4@9260:B5", "5@11560:B6", "6@13860:B7",
                   "7@16160:BB1", "8@18460:BB2", "10@20760:All"}, 19760},
        // Larger games get positions 1 to 7 only.
        {10, 0, 1, {"0@60:B1", "1@2360:B2", "2@4660:B3", "3@6960:B4", "4@9260:B5", "5@11560:B6", "6@13860:B7",
                    "7@16160:BB2", "10@18460:All"}, 17460},
        // No game loaded: counting starts from viewer 0 at top 0.
        {0, 1, 1, {"1@2300:BB1", "2@4600:BB2", "10@6900:All"}, 5900},
        {0, 0, 0, {"10@2300:All"}, 1300},
    };
    for (const Case& c : cases) {
        const StatisticLayout l = PlanStatisticCharts(c.pick, c.bb1, c.bb2);
        EXPECT_EQ(Describe(l), c.charts) << c.pick;
        EXPECT_EQ(l.scrollMaximum, c.scroll) << c.pick;
    }
}
