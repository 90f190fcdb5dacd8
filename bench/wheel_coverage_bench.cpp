// Coverage of a generated wheel: the combination sets of the wheels window
// against a bitmask brute force over every k-subset of the wheel's numbers.
#include "wheels/coverage.h"

#include <QStringList>
#include <array>
#include <benchmark/benchmark.h>
#include <bit>
#include <cstdint>
#include <random>
#include <vector>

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
    std::vector<uint64_t> seen;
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
std::array<int64_t, 5> BruteForce(const Wheel& w)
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

void BM_CoverageSets(benchmark::State& state)
{
    const Wheel w = MakeWheel(int(state.range(0)), int(state.range(1)), int(state.range(2)));
    for (auto _ : state)
        benchmark::DoNotOptimize(ixo::CoverageCounts(w.lines, w.pick));
    state.counters["ways"] = double(ixo::CoverageCounts(w.lines, w.pick)[0]);
}

void BM_CoverageBitmaskBruteForce(benchmark::State& state)
{
    const Wheel w = MakeWheel(int(state.range(0)), int(state.range(1)), int(state.range(2)));
    if (BruteForce(w) != ixo::CoverageCounts(w.lines, w.pick))
        state.SkipWithError("the two counts differ");
    for (auto _ : state)
        benchmark::DoNotOptimize(BruteForce(w));
    state.counters["ways"] = double(BruteForce(w)[0]);
}

// tickets, pick, pool
#define WHEEL_SIZES Args({50, 6, 18})->Args({200, 7, 26})->Args({500, 6, 30})->Unit(benchmark::kMicrosecond)
BENCHMARK(BM_CoverageSets)->WHEEL_SIZES;
BENCHMARK(BM_CoverageBitmaskBruteForce)->WHEEL_SIZES;

} // namespace

BENCHMARK_MAIN();
