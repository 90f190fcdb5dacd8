// Every global and moving report on a generated 100,000-draw 6/49 history,
// written into a fresh document each time, as the report windows run them.
#include <QGuiApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextDocument>
#include <algorithm>
#include <benchmark/benchmark.h>

#include "bench_history.h"

#include "core/core_state.h"
#include "core/ini_details.h"
#include "core/rich_text.h"
#include "database/database.h"
#include "kit/report_commands.h"
#include "charts/graph_options.h"
#include "platform/messages.h"
#include "platform/settings_store.h"
#include "bench_main.h"

namespace {

constexpr int kDraws = 100000;

void LoadHistory()
{
    // The history is built once per process and shared by every report benchmark.
    static bool loaded = false;
    if (loaded)
        return;
    loaded = true;
    const QString root = ixo::DataFolderInfo::Root();
    QDir().mkpath(root + "Databases");
    QFile f(root + "Databases/bench.ixodb");
    f.open(QIODevice::WriteOnly);
    f.write(HistoryBytes(kDraws));
    f.close();
    ixo::platform::SaveSetting(ixo::RegAppName, "DataBase", "DrawFileName", "bench.ixodb");
    ixo::platform::SetMessageHandler([](const ixo::platform::MessageRequest&) { return ixo::platform::MessageReply{}; });
    ixo::GetINIDetails();
    ixo::DrawFileChecked = true;
    ixo::LoadDatabase(ixo::DataPaths.DataBasePath);
    // Ball position stats and sorted draw columns are built once here, before any report reads
    // them.
    ixo::BuildBallPositionStats();
    ixo::LoadSortedDrawColumns();
    ixo::BallFilters.AllNumbers = -1;
}

void BM_Report(benchmark::State& state)
{
    LoadHistory();
    // The benchmark argument is the report command's index, from 0 to kReportCommandCount - 1.
    const auto id = static_cast<ixo::ReportCommand>(state.range(0));
    state.SetLabel(ixo::ReportCommandOf(id).title);
    int64_t length = 0;
    for (auto _ : state) {
        ixo::BallFilters.AllNumbers = -1;  // Normal Distribution clears it after itself
        // A fresh document each pass, so each report is written from empty.
        QTextDocument box;
        ixo::WriteCommandReport(id, &box);
        length = ixo::GetTextLength(&box);
        benchmark::DoNotOptimize(length);
    }
    // The counter holds the length from the last iteration; each pass writes the same report, so
    // any one would do.
    state.counters["chars"] = static_cast<double>(length);
    state.counters["draws"] = static_cast<double>(ixo::DrawCount);
}
BENCHMARK(BM_Report)->DenseRange(0, ixo::kReportCommandCount - 1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksInScratchHome<QGuiApplication>(argc, argv);
}
