/*
 * Keeps each document's insertion state as dynamic properties on the QTextDocument, so every
 * function here needs only the document pointer. That state is the caret, the size for the next
 * size-0 run, a one-time prepared flag and the right margin. AddText maps a position counted with
 * CR LF breaks to a document position, sets that paragraph's indent, inserts one formatted run,
 * then stores the caret after it. Pictures go to the stored caret.
 */
#include "core/twips.h"
#include "core/rich_text.h"

#include <QAtomicInteger>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>
#include <QUrl>
#include <QVariant>

namespace ixo {
namespace {

// Insertion state kept on the document itself, so any number of boxes can be
// written at the same time.
constexpr char kCaretProp[] = "ixoCaret";
constexpr char kSizeProp[] = "ixoInsertSize";
constexpr char kPreparedProp[] = "ixoPrepared";
constexpr char kRightMarginProp[] = "ixoRightMarginTwips";
// Half an inch at 1440 twips per inch. prepare() converts it to pixels for the default tab stops.
constexpr double kDefaultTabTwips = 720.0;

// Shared by all documents, so every picture resource gets a distinct name.
QAtomicInteger<quint64> g_imageSeq{0};

void prepare(QTextDocument* doc)
{
    if (doc->property(kPreparedProp).toBool())
        return;
    QTextOption opt = doc->defaultTextOption();
    opt.setTabStopDistance(kDefaultTabTwips / kTwipsPerPixel);
    doc->setDefaultTextOption(opt);
    doc->setProperty(kPreparedProp, true);
}

// characterCount() includes one closing paragraph separator, so this is the position after the
// last character.
int docEnd(const QTextDocument* doc) { return doc->characterCount() - 1; }

// Position in the CR LF counting of GetTextLength -> document position.
int toDocPosition(const QTextDocument* doc, int64_t pos)
{
    // Example for text "ab" then "cd" (GetTextLength 6): pos 4 skips the first block's 2
    // characters and its CR LF, giving position 3, the start of "cd". Pos 3 falls between CR and
    // LF and goes to the end of "ab".
    if (pos <= 0)
        return 0;
    if (pos >= GetTextLength(doc))
        return docEnd(doc);
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        const int64_t len = b.length() - 1;
        if (pos <= len)
            return b.position() + int(pos);
        pos -= len + 2;
        if (pos < 0)
            return b.position() + int(len);
    }
    return docEnd(doc);
}

int caretOf(const QTextDocument* doc)
{
    const QVariant v = doc->property(kCaretProp);
    const int end = docEnd(doc);
    // No stored caret means the end. A stored one is clamped so it stays inside text that has
    // since shrunk.
    if (!v.isValid())
        return end;
    return qBound(0, v.toInt(), end);
}

double insertionSize(const QTextDocument* doc)
{
    const QVariant v = doc->property(kSizeProp);
    if (v.isValid())
        return v.toDouble();
    // pointSizeF() is -1 for a pixel-sized font, which falls back to 8 pt.
    const double base = doc->defaultFont().pointSizeF();
    return base > 0 ? base : 8.0;
}

} // namespace

int32_t GetTextLength(const QTextDocument* box)
{
    if (!box)
        return 0;
    // characterCount() - 1 counts each break once, and adding blockCount() - 1 counts it a second
    // time. For "ab" then "cd": 6 - 1 + 2 - 1 = 6.
    return (box->characterCount() - 1) + (box->blockCount() - 1);
}

bool ParseBoxColour(const QString& colour, QColor* out)
{
    const QString t = colour.trimmed();
    if (t.isEmpty())
        return false;
    bool ok = false;
    qint64 v = 0;
    // Hex may end with or without "&". For example, "&HFF" is 255 (red) and "65280" is 255 * 256
    // (green).
    if (t.startsWith(QLatin1String("&H"), Qt::CaseInsensitive)) {
        QString hex = t.mid(2);
        if (hex.endsWith(QLatin1Char('&')))
            hex.chop(1);
        v = hex.toLongLong(&ok, 16);
    } else {
        v = t.toLongLong(&ok);
        if (!ok) {
            const double d = t.toDouble(&ok);
            // A decimal form such as "255.0" passes only when it has no fraction.
            ok = ok && d == double(qint64(d));
            v = qint64(d);
        }
    }
    if (!ok || v < 0 || v > 0xFFFFFF)
        return false;
    if (out)
        *out = QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
    return true;
}

