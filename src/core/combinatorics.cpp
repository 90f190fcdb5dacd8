/*
 * Computes factorials and binomial coefficients, either in Double or exactly in Decimal28, and
 * ranks and unranks combinations in lexicographic order. FillBinomialTable, which RankCombination
 * also calls, stores exact coefficients in the shared BinomialTable. UnrankCombination only reads
 * that table, so it gives empty text until a fill reaches its pool and pick. ExactBinomial is the
 * single exact routine behind CombinationCount, BigCombinations and the table fill. Only
 * BigCombinations and a fill show the overflow message.
 */
#include "core/combinatorics.h"

#include "core/number_text.h"
#include "platform/messages.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace ixo {

BinomialTableData BinomialTable;

namespace {

constexpr uint64_t kTen19 = 10000000000000000000ull;

// Exact C(n, k) for 0 <= k <= n, nullopt past kDecimal28Max. Every partial
// product C(m + i, i) is at most the final value, so the first one past the
// limit tells that the answer overflows.
std::optional<Decimal28> ExactBinomial(int64_t n, int64_t k)
{
    if (k < 0 || n < 0 || k > n)
        return Decimal28{0};
    // The loop runs over the smaller of k and n - k. C(5, 3) runs as r = 2 with m = 3, giving c =
    // 4 after i = 1 and c = 10 after i = 2.
    const int64_t r = std::min(k, n - k);
    const int64_t m = n - r;
    Decimal28 c = 1;
    for (int64_t i = 1; i <= r; ++i) {
        // Multiplying before dividing keeps the division exact, because c times (m + i) equals i
        // times C(m + i, i).
        c = c * static_cast<Decimal28>(m + i) / static_cast<Decimal28>(i);
        if (c > kDecimal28Max)
            return std::nullopt;
    }
    return c;
}

void WarnOverflow()
{
    platform::MsgBox(QStringLiteral("Answer Overflows"), platform::MsgButtons::Ok,
                     platform::MsgIcon::Exclamation);
}

std::optional<Decimal28> BigCombinationsImpl(int32_t n, int32_t k, bool warn)
{
    if (n < 0 || k < 0 || k > n)
        return std::nullopt;
    auto value = ExactBinomial(n, k);
    if (!value && warn)
        WarnOverflow();
    return value;
}

bool IsWhole(double v)
{
    return std::isfinite(v) && std::floor(v) == v;
}

} // namespace

QString Decimal28Text(Decimal28 value)
{
    if (value == 0)
        return QStringLiteral("0");
    // Split into base-10^19 chunks so that 64-bit formatting does the work.
    const Decimal28 base = kTen19;
    // Each chunk holds at most 19 digits, so it fits in uint64_t. The lower chunks are zero-padded
    // to 19 digits, so 10^19 + 5 prints as a 1, then 18 zeros, then 5.
    const uint64_t low = static_cast<uint64_t>(value % base);
    const Decimal28 rest = value / base;
    if (rest == 0)
        return QString::number(low);
    const uint64_t mid = static_cast<uint64_t>(rest % base);
    const uint64_t high = static_cast<uint64_t>(rest / base);
    QString text;
    if (high != 0)
        text = QString::number(high) + QStringLiteral("%1").arg(mid, 19, 10, QLatin1Char('0'));
    else
        text = QString::number(mid);
    return text + QStringLiteral("%1").arg(low, 19, 10, QLatin1Char('0'));
}

std::optional<Decimal28> Decimal28FromText(const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    Decimal28 v = 0;
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        // The limit is checked after every digit, so a long run of digits is refused before the
        // 128-bit value could wrap.
        v = v * 10 + static_cast<Decimal28>(c.unicode() - u'0');
        if (v > kDecimal28Max)
            return std::nullopt;
    }
    return v;
}

