/*
 * Each chainable operation replaces the held array `a_` with its result and returns `*this`, while
 * the summary methods only read it and skip NaN entries. LOWESS runs in three steps. LowessXY
 * drops pairs that are not finite and fits the rest through LowessCore. LowessCore slides a window
 * of `ns` nearest points and calls LowessPoint for each fitted value, then turns the residuals
 * into robustness weights for the next pass. Last, LowessXY fills the dropped entries with a local
 * fit at their own x, using the final span and weights. Moving supplies the windowed statistics.
 */
#include "chartkit/arraymath.h"

#include <algorithm>
#include <cmath>

namespace ixo::chartkit {

namespace {

inline double Cube(double v) { return v * v * v; }

// Local weighted linear fit at xs over x[nleft..], Cleveland's weights; w is workspace.
bool LowessPoint(const double* x, const double* y, int n, double xs, double* ys, int nleft, int nright,
                 double* w, bool userw, const double* rw)
{
    // `range` is the full x span; it later decides whether the weighted x spread is wide enough to
    // fit a slope.
    const double range = x[n - 1] - x[0];
    // `h` is the distance from xs to the farther end of the window [nleft, nright]; tricube
    // weights reach zero at h.
    const double h = std::max(xs - x[nleft], x[nright] - xs);
    // Points within 0.001·h of xs get weight 1, and points beyond 0.999·h get weight 0.
    const double h9 = 0.999 * h;
    const double h1 = 0.001 * h;
    double a = 0;
    int j = nleft;
    // The scan can run past nright to take in points tied at the window's edge, and stops at the
    // first point beyond h9 on the right of xs.
    while (j < n) {
        w[j] = 0;
        const double r = std::fabs(x[j] - xs);
        if (r <= h9) {
            if (r <= h1)
                w[j] = 1;
            else
                w[j] = Cube(1 - Cube(r / h));
            if (userw) w[j] *= rw[j];
            a += w[j];
        } else if (x[j] > xs) {
            break;
        }
        ++j;
    }
    // `nrt` is the last index whose weight was set; the later sums run only over nleft..nrt.
    const int nrt = j - 1;
    // A zero total weight happens when every robustness weight in the window is 0; the caller then
    // uses a fallback value.
    if (a <= 0) return false;
    for (j = nleft; j <= nrt; ++j) w[j] /= a;
    // Here `a` becomes the weighted mean of x and `c` the weighted spread around it. The weights
    // are rescaled so that the sum of w·y is the fitted line's value at xs. When the spread is
    // under 0.001 of the range, the weighted mean of y is kept instead.
    if (h > 0) {
        a = 0;
        for (j = nleft; j <= nrt; ++j) a += w[j] * x[j];
        double b = xs - a;
        double c = 0;
        for (j = nleft; j <= nrt; ++j) c += w[j] * (x[j] - a) * (x[j] - a);
        if (std::sqrt(c) > 0.001 * range) {
            b /= c;
            for (j = nleft; j <= nrt; ++j) w[j] *= (b * (x[j] - a) + 1.0);
        }
    }
    double s = 0;
    for (j = nleft; j <= nrt; ++j) s += w[j] * y[j];
    *ys = s;
    return true;
}

// Cleveland's LOWESS over n >= 2 points with x ascending, no interpolation (delta 0).
// Leaves the robustness weights of the last pass in rw and whether they were used in *userw.
void LowessCore(const std::vector<double>& x, const std::vector<double>& y, double f, int nsteps,
                std::vector<double>& ys, std::vector<double>& rw, bool* userwLast, int* nsOut)
{
    const int n = static_cast<int>(x.size());
    ys.assign(n, 0);
    rw.assign(n, 1);
    std::vector<double> res(n, 0), w(n, 0);
    // `ns` is floor(f·n), with 1e-7 added against rounding just below a whole number, clamped to
    // 2..n. For example, f = 0.25 gives 2 for n = 10 and 25 for n = 100.
    int ns = static_cast<int>(f * n + 1e-7);
    ns = std::max(2, std::min(n, ns));
    *nsOut = ns;
    // A negative count still gives one plain pass.
    if (nsteps < 0) nsteps = 0;
    int iter = 1;
    while (iter <= nsteps + 1) {
        *userwLast = iter > 1;
        int nleft = 0;
        int nright = ns - 1;
        int last = -1;
        int i = 0;
        // The window slides right while the point after nright lies closer to x[i] than x[nleft]
        // does.
        for (;;) {
            if (nright < n - 1) {
                const double d1 = x[i] - x[nleft];
                const double d2 = x[nright + 1] - x[i];
                if (d1 > d2) {
                    ++nleft;
                    ++nright;
                    continue;
                }
            }
            // A failed local fit keeps the raw y value.
            if (!LowessPoint(x.data(), y.data(), n, x[i], &ys[i], nleft, nright, w.data(), iter > 1, rw.data()))
                ys[i] = y[i];
            if (last < i - 1) {
                const double denom = x[i] - x[last];
                for (int j = last + 1; j < i; ++j) {
                    const double alpha = (x[j] - x[last]) / denom;
                    ys[j] = alpha * ys[i] + (1 - alpha) * ys[last];
                }
            }
            last = i;
            const double cut = x[last];
            // Points tied with x[last] take its fitted value, and the next point to fit is the
            // first one with a larger x.
            for (i = last + 1; i < n; ++i) {
                if (x[i] > cut) break;
                if (x[i] == x[last]) {
                    ys[i] = ys[last];
                    last = i;
                }
            }
            i = std::max(last + 1, i - 1);
            if (last >= n - 1) break;
        }
        // `sc` is the mean absolute residual; it sets the scale for the early stop below.
        double sc = 0;
        for (int k = 0; k < n; ++k) {
            res[k] = y[k] - ys[k];
            sc += std::fabs(res[k]);
        }
        sc /= n;
        // The last pass ends here before new weights are made, so `rw` holds the weights that pass
        // used.
        if (iter > nsteps) break;
        std::vector<double> ar(n);
        for (int k = 0; k < n; ++k) ar[k] = std::fabs(res[k]);
        // `cmad` is 6 × the median absolute residual. For even n it is 3 × the sum of the two
        // middle values; for n = 4 those are the sorted entries at indexes 1 and 2.
        const int m1 = n / 2;
        std::nth_element(ar.begin(), ar.begin() + m1, ar.end());
        double cmad;
        if (n % 2 == 0) {
            const double hi = ar[m1];
            const int m2 = n - m1 - 1;
            std::nth_element(ar.begin(), ar.begin() + m2, ar.end());
            cmad = 3.0 * (hi + ar[m2]);
        } else {
            cmad = 6.0 * ar[m1];
        }
        // When the residuals are almost all zero, the loop stops and keeps the current weights.
        if (cmad < 1e-7 * sc) break;
        const double c9 = 0.999 * cmad;
        const double c1 = 0.001 * cmad;
        // The bisquare weight is (1 − (r/cmad)²)²: it is 1 near zero and 0 beyond 0.999·cmad.
        for (int k = 0; k < n; ++k) {
            const double r = std::fabs(res[k]);
            if (r <= c1)
                rw[k] = 1;
            else if (r <= c9)
                rw[k] = (1 - (r / cmad) * (r / cmad)) * (1 - (r / cmad) * (r / cmad));
            else
                rw[k] = 0;
        }
        ++iter;
    }
}

template <class F>
std::vector<double> Moving(const std::vector<double>& a, double window, F f)
{
    const int n = static_cast<int>(a.size());
    int k = n;   // window <= 0: everything so far
    // Taking 1e-12 before ceil keeps a window of 2.0 at 2 points despite floating error; 1.5 gives
    // 2 points.
    if (window > 0) k = std::max(1, static_cast<int>(std::ceil(window - 1e-12)));
    std::vector<double> out(n, NoValue);
    std::vector<double> buf;
    for (int i = 0; i < n; ++i) {
        buf.clear();
        // The window [i−k+1, i] is clipped at 0 and NaN entries are skipped; a window that is all
        // NaN leaves NoValue.
        for (int j = std::max(0, i - k + 1); j <= i; ++j)
            if (!std::isnan(a[j])) buf.push_back(a[j]);
        if (!buf.empty()) out[i] = f(buf);
    }
    return out;
}

// Sorts its argument in place; an empty vector gives 0.
double MedianOf(std::vector<double>& v)
{
    const std::size_t n = v.size();
    if (n == 0) return 0;
    std::sort(v.begin(), v.end());
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

} // namespace

std::vector<double> LowessXY(const std::vector<double>& x, const std::vector<double>& y, double f,
                             int iterations)
{
    // Only the common length of x and y is used, and the output has that length.
    const std::size_t n = std::min(x.size(), y.size());
    std::vector<double> out(n, NoValue);
    std::vector<double> xv, yv;
    std::vector<std::size_t> idx;
    for (std::size_t i = 0; i < n; ++i)
        if (!std::isnan(x[i]) && !std::isnan(y[i]) && std::isfinite(x[i]) && std::isfinite(y[i])) {
            xv.push_back(x[i]);
            yv.push_back(y[i]);
            idx.push_back(i);
        }
    // A NaN f also fails `f > 0`, so f falls back to 0.25.
    if (!(f > 0) || std::isnan(f)) f = 0.25;
    const int m = static_cast<int>(xv.size());
    if (m == 0) return out;
    // With one usable point, every entry whose x is not NaN receives that point's y.
    if (m == 1) {
        for (std::size_t i = 0; i < n; ++i)
            if (!std::isnan(x[i])) out[i] = yv[0];
        return out;
    }
    std::vector<double> ys, rw;
    bool userw = false;
    int ns = 2;
    LowessCore(xv, yv, f, iterations, ys, rw, &userw, &ns);
    for (int k = 0; k < m; ++k) out[idx[k]] = ys[k];
    // Entries without a value: the local fit at their own x.
    std::vector<double> w(m, 0);
    // This pass only fills entries still NaN whose x is finite, that is, those dropped for a bad
    // y. It picks the window the same way as LowessCore and, if the fit fails, uses the fitted
    // value at nleft.
    for (std::size_t i = 0; i < n; ++i) {
        if (!std::isnan(out[i]) || std::isnan(x[i]) || !std::isfinite(x[i])) continue;
        const double xs = x[i];
        int nleft = 0;
        int nright = ns - 1;
        while (nright < m - 1 && xs - xv[nleft] > xv[nright + 1] - xs) {
            ++nleft;
            ++nright;
        }
        double v = 0;
        if (LowessPoint(xv.data(), yv.data(), m, xs, &v, nleft, nright, w.data(), userw, rw.data()))
            out[i] = v;
        else
            out[i] = ys[std::min(nleft, m - 1)];
    }
    return out;
}

// Clamps start and count to the array. For n = 5, Trim(3, 10) keeps the last 2 entries and Trim(7)
// gives an empty array.
ArrayMath& ArrayMath::Trim(int start, int count)
{
    const int n = size();
    if (start < 0) start = 0;
    if (start > n) start = n;
    int avail = n - start;
    if (count < 0 || count > avail) count = avail;
    a_ = std::vector<double>(a_.begin() + start, a_.begin() + start + count);
    return *this;
}

ArrayMath& ArrayMath::Lowess(double smoothness, int iterations)
{
    // The index serves as x, so NaN entries receive the fitted value at their own position.
    std::vector<double> x(a_.size());
    for (std::size_t i = 0; i < x.size(); ++i) x[i] = static_cast<double>(i);
    a_ = LowessXY(x, a_, smoothness, iterations);
    return *this;
}

ArrayMath& ArrayMath::movMin(double window)
{
    a_ = Moving(a_, window, [](std::vector<double>& b) { return *std::min_element(b.begin(), b.end()); });
    return *this;
}

ArrayMath& ArrayMath::movMax(double window)
{
    a_ = Moving(a_, window, [](std::vector<double>& b) { return *std::max_element(b.begin(), b.end()); });
    return *this;
}

ArrayMath& ArrayMath::movAvg(double window)
{
    a_ = Moving(a_, window, [](std::vector<double>& b) {
        double s = 0;
        for (double v : b) s += v;
        return s / static_cast<double>(b.size());
    });
    return *this;
}

ArrayMath& ArrayMath::movMed(double window)
{
    a_ = Moving(a_, window, [](std::vector<double>& b) { return MedianOf(b); });
    return *this;
}

ArrayMath& ArrayMath::selectGEZ(double fill)
{
    // `!(v >= 0)` is also true for NaN, so NaN entries take `fill` as well.
    for (double& v : a_)
        if (std::isnan(v) || !(v >= 0)) v = fill;
    return *this;
}

ArrayMath& ArrayMath::selectLTZ(double fill)
{
    for (double& v : a_)
        if (std::isnan(v) || !(v < 0)) v = fill;
    return *this;
}

ArrayMath& ArrayMath::add(double d)
{
    for (double& v : a_) v += d;
    return *this;
}

ArrayMath& ArrayMath::mul(double d)
{
    for (double& v : a_) v *= d;
    return *this;
}

int ArrayMath::count() const
{
    int c = 0;
    for (double v : a_)
        if (!std::isnan(v)) ++c;
    return c;
}

double ArrayMath::Max() const
{
    // `any` marks whether a value has been seen; with none, the result stays 0.
    bool any = false;
    double m = 0;
    for (double v : a_)
        if (!std::isnan(v) && (!any || v > m)) {
            m = v;
            any = true;
        }
    return m;
}

double ArrayMath::Min() const
{
    bool any = false;
    double m = 0;
    for (double v : a_)
        if (!std::isnan(v) && (!any || v < m)) {
            m = v;
            any = true;
        }
    return m;
}

double ArrayMath::Sum() const
{
    double s = 0;
    for (double v : a_)
        if (!std::isnan(v)) s += v;
    return s;
}

double ArrayMath::Avg() const
{
    const int c = count();
    return c ? Sum() / c : 0;
}

double ArrayMath::Med() const
{
    std::vector<double> v;
    for (double d : a_)
        if (!std::isnan(d)) v.push_back(d);
    return MedianOf(v);
}

double ArrayMath::stdDev() const
{
    const int c = count();
    if (c == 0) return 0;
    const double m = Avg();
    double s = 0;
    for (double v : a_)
        if (!std::isnan(v)) s += (v - m) * (v - m);
    // Dividing by the count of values gives the population standard deviation.
    return std::sqrt(s / c);
}

} // namespace ixo::chartkit
