// The LOWESS prediction charts: one LOWESS set (14 series of 152 points), the
// prediction table fill, and each chart drawn whole (series, table, picture and
// hover map) for a 100,000-draw 6/49 history and for the real history.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>

#include "bench_history.h"

#include "chartkit/arraymath.h"
#include "charts/lowess_charts.h"
#include "charts/prediction_table.h"
#include "core/color_palette.h"
#include "core/core_state.h"
#include "core/ini_details.h"
#include "database/database.h"
#include "charts/graph_options.h"
#include "platform/messages.h"
#include "platform/settings_store.h"
#include "bench_main.h"

namespace {

// 0: the 100,000-draw 6/49 history; 1: the real history kept with the tests.
void Install(int which)
{
    // The static index remembers which history is loaded, so later runs with the same argument
    // skip the rewrite and reload, and a run with the other argument redoes every step below.
    static int installed = -1;
    if (installed == which)
        return;
    installed = which;
    const QString root = ixo::DataFolderInfo::Root();
    QDir().mkpath(root + "Databases");
    const QString name = which == 0 ? "bench.ixodb" : "euromillions_2004_2023.ixodb";
    // The old file is removed first because QFile::copy does not overwrite an existing file, so
    // the real history would otherwise keep a stale copy.
    QFile::remove(root + "Databases/" + name);
    if (which == 0) {
        QFile f(root + "Databases/" + name);
        f.open(QIODevice::WriteOnly);
        f.write(HistoryBytes(100000));
    } else {
        QFile::copy(QStringLiteral(IXO_SOURCE_DIR "/tests/data/charts/") + name, root + "Databases/" + name);
    }
    // The new file is made the active draw file before the INI details and the database are
    // loaded.
    ixo::platform::SaveSetting(ixo::RegAppName, "DataBase", "DrawFileName", name);
    // Each message is answered with an empty reply at once, so no dialog waits for a user during
    // timing.
    ixo::platform::SetMessageHandler([](const ixo::platform::MessageRequest&) { return ixo::platform::MessageReply{}; });
    ixo::GetINIDetails();
    ixo::SetColorPallette();
    ixo::DrawFileChecked = true;
    ixo::LoadDatabase(ixo::DataPaths.DataBasePath);
    ixo::LoadDatabaseFiltered(0, 0, "All Days");
    auto& o = ixo::GraphOptions;
    // Minus one switches each of these options on, the same value the ball filters in BM_Chart
    // use.
    o.LowessUseAvg = -1;
    o.LowessCaption = "Avg";
    o.ShowMovingMin = o.ShowMovingAvg = o.ShowMovingMax = o.ShowBestZones = o.ShowMaxMedMin = -1;
}

void BM_LowessSet(benchmark::State& state)
{
    // The fixed seed gives the same 14 series on every run; bounded(49) yields 0 to 48, so the
    // values span 1 to 49.
    QRandomGenerator rng(7);
    std::vector<std::vector<double>> sets(14, std::vector<double>(152));
    for (auto& s : sets)
        for (double& v : s)
            v = 1 + rng.bounded(49);
    for (auto _ : state)
        for (const auto& s : sets)
            benchmark::DoNotOptimize(ixo::chartkit::ArrayMath(s).Lowess(0.25, 0).result().data());
}
BENCHMARK(BM_LowessSet)->Unit(benchmark::kMillisecond);

void BM_FillTable(benchmark::State& state)
{
    Install(int(state.range(0)));
    for (auto _ : state) {
        // One table per drawn ball slot, 1 to Pick, then the bonus slot, so a 6/49 game fills
        // seven tables per iteration.
        for (int k = 1; k <= ixo::CurrentGame.Pick; ++k)
            ixo::FillLowessTable(k, 150);
        ixo::FillLowessTable(ixo::kBonusBall1Slot, 150);
    }
}
BENCHMARK(BM_FillTable)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// range(0): history; range(1): 0 past draws of ball 3, 1 all numbers, 2 placement counts of ball 1.
void BM_Chart(benchmark::State& state)
{
    Install(int(state.range(0)));
    auto& f = ixo::BallFilters;
    // The filters are reset so flags set for an earlier kind do not carry into this one.
    f = ixo::BallFilterFlags{};
    const int kind = int(state.range(1));
    if (kind == 0) f.Ball[3] = -1;
    if (kind == 1) f.AllNumbers = -1;
    if (kind == 2) f.Ball[1] = -1;
    for (auto _ : state) {
        // Kind 2 draws the ND chart; kinds 0 and 1 share the past-draws chart and differ only in
        // the filter set above.
        const ixo::ChartResult r = kind == 2 ? ixo::MakeChart_Lowess_Past_ND(900, 280, 760, 175, 150)
                                             : ixo::MakeChart_Lowess_Past_50_Draws(900, 280, 760, 175, 150);
        benchmark::DoNotOptimize(r.main.image.constBits());
    }
    // The counter shows how many draws the installed history holds.
    state.counters["draws"] = double(ixo::DrawCount);
}
BENCHMARK(BM_Chart)->ArgsProduct({{0, 1}, {0, 1, 2}})->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksInScratchHome<QGuiApplication>(argc, argv);
}
