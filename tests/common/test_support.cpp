#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QUuid>
#include <QStandardPaths>

namespace ixo::test {

QString MakeTempDir(const QString& hint)
{
    const QString base = QDir(qEnvironmentVariable("HOME")).filePath(QStringLiteral("tmp"));
    const QString dir = base + "/" + hint + "-" + QUuid::createUuid().toString(QUuid::Id128).left(12);
    QDir().mkpath(dir);
    return dir;
}

QString FreshDataHome()
{
    const QString dir = MakeTempDir(QStringLiteral("xdg-data"));
    qputenv("XDG_DATA_HOME", dir.toUtf8());
    return dir;
}

QString SharedDataFile(const QString& name) { return TestDataFile(name); }
QString TestDataFile(const QString& name) { return QStringLiteral(IXO_TEST_DATA_DIR) + "/" + name; }

QByteArray ReadBytes(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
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
    platform::SetMessageHandler([this](const platform::MessageRequest& r) {
        texts << r.text;
        platform::MessageReply reply;
        reply.result = answer_;
        reply.text = input_;
        reply.ok = inputOk_;
        return reply;
    });
}

ScriptedMessages::~ScriptedMessages() { platform::SetMessageHandler({}); }

} // namespace ixo::test
