// Loading a 100,000-draw 6/49 history: the loader, the due figures, the sorted
// columns and the draws-back window, as the main window runs them after a load.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>

#include "bench_history.h"
#include <sys/resource.h>

#include "core/core_state.h"
#include "core/ini_details.h"
#include "database/database.h"
#include "platform/messages.h"
#include "platform/settings_store.h"

namespace {

void InstallHistory(int draws)
{
    static int installed = -1;
    if (installed == draws)
        return;
    installed = draws;
    const QString root = ixo::DataFolderInfo::Root();
    QDir().mkpath(root + "Databases");
    QFile f(root + "Databases/bench.ixodb");
    f.open(QIODevice::WriteOnly);
    f.write(HistoryBytes(draws));
    f.close();
    ixo::platform::SaveSetting(ixo::RegAppName, "DataBase", "DrawFileName", "bench.ixodb");
    ixo::platform::SetMessageHandler([](const ixo::platform::MessageRequest&) { return ixo::platform::MessageReply{}; });
    ixo::GetINIDetails();
    ixo::DrawFileChecked = -1;
}

void BM_LoadChain(benchmark::State& state)
{
    InstallHistory(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        ixo::LoadDatabase(ixo::DataPaths.DataBasePath);
        ixo::BuildBallPositionStats();
        ixo::LoadSortedDrawColumns();
        ixo::LoadDatabaseFiltered(0, 0, "All Days");
        benchmark::DoNotOptimize(ixo::LoadedDraws().RowCount());
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["draws"] = static_cast<double>(ixo::DrawCount);
    state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_LoadChain)->Arg(100000)->Unit(benchmark::kMillisecond);

// The steps one by one (after one full load).
void BM_Step(benchmark::State& state)
{
    InstallHistory(100000);
    ixo::LoadDatabase(ixo::DataPaths.DataBasePath);
    for (auto _ : state) {
        switch (state.range(0)) {
        case 0: ixo::GetINIDetails(); break;
        case 1: ixo::LoadDatabase(ixo::DataPaths.DataBasePath); break;
        case 2: ixo::BuildBallPositionStats(); break;
        case 3: ixo::LoadSortedDrawColumns(); break;
        case 4: ixo::LoadDatabaseFiltered(0, 0, "All Days"); break;
        }
    }
}
BENCHMARK(BM_Step)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", (home.path() + "/data").toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
    qputenv("HOME", home.path().toUtf8());
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
