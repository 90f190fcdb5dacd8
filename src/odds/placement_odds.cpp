/*
 * Builds per-number placement rows for Pick-of-Pool games and hands them out through a selector
 * table indexed by Pick. PlacementAvailability reads a fixed range table to class each pair as
 * served, empty or unserved, and Select leaves, blanks or fills the caller's table to match. Rows
 * for Pick 2 to 12 come from PlacementCount via MakeRow and are built once per pair in a
 * mutex-guarded cache; Pick 1 rows are made directly.
 */
#include "odds/placement_odds.h"

#include <QStringList>
#include <map>
#include <mutex>
#include <utility>

namespace ixo {

namespace {

// Which Pools of a Pick get rows, which get an empty table; the rest are unserved.
struct PickRanges {
    int tableFrom;                              // first Pool with a table (rows or empty)
    int tableTo;                                // last Pool with a table
    int rowRanges;                              // how many of `rows` are used
    std::pair<int, int> rows[2];                // Pools with rows, inclusive ranges
};

// A pick outside 0..12 falls back to entry 0, whose empty range (0 to -1) classes every pool as
// unserved.
const PickRanges& RangesOf(int pick)
{
    static const PickRanges ranges[13] = {
        {0, -1, 0, {}},                  // 0: unserved
        {1, 32767, 1, {{1, 32767}}},     // 1: the numbers themselves
        {4, 90, 1, {{4, 90}}},
        {7, 90, 1, {{7, 90}}},
        {7, 90, 1, {{7, 90}}},
        {6, 90, 1, {{6, 90}}},
        {7, 90, 2, {{7, 83}, {90, 90}}},
        {8, 90, 2, {{8, 39}, {44, 59}}},
        {8, 100, 1, {{8, 44}}},
        {9, 100, 1, {{9, 39}}},
        {10, 100, 1, {{10, 35}}},
        {11, 100, 0, {}},
        {12, 100, 1, {{12, 24}}},
    };
    return ranges[(pick >= 0 && pick <= 12) ? pick : 0];
}

// Uses the multiplicative form: after step i, c holds C(n-k+i, i), so each division is exact, and
// the 128-bit accumulator keeps the product from wrapping before the division. For Binomial(5, 2):
// c = 1*4/1 = 4, then 4*5/2 = 10. The loop runs over the smaller of k and n-k.
uint64_t Binomial(int n, int k)
{
    if (n < 0 || k < 0 || k > n)
        return 0;
    if (k > n - k)
        k = n - k;
    unsigned __int128 c = 1;
    for (int i = 1; i <= k; ++i)
        c = c * static_cast<unsigned>(n - k + i) / static_cast<unsigned>(i);
    return static_cast<uint64_t>(c);
}

// Gives one count per position p, joined by "|". For pick 2, pool 3 and n = 1: C(0,0)*C(2,1) = 2
// and C(0,1)*C(2,0) = 0, so the row is "2|0"; n = 2 gives "1|1".
QString MakeRow(int pick, int pool, int n)
{
    QString row;
    for (int p = 1; p <= pick; ++p) {
        if (p > 1)
            row += QLatin1Char('|');
        row += QString::number(PlacementCount(pick, pool, n, p));
    }
    return row;
}

// The fixed rows of a served pair (Pick 2 to 12), made by the rule once and then
// shared: a call copies them, so it does no arithmetic.
NormalDistTable ServedTable(int pick, int pool)
{
    static std::mutex mutex;
    static std::map<std::pair<int, int>, NormalDistTable> cache;
    // The lock stays held while a missing table is built, so two threads asking for the same pair
    // at once build it only once; calls for other pairs wait meanwhile.
    const std::lock_guard<std::mutex> lock(mutex);
    auto it = cache.find({pick, pool});
    if (it != cache.end())
        return it->second;
    NormalDistTable rows;
    rows.reserve(pool + 1);
    rows << QString();  // element 0 is unused
    for (int n = 1; n <= pool; ++n)
        rows << MakeRow(pick, pool, n);
    // The table is stored only after every row exists, so a cached entry is always complete.
    cache.emplace(std::make_pair(pick, pool), rows);
    return rows;
}

PlacementResult Select(int pick, int16_t pool, NormalDistTable& table)
{
    const PlacementResult result = PlacementAvailability(pick, pool);
    switch (result) {
    case PlacementResult::Unserved:
        break;  // the caller's table stays exactly as it was
    case PlacementResult::Empty:
        // Pool + 1 empty strings: element 0 plus one empty row per number.
        table = NormalDistTable(pool + 1, QString());
        break;
    case PlacementResult::Served:
        // Pick 1 rows are just the numbers and are rebuilt on every call rather than cached; this
        // pick's pool range reaches 32767.
        if (pick == 1) {
            NormalDistTable rows;
            rows.reserve(pool + 1);
            rows << QString();
            for (int n = 1; n <= pool; ++n)
                rows << QString::number(n);
            table = std::move(rows);
        } else {
            table = ServedTable(pick, pool);
        }
        break;
    }
    return result;
}

} // namespace

PlacementResult PlacementAvailability(int pick, int pool)
{
    // Checks run in order: pick range, then the pair's table range, then its row ranges. For pick
    // 6, pool 85: 85 lies in 7..90 but outside 7..83 and 90..90, so the result is Empty. Pick 11
    // has no row range, so every pool it tables is Empty.
    if (pick < 1 || pick > 12)
        return PlacementResult::Unserved;
    const PickRanges& r = RangesOf(pick);
    if (pool < r.tableFrom || pool > r.tableTo)
        return PlacementResult::Unserved;
    for (int i = 0; i < r.rowRanges; ++i)
        if (pool >= r.rows[i].first && pool <= r.rows[i].second)
            return PlacementResult::Served;
    return PlacementResult::Empty;
}

uint64_t PlacementCount(int pick, int pool, int n, int p)
{
    // Inputs out of range give 0. Example: pick 6, pool 49, n 1, p 1 gives C(0,0)*C(48,5) =
    // 1712304.
    if (pick < 1 || pool < pick || n < 1 || n > pool || p < 1 || p > pick)
        return 0;
    return Binomial(n - 1, p - 1) * Binomial(pool - n, pick - p);
}

QString PlacementRowText(int pick, int pool, int n)
{
    // Gives the same text as the matching element of a served table, without building or caching
    // that table.
    if (PlacementAvailability(pick, pool) != PlacementResult::Served || n < 1 || n > pool)
        return QString();
    if (pick == 1)
        return QString::number(n);
    return MakeRow(pick, pool, n);
}

int64_t PlacementField(const QString& row, int position)
{
    // Positions are 1-based. For row "2|0", position 2 gives 0 and position 3 gives -1; a field
    // that does not parse as a number also gives -1.
    if (row.isEmpty() || position < 1)
        return -1;
    const QStringList fields = row.split(QLatin1Char('|'));
    if (position > fields.size())
        return -1;
    bool ok = false;
    const qlonglong v = fields[position - 1].toLongLong(&ok);
    return ok ? v : -1;
}

PlacementResult NormalDistPick1(int16_t pool, NormalDistTable& table) { return Select(1, pool, table); }
PlacementResult NormalDistPick2(int16_t pool, NormalDistTable& table) { return Select(2, pool, table); }
PlacementResult NormalDistPick3(int16_t pool, NormalDistTable& table) { return Select(3, pool, table); }
PlacementResult NormalDistPick4(int16_t pool, NormalDistTable& table) { return Select(4, pool, table); }
PlacementResult NormalDistPick5(int16_t pool, NormalDistTable& table) { return Select(5, pool, table); }
PlacementResult NormalDistPick6(int16_t pool, NormalDistTable& table) { return Select(6, pool, table); }
PlacementResult NormalDistPick7(int16_t pool, NormalDistTable& table) { return Select(7, pool, table); }
PlacementResult NormalDistPick8(int16_t pool, NormalDistTable& table) { return Select(8, pool, table); }
PlacementResult NormalDistPick9(int16_t pool, NormalDistTable& table) { return Select(9, pool, table); }
PlacementResult NormalDistPick10(int16_t pool, NormalDistTable& table) { return Select(10, pool, table); }
PlacementResult NormalDistPick11(int16_t pool, NormalDistTable& table) { return Select(11, pool, table); }
PlacementResult NormalDistPick12(int16_t pool, NormalDistTable& table) { return Select(12, pool, table); }

PlacementResult GetNormalDistTable(int16_t pick, int16_t pool, NormalDistTable& table)
{
    using Selector = PlacementResult (*)(int16_t, NormalDistTable&);
    static const Selector selectors[13] = {nullptr, NormalDistPick1, NormalDistPick2, NormalDistPick3,
                                           NormalDistPick4, NormalDistPick5, NormalDistPick6,
                                           NormalDistPick7, NormalDistPick8, NormalDistPick9,
                                           NormalDistPick10, NormalDistPick11, NormalDistPick12};
    // The range is checked before indexing, so entry 0, the null pointer, is never called.
    if (pick < 1 || pick > 12)
        return PlacementResult::Unserved;
    return selectors[pick](pool, table);
}

} // namespace ixo
