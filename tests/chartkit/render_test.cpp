// Renders the kinds of chart the program draws and writes them as PNG files into
// $IXO_CHART_PNG_DIR (when set) for a visual check. The assertions check the pictures
// are drawn at all: size, and that the plot holds more than background.
#include <gtest/gtest.h>

#include <QDir>
#include <QFontDatabase>
#include <QImage>
#include <set>

#include "chartkit/chart_internal.h"
#include "chartkit/chartkit.h"
#include "fixtures.h"

using namespace ixo::chartkit;

namespace {

// The file is written only when IXO_CHART_PNG_DIR is set and non-empty. The result of save is
// ignored, so a bad directory never fails a test.
void Save(const QImage& img, const char* name)
{
    const QString dir = qEnvironmentVariable("IXO_CHART_PNG_DIR");
    if (!dir.isEmpty()) img.save(QDir(dir).filePath(QString::fromLatin1(name)));
}

int DistinctColors(const QImage& img, const QRect& r)
{
    std::set<QRgb> seen;
    for (int y = r.top(); y <= r.bottom(); y += 2)
        for (int x = r.left(); x <= r.right(); x += 2) seen.insert(img.pixel(x, y));
    return static_cast<int>(seen.size());
}

// Both ends are included, so Numbers(1, 50) gives the 50 labels "1".."50".
QStringList Numbers(int from, int to)
{
    QStringList l;
    for (int i = from; i <= to; ++i) l << QString::number(i);
    return l;
}

} // namespace

TEST(ChartRendering, CountBarChartWithMarksAndRotatedLabels)
{
    std::vector<double> counts;
    // The values (i * 37) % 23 + 3 lie in 3..25, so the single bar of 1234 at index 10 towers over
    // the rest and its four-digit label is drawn.
    for (int i = 0; i < 50; ++i) counts.push_back((i * 37) % 23 + 3);
    counts[10] = 1234;   // a tall bar, labelled without grouping
    // 900 x 280 is the size asserted on the finished image below.
    XYChart c(900, 280, BackgroundColor, Transparent, 0);
    c.setPlotArea(31, 30, 760, 175, 0xFFFFFF, 0xF8F8F8, PlotBorder, c.dashLineColor(0xCCCCCC, DotLine),
                  c.dashLineColor(0xCCCCCC, DotLine));
    c.addTitle("Total Times Each Number Appeared as a 1st Ball", "arialbd.ttf", 8, "&H999999", Transparent, Transparent)
        ->setPos(2, 3);
    const ArrayMath m(counts);
    c.yAxis()->addMark(m.Avg(), 0x800080, "Avg", "", 8)->setLineWidth(1);
    c.yAxis()->addMark(m.Max(), 0x800080, "Max", "", 8)->setLineWidth(1);
    c.yAxis()->addMark(m.Min(), 0x800080, "Min", "", 8)->setLineWidth(1);
    TextBox* labels = c.xAxis()->setLabels(Numbers(1, 50));
    labels->setFontAngle(90);
    labels->setFontSize(8);
    labels->setFont("arial.ttf");
    c.yAxis()->setAutoScale(0, 0, 0);
    // The second y axis is auto-scaled the same way and then synced to the first, so both sides
    // show the same scale.
    c.yAxis2()->setAutoScale(0, 0, 0);
    c.yAxis2()->syncAxis(c.yAxis(), 1, 0);
    BarLayer* bars = c.addBarLayer(counts, 0x1000FFFF, "BarB1", 0);
    // The zone colour is built on the bar layer and then used as the colour of the data labels.
    const Color zone = bars->yZoneColor(0, 0xCCFF00, 0x000000);
    bars->setDataLabelStyle("arial.ttf", 8, zone, 90)->setPos(0, -2);
    bars->setBarShape(SoftLightingShape);
    const QImage img = c.makeChart();
    Save(img, "count_bars.png");
    EXPECT_EQ(img.size(), QSize(900, 280));
    EXPECT_GT(DistinctColors(img, QRect(31, 30, 760, 175)), 10);
    // One image-map area per bar: 50 bars give 50 areas. The title template uses the dataset name,
    // x label and value placeholders.
    EXPECT_EQ(c.getHTMLImageMap("clickable", "1", "title='[{dataSetName}],{xLabel},{value}'").size(), 50);
}

