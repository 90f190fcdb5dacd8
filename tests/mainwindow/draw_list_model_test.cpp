// Item models of the draw list and the range boxes.
#include <gtest/gtest.h>

#include "mainwindow/draw_list_model.h"
#include "mainwindow/navigation.h"

using namespace ixo;

// PrintTo is declared in Qt's namespace so gtest finds it through argument lookup and prints
// QString values as quoted text in failure messages.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

// Two draws of a five-number game with one bonus ball.
DrawColumns TwoDraws()
{
    DrawReadOptions options;
    // The read gives two rows, each with five numbers, one bonus, a date and a day.
    options.pick = 5;
    options.bonus1 = true;
    return DrawColumns::Read("[Draw Start]\r\n03 11 24 30 41 07 02/01/09 Fri\r\n05 12 20 33 48 02 09/01/09 Fri\r\n",
                             options);
}

// A source whose draws can change behind the model's back.
class ShrinkingSource : public DrawListSource {
public:
    int rows = 3;
    int RowCount() const override { return rows; }
    // Each cell's text is row * 100 + cell, so Cell(0, 2) is "2".
    QString Cell(int row, int cell) const override { return QString::number(row * 100 + cell); }
};

} // namespace

TEST(DrawListModel, ShowsTheDrawCellsUnderTheColumnHeaders)
{
    DrawListModel model;
    int resets = 0;
    QObject::connect(&model, &QAbstractItemModel::modelReset, [&] { ++resets; });
    // SetSource resets the model exactly once.
    model.SetSource(MakeColumnsSource(TwoDraws()));
    EXPECT_EQ(resets, 1);
    ASSERT_EQ(model.rowCount(), 2);
    // There are 16 columns: twelve number positions, two bonus columns, date and day. The bonus
    // read from the file lands in column 12.
    EXPECT_EQ(model.columnCount(), 16);
    EXPECT_EQ(model.data(model.index(1, 0)).toString(), "05");
    EXPECT_EQ(model.data(model.index(0, 12)).toString(), "07");
    EXPECT_EQ(model.data(model.index(1, 14)).toString(), "09/01/09");
    EXPECT_EQ(model.data(model.index(0, 15)).toString(), "Fri");
    EXPECT_FALSE(model.data(model.index(0, 0), Qt::DecorationRole).isValid());
    EXPECT_EQ(model.Row(0)[4], "41");
    // A row past the end, a negative row or a column of 16 all give empty text instead of failing.
    EXPECT_EQ(model.Row(2)[0], "");  // past the end: empty cells
    EXPECT_EQ(model.Cell(-1, 0), "");
    EXPECT_EQ(model.Cell(0, 16), "");

    const QStringList headers = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12",
                                 "BB", "BB", "Date", "Day"};
    for (int c = 0; c < 16; ++c)
        EXPECT_EQ(model.headerData(c, Qt::Horizontal).toString(), headers[c]) << c;

    // Dates shown in another order than the file's: only the date column changes.
    int changed = 0;
    QObject::connect(&model, &QAbstractItemModel::dataChanged, [&](const QModelIndex& a, const QModelIndex& b) {
        ++changed;
        EXPECT_EQ(a.column(), 14);
        EXPECT_EQ(b.column(), 14);
    });
    // Only display text changes, turning 09/01/09 read as DD/MM/YY into 01/09/09. dataChanged
    // covers column 14 alone.
    model.SetDateOrders("DD/MM/YY", "MM/DD/YY");
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(model.data(model.index(1, 14)).toString(), "01/09/09");
    EXPECT_EQ(model.Cell(1, 14), "09/01/09");   // the file's text for everything that reads it
    EXPECT_EQ(model.Row(1)[14], "09/01/09");
    EXPECT_EQ(model.data(model.index(1, 15)).toString(), "Fri");
    // Setting the same orders again emits nothing.
    model.SetDateOrders("DD/MM/YY", "MM/DD/YY");
    EXPECT_EQ(changed, 1);
    model.SetDateOrders("DD/MM/YY", "DD/MM/YY");
    EXPECT_EQ(changed, 2);
    EXPECT_EQ(model.data(model.index(1, 14)).toString(), "09/01/09");

    model.Clear();
    EXPECT_EQ(resets, 2);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.Cell(0, 0), "");
}

TEST(DrawListModel, KeepsItsRowCountUntilTheNextReset)
{
    auto source = std::make_shared<ShrinkingSource>();
    DrawListModel model;
    model.SetSource(source);
    source->rows = 1;  // the draws changed without a reset: no cell past the new end is read
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.Cell(0, 2), "2");
    EXPECT_EQ(model.Cell(2, 2), "");
    // A second SetSource with the same source picks up the new row count.
    model.SetSource(source);
    EXPECT_EQ(model.rowCount(), 1);
}

TEST(DrawNumberListModel, EntriesAreTheDrawNumbers)
{
    DrawNumberListModel model;
    EXPECT_EQ(model.rowCount(), 0);
    // Entries are shown from 1, so row 999999 displays 1000000.
    model.SetCount(1000000);
    EXPECT_EQ(model.rowCount(), 1000000);
    EXPECT_EQ(model.data(model.index(0, 0)).toString(), "1");
    EXPECT_EQ(model.data(model.index(999999, 0)).toString(), "1000000");
    EXPECT_EQ(model.data(model.index(4, 0), Qt::EditRole).toString(), "5");
    // A negative count is held as 0.
    model.SetCount(-3);
    EXPECT_EQ(model.Count(), 0);
}

TEST(RangeEntryIndex, OnlyTheExactTextOfAnEntryMatches)
{
    struct Case {
        QString text;
        int count;
        int index;
    };
    // Only the plain decimal text of a value from 1 to count matches, and its index is the value
    // minus 1. Leading zeros, spaces, signs, trailing letters, empty text and a count of 0 all
    // give -1.
    const Case cases[] = {
        {"1", 89, 0}, {"89", 89, 88}, {"90", 89, -1}, {"0", 89, -1}, {"05", 89, -1},
        {" 5", 89, -1}, {"+5", 89, -1}, {"5x", 89, -1}, {"", 89, -1}, {"1", 0, -1},
        {"99999", 1000000, 99998},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RangeEntryIndex(c.text, c.count), c.index) << c.text.toStdString() << " of " << c.count;
}
