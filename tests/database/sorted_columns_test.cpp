// Sorted draw columns, newest first.
#include "database_fixture.h"

namespace ixo::test {
namespace {

class SortedColumnsTest : public DatabaseTest {
protected:
    void load(const QStringList& header, const QStringList& lines)
    {
        // Each call replaces the active draw file and reloads the columns, so later reads see only
        // this file.
        InstallActiveDrawFile("sorted.ixodb", DrawFileBytes(header, lines));
        LoadSortedDrawColumns();
    }
    QList<double> column(int k) const
    {
        return SortedColumn(k);
    }
    QStringList dates() const
    {
        return SortedDates();
    }
};

TEST_F(SortedColumnsTest, NewestFirstWithTheNewestRepeatedAtTheEnd)
{
    load(GameHeader(5, 50, 1, 1), {"29 30 36 37 48 01 06 02/01/09 Fri", "07 15 22 28 48 01 04 09/01/09 Fri",
                                   "03 17 22 49 50 03 06 16/01/09 Fri"});
    // The file lists its draws oldest first. The columns run newest first, with the newest
    // repeated as a fourth entry.
    EXPECT_EQ(dates(), QStringList({"16/01/09", "09/01/09", "02/01/09", "16/01/09"}));
    // Position 1 holds each draw's smallest main number: 29, 7 and 3 from oldest to newest.
    EXPECT_EQ(column(1), QList<double>({3, 7, 29, 3}));
    EXPECT_EQ(column(5), QList<double>({50, 48, 48, 50}));
    EXPECT_EQ(column(13), QList<double>({3, 1, 1, 3}));
    EXPECT_EQ(column(14), QList<double>({6, 4, 6, 6}));
    // Positions beyond the game's five numbers hold zeros, one per entry.
    for (int k = 6; k <= 12; ++k)
        EXPECT_EQ(column(k), QList<double>(4, 0.0)) << k;
}

TEST_F(SortedColumnsTest, OnlyDrawLinesUpToTheEndMarkerAreStored)
{
    const struct {
        const char* name;
        QStringList header;
        QStringList lines;
        QStringList dates;       // newest first, without the repeated entry
        QList<double> position1;
    } cases[] = {
        {"end marker, then more lines", GameHeader(5, 50, 0, 0),
         {"05 06 07 08 09 02/01/09 Fri", "01 02 03 04 05 09/01/09 Fri", "[Draw End]", "11 12 13 14 15 16/01/09 Fri"},
         {"09/01/09", "02/01/09"}, {1, 5}},
        {"malformed and comma lines skipped, a blank line ends the list", GameHeader(5, 50, 0, 0),
         {"05 06 07 08 09 02/01/09 Fri", "garbage line here", "01 02,03 04 05 06/01/09 Fri",
          "17 05 44 22 13 09/01/09 Fri", "", "11 12 13 14 15 16/01/09 Fri"},
         {"09/01/09", "02/01/09"}, {5, 5}},
        {"a line without a date stores an empty date", GameHeader(5, 50, 0, 0),
         {"05 06 07 08 09 02/01/09 Fri", "01 02 03 04 05"}, {"", "02/01/09"}, {1, 5}},
        {"one-number game", GameHeader(1, 9, 0, 0), {"05 02/01/09 Fri", "07 09/01/09 Fri"},
         {"09/01/09", "02/01/09"}, {7, 5}},
        {"twelve numbers and a bonus", GameHeader(12, 80, 1, 0),
         {"12 11 10 09 08 07 06 05 04 03 02 01 77 02/01/09 Fri"}, {"02/01/09"}, {1}},
    };
    // The second case shows that lines are sorted on reading: 17 05 44 22 13 puts 5 at position 1.
    for (const auto& c : cases) {
        load(c.header, c.lines);
        // The repeated newest entry is dropped before comparing.
        EXPECT_EQ(dates().mid(0, dates().size() - 1), c.dates) << c.name;
        EXPECT_EQ(column(1).mid(0, column(1).size() - 1), c.position1) << c.name;
    }
    // The last case loaded was the twelve-number game. Its descending line is sorted, so position
    // 12 holds 12, and the bonus ball sits in column 13.
    EXPECT_EQ(SortedDrawColumns.SortedBall(12, 0), 12);
    EXPECT_EQ(SortedDrawColumns.SortedBall(13, 0), 77);
}

TEST_F(SortedColumnsTest, NoExactStartMarkerGivesTheSingleEmptyEntry)
{
    InstallActiveDrawFile("lower.ixodb",
                          CrLf({"[Game Information]", "Pick=5", "Pool=50", "[draw start]", "01 02 03 04 05 02/01/09 Fri"}));
    LoadSortedDrawColumns();
    // The lower-case marker does not match, so no draw is read and only one empty entry remains.
    EXPECT_EQ(dates(), QStringList({""}));
    EXPECT_EQ(column(1), QList<double>({0}));
}

} // namespace
} // namespace ixo::test
