#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

#include "platform/messages.h"

namespace ixo::test {

// A fresh empty folder below the process's private home; removed with the process home.
QString MakeTempDir(const QString& hint = QStringLiteral("t"));

// Points XDG_DATA_HOME at a new empty folder, so the data folder the program
// builds there holds nothing an earlier test left; returns the folder.
QString FreshDataHome();

// Path of a file in tests/data; SharedDataFile names the real draw history kept there too.
QString SharedDataFile(const QString& name);
QString TestDataFile(const QString& name);

// A small tmpfs of its own, for saves on a full or read-only file system.
// Mounting needs root (or a mount namespace); where it is refused, skipReason
// says why and the test skips.
class SmallFileSystem {
public:
    explicit SmallFileSystem(int kilobytes = 256);
    ~SmallFileSystem();
    bool mounted() const { return mounted_; }
    QString path() const { return path_; }
    QString skipReason() const { return skipReason_; }
    // Writes a filler file until the file system refuses more bytes.
    bool fill();
    // Remounts the file system read-only.
    bool makeReadOnly();
    // Names of every entry of the folder, sorted (to see stray temporary files).
    QStringList entries(const QString& sub = QString()) const;
private:
    QString path_;
    QString skipReason_;
    bool mounted_ = false;
};

// Counts the times a file is put in place (created, or a replacement renamed
// over it) from construction on, by watching its folder.
class FileReplacements {
public:
    explicit FileReplacements(const QString& path);
    ~FileReplacements();
    FileReplacements(const FileReplacements&) = delete;
    FileReplacements& operator=(const FileReplacements&) = delete;
    int count();
private:
    int fd_ = -1;
    QByteArray name_;
    int seen_ = 0;
};

// Runs work in a forked child whose files may not grow past `bytes`
// (RLIMIT_FSIZE with SIGXFSZ ignored: a write past it fails as on a full
// disk). Returns what work returned (0..255), or -1 when the child died.
int RunWithFileSizeLimit(long bytes, const std::function<int()>& work);

QByteArray ReadBytes(const QString& path);
bool WriteBytes(const QString& path, const QByteArray& bytes);
// Single-byte text as another editor saves it in UTF-16 (little-endian), with
// or without the byte order mark FF FE.
QByteArray Utf16Bytes(const QByteArray& text, bool mark = true);
// The same in UTF-32 (little-endian), with the byte order mark FF FE 00 00.
QByteArray Utf32Bytes(const QByteArray& text);

// Answers every message box with a fixed result and records the texts shown.
class ScriptedMessages {
public:
    explicit ScriptedMessages(platform::MsgResult answer = platform::MsgResult::Ok);
    ~ScriptedMessages();
    void setAnswer(platform::MsgResult answer) { answer_ = answer; }
    void setInputAnswer(const QString& text, bool ok = true) { input_ = text; inputOk_ = ok; }
    QStringList texts;   // every prompt shown, in order
    QList<platform::MessageRequest> requests;   // the whole requests, in order
private:
    platform::MsgResult answer_;
    QString input_;
    bool inputOk_ = true;
};

} // namespace ixo::test
