/*
 * Reads and writes text files whose bytes may be Windows-1252, UTF-8 or a mix of both. TextFormOf
 * sorts a file's first bytes into plain text or forms that are refused: UTF-16, UTF-32, or NUL
 * bytes in the first line. Leading UTF-8 marks, possibly repeated, are split off as marks. The
 * scans skip ASCII with nextHighByte and check each non-ASCII sequence with utf8Length; valid runs
 * read as UTF-8 and any other byte as its Windows-1252 letter. On writing, Windows-1252 is chosen
 * only when DecodeText would read the bytes back to the same text.
 */
#include "core/text_files.h"

#include <QFile>
#include <QStringDecoder>
#include <cstring>
#include <optional>

#include "core/file_access.h"

namespace ixo {

namespace {
constexpr qsizetype kSniffBytes = 4096;

// Reading past the end counts as no continuation, so a sequence cut off by the end of the bytes is
// invalid.
bool isContinuation(QByteArrayView b, qsizetype i, unsigned char low = 0x80, unsigned char high = 0xBF)
{
    if (i >= b.size())
        return false;
    const auto c = static_cast<unsigned char>(b[i]);
    return c >= low && c <= high;
}

// The length of the UTF-8 character at i (lead byte 0x80 or above); 0 when the
// bytes there are none.
qsizetype utf8Length(QByteArrayView b, qsizetype i)
{
    const auto c = static_cast<unsigned char>(b[i]);
    // 0xC0 and 0xC1 are left out because they only start overlong forms. For example, C3 A9 is a
    // valid 2-byte character.
    if (c >= 0xC2 && c <= 0xDF)
        return isContinuation(b, i + 1) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        // The narrowed second-byte ranges reject overlong forms after E0 and F0, surrogates after
        // ED, and values past U+10FFFF after F4.
        const unsigned char low = c == 0xE0 ? 0xA0 : 0x80;
        const unsigned char high = c == 0xED ? 0x9F : 0xBF;
        return isContinuation(b, i + 1, low, high) && isContinuation(b, i + 2) ? 3 : 0;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        const unsigned char low = c == 0xF0 ? 0x90 : 0x80;
        const unsigned char high = c == 0xF4 ? 0x8F : 0xBF;
        return isContinuation(b, i + 1, low, high) && isContinuation(b, i + 2) && isContinuation(b, i + 3) ? 4 : 0;
    }
    return 0;
}

// The index of the first byte at or after i that is not ASCII (size when none).
qsizetype nextHighByte(QByteArrayView b, qsizetype i)
{
    const char* d = b.data();
    const qsizetype n = b.size();
    // Checks eight bytes at a time while that many remain. A word with a high bit set stops the
    // loop at its first byte, and the byte loop then finds the exact one. memcpy reads the word
    // without alignment demands.
    for (; i + 8 <= n; i += 8) {
        quint64 w;
        std::memcpy(&w, d + i, 8);
        if (w & 0x8080808080808080ULL)
            break;
    }
    while (i < n && static_cast<unsigned char>(d[i]) < 0x80)
        ++i;
    return i;
}

// The UTF-8 bytes of each Windows-1252 byte from 0x80 up (two or three bytes, then 0).
struct AnsiUtf8Table {
    char bytes[128][4] = {};
    AnsiUtf8Table()
    {
        for (int b = 0; b < 128; ++b) {
            const char c = static_cast<char>(0x80 + b);
            const QByteArray utf8 = DecodeAnsi(QByteArrayView(&c, 1)).toUtf8();
            std::memcpy(bytes[b], utf8.constData(), size_t(utf8.size()));
        }
    }
};
} // namespace

TextForm TextFormOf(QByteArrayView head)
{
    if (head.startsWith(kUtf8Mark))
        return TextForm::Utf8Marked;
    // The UTF-32 little-endian mark begins with the UTF-16 one, so it is tested first.
    if (head.startsWith(QByteArrayView("\xFF\xFE\0\0", 4)) || head.startsWith(QByteArrayView("\0\0\xFE\xFF", 4)))
        return TextForm::Utf32;
    if (head.startsWith(QByteArrayView("\xFF\xFE", 2)) || head.startsWith(QByteArrayView("\xFE\xFF", 2)))
        return TextForm::Utf16;
    // NUL bytes count only in the head's first line, up to the first CR or LF.
    for (char c : head) {
        if (c == '\n' || c == '\r')
            break;
        if (c == '\0')
            return TextForm::NulBytes;
    }
    return TextForm::Plain;
}

