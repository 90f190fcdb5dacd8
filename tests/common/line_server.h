#pragma once
// A loopback TCP server that is no FTP or mail server: it greets each
// connection with a fixed text, then either hangs up or answers every line it
// receives with one fixed reply. An empty greeting and no hang-up make a server
// that takes the connection and never says anything.
#include <QByteArray>
#include <QString>
#include <arpa/inet.h>
#include <atomic>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace ixo::test {

// A web server's answer to a request it cannot read, before it hangs up.
inline const QByteArray kWebAnswer = "HTTP/1.1 400 Bad Request\r\nConnection: close\r\n\r\n";
// An FTP server's greeting, and its answer to any command before the login.
inline const QByteArray kFtpGreeting = "220 FTP server ready.\r\n";
inline const QByteArray kFtpLoginFirst = "530 Log in with USER and PASS first.\r\n";

class LineServer {
public:
    LineServer(QByteArray greeting, QByteArray reply, bool hangUp)
        : greeting_(std::move(greeting)), reply_(std::move(reply)), hangUp_(hangUp)
    {
        listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        if (listen_ < 0 || ::bind(listen_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
            ::listen(listen_, 8) != 0 || ::getsockname(listen_, reinterpret_cast<sockaddr*>(&a), &len) != 0)
            return;
        port_ = ntohs(a.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    ~LineServer()
    {
        stop_ = true;
        if (thread_.joinable())
            thread_.join();
        if (listen_ >= 0)
            ::close(listen_);
    }
    LineServer(const LineServer&) = delete;
    LineServer& operator=(const LineServer&) = delete;

    int port() const { return port_; }
    QString host() const { return QStringLiteral("127.0.0.1:%1").arg(port_); }

private:
    void send(int fd, const QByteArray& bytes) { (void)!::write(fd, bytes.constData(), size_t(bytes.size())); }

    void serve()
    {
        std::vector<int> clients;
        while (!stop_) {
            std::vector<pollfd> fds{{listen_, POLLIN, 0}};
            for (int c : clients)
                fds.push_back({c, POLLIN, 0});
            if (::poll(fds.data(), fds.size(), 50) <= 0)
                continue;
            for (size_t i = 1; i < fds.size(); ++i) {
                if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
                    continue;
                char buf[4096];
                const ssize_t n = ::read(fds[i].fd, buf, sizeof buf);
                if (n <= 0) {
                    ::close(fds[i].fd);
                    std::erase(clients, fds[i].fd);
                    continue;
                }
                for (ssize_t k = 0; k < n; ++k)
                    if (buf[k] == '\n')
                        send(fds[i].fd, reply_);
            }
            if (fds[0].revents & POLLIN) {
                const int c = ::accept(listen_, nullptr, nullptr);
                if (c < 0)
                    continue;
                send(c, greeting_);
                if (hangUp_)
                    ::close(c);
                else
                    clients.push_back(c);
            }
        }
        for (int c : clients)
            ::close(c);
    }

    QByteArray greeting_, reply_;
    bool hangUp_ = false;
    int listen_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

} // namespace ixo::test
