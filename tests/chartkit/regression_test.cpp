/*
 * Checks TrendFit against reference figures read from CSV fixtures: first coefficients, standard
 * error and correlation for each series and regression kind, then fitted values with confidence
 * and prediction bands at many x and levels. Every fit is built by FitOf, which pairs a fixture
 * series with x = 1..n, so the CSV rows must have been computed on that same numbering. The
 * remaining tests pin edge behaviour: levels of 1 or more are clamped, a level of 0 collapses the
 * band onto the fit, points a kind cannot take are dropped, and degenerate input gives finite
 * numbers, not NaN.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "chartkit/regression.h"
#include "fixtures.h"

using namespace ixo::chartkit;
using ixo::test::Near;

namespace {

// Maps the CSV's kind text to the code TrendFit takes. Any text not listed, including a misspelt
// kind, falls through to a degree-2 polynomial, so a new kind in the CSV must be added here or it
// is fitted as a quadratic.
int KindCode(const QString& k)
{
    if (k == "linear") return LinearRegression;
    if (k == "constrained") return ConstrainedLinearRegression;
    if (k == "exponential") return ExponentialRegression;
    if (k == "logarithmic") return LogarithmicRegression;
    return PolynomialRegression(2);
}

// Fits the named fixture series against x = i + 1, so a 5-point series gets x = 1..5. The
// reference intercepts of the linear fits depend on this numbering, and starting at 0 would also
// put x = 0 into the logarithmic fit, which drops it.
TrendFit FitOf(const QString& series, const QString& kind)
{
    const std::vector<double> y = ixo::test::FixtureSeries(series);
    std::vector<double> x;
    for (std::size_t i = 0; i < y.size(); ++i) x.push_back(static_cast<double>(i + 1));
    return TrendFit(x, y, KindCode(kind));
}

} // namespace

TEST(TrendFit, FiguresMatchR)
{
    const auto t = ixo::test::ReadCsv("fit_coefficients.csv");
    // Exactly 11 series/kind rows are expected, so a truncated or extended fixture is caught here.
    ASSERT_EQ(t.rows.size(), 11u);
    for (const auto& r : t.rows) {
        const QString name = t.text(r, "name"), kind = t.text(r, "kind");
        SCOPED_TRACE((name + " " + kind).toStdString());
        const TrendFit f = FitOf(name, kind);
        ASSERT_TRUE(f.valid());
        // pointCount is compared with the CSV's n and not with the series length, because kinds
        // that drop points can fit fewer than they were given.
        EXPECT_EQ(f.pointCount(), t.num(r, "n"));
        EXPECT_TRUE(Near(f.coefficient(0), t.num(r, "c0"))) << f.coefficient(0);
        EXPECT_TRUE(Near(f.coefficient(1), t.num(r, "c1"))) << f.coefficient(1);
        // coefficient(2) is checked for every kind, so for non-polynomial kinds the CSV must hold
        // whatever TrendFit reports for a coefficient it does not fit.
        EXPECT_TRUE(Near(f.coefficient(2), t.num(r, "c2"))) << f.coefficient(2);
        EXPECT_TRUE(Near(f.stdError(), t.num(r, "sigma"))) << f.stdError();
        EXPECT_TRUE(Near(f.correlation(), t.num(r, "corr"))) << f.correlation();
        // Compared exactly, not with Near: slope and intercept must return coefficient 1 and 0
        // themselves.
        EXPECT_EQ(f.slope(), f.coefficient(1));
        EXPECT_EQ(f.intercept(), f.coefficient(0));
    }
}

TEST(TrendFit, BandsMatchR)
{
    const auto t = ixo::test::ReadCsv("fits.csv");
    // More than 200 rows, since each fit appears at several x values and levels.
    ASSERT_GT(t.rows.size(), 200u);
    for (const auto& r : t.rows) {
        const QString name = t.text(r, "name"), kind = t.text(r, "kind");
        const double level = t.num(r, "level"), x = t.num(r, "x");
        SCOPED_TRACE((name + " " + kind + " L=" + t.text(r, "level") + " x=" + t.text(r, "x")).toStdString());
        const TrendFit f = FitOf(name, kind);
        const BandPoint c = f.confidence(x, level);
        const BandPoint p = f.prediction(x, level);
        // The plain fitted value and the centre of the confidence band are both held to the same
        // "fit" column.
        EXPECT_TRUE(Near(f.value(x), t.num(r, "fit")));
        EXPECT_TRUE(Near(c.fit, t.num(r, "fit")));
        EXPECT_TRUE(Near(c.lower, t.num(r, "clwr"))) << c.lower;
        EXPECT_TRUE(Near(c.upper, t.num(r, "cupr"))) << c.upper;
        EXPECT_TRUE(Near(p.lower, t.num(r, "plwr"))) << p.lower;
        EXPECT_TRUE(Near(p.upper, t.num(r, "pupr"))) << p.upper;
    }
}

TEST(TrendFit, FullLevelIsClampedNotInfinite)
{
    const TrendFit f = FitOf("synth", "linear");
    // Levels of 1.0 and 1.5 must give exactly the band at 0.999, and it must be finite; the band
    // never widens to infinity at a full level.
    for (double level : {1.0, 1.5}) {
        const BandPoint p = f.prediction(10, level);
        const BandPoint at999 = f.prediction(10, 0.999);
        EXPECT_TRUE(std::isfinite(p.lower) && std::isfinite(p.upper));
        EXPECT_DOUBLE_EQ(p.lower, at999.lower);
        EXPECT_DOUBLE_EQ(p.upper, at999.upper);
    }
    EXPECT_EQ(TrendFit::ClampLevel(1.0), MaxBandLevel);
    // A level of 0 (or less) gives no band.
    const BandPoint none = f.confidence(10, 0);
    // With level 0 both ends of the band equal the fitted value.
    EXPECT_EQ(none.lower, none.fit);
    EXPECT_EQ(none.upper, none.fit);
}

TEST(TrendFit, PointsTheKindCannotTakeAreDropped)
{
    // exponential: y <= 0 dropped; logarithmic: x <= 0 dropped; NaN anywhere dropped.
    const std::vector<double> x{-1, 0, 1, 2, 3, 4, NAN};
    const std::vector<double> y{5, -3, 2, 0, 8, 16, 1};
    const TrendFit e(x, y, ExponentialRegression);   // uses (-1,5) (1,2) (3,8) (4,16)
    EXPECT_EQ(e.pointCount(), 4);
    // Only x is restricted for the logarithmic kind, so the point (2, 0) stays in and the count is
    // also 4.
    const TrendFit l(x, y, LogarithmicRegression);   // uses x = 1..4
    EXPECT_EQ(l.pointCount(), 4);
    // After dropping, both fits must still be valid and all four statistics finite.
    for (const TrendFit* f : {&e, &l}) {
        EXPECT_TRUE(f->valid());
        for (double v : {f->slope(), f->intercept(), f->correlation(), f->stdError()}) EXPECT_TRUE(std::isfinite(v));
    }
}

TEST(TrendFit, TooFewPointsAndZeroVarianceNeverGiveNaN)
{
    // Each case pairs an input with the validity it should report; valid or not, every case must
    // give a correlation of exactly 0 and finite numbers.
    struct Case {
        std::vector<double> x, y;
        int kind;
        bool valid;
    };
    const Case cases[] = {
        {{1}, {4}, LinearRegression, false},                       // one point: no line
        {{1, 2}, {4, 5}, PolynomialRegression(2), false},         // degree 2 needs 3 points
        {{1, 2}, {-1, -2}, ExponentialRegression, false},         // nothing left after dropping
        {{}, {}, ConstrainedLinearRegression, false},
        {{1, 2, 3, 4}, {7, 7, 7, 7}, LinearRegression, true},     // y without variance
        {{3, 3, 3, 3}, {1, 2, 3, 4}, LinearRegression, true},     // x without variance
    };
    for (const Case& c : cases) {
        const TrendFit f(c.x, c.y, c.kind);
        SCOPED_TRACE(::testing::PrintToString(c.y));
        EXPECT_EQ(f.valid(), c.valid);
        // Correlation is expected to be exactly 0 even for the valid zero-variance cases, where it
        // has no defined value.
        EXPECT_EQ(f.correlation(), 0);
        // coefficient(5) lies beyond any degree fitted here and must still come back finite.
        for (double v : {f.slope(), f.intercept(), f.stdError(), f.coefficient(0), f.coefficient(5)})
            EXPECT_TRUE(std::isfinite(v));
        const BandPoint b = f.confidence(2, 0.9);
        // Bands are checked only for valid fits; invalid ones need only avoid NaN in the values
        // above.
        if (c.valid) {
            EXPECT_TRUE(std::isfinite(b.lower) && std::isfinite(b.upper));
        }
    }
    // With every x equal, the slope is 0 and the intercept is the mean of y: (1 + 2 + 3 + 4) / 4 =
    // 2.5.
    const TrendFit flat({3, 3, 3, 3}, {1, 2, 3, 4}, LinearRegression);
    EXPECT_EQ(flat.slope(), 0);
    EXPECT_DOUBLE_EQ(flat.intercept(), 2.5);
}
