/*
 * Downloads files over FTP with libcurl, reached through the lazy loader. A session keeps one easy
 * handle across commands. Lookup, LookupFolder and Download each claim the busy flag (a concurrent
 * call is refused), hold the running mutex, build a URL from the host and a normalised path, set
 * options in setUp and perform. Download first runs a no-body lookup to learn the size, then a
 * second perform that streams chunks through writeChunk into the caller's sink, bounded by
 * kMaxDownloadBytes and the cancel flag. finish turns the libcurl code, the last reply code and
 * the connect time into an FtpStatus.
 */
#include "platform/ftp.h"

#include <QStringList>
#include <QUrl>
#include "platform/curl_lazy.h"
#include <mutex>

namespace ixo::platform {

namespace {

// With the lazy header this call triggers the library load; call_once makes later sessions skip
// it.
void globalInit()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Per-command state shared with the libcurl callbacks through their user pointer. It lives on the
// command's stack for the whole perform, and total stays -1 until a lookup reports the size.
struct Transfer {
    const FtpSink* sink = nullptr;
    const FtpProgress* progress = nullptr;
    const std::atomic<bool>* cancel = nullptr;
    qint64 total = -1;
    qint64 received = 0;
    bool sinkFailed = false;
    bool tooLarge = false;
    bool answered = false;   // the server has already answered as an FTP server
};

bool cancelled(const std::atomic<bool>* cancel) { return cancel && cancel->load(); }

// Returning 0 instead of n makes libcurl stop with CURLE_WRITE_ERROR, and the flags record why so
// finish can report TooLarge or WriteFailed instead. Cancel is checked first, then the cap, then
// the sink.
size_t writeChunk(char* data, size_t size, size_t count, void* user)
{
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    if (cancelled(t->cancel))
        return 0;
    // The cap is checked before the sink sees the chunk, so the sink never receives bytes past
    // kMaxDownloadBytes.
    if (t->received + qint64(n) > kMaxDownloadBytes) {
        t->tooLarge = true;
        return 0;
    }
    if (!t->sink || !(*t->sink)(data, qint64(n))) {
        t->sinkFailed = true;
        return 0;
    }
    t->received += qint64(n);
    // Progress is reported only after the sink accepted the bytes, with the total the lookup found
    // (-1 when unknown).
    if (t->progress && *t->progress)
        (*t->progress)(t->received, t->total);
    return n;
}

size_t discard(char*, size_t size, size_t count, void*) { return size * count; }

// A non-zero return makes libcurl abort with CURLE_ABORTED_BY_CALLBACK, which maps to Cancelled.
// libcurl also calls this while no data flows, so a cancel during login or a stall still takes
// effect.
int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    auto* t = static_cast<Transfer*>(user);
    return cancelled(t->cancel) ? 1 : 0;
}

// This is only a first mapping: finish refines the network errors, and the sink flags override the
// result.
FtpStatus statusOf(CURLcode code)
{
    switch (code) {
    case CURLE_OK: return FtpStatus::Ok;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
    case CURLE_URL_MALFORMAT:
    case CURLE_UNSUPPORTED_PROTOCOL: return FtpStatus::ConnectFailed;
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_FTP_WEIRD_PASV_REPLY:
    case CURLE_FTP_WEIRD_227_FORMAT: return FtpStatus::NotFtpServer;
    case CURLE_LOGIN_DENIED:
    case CURLE_FTP_WEIRD_PASS_REPLY: return FtpStatus::LoginFailed;
    case CURLE_USE_SSL_FAILED: return FtpStatus::NoEncryption;
    // A refused change of folder: the folder is missing (or closed to this login).
    case CURLE_REMOTE_ACCESS_DENIED:
    case CURLE_REMOTE_FILE_NOT_FOUND:
    case CURLE_FTP_COULDNT_RETR_FILE: return FtpStatus::NotFound;
    case CURLE_PARTIAL_FILE: return FtpStatus::ShortTransfer;
    case CURLE_ABORTED_BY_CALLBACK: return FtpStatus::Cancelled;
    case CURLE_WRITE_ERROR: return FtpStatus::WriteFailed;
    default: return FtpStatus::TransferFailed;
    }
}

} // namespace

