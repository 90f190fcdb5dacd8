#pragma once
// The one line rule of every text file the program reads: a line ends at
// CR LF, at LF or at a lone CR. A write into an existing file keeps each
// line's end; a line it adds takes the end the file already uses, and a file
// the program makes gets CR LF.
#include <QByteArrayView>
#include <QLatin1StringView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>

class QIODevice;

namespace ixo {

enum class LineEnd : quint8 { None, Lf, CrLf, Cr };

// Characters of the line end that starts at i: 2 for CR LF, 1 for LF or a
// lone CR, 0 when text[i] ends no line (or i is past the end).
template <class Text>
qsizetype LineEndSize(const Text& text, qsizetype i)
{
    if (i < 0 || i >= text.size())
        return 0;
    if (text[i] == '\n')
        return 1;
    if (text[i] != '\r')
        return 0;
    return i + 1 < text.size() && text[i + 1] == '\n' ? 2 : 1;
}

// Where the line that starts at from ends: the index of its line end, or the size.
template <class Text>
qsizetype LineEndIndex(const Text& text, qsizetype from)
{
    qsizetype i = from;
    while (i < text.size() && text[i] != '\r' && text[i] != '\n')
        ++i;
    return i;
}

// The kind of the line end that starts at i.
LineEnd LineEndAt(QStringView text, qsizetype i);
// Its characters ("" for None).
QLatin1StringView LineEndText(LineEnd end);

// The length of the bytes that hold whole lines only, for a read that may have
// stopped inside a line: up to the last line end. A CR at the very end may be
// the first half of a CR LF, so it is left for the next read.
qsizetype WholeLinesSize(QByteArrayView bytes);

// The lines of text without their ends; a line end at the very end starts no
// further line. ends, when given, receives each line's end (None for a last
// line without one).
QStringList SplitTextLines(QStringView text, QList<LineEnd>* ends = nullptr);

// The line end a file uses: its first one; CR LF when it has none.
LineEnd UsualLineEnd(const QList<LineEnd>& ends);

// Lines joined, each followed by its own end; a line that has none but is not
// the last one (a line was added after it) gets usual.
QString JoinTextLines(const QStringList& lines, const QList<LineEnd>& ends, LineEnd usual);
// The end line i of count lines takes when joined so.
LineEnd JoinedLineEnd(const QList<LineEnd>& ends, qsizetype i, qsizetype count, LineEnd usual);

// Reads device line by line from where it stands (a line longer than maxLine
// bytes is cut there) and hands each line, without its end, to visit until it
// returns false. False on a read error.
bool ReadTextLines(QIODevice& device, const std::function<bool(QByteArrayView)>& visit,
                   qsizetype maxLine = 1 << 20);

} // namespace ixo
