// Value labels: legible against what lies beneath them, and never drawn over each other.
#include <gtest/gtest.h>

#include <QImage>

#include "chartkit/chartkit.h"

using namespace ixo::chartkit;

namespace {

// Signed bars whose labels take a zone colour: lime below zero, black above.
XYChart* SignedBars(std::unique_ptr<XYChart>& holder)
{
    holder = std::make_unique<XYChart>(600, 260, 0xFFFFFF);
    XYChart* c = holder.get();
    c->setPlotArea(40, 30, 520, 180, 0xFFFFFF, Transparent, PlotBorder, Transparent, Transparent);
    std::vector<double> v;
    for (int i = 0; i < 20; ++i) v.push_back(i % 2 ? -(5.5 + i) : 4.25 + i);
    BarLayer* bar = c->addBarLayer(v, 0x1000FFFF);
    const Color zone = bar->yZoneColor(0, 0xCCFF00, 0x000000);
    bar->setDataLabelStyle("arial.ttf", 8, zone, 90)->setPos(0, -2);
    return c;
}

} // namespace

TEST(LabelContrast, RatiosFollowTheRelativeLuminance)
{
    struct Case { QColor a, b; double ratio; };
    const Case cases[] = {
        {Qt::black, Qt::white, 21.0},
        {Qt::white, Qt::white, 1.0},
        {QColor(0x76, 0x76, 0x76), Qt::white, 4.54},   // the lightest grey that passes on white
        {QColor(0xCC, 0xFF, 0x00), Qt::white, 1.17},   // the lime of the negative labels
        {QColor(0x00, 0x00, 0xFF), Qt::black, 2.44},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.01) << c.a.name().toStdString();
        EXPECT_NEAR(ContrastRatio(c.b, c.a), c.ratio, 0.01);   // symmetric
    }
}

TEST(LabelContrast, WeakColoursAreDarkenedOrLightenedKeepingTheirHue)
{
    struct Case { QColor text, ground; bool kept; };
    const Case cases[] = {
        {Qt::black, Qt::white, true},
        {QColor(0xCC, 0x00, 0x00), Qt::white, true},   // 5.9: legible as it is
        {QColor(0xCC, 0xFF, 0x00), Qt::white, false},
        {QColor(0x00, 0xFF, 0xFF), QColor(0xF8, 0xF8, 0xF8), false},
        {QColor(0xCC, 0xFF, 0x00), Qt::black, true},
        {QColor(0x00, 0x00, 0x99), Qt::black, false},    // dark on dark: lightened
        {QColor(0, 0, 0, 40), Qt::white, false},         // faint black: its alpha counts
    };
    for (const Case& c : cases) {
        const QColor out = LegibleTextColor(c.text, c.ground);
        EXPECT_EQ(out == c.text, c.kept) << c.text.name().toStdString();
        EXPECT_GE(ContrastRatio(out, c.ground), kMinLabelContrast) << c.text.name().toStdString();
        if (!c.kept && c.text.alpha() == 255 && c.text.hsvSaturation() > 0 && out.hsvSaturation() > 0)
            EXPECT_NEAR(out.hsvHue(), c.text.hsvHue(), 3) << c.text.name().toStdString();
    }
    // Lime on white turns dark, not merely a little darker.
    EXPECT_LT(RelativeLuminance(LegibleTextColor(QColor(0xCC, 0xFF, 0x00), Qt::white)), 0.19);
}

TEST(ValueLabels, ZoneColouredLabelsAreLegibleInThePicture)
{
    std::unique_ptr<XYChart> holder;
    XYChart* c = SignedBars(holder);
    const QImage img = c->makeChart();
    ASSERT_EQ(c->dataLabels().size(), 20u);
    for (std::size_t i = 0; i < c->dataLabels().size(); ++i) {
        const XYChart::DataLabel& l = c->dataLabels()[i];
        ASSERT_TRUE(l.drawn) << l.text.toStdString();
        EXPECT_EQ(l.background, QColor(Qt::white)) << l.text.toStdString();
        EXPECT_GE(ContrastRatio(l.color, l.background), kMinLabelContrast) << l.text.toStdString();
        if (i % 2 == 0) {
            EXPECT_EQ(l.color, QColor(Qt::black));   // positive: black as set
            continue;
        }
        EXPECT_TRUE(l.text.startsWith('-'));
        // In the picture: the label's darkest pixel is dark, and no pixel is near the lime.
        const QRect r = l.rect.toAlignedRect().intersected(img.rect());
        double darkest = 1;
        int lime = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QColor p = img.pixelColor(x, y);
                darkest = std::min(darkest, RelativeLuminance(p));
                lime += p.green() > 200 && p.red() > 150 && p.blue() < 80;
            }
        EXPECT_LT(darkest, 0.3) << l.text.toStdString();   // lime itself is 0.86
        EXPECT_EQ(lime, 0) << l.text.toStdString();
    }
}

