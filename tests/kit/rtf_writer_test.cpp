/*
 * Tests WriteRtf by building report documents with AddText and PasteImageListPicture and reading
 * the output back with the test RTF reader. The checks cover text, colours, bold, sizes, indents,
 * the header picture, tab stops, escaping of characters that could form RTF syntax, and the empty
 * document. The last test hands the file to LibreOffice, when it is installed, to check that a
 * real word processor reads it.
 */
#include "core/rich_text.h"
#include "core/tab_columns.h"
#include "kit/rtf_writer.h"
#include "rtf_reader.h"
#include "common/test_support.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace ixo {
namespace {

using test::ReadRtf;
using test::RtfRun;

// A solid image of the given size and colour, so the decoded picture can be checked by pixel.
QImage swatch(int w, int h, QColor c)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

// A small report the way report writers build one.
void buildReport(QTextDocument& doc)
{
    // The default font is 8 pt, so runs given size 0 come back as 8.
    QFont base(QStringLiteral("Arial"));
    base.setPointSizeF(8);
    doc.setDefaultFont(base);
    ImageList header({swatch(6, 2, Qt::darkCyan)});
    PasteImageListPicture(header, 1, &doc);
    // Colour values keep red in the low byte: 100*256 + 100*65536 is green 100 and blue 100, read
    // back as (0, 100, 100).
    AddText(&doc, GetTextLength(&doc), QString::number(100 * 256 + 100 * 65536), -1, 300, "  \r\n", 9);
    AddText(&doc, GetTextLength(&doc), "0", -1, 300, "Pick: 6", 0);
    AddText(&doc, GetTextLength(&doc), "0", 0, 300, "\t\t: Numbers drawn\r\n", 0);
    // 6553600 is 100*65536, blue 100; the text holds braces and a backslash that the writer must
    // escape.
    AddText(&doc, GetTextLength(&doc), "6553600", 0, 720, "Ball {1} \\ 2\r\n", 12);
    // These non-ASCII characters, two of them outside Latin-1, must survive the 7-bit output.
    AddText(&doc, GetTextLength(&doc), "100", -1, 720, QString::fromUtf8("Z\u00fcrich \u20ac5 \u03a9\r\n"), 10);
}

TEST(RtfWriter, RoundTripKeepsTextColoursBoldSizesAndIndents)
{
    QTextDocument doc;
    buildReport(doc);
    const QByteArray rtf = WriteRtf(&doc);
    // Pure 7-bit output with the tables and a PNG picture.
    for (const char c : rtf)
        ASSERT_LT(uchar(c), 0x80);
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi"));
    EXPECT_TRUE(rtf.contains("{\\fonttbl"));
    EXPECT_TRUE(rtf.contains("{\\colortbl ;"));
    EXPECT_TRUE(rtf.contains("\\pict\\pngblip"));

    const test::RtfDoc back = ReadRtf(rtf);
    ASSERT_TRUE(back.ok);
    EXPECT_EQ(back.plainText(),
              QString::fromUtf8("  \nPick: 6\t\t: Numbers drawn\nBall {1} \\ 2\nZ\u00fcrich \u20ac5 \u03a9\n"));

    struct Expect { QString text; QColor colour; bool bold; double size; int indent; };
    const Expect expected[] = {
        {"  ", QColor(0, 100, 100), true, 9, 300},
        {"Pick: 6", Qt::black, true, 8, 300},
        {"\t\t: Numbers drawn", Qt::black, false, 8, 300},
        {"Ball {1} \\ 2", QColor(0, 0, 100), false, 12, 720},
        {QString::fromUtf8("Z\u00fcrich \u20ac5 \u03a9"), QColor(100, 0, 0), true, 10, 720},
    };
    // Paragraph breaks and the picture are runs of their own, so they are left out before the
    // formatting is compared.
    QList<RtfRun> textRuns;
    for (const RtfRun& r : back.runs)
        if (r.text != "\n" && r.picture.isEmpty())
            textRuns << r;
    ASSERT_EQ(textRuns.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].text.toStdString());
        EXPECT_EQ(textRuns[i].text, expected[i].text);
        EXPECT_EQ(textRuns[i].colour, expected[i].colour);
        EXPECT_EQ(textRuns[i].bold, expected[i].bold);
        EXPECT_EQ(textRuns[i].size, expected[i].size);
        EXPECT_EQ(textRuns[i].indent, expected[i].indent);
    }
    // The picture comes first and decodes to the pasted image.
    ASSERT_FALSE(back.runs.isEmpty());
    const QImage pic = QImage::fromData(back.runs.first().picture, "PNG");
    EXPECT_EQ(pic.size(), QSize(6, 2));
    EXPECT_EQ(pic.pixelColor(0, 0), QColor(Qt::darkCyan));
}

