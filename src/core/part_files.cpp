#include "core/part_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ixo {
namespace {

QString partTemplate(const QFileInfo& info, bool hidden)
{
    return info.absolutePath() + QLatin1Char('/') + (hidden ? QStringLiteral(".") : QString()) + info.fileName() +
           QStringLiteral(".XXXXXX.part");
}

// The name as it stands still refers to the file open as fd.
bool sameFile(int fd, const QByteArray& path)
{
    struct stat open {}, named {};
    return ::fstat(fd, &open) == 0 && ::lstat(path.constData(), &named) == 0 && open.st_dev == named.st_dev &&
           open.st_ino == named.st_ino;
}

// Unlinks path when it is a regular file of ours that no live writer holds.
bool removeIfStale(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st {};
    bool removed = false;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0 && sameFile(fd, name))
        removed = ::unlink(name.constData()) == 0;
    ::close(fd);   // lets the lock go
    return removed;
}

int removeMatching(const QString& folder, const QRegularExpression& ours)
{
    int removed = 0;
    const QDir dir(folder);
    const QStringList names = dir.entryList({QStringLiteral("*.part")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& n : names)
        if (ours.match(n).hasMatch() && removeIfStale(dir.filePath(n)))
            ++removed;
    return removed;
}

const QString kSuffix = QStringLiteral("\\.[A-Za-z0-9]{6}\\.part");

} // namespace

std::unique_ptr<QTemporaryFile> CreatePartFile(const QString& target, bool hidden)
{
    const QFileInfo info(target);
    // A sweep may catch a temporary between its creation and its lock: then
    // the name is gone and a new temporary is made.
    for (int tries = 0; tries < 8; ++tries) {
        auto temp = std::make_unique<QTemporaryFile>(partTemplate(info, hidden));
        if (!temp->open())
            return nullptr;
        if (::flock(temp->handle(), LOCK_EX | LOCK_NB) == 0 && sameFile(temp->handle(), QFile::encodeName(temp->fileName())))
            return temp;
    }
    return nullptr;
}

int RemoveStalePartFiles(const QString& target)
{
    const QFileInfo info(target);
    const QRegularExpression ours(QStringLiteral("^\\.?") + QRegularExpression::escape(info.fileName()) + kSuffix +
                                  QLatin1Char('$'));
    return removeMatching(info.absolutePath(), ours);
}

int RemoveStalePartFilesIn(const QString& folder, const QStringList& extensions)
{
    QStringList ends;
    for (const QString& e : extensions)
        ends << QRegularExpression::escape(e);
    if (ends.isEmpty())
        return 0;
    return removeMatching(folder, QRegularExpression(QStringLiteral("^.+(") + ends.join(QLatin1Char('|')) +
                                                     QLatin1Char(')') + kSuffix + QLatin1Char('$')));
}

} // namespace ixo
