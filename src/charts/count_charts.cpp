/*
 * Builds the number-count charts: total appearances per number, draws since each number was last
 * seen, a signed next-due value, per-position distributions from the placement odds table, and a
 * pyramid of the ten highest counts for one position. Each builder reads ball filter flags to
 * choose which ball, bonus ball or all-numbers series to show. It fills a Series with one slot per
 * number, using NoValue where nothing is known. Most builders hand a build lambda to RunPasses, so
 * the same steps draw both the main and the enlarged chart. GraphStats is the shared text record
 * that WriteStats fills and ResetChartState clears, and ShowChart passes finished pictures to the
 * viewers.
 */
#include "charts/count_charts.h"
#include "charts/chart_frame.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <functional>

#include "chartkit/chart.h"
#include "chartkit/chartviewer.h"
#include "core/color_palette.h"
#include "core/core_state.h"
#include "core/game_catalogue.h"
#include "core/language.h"
#include "core/number_text.h"
#include "core/run_flags.h"
#include "database/draw_stats.h"
#include "mainwindow/graph_options.h"
#include "odds/placement_odds.h"

namespace ixo {

// WriteStats overwrites this record on every call. After several passes or layers it holds the
// texts of the last series written.
GraphStatsRecord GraphStats;

void ResetChartState()
{
    // Value-initialisation clears every statistics text at once.
    GraphStats = GraphStatsRecord{};
}

void ShowChart(const ChartResult& result, chartkit::ChartViewer* viewer, chartkit::ChartViewer* largeViewer)
{
    // A default ChartResult, as returned when there are no draws, changes neither viewer.
    if (!result.drawn)
        return;
    // A null viewer is skipped. The main viewer is made visible only together with its new
    // picture.
    if (viewer) {
        viewer->setChart(result.main.image, result.main.map);
        viewer->setVisible(true);
    }
    // The large viewer gets a picture only when the enlarged pass ran, and it is not made visible
    // here.
    if (result.hasLarge && largeViewer)
        largeViewer->setChart(result.large.image, result.large.map);
}

namespace {

using namespace chartkit;
using namespace chartframe;

// The bar or line layer of the count chart frame.
void FrameLayer(XYChart& c, const Series& s, const QString& tag)
{
    // Any GraphStyle other than Bar or Line adds no data layer, which leaves only the frame, marks
    // and labels.
    if (GraphOptions.GraphStyle == QLatin1String("Bar")) {
        BarLayer* bar = c.addBarLayer(s, 0x1000FFFF, tag, 0);
        // The data label colour comes from a zone split at y = 0, so labels on either side of zero
        // differ in colour.
        const Color zone = bar->yZoneColor(0, 0xCCFF00, 0x000000);
        bar->setDataLabelStyle(QStringLiteral("arial.ttf"), 8, zone, 90)->setPos(0, -2);
        bar->setBarShape(SoftLightingShape, -1, -1);
        bar->finish(bar);
        bar->finish();
    } else if (GraphOptions.GraphStyle == QLatin1String("Line")) {
        // The layer starts empty, and the series is added as a named data set so its colour,
        // circle symbols and hover tag can be set on that set.
        LineLayer* line = c.addLineLayer(Series{}, -1, QString(), 0);
        DataSet* ds = line->addDataSet(s, Pal(ColorPallette.Blues[1], "&H0099FF"), tag);
        ds->setDataSymbol(CircleSymbol, 6, 0x0FFFFF, -1, 1);
        line->setDataLabelStyle(QStringLiteral("arial.ttf"), 8, 0x10000000, 90)->setPos(0, -2);
        line->setDataLabelFormat(QStringLiteral("{value|0}"));
        line->setLineWidth(1);
        line->finish();
    }
}

// The labels are 1-based, so a count of 3 gives "1", "2", "3". A count of 0 or less gives an empty
// list.
QStringList NumberLabels(int count)
{
    QStringList l;
    for (int n = 1; n <= count; ++n)
        l << QString::number(n);
    return l;
}

// Numbers of a bonus ball: 1 to its own pool (draw file header, else the game's
// catalogue record) when the game gives one, else 1 to Pool; never short of the
// highest number actually drawn as that bonus ball.
int BonusRange(int bonus)
{
    // The pool is sought in order from the draw file header, then the catalogue text, then the
    // main Pool. A value of zero or less moves on to the next source.
    int pool = bonus == 1 ? CurrentGame.BB1Pool : CurrentGame.BB2Pool;
    if (pool <= 0)
        pool = int(Val(bonus == 1 ? CurrentGameRecord.BB1PoolText : CurrentGameRecord.BB2PoolText));
    if (pool <= 0)
        pool = CurrentGame.Pool;
    const auto& counts = DrawStats.AppearanceCounts[size_t(bonus == 1 ? kBonus1Selection : kBonus2Selection)];
    // The scan runs down from the highest slot to just above the pool, and the first slot with a
    // non-zero count widens the range. For example, a pool of 10 with a count at 12 gives 12.
    for (int n = kNumberSlots - 1; n > pool; --n)
        if (counts[size_t(n)] > 0) {
            pool = n;
            break;
        }
    // The result is clamped to 0..99, the same range Pool uses.
    return std::clamp(pool, 0, 99);
}

Series FromCounts(const GraphCountArray& a, int pool)
{
    // Number n goes in slot n-1. Numbers past the array's end or with an empty optional stay
    // NoValue, so pool 3 with a[2] empty gives {a[1], NoValue, a[3]}.
    Series s(size_t(std::max(pool, 0)), NoValue);
    for (int n = 1; n <= pool; ++n)
        if (size_t(n) < a.size() && a[size_t(n)])
            s[size_t(n - 1)] = *a[size_t(n)];
    return s;
}

Series FromTable(const DrawStatsRecord::Table& t, int count)
{
    // This uses the same layout as FromCounts. Numbers at or above kNumberSlots stay NoValue.
    Series s(size_t(std::max(count, 0)), NoValue);
    for (int n = 1; n <= count && n < kNumberSlots; ++n)
        s[size_t(n - 1)] = t[size_t(n)];
    return s;
}

int Pool() { return std::clamp(int(CurrentGame.Pool), 0, 99); }

} // namespace

// ---- appearances ----
ChartResult MakeChart_Bar_Graph_Total_Appearances(int Width, int Height, int PlotWidth, int PlotHeight,
                                                  const QString& viewerName, const QString& picName)
{
    IXO_TRACE("Bar_Graph_Total_Appearances",
              QStringLiteral("MakeChart_Bar_Graph_Total_Appearances(%1, %2, %3, %4, %5, %6)")
                  .arg(viewerName, picName).arg(Width).arg(Height).arg(PlotWidth).arg(PlotHeight));
    // With no draws the result is empty, and ShowChart ignores it.
    if (DrawStats.DrawCount == 0)
        return {};
    // GraphCounts is refreshed before FromCounts reads it below.
    BuildNumberArrays();
    const double fs = FontSize();
    QString tag = QStringLiteral("Bar");
    Series series;
    int count = 0;
    QStringList titles;
    const auto& f = BallFilters;
    // Filters are checked in a fixed order, and each selected one overwrites series, tag and
    // count, so all numbers wins over the bonus balls and they win over the balls. Titles instead
    // accumulate for every selected filter and can stack.
    for (int k = 1; k <= 12; ++k)
        if (f.Ball[size_t(k)] == -1) {
            count = Pool();
            series = FromCounts(GraphCounts.GraphBall[size_t(k)], count);
            tag = QStringLiteral("BarB%1").arg(k);
            titles << Lang(13000, int16_t(k));
        }
    if (f.BonusBall1 == -1) {
        count = BonusRange(1);
        series = FromTable(DrawStats.AppearanceCounts[kBonus1Selection], count);
        tag = QStringLiteral("BarBB1");
        titles << Lang(13007);
    }
    if (f.BonusBall2 == -1) {
        count = BonusRange(2);
        series = FromTable(DrawStats.AppearanceCounts[kBonus2Selection], count);
        tag = QStringLiteral("BarBB2");
        titles << Lang(13008);
    }
    if (f.AllNumbers == -1) {
        count = Pool();
        series = FromCounts(GraphCounts.GraphData, count);
        tag = QStringLiteral("BarAll");
        titles << Lang(13009);
    }
    // With no filter set, count stays 0 and the series stays empty, but the labels still span the
    // whole pool.
    const QStringList labels = NumberLabels(count ? count : Pool());
    return RunPasses(Width, Height, true, [&](XYChart& c, bool large) {
        // The enlarged pass sizes its plot from the published window size, not from the caller's
        // plot size.
        if (large)
            SetPlot(c, 40, 18, GraphOptions.LargeGraphWidth - 70, GraphOptions.LargeGraphHeight - 80);
        else
            SetPlot(c, 31, 30, PlotWidth, PlotHeight);
        for (const QString& t : titles)
            Title(c, t, QStringLiteral("arialbd.ttf"), fs, Pal(ColorPallette.Greys[2], "&H999999"), 2, 3);
        // The statistics are computed inside the build, so each pass writes the same values into
        // GraphStats again.
        const Stats st = WriteStats(series);
        if (GraphOptions.ShowMaxMedMin == -1)
            AddFrameMarks(c, st);
        XLabels(c, labels, fs);
        // With AutoScale off, the axis runs from 0 to this series' maximum.
        FrameScale(c, st.max);
        FrameLayer(c, series, tag);
    });
}

// ---- draws since last seen ----
ChartResult MakeChart_Bar_Graph_LastOut(int Width, int Height, int PlotWidth, int PlotHeight)
{
    const auto& f = BallFilters;
    const int pool = Pool();
    Series values;
    int count = pool;
    // Each call replaces both the range and the values. The calls run in the order all numbers,
    // balls, bonus ball 1, bonus ball 2, so the last selected one wins.
    auto fill = [&](int row, int range) {
        count = range;
        values = FromTable(DrawStats.DrawsSinceLastSeen[size_t(row)], range);
    };
    if (f.AllNumbers == -1) fill(0, pool);
    for (int k = 1; k <= 12; ++k)
        if (f.Ball[size_t(k)] == -1) fill(k, pool);
    if (f.BonusBall1 == -1) fill(kBonus1Selection, BonusRange(1));
    if (f.BonusBall2 == -1) fill(kBonus2Selection, BonusRange(2));
    // With no filter set, values becomes NoValue across the pool, so the axis and labels still
    // span every number.
    if (values.empty())
        values.assign(size_t(count), NoValue);
    const QStringList labels = NumberLabels(count);

    struct TitleSpec { QString text; double size; int dx; };
    QList<TitleSpec> titles;
    // The draw count is added to each ball title, so 250 draws appends " 250 = " and numbered text
    // 13110.
    const QString noShow = QStringLiteral(" ") + QString::number(DrawStats.DrawCount) + QStringLiteral(" = ") + Lang(13110);
    for (int k = 1; k <= 12; ++k)
        if (f.Ball[size_t(k)] == -1) titles.append({Lang(13100, int16_t(k)) + noShow, 8, -18});
    if (f.AllNumbers == -1) titles.append({Lang(13107), 8, -25});
    if (f.BonusBall1 == -1) titles.append({Lang(13108), 8, -18});
    if (f.BonusBall2 == -1) titles.append({Lang(13109), 10, -18});
    const QString tag = QStringLiteral("BarLastOut+");

    return RunPasses(Width, Height, true, [&](XYChart& c, bool large) {
        if (large)
            SetPlot(c, 60, 30, GraphOptions.LargeGraphWidth - 100, GraphOptions.LargeGraphHeight - 110);
        else
            SetPlot(c, 41, 36, PlotWidth, PlotHeight - 6);
        c.addBarLayer2(Overlay, 0);
        for (const TitleSpec& t : titles)
            Title(c, t.text, QStringLiteral("arial.ttf"), t.size, Pal(ColorPallette.Black, "&H000000"), t.dx, 2);
        // Passing false leaves GraphSum as it was.
        const Stats st = WriteStats(values, false);
        if (GraphOptions.GraphStyle == QLatin1String("Line")) {
            LineLayer* line = c.addLineLayer(Series{}, -1, QString(), 0);
            line->setDataLabelStyle(QStringLiteral("arial.ttf"), 8, 0x10000000, 90)->setPos(0, -2);
            DataSet* ds = line->addDataSet(values, Pal(ColorPallette.Reds[1], "&HFF0099"), tag);
            ds->setDataSymbol(CircleSymbol, 6, Pal(ColorPallette.Reds[4], "&HFF0000"), -1, 1);
            line->setDataLabelFormat(QStringLiteral("{value|0}"));
            line->setLineWidth(1);
        } else if (GraphOptions.GraphStyle == QLatin1String("Bar")) {
            BarLayer* bar = c.addBarLayer(values, 0x1000FFFF, tag, 0);
            bar->setBarShape(SoftLightingShape, -1, -1);
            const Color zone = bar->yZoneColor(0, 0xCCFF00, 0x000000);
            bar->setDataLabelStyle(QStringLiteral("arial.ttf"), 8, zone, 90);
        }
        FontSize();
        if (GraphOptions.ShowMaxMedMin == -1)
            AddFrameMarks(c, st);
        XLabels(c, labels, 8);
        const double fs = FontSize();
        // All numbers gets its own y title. Otherwise every selected ball or bonus ball sets the
        // same title again, so one selection is enough for it to show.
        if (f.AllNumbers == -1) {
            c.yAxis()->setTitle(QStringLiteral("Draws Past Without Appearance"), QStringLiteral("arial.ttf"), fs,
                                TextColor);
        } else {
            for (int k = 1; k <= 14; ++k) {
                const bool set = k <= 12 ? f.Ball[size_t(k)] == -1
                                         : (k == 13 ? f.BonusBall1 == -1 : f.BonusBall2 == -1);
                if (set)
                    c.yAxis()->setTitle(QStringLiteral("Draws Count"), QStringLiteral("arialbd.ttf"), fs, TextColor)
                        ->setPos(6, 0);
            }
        }
        if (GraphOptions.AutoScale == -1) {
            c.yAxis()->setAutoScale(0, 0, 0);
            c.yAxis2()->setAutoScale(0, 0, 0);
        } else {
            // Never cut the highest bar nor turn the axis over.
            c.yAxis()->setLinearScale(0, std::max(st.max, 1.0), 0);
        }
    });
}

// ---- next due ----
ChartResult MakeChart_Bar_Graph_Make_Next_Due(int Width, int Height, int PlotWidth, int PlotHeight)
{
    const auto& f = BallFilters;
    const int pool = Pool();
    Series values;
    int count = pool;
    QString plus, minus;
    QStringList titles;
    // Each selected series replaces values, count and the plus and minus tags, while titles
    // accumulate. The last selected, in the order all numbers, balls, bonus 1, bonus 2, decides
    // the series.
    auto fill = [&](int row, int range, const QString& p, const QString& m, const QString& title) {
        count = range;
        values.assign(size_t(range), NoValue);
        // Each value comes from NextDueValue on the number's appearance count and its draws since
        // last seen, read back as a number with Val. Numbers at or past kNumberSlots stay NoValue.
        for (int n = 1; n <= range && n < kNumberSlots; ++n)
            values[size_t(n - 1)] = Val(NextDueValue(DrawStats.AppearanceCounts[size_t(row)][size_t(n)],
                                                     DrawStats.DrawsSinceLastSeen[size_t(row)][size_t(n)]));
        plus = p;
        minus = m;
        titles << title;
    };
    if (f.AllNumbers == -1)
        fill(0, pool, QStringLiteral("BarNextDue+"), QStringLiteral("BarNextDue-"), Lang(13200));
    for (int k = 1; k <= 12; ++k)
        if (f.Ball[size_t(k)] == -1)
            fill(k, pool, QStringLiteral("BarNextDueB%1+").arg(k), QStringLiteral("BarNextDueB%1-").arg(k),
                 Lang(13201, int16_t(k)));
    if (f.BonusBall1 == -1)
        fill(kBonus1Selection, BonusRange(1), QStringLiteral("BarNextDueBB1+"), QStringLiteral("BarNextDueBB1-"),
             Lang(13208));
    if (f.BonusBall2 == -1)
        fill(kBonus2Selection, BonusRange(2), QStringLiteral("BarNextDueBB2+"), QStringLiteral("BarNextDueBB2-"),
             Lang(13209));
    if (values.empty())
        values.assign(size_t(count), NoValue);
    const QStringList labels = NumberLabels(count);
    // The values are split by sign into two full-length series, each passed NoValue as its fill,
    // so every bar of either sign stays at its own number.
    Series gez = ArrayMath(values).selectGEZ(NoValue).result();
    Series ltz = ArrayMath(values).selectLTZ(NoValue).result();

    return RunPasses(Width, Height, true, [&](XYChart& c, bool large) {
        if (large)
            SetPlot(c, 60, 30, GraphOptions.LargeGraphWidth - 100, GraphOptions.LargeGraphHeight - 110);
        else
            SetPlot(c, 44, 28, PlotWidth - 20, PlotHeight);
        // The kit draws a later layer over an earlier one and gives the hover to the
        // topmost: the signed bars and points are added after the full bar layer and
        // the line of all values, so that their colours show and their plus and minus
        // tags reach the hover sentences.
        const bool bar = GraphOptions.GraphStyle == QLatin1String("Bar");
        const bool line = GraphOptions.GraphStyle == QLatin1String("Line");
        if (bar) {
            BarLayer* full = c.addBarLayer(values, 0x1000FFFF, QStringLiteral("BarNextDue"), 0);
            full->setBarShape(SoftLightingShape, -1, -1);
            const Color zone = full->yZoneColor(0, 0xCCFF00, 0x000000);
            full->setDataLabelStyle(QStringLiteral("arial.ttf"), 8, zone, 90);
            full->finish(full);
        }
        // This overlay is created in both styles, but it receives data sets only in Bar style.
        BarLayer* signedBars = c.addBarLayer2(Overlay, 0);
        for (const QString& t : titles)
            Title(c, t, QStringLiteral("arial.ttf"), 8, Pal(ColorPallette.Greys[2], "&H999999"), -22, 2);
        LineLayer* line1 = nullptr;
        LineLayer* line2 = nullptr;
        if (line) {
            line2 = c.addLineLayer(Series{}, -1, QString(), 0);
            line1 = c.addLineLayer(Series{}, -1, QString(), 0);
            line1->setDataLabelStyle(QStringLiteral("arial.ttf"), 8, 0x10000000, 90)->setPos(0, -2);
        }
        if (bar) {
            // In Bar style the plus and minus tags travel as data names, while the data set names
            // stay empty.
            signedBars->addDataSet(gez, 0xF666FF, QString())->setDataName(plus);
            signedBars->addDataSet(ltz, 0xFF6600, QString())->setDataName(minus);
        }
        if (line) {
            line2->addDataSet(values, Pal(ColorPallette.Reds[1], "&HFF0099"), plus)
                ->setDataSymbol(CircleSymbol, 6, Pal(ColorPallette.Reds[4], "&HFF0000"), -1, 1);
            line1->addDataSet(gez, Pal(ColorPallette.Blues[4], "&H0000FF"), plus)
                ->setDataSymbol(CircleSymbol, 6, Pal(ColorPallette.Blues[4], "&H0000FF"), -1, 1);
            line1->addDataSet(ltz, Pal(ColorPallette.Reds[4], "&HFF0000"), minus)
                ->setDataSymbol(CircleSymbol, 6, Pal(ColorPallette.Reds[4], "&HFF0000"), -1, 1);
            line1->setDataLabelFormat(QStringLiteral("{value|0}"));
            line1->setLineWidth(2);
            line1->finish();
        }
        // These statistics cover the unsplit values, so the marks span both signs.
        const Stats st = WriteStats(values);
        const double fs = FontSize();
        if (GraphOptions.ShowMaxMedMin == -1)
            AddFrameMarks(c, st);
        XLabels(c, labels, fs);
        c.addText(772, 242, QStringLiteral("Ixo V5"), QString(), 8, TextColor, TopLeft, 0, false)->setFontColor(0xDCDCDC);
        c.yAxis2()->syncAxis(c.yAxis(), 1, 0);
        c.yAxis()->setTitle(QStringLiteral("-  Draw Count  +"), QStringLiteral("arialbd.ttf"), fs, TextColor);
        // The scale stays automatic in both branches, and only the extension and zero-affinity
        // arguments differ.
        if (GraphOptions.AutoScale == -1) {
            c.yAxis()->setAutoScale(0.1, 0.1, 0.8);
            c.yAxis2()->setAutoScale(0, 0, 0);
        } else {
            c.yAxis()->setAutoScale(0, 0.1, 0.4);
        }
    });
}

// ---- statistics window position chart ----
ChartResult MakeChart_Bar_Graph_Total_Appearances_7(int Width, int Height, int PlotWidth, int PlotHeight,
                                                    const BallFilterFlags& f)
{
    // With no draws the result is empty.
    if (DrawStats.DrawCount == 0)
        return {};
    BuildNumberArrays();
    const double fs = FontSize();
    QString tag = QStringLiteral("Bar");
    Series series;
    // count starts at the pool, so the labels span it even when no filter is set.
    int count = Pool();
    // This is a local copy. Selecting all numbers forces it on for this chart only and leaves
    // GraphOptions unchanged.
    int16_t autoScale = GraphOptions.AutoScale;
    struct TitleSpec { QString text; double size; };
    QList<TitleSpec> titles;
    for (int k = 1; k <= 12; ++k)
        if (f.Ball[size_t(k)] == -1) {
            count = Pool();
            series = FromCounts(GraphCounts.GraphBall[size_t(k)], count);
            tag = QStringLiteral("BarB%1").arg(k);
            // Ball titles use size 8 up to ball 8 and the ball number after that, so ball 10 is
            // drawn at size 10.
            titles.append({QStringLiteral("Ball %1").arg(k), k <= 8 ? 8.0 : double(k)});
        }
    if (f.BonusBall1 == -1) {
        count = BonusRange(1);
        series = FromTable(DrawStats.AppearanceCounts[kBonus1Selection], count);
        tag = QStringLiteral("BarBB1");
        titles.append({QStringLiteral("Bonus Ball"), 8});
    }
    if (f.BonusBall2 == -1) {
        count = BonusRange(2);
        series = FromTable(DrawStats.AppearanceCounts[kBonus2Selection], count);
        tag = QStringLiteral("BarBB2");
        titles.append({QStringLiteral("Bonus Ball 2"), fs});
    }
    if (f.AllNumbers == -1) {
        count = Pool();
        series = FromCounts(GraphCounts.GraphData, count);
        tag = QStringLiteral("BarAll");
        titles.append({QStringLiteral("All Numbers"), fs});
        autoScale = -1;
    }
    const QStringList labels = NumberLabels(count);
    const ColorArg black = Pal(ColorPallette.Black, "&H000000");

    // This chart has a single pass, so hasLarge stays false.
    ChartResult r;
    r.drawn = true;
    XYChart c(Width, Height, BackgroundColor, Transparent, 0);
    const Color gradient = c.linearGradientColor(60, 40, 60, 280, 0xEEEEFF, 0xFEFEFE, false);
    // A vertical gradient fills the plot background, and the second colour alternates as usual.
    SetPlot(c, 30, 20, PlotWidth, PlotHeight, gradient, 0xF8F8F8);
    for (const TitleSpec& t : titles)
        Title(c, t.text, QStringLiteral("arialbd.ttf"), t.size, black, 0, 0);
    const Stats st = WriteStats(series);
    if (GraphOptions.ShowMaxMedMin == -1) {
        AddFrameMarks(c, st);
        c.yAxis()->setAutoScale(0.1, 0.1, 0.8);
    }
    XLabels(c, labels, fs)->setFontColor(black);
    if (autoScale == -1) {
        c.yAxis()->setAutoScale(0.1, 0, 0);
        c.yAxis2()->setAutoScale(0.1, 0, 0);
    } else {
        // With AutoScale off, the axis runs from 0.1 up to the series maximum.
        c.yAxis()->setLinearScale(0.1, st.max, 0);
    }
    c.yAxis2()->syncAxis(c.yAxis(), 1, 0);
    BarLayer* bar = c.addBarLayer(series, 0x1000FFFF, tag, 0);
    const Color zone = bar->yZoneColor(0, 0xCCFF00, 0x000000);
    bar->setDataLabelStyle(QStringLiteral("arial.ttf"), 8, zone, 90)->setPos(0, -2);
    bar->setBarShape(SoftLightingShape, -1, -1);
    r.main = Render(c);
    return r;
}

ChartResult MakeChart_Bar_Graph_Total_Appearances_7(int Width, int Height, int PlotWidth, int PlotHeight)
{
    return MakeChart_Bar_Graph_Total_Appearances_7(Width, Height, PlotWidth, PlotHeight, BallFilters);
}

// ---- normal distribution ----
namespace {

// Column k (1..12) of the placement odds rows, numbers 1..Pool; missing fields empty.
std::array<Series, 13> PositionColumns(PlacementResult* served = nullptr)
{
    // Every column starts as Pool NoValue slots. Column 0 is never filled.
    std::array<Series, 13> cols;
    const int pool = std::max(int(CurrentGame.Pool), 0);
    for (auto& c : cols)
        c.assign(size_t(pool), NoValue);
    NormalDistTable table;
    // When served is given, it receives the lookup result so the caller can tell how the table was
    // obtained.
    const PlacementResult res = GetNormalDistTable(CurrentGame.Pick, CurrentGame.Pool, table);
    if (served)
        *served = res;
    // Row n belongs to number n, and field k-1 holds position k. Empty rows and missing fields
    // stay NoValue, so a row of 5 fields fills only columns 1..5.
    for (int n = 1; n <= pool && n < table.size(); ++n) {
        const QString row = table[n];
        if (row.isEmpty())
            continue;
        const QStringList fields = row.split(u'|');
        for (int k = 1; k <= 12 && k <= fields.size(); ++k)
            cols[size_t(k)][size_t(n - 1)] = Val(fields[k - 1]);
    }
    return cols;
}

} // namespace

ChartResult MakeChart_Bar_Graph_Normal_Distribution(int Width, int Height, int PlotWidth, int PlotHeight)
{
    if (DrawStats.DrawCount == 0)
        return {};
    BuildNumberArrays();
    const double fs = FontSize();
    const std::array<Series, 13> cols = PositionColumns();
    QString tag = QStringLiteral("Bar");
    Series series;
    QStringList titles;
    // The last selected ball sets the series and tag, while titles accumulate. With no ball
    // selected the series stays empty and the labels still span the pool.
    for (int k = 1; k <= 12; ++k)
        if (BallFilters.Ball[size_t(k)] == -1) {
            tag = QStringLiteral("NormalDistributionBarB%1").arg(k);
            series = cols[size_t(k)];
            titles << Lang(13300, int16_t(k));
        }
    const QStringList labels = NumberLabels(Pool());
    return RunPasses(Width, Height, true, [&](XYChart& c, bool large) {
        if (large)
            SetPlot(c, 60, 100, GraphOptions.LargeGraphWidth - 130, GraphOptions.LargeGraphHeight - 180);
        else
            SetPlot(c, 50, 50, PlotWidth, PlotHeight, 0xFEFEFE);
        for (const QString& t : titles)
            Title(c, t, QStringLiteral("arial.ttf"), fs, Pal(ColorPallette.Greys[2], "&H999999"), -25, 3);
        const Stats st = WriteStats(series);
        if (GraphOptions.ShowMaxMedMin == -1) {
            AddFrameMarks(c, st);
            c.yAxis()->setAutoScale(0.1, 0.1, 0.8);
        }
        XLabels(c, labels, fs);
        FrameScale(c, st.max);
        FrameLayer(c, series, tag);
    });
}

ChartResult MakeChart_Bar_Graph_Normal_Distribution_Layered(int Width, int Height, int PlotWidth, int PlotHeight)
{
    if (DrawStats.DrawCount == 0)
        return {};
    BuildNumberArrays();
    const double fs = FontSize();
    const std::array<Series, 13> cols = PositionColumns();
    const QStringList labels = NumberLabels(Pool());
    // One colour per position. Slot 0 is unused because layers start at 1.
    static const Color colours[13] = {0, 0x0FFFFF, 0xC000C0, 0xFF80FF, 0x8000000F, 0x000000, 0xC0C0C0,
                                      0xFF0F00, 0xFF0000, 0xFFFF00, 0x0000FF, 0xFF0FFF, 0x0FFFFF};
    // One curve is drawn per picked ball, at most 12.
    const int layers = std::clamp(int(CurrentGame.Pick), 0, 12);
    return RunPasses(Width, Height, true, [&](XYChart& c, bool large) {
        if (large)
            SetPlot(c, 60, 100, GraphOptions.LargeGraphWidth - 130, GraphOptions.LargeGraphHeight - 180);
        else
            SetPlot(c, 50, 50, PlotWidth, PlotHeight, 0xFEFEFE);
        // This runs inside the build and changes the global BallFilters during the first pass. All
        // numbers becomes ball 1, and the enlarged pass sees the change already made.
        if (BallFilters.AllNumbers == -1) {
            BallFilters.Ball[1] = -1;
            BallFilters.AllNumbers = 0;
        }
        Title(c, QStringLiteral("Normal Distribution of all numbers layered"), QStringLiteral("arial.ttf"), fs,
              Pal(ColorPallette.Greys[2], "&H999999"), -25, 3);
        c.yAxis2()->syncAxis(c.yAxis(), 1, 0);
        Stats st;
        // After the loop, st and GraphStats hold the last layer's statistics, and that layer's
        // maximum sets the fixed scale.
        for (int k = 1; k <= layers; ++k) {
            st = WriteStats(cols[size_t(k)]);
            if (GraphOptions.ShowMaxMedMin == -1) {
                // Each mark caption carries its ball, so ball 3 appends " B3" to each default
                // text.
                const QString b = QStringLiteral(" B%1").arg(k);
                AddMarks(c, st, Lang(215, 0, QStringLiteral("Avg") + b), Lang(217, 0, QStringLiteral("Max") + b),
                         Lang(211, 0, QStringLiteral("Min") + b));
            }
            // X labels are set once, with the first layer.
            if (k == 1)
                XLabels(c, labels, fs);
            const Color colour = colours[k];
            CurveLayer* layer = c.addCurveLayer(Series{}, -1, QString(), 0);
            DataSet* ds = layer->addDataSet(cols[size_t(k)], colour, QStringLiteral("Distribution_Layered_%1")
                                                                        .arg(k, 2, 10, QLatin1Char('0')));
            ds->setDataSymbol(CircleSymbol, 6, colour, -1, 1);
            layer->setCurveTension(1);
            // Only the twelfth layer uses a fixed label colour instead of its curve's colour.
            layer->setDataLabelStyle(QStringLiteral("arial.ttf"), 8, k == 12 ? Color(0x10000000) : colour, 90)
                ->setPos(0, -2);
            layer->setDataLabelFormat(QStringLiteral("{value|0}"));
            layer->setLineWidth(2);
            layer->finish();
        }
        if (GraphOptions.AutoScale == -1) {
            c.yAxis()->setAutoScale(0, 0, 0);
            c.yAxis2()->setAutoScale(0, 0, 0);
        } else {
            c.yAxis()->setLinearScale(0, st.max, 0);
        }
    });
}

// ---- distribution pyramid ----
ChartResult MakeChart_Lowess_Past_ND3D(int, int, int, int)
{
    struct OddsEntry {
        int32_t Number = 0;
        int32_t Count = 0;
    };
    // Ball 2 takes over from ball 1 when both are set. Other filters give an empty result.
    int position = 0;
    if (BallFilters.Ball[1] == -1) position = 1;
    if (BallFilters.Ball[2] == -1) position = 2;
    if (position == 0)
        return {};
    NormalDistTable table;
    // An Unserved table gives an empty result.
    if (GetNormalDistTable(CurrentGame.Pick, CurrentGame.Pool, table) == PlacementResult::Unserved)
        return {};
    // Slot 0 stays zero and is left out of the sort. Numbers past the pool keep Number 0 and Count
    // 0.
    std::array<OddsEntry, 100> list{};   // entries 1..99
    const int pool = std::clamp(int(CurrentGame.Pool), 0, 99);
    for (int n = 1; n <= pool; ++n) {
        list[size_t(n)].Number = n;
        const QString row = n < table.size() ? table[n] : QString();
        if (row.isEmpty())
            continue;
        const QStringList fields = row.split(u'|');
        // A row too short for the position leaves the count at 0.
        if (fields.size() >= position)
            list[size_t(n)].Count = int32_t(Val(fields[position - 1]));
    }
    // Largest count first; equal counts keep their order.
    std::stable_sort(list.begin() + 1, list.end(),
                     [](const OddsEntry& a, const OddsEntry& b) { return a.Count > b.Count; });
    std::vector<double> values;
    QStringList labels;
    // GraphData is replaced by 11 slots: slot 0 is empty and slots 1..10 hold the ten highest
    // counts, overwriting its earlier contents.
    GraphCounts.GraphData.assign(11, std::nullopt);
    // A pool under ten still gives ten layers, with the extra ones at number 0 and count 0.
    for (int i = 1; i <= 10; ++i) {
        values.push_back(list[size_t(i)].Count);
        labels << QStringLiteral("%1 combinations %2").arg(list[size_t(i)].Number).arg(list[size_t(i)].Count);
        GraphCounts.GraphData[size_t(i)] = list[size_t(i)].Count;
    }
    // The size is fixed and the caller's dimensions are ignored. There is a single pass, so no
    // enlarged chart is made.
    chartkit::PyramidChart c(850, 400, chartkit::BackgroundColor, chartkit::Transparent, 0);
    c.setPyramidSize(220, 110, 120, 210);
    c.setViewAngle(5, 60, 0);
    c.setData(values, labels);
    c.setColors(chartkit::DataColor, {});
    c.setLayerGap(0.01);
    chartkit::LegendBox* legend = c.addLegend(420, 10, true, QString(), 10);
    legend->setBackground(0xEEEEEE, 0x888888, 0);
    legend->setRoundedCorners(10, 0, 10, 0);
    c.setCenterLabel(QStringLiteral("{percent}%"), QStringLiteral("arialbd.ttf"));
    ChartResult r;
    r.drawn = true;
    r.main.image = c.makeChart();
    // The layers count combinations: the title names them, not money.
    r.main.map = c.getHTMLImageMap(QStringLiteral("clickable"), QString(), QStringLiteral("title='{label} ({percent}%)'"));
    return r;
}

} // namespace ixo
