#pragma once
// Rich-text writer: reports append formatted runs and pictures at the end of a
// QTextDocument (a QTextEdit's document() or a free-standing one in tests).
// No widget header is needed; positions and lengths are 32-bit.
#include <QColor>
#include <QImage>
#include <QList>
#include <QString>
#include <cstdint>

class QTextDocument;

namespace ixo {

// Ordered pictures numbered from 1, the way report writers address them.
class ImageList {
public:
    ImageList() = default;
    explicit ImageList(QList<QImage> pictures) : pictures_(std::move(pictures)) {}
    void add(const QImage& picture) { pictures_.append(picture); }
    int count() const { return int(pictures_.size()); }
    // Picture number index (1-based); a null image when there is none.
    QImage picture(int index) const
    {
        return index >= 1 && index <= pictures_.size() ? pictures_.at(index - 1) : QImage();
    }
private:
    QList<QImage> pictures_;
};

// Number of characters of the box's plain text; a line break counts as the two
// characters CR LF and a picture as one. 0 for a null box.
int32_t GetTextLength(const QTextDocument* box);

// Appends one run. colour: decimal text of R + 256*G + 65536*B, or "&H" hex text of
// that same number; empty means black (and is written back as "0"); a text that
// is no number keeps black. bold: non-zero is bold. indent: paragraph left indent
// in twips. fontSize: points, 0 or less keeps the size in force (8 pt after any
// append). The run goes to start + offset (a position at or past the end appends).
// CR LF, LF or CR in text open new paragraphs with the same indent. Does not yield
// to the event loop.
void AddText(QTextDocument* box, int64_t start, QString& colour, int bold, int indent,
             const QString& text, int fontSize, int64_t offset = 0);
// Same, for a colour given as a literal or temporary.
void AddText(QTextDocument* box, int64_t start, const QString& colour, int bold, int indent,
             const QString& text, int fontSize, int64_t offset = 0);

// Inserts picture pictureIndex (1-based) of images at the box's caret (just behind
// the text written last). Index 0 or a missing picture inserts nothing. The
// clipboard is never touched.
void PasteImageListPicture(const ImageList& images, int pictureIndex, QTextDocument* box);

// Inserts a chart picture (what a chart viewer shows) at the box's caret.
void PasteControlPicture(const QImage& picture, QTextDocument* box);

// Convenience for callers that hold a single picture.
void InsertPicture(QTextDocument* box, const QImage& picture);

// Lines wrap this many twips from the box's left edge (report windows show it);
// 0 means wrap at the window's edge.
void SetRightMargin(QTextDocument* box, int twips);
int RightMarginTwips(const QTextDocument* box);

// Empties the box and resets the insertion state (caret 0, 8 pt black, indent 0).
void ClearBox(QTextDocument* box);

// The box's plain text with CR LF line breaks and without picture placeholders
// (print and copy use it).
QString BoxPlainText(const QTextDocument* box);

// Holds the box's layout for the scope: the runs and pictures added meanwhile
// are laid out once, at its end. Nothing inside may yield to the event loop.
class BoxEditBlock {
public:
    explicit BoxEditBlock(QTextDocument* box);
    ~BoxEditBlock();
    BoxEditBlock(const BoxEditBlock&) = delete;
    BoxEditBlock& operator=(const BoxEditBlock&) = delete;
private:
    QTextDocument* box_;
};

// Reads a colour text the way the rich-text box does: decimal or "&H" hex number
// (R + 256*G + 65536*B). Returns false when the text is no number.
bool ParseBoxColour(const QString& colour, QColor* out);

// Property keys on char and block formats that keep the exact values given to
// AddText (the RTF writer reads them back).
inline constexpr int kIndentTwipsProperty = 0x100000 + 1;   // QTextFormat::UserProperty + 1
inline constexpr int kPictureWidthTwipsProperty = 0x100000 + 2;

} // namespace ixo
