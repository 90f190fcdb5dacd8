// Coverage of a generated wheel: the combination sets of the wheels window
// against two brute forces, and the window's own coverage step on 500 tickets.
#include "wheels/coverage.h"

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextDocument>
#include <array>
#include <benchmark/benchmark.h>
#include <bit>
#include <cstdint>
#include <random>
#include <unordered_set>
#include <vector>

#include "core/core_state.h"
#include "core/default_language.h"
#include "core/file_access.h"
#include "database/draw_stats.h"
#include "platform/messages.h"
#include "wheels/frm_wheels.h"
#include "wheels/wheel_state.h"
#include "bench_main.h"

namespace {

struct Wheel {
    QStringList lines;              // ticket text lines, as generation writes them
    std::vector<uint64_t> masks;    // the same tickets as bit masks over numbers 1..pool
    int pool = 0;
    int pick = 0;
};

// `tickets` distinct tickets of `pick` numbers from 1..pool, fixed seed.
Wheel MakeWheel(int tickets, int pick, int pool)
{
    Wheel w;
    w.pool = pool;
    w.pick = pick;
    std::mt19937 rng(20240601);
    while (int(w.masks.size()) < tickets) {
        uint64_t mask = 0;
        while (std::popcount(mask) < pick)
            mask |= uint64_t(1) << (rng() % unsigned(pool));
        if (std::find(w.masks.begin(), w.masks.end(), mask) != w.masks.end())
            continue;
        w.masks.push_back(mask);
        QStringList nums;
        for (int b = 0; b < pool; ++b)
            if (mask & (uint64_t(1) << b))
                nums << QString::number(b + 1).rightJustified(2, QLatin1Char('0'));
        w.lines << nums.join(QLatin1Char(' ')) + QLatin1Char(' ');
    }
    return w;
}

// Every k-subset of the pool is tested against every ticket.
std::array<int64_t, 5> PoolBruteForce(const Wheel& w)
{
    std::array<int64_t, 5> counts{};
    for (int k = 3; k <= 7 && k <= w.pick; ++k) {
        // Gosper's hack walks the k-bit masks below 2^pool in order.
        uint64_t s = (uint64_t(1) << k) - 1;
        const uint64_t limit = uint64_t(1) << w.pool;
        while (s < limit) {
            for (uint64_t t : w.masks) {
                if ((s & ~t) == 0) {
                    ++counts[size_t(k - 3)];
                    break;
                }
            }
            const uint64_t c = s & (~s + 1);
            const uint64_t r = s + c;
            s = (((r ^ s) >> 2) / c) | r;
        }
    }
    return counts;
}

// Every k-subset of every ticket mask goes into a hash set per k.
std::array<int64_t, 5> TicketBruteForce(const Wheel& w)
{
    std::array<std::unordered_set<uint64_t>, 5> sets;
    static const int choose[8][8] = {{}, {}, {}, {0, 0, 0, 1}, {0, 0, 0, 4, 1}, {0, 0, 0, 10, 5, 1},
                                     {0, 0, 0, 20, 15, 6, 1}, {0, 0, 0, 35, 35, 21, 7, 1}};
    for (int k = 3; k <= 7; ++k)
        sets[size_t(k - 3)].reserve(w.masks.size() * size_t(choose[w.pick][k]));
    for (uint64_t t : w.masks) {
        // Walk the non-empty sub-masks of the ticket.
        for (uint64_t s = t; s != 0; s = (s - 1) & t) {
            const int k = std::popcount(s);
            if (k >= 3 && k <= 7)
                sets[size_t(k - 3)].insert(s);
        }
    }
    std::array<int64_t, 5> counts{};
    for (size_t i = 0; i < 5; ++i)
        counts[i] = int64_t(sets[i].size());
    return counts;
}

void BM_CoverageSets(benchmark::State& state)
{
    const Wheel w = MakeWheel(int(state.range(0)), int(state.range(1)), int(state.range(2)));
    if (TicketBruteForce(w) != ixo::CoverageCounts(w.lines, w.pick))
        state.SkipWithError("the counts differ from the brute force");
    for (auto _ : state)
        benchmark::DoNotOptimize(ixo::CoverageCounts(w.lines, w.pick));
    state.counters["ways"] = double(ixo::CoverageCounts(w.lines, w.pick)[0]);
}

void BM_CoverageTicketBruteForce(benchmark::State& state)
{
    const Wheel w = MakeWheel(int(state.range(0)), int(state.range(1)), int(state.range(2)));
    for (auto _ : state)
        benchmark::DoNotOptimize(TicketBruteForce(w));
    state.counters["ways"] = double(TicketBruteForce(w)[0]);
}

void BM_CoveragePoolBruteForce(benchmark::State& state)
{
    const Wheel w = MakeWheel(int(state.range(0)), int(state.range(1)), int(state.range(2)));
    if (PoolBruteForce(w) != TicketBruteForce(w))
        state.SkipWithError("the two brute forces differ");
    for (auto _ : state)
        benchmark::DoNotOptimize(PoolBruteForce(w));
    state.counters["ways"] = double(PoolBruteForce(w)[0]);
}

// tickets, pick, pool
#define WHEEL_SIZES Args({50, 6, 18})->Args({200, 7, 26})->Args({500, 6, 30})->Unit(benchmark::kMicrosecond)
BENCHMARK(BM_CoverageSets)->WHEEL_SIZES;
BENCHMARK(BM_CoverageTicketBruteForce)->WHEEL_SIZES;
BENCHMARK(BM_CoveragePoolBruteForce)->WHEEL_SIZES;

// The window's coverage step on 500 tickets of 6 from 30: the counts, both
// panels, and the panels written into rich-text documents.
void BM_WindowCoverage500(benchmark::State& state)
{
    const Wheel w = MakeWheel(500, 6, 30);
    ixo::CurrentWheelRecord wheel;
    wheel.Wheel_Pick = 6;
    wheel.Wheel_Pool = 30;
    wheel.Wheel_tickets = 500;
    QTextDocument rtb1, rtb2;
    for (auto _ : state) {
        wheel.WheelCovered = ixo::CoverageCounts(w.lines, wheel.Wheel_Pick);
        const ixo::CoveragePanels p = ixo::MakeCoveragePanels(wheel);
        rtb1.clear();
        ixo::WriteWheelRuns(&rtb1, p.rtb1);
        rtb2.clear();
        ixo::WriteWheelRuns(&rtb2, p.rtb2);
    }
    state.counters["ways"] = double(wheel.WheelCovered[0]);
}
BENCHMARK(BM_WindowCoverage500)->Unit(benchmark::kMillisecond);

// A Generate click in the wheels window on a stored wheel of 500 tickets of 6
// from 30: the variant read, the tickets listed, the coverage and its panels.
void BM_WindowGenerate500(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString root = dir.path() + QLatin1Char('/');
    QDir().mkpath(root + QStringLiteral("Settings/lang"));
    ixo::ResetCoreState();
    ixo::ResetWheelState();
    ixo::ResetDatabaseState();
    ixo::DataPaths.Draws_WorkingPath = root;
    ixo::DataPaths.WheelSettingsPath = root + QStringLiteral("Settings/Wheel_Settings.ixows");
    ixo::DataPaths.LanguageFolder = root + QStringLiteral("Settings/lang");
    ixo::DataPaths.EnglishLanguagePath = ixo::DataPaths.LanguageFolder + QStringLiteral("/lang_English.ini");
    ixo::DataPaths.LanguageFilePath = ixo::DataPaths.EnglishLanguagePath;
    ixo::WriteTextLines(ixo::DataPaths.EnglishLanguagePath, ixo::DefaultEnglishLines());
    ixo::CurrentGame.Pick = 6;
    ixo::CurrentGame.Pool = 49;
    ixo::CurrentGame.DrawID = QStringLiteral("1");
    // 500 distinct ranks of the 593775 6-subsets of 30.
    std::mt19937 rng(7);
    std::unordered_set<uint32_t> seen;
    QStringList ranks;
    while (ranks.size() < 500) {
        const uint32_t r = 1 + rng() % 593775u;
        if (seen.insert(r).second)
            ranks << QString::number(r);
    }
    ixo::WriteTextLines(root + QStringLiteral("Settings/Wheels6.ini"),
                        {QStringLiteral("[Wheels]"), QStringLiteral("wheelcount=1"), QStringLiteral("[1]"),
                         QStringLiteral("S=500,9999,6,3,30"), QStringLiteral("T=a"),
                         QStringLiteral("1=") + ranks.join(QLatin1Char('|'))});
    int messages = 0;
    ixo::platform::SetMessageHandler([&messages](const ixo::platform::MessageRequest&) {
        ++messages;
        return ixo::platform::MessageReply{};
    });
    ixo::Frm_Wheels window;
    window.Load();
    window.List2_Click(0);
    for (int i = 0; i < 30; ++i)
        window.numberBox(i)->setText(QString::number(i + 1));
    for (auto _ : state)
        window.GenerateiT_Click();
    state.counters["tickets"] = double(window.ticketLines().size());
    state.counters["ways"] = double(ixo::CurrentWheel.WheelCovered[0]);
    state.counters["messages"] = messages;
    ixo::platform::SetMessageHandler({});
}
BENCHMARK(BM_WindowGenerate500)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksInScratchHome<QApplication>(argc, argv);
}
