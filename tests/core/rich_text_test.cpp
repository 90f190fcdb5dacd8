/*
 * Tests the helpers that build a rich-text box as a QTextDocument. AddText inserts a run with a
 * colour, a bold flag, a paragraph indent and a point size. The picture helpers place images at
 * the caret. GetTextLength and BoxPlainText report the text with each paragraph break as CR LF.
 * runsOf flattens the document into per-fragment records so formatting can be compared, and
 * BoxEditBlock gathers many edits into a single layout change.
 */
#include "core/rich_text.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <gtest/gtest.h>

namespace ixo {
namespace {

// One fragment as the tests see it: its text, colour, bold state, point size and the indent of its
// paragraph.
struct BoxRun {
    QString text;
    QColor colour;
    bool bold;
    double size;
    int indent;   // twips of the paragraph
};

// Text fragments run by run (pictures appear as "[pic]").
QList<BoxRun> runsOf(const QTextDocument& doc)
{
    QList<BoxRun> out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        // The indent is a custom integer property of the block format, in twips, so it is read
        // once per block and copied onto each of its fragments.
        const int indent = b.blockFormat().intProperty(kIndentTwipsProperty);
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const QTextCharFormat cf = f.charFormat();
            const QString text = cf.isImageFormat() ? QStringLiteral("[pic]") : f.text();
            out.append({text, cf.foreground().color(), cf.fontWeight() >= QFont::Bold, cf.fontPointSize(), indent});
        }
    }
    return out;
}

QImage picture(int w, int h, QColor c)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

TEST(RichText, RunsCarryColourBoldSizeAndIndent)
{
    QTextDocument doc;
    // The colour number is R + 256·G + 65536·B, so 25600 + 6553600 gives (0,100,100). Both -1 and
    // 1 mean bold, and 0 means not bold.
    AddText(&doc, GetTextLength(&doc), QString::number(0 + 256 * 100 + 65536 * 100), -1, 300, "Teal ", 10);
    // "&H0000FF" is the same number as 255, which puts it in the red byte.
    AddText(&doc, GetTextLength(&doc), "&H0000FF", 0, 300, "red from hex ", 0);
    // Text that is not a colour number falls back to black. The 720 twips given here replace the
    // 300 set earlier for the same paragraph.
    AddText(&doc, GetTextLength(&doc), "not a number", 1, 720, "black", 0);
    const QList<BoxRun> runs = runsOf(doc);
    ASSERT_EQ(runs.size(), 3);
    EXPECT_EQ(runs[0].text, "Teal ");
    EXPECT_EQ(runs[0].colour, QColor(0, 100, 100));
    EXPECT_TRUE(runs[0].bold);
    EXPECT_EQ(runs[0].size, 10);
    // A run without a size after an append is 8 pt; "&H" text is the same number.
    EXPECT_EQ(runs[1].colour, QColor(255, 0, 0));
    EXPECT_FALSE(runs[1].bold);
    EXPECT_EQ(runs[1].size, 8);
    EXPECT_EQ(runs[2].colour, QColor(Qt::black));
    EXPECT_TRUE(runs[2].bold);
    // Indent is a paragraph attribute: the last call sets it for the paragraph.
    EXPECT_EQ(runs[2].indent, 720);
}

TEST(RichText, EmptyColourIsBlackAndWrittenBack)
{
    QTextDocument doc;
    QString colour;
    // An empty colour string is treated as 0 and written back through the reference, so the caller
    // sees "0".
    AddText(&doc, 0, colour, 0, 0, "x", 0);
    EXPECT_EQ(colour, "0");
    EXPECT_EQ(runsOf(doc).value(0).colour, QColor(Qt::black));
}

TEST(RichText, LineBreaksOpenParagraphsWithTheIndentAndCountAsTwo)
{
    QTextDocument doc;
    // Each CR LF opens a new block with the same indent, and the trailing pair leaves an empty
    // third block.
    AddText(&doc, 0, "0", 0, 300, "ab\r\ncd\r\n", 9);
    EXPECT_EQ(doc.blockCount(), 3);
    EXPECT_EQ(GetTextLength(&doc), 8);    // "ab" CR LF "cd" CR LF
    EXPECT_EQ(BoxPlainText(&doc), "ab\r\ncd\r\n");
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        EXPECT_EQ(b.blockFormat().intProperty(kIndentTwipsProperty), 300);
}

TEST(RichText, PositionsAtOrPastTheEndAppend)
{
    // Start plus a large offset, or a start past the end, both land at the end.
    QTextDocument doc;
    AddText(&doc, 0, "0", 0, 0, "one\r\n", 0);
    // The seventh argument is added to the start position. Both this sum and a start beyond the
    // end are clamped to the end.
    AddText(&doc, GetTextLength(&doc), "0", 0, 0, "two", 0, 10000);
    AddText(&doc, 1'000'000, "0", 0, 0, "three", 0);
    EXPECT_EQ(BoxPlainText(&doc), "one\r\ntwothree");
    // A start inside the text inserts there (after the CR LF pair counts as 2).
    AddText(&doc, 5, "0", 0, 0, "^", 0);
    EXPECT_EQ(BoxPlainText(&doc), "one\r\n^twothree");
}