QString FtpStatusText(FtpStatus status)
{
    switch (status) {
    case FtpStatus::Ok: return QStringLiteral("The file has been downloaded.");
    case FtpStatus::NoHost: return QStringLiteral("No update server is set. Set one in Settings > Options > Servers.");
    case FtpStatus::BadPath: return QStringLiteral("The remote path is not valid.");
    case FtpStatus::ConnectFailed: return QStringLiteral("Error connecting to the server, Please try again later");
    case FtpStatus::LoginFailed: return QStringLiteral("The update server refused the user name or password.");
    case FtpStatus::NotFound: return QStringLiteral("The file or folder was not found on the update server.");
    case FtpStatus::NoEncryption:
        return QStringLiteral("The update server offers no encryption, so the password was not sent. To send it "
                              "unencrypted, allow plain connections in Settings > Options > Servers.");
    case FtpStatus::NotFtpServer:
        return QStringLiteral("The host is not an update server: it did not answer as an FTP server. Check the update "
                              "server's host and port in Settings > Options > Servers.");
    case FtpStatus::ConnectionCut:
        return QStringLiteral("The connection to the update server was cut before the transfer ended. Check your "
                              "internet connection and try again.");
    case FtpStatus::Empty: return QStringLiteral("The file on the update server is empty.");
    case FtpStatus::ShortTransfer: return QStringLiteral("The transfer broke off before the whole file arrived.");
    case FtpStatus::TransferFailed: return QStringLiteral("The transfer failed.");
    case FtpStatus::WriteFailed: return QStringLiteral("The downloaded file could not be written.");
    case FtpStatus::Cancelled: return QStringLiteral("The transfer was cancelled.");
    case FtpStatus::Busy: return QStringLiteral("Another transfer is still running.");
    case FtpStatus::TooLarge:
        return QStringLiteral("The file on the update server is larger than any update file (64 MB), so it was not "
                              "downloaded.");
    }
    return {};
}

// Trims, turns backslashes into slashes, rejects control characters, collapses runs of slashes and
// rejects any ".." segment. An empty result means the path is unusable, while a leading or
// trailing slash is kept. Example: " a\b//c " becomes "a/b/c", and "/x/../y" becomes empty.
QString NormaliseRemotePath(const QString& path)
{
    QString p = path.trimmed();
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    for (QChar c : p)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return {};
    QString out;
    for (QChar c : p)
        if (!(c == QLatin1Char('/') && out.endsWith(QLatin1Char('/'))))
            out += c;
    const QStringList parts = out.split(QLatin1Char('/'));
    for (const QString& s : parts)
        if (s == QLatin1String(".."))
            return {};
    if (out.isEmpty() || out == QLatin1String("/"))
        return {};
    return out;
}

QByteArray FtpUrl(const QString& host, const QString& normalisedPath)
{
    QByteArray url = "ftp://" + host.trimmed().toUtf8() + '/';
    QString p = normalisedPath;
    if (p.startsWith(QLatin1Char('/'))) {
        url += "%2F";
        p.remove(0, 1);
    }
    const QStringList parts = p.split(QLatin1Char('/'));
    QByteArrayList enc;
    for (const QString& s : parts)
        enc << QUrl::toPercentEncoding(s);
    return url + enc.join('/');
}

struct FtpSession::Impl {
    FtpServer server;
    CURL* curl = nullptr;
    std::mutex running;          // held while a command runs
    // busy turns a concurrent call away at once, while running also makes Close wait for a command
    // in progress.
    std::atomic<bool> busy{false};
    // Registered with libcurl in setUp and cleared before each command, so any message in it
    // belongs to the last perform.
    char error[CURL_ERROR_SIZE] = {};

