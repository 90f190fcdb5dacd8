#pragma once
// Least-squares trend fits of the chart kit and their confidence / prediction bands.
//
// Kinds (codes for TrendLayer::setRegressionType):
//   LinearRegression              y = c0 + c1 x
//   ConstrainedLinearRegression   y = c1 x            (through the origin; c0 = 0)
//   ExponentialRegression         y = c0 exp(c1 x)    (fitted as ln y = ln c0 + c1 x; needs y > 0)
//   LogarithmicRegression         y = c0 + c1 ln x    (needs x > 0)
//   PolynomialRegression(d)       y = c0 + c1 x + ... + cd x^d
// Coefficient(i) is c_i above. Slope is c1, intercept c0 (for the exponential kind c0 is the
// factor exp(a)). StdError is the residual standard error of the fitted (linearised) model,
// sqrt(SSE / (n - p)). Correlation is sign(c1) * sqrt(R^2) of the linearised model (R^2
// uncentred for the constrained kind, unsigned for polynomials); 0 when either variable has
// no variance. Points with NaN, and points the kind cannot take (y <= 0 exponential, x <= 0
// logarithmic) are dropped. A fit needs at least p points (p = number of coefficients) and
// bands need n > p; otherwise `valid` / `bandsValid` are false and every figure is 0.
// Band levels are clamped to (0, 0.999]: a level of 1 ("100%") would be an infinite band.
#include <vector>

namespace ixo::chartkit {

inline constexpr int LinearRegression = 0;
inline constexpr int ConstrainedLinearRegression = 1;
inline constexpr int ExponentialRegression = 2;
inline constexpr int LogarithmicRegression = 3;
constexpr int PolynomialRegression(int degree) { return 100 + degree; }

inline constexpr double MaxBandLevel = 0.999;

struct BandPoint {
    double fit = 0;
    double lower = 0;
    double upper = 0;
};

class TrendFit {
public:
    TrendFit() = default;
    TrendFit(const std::vector<double>& x, const std::vector<double>& y, int kind = LinearRegression);

    bool valid() const { return valid_; }
    bool bandsValid() const { return valid_ && df_ > 0; }
    int kind() const { return kind_; }
    int pointCount() const { return n_; }       // points used after dropping
    int degreesOfFreedom() const { return df_; }

    double slope() const;
    double intercept() const;
    double correlation() const { return corr_; }
    double stdError() const { return sigma_; }
    double coefficient(int i) const;             // 0 for an index out of range
    int coefficientCount() const { return static_cast<int>(coef_.size()); }

    // Fitted value at x (NaN where the kind cannot be evaluated, e.g. x <= 0 logarithmic).
    double value(double x) const;
    // Confidence band (mean response) and prediction band (new observation) at x, level in
    // (0, 1), clamped as above. Lower == upper == fit when no band is possible.
    BandPoint confidence(double x, double level) const;
    BandPoint prediction(double x, double level) const;

    static double ClampLevel(double level);

private:
    BandPoint band(double x, double level, bool prediction) const;
    std::vector<double> basis(double x) const;   // regressor row in the linearised model

    int kind_ = LinearRegression;
    bool valid_ = false;
    int n_ = 0;
    int df_ = 0;
    std::vector<double> coef_;      // linearised-model coefficients
    std::vector<double> xtxInv_;    // (X'X)^-1, row-major p x p
    double sigma_ = 0;
    double corr_ = 0;
};

} // namespace ixo::chartkit
