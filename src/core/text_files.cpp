#include "core/text_files.h"

#include <QFile>

namespace ixo {

namespace {
constexpr qsizetype kSniffBytes = 4096;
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
    return bytes.startsWith(kUtf8Mark) ? kUtf8Mark.size() : 0;
}

QByteArray TextMark(TextForm form)
{
    return form == TextForm::Utf8Marked ? kUtf8Mark.toByteArray() : QByteArray();
}

bool OpenTextFile(QFile& file, TextForm* form)
{
    if (form)
        *form = TextForm::Plain;
    if (!file.isOpen() && !file.open(QIODevice::ReadOnly))
        return false;
    const TextForm f = TextFormOf(file.peek(kSniffBytes));
    if (form)
        *form = f;
    if (!IsText(f))
        return false;
    if (f == TextForm::Utf8Marked)
        file.read(kUtf8Mark.size());
    return true;
}

TextForm TextFormOfFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return TextForm::Plain;
    return TextFormOf(file.read(kSniffBytes));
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
