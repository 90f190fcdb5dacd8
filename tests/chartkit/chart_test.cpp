#include <gtest/gtest.h>

#include <QImage>

#include "chartkit/chartkit.h"
#include "fixtures.h"

using namespace ixo::chartkit;

namespace {

const QString kHover = "title='[{dataSetName}],{xLabel},{value}'";
const double N = NoValue;

// A chart whose pixels are easy to work out: plot (40,10) 300 x 100, x slots of 100 px.
std::unique_ptr<XYChart> SmallChart()
{
    auto c = std::make_unique<XYChart>(400, 200, 0xFFFFFF, Transparent);
    c->setPlotArea(40, 10, 300, 100, 0xFFFFFF, -1, Transparent, Transparent, Transparent);
    c->xAxis()->setLabels(QStringList{"1", "2", "3"});
    c->yAxis()->setLinearScale(0, 100);
    return c;
}

} // namespace

TEST(ChartHotSpots, BarChartTitlesAndRectangles)
{
    auto chart = SmallChart();
    XYChart& c = *chart;
    c.addBarLayer({50, N, 99.5}, 0x1000FFFF, "BarB1");
    c.makeChart();
    const ImageMap map = c.getHTMLImageMap("clickable", "1", kHover);
    ASSERT_EQ(map.size(), 2);   // no bar, no spot for "no value"
    EXPECT_EQ(map.spots[0].title(), "[BarB1],1,50");
    EXPECT_EQ(map.spots[1].title(), "[BarB1],3,99.5");
    EXPECT_EQ(map.spots[0].url, "clickable?1");
    // Slot 0 is x 40..140; the bar keeps 80 % of it, from value 50 (y 60) down to 0 (y 110).
    EXPECT_EQ(map.spots[0].rect(), QRect(50, 60, 80, 50));
    EXPECT_EQ(map.hitTest(QPoint(90, 80)), &map.spots[0]);
    EXPECT_EQ(map.hitTest(QPoint(190, 80)), nullptr);
    EXPECT_EQ(map.spots[1].rect().left(), 250);
}

TEST(ChartHotSpots, LineChartPointsGapsAndLargeValues)
{
    auto chart = SmallChart();
    XYChart& c = *chart;
    c.yAxis()->setLinearScale(0, 2000);
    LineLayer* l = c.addLineLayer();
    l->addDataSet({1000, N, 1500}, 0x0099FF, "LBall 1")->setDataSymbol(CircleSymbol, 6, -1, -1, 1);
    l->addExtraField(QStringList{"7", "8", "9"});
    const QImage img = c.makeChart();
    const ImageMap map = c.getHTMLImageMap("clickable", "1", "title='[{dataSetName}],{xLabel},{value},{field0}'");
    ASSERT_EQ(map.size(), 2);
    EXPECT_EQ(map.spots[0].title(), "[LBall 1],1,1000,7");
    EXPECT_EQ(map.spots[1].title(), "[LBall 1],3,1500,9");   // no thousands separator
    EXPECT_EQ(map.spots[0].rect().center(), QPoint(90, 60));
    EXPECT_EQ(map.spots[1].rect().center(), QPoint(290, 35));
    // The gap is not bridged: the straight line from point 1 to point 3 would cross (190, 47.5).
    EXPECT_EQ(QColor(img.pixel(190, 47)), QColor(Qt::white));
    EXPECT_EQ(QColor(img.pixel(190, 48)), QColor(Qt::white));
    // A line of two values does draw between them.
    auto d = SmallChart();
    d->addLineLayer({50, 50, N}, 0x0000FF, "x")->setLineWidth(3);
    const QImage dimg = d->makeChart();
    EXPECT_NE(QColor(dimg.pixel(140, 60)), QColor(Qt::white));
}

TEST(ChartHotSpots, LayerAttributesOverrideAndTrendTitles)
{
    XYChart c(820, 280);
    c.setPlotArea(46, 30, 744, 175);
    const std::vector<double> real = ixo::test::FixtureSeries("real");
    TrendLayer* own = c.addTrendLayer(real, "&H0099FF", "Trend: Exponential 1");
    own->setRegressionType(ExponentialRegression);
    own->setHTMLImageMap("", "", "title='Change rate: {slope|2}; end {endValue|3}'");
    TrendLayer* plain = c.addTrendLayer(real, "&H009999", "Trend: Linear 1");
    TrendLayer* silent = c.addTrendLayer(real, "&H009999", "Trend: Linear 6");
    silent->setHTMLImageMap("", "", "");
    TrendLayer* tooFew = c.addTrendLayer({5}, "&H009999", "Trend: Linear 2");
    LineLayer* named = c.addLineLayer({1, 2}, -1, "movAvgBall 1");
    named->setHTMLImageMap("", "", "title='{value|2}'");
    c.makeChart();
    const ImageMap map = c.getHTMLImageMap("clickable", "1", kHover);
    std::vector<QString> titles;
    for (const HotSpot& s : map.spots) titles.push_back(s.title());
    ASSERT_EQ(titles.size(), 4u);   // own, plain, and the two points; none for silent or tooFew
    // endValue: the fitted value at the last x of the line.
    EXPECT_EQ(titles[0], "Change rate: " + FixedNumber(own->getSlope(), 2, false) + "; end " +
                             FixedNumber(own->fit().value(double(real.size() - 1)), 3, false));
    EXPECT_EQ(titles[1], "[Trend: Linear 1],,");
    EXPECT_EQ(titles[2], "1.00");
    EXPECT_EQ(titles[3], "2.00");
    EXPECT_EQ(tooFew->getSlope(), 0);
    EXPECT_EQ(tooFew->getCorrelation(), 0);
    EXPECT_NEAR(plain->getSlope(), -0.022207209209298171, 1e-12);
    EXPECT_EQ(plain->getCoefficient(0), plain->getIntercept());
}