qsizetype TextStart(QByteArrayView bytes)
{
    qsizetype start = 0;
    while (bytes.sliced(start).startsWith(kUtf8Mark))
        start += kUtf8Mark.size();
    return start;
}

QByteArray TextMarks(QByteArrayView bytes)
{
    return bytes.first(TextStart(bytes)).toByteArray();
}

bool IsAscii(QByteArrayView bytes)
{
    return nextHighByte(bytes, 0) == bytes.size();
}

bool IsValidUtf8(QByteArrayView bytes)
{
    for (qsizetype i = nextHighByte(bytes, 0); i < bytes.size(); i = nextHighByte(bytes, i)) {
        const qsizetype run = utf8Length(bytes, i);
        if (run == 0)
            return false;
        i += run;
    }
    return true;
}

void TextEncodingScan::add(QByteArrayView piece)
{
    if (decided())
        return;
    for (qsizetype i = nextHighByte(piece, 0); i < piece.size(); i = nextHighByte(piece, i)) {
        high_ = true;
        const qsizetype run = utf8Length(piece, i);
        // Each piece is checked by itself, so a sequence must end inside its piece. The first bad
        // one sets invalid_, which makes encoding() give Ansi unless marked_.
        if (run == 0) {
            invalid_ = true;
            return;
        }
        i += run;
    }
}

TextEncoding TextEncodingScan::encoding() const
{
    if (marked_)
        return TextEncoding::Utf8Marked;
    // Pure ASCII gives Ansi too. UTF-8 is chosen only when high bytes were seen and all were
    // valid.
    return high_ && !invalid_ ? TextEncoding::Utf8 : TextEncoding::Ansi;
}

TextEncoding TextEncodingOf(QByteArrayView marks, QByteArrayView text)
{
    TextEncodingScan scan(marks);
    scan.add(text);
    return scan.encoding();
}

TextEncoding TextEncodingOf(QByteArrayView bytes)
{
    const qsizetype start = TextStart(bytes);
    return TextEncodingOf(bytes.first(start), bytes.sliced(start));
}

TextEncoding TextEncodingOfFile(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened counts as Ansi. Otherwise the whole file is read.
    if (!file.open(QIODevice::ReadOnly))
        return TextEncoding::Ansi;
    return TextEncodingOf(file.readAll());
}

QString DecodeText(QByteArrayView bytes)
{
    if (IsAscii(bytes))
        return QString::fromLatin1(bytes);
    // A mark inside the text is a character like any other.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder(bytes);
    // No error means the whole input was valid UTF-8. ConvertInitialBom keeps a leading mark as a
    // U+FEFF character.
    if (!decoder.hasError())
        return text;
    // Runs of valid UTF-8 are decoded whole; each byte between them as Windows-1252.
    text.clear();
    text.reserve(bytes.size());
    qsizetype runStart = 0;
    for (qsizetype i = nextHighByte(bytes, 0); i < bytes.size(); i = nextHighByte(bytes, i)) {
        const qsizetype run = utf8Length(bytes, i);
        if (run > 0) {
            i += run;
            continue;
        }
        // The decoder is stateless, so each valid run decodes on its own.
        text += decoder(bytes.sliced(runStart, i - runStart));
        text += DecodeAnsi(bytes.sliced(i, 1));
        runStart = ++i;
    }
    text += decoder(bytes.sliced(runStart));
    return text;
}

