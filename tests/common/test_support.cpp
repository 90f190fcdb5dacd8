/*
 * Provides shared test helpers. These include folders made below $HOME/tmp, an inotify watch that
 * counts when one file name is placed, and a size-limited tmpfs mount. There are also a forked
 * child run under RLIMIT_FSIZE, byte-level file read and write, UTF-16 and UTF-32 encoders, and a
 * message handler that answers with scripted values. SmallFileSystem and MakeTempDir share the
 * same folder scheme, and ScriptedMessages keeps the platform handler set only for its own
 * lifetime.
 */
#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>
#include <csignal>
#include <cstdio>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <sys/mount.h>
#include <unistd.h>

namespace ixo::test {

QString MakeTempDir(const QString& hint)
{
    const QString base = QDir(qEnvironmentVariable("HOME")).filePath(QStringLiteral("tmp"));
    // Id128 gives 32 hex digits without braces or dashes; 12 of them follow the hint, giving names
    // like "fs-3f2a9c01b7de".
    const QString dir = base + "/" + hint + "-" + QUuid::createUuid().toString(QUuid::Id128).left(12);
    QDir().mkpath(dir);
    return dir;
}

QString FreshDataHome()
{
    const QString dir = MakeTempDir(QStringLiteral("xdg-data"));
    // Affects only code that reads XDG_DATA_HOME after this call.
    qputenv("XDG_DATA_HOME", dir.toUtf8());
    return dir;
}

// Watches the parent folder rather than the file, so a new file renamed over the path is still
// seen; only the file name is kept for matching.
FileReplacements::FileReplacements(const QString& path)
{
    const QFileInfo info(path);
    QDir().mkpath(info.absolutePath());
    name_ = QFile::encodeName(info.fileName());
    fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    // If inotify cannot start, fd_ stays -1 and count() returns -1.
    if (fd_ >= 0)
        inotify_add_watch(fd_, QFile::encodeName(info.absolutePath()).constData(), IN_MOVED_TO | IN_CREATE);
}

FileReplacements::~FileReplacements()
{
    if (fd_ >= 0)
        ::close(fd_);
}

int FileReplacements::count()
{
    // Events vary in length, a header plus len bytes of name, so at moves past both; the
    // nonblocking read returns -1 once the queue is empty, and seen_ keeps its total across calls.
    alignas(inotify_event) char buf[8192];
    for (;;) {
        const ssize_t n = fd_ >= 0 ? ::read(fd_, buf, sizeof buf) : -1;
        if (n <= 0)
            break;
        for (ssize_t at = 0; at < n;) {
            const auto* ev = reinterpret_cast<const inotify_event*>(buf + at);
            // Events with len 0 concern the folder itself and carry no name, so they are skipped.
            if (ev->len > 0 && name_ == QByteArray(ev->name))
                ++seen_;
            at += ssize_t(sizeof(inotify_event)) + ev->len;
        }
    }
    return fd_ >= 0 ? seen_ : -1;
}

QString SharedDataFile(const QString& name) { return TestDataFile(name); }
QString TestDataFile(const QString& name) { return QStringLiteral(IXO_TEST_DATA_DIR) + "/" + name; }

SmallFileSystem::SmallFileSystem(int kilobytes) : path_(MakeTempDir(QStringLiteral("fs")))
{
    const QByteArray where = QFile::encodeName(path_);
    const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k,mode=0755";
    // Mounting needs privileges; on refusal the folder stays a plain folder and skipReason_ holds
    // the errno text.
    if (::mount("tmpfs", where.constData(), "tmpfs", 0, options.constData()) == 0)
        mounted_ = true;
    else
        skipReason_ = QStringLiteral("cannot mount a tmpfs here (%1); run the tests as root to check saves on a full disk")
                          .arg(QString::fromLocal8Bit(std::strerror(errno)));
}

SmallFileSystem::~SmallFileSystem()
{
    // MNT_DETACH unmounts even while files inside are still open.
    if (mounted_)
        ::umount2(QFile::encodeName(path_).constData(), MNT_DETACH);
}

bool SmallFileSystem::fill()
{
    QFile f(path_ + "/filler");
    // Unbuffered, so each write goes straight to the file system and the failing write is the one
    // that hits the limit.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray block(4096, 'x');
    while (f.write(block) == block.size()) {
    }
    // Small writes too, down to the last free byte.
    while (f.write("x", 1) == 1) {
    }
    return true;
}

bool SmallFileSystem::makeReadOnly()
{
    // Fails at once when the tmpfs was never mounted.
    return mounted_ && ::mount("tmpfs", QFile::encodeName(path_).constData(), "tmpfs",
                               MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

QStringList SmallFileSystem::entries(const QString& sub) const
{
    QStringList names = QDir(path_ + "/" + sub).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

int RunWithFileSizeLimit(long bytes, const std::function<int()>& work)
{
    // Flushing before fork keeps buffered output from being written by both parent and child.
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0)
        return -1;
    if (pid == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const struct rlimit limit = {rlim_t(bytes), rlim_t(bytes)};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::_exit(work() & 0xFF);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A child ended by a signal gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

QByteArray ReadBytes(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

QByteArray Utf16Bytes(const QByteArray& text, bool mark)
{
    // For Latin-1 text each byte is its own code point, so it becomes a little-endian unit with a
    // zero high byte: "A" gives FF FE 41 00.
    QByteArray out = mark ? QByteArray("\xFF\xFE") : QByteArray();
    for (char c : text)
        out += c, out += '\0';
    return out;
}

QByteArray Utf32Bytes(const QByteArray& text)
{
    // The length 4 is given because the C string would stop at its first zero byte.
    QByteArray out("\xFF\xFE\0\0", 4);
    for (char c : text)
        out += c, out += QByteArray(3, '\0');
    return out;
}

bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(bytes) == bytes.size();
}

ScriptedMessages::ScriptedMessages(platform::MsgResult answer) : answer_(answer)
{
    // The handler captures this, so the object must outlive every message shown while it is set;
    // each reply reads answer_, input_ and inputOk_ at that moment, so setters change later
    // replies.
    platform::SetMessageHandler([this](const platform::MessageRequest& r) {
        texts << r.text;
        requests << r;
        platform::MessageReply reply;
        reply.result = answer_;
        reply.text = input_;
        reply.ok = inputOk_;
        return reply;
    });
}

// Clearing the handler here keeps any later message from reaching a destroyed object.
ScriptedMessages::~ScriptedMessages() { platform::SetMessageHandler({}); }

} // namespace ixo::test
