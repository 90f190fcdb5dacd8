#pragma once
// FTP downloads through libcurl: explicit TLS, passive mode, 64-bit sizes. A
// password goes out over a plain connection only when allowPlain is set; else a
// server without TLS is refused before the login. One session keeps one connection for its commands and runs
// one transfer at a time. The password goes to libcurl only: it is never part of
// a URL, an error text or a log line.
#include <QByteArray>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>

namespace ixo::platform {

struct FtpServer {
    QString host;      // "ftp.example.com" or "host:port"
    QString user;      // empty: anonymous
    QString password;
    bool allowPlain = false;    // the user accepts an unencrypted login
    double connectTimeoutSeconds = 20;
    double stallSeconds = 60;   // a transfer that moves no byte this long fails
};

enum class FtpStatus {
    Ok,
    NoHost,          // no server is configured
    BadPath,         // the remote path is empty or climbs with ".."
    ConnectFailed,
    LoginFailed,
    NotFound,        // the file or one of its folders is not on the server
    NoEncryption,    // the server offers no TLS and plain logins are not allowed
    NotFtpServer,    // something answered, but not as an FTP server
    Empty,           // the remote file holds no byte
    ShortTransfer,   // fewer bytes arrived than the server announced
    ConnectionCut,   // the connection broke off or stalled during the session
    TransferFailed,
    WriteFailed,     // the receiver refused the bytes
    Cancelled,
    Busy,            // another transfer of this session is running
    TooLarge,        // over kMaxDownloadBytes, announced or arriving
};

// No update file comes near this size; a larger download is refused.
inline constexpr qint64 kMaxDownloadBytes = 64LL * 1024 * 1024;

struct FtpResult {
    FtpStatus status = FtpStatus::TransferFailed;
    qint64 size = -1;      // size the server gave (-1 unknown)
    qint64 received = 0;   // bytes handed to the receiver
    QString error;         // readable detail
    bool ok() const { return status == FtpStatus::Ok; }
};

// A short sentence for the user.
QString FtpStatusText(FtpStatus status);

// Trims, turns "\" into "/" and runs of "/" into one. "" when nothing is left,
// or when a segment is "..", or the path holds a control character.
QString NormaliseRemotePath(const QString& path);

// The URL libcurl is given: "ftp://host/" and the path; a path beginning with
// "/" is absolute on the server, any other is relative to the login folder.
QByteArray FtpUrl(const QString& host, const QString& normalisedPath);

// Receives each chunk; returns false when it could not keep it.
using FtpSink = std::function<bool(const char* data, qint64 size)>;
// After each chunk: bytes so far and the announced size (-1 unknown).
using FtpProgress = std::function<void(qint64 done, qint64 total)>;

class FtpSession {
public:
    explicit FtpSession(FtpServer server);
    ~FtpSession();
    FtpSession(const FtpSession&) = delete;
    FtpSession& operator=(const FtpSession&) = delete;

    // Connects and logs in only.
    FtpResult Connect();
    // Connects and changes into a folder ("/a/b/" or "a/b"): NotFound when it is missing.
    FtpResult LookupFolder(const QString& remoteFolder);
    // Connects (when not yet connected) and asks the size of one file.
    FtpResult Lookup(const QString& remotePath);
    // Looks the file up, then fetches it into sink, reading to the end of the
    // transfer whatever size was announced. Fails when fewer bytes than the
    // announced size arrive, when the file is empty, and when it is over
    // kMaxDownloadBytes. cancel is read before the first chunk and between chunks.
    FtpResult Download(const QString& remotePath, const FtpSink& sink, const FtpProgress& progress = {},
                       const std::atomic<bool>* cancel = nullptr);
    bool busy() const;
    // Closes the connection (also done by the destructor).
    void Close();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace ixo::platform
