/*
 * Checks the placement tables that GetNormalDistTable fills for a Pick and Pool, and the row
 * helpers that build them. Each served row n joins one count per position p with '|'. For Pick 2
 * and up, the 4/7 table expected below matches the number of Pick-number draws from 1..Pool whose
 * p-th smallest number is n; for Pick 1, each row holds its own number instead. Quoted rows from a
 * data file are compared text for text, every served pair is checked against sums computed by C,
 * and each Pick's availability edges are probed on a table prefilled by Filled. The result
 * (Served, Empty or Unserved) decides whether the caller's earlier rows are replaced, blanked or
 * kept.
 */
#include "odds/placement_odds.h"

#include "common/test_support.h"

#include <QFile>
#include <QTextStream>
#include <gtest/gtest.h>

#include <vector>

namespace ixo {
namespace {

// Exact C(n, k) for the small games here.
uint64_t C(int n, int k)
{
    // Out-of-range arguments count no subsets and give 0.
    if (k < 0 || n < 0 || k > n)
        return 0;
    uint64_t c = 1;
    // Multiplicative form: after step i, c equals C(n-k+i, i), an integer, so each division is
    // exact. For example, C(7,3) runs 5, then 5·6/2=15, then 15·7/3=35.
    for (int i = 1; i <= k; ++i)
        c = c * static_cast<uint64_t>(n - k + i) / static_cast<uint64_t>(i);
    return c;
}

// Builds Pool+1 rows: row 0 is empty and row n reads text:n, so Filled(3, "old") gives "",
// "old:1", "old:2", "old:3". These distinct rows show whether a later call kept or replaced the
// caller's contents.
NormalDistTable Filled(int pool, const QString& text)
{
    NormalDistTable t;
    t << QString();
    for (int n = 1; n <= pool; ++n)
        t << QStringLiteral("%1:%2").arg(text).arg(n);
    return t;
}

// One line of the quoted-rows data file: the expected text of row `row` in the served table for
// pick and pool.
struct QuotedRow {
    int pick, pool, row;
    QString text;
};

// Reads the quoted-rows data file. A file that cannot be opened yields no rows, which the caller's
// minimum-count assertion then reports.
std::vector<QuotedRow> LoadQuotedRows()
{
    std::vector<QuotedRow> rows;
    QFile file(test::TestDataFile(QStringLiteral("odds/placement_rows.txt")));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return rows;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        // Blank lines and lines starting with '#' are skipped as comments.
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList f = line.split(QLatin1Char(' '));
        // Fields are split on single spaces, so a line with any other field count, including a row
        // text that holds a space, is dropped silently. A non-numeric number field reads as 0.
        if (f.size() == 4)
            rows.push_back({f[0].toInt(), f[1].toInt(), f[2].toInt(), f[3]});
    }
    return rows;
}

TEST(PlacementOdds, QuotedRowsAreServedTextForText)
{
    const auto rows = LoadQuotedRows();
    // Guards against a truncated or missing data file, since the loop below would pass on zero
    // rows.
    ASSERT_GE(rows.size(), 180u);
    for (const auto& q : rows) {
        NormalDistTable table;
        ASSERT_EQ(GetNormalDistTable(q.pick, q.pool, table), PlacementResult::Served)
            << "pick " << q.pick << " pool " << q.pool;
        // A served table has row 0 plus one row per number of the Pool.
        ASSERT_EQ(table.size(), q.pool + 1);
        EXPECT_EQ(table[q.row], q.text) << "pick " << q.pick << " pool " << q.pool << " row " << q.row;
    }
}

// Every served pair of Pick 2..12: field count and digits, the zero pattern,
// column sums C(Pool, Pick), row sums C(Pool-1, Pick-1), the mirror rule.
TEST(PlacementOdds, EveryServedTableKeepsTheCombinatorialInvariants)
{
    // Counting served pairs lets the total below pin down which pairs are served, not only their
    // contents.
    int served = 0;
    for (int pick = 2; pick <= 12; ++pick) {
        // Pool runs past the largest served Pool so that each Pick's upper edge is crossed; pairs
        // that are not served are skipped.
        for (int pool = 0; pool <= 101; ++pool) {
            if (PlacementAvailability(pick, pool) != PlacementResult::Served)
                continue;
            ++served;
            NormalDistTable t;
            ASSERT_EQ(GetNormalDistTable(pick, pool, t), PlacementResult::Served);
            ASSERT_EQ(t.size(), pool + 1);
            EXPECT_TRUE(t[0].isEmpty());
            // Indexed by position p from 1 to Pick; slot 0 stays unused.
            std::vector<uint64_t> column(pick + 1, 0);
            for (int n = 1; n <= pool; ++n) {
                const QStringList f = t[n].split(QLatin1Char('|'));
                ASSERT_EQ(f.size(), pick) << pick << "/" << pool << " row " << n;
                uint64_t rowSum = 0;
                for (int p = 1; p <= pick; ++p) {
                    const QString& field = f[p - 1];
                    bool ok = false;
                    const uint64_t v = field.toULongLong(&ok);
                    // The round trip through QString::number rejects signs, spaces and leading
                    // zeros, so every field is plain decimal.
                    ASSERT_TRUE(ok && QString::number(v) == field) << field.toStdString();
                    // Each count must fit a signed 32-bit integer.
                    EXPECT_LE(v, 2147483647u);
                    // Position p can hold n only if p-1 smaller and Pick-p larger numbers exist.
                    // For Pick 4 and Pool 7, row 2 is 10|10|0|0, zero from position 3 on.
                    EXPECT_EQ(v == 0, n < p || n > pool - pick + p);
                    rowSum += v;
                    column[p] += v;
                }
                // Every draw containing n adds one to row n, with the other Pick-1 numbers chosen
                // from Pool-1. For 4/7, each row sums to C(6,3)=20, e.g. row 4 is 1+9+9+1.
                EXPECT_EQ(rowSum, C(pool - 1, pick - 1));
                // Row n read backwards must equal row Pool+1-n; for 4/7, rows 2 and 6 are
                // 10|10|0|0 and 0|0|10|10.
                QStringList mirrored = t[pool + 1 - n].split(QLatin1Char('|'));
                std::reverse(mirrored.begin(), mirrored.end());
                EXPECT_EQ(mirrored, f);
            }
            // Each draw has exactly one p-th smallest number, so column p sums to C(Pool, Pick).
            // For 4/7, column 1 is 20+10+4+1=35.
            for (int p = 1; p <= pick; ++p)
                EXPECT_EQ(column[p], C(pool, pick)) << pick << "/" << pool << " position " << p;
        }
    }
    // 87 + 84 + 84 + 85 + 78 + 48 + 37 + 31 + 26 + 0 + 13 served pairs.
    EXPECT_EQ(served, 573);
}

// Boundaries of every Pick: last unserved below, first served / empty, the edges
// of the empty ranges and the first unserved above. An unserved call keeps the
// caller's earlier rows; an empty call replaces them with Pool empty rows.
TEST(PlacementOdds, AvailabilityBoundariesPerPick)
{
    using R = PlacementResult;
    struct Case { int pick, pool; R expected; };
    // Each case is checked both through PlacementAvailability and through GetNormalDistTable on a
    // prefilled table; the two must agree.
    const Case cases[] = {
        {2, 3, R::Unserved}, {2, 4, R::Served}, {2, 90, R::Served}, {2, 91, R::Unserved},
        {3, 6, R::Unserved}, {3, 7, R::Served}, {3, 90, R::Served}, {3, 91, R::Unserved},
        {4, 6, R::Unserved}, {4, 7, R::Served}, {4, 90, R::Served}, {4, 91, R::Unserved},
        {5, 5, R::Unserved}, {5, 6, R::Served}, {5, 75, R::Served}, {5, 76, R::Served},
        {5, 90, R::Served}, {5, 91, R::Unserved},
        {6, 6, R::Unserved}, {6, 7, R::Served}, {6, 83, R::Served}, {6, 84, R::Empty},
        {6, 89, R::Empty}, {6, 90, R::Served}, {6, 91, R::Unserved},
        {7, 7, R::Unserved}, {7, 8, R::Served}, {7, 39, R::Served}, {7, 40, R::Empty},
        {7, 43, R::Empty}, {7, 44, R::Served}, {7, 59, R::Served}, {7, 60, R::Empty},
        {7, 90, R::Empty}, {7, 91, R::Unserved},
        {8, 7, R::Unserved}, {8, 8, R::Served}, {8, 44, R::Served}, {8, 45, R::Empty},
        {8, 100, R::Empty}, {8, 101, R::Unserved},
        {9, 8, R::Unserved}, {9, 9, R::Served}, {9, 39, R::Served}, {9, 40, R::Empty},
        {9, 100, R::Empty}, {9, 101, R::Unserved},
        {10, 9, R::Unserved}, {10, 10, R::Served}, {10, 35, R::Served}, {10, 36, R::Empty},
        {10, 100, R::Empty}, {10, 101, R::Unserved},
        {11, 10, R::Unserved}, {11, 11, R::Empty}, {11, 100, R::Empty}, {11, 101, R::Unserved},
        {12, 11, R::Unserved}, {12, 12, R::Served}, {12, 24, R::Served}, {12, 25, R::Empty},
        {12, 100, R::Empty}, {12, 101, R::Unserved},
        {1, 0, R::Unserved}, {1, 1, R::Served}, {1, 200, R::Served},
        {0, 49, R::Unserved}, {-1, 49, R::Unserved}, {13, 49, R::Unserved},
        {5, 0, R::Unserved}, {5, -1, R::Unserved}, {5, -32768, R::Unserved}, {5, 32767, R::Unserved},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pick " << c.pick << " pool " << c.pool);
        EXPECT_EQ(PlacementAvailability(c.pick, c.pool), c.expected);
        // A prefilled table has 31 rows of text that no answer would give, so a kept table and a
        // replaced one are told apart.
        NormalDistTable table = Filled(30, QStringLiteral("old"));
        const NormalDistTable before = table;
        // Pick and Pool go in as int16_t; every case value, including -32768 and 32767, fits that
        // range unchanged.
        const R got = GetNormalDistTable(static_cast<int16_t>(c.pick), static_cast<int16_t>(c.pool), table);
        EXPECT_EQ(got, c.expected);
        switch (c.expected) {
        case R::Unserved:
            // An unserved call leaves all 31 prefilled rows exactly as they were.
            EXPECT_EQ(table, before);
            break;
        case R::Empty:
            // Empty still resizes the table to Pool+1 rows and clears the old text from every row,
            // row 0 included.
            ASSERT_EQ(table.size(), c.pool + 1);
            for (const QString& row : table)
                EXPECT_TRUE(row.isEmpty());
            break;
        case R::Served:
            ASSERT_EQ(table.size(), c.pool + 1);
            // Row 0 is not checked here, but rows 1 to Pool must all hold text.
            for (int n = 1; n <= c.pool; ++n)
                ASSERT_FALSE(table[n].isEmpty());
            break;
        }
    }
}

TEST(PlacementOdds, UnservedCallLeavesANeverFilledTableWithoutRows)
{
    NormalDistTable table;
    // Pool 91 lies just past Pick 4's served range, so a table that was never filled stays without
    // rows instead of getting Pool+1.
    EXPECT_EQ(GetNormalDistTable(4, 91, table), PlacementResult::Unserved);
    EXPECT_TRUE(table.isEmpty());
    // Whatever PlacementRowText gives for an unserved pair, its first field reads as missing (-1).
    EXPECT_EQ(PlacementField(PlacementRowText(4, 91, 1), 1), -1);
}

TEST(PlacementOdds, PickOneRowsHoldTheNumbers)
{
    // Ten prefilled rows shrink to six, and for Pick 1 row n holds the decimal number n.
    NormalDistTable table = Filled(9, QStringLiteral("x"));
    ASSERT_EQ(GetNormalDistTable(1, 5, table), PlacementResult::Served);
    EXPECT_EQ(table, (QStringList{"", "1", "2", "3", "4", "5"}));
}

TEST(PlacementOdds, ServedCallReplacesALargerTableAndRepeatsIdentically)
{
    NormalDistTable table;
    // A 91-row table is filled first, so the 4/7 call that follows must shrink it to 8 rows.
    ASSERT_EQ(GetNormalDistTable(4, 90, table), PlacementResult::Served);
    ASSERT_EQ(table.size(), 91);
    ASSERT_EQ(GetNormalDistTable(4, 7, table), PlacementResult::Served);
    EXPECT_EQ(table, (QStringList{"", "20|0|0|0", "10|10|0|0", "4|12|4|0", "1|9|9|1",
                                  "0|4|12|4", "0|0|10|10", "0|0|0|20"}));
    NormalDistTable again;
    GetNormalDistTable(4, 7, again);
    EXPECT_EQ(again, table);
    // A caller changing its copy does not change later answers.
    table[1] = QStringLiteral("changed");
    GetNormalDistTable(4, 7, again);
    EXPECT_EQ(again[1], QStringLiteral("20|0|0|0"));
}

TEST(PlacementOdds, RowHelpersFollowTheRule)
{
    // Arguments are Pick, Pool, number n and position p. For 3/7 and row 3, the counts are
    // C(2,p-1)·C(4,3-p): 1·6, 2·4 and 1·1.
    EXPECT_EQ(PlacementCount(3, 7, 3, 1), 6u);
    EXPECT_EQ(PlacementCount(3, 7, 3, 2), 8u);
    EXPECT_EQ(PlacementCount(3, 7, 3, 3), 1u);
    // A number above Pool has no placements.
    EXPECT_EQ(PlacementCount(3, 7, 8, 1), 0u);
    EXPECT_EQ(PlacementRowText(3, 7, 3), QStringLiteral("6|8|1"));
    EXPECT_EQ(PlacementRowText(6, 84, 1), QString());  // empty table, no row
    // Fields are numbered from 1; a position past the last field, or any position in empty text,
    // gives -1.
    EXPECT_EQ(PlacementField(QStringLiteral("6|8|1"), 2), 8);
    EXPECT_EQ(PlacementField(QStringLiteral("6|8|1"), 4), -1);
    EXPECT_EQ(PlacementField(QString(), 1), -1);
}

} // namespace
} // namespace ixo
