#pragma once
// Array arithmetic of the chart kit.
//
// "No value" is NaN (chartkit::NoValue); every operation skips it, it is never counted as 0.
// Conventions:
//  - Max, Min, Avg, Med, Sum, stdDev of an array without values give 0.
//  - Med of an even count is the mean of the two middle values.
//  - stdDev is the population standard deviation (divides by the count).
//  - Trim(start, count): count -1 (or any negative) means to the end; start and count are
//    clamped to the array, so a start beyond the end gives an empty array.
//  - Moving windows (movMin/movAvg/movMax/movMed): a window w > 0 covers ceil(w) points,
//    the current point and the ceil(w) - 1 before it (1.5 -> 2 points); at the start of
//    the array the window holds the points there are. A window <= 0 (e.g. -1) covers every
//    point from the start up to the current one. A window without values gives NaN.
//  - Lowess(f, iterations): Cleveland's LOWESS with x = 0, 1, 2, ... (the array index):
//    tricube weights over the max(2, floor(f*n)) nearest points, a local linear fit,
//    `iterations` bisquare robustness passes at 6 x median absolute residual, no
//    interpolation between fitted points. NaN entries are left out of the fit and get the
//    fitted value at their own index. Defaults f = 0.25, iterations = 0.
//  - selectGEZ(fill) keeps values >= 0 and puts fill (default NoValue) elsewhere;
//    selectLTZ(fill) keeps values < 0 likewise.
#include <QList>
#include <limits>
#include <vector>

namespace ixo::chartkit {

inline constexpr double NoValue = std::numeric_limits<double>::quiet_NaN();

class ArrayMath {
public:
    ArrayMath() = default;
    explicit ArrayMath(std::vector<double> values) : a_(std::move(values)) {}
    explicit ArrayMath(const QList<double>& values) : a_(values.begin(), values.end()) {}

    // Operations that change the array and return the object (chainable).
    ArrayMath& Trim(int start = 0, int count = -1);
    ArrayMath& Lowess(double smoothness = 0.25, int iterations = 0);
    ArrayMath& movMin(double window);
    ArrayMath& movAvg(double window);
    ArrayMath& movMax(double window);
    ArrayMath& movMed(double window);
    ArrayMath& selectGEZ(double fill = NoValue);
    ArrayMath& selectLTZ(double fill = NoValue);
    ArrayMath& add(double v);
    ArrayMath& mul(double v);

    const std::vector<double>& result() const { return a_; }
    int size() const { return static_cast<int>(a_.size()); }

    // Single values over the entries that hold a value.
    double Max() const;
    double Min() const;
    double Avg() const;
    double Med() const;
    double Sum() const;
    double stdDev() const;
    int count() const;   // entries that hold a value

    // Lower-case spellings of the same operations.
    ArrayMath& trim(int start = 0, int count = -1) { return Trim(start, count); }
    ArrayMath& lowess(double smoothness = 0.25, int iterations = 0) { return Lowess(smoothness, iterations); }
    double max() const { return Max(); }
    double min() const { return Min(); }
    double avg() const { return Avg(); }
    double med() const { return Med(); }
    double sum() const { return Sum(); }

private:
    std::vector<double> a_;
};

// LOWESS of (x, y) pairs, x ascending, as Cleveland's algorithm with delta 0 (no
// interpolation). Gives one fitted value per pair. Pairs whose x or y is NaN are left out
// of the fit and receive the fitted value at their x (NaN when x is NaN).
std::vector<double> LowessXY(const std::vector<double>& x, const std::vector<double>& y,
                             double f, int iterations);

} // namespace ixo::chartkit
