#pragma once
// A real SMTP server for the tests: Debian's aiosmtpd on 127.0.0.1 and a free
// port, printing one JSON line per accepted message. With loginRequired it
// refuses a message from a client that has not logged in. port() is 0 when
// python3 or aiosmtpd is missing.
#include <QJsonObject>
#include <QProcess>

namespace ixo::test {

class LocalSmtpServer {
public:
    explicit LocalSmtpServer(bool loginRequired = false);
    ~LocalSmtpServer();
    int port() const { return port_; }
    QJsonObject nextMessage();   // waits for the next message (empty when none)
private:
    QProcess proc_;
    int port_ = 0;
};

} // namespace ixo::test