QByteArray Utf8OfText(QByteArrayView bytes)
{
    qsizetype i = nextHighByte(bytes, 0);
    if (i == bytes.size())
        return bytes.toByteArray();
    static const AnsiUtf8Table table;
    QByteArray out;
    // Leaves room for an eighth more bytes, since each converted byte grows to two or three.
    out.reserve(bytes.size() + bytes.size() / 8);
    qsizetype copyFrom = 0;  // ASCII and valid UTF-8 are copied in runs
    while (i < bytes.size()) {
        const qsizetype run = utf8Length(bytes, i);
        if (run > 0) {
            i += run;
        } else {
            out.append(bytes.sliced(copyFrom, i - copyFrom));
            out.append(table.bytes[static_cast<unsigned char>(bytes[i]) - 0x80]);
            copyFrom = ++i;
        }
        i = nextHighByte(bytes, i);
    }
    out.append(bytes.sliced(copyFrom));
    return out;
}

std::optional<QByteArray> AnsiBytesThatReadBack(QStringView text)
{
    const QString whole = text.toString();
    QByteArray ansi = EncodeAnsi(whole);
    // Characters Windows-1252 cannot hold fail the round trip.
    if (DecodeAnsi(ansi) != whole)
        return std::nullopt;
    // DecodeText reads a byte as its Windows-1252 letter only where no UTF-8 letter starts.
    for (qsizetype i = nextHighByte(ansi, 0); i < ansi.size(); i = nextHighByte(ansi, i + 1))
        if (utf8Length(ansi, i) > 0)
            return std::nullopt;
    return ansi;
}

QByteArray EncodeFileText(QStringView text, TextEncoding encoding, QByteArrayView marks)
{
    // Given marks are written back unchanged, and Utf8Marked without marks gets one mark.
    if (!marks.isEmpty() || encoding == TextEncoding::Utf8Marked)
        return (marks.isEmpty() ? kUtf8Mark : marks).toByteArray() + text.toUtf8();
    if (encoding == TextEncoding::Utf8)
        return text.toUtf8();
    if (std::optional<QByteArray> ansi = AnsiBytesThatReadBack(text))
        return *std::move(ansi);
    // Whatever reaches here is written as UTF-8 with a mark, which TextEncodingOf reads back as
    // Utf8Marked.
    return kUtf8Mark.toByteArray() + text.toUtf8();
}

bool OpenTextFile(QFile& file, TextForm* form, QByteArray* marks)
{
    if (form)
        *form = TextForm::Plain;
    if (marks)
        marks->clear();
    // An already open file is used from its current position.
    if (!file.isOpen() && !file.open(QIODevice::ReadOnly))
        return false;
    const TextForm f = TextFormOf(file.peek(kSniffBytes));
    if (form)
        *form = f;
    if (!IsText(f))
        return false;
    // peek() does not advance, so only whole marks are consumed and the file is left at the first
    // text byte.
    while (file.peek(kUtf8Mark.size()) == kUtf8Mark) {
        file.read(kUtf8Mark.size());
        if (marks)
            *marks += kUtf8Mark.toByteArray();
    }
    return true;
}

TextForm TextFormOfFile(const QString& path, QByteArray* marks)
{
    if (marks)
        marks->clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return TextForm::Plain;
    const QByteArray head = file.read(kSniffBytes);
    const TextForm form = TextFormOf(head);
    // Marks found in the head are skipped by the seek, and the loop picks up any that run past the
    // sniffed bytes.
    if (marks && IsText(form)) {
        *marks = TextMarks(head);
        file.seek(marks->size());
        while (file.peek(kUtf8Mark.size()) == kUtf8Mark)
            *marks += file.read(kUtf8Mark.size());
    }
    return form;
}

QString TextFormName(TextForm form)
{
    switch (form) {
    case TextForm::Utf16:
        return QStringLiteral("it is saved as UTF-16");
    case TextForm::Utf32:
        return QStringLiteral("it is saved as UTF-32");
    case TextForm::NulBytes:
        return QStringLiteral("it holds NUL bytes");
    case TextForm::Plain:
    case TextForm::Utf8Marked:
        break;
    }
    // Plain and Utf8Marked are readable and get an empty text.
    return QString();
}

QString NotPlainTextText(const QString& what, const QString& path, TextForm form)
{
    return QStringLiteral("The ") + what + QStringLiteral(" ") + path +
           QStringLiteral(" is not saved as plain text (") + TextFormName(form) +
           QStringLiteral("), so Ixo cannot read it and leaves it as it is.\r\n"
                          "Open it in a text editor and save it as ANSI or UTF-8.");
}

} // namespace ixo