TEST(ValueLabels, LabelsThatWouldOverlapAreLeftOut)
{
    // Three curves through nearly the same values: their labels fall on one another.
    XYChart c(600, 260, 0xFFFFFF);
    c.setPlotArea(40, 30, 520, 180, 0xFFFFFF);
    for (int k = 0; k < 3; ++k) {
        std::vector<double> v;
        for (int i = 0; i < 10; ++i) v.push_back(1000 + 100 * i + k);
        LineLayer* line = c.addLineLayer(v, DefaultDataColor(k));
        line->setDataLabelStyle("arial.ttf", 8, DefaultDataColor(k), 90);
        line->setDataLabelFormat("{value|0}");
    }
    // A fourth, far below: its labels have room.
    std::vector<double> low(10, 0.0);
    c.addLineLayer(low, 0x000000)->setDataLabelFormat("{value|0}");
    c.yAxis()->setLinearScale(0, 3000);   // room above the top curve: its labels stay in the plot
    (void)c.makeChart();
    const auto& labels = c.dataLabels();
    ASSERT_EQ(labels.size(), 40u);
    int drawn = 0;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        drawn += labels[i].drawn;
        for (std::size_t j = 0; j < i; ++j)
            if (labels[i].drawn && labels[j].drawn)
                EXPECT_FALSE(labels[i].rect.adjusted(-2.5, -2.5, 2.5, 2.5).intersects(labels[j].rect))
                    << labels[i].text.toStdString() << " / " << labels[j].text.toStdString();
    }
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(labels[std::size_t(i)].drawn);        // the first curve keeps its labels
        EXPECT_FALSE(labels[std::size_t(10 + i)].drawn);  // the next two lie on them
        EXPECT_FALSE(labels[std::size_t(20 + i)].drawn);
        EXPECT_TRUE(labels[std::size_t(30 + i)].drawn);
    }
    EXPECT_EQ(drawn, 20);
}

// Labels of the highest points: the scale leaves room for them inside the plot
// area, clear of the title.
TEST(ValueLabels, LabelsKeepClearOfTheTitleAndInsideTheChart)
{
    XYChart c(600, 200, 0xFFFFFF);
    c.setPlotArea(40, 30, 520, 140, 0xFFFFFF);
    c.addTitle("Normal Distribution of all numbers layered", "arial.ttf", 8);
    std::vector<double> v;
    for (int i = 0; i < 30; ++i) v.push_back(i == 0 || i == 15 || i == 29 ? 1712304 : 100000 + 1000 * i);
    LineLayer* line = c.addLineLayer(v, 0x0000FF);
    line->setDataLabelStyle("arial.ttf", 8, 0x0000FF, 90)->setPos(0, -2);
    line->setDataLabelFormat("{value|0}");
    c.yAxis()->setLinearScale(0, 1712304);
    const QImage img = c.makeChart();
    const QRectF title(0, 0, 600, 16);
    const PlotArea* plot = c.getPlotArea();
    const QRectF inside = QRectF(plot->x(), plot->y(), plot->width(), plot->height()).adjusted(-2, -2, 2, 2);
    int drawn = 0;
    for (const auto& l : c.dataLabels()) {
        if (!l.drawn)
            continue;
        ++drawn;
        EXPECT_TRUE(inside.contains(l.rect)) << l.text.toStdString();
        EXPECT_FALSE(l.rect.intersects(title)) << l.text.toStdString();
    }
    EXPECT_GT(drawn, 10);
    for (int top : {0, 15, 29})
        EXPECT_TRUE(c.dataLabels()[size_t(top)].drawn) << top;
    EXPECT_GT(c.yAxis()->maxValue(), 1712304);
}

// The scale leaves room for the label of the value at its end, fixed or automatic,
// above the highest bar or point and below the lowest negative bar; a scale that
// has the room already stays as it is.
TEST(ValueLabels, ValueAtTheScaleEndKeepsItsLabel)
{
    struct Case {
        const char* name;
        bool bars;
        std::vector<double> values;
        double fixedTop;   // 0: automatic scale without margins
        std::size_t end;   // index of the value at the scale's end
        double max;        // the scale's top when it must not move (0: any)
    };
    const Case cases[] = {
        {"bars, fixed top on the highest", true, {5, 15, 14, 14}, 15, 1, 0},
        {"bars, automatic", true, {5, 15, 14, 14}, 0, 1, 0},
        {"points, fixed", false, {7, 38, 12}, 38, 1, 0},
        {"points of six digits", false, {180000, 211876, 190000}, 211876, 1, 0},
        {"points, automatic", false, {7, 40, 12}, 0, 1, 0},
        {"lowest negative bar", true, {-15, 10, -3}, 0, 0, 0},
        {"room already there", true, {5, 15, 14}, 30, 1, 30},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        XYChart c(600, 240, 0xFFFFFF);
        c.setPlotArea(60, 30, 500, 150, 0xFFFFFF);
        Layer* layer = nullptr;
        if (t.bars) {
            layer = c.addBarLayer(t.values, 0x1000FFFF);
        } else {
            LineLayer* line = c.addLineLayer(t.values, 0x0000FF);
            line->getDataSet(0)->setDataSymbol(CircleSymbol, 6);
            layer = line;
        }
        layer->setDataLabelStyle("arial.ttf", 8, 0x000000, 90)->setPos(0, -2);
        layer->setDataLabelFormat("{value|0}");
        if (t.fixedTop > 0)
            c.yAxis()->setLinearScale(0, t.fixedTop);
        else
            c.yAxis()->setAutoScale(0, 0, 0);
        (void)c.makeChart();
        const PlotArea* plot = c.getPlotArea();
        const QRectF inside(plot->x(), plot->y(), plot->width(), plot->height());
        const XYChart::DataLabel& l = c.dataLabels().at(t.end);
        EXPECT_TRUE(l.drawn) << l.text.toStdString();
        EXPECT_TRUE(inside.contains(l.rect)) << l.text.toStdString();
        if (t.max > 0)
            EXPECT_EQ(c.yAxis()->maxValue(), t.max);
    }
}
