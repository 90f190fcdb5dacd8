/*
 * Writes files through a locked temporary ".part" file beside the target, renamed over it at the
 * end, and sweeps away old ones. CreatePartFile makes "<name>.ixo-XXXXXX.part", with a leading dot
 * when asked, and holds an exclusive flock on it while the QTemporaryFile is open. A sweep unlinks
 * a matching file only when it is a regular file of the effective user whose lock it can take, so
 * a file still being written is left alone. ReplaceFileWith resolves symlinks, makes the part
 * file, lets the caller fill it, and CommitTemporaryFile flushes, syncs, sets the rights and
 * renames it.
 */
#include "platform/part_files.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ixo {
namespace {

// QTemporaryFile puts six random characters in place of XXXXXX. "/d/a.cfg" with hidden set gives
// "/d/.a.cfg.ixo-XXXXXX.part".
QString partTemplate(const QFileInfo& info, bool hidden)
{
    return info.absolutePath() + QLatin1Char('/') + (hidden ? QStringLiteral(".") : QString()) + info.fileName() +
           QStringLiteral(".ixo-XXXXXX.part");
}

// The name as it stands still refers to the file open as fd.
bool sameFile(int fd, const QByteArray& path)
{
    // lstat, so a symlink put in place of the name does not count as the open file.
    struct stat open {}, named {};
    return ::fstat(fd, &open) == 0 && ::lstat(path.constData(), &named) == 0 && open.st_dev == named.st_dev &&
           open.st_ino == named.st_ino;
}

// Unlinks path when it is a regular file of ours that no live writer holds.
bool removeIfStale(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    // O_NOFOLLOW refuses a symlink, and O_NONBLOCK keeps the open from waiting on a FIFO.
    const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st {};
    bool removed = false;
    // The name is checked again after the lock is taken, so a name renamed or replaced in the
    // meantime is not unlinked.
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
    // Hidden is needed so that dot-prefixed part files are listed.
    const QStringList names = dir.entryList({QStringLiteral("*.part")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& n : names)
        if (ours.match(n).hasMatch() && removeIfStale(dir.filePath(n)))
            ++removed;
    return removed;
}

// The process's file mode mask, read where it does not have to be changed to be read.
mode_t processUmask()
{
    // Computed once. It falls back to 022 when the file cannot be read or has no Umask line;
    // "Umask:\t0027" is parsed as octal into 027.
    static const mode_t mask = [] {
        QFile status(QStringLiteral("/proc/self/status"));
        if (status.open(QIODevice::ReadOnly))
            for (const QByteArray& line : status.readAll().split('\n'))
                if (line.startsWith("Umask:")) {
                    bool ok = false;
                    const uint value = line.mid(6).trimmed().toUInt(&ok, 8);
                    if (ok)
                        return mode_t(value);
                }
        return mode_t(022);
    }();
    return mask;
}

// Must match what partTemplate makes after QTemporaryFile fills in the six characters.
const QString kSuffix = QStringLiteral("\\.ixo-[A-Za-z0-9]{6}\\.part");

} // namespace

std::unique_ptr<QTemporaryFile> CreatePartFile(const QString& target, bool hidden, QString* errorText)
{
    const QFileInfo info(target);
    // A sweep may catch a temporary between its creation and its lock: then
    // the name is gone and a new temporary is made.
    for (int tries = 0; tries < 8; ++tries) {
        auto temp = std::make_unique<QTemporaryFile>(partTemplate(info, hidden));
        if (!temp->open()) {
            if (errorText)
                *errorText = temp->errorString();
            return nullptr;
        }
        // When a sweep unlinked the new name between the open and the flock, the name no longer
        // matches the handle; this temporary is dropped and a new one is tried, up to 8 times.
        if (::flock(temp->handle(), LOCK_EX | LOCK_NB) == 0 && sameFile(temp->handle(), QFile::encodeName(temp->fileName())))
            return temp;
    }
    if (errorText)
        *errorText = QStringLiteral("The temporary file could not be locked.");
    return nullptr;
}

int RemoveStalePartFiles(const QString& target)
{
    const QFileInfo info(target);
    // Target "a.cfg" matches "a.cfg.ixo-Ab12Cd.part" and ".a.cfg.ixo-Ab12Cd.part", but not
    // "xa.cfg.ixo-Ab12Cd.part".
    const QRegularExpression ours(QStringLiteral("^\\.?") + QRegularExpression::escape(info.fileName()) + kSuffix +
                                  QLatin1Char('$'));
    return removeMatching(info.absolutePath(), ours);
}

int RemoveStalePartFilesBelow(const QString& root)
{
    if (root.isEmpty() || !QFileInfo(root).isDir())
        return 0;
    const QRegularExpression ours(QStringLiteral("^.+") + kSuffix + QLatin1Char('$'));
    int removed = removeMatching(root, ours);
    // The root is swept first; the iterator then gives each subfolder, and NoSymLinks keeps it out
    // of linked folders.
    QDirIterator folders(root, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks,
                         QDirIterator::Subdirectories);
    while (folders.hasNext())
        removed += removeMatching(folders.next(), ours);
    return removed;
}

void GiveDefaultRights(QFileDevice& temp)
{
    // Rights as a freshly created file would get them: a umask of 022 gives 0644.
    if (temp.handle() >= 0)
        ::fchmod(temp.handle(), 0666 & ~processUmask());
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
    // fsync errors EINVAL and EROFS, from files that cannot be synced, do not stop the commit.
    if (temp.handle() >= 0 && ::fsync(temp.handle()) != 0 && errno != EINVAL && errno != EROFS)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    // The rights of an existing file win over the argument. Empty rights mean the default rights.
    if (QFileInfo::exists(path))
        permissions = QFile::permissions(path);
    if (permissions != QFileDevice::Permissions{})
        temp.setPermissions(permissions);
    else
        GiveDefaultRights(temp);
    // The part file sits in the target's folder, so this rename stays on one filesystem and
    // replaces the target in one step.
    if (std::rename(QFile::encodeName(tempPath).constData(), QFile::encodeName(path).constData()) != 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    return true;
}

bool ReplaceFileWith(const QString& path, const std::function<bool(QFileDevice&)>& fill, QString* errorText,
                     QFileDevice::Permissions permissions)
{
    auto fail = [errorText](const QString& why) {
        if (errorText)
            *errorText = why;
        return false;
    };
    if (path.isEmpty())
        return fail(QStringLiteral("No file name was given."));
    QFileInfo target(path);
    // Following up to 32 links means the file a link points to is replaced while the link itself
    // stays.
    for (int depth = 0; depth < 32 && target.isSymLink(); ++depth)
        target.setFile(target.symLinkTarget());
    if (target.isDir())
        return fail(QStringLiteral("A folder has that name: ") + path);
    if (target.exists() && !target.isWritable())
        return fail(QStringLiteral("The file is read-only: ") + path);
    QString why;
    const std::unique_ptr<QTemporaryFile> temp = CreatePartFile(target.absoluteFilePath(), true, &why);
    if (!temp)
        return fail(why);
    // The write of every byte is checked, and the flush of what is buffered;
    // the commit syncs before the rename.
    if (!fill(*temp) || !temp->flush() || temp->error() != QFileDevice::NoError) {
        why = temp->errorString();
        return fail(why.isEmpty() ? QString::fromLocal8Bit(std::strerror(errno)) : why);
    }
    if (!CommitTemporaryFile(*temp, temp->fileName(), target.absoluteFilePath(), permissions, errorText))
        return false;
    // After the rename the temporary's name belongs to the target, so automatic removal would
    // delete the new file. The destructor still closes the handle, which releases the lock.
    temp->setAutoRemove(false);   // its name is gone with the rename
    return true;
}

} // namespace ixo