TEST(RichText, LongReportIsNeverCutAt32767)
{
    QTextDocument doc;
    // 500 lines of 100 characters (98 plus CR LF) make 50,000, well past the 32767 that a signed
    // 16-bit length could hold.
    const QString line = QString(98, QChar('x')) + "\r\n";
    for (int i = 0; i < 500; ++i)
        AddText(&doc, GetTextLength(&doc), "0", 0, 300, line, 0);
    EXPECT_EQ(GetTextLength(&doc), 500 * 100);
    EXPECT_TRUE(BoxPlainText(&doc).endsWith(line));
}

TEST(RichText, PicturesLandAtTheCaretBetweenRuns)
{
    QTextDocument doc;
    ImageList images({picture(4, 3, Qt::red), picture(2, 2, Qt::blue)});
    AddText(&doc, 0, "0", 0, 0, "before", 0);
    // Picture indices start at 1, and 0 or an index past the list adds nothing. Each picture
    // counts as one character in GetTextLength but does not appear in BoxPlainText.
    PasteImageListPicture(images, 2, &doc);
    PasteImageListPicture(images, 0, &doc);     // index 0: nothing
    PasteImageListPicture(images, 7, &doc);     // no such picture: nothing
    AddText(&doc, GetTextLength(&doc), "0", 0, 0, "after", 0);
    PasteControlPicture(picture(5, 5, Qt::green), &doc);
    QStringList seq;
    for (const BoxRun& r : runsOf(doc))
        seq << r.text;
    EXPECT_EQ(seq, QStringList({"before", "[pic]", "after", "[pic]"}));
    EXPECT_EQ(GetTextLength(&doc), 6 + 1 + 5 + 1);
    EXPECT_EQ(BoxPlainText(&doc), "beforeafter");
}

TEST(RichText, EmptyTextStillResetsSizeToEight)
{
    QTextDocument doc;
    // Size 0 means 8 pt, and the 14 pt given with empty text does not carry over to the next run.
    AddText(&doc, 0, "0", 0, 0, "", 14);
    AddText(&doc, 0, "0", 0, 0, "x", 0);
    EXPECT_EQ(runsOf(doc).value(0).size, 8);
}

TEST(RichText, ColourTexts)
{
    struct Case { const char* text; bool ok; QColor colour; };
    // Accepted numbers run from 0 to 16777215, and a trailing "&" after hex digits is allowed.
    // Negative values, larger values, words and empty text fail.
    const Case cases[] = {
        {"0", true, QColor(0, 0, 0)},
        {"6553600", true, QColor(0, 0, 100)},
        {"&H333333", true, QColor(0x33, 0x33, 0x33)},
        {"&HFF&", true, QColor(255, 0, 0)},
        {"16777216", false, {}},
        {"-1", false, {}},
        {"abc", false, {}},
        {"", false, {}},
    };
    for (const Case& c : cases) {
        QColor got;
        EXPECT_EQ(ParseBoxColour(c.text, &got), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(got, c.colour) << c.text;
        }
    }
}

TEST(RichText, NullBoxIsHarmless)
{
    QString colour;
    // Each helper accepts a null document without effect, and GetTextLength gives 0 for it.
    AddText(nullptr, 0, colour, 0, 0, "x", 0);
    PasteImageListPicture(ImageList({picture(1, 1, Qt::red)}), 1, nullptr);
    EXPECT_EQ(GetTextLength(nullptr), 0);
}

} // namespace
TEST(RichText, EditBlockLaysOutOnceWithTheSameRuns)
{
    // The same writes are made with and without a BoxEditBlock, so the two results can be compared
    // run by run.
    auto write = [](QTextDocument& doc) {
        AddText(&doc, GetTextLength(&doc), "255", 1, 0, "Title\r\n", 12);
        for (int i = 1; i <= 5; ++i)
            AddText(&doc, GetTextLength(&doc), "0", 0, 300, QStringLiteral("Ball %1\r\n").arg(i), 0);
        InsertPicture(&doc, picture(4, 3, Qt::red));
    };
    // Boxes shown in a window have a layout; changes reach it through contentsChange.
    QTextDocument plain;
    // Calling documentLayout() creates the layout, which makes the document emit contentsChange as
    // a shown box would.
    plain.documentLayout();
    int plainChanges = 0;
    QObject::connect(&plain, &QTextDocument::contentsChange, [&] { ++plainChanges; });
    write(plain);

    QTextDocument held;
    held.documentLayout();
    int heldChanges = 0;
    QObject::connect(&held, &QTextDocument::contentsChange, [&] { ++heldChanges; });
    {
        // While the block exists no contentsChange is emitted. Its destructor emits one for all
        // the edits together.
        BoxEditBlock block(&held);
        write(held);
        EXPECT_EQ(heldChanges, 0);
    }
    EXPECT_EQ(heldChanges, 1);
    EXPECT_GE(plainChanges, 7);
    EXPECT_EQ(BoxPlainText(&held), BoxPlainText(&plain));
    const QList<BoxRun> a = runsOf(held), b = runsOf(plain);
    ASSERT_EQ(a.size(), b.size());
    for (int i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].text, b[i].text);
        EXPECT_EQ(a[i].colour, b[i].colour);
        EXPECT_EQ(a[i].bold, b[i].bold);
        EXPECT_EQ(a[i].size, b[i].size);
        EXPECT_EQ(a[i].indent, b[i].indent);
    }
    // A null document gives a block that does nothing.
    BoxEditBlock none(nullptr);  // harmless
}

} // namespace ixo
