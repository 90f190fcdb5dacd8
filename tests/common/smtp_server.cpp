/*
 * Runs an embedded Python script under /usr/bin/python3 that starts an aiosmtpd controller on
 * 127.0.0.1. The constructor reads the script's output until it prints "READY <port>" and keeps
 * that port. After that, each accepted message arrives as one JSON line, which nextMessage reads.
 * The destructor closes the script's stdin, which ends its wait and stops the server.
 */
#include "common/smtp_server.h"

#include <QFile>
#include <QJsonDocument>

namespace ixo::test {
namespace {
// The script finds a free port by binding a socket to port 0 and closing it, then hands that port
// to the controller; the argument "login" adds the authentication options.
const char* kScript = R"PY(
import json, socket, sys, warnings
warnings.simplefilter("ignore")
from aiosmtpd.controller import Controller
class Keep:
    async def handle_DATA(self, server, session, envelope):
        print(json.dumps({"from": envelope.mail_from, "to": envelope.rcpt_tos,
                          "data": envelope.content.decode("utf-8", "replace")}), flush=True)
        return "250 OK"
s = socket.socket(); s.bind(("127.0.0.1", 0)); port = s.getsockname()[1]; s.close()
login = {"auth_required": True, "auth_require_tls": False, "authenticator": lambda *a: None}
c = Controller(Keep(), hostname="127.0.0.1", port=port, **(login if sys.argv[1:] == ["login"] else {}))
c.start()
print("READY %d" % port, flush=True)
sys.stdin.read()
c.stop()
)PY";
} // namespace

LocalSmtpServer::LocalSmtpServer(bool loginRequired)
{
    if (!QFile::exists(QStringLiteral("/usr/bin/python3")))
        return;
    QStringList args{QStringLiteral("-c"), QString::fromLatin1(kScript)};
    if (loginRequired)
        args << QStringLiteral("login");
    proc_.start(QStringLiteral("/usr/bin/python3"), args);
    if (!proc_.waitForStarted(30000))
        return;
    // If READY never comes within a 30 s wait, or the script exits first, port_ stays 0.
    while (proc_.waitForReadyRead(30000)) {
        while (proc_.canReadLine()) {
            const QByteArray line = proc_.readLine().trimmed();
            if (line.startsWith("READY ")) {
                port_ = line.mid(6).toInt();
                return;
            }
        }
    }
}

LocalSmtpServer::~LocalSmtpServer()
{
    if (proc_.state() == QProcess::NotRunning)
        return;
    // Closing stdin ends sys.stdin.read() in the script so it calls c.stop() and exits; a kill
    // follows only if that takes over 10 s.
    proc_.closeWriteChannel();
    if (!proc_.waitForFinished(10000))
        proc_.kill();
    proc_.waitForFinished(5000);
}

QJsonObject LocalSmtpServer::nextMessage()
{
    // Waits until a whole line is buffered; if a 30 s wait fails, readLine yields no JSON and
    // object() is empty.
    while (!proc_.canReadLine() && proc_.waitForReadyRead(30000)) {
    }
    return QJsonDocument::fromJson(proc_.readLine()).object();
}

} // namespace ixo::test