// A lined-up table keeps its stops in the saved file, counted from the margin.
TEST(RtfWriter, TabStopsOfATableAreSaved)
{
    QTextDocument doc;
    {
        // The braces end the TabColumns object after the text is added, and the check below
        // expects the first block to hold two tab stops by then.
        TabColumns table(&doc);
        AddText(&doc, 0, "0", 0, 300, "Draw 9 :\t1\t12\r\nDraw 10 :\t726,495\t13,983,816\r\n", 8);
    }
    const QList<QTextOption::Tab> tabs = doc.begin().blockFormat().tabPositions();
    ASSERT_EQ(tabs.size(), 2);
    const QByteArray rtf = WriteRtf(&doc);
    // Each stop is written in twips counted from the margin: its position times 15 plus the
    // 300-twip indent. Both lines carry the same stops, so this \pard string must appear twice.
    const QByteArray pard = "\\pard\\li300\\tx" + QByteArray::number(300 + qRound(tabs[0].position * 15)) + "\\tx"
                            + QByteArray::number(300 + qRound(tabs[1].position * 15));
    EXPECT_EQ(rtf.count(pard), 2) << rtf.constData();
}

TEST(RtfWriter, EscapesControlCharactersAndSurrogates)
{
    QTextDocument doc;
    // The text holds a control character, braces, a backslash followed by letters, and a character
    // outside the BMP that is stored as a surrogate pair.
    const QString tricky = QString::fromUtf8("a\x01" "b}{\\par x \U0001F600");
    AddText(&doc, 0, "0", 0, 0, tricky, 0);
    const QByteArray rtf = WriteRtf(&doc);
    // The text cannot open a control word of its own.
    EXPECT_TRUE(rtf.contains("\\\\par x"));
    EXPECT_TRUE(rtf.contains("b\\}\\{"));
    EXPECT_EQ(ReadRtf(rtf).plainText(), tricky);
}

TEST(RtfWriter, EmptyDocumentIsValid)
{
    QTextDocument doc;
    const test::RtfDoc back = ReadRtf(WriteRtf(&doc));
    EXPECT_TRUE(back.ok);
    EXPECT_TRUE(back.plainText().isEmpty());
    // A null document still gives a well-formed file.
    EXPECT_TRUE(ReadRtf(WriteRtf(nullptr)).ok);
}

// A real word processor reads the file: LibreOffice converts it to text.
TEST(RtfWriter, LibreOfficeOpensTheSavedReport)
{
    // Uses the libreoffice command when it is found and falls back to soffice.
    const QString office = QStandardPaths::findExecutable(QStringLiteral("libreoffice")).isEmpty()
                               ? QStandardPaths::findExecutable(QStringLiteral("soffice"))
                               : QStandardPaths::findExecutable(QStringLiteral("libreoffice"));
    if (office.isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed";
    QTextDocument doc;
    buildReport(doc);
    const QString dir = test::MakeTempDir(QStringLiteral("lo"));
    const QString rtfPath = dir + "/report.RTF";
    ASSERT_TRUE(test::WriteBytes(rtfPath, WriteRtf(&doc)));
    QProcess p;
    p.setWorkingDirectory(dir);
    // A profile inside the temporary folder keeps the run apart from any user profile, and the
    // report is converted headless to UTF-8 text.
    p.start(office, {QStringLiteral("-env:UserInstallation=file://") + dir + "/profile", "--headless",
                     "--convert-to", "txt:Text (encoded):UTF8", "--outdir", dir, rtfPath});
    // Waits up to 300000 ms, which is five minutes.
    ASSERT_TRUE(p.waitForFinished(300000)) << "LibreOffice did not finish";
    const QByteArray out = test::ReadBytes(dir + "/report.txt");
    ASSERT_FALSE(out.isEmpty()) << p.readAllStandardError().toStdString();
    QString text = QString::fromUtf8(out);
    // The converter's output may carry a byte order mark and CRLF line ends, and both are removed
    // before matching.
    text.remove(QChar(0xFEFF));
    text.replace("\r\n", "\n");
    EXPECT_TRUE(text.contains("Pick: 6\t\t: Numbers drawn")) << text.toStdString();
    EXPECT_TRUE(text.contains("Ball {1} \\ 2")) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8("Z\u00fcrich \u20ac5 \u03a9"))) << text.toStdString();
}

} // namespace
} // namespace ixo