    ~Impl()
    {
        if (curl)
            curl_easy_cleanup(curl);
    }

    // Sets up one command; false when there is no host or no usable path.
    FtpResult prepare(const QString& remotePath, QByteArray& url)
    {
        FtpResult r;
        if (server.host.trimmed().isEmpty()) {
            r.status = FtpStatus::NoHost;
            return r;
        }
        const QString path = NormaliseRemotePath(remotePath);
        // A trailing slash names a folder, but this command needs a file path.
        if (path.isEmpty() || path.endsWith(QLatin1Char('/'))) {
            r.status = FtpStatus::BadPath;
            return r;
        }
        url = FtpUrl(server.host, path);
        return setUp(url);
    }

    // Sets the connection options for url (reusing a live connection).
    FtpResult setUp(const QByteArray& url)
    {
        FtpResult r;
        // The first command creates the handle; later ones only clear its options.
        if (!curl) {
            globalInit();
            curl = curl_easy_init();
        } else {
            curl_easy_reset(curl);   // keeps the live connection
        }
        // A handle that cannot be made, for instance when the library cannot be opened, ends the
        // command as TransferFailed.
        r.status = curl ? FtpStatus::Ok : FtpStatus::TransferFailed;
        if (!curl)
            return r;
        error[0] = 0;
        curl_easy_setopt(curl, CURLOPT_URL, url.constData());
        const QByteArray user = server.user.isEmpty() ? QByteArray("anonymous") : server.user.toUtf8();
        const QByteArray pass = server.password.toUtf8();
        curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, pass.constData());
        // A password crosses a plain connection only where the user allowed it.
        const bool plainOk = server.allowPlain || server.password.isEmpty();
        // CURLUSESSL_ALL demands TLS and fails with CURLE_USE_SSL_FAILED, reported as
        // NoEncryption; CURLUSESSL_TRY falls back to plain. With no password, plain is allowed
        // even if the user did not allow it.
        curl_easy_setopt(curl, CURLOPT_USE_SSL, long(plainOk ? CURLUSESSL_TRY : CURLUSESSL_ALL));
        // Keeps libcurl from using signals for its timeouts, which matters when perform runs off
        // the main thread.
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, long(server.connectTimeoutSeconds * 1000));
        // Both stall limits are at least one second, and the long cast drops fractions:
        // stallSeconds 2.7 gives 2, and 0.5 gives 1. Less than 1 byte a second for that long
        // counts as a stall.
        curl_easy_setopt(curl, CURLOPT_FTP_RESPONSE_TIMEOUT, long(std::max(1.0, server.stallSeconds)));
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, long(std::max(1.0, server.stallSeconds)));
        curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
        curl_easy_setopt(curl, CURLOPT_VERBOSE, 0L);
        return r;
    }

    FtpResult finish(CURLcode code, const Transfer& t)
    {
        FtpResult r;
        // The status is layered: statusOf first, then the network-error and login refinements,
        // then the sink flags. TooLarge is set last, so it wins over WriteFailed.
        r.status = statusOf(code);
        long reply = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &reply);
        curl_off_t connected = 0;
        curl_easy_getinfo(curl, CURLINFO_CONNECT_TIME_T, &connected);
        // The line went silent or dead: before any FTP reply the host that took the
        // connection is no FTP server; after one, the session was cut.
        const bool answered = reply != 0 || t.answered;
        if (code == CURLE_RECV_ERROR || code == CURLE_SEND_ERROR || code == CURLE_GOT_NOTHING ||
            code == CURLE_OPERATION_TIMEDOUT) {
            if (answered)
                r.status = FtpStatus::ConnectionCut;
            else if (connected > 0)
                r.status = FtpStatus::NotFtpServer;
            else
                r.status = FtpStatus::ConnectFailed;   // no connection was ever made
        }
        // Something that did not know the login commands at all.
        if (code == CURLE_LOGIN_DENIED && (reply == 500 || reply == 502))
            r.status = FtpStatus::NotFtpServer;
        r.received = t.received;
        if (t.sinkFailed)
            r.status = FtpStatus::WriteFailed;
        if (t.tooLarge)
            r.status = FtpStatus::TooLarge;
        // libcurl's detail message is preferred; the generic text for the code is used when the
        // buffer stayed empty.
        if (code != CURLE_OK)
            r.error = QString::fromUtf8(error[0] ? error : curl_easy_strerror(code));
        return r;
    }

    FtpResult lookup(const QString& remotePath, Transfer& t)
    {
        QByteArray url;
        FtpResult r = prepare(remotePath, url);
        // A prepare failure (NoHost, BadPath or TransferFailed) returns without touching the
        // network.
        if (!r.ok())
            return r;
        return noBody(t);
    }

    // Runs the set-up command without a transfer (login, folder changes, SIZE).
    FtpResult noBody(Transfer& t)
    {
        FtpResult r;
        // NOBODY skips the data transfer, so perform only logs in, changes folders and asks for
        // the size. The progress callback stays on, so a cancel can still stop it.
        curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, discard);
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &t);
        const CURLcode code = curl_easy_perform(curl);
        r = finish(code, t);
        curl_off_t size = -1;
        // The size is read only after a successful perform; libcurl reports -1 when the server
        // gave none.
        if (code == CURLE_OK && curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size) == CURLE_OK)
            r.size = size;
        return r;
    }
};