TEST(ChartRendering, LowessChartWithMovingLinesZonesAndCurve)
{
    std::vector<double> s = ixo::test::FixtureSeries("real");
    // Keeps the first 70 values and appends their average as a 71st point.
    s.resize(70);
    s.push_back(ArrayMath(s).Avg());   // projected "+1" point
    QStringList labels;
    // The labels count down from 70 to 1 and end with "+1", giving 71 labels for the 71 points.
    for (int i = 70; i >= 1; --i) labels << QString::number(i);
    labels << "+1";
    XYChart c(820, 280, BackgroundColor, Transparent, 0);
    c.setPlotArea(46, 30, 744, 175, 0xFFFFFF, 0xF8F8F8, Transparent, c.dashLineColor(0xCCCCCC, DashLine),
                  c.dashLineColor(0xCCCCCC, DashLine));
    LineLayer* series = c.addLineLayer2(0, 0);
    const Color dashedRed = c.dashLineColor("&HFF0000", DashLine);
    // The zone boundary sits at 69, the index of the last real draw, so only the appended 71st
    // point lies past it.
    const Color proj = series->xZoneColor(70 - 1, "&HFFFFFF", dashedRed);
    // Draws three moving lines with the same window of 1.5: fn 0 is the minimum, 1 the average (2
    // px wide) and 2 the maximum.
    for (auto [fn, col, name] : {std::tuple{0, "&HFF0033", "movMinBall 1"}, std::tuple{1, "&H999999", "movAvgBall 1"},
                                 std::tuple{2, "&H000000", "movMaxBall 1"}}) {
        LineLayer* l = c.addLineLayer();
        // am is built inside the loop, so each line's function is applied to s itself and not to
        // the previous line's output.
        ArrayMath am(s);
        if (fn == 0) am.movMin(1.5);
        if (fn == 1) am.movAvg(1.5);
        if (fn == 2) am.movMax(1.5);
        l->addDataSet(am.result(), col, name)->setLineWidth(fn == 1 ? 2 : 1);
        l->setDataLabelFormat("{value|0}");
    }
    series->addDataSet(s, proj, "LBall 1")->setDataSymbol(CircleSymbol, 8, "&HFFFFFF", -1, 1);
    series->setDataLabelFormat("{value|0}");
    // LOWESS over all 71 points, the projected one included.
    CurveLayer* curve = c.addCurveLayer(ArrayMath(s).Lowess(0.25, 0).result(), "&H0099FF", "Lowess B1");
    curve->setLineWidth(2);
    c.addTitle("LOWESS Generic Curve Fitting Algorithm For Ball 1: Projected Avg Prediction Using The Past 70 Draws",
               "", 8, "&H999999", Transparent, Transparent)
        ->setPos(-40, 3);
    c.yAxis()->addMark(12, 0x800080, "Mid", "", 8)->setLineWidth(2);
    // The three y zones are contiguous: 1..2, 2..22 and 22..50.
    c.yAxis()->addZone(1, 2, 0x80FF9999);
    c.yAxis()->addZone(2, 22, 0xEE80FF80);
    c.yAxis()->addZone(22, 50, 0x80FF9999);
    c.xAxis()->addZone(69, 70, "&HFFFF99");
    c.xAxis()->setLabels(labels)->setFontAngle(90);
    c.xAxis()->setTitle("- Past 70 Draws + (Plus LOWESS Prediction (+1))", "arialbd.ttf", 8);
    c.yAxis()->setTitle("Numbers drawn as ball 1", "arialbd.ttf", 8, 0xFFFF0002)->setPos(2, 0);
    c.yAxis()->setAutoScale(0, 0, 0);
    c.yAxis2()->syncAxis(c.yAxis(), 1, 0);
    const QImage img = c.makeChart();
    Save(img, "lowess_lines.png");
    // A plot with lines, zones, symbols and a curve must show more than 20 distinct colours.
    EXPECT_GT(DistinctColors(img, QRect(46, 30, 744, 175)), 20);
}