TEST(ChartHotSpots, TrendLayerOverLabelTextsFollowsThePoints)
{
    // Labels counting down ("3", "2", "1", "+1") must not mirror the line: x is the label position.
    XYChart c(400, 200);
    c.setPlotArea(0, 0, 400, 200, Transparent, -1, Transparent, Transparent, Transparent);
    const QStringList labels{"3", "2", "1", "+1"};
    c.xAxis()->setLabels(labels);
    c.yAxis()->setLinearScale(0, 50);
    TrendLayer* t = c.addTrendLayer2(labels, {10, 20, 30, NoValue}, -1, "t");
    EXPECT_EQ(t->fit().pointCount(), 3);
    EXPECT_NEAR(t->getSlope(), 10, 1e-9);
    EXPECT_NEAR(t->getIntercept(), 10, 1e-9);
    c.makeChart();
    const ImageMap map = c.getHTMLImageMap("", "", "title='{slope|1}'");
    ASSERT_EQ(map.size(), 1);
    EXPECT_EQ(map.spots[0].title(), "10.0");
    // The spot runs from the first point (x 0 -> pixel 50, y 10) to the third (x 2 -> pixel 250, y 30).
    EXPECT_TRUE(map.spots[0].contains(c.toPixel(0, 10).toPoint()));
    EXPECT_TRUE(map.spots[0].contains(c.toPixel(2, 30).toPoint()));
    EXPECT_FALSE(map.spots[0].contains(c.toPixel(2, 10).toPoint()));
}

TEST(AxisScale, AutomaticChoice)
{
    struct Case {
        double dmin, dmax, top, bottom, zero;
        int pixels;
        double lo, hi, step;
        bool bars = false;
    };
    const Case cases[] = {
        {12, 40, 0, 0, 0, 175, 10, 40, 10},            // zero affinity 0: need not start at 0
        {12, 40, 0, 0, 0.8, 175, 0, 40, 10},           // close enough to 0: starts at 0
        {1, 50, 0.1, 0.1, 0.8, 175, 0, 60, 20},
        {0, 1712304, 0, 0, 0, 150, 0, 2000000, 500000},
        {-7, 3, 0.1, 0.1, 0.8, 175, -10, 5, 5},
        {5, 5, 0, 0, 0, 175, 0, 5, 1},                 // one value
        {N, N, 0, 0, 0, 175, 0, 1, 0.2},               // no values
        {3, 12, 0, 0, 0, 350, 3, 12, 1},               // points may sit on the axis
        {3, 12, 0, 0, 0, 350, 2, 12, 1, true},         // bars stand on the axis: one step more
        {-12, -3, 0, 0, 0, 350, -12, -2, 1, true},
        {12, 40, 0, 0, 0, 175, 10, 40, 10, true},      // already below the lowest bar
        {0.3, 1.2, 0, 0, 0, 350, 0.2, 1.2, 0.1, true},
    };
    for (const Case& c : cases) {
        double lo = 0, hi = 0;
        std::vector<double> ticks;
        Axis::AutoScale(c.dmin, c.dmax, c.top, c.bottom, c.zero, c.pixels, 0, &lo, &hi, &ticks, c.bars);
        SCOPED_TRACE(testing::Message() << c.dmin << ".." << c.dmax << (c.bars ? " bars" : ""));
        EXPECT_DOUBLE_EQ(lo, c.lo);
        EXPECT_DOUBLE_EQ(hi, c.hi);
        ASSERT_GE(ticks.size(), 2u);
        EXPECT_NEAR(ticks[1] - ticks[0], c.step, 1e-9);
        EXPECT_DOUBLE_EQ(ticks.front(), c.lo);
        EXPECT_NEAR(ticks.back(), c.hi, 1e-9);
    }
}

