#pragma once
// Floating and exact combinatorics: factorials, binomial coefficients, the shared
// BinomialTable and the lexicographic rank and unrank of combinations.
#include <QString>
#include <cmath>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <vector>

namespace ixo {

// Exact whole number held in 128 bits but limited to the 28-digit decimal range.
using Decimal28 = unsigned __int128;
// 79,228,162,514,264,337,593,543,950,335 = 2^96 - 1.
inline constexpr Decimal28 kDecimal28Max = (static_cast<Decimal28>(1) << 96) - 1;

// Plain decimal text of an exact value (digits only, "0" for zero).
QString Decimal28Text(Decimal28 value);
// Reads plain decimal digits; nullopt for anything else or above kDecimal28Max.
std::optional<Decimal28> Decimal28FromText(const QString& text);

// N!, in Double; 1 for every N below 2.
double Factorial(double n);

// C(N, K) as text in the general number format (the Double formula
// Factorial(N) / (Factorial(K) * Factorial(N-K)) outside 0 <= K <= N).
// Whole N and K with 0 <= K <= N give the exact count ("95548245" for C(41, 8)),
// in exponent form from 1E+15.
QString CombinationCount(double n, double k);

// Exact C(N, K) for 0 <= K <= N. nullopt after the message "Answer Overflows"
// when the value passes kDecimal28Max (C(100, 47) and up); nullopt without a
// message for K > N or negative arguments.
std::optional<Decimal28> BigCombinations(int32_t n, int32_t k);

// Greatest common divisor of two whole numbers >= 1.
int32_t GreatestCommonDivisor(int32_t a, int32_t b);

// The shared table of exact coefficients: entry (n, k) = C(n, k) for
// 2 <= n <= P and 1 <= k <= min(n, K); every other entry is empty (reads as 0).
class BinomialTableData {
public:
    int pool() const { return pool_; }   // P of the last fill, -1 when never filled
    int pick() const { return pick_; }   // K of the last fill, -1 when never filled
    bool contains(int n, int k) const;   // inside the bounds 0..P, 0..K
    bool isEmpty(int n, int k) const;    // empty entry or outside the bounds
    Decimal28 value(int n, int k) const; // 0 for an empty entry or outside the bounds
    std::optional<Decimal28> entry(int n, int k) const;

    void fill(int pool, int pick);       // replaces the whole table
    void clear();                        // back to the never-filled state

private:
    int pool_ = -1;
    int pick_ = -1;
    std::vector<std::optional<Decimal28>> entries_;
};

extern BinomialTableData BinomialTable;

// Fills BinomialTable for pool P and pick K (BigCombinations for every entry).
void FillBinomialTable(int32_t pool, int32_t pick);
// Test reset: BinomialTable back to empty.
void ResetBinomialTable();

// The combination at 1-based lexicographic position LexIndex, as numbers joined by
// single blanks ("1 2 3 4 5 6"); empty text when outside 1..C(Pool, Pick) or when
// BinomialTable does not reach (Pool, Pick). Reads BinomialTable as it stands.
QString UnrankCombination(int32_t pool, int32_t pick, int64_t lexIndex);
QString UnrankCombination(int32_t pool, int32_t pick, Decimal28 lexIndex);
// Any other whole-number type (an int literal included), or a Double that holds a
// whole number; a fractional or non-finite Double gives the empty text.
template <typename T>
    requires(std::is_arithmetic_v<T> && !std::is_same_v<T, int64_t> && !std::is_same_v<T, bool>)
QString UnrankCombination(int32_t pool, int32_t pick, T lexIndex)
{
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(lexIndex) || lexIndex < 1 || lexIndex >= 0x1p96 || std::floor(lexIndex) != lexIndex)
            return QString();
        return UnrankCombination(pool, pick, static_cast<Decimal28>(lexIndex));
    } else if constexpr (std::is_signed_v<T>) {
        return UnrankCombination(pool, pick, static_cast<int64_t>(lexIndex));
    } else {
        return UnrankCombination(pool, pick, static_cast<Decimal28>(lexIndex));
    }
}

// Fills BinomialTable for (Pool, Pick), removes every CR LF pair from Numbers (the
// caller's text changes), splits at "," (at most 12 parts) or else at " ", and gives
// the 1-based lexicographic position. nullopt (empty) for a wrong count of numbers,
// 0 for numbers that do not rise strictly within 1..Pool.
std::optional<Decimal28> RankCombination(int32_t pool, int32_t pick, QString& numbers);

} // namespace ixo