void AddText(QTextDocument* box, int64_t start, QString& colour, int bold, int indent,
             const QString& text, int fontSize, int64_t offset)
{
    // Writes "0" back into the caller's string before appending.
    if (colour.isEmpty())
        colour = QStringLiteral("0");
    AddText(box, start, static_cast<const QString&>(colour), bold, indent, text, fontSize, offset);
}

void AddText(QTextDocument* box, int64_t start, const QString& colour, int bold, int indent,
             const QString& text, int fontSize, int64_t offset)
{
    if (!box)
        return;
    prepare(box);
    QColor c(Qt::black);
    if (!colour.isEmpty())
        ParseBoxColour(colour, &c);   // a text that is no number keeps black

    QTextCharFormat fmt;
    fmt.setForeground(c);
    fmt.setFontWeight(bold != 0 ? QFont::Bold : QFont::Normal);
    fmt.setFontPointSize(fontSize > 0 ? double(fontSize) : insertionSize(box));

    QTextCursor cur(box);
    cur.setPosition(toDocPosition(box, start + offset));
    cur.beginEditBlock();  // the indent and the text laid out once
    // The indent goes on the paragraph holding the insertion point before the text is added, so
    // paragraphs opened by line breaks in the text inherit it.
    QTextBlockFormat bf = cur.blockFormat();
    bf.setLeftMargin(indent / kTwipsPerPixel);
    bf.setProperty(kIndentTwipsProperty, indent);
    cur.setBlockFormat(bf);
    if (!text.isEmpty())
        cur.insertText(text, fmt);
    cur.endEditBlock();
    // The caret after the run is where pictures go, and any later size-0 run gets 8 pt.
    box->setProperty(kCaretProp, cur.position());
    box->setProperty(kSizeProp, 8.0);
}

BoxEditBlock::BoxEditBlock(QTextDocument* box) : box_(box)
{
    if (box_)
        QTextCursor(box_).beginEditBlock();
}

BoxEditBlock::~BoxEditBlock()
{
    if (box_)
        QTextCursor(box_).endEditBlock();
}

void InsertPicture(QTextDocument* box, const QImage& picture)
{
    if (!box || picture.isNull())
        return;
    prepare(box);
    const QString name = QStringLiteral("ixo-picture:%1").arg(++g_imageSeq);
    box->addResource(QTextDocument::ImageResource, QUrl(name), picture);
    QTextImageFormat f;
    f.setName(name);
    f.setWidth(picture.width());
    f.setHeight(picture.height());
    QTextCursor cur(box);
    cur.setPosition(caretOf(box));
    cur.insertImage(f);
    box->setProperty(kCaretProp, cur.position());
}

void PasteImageListPicture(const ImageList& images, int pictureIndex, QTextDocument* box)
{
    // Index 0 returns at once. Other missing indices give a null image, which InsertPicture
    // ignores.
    if (pictureIndex == 0)
        return;
    InsertPicture(box, images.picture(pictureIndex));
}

void PasteControlPicture(const QImage& picture, QTextDocument* box) { InsertPicture(box, picture); }

void SetRightMargin(QTextDocument* box, int twips)
{
    if (box)
        box->setProperty(kRightMarginProp, twips);
}

int RightMarginTwips(const QTextDocument* box)
{
    return box ? box->property(kRightMarginProp).toInt() : 0;
}

void ClearBox(QTextDocument* box)
{
    if (!box)
        return;
    box->clear();
    box->setProperty(kCaretProp, 0);
    box->setProperty(kSizeProp, QVariant());
    prepare(box);
}

QString BoxPlainText(const QTextDocument* box)
{
    if (!box)
        return {};
    QString t = box->toPlainText();
    // Pictures appear in plain text as object replacement characters, and paragraph breaks as LF.
    t.remove(QChar::ObjectReplacementCharacter);
    t.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return t;
}

} // namespace ixo