TEST(AxisScale, ChartUsesFixedAutoAndSyncedScales)
{
    XYChart c(900, 280);
    c.setPlotArea(31, 30, 760, 175);
    c.addBarLayer({12, 40, 25});
    c.yAxis()->setAutoScale(0, 0, 0);
    c.yAxis2()->syncAxis(c.yAxis(), 2, 1);
    c.makeChart();
    EXPECT_EQ(c.yAxis()->minValue(), 10);
    EXPECT_EQ(c.yAxis()->maxValue(), 40);
    EXPECT_EQ(c.yAxis2()->minValue(), 21);
    EXPECT_EQ(c.yAxis2()->maxValue(), 81);
    c.yAxis()->setLinearScale(0, 35);   // values above the scale are clipped, not rescaled
    c.makeChart();
    EXPECT_EQ(c.yAxis()->maxValue(), 35);
    c.yAxis()->setLinearScale(0, 0);    // 0, 0: automatic again
    c.makeChart();
    EXPECT_EQ(c.yAxis()->maxValue(), 40);
}

// A tall plot gives fine steps, so the automatic scale can start at the lowest
// value: the points of a line sit on the axis, the lowest bar still shows.
TEST(AxisScale, LowestBarKeepsItsHeight)
{
    for (const bool bars : {true, false}) {
        XYChart c(400, 420);
        c.setPlotArea(40, 20, 300, 350);
        c.yAxis()->setAutoScale(0, 0, 0);
        if (bars)
            c.addBarLayer({3, 12, 7}, 0x1000FFFF, "Bar");
        else
            c.addLineLayer(std::vector<double>{3, 12, 7}, 0x0099FF, "Line");
        c.makeChart();
        const ImageMap map = c.getHTMLImageMap("clickable", "1", kHover);
        ASSERT_EQ(map.size(), 3);
        SCOPED_TRACE(bars ? "bars" : "line");
        EXPECT_EQ(c.yAxis()->minValue(), bars ? 2 : 3);
        if (bars) {   // one step of ten over 350 pixels
            EXPECT_NEAR(map.spots[0].rect().height(), 35, 1);
        }
    }
}

TEST(PyramidHotSpots, LayerTitlesWithLabelValueAndPercent)
{
    PyramidChart py(850, 400);
    py.setPyramidSize(220, 110, 120, 210);
    py.setData({3, 1, 0, 4}, {"4 combinations 3", "3 combinations 1", "0 combinations 0", "2 combinations 4"});
    py.setLayerGap(0.01);
    const QImage img = py.makeChart();
    EXPECT_EQ(img.size(), QSize(850, 400));
    const ImageMap map = py.getHTMLImageMap("clickable", "", "title='{label}: US$ {value}M ({percent}%)'");
    ASSERT_EQ(map.size(), 4);
    EXPECT_EQ(map.spots[0].title(), "4 combinations 3: US$ 3M (37.5%)");
    EXPECT_EQ(map.spots[2].title(), "0 combinations 0: US$ 0M (0%)");
    EXPECT_EQ(map.spots[3].title(), "2 combinations 4: US$ 4M (50%)");
    EXPECT_EQ(map.spots[0].url, "clickable");
    // The first layer is the bottom one.
    EXPECT_GT(map.spots[0].rect().center().y(), map.spots[3].rect().center().y());
}

// The plot's left edge moves right as far as its widest y-axis label (and the axis
// title beside it) needs, and its right edge left for the labels of the right axis;
// a margin wide enough stays as it is.
TEST(AxisMargins, WidestYLabelFitsBesideThePlot)
{
    struct Case {
        double max;
        QString yTitle;
        int plotX;   // as set
        bool moved;
    };
    const Case cases[] = {
        {15, "", 31, false},
        {12494, "", 31, true},
        {211876, "", 31, true},
        {1712304, "Draws Count", 41, true},
        {15, "Draws Count", 60, false},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(testing::Message() << t.max << " " << t.yTitle.toStdString());
        XYChart c(820, 240);
        c.setPlotArea(t.plotX, 30, 760, 150);
        c.addBarLayer({t.max / 2, t.max, t.max / 3});
        c.yAxis()->setLinearScale(0, t.max);
        c.yAxis()->setTitle(t.yTitle, "arialbd.ttf", 8);
        c.yAxis2()->syncAxis(c.yAxis());
        const QImage img = c.makeChart();
        const PlotArea* plot = c.getPlotArea();
        const QRectF area(plot->x(), plot->y(), plot->width(), plot->height());
        EXPECT_EQ(plot->x() != t.plotX, t.moved);
        ASSERT_FALSE(c.axisTexts().empty());
        for (const QRectF& r : c.axisTexts()) {
            EXPECT_TRUE(QRectF(img.rect()).contains(r)) << r.x() << ", " << r.y() << " " << r.width();
            if (r.bottom() < area.bottom())   // beside the plot: the y axes' labels and title
                EXPECT_FALSE(r.intersects(area)) << r.x() << ", " << r.y();
        }
    }
}