TEST(ChartRendering, TrendChartWithBandsAndPyramid)
{
    std::vector<double> s = ixo::test::FixtureSeries("real");
    XYChart c(820, 280);
    c.setPlotArea(46, 30, 744, 175, 0xFFFFFF, 0xF8F8F8, Transparent, c.dashLineColor(0xCCCCCC, DotLine),
                  c.dashLineColor(0xCCCCCC, DotLine));
    LineLayer* data = c.addLineLayer();
    data->addDataSet(s, "&H666666", "Trend Ball 1")->setDataSymbol(DiamondSymbol, 3, -1, -1, 1);
    // The linear trend layer carries both bands, with the confidence band at 0.85 and the
    // prediction band at 0.55.
    TrendLayer* t = c.addTrendLayer(s, "&H009999", "Trend: Linear 1", 0);
    t->setRegressionType(LinearRegression);
    t->addConfidenceBand(0.85, 0x806666FF, Transparent, 1, -1, -1, -1);
    t->addPredictionBand(0.55, 0x8066FF66, Transparent, 1, -1, -1, -1);
    t->setLineWidth(2);
    // A second, quadratic trend layer is drawn over the same series.
    TrendLayer* p = c.addTrendLayer(s, "&H0099FF", "Trend: Polynomial 1", 0);
    p->setRegressionType(PolynomialRegression(2));
    p->setLineWidth(2);
    QStringList labels;
    for (int i = 150; i >= 1; --i) labels << QString::number(i);
    c.xAxis()->setLabels(labels)->setFontAngle(90);
    c.xAxis()->setLabelStep(2, 0, 0);
    c.yAxis()->setTitle("Numbers drawn as ball 1", "arialbd.ttf", 8);
    const QImage img = c.makeChart();
    Save(img, "trend_bands.png");
    EXPECT_GT(DistinctColors(img, QRect(46, 30, 744, 175)), 20);

    PyramidChart py(850, 400, BackgroundColor, Transparent, 0);
    py.setPyramidSize(220, 110, 120, 210);
    py.setViewAngle(5, 60, 0);
    // Ten counts in descending order, one per pyramid layer.
    const std::vector<double> v{1712304, 1533939, 1370754, 1221759, 1086008, 962598, 850668, 749398, 658008, 575757};
    QStringList l;
    // Each value is cast to qint64, so it prints as a whole number in the label.
    for (int i = 0; i < 10; ++i) l << QString("%1 combinations %2").arg(i + 1).arg(qint64(v[i]));
    py.setData(v, l);
    py.setColors(DataColor, {});
    py.setLayerGap(0.01);
    LegendBox* legend = py.addLegend(420, 10, true, "", 10);
    legend->setBackground(0xEEEEEE, 0x888888, 0);
    legend->setRoundedCorners(10, 0, 10, 0);
    py.setCenterLabel("{percent}%", "arialbd.ttf");
    const QImage pimg = py.makeChart();
    Save(pimg, "pyramid.png");
    EXPECT_EQ(pimg.size(), QSize(850, 400));
    // Only this part of the 850 x 400 image is sampled; it is expected to hold the pyramid, so it
    // must show more than 10 colours.
    EXPECT_GT(DistinctColors(pimg, QRect(100, 0, 240, 230)), 10);
}

