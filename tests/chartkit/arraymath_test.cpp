/*
 * Checks ArrayMath's statistics, Trim, moving windows and zero-split selection, with NoValue
 * treated as a gap that is skipped rather than counted. The Lowess smoother is compared with
 * fixture CSVs, must return a straight line unchanged, and must fill gaps from their neighbours.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "chartkit/arraymath.h"
#include "fixtures.h"

using namespace ixo::chartkit;
using ixo::test::Near;

namespace {
const double N = NoValue;
}

TEST(ArrayMathStats, SkipNoValueAndUseDocumentedConventions)
{
    struct Case {
        std::vector<double> a;
        double max, min, avg, med, sum, sd;
    };
    // The standard deviation divides by the count of values, not count minus one. For {5,N,1,N,3}
    // the mean is 3, the squared deviations 4+4+0 sum to 8, and 8/3 gives sqrt(8/3). For {4,1,3,2}
    // it is 5/4, giving sqrt(1.25).
    const Case cases[] = {
        {{4, 1, 3, 2}, 4, 1, 2.5, 2.5, 10, std::sqrt(1.25)},                 // even count: mean of middle two
        {{5, N, 1, N, 3}, 5, 1, 3, 3, 9, std::sqrt(8.0 / 3)},                // NaN skipped, not counted as 0
        {{-2, -7}, -2, -7, -4.5, -4.5, -9, 2.5},
        {{7}, 7, 7, 7, 7, 7, 0},
        {{}, 0, 0, 0, 0, 0, 0},                                               // no values: 0, never NaN
        {{N, N}, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const ArrayMath m(c.a);
        SCOPED_TRACE(::testing::PrintToString(c.a));
        EXPECT_DOUBLE_EQ(m.Max(), c.max);
        EXPECT_DOUBLE_EQ(m.Min(), c.min);
        EXPECT_DOUBLE_EQ(m.Avg(), c.avg);
        EXPECT_DOUBLE_EQ(m.Med(), c.med);
        EXPECT_DOUBLE_EQ(m.Sum(), c.sum);
        EXPECT_NEAR(m.stdDev(), c.sd, 1e-12);
    }
}

TEST(ArrayMathTrim, ClampsStartAndCount)
{
    const std::vector<double> a{0, 1, 2, 3, 4};
    struct Case {
        int start, count;
        std::vector<double> want;
    };
    // A negative start clamps to 0, so {-4,2} gives {0,1}. A count of -1 runs to the end, a count
    // past the end is cut, and a start at or past the end gives an empty result.
    const Case cases[] = {
        {1, 2, {1, 2}}, {2, -1, {2, 3, 4}}, {3, 10, {3, 4}}, {-4, 2, {0, 1}}, {5, 1, {}}, {9, -1, {}}, {0, 0, {}},
    };
    for (const Case& c : cases) {
        ArrayMath m(a);
        EXPECT_EQ(m.Trim(c.start, c.count).result(), c.want) << c.start << "," << c.count;
    }
}

TEST(ArrayMathMoving, WindowRulesAndGaps)
{
    const std::vector<double> a{4, 2, N, 6, 1};
    auto res = [&](auto op) {
        ArrayMath m(a);
        op(m);
        return m.result();
    };
    // 1.5 covers two points: the current one and the one before.
    EXPECT_EQ(res([](ArrayMath& m) { m.movMin(1.5); }), (std::vector<double>{4, 2, 2, 6, 1}));
    EXPECT_EQ(res([](ArrayMath& m) { m.movMax(1.5); }), (std::vector<double>{4, 4, 2, 6, 6}));
    // Index 4 with window 1.5 averages {6,1} to 3.5. With window 3, index 3 averages {2,6} to 4
    // because its gap is skipped.
    EXPECT_EQ(res([](ArrayMath& m) { m.movAvg(1.5); }), (std::vector<double>{4, 3, 2, 6, 3.5}));
    EXPECT_EQ(res([](ArrayMath& m) { m.movAvg(3); }), (std::vector<double>{4, 3, 3, 4, 3.5}));
    // -1: everything so far (running median).
    EXPECT_EQ(res([](ArrayMath& m) { m.movMed(-1); }), (std::vector<double>{4, 3, 3, 4, 3}));
    // A window of only gaps gives a gap.
    ArrayMath g(std::vector<double>{N, 3});
    const auto r = g.movMax(1).result();
    EXPECT_TRUE(std::isnan(r[0]));
    EXPECT_EQ(r[1], 3);
}

TEST(ArrayMathSelect, SplitsAtZeroWithFill)
{
    const std::vector<double> a{-2, 0, 3, N};
    const auto ge = ArrayMath(a).selectGEZ().result();
    // Negatives become gaps, while 0 and 3 stay under selectGEZ. Under selectLTZ, everything not
    // below zero takes the fill -99, and that includes the gap.
    const auto lt = ArrayMath(a).selectLTZ(-99).result();
    EXPECT_TRUE(std::isnan(ge[0]));
    EXPECT_EQ(ge[1], 0);
    EXPECT_EQ(ge[2], 3);
    EXPECT_TRUE(std::isnan(ge[3]));
    EXPECT_EQ(lt, (std::vector<double>{-2, -99, -99, -99}));
}

TEST(Lowess, MatchesRFixtures)
{
    const auto t = ixo::test::ReadCsv("lowess.csv");
    ASSERT_FALSE(t.rows.empty());
    const auto uneven = ixo::test::ReadCsv("uneven_x.csv");
    std::vector<double> ux;
    for (const auto& r : uneven.rows) ux.push_back(r.at(0).toDouble());
    // Group rows by (series, f, iter).
    std::map<std::tuple<QString, QString, QString>, std::vector<double>> groups;
    for (const auto& r : t.rows)
        groups[{t.text(r, "name"), t.text(r, "f"), t.text(r, "iter")}].push_back(t.num(r, "fit"));
    EXPECT_EQ(groups.size(), 7u);
    for (const auto& [key, want] : groups) {
        const auto& [name, f, iter] = key;
        SCOPED_TRACE((name + " f=" + f + " iter=" + iter).toStdString());
        std::vector<double> got;
        if (name == "uneven") {
            got = LowessXY(ux, ixo::test::FixtureSeries("synth"), f.toDouble(), iter.toInt());
        } else {
            ArrayMath m(ixo::test::FixtureSeries(name));
            got = m.Lowess(f.toDouble(), iter.toInt()).result();
        }
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t i = 0; i < got.size(); ++i) EXPECT_TRUE(Near(got[i], want[i])) << i << ": " << got[i] << " vs " << want[i];
    }
}

TEST(Lowess, StraightLineComesBackUnchanged)
{
    std::vector<double> line;
    // A local linear fit must give back any straight line within 1e-9, for every span and
    // iteration count tried.
    for (int i = 0; i < 37; ++i) line.push_back(2.5 - 0.75 * i);
    for (double f : {0.05, 0.25, 0.5, 1.0}) {
        for (int iter : {0, 1, 4, 9}) {
            const auto got = ArrayMath(line).Lowess(f, iter).result();
            ASSERT_EQ(got.size(), line.size());
            for (std::size_t i = 0; i < line.size(); ++i)
                EXPECT_NEAR(got[i], line[i], 1e-9) << "f=" << f << " iter=" << iter << " i=" << i;
        }
    }
}

TEST(Lowess, GapsAreSkippedAndFilledFromNeighbours)
{
    std::vector<double> line;
    for (int i = 0; i < 12; ++i) line.push_back(3 + 2.0 * i);
    std::vector<double> holed = line;
    // The expected values at both gaps are the line's own values, so the fit must fill a middle
    // gap and a trailing gap from their neighbours.
    holed[4] = N;
    holed[11] = N;   // e.g. an appended element without a value yet
    const auto got = ArrayMath(holed).Lowess(0.5, 2).result();
    ASSERT_EQ(got.size(), holed.size());
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], line[i], 1e-9) << i;
    // Degenerate sizes do not fail.
    EXPECT_TRUE(ArrayMath(std::vector<double>{}).Lowess().result().empty());
    EXPECT_EQ(ArrayMath(std::vector<double>{5}).Lowess().result(), std::vector<double>{5});
}
