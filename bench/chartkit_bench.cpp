// Chart kit speed: LOWESS of the prediction charts and one count bar chart.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cmath>

#include "chartkit/chartkit.h"

using namespace ixo::chartkit;

namespace {

// Makes n repeatable pseudo-random values in [1, 51): the sine hash is folded by fmod into [0, 50)
// and shifted by one, and seed gives each series its own sequence.
std::vector<double> Series(int n, int seed)
{
    std::vector<double> s(n);
    for (int i = 0; i < n; ++i) s[i] = 1 + std::fmod(std::fabs(std::sin((i + 1) * 12.9898 + seed * 78.233)) * 43758.5453, 50.0);
    return s;
}

// 14 series (12 positions and 2 bonus balls) of 152 points, 9 robustness iterations each.
void BM_Lowess152x9x14(benchmark::State& state)
{
    std::vector<std::vector<double>> series;
    for (int k = 0; k < 14; ++k) series.push_back(Series(152, k));
    // Every timed pass smooths all 14 series afresh.
    for (auto _ : state) {
        for (const auto& s : series) {
            ArrayMath m(s);
            // Passing the result's data pointer to DoNotOptimize keeps the LOWESS work from being
            // optimised away.
            benchmark::DoNotOptimize(m.Lowess(0.25, 9).result().data());
        }
    }
}
BENCHMARK(BM_Lowess152x9x14)->Unit(benchmark::kMillisecond);

void BM_BarChart900x280x90(benchmark::State& state)
{
    const std::vector<double> v = Series(90, 3);
    QStringList labels;
    for (int i = 1; i <= 90; ++i) labels << QString::number(i);
    for (auto _ : state) {
        // A fresh chart per pass, so the time covers setting it up, rendering it and building its
        // image map.
        XYChart c(900, 280, BackgroundColor, Transparent, 0);
        c.setPlotArea(31, 30, 760, 175, 0xFFFFFF, 0xF8F8F8, PlotBorder, c.dashLineColor(0xCCCCCC, DotLine),
                      c.dashLineColor(0xCCCCCC, DotLine));
        c.addTitle("Total Times Each Number Appeared", "arialbd.ttf", 8, "&H999999");
        c.xAxis()->setLabels(labels)->setFontAngle(90);
        // The mark line sits at the mean of the plotted values.
        c.yAxis()->addMark(ArrayMath(v).Avg(), 0x800080, "Avg", "", 8);
        BarLayer* b = c.addBarLayer(v, 0x1000FFFF, "Bar", 0);
        b->setDataLabelStyle("arial.ttf", 8, b->yZoneColor(0, 0xCCFF00, 0x000000), 90);
        const QImage img = c.makeChart();
        // Both the image bits and the image map's length are consumed, so neither step can be
        // dropped.
        benchmark::DoNotOptimize(img.constBits());
        benchmark::DoNotOptimize(c.getHTMLImageMap("clickable", "1", "title='[{dataSetName}],{xLabel},{value}'").size());
    }
}
BENCHMARK(BM_BarChart900x280x90)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Defaults to the offscreen platform so the benchmark runs without a display; an explicit
    // platform setting is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