FtpSession::FtpSession(FtpServer server) : d(std::make_unique<Impl>())
{
    d->server = std::move(server);
}

FtpSession::~FtpSession() { Close(); }

bool FtpSession::busy() const { return d->busy.load(); }

void FtpSession::Close()
{
    // Taking running makes Close wait for a command in progress before the handle is freed. busy
    // is not claimed, so Close waits instead of being refused.
    std::lock_guard<std::mutex> lock(d->running);
    if (d->curl) {
        curl_easy_cleanup(d->curl);
        d->curl = nullptr;
    }
}

namespace {
// Marks a session busy for one call; a call made meanwhile is refused, not queued.
class BusyClaim {
public:
    explicit BusyClaim(std::atomic<bool>& busy) : busy_(busy)
    {
        bool expected = false;
        // Only one caller can turn false into true. A refused claim leaves the flag alone in its
        // destructor, so the holder's claim stays intact.
        held_ = busy_.compare_exchange_strong(expected, true);
    }
    ~BusyClaim()
    {
        if (held_)
            busy_ = false;
    }
    bool held() const { return held_; }

private:
    std::atomic<bool>& busy_;
    bool held_ = false;
};
} // namespace

FtpResult FtpSession::Lookup(const QString& remotePath)
{
    // busy is claimed before the mutex is taken, so a second call returns Busy at once instead of
    // blocking.
    const BusyClaim claim(d->busy);
    if (!claim.held())
        return FtpResult{FtpStatus::Busy, -1, 0, {}};
    std::lock_guard<std::mutex> lock(d->running);
    Transfer t;
    return d->lookup(remotePath, t);
}

// An empty folder targets the server root, so this logs in and checks the connection.
FtpResult FtpSession::Connect() { return LookupFolder(QString()); }

