#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextDocument>

#include "common/tab_columns_probe.h"
#include "core/rich_text.h"
#include "core/tab_columns.h"

namespace ixo {
namespace {

// A table whose figures grow from one digit to grouped millions, in two sizes,
// bold and plain, written at two indents (as the prediction blocks are).
void WriteTable(QTextDocument* box)
{
    const struct {
        const char* label;
        const char* cells[3];
        int indent;
        int size;
    } rows[] = {
        {"Draw 9 : ", {"1", "12", "0"}, 300, 8},
        {"Draw 10 : ", {"726,495", "13,983,816", "57.14%"}, 300, 8},
        {"Draw 11 : ", {"11", "1", "100%"}, 300, 8},
        {"Sum: Predicted Sum", {"", "7", "5.5%"}, 0, 10},
        {"W", {"WWWWWWWWWWWW", "W", "W"}, 300, 8},
    };
    for (const auto& r : rows) {
        AddText(box, GetTextLength(box), "0", 1, r.indent, QString::fromLatin1(r.label), r.size);
        for (const char* c : r.cells)
            AddText(box, GetTextLength(box), "255", 0, r.indent, QStringLiteral("\t") + QString::fromLatin1(c), r.size);
        AddText(box, GetTextLength(box), "0", 0, r.indent, QStringLiteral("\r\n"), r.size);
    }
}

bool IsRow(const QString& t) { return t.contains(QLatin1Char('\t')); }

TEST(TabColumns, EveryColumnLinesUpForAnyWidthOfFigure)
{
    QTextDocument plain;
    WriteTable(&plain);
    // Default stops: the wide figures push their rows a stop further.
    EXPECT_FALSE(test::ColumnsMisalign(plain, IsRow).isEmpty());

    QTextDocument box;
    AddText(&box, 0, "0", 1, 300, QStringLiteral("Heading without tabs, far wider than any column of the table\r\n"), 8);
    {
        TabColumns table(&box);
        WriteTable(&box);
    }
    AddText(&box, GetTextLength(&box), "0", 0, 300, QStringLiteral("after\tthe table\r\n"), 8);
    EXPECT_EQ(test::ColumnsMisalign(box, [](const QString& t) { return IsRow(t) && !t.startsWith("after"); }), "");
    // The heading does not widen the first column; the line after the table keeps default stops.
    EXPECT_LT(test::CellStarts(box, box.findBlockByNumber(1)).value(0), 200);
    EXPECT_TRUE(box.findBlockByNumber(6).blockFormat().tabPositions().isEmpty());

    if (const QString dir = qEnvironmentVariable("IXO_REPORT_PNG"); !dir.isEmpty()) {
        box.setTextWidth(600);
        QImage img(600, int(box.size().height()), QImage::Format_ARGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        box.drawContents(&p);
        p.end();
        img.save(dir + "/tab_columns.png");
    }
}

// With joined tab runs, the cell after a run of tabs starts in the same column
// whether the run holds empty cells, blank ones or none.
TEST(TabColumns, JoinedRunsStepOverEmptyAndBlankCells)
{
    QTextDocument box;
    TabColumns table(&box, kTabColumnGapTwips, true);
    for (const char* row : {"5 of 5\t \t1 in 3", "5 of 5 + 2 Lucky Star\t1 in 116,531,800.0", "Date: \t\t: today",
                            "W\t   \t\tx", "Combos: 13983816\t\t: count"})
        AddText(&box, GetTextLength(&box), "0", 1, 300, QString::fromLatin1(row) + "\r\n", 8);
    table.finish();
    (void)test::CellStarts(box, box.begin());
    QList<double> xs;
    for (QTextBlock b = box.begin(); b.isValid(); b = b.next())
        if (const QString t = b.text(); t.contains('\t'))
            xs << b.layout()->lineAt(0).cursorToX(int(t.lastIndexOf('\t') + 1));
    ASSERT_EQ(xs.size(), 5);
    for (double x : xs)
        EXPECT_NEAR(x, xs[0], 0.5) << xs[0];
}

TEST(TabColumns, RangesAndEmptyBoxesAreHarmless)
{
    AlignTabColumns(nullptr, 0, 5);
    QTextDocument box;
    AlignTabColumns(&box, 0, 5);
    AlignTabColumns(&box, 3, 1);
    WriteTable(&box);
    AlignTabColumns(&box, 2, 2);   // one row aligns with itself
    EXPECT_FALSE(box.findBlockByNumber(2).blockFormat().tabPositions().isEmpty());
    EXPECT_TRUE(box.findBlockByNumber(1).blockFormat().tabPositions().isEmpty());
}

} // namespace
} // namespace ixo
