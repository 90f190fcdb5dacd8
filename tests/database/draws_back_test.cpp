// The draws-back window of the prediction charts.
#include "database_fixture.h"

namespace ixo::test {
namespace {

// Tests the draws-back window, which lays out the last DrawsBackCount draws per position for the
// prediction charts, and checks that it agrees with the draw loader and the sorted columns. Each
// test installs a draw file, sets the window size, runs LoadDatabaseFiltered with a day filter and
// reads DrawsBackData.DrawsBackBall. In each column, entry 0 is unused and entries from 1 on hold
// the window's draws, oldest first. A place with no draw is an empty optional, which position
// turns into -1.
class DrawsBackTest : public DatabaseTest {
protected:
    void install(const QStringList& header, const QStringList& lines, int window)
    {
        InstallActiveDrawFile("back.ixodb", DrawFileBytes(header, lines));
        DrawsBackCount = window;
    }
    // Position k of entries 1..DrawsBackCount; -1 for an empty entry.
    QList<double> position(int k) const
    {
        QList<double> out;
        const auto& col = DrawsBackData.DrawsBackBall[k];
        // Starts at 1 to skip entry 0, which the tests expect empty, so a window of 3 gives a list
        // of 3 values.
        for (size_t j = 1; j < col.size(); ++j)
            out << col[j].value_or(-1);
        return out;
    }
};

// Each line holds five main numbers, two bonus numbers, a date and a day name. The second draw's
// mains are unsorted, yet its position 1 is 5 and its position 5 is 44, so the window holds them
// sorted.
const QStringList kThreeDraws = {"29 30 36 37 48 01 06 02/01/09 Fri", "17 05 44 22 13 09 03 06/01/09 Tue",
                                 "02 11 19 40 45 04 07 09/01/09 Fri"};

TEST_F(DrawsBackTest, WorkedExampleWithAndWithoutTheDayFilter)
{
    install(GameHeader(5, 50, 1, 1), kThreeDraws, 3);
    LoadDatabaseFiltered(1, 3, "All");
    // A window of 3 gives 4 entries per column: the empty entry 0 plus one per draw.
    EXPECT_EQ(DrawsBackData.DrawsBackBall[1].size(), 4u);
    EXPECT_FALSE(DrawsBackData.DrawsBackBall[1][0].has_value());
    EXPECT_EQ(position(1), QList<double>({29, 5, 2}));
    EXPECT_EQ(position(5), QList<double>({48, 44, 45}));
    // Positions 6 and 7 hold 0 for each draw while position 8 holds no value at all; positions 13
    // and 14 carry the first and second bonus ball.
    EXPECT_EQ(position(6), QList<double>({0, 0, 0}));
    EXPECT_EQ(position(7), QList<double>({0, 0, 0}));
    EXPECT_EQ(position(8), QList<double>({-1, -1, -1}));
    EXPECT_EQ(position(13), QList<double>({1, 9, 4}));
    EXPECT_EQ(position(14), QList<double>({6, 3, 7}));
    EXPECT_EQ(DrawsBackData.DrawsBackLabels.size(), 71u);
    // Entry 15 of the current draw holds the newest draw's date.
    EXPECT_EQ(CurrentDraw.DrawNumbers[15], "09/01/09");

    // The day filter accepts the full name, an abbreviation and any letter case. The Tuesday draw
    // becomes an empty entry rather than being dropped, so the window keeps its three places.
    for (const char* filter : {"Friday", "FRI", "fri"}) {
        LoadDatabaseFiltered(0, 0, filter);
        EXPECT_EQ(position(1), QList<double>({29, -1, 2})) << filter;
        EXPECT_EQ(position(13), QList<double>({1, -1, 4})) << filter;
    }
    // A day that no draw has leaves every entry empty, and an empty filter takes all days, like
    // "All".
    LoadDatabaseFiltered(0, 0, "Saturday");
    EXPECT_EQ(position(1), QList<double>({-1, -1, -1}));
    LoadDatabaseFiltered(0, 0, "");
    EXPECT_EQ(position(1), QList<double>({29, 5, 2}));
}

TEST_F(DrawsBackTest, TheNewestDrawIsAlwaysTheLastEntry)
{
    const struct {
        const char* name;
        QStringList header;
        QStringList lines;
        int window;
        QList<double> position1;
    } cases[] = {
        {"longer section: oldest lines skipped", GameHeader(5, 50, 1, 1), kThreeDraws, 2, {5, 2}},
        {"trailing blank lines end the list", GameHeader(5, 50, 1, 1),
         {kThreeDraws[0], kThreeDraws[1], kThreeDraws[2], "", ""}, 3, {29, 5, 2}},
        {"an inner blank line ends the list, as it ends the loader's", GameHeader(5, 50, 1, 1),
         {kThreeDraws[0], "", kThreeDraws[1], kThreeDraws[2]}, 1, {29}},
        {"a lower-case end marker ends the list, as it ends the loader's", GameHeader(5, 50, 1, 1),
         {kThreeDraws[0], kThreeDraws[1], "[draw end]", kThreeDraws[2]}, 2, {29, 5}},
        {"runs of blanks collapse", GameHeader(5, 50, 0, 0), {"02  11   19 40 45 09/01/09 Fri"}, 1, {2}},
        {"lines after the end marker not taken", GameHeader(5, 50, 1, 1),
         {kThreeDraws[0], kThreeDraws[1], "[Draw End]", kThreeDraws[2]}, 2, {29, 5}},
        {"shorter section fills the newest entries", GameHeader(5, 50, 1, 1), kThreeDraws, 5, {-1, -1, 29, 5, 2}},
        {"one-number game", GameHeader(1, 9, 0, 0), {"05 02/01/09 Fri", "07 09/01/09 Fri"}, 2, {5, 7}},
        {"leading zero or not", GameHeader(5, 50, 0, 0), {"2 11 19 40 45 09/01/09 Fri"}, 1, {2}},
    };
    // In every case the newest draw read is the last entry. A window shorter than the section
    // drops the oldest draws and a longer one leaves the first entries empty. A blank line or an
    // end marker in any letter case stops the reading.
    for (const auto& c : cases) {
        install(c.header, c.lines, c.window);
        LoadDatabaseFiltered(0, 0, "All Days");
        EXPECT_EQ(position(1), c.position1) << c.name;
    }
}

TEST_F(DrawsBackTest, MarkersAndMissingPartsAreNotInherited)
{
    // Pick 6 with one bonus ball: the first line has six mains, bonus 7, a date and a day, while
    // the second has six mains and nothing else.
    InstallActiveDrawFile("marks.ixodb", CrLf({"[Game Information]", "Pick=6", "Pool=49", "BB1=1", "BB2=0",
                                               "[DRAW START]", "01 02 03 04 05 06 07 02/01/09 Fri",
                                               "01 02 03 04 05 06", "[draw end]"}));
    DrawsBackCount = 2;
    LoadDatabaseFiltered(0, 0, "Friday");
    // The second line has no date: it is not a Friday draw, and it keeps no date of the first.
    EXPECT_EQ(position(13), QList<double>({7, -1}));
    LoadDatabaseFiltered(0, 0, "All");
    EXPECT_EQ(position(7), QList<double>({0, -1}));  // slot 7 holds the bonus, then nothing
    EXPECT_EQ(position(13), QList<double>({7, 0}));  // no bonus: 0
    // The newest draw is the bare second line, so entries 15 and 7 of the current draw stay empty
    // rather than taking the first line's values.
    EXPECT_EQ(CurrentDraw.DrawNumbers[15], "");
    EXPECT_EQ(CurrentDraw.DrawNumbers[7], "");
}

// The loader, the sorted columns and the draws-back window read the same draws:
// the window never holds a draw the loader did not load.
TEST_F(DrawsBackTest, EveryReaderTakesTheDrawsTheLoaderLoaded)
{
    const QStringList d = {"01 02 03 04 05 02/01/09 Fri", "06 07 08 09 10 09/01/09 Fri", "11 12 13 14 15 16/01/09 Fri",
                           "16 17 18 19 20 23/01/09 Fri"};
    // Each case hides a stop or a bad line among four valid draws; whatever the loader makes of
    // it, all three readers must take the same draws.
    const struct {
        const char* name;
        QStringList lines;
    } cases[] = {
        {"inner blank line", {d[0], d[1], "", d[2], d[3]}},
        {"run of blank lines at the end", {d[0], d[1], d[2], "", "", ""}},
        {"lower-case end marker, then draws", {d[0], d[1], "[DRAW END]", d[2], d[3]}},
        {"malformed lines in between", {d[0], "garbage", d[1], "01 02,03 04 05", d[2], d[3]}},
    };
    for (const auto& c : cases) {
        InstallActiveDrawFile("agree.ixodb", DrawFileBytes(GameHeader(5, 20, 0, 0), c.lines));
        const LoadedList load = LoadActive();
        // Stops the case if nothing loaded, since the window check below indexes the loaded rows.
        ASSERT_GT(DrawCount, 0) << c.name;
        QStringList loaded;
        for (const DrawGridRow& r : load.rows)
            loaded.prepend(r[kGridDateCell]);  // newest first

        LoadSortedDrawColumns();
        // Loaded dates are prepended, so both lists run newest first; the last sorted column is
        // left out of the comparison.
        const QStringList sorted = SortedDates().mid(0, SortedDrawColumns.count() - 1);
        EXPECT_EQ(sorted, loaded) << c.name;

        LoadDatabaseFiltered(0, 0, "All Days");
        QList<double> window;
        for (int j = 1; j <= DrawsBackCount; ++j)
            window << DrawsBackData.DrawsBackBall[1][j].value_or(-1);
        QList<double> expected;
        // With four loaded rows and a window of 2, entries 1 and 2 must equal the first cell of
        // rows 2 and 3, oldest first.
        for (int i = DrawCount - DrawsBackCount; i < DrawCount; ++i)
            expected << load.rows[i][0].toDouble();
        EXPECT_EQ(window, expected) << c.name;
    }
}

} // namespace
} // namespace ixo::test