double Factorial(double n)
{
    if (n > 171.0)
        return HUGE_VAL;  // past the Double range either way
    double result = 1.0;
    // Counts down from n and stops below 2, so a fractional n multiplies its own fractional steps:
    // 4 gives 24, and 3.5 gives 3.5 * 2.5 = 8.75.
    for (double i = n; i >= 2.0; i -= 1.0)
        result = i * result;
    return result;
}

QString CombinationCount(double n, double k)
{
    if (IsWhole(n) && IsWhole(k) && k >= 0 && k <= n && n <= 100000) {
        // Exact count: "95548245" for C(41, 8), never "95548244.9999999".
        if (auto exact = ExactBinomial(static_cast<int64_t>(n), static_cast<int64_t>(k))) {
            // Below 10^15 the exact digits are returned; from 10^15 up the value goes through
            // Double and the general number format.
            if (*exact < static_cast<Decimal28>(1000000000000000ull))
                return Decimal28Text(*exact);
            return GeneralNumberText(static_cast<double>(*exact));
        }
    }
    // Reached for non-whole or out-of-range arguments, for n above 100000, or for an exact value
    // past kDecimal28Max.
    const double d = n - k;
    return GeneralNumberText(Factorial(n) / (Factorial(k) * Factorial(d)));
}

std::optional<Decimal28> BigCombinations(int32_t n, int32_t k)
{
    return BigCombinationsImpl(n, k, true);
}

int32_t GreatestCommonDivisor(int32_t a, int32_t b)
{
    // A zero or negative argument returns the larger argument, or 1 when both are below 1: (0, 6)
    // gives 6 and (-3, -5) gives 1.
    if (a <= 0 || b <= 0)
        return std::max(std::max(a, b), 1);
    if (a > b)
        std::swap(a, b);
    for (;;) {
        // Euclid's remainder loop, with a kept as the smaller value: (12, 18) gives remainder 6,
        // then 12 % 6 = 0 returns 6.
        const int32_t r = b % a;
        if (r == 0)
            return a;
        b = a;
        a = r;
    }
}

// ---------------------------------------------------------------- BinomialTable

bool BinomialTableData::contains(int n, int k) const
{
    return pool_ >= 0 && pick_ >= 0 && n >= 0 && k >= 0 && n <= pool_ && k <= pick_;
}

std::optional<Decimal28> BinomialTableData::entry(int n, int k) const
{
    if (!contains(n, k))
        return std::nullopt;
    // Entries are stored row by row with pick_ + 1 columns. For pick 2, entry (3, 1) sits at 3 * 3
    // + 1 = 10.
    return entries_[static_cast<size_t>(n) * static_cast<size_t>(pick_ + 1) + static_cast<size_t>(k)];
}

bool BinomialTableData::isEmpty(int n, int k) const
{
    return !entry(n, k).has_value();
}

Decimal28 BinomialTableData::value(int n, int k) const
{
    return entry(n, k).value_or(Decimal28{0});
}

void BinomialTableData::clear()
{
    pool_ = -1;
    pick_ = -1;
    entries_.clear();
}

void BinomialTableData::fill(int pool, int pick)
{
    clear();
    if (pool < 0 || pick < 0)
        return;
    pool_ = pool;
    pick_ = pick;
    entries_.assign(static_cast<size_t>(pool + 1) * static_cast<size_t>(pick + 1), std::nullopt);
    bool warned = false;
    // Rows 0 and 1 and column 0 are never filled, so value(1, 1) and value(5, 0) read 0 even
    // though both coefficients are 1.
    for (int n = 2; n <= pool; ++n) {
        for (int k = 1; k <= n && k <= pick; ++k) {
            auto v = BigCombinationsImpl(n, k, false);
            if (!v && !warned) {
                WarnOverflow();  // once per fill, not once per entry
                warned = true;
            }
            entries_[static_cast<size_t>(n) * static_cast<size_t>(pick + 1) + static_cast<size_t>(k)] = v;
        }
    }
}

void FillBinomialTable(int32_t pool, int32_t pick)
{
    BinomialTable.fill(pool, pick);
}

void ResetBinomialTable()
{
    BinomialTable.clear();
}

