#include "core/file_access.h"
#include "core/whole_files.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <unistd.h>

#include "core/part_files.h"
#include "core/run_flags.h"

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
    if (path.isEmpty())
        return false;
    const QFileInfo fi(path);
    return fi.exists() && !fi.isDir();
}

QString DecodeAnsi(const QByteArray& bytes)
{
    QString out;
    out.resize(bytes.size());
    QChar* d = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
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

namespace {

// The one writer: fill(file) writes the content into a temporary file that is
// synced and renamed over path only when every write went through.
bool WriteWholeFileWith(const QString& path, const std::function<bool(QSaveFile&)>& fill, QString* errorText,
                        QFileDevice::Permissions permissions)
{
    auto fail = [errorText](const QString& why) {
        if (errorText)
            *errorText = why;
        return false;
    };
    if (path.isEmpty())
        return fail(QStringLiteral("No file name was given."));
    const bool existed = QFileInfo::exists(path);
    QSaveFile f(path);
    // Unbuffered: every write reaches the file system now, so a full disk fails
    // here and not inside commit(), which would rename a short file over the target.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(f.errorString());
    if (!existed && permissions != QFileDevice::Permissions{})
        f.setPermissions(permissions);
    bool ok = fill(f) && f.flush() && f.error() == QFileDevice::NoError;
    // Blocks the file system only reserves on write may still be refused when
    // they reach the disk: sync before the rename and check it.
    if (ok && f.handle() >= 0 && ::fsync(f.handle()) != 0 && errno != EINVAL && errno != EROFS)
        ok = false;
    if (!ok) {
        const QString why = f.errorString().isEmpty() ? QString::fromLocal8Bit(std::strerror(errno))
                                                      : f.errorString();
        f.cancelWriting();
        return fail(why);
    }
    if (!f.commit())
        return fail(f.errorString());
    return true;
}

} // namespace

bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString* errorText,
                    QFileDevice::Permissions permissions)
{
    return WriteWholeFileWith(
        path, [&bytes](QSaveFile& f) { return f.write(bytes) == bytes.size(); }, errorText, permissions);
}

bool WriteWholeFile(const QString& path, const QByteArray& head, QIODevice& rest, QString* errorText)
{
    return WriteWholeFileWith(
        path,
        [&](QSaveFile& f) {
            if (f.write(head) != head.size())
                return false;
            QByteArray piece(1 << 20, Qt::Uninitialized);
            for (;;) {
                const qint64 got = rest.read(piece.data(), piece.size());
                if (got < 0)
                    return false;
                if (got == 0)
                    return rest.atEnd();
                if (f.write(piece.constData(), got) != got)
                    return false;
            }
        },
        errorText, {});
}

bool CommitTemporaryFile(QFileDevice& temp, const QString& tempPath, const QString& path,
                         QFileDevice::Permissions permissions, QString* errorText)
{
    auto fail = [errorText](const QString& why) {
        if (errorText)
            *errorText = why;
        return false;
    };
    if (path.isEmpty() || tempPath.isEmpty() || !temp.isOpen())
        return fail(QStringLiteral("No file name was given."));
    if (!temp.flush() || temp.error() != QFileDevice::NoError)
        return fail(temp.errorString());
    if (temp.handle() >= 0 && ::fsync(temp.handle()) != 0 && errno != EINVAL && errno != EROFS)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    if (QFileInfo::exists(path))
        permissions = QFile::permissions(path);
    if (permissions != QFileDevice::Permissions{})
        temp.setPermissions(permissions);
    if (std::rename(QFile::encodeName(tempPath).constData(), QFile::encodeName(path).constData()) != 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    return true;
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
    if (ok && ::fsync(temp.handle()) != 0 && errno != EINVAL && errno != EROFS)
        ok = false;
    if (!ok)
        return false;
    const QByteArray from = QFile::encodeName(temp.fileName());
    const QByteArray to = QFile::encodeName(info.absoluteFilePath());
    // link(2) fails with EEXIST rather than replace; file systems without hard
    // links get a rename that refuses to replace.
    int rc = ::link(from.constData(), to.constData());
    if (rc != 0 && errno != EEXIST) {
        rc = ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE);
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
    for (const QString& l : lines)
        total += l.size() + 2;
    text.reserve(total);
    for (const QString& l : lines) {
        text += l;
        text += QLatin1String("\r\n");
    }
    return WriteWholeFile(path, EncodeAnsi(text));
}

bool IsSafeBaseName(const QString& name)
{
    if (name.trimmed().isEmpty())
        return false;
    if (name.contains('/') || name.contains('\\') || name.contains(QChar(0)))
        return false;
    if (name.contains(QLatin1String("..")))
        return false;
    for (const QChar c : name)
        if (c.category() == QChar::Other_Control)
            return false;
    return name != QLatin1String(".");
}

} // namespace ixo
