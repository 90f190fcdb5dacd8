/*
 * Fits least-squares trends by building a design matrix from each kind's basis row and solving it
 * with Householder QR. The constructor does all the work: it drops unusable points, detects a
 * regressor without variance, and stores the coefficients, (X'X)^-1, the residual standard error
 * and the correlation. value evaluates the fitted model at x, and band uses (X'X)^-1 with a
 * Student t quantile to give confidence or prediction limits. The exponential kind is fitted on ln
 * y and mapped back with exp; the logarithmic kind puts ln x in the basis. A fit that fails
 * reports zero figures and NaN values.
 */
#include "chartkit/regression.h"

#include <Eigen/Dense>
#include <boost/math/distributions/students_t.hpp>
#include <cmath>

namespace ixo::chartkit {

namespace {

// Kinds from 100 up encode polynomials: code 103 is degree 3, and code 150 is capped to degree 10.
// Any other code gives -1.
int DegreeOf(int kind)
{
    if (kind >= 100) return std::min(kind - 100, 10);
    return -1;
}

// The parameter count is one per basis entry, so it must match basis(); a polynomial of degree d
// has d + 1. Unknown kinds count as 2, the same as the linear fallback in the constructor.
int ParamCount(int kind)
{
    switch (kind) {
    case ConstrainedLinearRegression: return 1;
    case LinearRegression:
    case ExponentialRegression:
    case LogarithmicRegression: return 2;
    default: {
        const int d = DegreeOf(kind);
        return d >= 0 ? d + 1 : 2;
    }
    }
}

} // namespace

// A level that is NaN, zero or negative gives 0, which means no band. Levels above MaxBandLevel
// are capped to it.
double TrendFit::ClampLevel(double level)
{
    if (!(level > 0)) return 0;
    return std::min(level, MaxBandLevel);
}

// The order of this row is the coefficient order. For a degree-2 polynomial at x = 3 the row is
// {1, 3, 9}.
std::vector<double> TrendFit::basis(double x) const
{
    switch (kind_) {
    case ConstrainedLinearRegression: return {x};
    case LogarithmicRegression: return {1.0, std::log(x)};
    case LinearRegression:
    case ExponentialRegression: return {1.0, x};
    default: {
        const int d = std::max(0, DegreeOf(kind_));
        std::vector<double> r(d + 1);
        double p = 1;
        for (int i = 0; i <= d; ++i) {
            r[i] = p;
            p *= x;
        }
        return r;
    }
    }
}

TrendFit::TrendFit(const std::vector<double>& x, const std::vector<double>& y, int kind)
{
    // Unrecognised codes fall back to linear, including code 100 (degree 0) and negative codes.
    if (kind != LinearRegression && kind != ConstrainedLinearRegression && kind != ExponentialRegression &&
        kind != LogarithmicRegression && DegreeOf(kind) < 1)
        kind = LinearRegression;
    kind_ = kind;
    const int p = ParamCount(kind);
    std::vector<double> xs, ys;
    // Pairs are read only up to the shorter of the two vectors.
    const std::size_t n = std::min(x.size(), y.size());
    for (std::size_t i = 0; i < n; ++i) {
        const double xi = x[i], yi = y[i];
        if (!std::isfinite(xi) || !std::isfinite(yi)) continue;
        if (kind == ExponentialRegression && !(yi > 0)) continue;
        if (kind == LogarithmicRegression && !(xi > 0)) continue;
        xs.push_back(xi);
        ys.push_back(kind == ExponentialRegression ? std::log(yi) : yi);
    }
    n_ = static_cast<int>(xs.size());
    // With fewer points than parameters the fit stays invalid and n_ is reported as 0.
    if (n_ < p || n_ == 0) {
        n_ = 0;
        return;
    }
    Eigen::MatrixXd X(n_, p);
    Eigen::VectorXd Y(n_);
    for (int i = 0; i < n_; ++i) {
        const std::vector<double> row = basis(xs[i]);
        for (int j = 0; j < p; ++j) X(i, j) = row[j];
        Y(i) = ys[i];
    }
    // The pivoted QR only measures the rank. For example, if every x is equal in a linear fit, the
    // x column is a multiple of the ones column, so the rank is 1 < 2.
    Eigen::ColPivHouseholderQR<Eigen::MatrixXd> qr(X);
    qr.setThreshold(1e-10);
    Eigen::VectorXd beta;
    Eigen::MatrixXd inv;
    // The constrained kind has no constant term to fall back on, so without full rank it has no
    // fit. Other kinds keep only the mean, with intercept variance 1/n and n - 1 degrees of
    // freedom.
    if (qr.rank() < p) {
        // A regressor without variance: the best fit is the constant mean (no slope).
        if (kind == ConstrainedLinearRegression) {
            n_ = 0;
            return;
        }
        beta = Eigen::VectorXd::Zero(p);
        beta(0) = Y.mean();
        inv = Eigen::MatrixXd::Zero(p, p);
        inv(0, 0) = 1.0 / n_;
        df_ = n_ - 1;
    } else {
        Eigen::HouseholderQR<Eigen::MatrixXd> hqr(X);
        beta = hqr.solve(Y);
        // X'X = R'R, so (X'X)^-1 = R^-1 R^-T is computed from the triangular factor without
        // forming X'X.
        const Eigen::MatrixXd R = hqr.matrixQR().topLeftCorner(p, p).triangularView<Eigen::Upper>();
        const Eigen::MatrixXd Rinv =
            R.triangularView<Eigen::Upper>().solve(Eigen::MatrixXd::Identity(p, p));
        inv = Rinv * Rinv.transpose();
        df_ = n_ - p;
    }
    const Eigen::VectorXd resid = Y - X * beta;
    const double sse = resid.squaredNorm();
    // For example, SSE 8 with 6 points and 2 parameters gives sigma sqrt(8 / 4) = sqrt(2). With no
    // degrees of freedom sigma is 0.
    sigma_ = df_ > 0 ? std::sqrt(sse / df_) : 0;
    coef_.assign(beta.data(), beta.data() + p);
    xtxInv_.assign(p * p, 0);
    for (int i = 0; i < p; ++i)
        for (int j = 0; j < p; ++j) xtxInv_[i * p + j] = inv(i, j);
    double sst = 0;
    // The fit through the origin is compared against zero rather than the mean, so R^2 uses the
    // uncentred sum of squares.
    if (kind == ConstrainedLinearRegression) {
        sst = Y.squaredNorm();
    } else {
        const double m = Y.mean();
        for (int i = 0; i < n_; ++i) sst += (Y(i) - m) * (Y(i) - m);
    }
    double r2 = sst > 0 ? 1 - sse / sst : 0;
    if (!(r2 > 0)) r2 = 0;
    if (r2 > 1) r2 = 1;
    corr_ = std::sqrt(r2);
    // The sign comes from the slope coefficient, which is beta(0) for the constrained kind because
    // that is its only coefficient. A slope of -2 with R^2 0.81 gives a correlation of -0.9.
    // Polynomials stay unsigned.
    const double s = kind == ConstrainedLinearRegression ? beta(0) : beta(1);
    if (DegreeOf(kind) < 0 && s < 0) corr_ = -corr_;
    if (qr.rank() < p || !std::isfinite(corr_)) corr_ = 0;
    if (!std::isfinite(sigma_)) sigma_ = 0;
    valid_ = true;
    // A non-finite coefficient makes the whole fit invalid, and every reported figure is reset.
    for (double c : coef_)
        if (!std::isfinite(c)) valid_ = false;
    if (!valid_) {
        coef_.clear();
        sigma_ = corr_ = 0;
        df_ = 0;
    }
}

double TrendFit::coefficient(int i) const
{
    if (!valid_ || i < 0) return 0;
    switch (kind_) {
    // coef_ holds only the slope, so index 1 maps to coef_[0] and the intercept reads as 0,
    // matching y = c1 x.
    case ConstrainedLinearRegression: return i == 0 ? 0 : (i == 1 ? coef_[0] : 0);
    // The exponential factor is exp of the fitted intercept; an intercept of ln 2 gives c0 = 2.
    case ExponentialRegression: return i == 0 ? std::exp(coef_[0]) : (i == 1 ? coef_[1] : 0);
    default: return i < static_cast<int>(coef_.size()) ? coef_[i] : 0;
    }
}

double TrendFit::slope() const { return coefficient(1); }
double TrendFit::intercept() const { return coefficient(0); }

double TrendFit::value(double x) const
{
    if (!valid_ || !std::isfinite(x)) return std::nan("");
    if (kind_ == LogarithmicRegression && !(x > 0)) return std::nan("");
    const std::vector<double> b = basis(x);
    double v = 0;
    for (std::size_t i = 0; i < b.size(); ++i) v += b[i] * coef_[i];
    return kind_ == ExponentialRegression ? std::exp(v) : v;
}

// Lower and upper start equal to the fit, so every early return yields a band of zero width.
BandPoint TrendFit::band(double x, double level, bool prediction) const
{
    BandPoint r;
    r.fit = r.lower = r.upper = value(x);
    level = ClampLevel(level);
    if (!bandsValid() || level <= 0 || std::isnan(r.fit)) return r;
    const std::vector<double> b = basis(x);
    const int p = static_cast<int>(b.size());
    double h = 0;
    for (int i = 0; i < p; ++i)
        for (int j = 0; j < p; ++j) h += b[i] * xtxInv_[i * p + j] * b[j];
    // Rounding can make h slightly negative, which would make the square root NaN.
    if (h < 0) h = 0;
    double lin = 0;
    for (int i = 0; i < p; ++i) lin += b[i] * coef_[i];
    const double se = sigma_ * std::sqrt(prediction ? 1 + h : h);
    double t = 0;
    try {
        boost::math::students_t dist(static_cast<double>(df_));
        // The two-sided quantile is taken at (1 + level) / 2: level 0.95 uses the 0.975 quantile,
        // about 2.228 at 10 degrees of freedom. If boost throws, t is 0 and the band collapses
        // onto the fit.
        t = boost::math::quantile(dist, (1 + level) / 2);
    } catch (...) {
        t = 0;
    }
    double lo = lin - t * se, hi = lin + t * se;
    // The limits are computed on the linearised scale, so for the exponential kind the band around
    // exp(fit) is not symmetric.
    if (kind_ == ExponentialRegression) {
        lo = std::exp(lo);
        hi = std::exp(hi);
    }
    if (std::isfinite(lo) && std::isfinite(hi)) {
        r.lower = lo;
        r.upper = hi;
    }
    return r;
}

BandPoint TrendFit::confidence(double x, double level) const { return band(x, level, false); }
BandPoint TrendFit::prediction(double x, double level) const { return band(x, level, true); }

} // namespace ixo::chartkit
