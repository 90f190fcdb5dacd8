// Draw list rules: hidden columns, row lines and the current-draw fill.
#include <gtest/gtest.h>

#include "mainwindow/draw_list.h"

using namespace ixo;

// Same QString printer as the model tests, so failing comparisons show readable text.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

// Copies at most kDrawListColumns cells and leaves the rest empty.
DrawRow Row(const QStringList& cells)
{
    DrawRow row;
    for (int i = 0; i < cells.size() && i < kDrawListColumns; ++i)
        row[i] = cells[i];
    return row;
}

// A five-number game with one bonus ball: positions 1..5, bonus 1, date, day.
DrawRow FiveAndBonus()
{
    DrawRow row;
    const QStringList numbers = {"03", "11", "24", "30", "41"};
    for (int i = 0; i < 5; ++i)
        row[i] = numbers[i];
    row[12] = "07";
    row[14] = "02/01/09";
    row[15] = "Fri";
    return row;
}

} // namespace

TEST(DrawListColumns, HiddenColumnsFollowTheGame)
{
    struct Case {
        int pick, bb1, bb2;
        QList<int> hidden;
    };
    // Columns are numbered from 1 here: 1..12 are positions, 13 and 14 the two bonus columns, 15
    // the date. An unused position or bonus column has width 0.
    const Case cases[] = {
        {6, 0, 0, {7, 8, 9, 10, 11, 12, 13, 14}},
        {5, 1, 1, {6, 7, 8, 9, 10, 11, 12}},
        {12, 1, 0, {14}},
        {12, 0, 1, {13}},
        {1, 1, 1, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
    };
    for (const Case& c : cases) {
        for (int col = 1; col <= kDrawListColumns; ++col) {
            const bool hidden = ColumnWidthTwips(col, c.pick, c.bb1, c.bb2) == 0;
            EXPECT_EQ(hidden, c.hidden.contains(col)) << "pick " << c.pick << " column " << col;
        }
    }
    // The date column has a fixed width, compared exactly.
    EXPECT_EQ(ColumnWidthTwips(15, 5, 1, 1), 899.71);
    // DrawListColumns is indexed from 0, so entry 14 is column 15.
    EXPECT_EQ(DrawListColumns()[14].header, "Date");
}

TEST(DrawListRowLine, PairsOfBlanksShrinkInOnePass)
{
    EXPECT_EQ(RowLine({"01", "", "02"}), "01 02");      // two blanks -> one
    EXPECT_EQ(RowLine({"01", "", "", "02"}), "01  02");  // three -> two
    EXPECT_EQ(RowLine({"01", "", "", "", "02"}), "01  02");  // four -> two
}

TEST(DrawListFill, FiveNumbersAndOneBonus)
{
    SelectedDrawRecord draw;
    const DrawRow row = FiveAndBonus();
    // The arguments are row number 4, draw count 10, pick 5, one first bonus and no second bonus.
    // Leading zeros are dropped and the empty second bonus shows as 0.
    const auto line = FillCurrentDraw(row, 4, 10, 5, 1, 0, draw);
    ASSERT_TRUE(line.has_value());
    EXPECT_EQ(*line, "3 11 24 30 41 7 0");
    EXPECT_EQ(FirstDrawLine(row, 5), "03 11 24 30 41 07 02/01/09 Fri");
    EXPECT_EQ(draw.DrawNumbers[0], "3");
    // Every empty cell is stored as "0".
    EXPECT_EQ(draw.DrawNumbers[13], "0");  // empty cell
    EXPECT_EQ(draw.DrawDate, "02/01/09");
    EXPECT_EQ(draw.DrawDay, "Fri");
    EXPECT_EQ(draw.SelectedDrawIndex, 4);
    EXPECT_EQ(draw.BallValue[5], 41);
    // Ball values past the pick are 0.
    EXPECT_EQ(draw.BallValue[6], 0);
    EXPECT_EQ(draw.BonusValue[1], 7);
}

TEST(DrawListFill, GamesWithoutBonusShowZeros)
{
    SelectedDrawRecord draw;
    const auto line = FillCurrentDraw(Row({"01", "02", "03", "04", "05", "06"}), 1, 1, 6, 0, 0, draw);
    EXPECT_EQ(line.value_or("?"), "1 2 3 4 5 6 0 0");
}

TEST(DrawListFill, RowNumbersPastSixteenBitsStayWhole)
{
    // Row numbers past 32767 and 65535 are kept exactly in SelectedDrawIndex.
    for (int rowNumber : {32768, 65536, 1000000}) {
        SelectedDrawRecord draw;
        FillCurrentDraw(FiveAndBonus(), rowNumber, 1000000, 5, 1, 0, draw);
        EXPECT_EQ(draw.SelectedDrawIndex, rowNumber);
    }
}

TEST(DrawListFill, OneAndTwoNumberGamesKeepTheBox)
{
    for (int pick : {1, 2}) {
        SelectedDrawRecord draw;
        const DrawRow row = Row({"07", "09", "", "", "", "", "", "", "", "", "", "", "", "", "02/01/09", "Fri"});
        // For picks 1 and 2 no line is returned and the first line is empty, while the last line
        // still holds every cell.
        EXPECT_FALSE(FillCurrentDraw(row, 1, 1, pick, 0, 0, draw).has_value());
        EXPECT_EQ(FirstDrawLine(row, pick), "");
        // Thirteen blanks between "09" and the date shrink to seven.
        EXPECT_EQ(LastDrawLine(row), "07 09" + QString(7, ' ') + "02/01/09 Fri");
    }
}

TEST(DrawListFill, ShortFirstLineStopsAtElevenCells)
{
    DrawRow row;
    for (int i = 0; i < 12; ++i)
        row[i] = QString::number(i + 1);
    row[12] = "40";
    row[14] = "02/01/09";
    // The short line stops after eleven cells although twelve positions are filled.
    EXPECT_EQ(FirstDrawShortLine(row), "1 2 3 4 5 6 7 8 9 10 11");
    // The empty cell between the bonus and the date makes two blanks in a row, which shrink to
    // one. The empty day cell leaves the trailing space.
    EXPECT_EQ(LastDrawLine(row), "1 2 3 4 5 6 7 8 9 10 11 12 40 02/01/09 ");
}

TEST(DrawListCaption, BonusOnlyWhenTheGameHasOne)
{
    EXPECT_EQ(MainWindowCaption(6, 0, 8, "UK Lotto", 6, 49, 0, 120), "Ixo 6.0.8 UK Lotto : 6/49 : Draw Count 120");
    // A game with a bonus adds "+Bonus" after pick/pool.
    EXPECT_EQ(MainWindowCaption(6, 0, 8, "Euro Millions", 5, 50, 1, 89),
              "Ixo 6.0.8 Euro Millions : 5/50+Bonus : Draw Count 89");
}