TEST(ChartRendering, CountLineChartAndSignedBars)
{
    // Line style of the count charts, and the signed bars of the next-due chart.
    std::vector<double> due;
    // The values ((i * 29) % 41) - 15 + 0.25 * (i % 3) range from -15 to 25.75. For example, i = 0
    // gives -15 and i = 1 gives 29 - 15 + 0.25 = 14.25, so both signs and fractions occur.
    for (int i = 0; i < 50; ++i) due.push_back(((i * 29) % 41) - 15 + 0.25 * (i % 3));
    XYChart c(900, 280, BackgroundColor, Transparent, 0);
    const Color grad = c.linearGradientColor(60, 40, 60, 280, 0xEEEEFF, 0xFEFEFE, false);
    c.setPlotArea(30, 20, 760, 175, grad, 0xF8F8F8, PlotBorder, c.dashLineColor(0xCCCCCC, DotLine),
                  c.dashLineColor(0xCCCCCC, DotLine));
    // The overlay holds two sets. selectGEZ keeps values of 0 or more and selectLTZ keeps values
    // below 0, each with NoValue elsewhere, so every index has a bar in exactly one set and 0 goes
    // to the plus set.
    BarLayer* signedBars = c.addBarLayer2(Overlay, 0);
    c.addTitle("Next Due Position 1", "arial.ttf", 8, "&H999999", Transparent, Transparent)->setPos(-22, 2);
    signedBars->addDataSet(ArrayMath(due).selectGEZ(NoValue).result(), 0xF666FF, "")->setDataName("BarNextDue+");
    signedBars->addDataSet(ArrayMath(due).selectLTZ(NoValue).result(), 0xFF6600, "")->setDataName("BarNextDue-");
    // The line layer starts empty, and its dataset reuses the name "BarNextDue+". Its points
    // therefore carry the same title prefix as the plus bars, which is why the count below also
    // requires layer 0.
    LineLayer* line = c.addLineLayer(std::vector<double>{}, -1, "", 0);
    line->addDataSet(due, "&HFF0099", "BarNextDue+")->setDataSymbol(CircleSymbol, 6, "&HFF0000", -1, 1);
    line->setDataLabelStyle("arial.ttf", 8, 0x10000000, 90)->setPos(0, -2);
    line->setDataLabelFormat("{value|0}");
    c.xAxis()->setLabels(QStringList([] { QStringList l; for (int i = 1; i <= 50; ++i) l << QString::number(i); return l; }()))
        ->setFontAngle(90);
    // Places the text at a fixed position near the lower right and sets its colour separately
    // after creation.
    c.addText(772, 242, "Ixo V5", "", 8, 0xFFFF0002, TopLeft, 0, false)->setFontColor(0xDCDCDC);
    c.yAxis2()->syncAxis(c.yAxis(), 1, 0);
    c.yAxis()->setTitle("-  Draw Count  +", "arialbd.ttf", 8, 0xFFFF0002);
    // Unlike the other charts here, the y axis is auto-scaled with non-zero margins.
    c.yAxis()->setAutoScale(0.1, 0.1, 0.8);
    const QImage img = c.makeChart();
    Save(img, "next_due.png");
    const ImageMap map = c.getHTMLImageMap("clickable", "1", "title='[{dataSetName}],{xLabel},{value}'");
    int plus = 0, minus = 0;
    for (const HotSpot& s : map.spots) {
        if (s.title().startsWith("[BarNextDue-]")) ++minus;
        // Plus spots are counted only on layer 0, the bar layer, so the line's points named
        // "BarNextDue+" are not counted twice.
        if (s.title().startsWith("[BarNextDue+]") && s.layer == 0) ++plus;
    }
    EXPECT_EQ(plus + minus, 50);   // every number has its bar in exactly one set
    EXPECT_GT(minus, 0);
    // The negative values must pull the y axis below 0.
    EXPECT_LT(c.yAxis()->minValue(), 0);
}

