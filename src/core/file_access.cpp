/*
 * Converts between Windows-1252 bytes and text, one character per byte, and writes files whole.
 * WriteWholeFile and its overloads hand a writer callback to ReplaceFileWith, while WriteNewFile
 * fills a ".part" temporary and links it into place only when no file holds the name.
 * WriteTextLines joins lines with CR LF, then goes through EncodeFileText and WriteWholeFile.
 */
#include "core/file_access.h"
#include "core/whole_files.h"

#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "platform/part_files.h"
#include "core/run_flags.h"
#include "core/text_files.h"

namespace ixo {
namespace {

// Windows-1252 bytes 0x80..0x9F; the five unassigned bytes map to the same code point.
constexpr char16_t kHigh1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

} // namespace

bool FileExists(const QString& path)
{
    IXO_TRACE("ModFileFolderFunctions", "FileExists(" + path + ")");
    // An empty path is refused before any file-system lookup.
    if (path.isEmpty())
        return false;
    const QFileInfo fi(path);
    return fi.exists() && !fi.isDir();
}

QString DecodeAnsi(QByteArrayView bytes)
{
    QString out;
    out.resize(bytes.size());
    QChar* d = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        // Only bytes 0x80..0x9F go through the table; every other byte keeps its own value as the
        // code point, as in Latin-1.
        d[i] = (b >= 0x80 && b < 0xA0) ? QChar(kHigh1252[b - 0x80]) : QChar(char16_t(b));
    }
    return out;
}

QByteArray EncodeAnsi(const QString& text)
{
    QByteArray out;
    out.resize(text.size());
    char* d = out.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // A character with no Windows-1252 byte, including each half of a surrogate pair, becomes
        // '?', so the output always has one byte per UTF-16 unit.
        char b = '?';
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            b = static_cast<char>(c);
        } else {
            for (int k = 0; k < 32; ++k) {
                if (kHigh1252[k] == c) {
                    b = static_cast<char>(0x80 + k);
                    break;
                }
            }
        }
        d[i] = b;
    }
    return out;
}

bool WriteWholeFile(const QString& path, const QByteArray& bytes, QFileDevice::Permissions permissions)
{
    return WriteWholeFile(path, bytes, nullptr, permissions);
}

bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString* errorText,
                    QFileDevice::Permissions permissions)
{
    return ReplaceFileWith(
        path, [&bytes](QFileDevice& f) { return f.write(bytes) == bytes.size(); }, errorText, permissions);
}

bool WriteWholeFile(const QString& path, const QByteArray& head, QIODevice& rest, QString* errorText)
{
    return ReplaceFileWith(
        path,
        [&](QFileDevice& f) {
            if (f.write(head) != head.size())
                return false;
            // The body goes through a 1 MiB buffer, so memory stays bounded however large rest is.
            QByteArray piece(1 << 20, Qt::Uninitialized);
            for (;;) {
                const qint64 got = rest.read(piece.data(), piece.size());
                if (got < 0)
                    return false;
                // A read of zero bytes counts as success only when the device really is at its
                // end; a device that stops short fails the write.
                if (got == 0)
                    return rest.atEnd();
                if (f.write(piece.constData(), got) != got)
                    return false;
            }
        },
        errorText, {});
}

bool WriteNewFile(const QString& path, const QByteArray& bytes, bool* taken)
{
    if (taken)
        *taken = false;
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    // The temporary name ends in ".part", so no draw file list ever offers it.
    const std::unique_ptr<QTemporaryFile> held = CreatePartFile(info.absoluteFilePath(), true);
    if (!held)
        return false;
    QTemporaryFile& temp = *held;
    bool ok = temp.write(bytes) == bytes.size() && temp.flush() && temp.error() == QFileDevice::NoError;
    if (ok)
        GiveDefaultRights(temp);   // the rights of every file the program makes, not the temporary's
    // fsync failures with EINVAL or EROFS are tolerated; any other errno fails the write before
    // the name is claimed.
    if (ok && ::fsync(temp.handle()) != 0 && errno != EINVAL && errno != EROFS)
        ok = false;
    if (!ok)
        return false;
    const QByteArray from = QFile::encodeName(temp.fileName());
    const QByteArray to = QFile::encodeName(info.absoluteFilePath());
    // link(2) fails with EEXIST rather than replace; file systems without hard
    // links get a rename that refuses to replace.
    int rc = ::link(from.constData(), to.constData());
    // Only a link failure other than EEXIST falls back to the rename; EEXIST goes straight to the
    // failure path with taken set.
    if (rc != 0 && errno != EEXIST) {
        rc = ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE);
        // After a rename the temporary name is gone, so auto-removal is switched off; after a
        // link, the new name keeps the content when held removes the temporary.
        if (rc == 0)
            temp.setAutoRemove(false);
    }
    if (rc != 0) {
        if (taken)
            *taken = errno == EEXIST;
        return false;
    }
    return true;   // the temporary name goes with `held`
}

bool WriteTextLines(const QString& path, const QStringList& lines)
{
    QString text;
    qsizetype total = 0;
    // Two extra characters per line for CR LF, so the text needs one allocation; an empty list
    // writes an empty file.
    for (const QString& l : lines)
        total += l.size() + 2;
    text.reserve(total);
    for (const QString& l : lines) {
        text += l;
        text += QLatin1String("\r\n");
    }
    return WriteWholeFile(path, EncodeFileText(text, TextEncoding::Ansi));
}

bool IsSafeBaseName(const QString& name)
{
    if (name.trimmed().isEmpty())
        return false;
    if (name.contains('/') || name.contains('\\') || name.contains(QChar(0)))
        return false;
    // Rejects any run of two dots, not only the name "..", so "a..b" fails too.
    if (name.contains(QLatin1String("..")))
        return false;
    for (const QChar c : name)
        if (c.category() == QChar::Other_Control)
            return false;
    return name != QLatin1String(".");
}

} // namespace ixo