FtpResult FtpSession::LookupFolder(const QString& remoteFolder)
{
    const BusyClaim claim(d->busy);
    if (!claim.held())
        return FtpResult{FtpStatus::Busy, -1, 0, {}};
    std::lock_guard<std::mutex> lock(d->running);
    if (d->server.host.trimmed().isEmpty())
        return FtpResult{FtpStatus::NoHost, -1, 0, {}};
    QString path = NormaliseRemotePath(remoteFolder);
    // An empty result is accepted only when the input was blank or "/", which both mean the root.
    // Inputs that normalisation rejects, such as "a/../b", are BadPath.
    if (path.isEmpty() && !remoteFolder.trimmed().isEmpty() && remoteFolder.trimmed() != QLatin1String("/"))
        return FtpResult{FtpStatus::BadPath, -1, 0, {}};
    QByteArray url = "ftp://" + d->server.host.trimmed().toUtf8() + '/';
    if (!path.isEmpty()) {
        url = FtpUrl(d->server.host, path);
        // A trailing slash makes libcurl treat the last segment as a folder to change into rather
        // than a file to fetch.
        if (!url.endsWith('/'))
            url += '/';
    }
    FtpResult r = d->setUp(url);
    if (!r.ok())
        return r;
    Transfer t;
    return d->noBody(t);
}

FtpResult FtpSession::Download(const QString& remotePath, const FtpSink& sink, const FtpProgress& progress,
                               const std::atomic<bool>* cancel)
{
    const BusyClaim claim(d->busy);
    if (!claim.held())
        return FtpResult{FtpStatus::Busy, -1, 0, {}};
    std::lock_guard<std::mutex> lock(d->running);

    Transfer t;
    t.sink = &sink;
    t.progress = &progress;
    t.cancel = cancel;
    // A cancel set before the call ends it without any network traffic.
    if (cancelled(cancel))
        return FtpResult{FtpStatus::Cancelled, -1, 0, {}};
    FtpResult found = d->lookup(remotePath, t);
    if (!found.ok())
        return found;
    if (cancelled(cancel))
        return FtpResult{FtpStatus::Cancelled, found.size, 0, {}};
    // A size of 0 ends as Empty without a second command. An unknown size, -1, passes both checks,
    // and the download then runs without a total.
    if (found.size == 0)
        return FtpResult{FtpStatus::Empty, 0, 0, {}};
    if (found.size > kMaxDownloadBytes)
        return FtpResult{FtpStatus::TooLarge, found.size, 0, {}};
    t.total = found.size;
    // The lookup got replies, so a line that dies during the download is reported as
    // ConnectionCut, not NotFtpServer.
    t.answered = true;

    QByteArray url;
    // Preparing again resets the handle, which clears the no-body option the lookup set.
    FtpResult r = d->prepare(remotePath, url);
    if (!r.ok())
        return r;
    // Read until the server ends the transfer: a size announced too small must
    // not cut the file short of what the server sends.
    curl_easy_setopt(d->curl, CURLOPT_IGNORE_CONTENT_LENGTH, 1L);
    curl_easy_setopt(d->curl, CURLOPT_WRITEFUNCTION, writeChunk);
    curl_easy_setopt(d->curl, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(d->curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(d->curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(d->curl, CURLOPT_XFERINFODATA, &t);
    const CURLcode code = curl_easy_perform(d->curl);
    r = d->finish(code, t);
    r.size = found.size;
    // writeChunk answers a cancel by returning 0, which libcurl reports as CURLE_WRITE_ERROR; this
    // puts Cancelled back in place of WriteFailed.
    if (code == CURLE_WRITE_ERROR && cancelled(cancel))
        r.status = FtpStatus::Cancelled;
    // Fewer bytes than the lookup announced is a short transfer: with a size of 1000 and 600
    // received, the error reads "600 of 1000 bytes arrived". More bytes than announced still count
    // as success.
    if (r.ok() && t.received == 0)
        r.status = FtpStatus::Empty;
    else if (r.ok() && found.size >= 0 && t.received < found.size) {
        r.status = FtpStatus::ShortTransfer;
        r.error = QStringLiteral("%1 of %2 bytes arrived").arg(t.received).arg(found.size);
    }
    // On any failure except a cancel the handle is freed, and the next command's setUp makes a new
    // one.
    if (!r.ok() && r.status != FtpStatus::Cancelled) {
        // A broken connection is not reused for the next command.
        curl_easy_cleanup(d->curl);
        d->curl = nullptr;
    }
    return r;
}

} // namespace ixo::platform
