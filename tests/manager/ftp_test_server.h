#pragma once
// A real FTP server on 127.0.0.1 for the transfer tests: pyftpdlib as shipped
// (ftp_drop_server.py "plain"), or the misbehaving ones of the same script.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

namespace ixo::test {

class FtpTestServer {
public:
    static constexpr const char* kUser = "ixo";
    static constexpr const char* kPassword = "s3cret-pw";

    // Serves folder; false when python3 or pyftpdlib is missing or it did not start.
    enum Kind { Plain, Dropping, Slow };
    bool start(const QString& folder, bool dropping = false) { return start(folder, dropping ? Dropping : Plain); }
    bool start(const QString& folder, Kind kind)
    {
        if (!QFile::exists("/usr/bin/python3"))
            return false;
        // The server takes a free port itself and names it: a port chosen here
        // could be taken by another test's server before this one binds it.
        const char* mode = kind == Slow ? "slow" : kind == Plain ? "plain" : "";
        process_.setProcessChannelMode(QProcess::MergedChannels);
        process_.start("/usr/bin/python3", {QStringLiteral(IXO_SOURCE_DIR "/tests/manager/ftp_drop_server.py"), folder,
                                            "0", kUser, kPassword, mode});
        if (!process_.waitForStarted(5000))
            return false;
        for (int i = 0; i < 600; ++i) {   // a loaded machine starts python slowly
            process_.waitForReadyRead(50);
            log_ += process_.readAll();
            const qsizetype at = log_.indexOf("ixo-ftp-port ");
            if (at >= 0 && log_.indexOf('\n', at) > at) {
                port_ = quint16(log_.mid(at + 13, log_.indexOf('\n', at) - at - 13).trimmed().toUInt());
                return port_ != 0 && accepts(port_);
            }
            if (process_.state() != QProcess::Running)
                return false;
        }
        return false;
    }
    // True when python3 can import pyftpdlib (else the transfer tests skip).
    static bool Available()
    {
        if (!QFile::exists("/usr/bin/python3"))
            return false;
        QProcess p;
        p.start("/usr/bin/python3", {"-c", "import pyftpdlib"});
        return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }
    QString host() const { return QStringLiteral("127.0.0.1:%1").arg(port_); }
    // The server's log so far, waiting until it has been quiet for quietMs.
    QByteArray output(int quietMs = 0)
    {
        QByteArray out = std::exchange(log_, {});
        while (process_.waitForReadyRead(quietMs))
            out += process_.readAll();
        return out + process_.readAll();
    }
    // Ends the server at once, as a crash would: its open connections break off.
    void kill()
    {
        process_.kill();
        process_.waitForFinished(3000);
    }
    ~FtpTestServer()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(3000);
        }
    }

private:
    static sockaddr_in local(quint16 port)
    {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(port);
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return a;
    }
    static bool accepts(quint16 port)
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a = local(port);
        const bool ok = fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
        if (fd >= 0)
            ::close(fd);
        return ok;
    }
    QProcess process_;
    quint16 port_ = 0;
    QByteArray log_;   // read while waiting for the port line
};

} // namespace ixo::test
