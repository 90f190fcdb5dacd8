#include "core/text_files.h"

#include <QFile>
#include <QStringDecoder>

#include "core/file_access.h"

namespace ixo {

namespace {
constexpr qsizetype kSniffBytes = 4096;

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
    if (c >= 0xC2 && c <= 0xDF)
        return isContinuation(b, i + 1) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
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

bool isAscii(QByteArrayView bytes)
{
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}
} // namespace

TextForm TextFormOf(QByteArrayView head)
{
    if (head.startsWith(kUtf8Mark))
        return TextForm::Utf8Marked;
    if (head.startsWith(QByteArrayView("\xFF\xFE\0\0", 4)) || head.startsWith(QByteArrayView("\0\0\xFE\xFF", 4)))
        return TextForm::Utf32;
    if (head.startsWith(QByteArrayView("\xFF\xFE", 2)) || head.startsWith(QByteArrayView("\xFE\xFF", 2)))
        return TextForm::Utf16;
    for (char c : head) {
        if (c == '\n')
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

QString DecodeText(QByteArrayView bytes, bool utf8)
{
    if (isAscii(bytes))
        return QString::fromLatin1(bytes);
    if (!utf8)
        return DecodeAnsi(bytes);
    // A mark inside the text is a character like any other.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder(bytes);
    if (!decoder.hasError())
        return text;
    // Runs of valid UTF-8 are decoded whole; each byte between them as Windows-1252.
    text.clear();
    text.reserve(bytes.size());
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < bytes.size();) {
        const qsizetype run = static_cast<unsigned char>(bytes[i]) < 0x80 ? 1 : utf8Length(bytes, i);
        if (run > 0) {
            i += run;
            continue;
        }
        text += decoder(bytes.sliced(runStart, i - runStart));
        text += DecodeAnsi(bytes.sliced(i, 1));
        runStart = ++i;
    }
    text += decoder(bytes.sliced(runStart));
    return text;
}

QByteArray EncodeText(QStringView text, bool utf8)
{
    return utf8 ? text.toUtf8() : EncodeAnsi(text.toString());
}

bool OpenTextFile(QFile& file, TextForm* form, QByteArray* marks)
{
    if (form)
        *form = TextForm::Plain;
    if (marks)
        marks->clear();
    if (!file.isOpen() && !file.open(QIODevice::ReadOnly))
        return false;
    const TextForm f = TextFormOf(file.peek(kSniffBytes));
    if (form)
        *form = f;
    if (!IsText(f))
        return false;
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
