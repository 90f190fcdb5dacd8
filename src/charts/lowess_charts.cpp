/*
 * Builds the graph area's two LOWESS prediction charts: one of past drawn numbers per ball, and
 * one of placement counts taken from the normal-distribution table. Each maker fills the shared
 * BallChartSeries and ChartLabels, fills the prediction tables when the file holds at least
 * DrawsBack draws, and takes statistics of the series shown. It then hands a build callback to
 * Passes, which draws the main chart and, when the enlarged window is open, a second copy. The
 * selection comes from the shared BallFilters, where -1 marks a chosen ball. The makers set
 * AllNumbers to -1 when nothing is chosen, and the curve helpers write ShowTrendLine and LineWidth
 * into GraphOptions, so these changes outlive the call. Inside the callback the helpers run in a
 * fixed order, and later ones read what earlier ones wrote.
 */
#include "charts/lowess_charts.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "chartkit/chart.h"
#include "charts/chart_frame.h"
#include "charts/prediction_series.h"
#include "charts/prediction_table.h"
#include "core/color_palette.h"
#include "core/core_state.h"
#include "core/run_flags.h"
#include "database/draw_stats.h"
#include "database/draws_back.h"
#include "charts/graph_options.h"
#include "odds/placement_odds.h"

namespace ixo {

using namespace chartkit;
using chartframe::Lang;
using chartframe::Pal;
using Series = std::vector<double>;

namespace {

// The highest ball number the placement tables hold. Each table has entries 0..150, and numbers
// beyond that count as missing.
constexpr int kMaxPlacementNumber = 150;

ColorArg White() { return Pal(ColorPallette.White, "&HFFFFFF"); }
ColorArg Black() { return Pal(ColorPallette.Black, "&H000000"); }
ColorArg Greys(int i)
{
    static const char* lit[] = {"", "&HCCCCCC", "&H999999", "&H666666", "&H333333"};
    return Pal(ColorPallette.Greys[size_t(i)], lit[i]);
}
ColorArg Reds(int i)
{
    static const char* lit[] = {"", "&HFF0099", "&HFF0066", "&HFF0033", "&HFF0000"};
    return Pal(ColorPallette.Reds[size_t(i)], lit[i]);
}
ColorArg Blues1() { return Pal(ColorPallette.Blues[1], "&H0099FF"); }
ColorArg Yellows1() { return Pal(ColorPallette.Yellows[1], "&HFFFF99"); }
ColorArg Teals2() { return Pal(ColorPallette.Teals[2], "&H009966"); }

// Slots 1..12 are positions checked against Ball[k], and the two bonus slots have their own flags.
// Any other k is not selected.
bool Selected(int k)
{
    if (k >= 1 && k <= 12)
        return BallFilters.Ball[size_t(k)] == -1;
    if (k == kBonusBall1Slot)
        return BallFilters.BonusBall1 == -1;
    if (k == kBonusBall2Slot)
        return BallFilters.BonusBall2 == -1;
    return false;
}

bool AnySelected()
{
    for (int k = 1; k <= 14; ++k)
        if (Selected(k))
            return true;
    return false;
}

// The clamp means loops bounded by Pick() never run past Ball[12] or series slot 12, whatever
// CurrentGame.Pick holds.
int Pick() { return std::clamp<int>(CurrentGame.Pick, 0, 12); }

// The balls the "All Numbers" view shows: positions 1..Pick and the game's bonus balls.
std::vector<int> ShownBalls(bool withBonus)
{
    std::vector<int> b;
    for (int k = 1; k <= Pick(); ++k)
        b.push_back(k);
    // A flag of 1 means the game draws that bonus ball. withBonus false leaves the bonus slots
    // out, which the placement chart needs.
    if (withBonus && CurrentGame.BB1 == 1)
        b.push_back(kBonusBall1Slot);
    if (withBonus && CurrentGame.BB2 == 1)
        b.push_back(kBonusBall2Slot);
    return b;
}

// The series are joined end to end, so statistics taken of the result cover every value of every
// listed ball at once.
Series Joined(const std::vector<int>& balls)
{
    Series s;
    for (int k : balls)
        s.insert(s.end(), BallChartSeries[size_t(k)].begin(), BallChartSeries[size_t(k)].end());
    return s;
}

Series Lowess(const Series& s)
{
    // Iterations is rounded to the nearest whole number before it reaches the smoother.
    return ArrayMath(s).Lowess(GraphOptions.Smoothness, int(std::lround(GraphOptions.Iterations))).result();
}

void Plot(XYChart& c, int x, int y, int w, int h)
{
    const Color h1 = c.dashLineColor(0xCCCCCC, DashLine);
    const Color v1 = c.dashLineColor(0xCCCCCC, DashLine);
    // Both grid-line colours are the same dashed light grey.
    c.setPlotArea(x, y, w, h, 0xFFFFFF, 0xF8F8F8, Transparent, h1, v1);
}

ChartPicture RenderWith(XYChart& c, const char* hotSpotTemplate)
{
    ChartPicture p;
    p.image = c.makeChart();
    // The image map takes each point's title from the caller's hot-spot template.
    p.map = c.getHTMLImageMap(QStringLiteral("clickable"), QStringLiteral("1"), QString::fromLatin1(hotSpotTemplate));
    p.record = chartframe::Describe(c);
    return p;
}

// The caller's pass and, while the enlarged window is open, its copy.
ChartResult Passes(int width, int height, const char* hotSpotTemplate,
                   const std::function<void(XYChart&, bool)>& build)
{
    ChartResult r;
    r.drawn = true;
    {
        // Each pass draws on its own chart, which is destroyed at the end of its block, so layers
        // added by the first build never reach the enlarged copy. Sizes below 1 are raised to 1.
        XYChart c(std::max(width, 1), std::max(height, 1), BackgroundColor, Transparent, 0);
        build(c, false);
        r.main = RenderWith(c, hotSpotTemplate);
    }
    // The enlarged copy is 30 pixels shorter than the published height. A closed window, or one
    // with no positive size, is skipped and hasLarge stays unset.
    const int lw = GraphOptions.LargeGraphWidth;
    const int lh = GraphOptions.LargeGraphHeight - 30;
    if (GraphOptions.LargeGraphOpen && lw > 0 && lh > 0) {
        XYChart c(lw, lh, BackgroundColor, Transparent, 0);
        build(c, true);
        r.large = RenderWith(c, hotSpotTemplate);
        r.hasLarge = true;
    }
    return r;
}

// Moving minimum, average and maximum layers of one series.
void MovingLayers(XYChart& c, const Series& s, bool markers, const QString& minName, const QString& avgName,
                  const QString& maxName)
{
    // Each moving layer is drawn only when its flag is -1. With markers on, the layers also print
    // their values as whole numbers.
    if (GraphOptions.ShowMovingMin == -1) {
        LineLayer* l = c.addLineLayer({}, -1, QString(), 0);
        l->addDataSet(ArrayMath(s).movMin(1.5).result(), Reds(3), minName);
        if (markers)
            l->setDataLabelFormat(QStringLiteral("{value|0}"));
    }
    if (GraphOptions.ShowMovingAvg == -1) {
        LineLayer* l = c.addLineLayer({}, -1, QString(), 0);
        DataSet* d = l->addDataSet(ArrayMath(s).movAvg(1.5).result(), Greys(2), avgName);
        if (markers) {
            d->setLineWidth(2);
            l->setDataLabelFormat(QStringLiteral("{value|0}"));
        }
    }
    if (GraphOptions.ShowMovingMax == -1) {
        LineLayer* l = c.addLineLayer({}, -1, QString(), 0);
        DataSet* d = l->addDataSet(ArrayMath(s).movMax(1.5).result(), Black(), maxName);
        if (markers) {
            d->setLineWidth(1);
            l->setDataLabelFormat(QStringLiteral("{value|0}"));
        }
    }
}

void ValueMarks(XYChart& c, const PredictionStatsRecord& st)
{
    if (GraphOptions.ShowMaxMedMin != -1)
        return;
    // The width is truncated, so 2.7 draws as 2. In the chart builds this runs after the curve
    // helpers have set LineWidth to 2.
    const int w = int(GraphOptions.LineWidth);
    c.yAxis()->addMark(st.Avg, 0x800080, Lang(215, 0, QStringLiteral("Avg")), QString(), 8)->setLineWidth(w);
    c.yAxis()->addMark(st.Max, 0x800080, Lang(217), QString(), 8)->setLineWidth(w);
    c.yAxis()->addMark(st.Min, 0x800080, Lang(211), QString(), 8)->setLineWidth(w);
}

void Scales(XYChart& c, const PredictionStatsRecord& st, int drawsBack)
{
    // With auto scale on, the library fits both axes. Otherwise y runs from 0 to the series
    // maximum and x from 0 to drawsBack.
    if (GraphOptions.AutoScale == -1) {
        c.yAxis()->setAutoScale(0, 0, 0);
        c.yAxis2()->setAutoScale(0, 0, 0);
        c.xAxis()->setLinearScale(0, 0, 0, 0);
    } else {
        c.yAxis()->setLinearScale(0, st.Max, 0, 0);
        c.xAxis()->setLinearScale(0, drawsBack, 0, 0);
    }
    // The right axis copies the left one in both modes.
    c.yAxis2()->syncAxis(c.yAxis(), 1, 0);
}

TextBox* XLabelStyle(XYChart& c)
{
    // The labels come from the shared ChartLabels, which the makers fill from PredictionLabels
    // before drawing.
    TextBox* t = c.xAxis()->setLabels(ChartLabels);
    t->setFontAngle(90);
    t->setFontSize(8);
    t->setFont(QStringLiteral("arial.ttf"));
    return t;
}

void XTitle(XYChart& c, int drawsBack)
{
    c.xAxis()->setTitle(QStringLiteral("- Past ") + QString::number(drawsBack)
                            + QStringLiteral(" Draws + (Plus LOWESS Prediction (+1))"),
                        QStringLiteral("arialbd.ttf"), 8, TextColor);
}

QString TitleTail(int drawsBack, const QString& between)
{
    return GraphOptions.LowessCaption + between + QString::number(drawsBack) + QStringLiteral(" Draws");
}

// ---- past-draws chart: series layers ----

void AllNumbersLayers(XYChart& c)
{
    const bool markers = GraphOptions.ShowNumberMarkers == -1;
    for (int k : ShownBalls(true)) {
        const Series& s = BallChartSeries[size_t(k)];
        // Both bonus slots are named "BBall 1", and every ball's moving layers carry the "Ball 1"
        // names.
        const QString name = k <= 12 ? QStringLiteral("LBall %1").arg(k) : QStringLiteral("BBall 1");
        LineLayer* l = c.addLineLayer({}, -1, QString(), 0);
        if (markers) {
            // Position 2's markers are filled grey and all the others white.
            DataSet* d = l->addDataSet(s, k == 2 ? Greys(1) : White(), name);
            d->setDataSymbol(CircleSymbol, 8, -1, -1, 1);
            l->setDataLabelFormat(QStringLiteral("{value|0}"));
        } else {
            l->addDataSet(s, White(), name);
        }
        l->setDataLabelStyle(QString(), 8, TextColor, 0)->setPos(1, 0);
        l->setLineWidth(0);
        MovingLayers(c, s, markers, QStringLiteral("movMinBall 1"), QStringLiteral("movAvgBall 1"),
                     QStringLiteral("movMaxBall 1"));
    }
}

void SelectedLayers(XYChart& c, int drawsBack)
{
    const bool markers = GraphOptions.ShowNumberMarkers == -1;
    // This overlay layer only supplies the zone colour below; it gets no data set of its own.
    LineLayer* first = c.addLineLayer2(Overlay, 0);
    // The series is dark grey up to the newest draw (white would not show on the
    // white plot area) and a dashed red line to "+1".
    const Color dashed = c.dashLineColor(Reds(4), DashLine);
    // Points up to x = drawsBack - 1 are drawn dark grey, and the line beyond that x is dashed
    // red.
    const Color zone = first->xZoneColor(drawsBack - 1, Greys(3), dashed);
    for (int k = 1; k <= 14; ++k) {
        // Positions above the game's pick are skipped even when their filter is set.
        if (!Selected(k) || (k <= 12 && Pick() < k))
            continue;
        const Series& s = BallChartSeries[size_t(k)];
        LineLayer* l = c.addLineLayer({}, -1, QString(), 0);
        MovingLayers(c, s, markers, QStringLiteral("movMinBall 1"), QStringLiteral("movAvgBall 1"),
                     QStringLiteral("movMaxBall 1"));
        const QString name = k <= 12 ? QStringLiteral("LBall %1").arg(k)
                                     : QStringLiteral("LBonus Ball %1").arg(k - 12);
        DataSet* d = l->addDataSet(s, zone, name);
        if (markers) {
            // Only position 1 gets white-filled markers.
            d->setDataSymbol(CircleSymbol, 8, k == 1 ? White() : ColorArg(-1), -1, 1);
            l->setDataLabelFormat(QStringLiteral("{value|0}"));
        }
        l->finish();
    }
}

void LowessCurve(XYChart& c, const Series& s, const QString& name)
{
    CurveLayer* l = c.addCurveLayer(Lowess(s), Blues1(), name);
    l->setLineWidth(int(GraphOptions.LineWidth));
}

TextBox* ChartTitle(XYChart& c, const QString& text, int dx)
{
    TextBox* t = c.addTitle(text, QString(), 8, Greys(2), Transparent, Transparent);
    t->setPos(dx, 3);
    return t;
}

void LowessCurvesAndTitles(XYChart& c, int drawsBack)
{
    // These writes go to the shared options, so the trend-line flag and a width of 2 stay set
    // after the chart is made. LowessCurve and ValueMarks read this width.
    GraphOptions.ShowTrendLine = -1;
    GraphOptions.LineWidth = 2;
    const QString tail = TitleTail(drawsBack, QStringLiteral(" Prediction Using The Past "));
    // Any nonzero AllNumbers, not only -1, takes this branch. It draws curves for positions
    // 1..Pick only, with no bonus curves and a single title.
    if (BallFilters.AllNumbers != 0) {
        ChartTitle(c, QStringLiteral("LOWESS Generic Curve Fitting Algorithm For All Numbers: Projected ") + tail, -40);
        for (int k = 1; k <= Pick(); ++k)
            LowessCurve(c, BallChartSeries[size_t(k)], QStringLiteral("Lowess B%1").arg(k));
        return;
    }
    for (int k = 1; k <= 14; ++k) {
        if (!Selected(k) || (k <= 12 && Pick() < k))
            continue;
        // The hover sentences name the ball from the selector, so the bonus curves
        // carry a position tag they recognise.
        LowessCurve(c, BallChartSeries[size_t(k)], QStringLiteral("Lowess B%1").arg(k <= 12 ? k : 7));
        const QString who = k <= 12 ? QStringLiteral("Ball %1").arg(k) : QStringLiteral("BonusBall %1").arg(k - 12);
        ChartTitle(c, QStringLiteral("LOWESS Generic Curve Fitting Algorithm For ") + who + QStringLiteral(": Projected ")
                          + tail,
                   k == 1 ? -40 : -10);
    }
}

void BestZoneLayers(XYChart& c)
{
    // Best zones need the option on, a position view, and no bonus ball chosen.
    if (GraphOptions.ShowBestZones != -1 || BallFilters.AllNumbers != 0 || BallFilters.BonusBall1 != 0
        || BallFilters.BonusBall2 != 0)
        return;
    int position = 0;
    // With several positions chosen, the highest one wins. With none, position stays 0,
    // BestZonesFor returns no mid and nothing is drawn.
    for (int k = 1; k <= 12; ++k)
        if (BallFilters.Ball[size_t(k)] == -1)
            position = k;
    const BestZones z = BestZonesFor(position, CurrentGame.Pick, CurrentGame.Pool);
    if (z.mid == 0)
        return;
    c.yAxis()->addMark(z.mid, 0x800080, QStringLiteral("Mid"), QString(), 8)->setLineWidth(2);
    for (const BestZone& b : z.zones)
        c.yAxis()->addZone(b.from, b.to, b.best ? 0xEE80FF80u : 0x80FF9999u);
}

void LowessYTitle(XYChart& c)
{
    const QString bold = QStringLiteral("arialbd.ttf");
    if (BallFilters.AllNumbers == -1) {
        c.yAxis()->setTitle(Lang(13405, int16_t(CurrentGame.Pick)), bold, 8, TextColor);
        return;
    }
    TextBox* t = nullptr;
    // Each matching setTitle replaces the one before it, so the last chosen entry names the axis,
    // in the order bonus 1, bonus 2, positions 1..12. A null t means nothing was chosen and there
    // is nothing to move.
    if (BallFilters.BonusBall1 == -1)
        t = c.yAxis()->setTitle(Lang(13406, 1), bold, 8, TextColor);
    if (BallFilters.BonusBall2 == -1)
        t = c.yAxis()->setTitle(Lang(13406, 2), bold, 8, TextColor);
    for (int k = 1; k <= 12; ++k)
        if (BallFilters.Ball[size_t(k)] == -1)
            t = c.yAxis()->setTitle(Lang(13407, int16_t(k)), bold, 8, TextColor);
    if (t)
        t->setPos(2, 0);
}

} // namespace

std::vector<double> LowessWorkingSeries(int ball, int drawsBack)
{
    Series w = PastDrawsWindow(ball, drawsBack);
    // Positions pass their own number, while the two bonus slots pass 99 and 100.
    GetBallRegressionValue(w, ball <= 12 ? ball : ball == kBonusBall1Slot ? 99 : 100);
    // Unless trimming is on (-1), the ball's NextValue from BallPredictionStats is appended after
    // the past-draws window as the "+1" point named in the x title.
    if (GraphOptions.LowessTrim != -1)
        w.push_back(BallPredictionStats[size_t(ball)].NextValue);
    return w;
}

ChartResult MakeChart_Lowess_Past_50_Draws(int Width, int Height, int PlotWidth, int PlotHeight, int DrawsBack)
{
    IXO_TRACE("ModLowess", QStringLiteral("MakeChart_Lowess_Past_50_Draws(%1)").arg(DrawsBack));
    // With no draws or a DrawsBack below 1, an empty result is returned before the shared series
    // are touched.
    if (DrawStats.DrawCount == 0 || DrawsBack < 1)
        return {};
    // Every slot is cleared first, so any slot the loop below does not rebuild starts out empty.
    for (auto& s : BallChartSeries)
        s.clear();
    ChartLabels.clear();

    // Series are built for every slot, chosen or not, because the all-numbers view and the
    // statistics may need any of them.
    for (int k = 1; k <= 14; ++k)
        BallChartSeries[size_t(k)] = LowessWorkingSeries(k, DrawsBack);
    // The tables are filled only when the file holds at least DrawsBack draws. Bonus tables follow
    // the game's bonus flags, not the selection.
    if (DrawStats.DrawCount >= DrawsBack) {
        for (int k = 1; k <= 12; ++k)
            if (BallFilters.Ball[size_t(k)] == -1 && CurrentGame.Pick >= k)
                FillLowessTable(k, DrawsBack);
        if (CurrentGame.BB1 == 1)
            FillLowessTable(kBonusBall1Slot, DrawsBack);
        if (CurrentGame.BB2 == 1)
            FillLowessTable(kBonusBall2Slot, DrawsBack);
    }
    ChartLabels = PredictionLabels(DrawsBack);

    // Statistics of the series shown: the last selected ball's, or every shown
    // series together in the "All Numbers" view.
    if (!AnySelected())
        BallFilters.AllNumbers = -1;
    Series shown;
    // The last chosen slot's series wins. An AllNumbers of -1 replaces it with every shown ball
    // joined, bonus balls included.
    for (int k = 1; k <= 14; ++k)
        if (Selected(k))
            shown = BallChartSeries[size_t(k)];
    if (BallFilters.AllNumbers == -1)
        shown = Joined(ShownBalls(true));
    const PredictionStatsRecord st = StorePredictionStats(shown);

    // The chart is drawn 80 pixels narrower than the width the caller gives.
    return Passes(Width - 80, Height, kHotSpotTemplate, [&](XYChart& c, bool large) {
        // The enlarged plot takes its size from the window size that window publishes; the main
        // plot uses the caller's plot size.
        if (large)
            Plot(c, 40, 50, GraphOptions.LargeGraphWidth - 70, GraphOptions.LargeGraphHeight - 150);
        else
            Plot(c, 45, 30, PlotWidth - 16, PlotHeight);
        if (BallFilters.AllNumbers == -1)
            AllNumbersLayers(c);
        else
            SelectedLayers(c, DrawsBack);
        // A band from drawsBack - 1 to drawsBack marks the last step, where the projected point
        // sits.
        c.xAxis()->addZone(DrawsBack - 1, DrawsBack, Yellows1());
        LowessCurvesAndTitles(c, DrawsBack);
        BestZoneLayers(c);
        ValueMarks(c, st);
        Scales(c, st, DrawsBack);
        XLabelStyle(c);
        // Above 70 draws back the step of 2 thins out the x labels so they do not crowd.
        if (DrawsBack > 70)
            c.xAxis()->setLabelStep(2, 0, 0);
        LowessYTitle(c);
        XTitle(c, DrawsBack);
    });
}

// ---- placement counts ----

PlacementCountTables MakePlacementCountTables(int pick, int pool)
{
    PlacementCountTables t;
    // Every table, the unused index 0 included, starts as 151 zeros, so bad input still gives
    // tables of full length.
    for (auto& p : t)
        p.assign(kMaxPlacementNumber + 1, 0);
    NormalDistTable rows;
    // A pick or pool out of range returns the zero tables without reading the distribution.
    if (pick < 1 || pick > 12 || pool < 1 || pool > 32767)
        return t;
    GetNormalDistTable(int16_t(pick), int16_t(pool), rows);
    // n is bounded by the pool, by 150 and by the rows returned. A pool of 49 fills numbers 1..49,
    // while a pool of 200 stops at 150.
    for (int n = 1; n <= pool && n <= kMaxPlacementNumber && n < rows.size(); ++n)
        for (int p = 1; p <= 12; ++p) {
            const int64_t v = PlacementField(rows[n], p);
            // Negative fields are skipped and leave their entry at 0.
            if (v >= 0)
                t[size_t(p)][size_t(n)] = v;
        }
    return t;
}

PlacementSeries PlacementWorkingSeries(int position, int drawsBack, const PlacementCountTables& tables)
{
    PlacementSeries r;
    // Bonus slots and any other value outside 1..12 return empty vectors, since the tables hold
    // positions only.
    if (position < 1 || position > 12)
        return r;
    Series w = PastDrawsWindow(position, drawsBack);
    if (GraphOptions.LowessTrim != -1) {
        // With trimming off, the window's projected value is appended, or 0 when there is none.
        // Entry 0 of a table is never filled, so that point reads a count of 0.
        const std::optional<double> next = ProjectedValue(MeasureWindow(w));
        w.push_back(next ? *next : 0.0);
    }
    const auto& table = tables[size_t(position)];
    r.counts.reserve(w.size());
    r.numbers.reserve(w.size());
    for (double v : w) {
        if (std::isnan(v)) {
            r.counts.push_back(NoValue);
            r.numbers.push_back(0);
            continue;
        }
        // Example: under the default rounding mode 23.5 rounds to 24 and 22.5 to 22, and the count
        // is the table entry for that number.
        const double n = std::nearbyint(v);   // halves to even
        // NaN and numbers outside 0..150 both become NoValue with a number of 0, so counts and
        // numbers stay the same length as the window.
        const bool inTable = n >= 0 && n <= kMaxPlacementNumber;
        r.counts.push_back(inTable ? double(table[size_t(n)]) : NoValue);
        r.numbers.push_back(inTable ? int(n) : 0);
    }
    return r;
}

BestZones BestZonesFor(int position, int pick, int pool)
{
    BestZones z;
    // A position beyond the pick, or an empty pool, gives no mid and no zones.
    if (position < 1 || position > 12 || position > pick || pool < 1)
        return z;
    const PlacementCountTables t = MakePlacementCountTables(pick, pool);
    int64_t best = 0;
    for (int n = 1; n <= pool && n <= kMaxPlacementNumber; ++n)
        if (t[size_t(position)][size_t(n)] > best) {
            best = t[size_t(position)][size_t(n)];
            z.mid = n;
        }
    if (z.mid == 0)
        return z;
    // The best zone spans mid ± 10, kept within 1..pool. Example: pool 49 with mid 40 gives lo 30
    // and hi 49, so zone [1,30] is plain, [30,49] is best, and there is none above. Mid 5 gives lo
    // 1 and hi 15, so there is no lower zone.
    const int lo = std::max(1, z.mid - 10);
    const int hi = std::min(pool, z.mid + 10);
    if (lo > 1)
        z.zones.push_back({1, double(lo), false});
    if (hi > lo)
        z.zones.push_back({double(lo), double(hi), true});
    if (pool > hi)
        z.zones.push_back({double(hi), double(pool), false});
    return z;
}

// ---- placement-count chart ----

namespace {

void PlacementLayers(XYChart& c, const std::vector<int>& numbers, bool large)
{
    const bool markers = GraphOptions.ShowNumberMarkers == -1;
    QStringList drawn;
    // Each number becomes one label text, in point order, and is attached below as extra field 0.
    for (int n : numbers)
        drawn << QString::number(n);
    for (int k = 1; k <= Pick(); ++k) {
        // Only chosen positions up to the pick are drawn.
        if (BallFilters.Ball[size_t(k)] != -1)
            continue;
        const Series& s = BallChartSeries[size_t(k)];
        LineLayer* series = c.addLineLayer2(Overlay, 0);
        // Position 1 has its own moving layers, whose labels and wider lines appear only in the
        // enlarged chart. Every other position uses MovingLayers.
        if (k == 1) {
            // Position 1's moving layers look the same with and without markers.
            if (GraphOptions.ShowMovingMin == -1) {
                LineLayer* l = c.addLineLayer({}, -1, QString(), 0);
                l->addDataSet(ArrayMath(s).movMin(1.5).result(), Reds(3), QStringLiteral("movMinBall 1"));
                if (large) {
                    l->setDataLabelStyle(QStringLiteral("arialbd.ttf"), 8, Reds(3), 0);
                    l->setLineWidth(2);
                }
            }
            if (GraphOptions.ShowMovingAvg == -1) {
                LineLayer* l = c.addLineLayer({}, -1, QString(), 0);
                l->addDataSet(ArrayMath(s).movAvg(1.5).result(), Greys(2), QStringLiteral("movAvgBall 1"));
                if (large) {
                    l->setDataLabelStyle(QString(), 8, Greys(2), 0);
                    l->setLineWidth(2);
                }
            }
            if (GraphOptions.ShowMovingMax == -1) {
                LineLayer* l = c.addLineLayer2(Overlay, 0);
                DataSet* d = l->addDataSet(ArrayMath(s).movMax(1.5).result(), Teals2(), QStringLiteral("movMaxBall 1"));
                d->setDataSymbol(DiamondSymbol, 8, -1, -1, 1);
                if (large) {
                    l->setDataLabelStyle(QString(), 8, Teals2(), 0)->setPos(0, 25);
                    l->setLineWidth(2);
                }
            }
        } else {
            MovingLayers(c, s, markers, QStringLiteral("movMinBall 1"), QStringLiteral("movAvgBall 1"),
                         QStringLiteral("movMaxBall 1"));
        }
        // The values are placement counts whether or not markers show: the hover
        // reads them as counts under this name, never as ball numbers.
        DataSet* d = series->addDataSet(s, Greys(1), QStringLiteral("LBallND %1").arg(k));
        if (markers)
            d->setDataSymbol(CircleSymbol, k == 9 ? 9 : 8, White(), -1, 1);
        // The series line is 4 pixels wide in the enlarged chart and 1 in the main one.
        series->setLineWidth(large ? 4 : 1);
        // Each point carries the number drawn, in its label and as the fourth hover field.
        series->addExtraField(drawn);
        series->setDataLabelFormat(QStringLiteral("{field0}"));
        series->setDataLabelStyle(QString(), 8, TextColor, 0)->setAlignment(TopCenter);
        series->finish();
    }
}

void PlacementCurvesAndTitles(XYChart& c, int drawsBack)
{
    // As in the past-draws chart, these writes go to the shared options and stay set.
    GraphOptions.ShowTrendLine = -1;
    GraphOptions.LineWidth = 2;
    const QString tail = TitleTail(drawsBack, QStringLiteral(" using the past "));
    for (int k = 1; k <= Pick(); ++k) {
        if (BallFilters.Ball[size_t(k)] != -1)
            continue;
        // The curves are tagged "LowessND Bk", unlike the "Lowess Bk" tags of the past-draws
        // chart.
        LowessCurve(c, BallChartSeries[size_t(k)], QStringLiteral("LowessND B%1").arg(k));
        ChartTitle(c,
                   QStringLiteral("Normal distribution VS past results with LOWESS for ball %1: Projected ").arg(k)
                       + tail,
                   -10);
    }
}

void PlacementYTitle(XYChart& c)
{
    const QString bold = QStringLiteral("arialbd.ttf");
    if (BallFilters.AllNumbers == -1) {
        // In the all-numbers view the axis is titled only for picks 2..12.
        if (CurrentGame.Pick >= 2 && CurrentGame.Pick <= 12)
            c.yAxis()->setTitle(QStringLiteral("Balls 1 to %1").arg(CurrentGame.Pick), bold, 8, TextColor);
        return;
    }
    TextBox* t = nullptr;
    if (BallFilters.BonusBall1 == -1)
        t = c.yAxis()->setTitle(QStringLiteral("Numbers drawn as bonus ball 1"), bold, 8, TextColor);
    if (BallFilters.BonusBall2 == -1)
        t = c.yAxis()->setTitle(QStringLiteral("Numbers drawn as bonus ball 2"), bold, 8, TextColor);
    for (int k = 1; k <= 12; ++k)
        if (BallFilters.Ball[size_t(k)] == -1)
            t = c.yAxis()->setTitle(QStringLiteral("Position %1 Appearances (Entire Draw)").arg(k),
                                    QStringLiteral("arial.ttf"), 8, TextColor);
    if (t)
        t->setPos(2, 0);
}

} // namespace

ChartResult MakeChart_Lowess_Past_ND(int Width, int Height, int PlotWidth, int PlotHeight, int DrawsBack)
{
    IXO_TRACE("ModLowess", QStringLiteral("MakeChart_Lowess_Past_ND(%1)").arg(DrawsBack));
    if (DrawStats.DrawCount == 0 || DrawsBack < 1)
        return {};
    // The tables are built once per chart from the current game and are read by every position.
    const PlacementCountTables tables = MakePlacementCountTables(CurrentGame.Pick, CurrentGame.Pool);

    // Positions only: the placement odds hold no counts for bonus balls, so their
    // series are neither built nor drawn.
    std::vector<int> numbers;
    for (int k = 1; k <= 12; ++k) {
        PlacementSeries p = PlacementWorkingSeries(k, DrawsBack, tables);
        BallChartSeries[size_t(k)] = std::move(p.counts);
        // numbers ends up holding the drawn numbers of the highest chosen position.
        if (BallFilters.Ball[size_t(k)] == -1)
            numbers = std::move(p.numbers);
    }
    // Tables are filled for every position up to the pick, chosen or not, and for the game's bonus
    // balls, but only when the file holds at least DrawsBack draws.
    if (DrawStats.DrawCount >= DrawsBack) {
        for (int k = 1; k <= Pick(); ++k)
            FillLowessNDTable(k, DrawsBack);
        if (CurrentGame.BB1 == 1)
            FillLowessNDTable(kBonusBall1Slot, DrawsBack);
        if (CurrentGame.BB2 == 1)
            FillLowessNDTable(kBonusBall2Slot, DrawsBack);
    }
    ChartLabels = PredictionLabels(DrawsBack);

    Series shown;
    bool any = false;
    for (int k = 1; k <= 12; ++k)
        if (BallFilters.Ball[size_t(k)] == -1) {
            shown = BallChartSeries[size_t(k)];
            any = true;
        }
    // The view switches to all numbers only when neither a position nor a bonus ball is chosen. It
    // writes the shared filter and joins the positions, leaving bonus balls out. A lone bonus
    // choice leaves shown empty.
    if (!any && !AnySelected()) {
        BallFilters.AllNumbers = -1;
        shown = Joined(ShownBalls(false));
    }
    const PredictionStatsRecord st = StorePredictionStats(shown);

    // This uses the same pass structure as the past-draws chart, with the placement hot-spot
    // template. The callback adds no best zones and no label step.
    return Passes(Width - 80, Height, kHotSpotTemplateND, [&](XYChart& c, bool large) {
        if (large)
            Plot(c, 80, 24, GraphOptions.LargeGraphWidth - 140, GraphOptions.LargeGraphHeight - 100);
        else
            Plot(c, 65, 30, PlotWidth - 70, PlotHeight);
        // The layers come first, then the band, the curves and the marks, so ValueMarks reads the
        // LineWidth that PlacementCurvesAndTitles has just set.
        PlacementLayers(c, numbers, large);
        c.xAxis()->addZone(DrawsBack - 1, DrawsBack, Yellows1());
        PlacementCurvesAndTitles(c, DrawsBack);
        ValueMarks(c, st);
        Scales(c, st, DrawsBack);
        XLabelStyle(c);
        PlacementYTitle(c);
        XTitle(c, DrawsBack);
    });
}

} // namespace ixo
