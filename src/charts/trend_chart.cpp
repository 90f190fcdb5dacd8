/*
 * Builds the regression trend chart of past draws. For each selected position or bonus ball it
 * builds a working series: the window of past draws followed by its median as the "+1" point. It
 * also sets the trend statistics texts and line values, and writes the last LOWESS point of those
 * line values into series 0 of the prediction table. MakeChart_Bar_Graph_Regression first fills
 * the series, labels and measured values. It then lets RunPasses draw the data, moving-window and
 * trend layers, with the bands, for each pass, and reads the fit of the last trend layer into
 * TrendResults. Every step reads the shared series, BallFilters, GraphOptions and CurrentGame, and
 * the x axis places point i at x = i, so "+1" sits at x = drawsBack.
 */
#include "charts/trend_chart.h"

#include <QLocale>
#include <algorithm>

#include "chartkit/chart.h"
#include "charts/chart_frame.h"
#include "charts/prediction_table.h"
#include "core/color_palette.h"
#include "core/core_state.h"
#include "core/number_text.h"
#include "database/draw_stats.h"
#include "charts/graph_options.h"

namespace ixo {

TrendResultsRecord TrendResults;
TrendStatsRecord TrendStats;
std::vector<double> TrendLineValues;
std::array<std::vector<double>, 15> TrendChartSeries;
QStringList TrendChartLabels;

// Returns every shared trend record, series and label list to its initial empty state.
void ResetTrendChartState()
{
    TrendResults = TrendResultsRecord{};
    TrendStats = TrendStatsRecord{};
    TrendLineValues.clear();
    for (auto& s : TrendChartSeries)
        s.clear();
    TrendChartLabels.clear();
}

// The same countdown as the prediction labels: drawsBack 2 gives "2", "1", "+1".
QStringList TrendLabels(int drawsBack)
{
    QStringList l;
    for (int i = 0; i < drawsBack; ++i)
        l << QString::number(drawsBack - i);
    l << QStringLiteral("+1");
    return l;
}

QString TrendKindWord(int regressionType)
{
    // Names RegressionType 0..4; any other value gives an empty name.
    switch (regressionType) {
    case 0: return QStringLiteral("Linear");
    case 1: return QStringLiteral("Constrained Linear");
    case 2: return QStringLiteral("Exponential");
    case 3: return QStringLiteral("Logarithmic");
    case 4: return QStringLiteral("Polynomial");
    default: return QString();
    }
}

namespace {

using namespace chartkit;
using namespace chartframe;

constexpr int kBB1 = 13;
constexpr int kBB2 = 14;

// Polynomial trends are fitted with degree 2. Any unknown type gives -1, for which AddTrendLayers
// adds no trend layer.
int RegressionCode(int regressionType)
{
    switch (regressionType) {
    case 0: return LinearRegression;
    case 1: return ConstrainedLinearRegression;
    case 2: return ExponentialRegression;
    case 3: return LogarithmicRegression;
    case 4: return PolynomialRegression(2);
    default: return -1;
    }
}

bool Selected(int s)
{
    // A filter counts as set when it is -1. Positions 1..12 read Ball[s] and 13/14 read the bonus
    // flags; anything else is never selected.
    const auto& f = BallFilters;
    if (s >= 1 && s <= 12)
        return f.Ball[size_t(s)] == -1;
    if (s == kBB1)
        return f.BonusBall1 == -1;
    if (s == kBB2)
        return f.BonusBall2 == -1;
    return false;
}

QString StatText(double v)
{
    // The trend texts are formatted with the default QLocale, unlike the one-argument form used
    // for the prediction statistics.
    return GeneralNumberText(v, QLocale());
}

// Fills the working series of selection s from its window of past draws and
// returns its past values (without the projected value).
std::vector<double> FillSeries(int s, int drawsBack)
{
    std::vector<double> past = PastDrawsWindow(s, drawsBack);
    std::vector<double> series = past;
    // The median of the past values becomes the "+1" point: the window 10, 20, 40 gives the series
    // 10, 20, 40, 20.
    series.push_back(ArrayMath(past).Med());
    TrendChartSeries[size_t(s)] = series;
    return past;
}

// The trend statistics and line values of one selection.
void WriteTrendFigures(int s, const std::vector<double>& past)
{
    const ArrayMath m(past);
    TrendStats.TrendMax = StatText(m.Max());
    TrendStats.TrendAvg = StatText(m.Avg());
    TrendStats.TrendMin = StatText(m.Min());
    TrendStats.TrendMed = StatText(m.Med());
    TrendStats.TrendSum = StatText(m.Sum());
    TrendStats.Source = s;
    const auto& series = TrendChartSeries[size_t(s)];
    // The line values drop the series' first point but keep the appended median: a, b, c, median
    // becomes b, c, median. A one-point series (only the median of an empty window) is kept whole.
    TrendLineValues.assign(series.begin() + (series.size() > 1 ? 1 : 0), series.end());
}

// Working series of every selection (step W). With "All Numbers" every
// position of the game and its bonus balls are filled; no table cell is written.
void BuildWorkingSeries(int drawsBack)
{
    // Positions above 12 do not exist in the series array, so the pick is capped at 12.
    const int pick = std::clamp(int(CurrentGame.Pick), 0, 12);
    if (BallFilters.AllNumbers == -1) {
        std::vector<double> past;
        int last = 0;
        for (int k = 1; k <= pick; ++k) {
            past = FillSeries(k, drawsBack);
            last = k;
        }
        // A bonus ball is filled when the game has it or when its filter is set.
        if (CurrentGame.BB1 == 1 || BallFilters.BonusBall1 == -1)
            FillSeries(kBB1, drawsBack);
        if (CurrentGame.BB2 == 1 || BallFilters.BonusBall2 == -1)
            FillSeries(kBB2, drawsBack);
        // The figures of the last position filled stand only until the selected loop below writes
        // its own.
        if (last > 0)
            WriteTrendFigures(last, past);
    }
    // Each selected position or bonus ball refills its series and overwrites TrendStats and
    // TrendLineValues, so the last selection's figures are the ones left.
    for (int s = 1; s <= 14; ++s) {
        if (!Selected(s))
            continue;
        const std::vector<double> past = FillSeries(s, drawsBack);
        WriteTrendFigures(s, past);
        // The LOWESS of the line values with the default parameters; its last point goes to row
        // drawsBack of series 0. For drawsBack above 300 set refuses the row and nothing is
        // stored.
        const std::vector<double> smoothed = ArrayMath(TrendLineValues).Lowess().result();
        if (!smoothed.empty())
            PredictionTable.set(s, LowessSeries, drawsBack, smoothed.back());
    }
}

// The series the value marks and the fixed scale measure (step S): the last
// selected position or bonus ball, or with "All Numbers" every value shown.
std::vector<double> MeasuredSeries()
{
    std::vector<double> measured;
    // The highest-numbered selection wins: with positions 2 and 13 selected, the series of bonus
    // ball 1 is measured.
    for (int s = 1; s <= 14; ++s)
        if (Selected(s))
            measured = TrendChartSeries[size_t(s)];
    // With "All Numbers", or with nothing selected, the series of positions 1..Pick are joined end
    // to end, bonus balls left out.
    if (BallFilters.AllNumbers == -1 || measured.empty()) {
        measured.clear();
        const int pick = std::clamp(int(CurrentGame.Pick), 0, 12);
        for (int k = 1; k <= pick; ++k)
            measured.insert(measured.end(), TrendChartSeries[size_t(k)].begin(), TrendChartSeries[size_t(k)].end());
    }
    return measured;
}

// Members of the all-numbers branch: positions 1..Pick, then the bonus balls
// whose flags are set.
std::vector<int> AllNumbersMembers()
{
    std::vector<int> members;
    // Bonus members follow only their filter flags, not whether the game has the ball.
    for (int k = 1; k <= 12 && k <= CurrentGame.Pick; ++k)
        members.push_back(k);
    if (BallFilters.BonusBall1 == -1) members.push_back(kBB1);
    if (BallFilters.BonusBall2 == -1) members.push_back(kBB2);
    return members;
}

// Data line colours of the all-numbers branch.
ColorArg AllNumbersDataColour(int k)
{
    // Positions 7..12 all use the default teal, and both bonus balls share one grey.
    const auto& p = ColorPallette;
    switch (k) {
    case 1: return Pal(p.Greys[2], "&H999999");
    case 2: return Pal(p.Reds[3], "&HFF0033");
    case 3: return Pal(p.Blues[3], "&H0033FF");
    case 4: return Pal(p.Greens[3], "&H99FF33");
    case 5: return Pal(p.Black, "&H000000");
    case 6: return Pal(p.Blues[4], "&H0000FF");
    case kBB1:
    case kBB2: return Pal(p.Greys[3], "&H666666");
    default: return Pal(p.Teals[1], "&H009999");
    }
}

QString DataTag(int m)
{
    if (m == kBB1)
        return QStringLiteral("Trend Bonus Ball 1");
    if (m == kBB2)
        return QStringLiteral("Trend Bonus Ball 2");
    return QStringLiteral("Trend Ball %1").arg(m);
}

// Data and moving-window layers, and the zone of the projected value.
void AddDataLayers(XYChart& c, int drawsBack)
{
    const auto& f = BallFilters;
    const auto& o = GraphOptions;
    const int pick = CurrentGame.Pick;
    const QString valueLabel = QStringLiteral("{value|0}");
    if (f.AllNumbers == -1) {
        for (int m : AllNumbersMembers()) {
            LineLayer* layer = c.addLineLayer();
            DataSet* ds = layer->addDataSet(TrendChartSeries[size_t(m)], AllNumbersDataColour(m), DataTag(m));
            // Bonus balls get larger circles (7) than positions (3).
            ds->setDataSymbol(CircleSymbol, m >= kBB1 ? 7 : 3, -1, -1, 1);
            if (o.ShowNumberMarkers == -1)
                layer->setDataLabelFormat(valueLabel);
        }
    } else {
        const auto& p = ColorPallette;
        for (int m = 1; m <= 14; ++m) {
            // Positions above the game's pick are skipped even when their filter is set.
            if (!Selected(m) || (m <= 12 && pick < m))
                continue;
            const auto& series = TrendChartSeries[size_t(m)];
            // Positions 8..12 use their own number as symbol size (8..12); every other selection
            // uses 7.
            const int size = m >= 8 && m <= 12 ? m : 7;
            // Positions 1..6 tag their layers with their number; positions 7..12 and the bonus
            // balls all use "1".
            const QString tagBall = m >= 1 && m <= 6 ? QString::number(m) : QStringLiteral("1");
            const ColorArg green = Pal(p.Greens[3], "&H99FF33");
            const ColorArg red = Pal(p.Reds[3], "&HFF0033");
            struct Moving {
                int16_t flag;
                const char* tag;
                ColorArg colour;
                int kind;
            };
            const Moving moving[] = {
                {o.ShowMovingMin, "movTMinBall ", Pal(p.Blues[3], "&H0033FF"), 0},
                {o.ShowMovingAvg, "movTAvgBall ", m == 5 ? red : green, 1},
                {o.ShowMovingMax, "movTMaxBall ", m == 5 ? green : red, 2},
            };
            // How many moving layers are on; position 1 labels its moving layers only when exactly
            // one is shown.
            const int shown = int(o.ShowMovingMin == -1) + int(o.ShowMovingAvg == -1) + int(o.ShowMovingMax == -1);
            for (const Moving& mv : moving) {
                if (mv.flag != -1)
                    continue;
                // Each moving measure is computed on a fresh ArrayMath of the series, so the three
                // do not feed into one another.
                ArrayMath a(series);
                if (mv.kind == 0) a.movMin(1.5);
                else if (mv.kind == 1) a.movAvg(1.5);
                else a.movMax(1.5);
                LineLayer* layer = c.addLineLayer();
                DataSet* ds = layer->addDataSet(a.result(), mv.colour, QLatin1String(mv.tag) + tagBall);
                ds->setDataSymbol(DiamondSymbol, size, -1, -1, 1);
                if (m != 1 || shown == 1)
                    layer->setDataLabelFormat(valueLabel);
            }
            if (o.ShowNumberMarkers == -1) {
                LineLayer* layer = c.addLineLayer();
                DataSet* ds = layer->addDataSet(series, Pal(p.Greys[3], "&H666666"), DataTag(m));
                ds->setDataSymbol(CircleSymbol, size, -1, -1, 1);
                layer->setDataLabelFormat(valueLabel);
            }
        }
    }
    // Shades the step from the last past draw to the "+1" point: for drawsBack 50, from x = 49 to
    // 50.
    c.xAxis()->addZone(drawsBack - 1, drawsBack, Pal(ColorPallette.Yellows[1], "&HFFFF99"));
}

ColorArg AllNumbersTrendColour(int k, bool linear)
{
    const auto& p = ColorPallette;
    switch (k) {
    case 1: return Pal(p.Greys[2], "&H999999");
    case 2: return Pal(p.Reds[3], "&HFF0033");
    case 3: return Pal(p.Blues[1], "&H0099FF");
    case 4: return Pal(p.Greens[1], "&H99FF99");
    case 5: return Pal(p.Black, "&H000000");
    case 6: return Pal(p.Blues[4], "&H0000FF");
    case kBB1:
    case kBB2: return Pal(p.Teals[1], "&H009999");
    // For positions 7..12 a linear trend is blue and any other kind is teal.
    default: return linear ? Pal(p.Blues[4], "&H0000FF") : Pal(p.Teals[1], "&H009999");
    }
}

QString MemberSuffix(int m, bool shortBonus)
{
    // The short form (BB1, BB2) is used in layer names and hover titles; the long form is used in
    // non-linear bonus names.
    if (m == kBB1) return shortBonus ? QStringLiteral("BB1") : QStringLiteral("Bonus Ball 1");
    if (m == kBB2) return shortBonus ? QStringLiteral("BB2") : QStringLiteral("Bonus Ball 2");
    return QString::number(m);
}

// Hover title of a trend line: the fitted "+1" value, slope and intercept as
// plain figures; the tag names the kind and the member (1..12, BB1, BB2).
QString TrendLineTitle(int m, const QString& word)
{
    return QStringLiteral("title='[%1 Trend Line %2],+1,{endValue|2},{slope|4},{intercept|4}'")
        .arg(word, MemberSuffix(m, true));
}

// The LOWESS charts set LineWidth to 2; before any has run it is 0, which would
// hide the trend line, so the line is then drawn 2 wide as well.
int TrendLineWidth()
{
    const int w = int(GraphOptions.LineWidth);
    return w > 0 ? w : 2;
}

void AddBands(TrendLayer* t)
{
    const auto& o = GraphOptions;
    if (o.ShowConfidenceBand == -1)
        t->addConfidenceBand(o.ConfidenceBand, 0x806666FF, Transparent, 1, -1, -1, -1);
    if (o.ShowPredictionBand == -1)
        t->addPredictionBand(o.PredictionBand, 0x8066FF66, Transparent, 1, -1, -1, -1);
}

// Trend layers and bands; returns the last trend layer added (null when none).
TrendLayer* AddTrendLayers(XYChart& c, const QStringList& labels)
{
    const auto& f = BallFilters;
    const auto& o = GraphOptions;
    const int kind = o.RegressionType;
    const int code = RegressionCode(kind);
    // With no trend layer returned, ReadTrendFigures leaves TrendResults empty.
    if (code < 0)
        return nullptr;
    const int pick = CurrentGame.Pick;
    const QString word = TrendKindWord(kind);
    TrendLayer* last = nullptr;
    // Every layer added through this lambda becomes `last`, so the caller always ends with the
    // latest one.
    auto add = [&](int m, ColorArg colour, const QString& name) {
        last = c.addTrendLayer2(labels, TrendChartSeries[size_t(m)], colour, name, 0);
        return last;
    };
    // "All Numbers" gets one trend per member and no bands; only the last layer gets the line
    // width.
    if (f.AllNumbers == -1) {
        for (int m : AllNumbersMembers()) {
            TrendLayer* t = add(m, AllNumbersTrendColour(m, kind == 0),
                                QStringLiteral("Trend: ") + word + u' ' + MemberSuffix(m, true));
            t->setRegressionType(code);
            t->setHTMLImageMap({}, {}, TrendLineTitle(m, word));
        }
        if (last)
            last->setLineWidth(TrendLineWidth());
        return last;
    }
    // Each linear trend gets its own bands and line width.
    if (kind == 0) {
        for (int m = 1; m <= 14; ++m) {
            if (!Selected(m) || (m <= 12 && pick < m))
                continue;
            TrendLayer* t = add(m, Pal(ColorPallette.Teals[1], "&H009999"),
                                QStringLiteral("Trend: Linear ") + MemberSuffix(m, true));
            t->setRegressionType(LinearRegression);
            t->setHTMLImageMap({}, {}, TrendLineTitle(m, word));
            AddBands(t);
            t->setLineWidth(TrendLineWidth());
        }
        return last;
    }
    // Constrained linear bonus trends omit the kind ("Trend: Bonus Ball 1"); other kinds include
    // it ("Trend: Exponential Bonus Ball 1").
    const QString bonusPrefix = kind == 1 ? QStringLiteral("Trend: ") : QStringLiteral("Trend: ") + word + u' ';
    for (int m = 1; m <= 14; ++m) {
        if (!Selected(m) || (m <= 12 && pick < m))
            continue;
        const QString name = m <= 12 ? QStringLiteral("Trend: ") + word + u' ' + QString::number(m)
                                     : bonusPrefix + MemberSuffix(m, false);
        TrendLayer* t = add(m, Pal(ColorPallette.Blues[1], "&H0099FF"), name);
        t->setRegressionType(code);
        t->setHTMLImageMap({}, {}, TrendLineTitle(m, word));
    }
    // For non-linear kinds only the last trend layer gets bands and the line width.
    if (last) {
        AddBands(last);
        last->setLineWidth(TrendLineWidth());
    }
    return last;
}

void ReadTrendFigures(const TrendLayer* last)
{
    // Cleared first, so a missing layer or an invalid fit leaves no figures from an earlier chart.
    TrendResults = TrendResultsRecord{};
    if (!last || !last->fit().valid())
        return;
    TrendResults.TrendSlope = last->getSlope();
    TrendResults.TrendStdError = last->getStdError();
    TrendResults.TrendIntercept = last->getIntercept();
    TrendResults.TrendCorrelation = last->getCorrelation();
    TrendResults.TrendCoefficient = last->getCoefficient(0);
    TrendResults.HasTrend = true;
}

QString YTitle()
{
    const auto& f = BallFilters;
    if (f.AllNumbers == -1) {
        const int pick = CurrentGame.Pick;
        // The all-numbers title appears only for picks 3..12; any other pick gives no y title.
        return pick >= 3 && pick <= 12 ? QStringLiteral("Balls 1 to %1").arg(pick) : QString();
    }
    QString title;
    // The last set position wins: with balls 2 and 5 selected the title names ball 5. Bonus-only
    // selections give no title.
    for (int k = 1; k <= 12; ++k)
        if (f.Ball[size_t(k)] == -1)
            title = QStringLiteral("Numbers drawn as ball %1").arg(k);
    return title;
}

} // namespace

ChartResult MakeChart_Bar_Graph_Regression(int Width, int Height, int PlotWidth, int PlotHeight, int16_t drawsBack)
{
    if (DrawStats.DrawCount == 0)
        return {};
    auto& o = GraphOptions;
    // The requested count is also stored in the shared DrawsBack.
    ixo::DrawsBack = drawsBack;
    // A band width of 0 is replaced by its default and written back into GraphOptions, so later
    // charts keep 0.55 and 0.85.
    if (o.PredictionBand == 0)
        o.PredictionBand = 0.55;
    if (o.ConfidenceBand == 0)
        o.ConfidenceBand = 0.85;
    TrendResults = TrendResultsRecord{};
    // A negative count is treated as 0, which leaves empty windows and only the "+1" label.
    const int n = std::max<int>(drawsBack, 0);
    BuildWorkingSeries(n);
    TrendChartLabels = TrendLabels(n);
    // Series, labels and measured values are built once, before the passes, so every pass draws
    // the same data.
    const std::vector<double> measured = MeasuredSeries();
    const QString yTitle = YTitle();
    const QString xTitle = QStringLiteral("- Past %1 Draws + (Plus Prediction (+1))").arg(n);

    ChartResult r = RunPasses(Width - 80, Height, true, [&](XYChart& c, bool large) {
        // The large pass sizes the plot from the enlarged window's options; the normal pass uses
        // the given plot size.
        if (large)
            SetPlot(c, 60, 30, o.LargeGraphWidth - 100, o.LargeGraphHeight - 110);
        else
            SetPlot(c, 45, 30, PlotWidth - 16, PlotHeight);
        const Stats st = WriteStats(measured);
        AddDataLayers(c, n);
        // Each pass reads the fit of the trend layer it just added, so TrendResults ends with the
        // last pass's figures.
        ReadTrendFigures(AddTrendLayers(c, TrendChartLabels));
        if (o.ShowMaxMedMin == -1)
            AddFrameMarks(c, st);
        FrameScale(c, st.max);
        XLabels(c, TrendChartLabels, 8);
        if (!yTitle.isEmpty())
            c.yAxis()->setTitle(yTitle, QStringLiteral("arialbd.ttf"), 8, TextColor);
        c.xAxis()->setTitle(xTitle, QStringLiteral("arialbd.ttf"), 8, TextColor);
    });
    return r;
}

} // namespace ixo