// ---------------------------------------------------------------- rank / unrank

QString UnrankCombination(int32_t pool, int32_t pick, Decimal28 lexIndex)
{
    // The total comes from the table, so an unfilled or too-small table gives 0 and every index is
    // refused.
    const Decimal28 total = BinomialTable.value(pool, pick);
    if (lexIndex < 1 || lexIndex > total || pick < 1)
        return QString();
    int64_t j = 1;
    Decimal28 acc = 0;
    QStringList numbers;
    for (int i = 1; i <= pick - 1; ++i) {
        // Moves candidate j upward, skipping the C(pool - j, pick - i) combinations whose i-th
        // number is j. The walk stops once the skipped count plus the next block reaches lexIndex,
        // or when a block count is zero.
        for (;;) {
            const int64_t n = pool - j;
            const Decimal28 t = (n >= 0 && n <= INT32_MAX) ? BinomialTable.value(static_cast<int>(n), pick - i) : 0;
            if (t == 0 || acc + t >= lexIndex)
                break;
            acc += t;
            ++j;
        }
        numbers << QString::number(j);
        ++j;
    }
    // What remains of lexIndex picks the last number directly. For pool 5, pick 2, index 5, the 4
    // combinations starting with 1 are skipped, 2 is kept, and the last number is 3 + 5 - 4 - 1 =
    // 3, giving "2 3".
    const Decimal28 last = static_cast<Decimal28>(j) + lexIndex - acc - 1;
    numbers << Decimal28Text(last);
    return numbers.join(QLatin1Char(' '));
}

QString UnrankCombination(int32_t pool, int32_t pick, int64_t lexIndex)
{
    // Checked before the conversion, because a negative int64_t would wrap to a huge unsigned
    // Decimal28.
    if (lexIndex < 1)
        return QString();
    return UnrankCombination(pool, pick, static_cast<Decimal28>(lexIndex));
}

std::optional<Decimal28> RankCombination(int32_t pool, int32_t pick, QString& numbers)
{
    FillBinomialTable(pool, pick);
    numbers.remove(QStringLiteral("\r\n"));

    QStringList parts = numbers.split(QLatin1Char(','));
    // With more than 12 comma parts, parts 12 onward are joined back with commas into the twelfth,
    // so at most 12 parts remain.
    if (parts.size() > 12) {  // the twelfth part keeps the rest of the text
        const QStringList rest = parts.mid(11);
        parts = parts.mid(0, 11);
        parts << rest.join(QLatin1Char(','));
    }
    if (parts.size() == 1)
        parts = numbers.split(QLatin1Char(' '));
    if (pick < 1 || parts.size() != pick)
        return std::nullopt;

    std::vector<int64_t> x(static_cast<size_t>(pick) + 1, 0);
    for (int i = 1; i <= pick; ++i) {
        const double v = std::nearbyint(Val(parts[i - 1]));
        // Because x[0] is 0, the first number must be at least 1. The negated test also refuses a
        // NaN result.
        if (!(v > static_cast<double>(x[static_cast<size_t>(i - 1)])) || v > static_cast<double>(pool))
            return Decimal28{0};
        x[static_cast<size_t>(i)] = static_cast<int64_t>(v);
    }
    // 1 + the coefficients of every skipped candidate (the last position's count 1 each).
    Decimal28 rank = 0;
    for (int i = 1; i <= pick - 1; ++i)
        for (int64_t j = x[static_cast<size_t>(i - 1)] + 1; j < x[static_cast<size_t>(i)]; ++j)
            rank += BinomialTable.value(static_cast<int>(pool - j), pick - i);
    // Worked through, "2,3" in pool 5, pick 2 skips candidate 1 with C(4, 1) = 4 and adds 3 - 2 =
    // 1, giving rank 5. UnrankCombination turns that index back into "2 3".
    rank += static_cast<Decimal28>(x[static_cast<size_t>(pick)] - x[static_cast<size_t>(pick - 1)]);
    return rank;
}

} // namespace ixo
