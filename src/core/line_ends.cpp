/*
 * Splits decoded text into lines while recording each line's end, and joins lines back with those
 * ends, so a file can be rewritten keeping its CR, LF or CR LF line by line. ReadTextLines reads a
 * device in chunks and hands each byte line, cut to a length cap, to a visitor.
 */
#include "core/line_ends.h"

#include <QByteArray>
#include <QIODevice>

namespace ixo {

LineEnd LineEndAt(QStringView text, qsizetype i)
{
    // A size of 2 is CR LF and 1 is a lone CR or LF.
    switch (LineEndSize(text, i)) {
    case 2:
        return LineEnd::CrLf;
    case 1:
        return text[i] == u'\n' ? LineEnd::Lf : LineEnd::Cr;
    default:
        return LineEnd::None;
    }
}

QLatin1StringView LineEndText(LineEnd end)
{
    switch (end) {
    case LineEnd::Lf:
        return QLatin1StringView("\n");
    case LineEnd::CrLf:
        return QLatin1StringView("\r\n");
    case LineEnd::Cr:
        return QLatin1StringView("\r");
    case LineEnd::None:
        break;
    }
    return QLatin1StringView("");
}

qsizetype WholeLinesSize(QByteArrayView bytes)
{
    qsizetype n = bytes.size();
    // A final CR is dropped, as it may be the first half of a CR LF split off; e.g. "ab\ncd\r"
    // gives 3, and "ab" gives 0.
    if (n > 0 && bytes[n - 1] == '\r')
        --n;
    while (n > 0 && bytes[n - 1] != '\r' && bytes[n - 1] != '\n')
        --n;
    return n;
}

QStringList SplitTextLines(QStringView text, QList<LineEnd>* ends)
{
    QStringList lines;
    if (ends)
        ends->clear();
    // Empty text gives no lines, and text ending in a line end gives no trailing empty line: "a\n"
    // gives "a" with Lf, "a\nb" gives "a", "b" with Lf, None.
    for (qsizetype pos = 0; pos < text.size();) {
        const qsizetype end = LineEndIndex(text, pos);
        lines << text.sliced(pos, end - pos).toString();
        if (ends)
            ends->append(LineEndAt(text, end));
        pos = end + LineEndSize(text, end);
        if (end == text.size())
            break;
    }
    return lines;
}

LineEnd UsualLineEnd(const QList<LineEnd>& ends)
{
    for (LineEnd e : ends)
        if (e != LineEnd::None)
            return e;
    return LineEnd::CrLf;
}

LineEnd JoinedLineEnd(const QList<LineEnd>& ends, qsizetype i, qsizetype count, LineEnd usual)
{
    const LineEnd end = i < ends.size() ? ends[i] : usual;
    // A middle line without an end takes usual so lines are not glued together; the last line
    // keeps None, so text that ended without a line end still does.
    return end == LineEnd::None && i + 1 < count ? usual : end;
}

QString JoinTextLines(const QStringList& lines, const QList<LineEnd>& ends, LineEnd usual)
{
    qsizetype total = 0;
    for (const QString& l : lines)
        total += l.size() + 2;
    QString text;
    text.reserve(total);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        text += lines[i];
        text += LineEndText(JoinedLineEnd(ends, i, lines.size(), usual));
    }
    return text;
}

bool ReadTextLines(QIODevice& device, const std::function<bool(QByteArrayView)>& visit, qsizetype maxLine)
{
    constexpr qint64 kChunk = 64 * 1024;
    QByteArray line;
    bool open = false;     // a line without its end yet
    bool afterCr = false;  // the last read ended with a CR: an LF next belongs to it
    for (;;) {
        const QByteArray chunk = device.read(kChunk);
        if (chunk.isEmpty())
            break;
        const QByteArrayView d(chunk);
        const qsizetype n = d.size();
        // A CR that ended the previous chunk already closed its line, so an LF opening this chunk
        // is skipped rather than read as an empty line.
        qsizetype i = afterCr && d[0] == '\n' ? 1 : 0;
        afterCr = false;
        while (i < n) {
            const qsizetype end = LineEndIndex(d, i);
            // Bytes past maxLine are dropped while the search for the line's end goes on, so an
            // overlong line is cut, not split.
            line.append(d.sliced(i, std::min(end - i, std::max<qsizetype>(0, maxLine - line.size()))));
            if (end == n) {
                open = true;
                break;
            }
            afterCr = d[end] == '\r' && end + 1 == n;
            i = end + LineEndSize(d, end);
            open = false;
            // A false from visit stops reading and still returns true.
            if (!visit(line))
                return true;
            line.clear();
        }
    }
    if (!device.atEnd())
        return false;
    if (open)
        visit(line);
    return true;
}

} // namespace ixo
