// Placement-odds lookup and exact combinatorics timings.
#include "core/combinatorics.h"
#include "odds/placement_odds.h"

#include <benchmark/benchmark.h>

namespace {

void BM_GetNormalDistTable(benchmark::State& state)
{
    // The two arguments are pick then pool, as in the Args lists below.
    const auto pick = static_cast<int16_t>(state.range(0));
    const auto pool = static_cast<int16_t>(state.range(1));
    ixo::NormalDistTable table;
    ixo::GetNormalDistTable(pick, pool, table);  // first call makes the rows
    for (auto _ : state) {
        // A fresh table each pass, so the loop times the lookup into an empty table rather than
        // reuse of a filled one.
        ixo::NormalDistTable t;
        ixo::GetNormalDistTable(pick, pool, t);
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(BM_GetNormalDistTable)->Args({5, 50})->Args({6, 49})->Args({7, 59})->Args({10, 35});

void BM_FillBinomialTable(benchmark::State& state)
{
    for (auto _ : state) {
        ixo::FillBinomialTable(static_cast<int32_t>(state.range(0)), static_cast<int32_t>(state.range(1)));
        // ClobberMemory keeps the table writes from being optimized away, since the fill returns
        // nothing to hold.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FillBinomialTable)->Args({49, 6})->Args({90, 12});

void BM_RankUnrank(benchmark::State& state)
{
    // The 49/6 binomial table is filled before ranking and unranking in that game.
    ixo::FillBinomialTable(49, 6);
    for (auto _ : state) {
        QString numbers = QStringLiteral("3,11,19,27,40,45");
        auto rank = ixo::RankCombination(49, 6, numbers);
        // The rank is dereferenced directly, relying on the fixed six numbers being a valid ticket
        // for 6/49.
        benchmark::DoNotOptimize(ixo::UnrankCombination(49, 6, *rank));
    }
}
BENCHMARK(BM_RankUnrank);

} // namespace

BENCHMARK_MAIN();