TEST(ChartFonts, FontFileNamesMapToInstalledFamilies)
{
    using ixo::chartkit::detail::FamilyFor;
    using ixo::chartkit::detail::FontFor;
    // Regular, bold and empty font file names must all resolve to the same family.
    const QString sans = FamilyFor("arial.ttf");
    EXPECT_EQ(FamilyFor("arialbd.ttf"), sans);
    EXPECT_EQ(FamilyFor(""), sans);
    // The family's name is checked only where Liberation Sans is installed, so the test also
    // passes on machines without it.
    if (QFontDatabase::families().contains("Liberation Sans")) {
        EXPECT_EQ(sans, "Liberation Sans");
    }
    // Boldness comes from the file name: "arialbd.ttf" is bold and "arial.ttf" is not.
    EXPECT_TRUE(FontFor("arialbd.ttf", 8).bold());
    EXPECT_FALSE(FontFor("arial.ttf", 8).bold());
    // The requested point size is kept unchanged.
    EXPECT_DOUBLE_EQ(FontFor("arial.ttf", 10).pointSizeF(), 10);
}

TEST(ChartRendering, LayeredCurvesWithLabelsAndEmptyEntries)
{
    // Six curves over 1..20, each with symbols, labels and its own marks; empty entries are gaps.
    XYChart c(900, 280, BackgroundColor, Transparent, 0);
    c.setPlotArea(31, 30, 720, 150, 0xFFFFFF, 0xF8F8F8, PlotBorder, c.dashLineColor(0xCCCCCC, DotLine),
                  c.dashLineColor(0xCCCCCC, DotLine));
    c.addTitle("Normal Distribution of all numbers layered", "arial.ttf", 8, "&H999999")->setPos(-25, 3);
    // Ties the second y axis to the first before any data is added.
    c.syncYAxis(1, 0);
    const Color colors[] = {0x0FFFFF, 0xC000C0, 0xFFFF80FF, 0x8000000F, 0x000000, 0xC0C0C0};
    int points = 0;
    for (int k = 0; k < 6; ++k) {
        std::vector<double> v(20, NoValue);
        // Layer k fills indices k..14 + k, because n < 20 - (5 - k) = 15 + k. That gives 15 values
        // per layer, 90 in all, and the rest stay NoValue gaps.
        for (int n = k; n < 20 - (5 - k); ++n) {
            // A bell of height 1000 peaking at index 3k + 2 (index 2 for k = 0, index 17 for k =
            // 5). Far values round to 0 but are still counted as points.
            v[n] = std::round(1000 * std::exp(-0.5 * std::pow((n - 3.0 * k - 2) / 2.5, 2)));
            ++points;
        }
        // The x labels are set once, on the first pass.
        if (k == 0) c.xAxis()->setLabels(QStringList([] { QStringList l; for (int i = 1; i <= 20; ++i) l << QString::number(i); return l; }()))->setFontAngle(90);
        CurveLayer* l = c.addCurveLayer(std::vector<double>{}, -1, "");
        // The dataset name is zero-padded to two digits, e.g. "Distribution_Layered_01".
        l->addDataSet(v, colors[k], QString("Distribution_Layered_%1").arg(k + 1, 2, 10, QChar('0')))
            ->setDataSymbol(CircleSymbol, 6, colors[k], -1, 1);
        l->setCurveTension(0.5);
        l->setDataLabelStyle("arial.ttf", 8, colors[k], 90)->setPos(0, -2);
        l->setDataLabelFormat("{value|0}");
        const ArrayMath m(v);
        // Adds one average mark per layer, six in all. m is built from v, gaps included.
        c.yAxis()->addMark(m.Avg(), 0x800080, QString("Avg B%1").arg(k + 1), "", 8)->setLineWidth(1);
    }
    const QImage img = c.makeChart();
    Save(img, "layered_curves.png");
    // Every filled entry, zeros included, must get exactly one area and each gap none, so the area
    // count equals points (90).
    EXPECT_EQ(c.getHTMLImageMap("clickable", "1", "title='[{dataSetName}],{xLabel},{value}'").size(), points);
}
