#include "platform/shell.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace ixo::platform {
namespace {

UrlOpener& urlOpener()
{
    static UrlOpener o;
    return o;
}

ProcessStarter& processStarter()
{
    static ProcessStarter s;
    return s;
}

bool isInside(const QString& canonicalPath, const QString& canonicalRoot)
{
    if (canonicalRoot.isEmpty())
        return false;
    if (canonicalPath == canonicalRoot)
        return true;
    const QString root = canonicalRoot.endsWith('/') ? canonicalRoot : canonicalRoot + '/';
    return canonicalPath.startsWith(root);
}

} // namespace

bool IsOpenableTarget(const QString& target, const QString& allowedRoot, QUrl* url)
{
    const QString t = target.trimmed();
    if (t.isEmpty() || t.contains('\n') || t.contains('\r'))
        return false;

    const QUrl parsed(t, QUrl::StrictMode);
    const QString scheme = parsed.scheme().toLower();
    if (parsed.isValid() && (scheme == "http" || scheme == "https")) {
        if (parsed.host().isEmpty())
            return false;
        if (url)
            *url = parsed;
        return true;
    }
    if (parsed.isValid() && scheme == "mailto") {
        if (parsed.path().isEmpty())
            return false;
        if (url)
            *url = parsed;
        return true;
    }

    // A local file or folder, given as a path or a file: URL.
    QString local;
    if (scheme == "file")
        local = parsed.toLocalFile();
    else if (t.startsWith('/'))
        local = t;
    else
        return false;

    const QFileInfo fi(local);
    if (!fi.exists())
        return false;
    const QString canonical = fi.canonicalFilePath();
    const QString root = QFileInfo(allowedRoot).canonicalFilePath();
    if (!isInside(canonical, root))
        return false;
    if (url)
        *url = QUrl::fromLocalFile(canonical);
    return true;
}

bool OpenTarget(const QString& target, const QString& allowedRoot)
{
    QUrl url;
    if (!IsOpenableTarget(target, allowedRoot, &url))
        return false;
    if (const UrlOpener& o = urlOpener())
        return o(url);
    return QDesktopServices::openUrl(url);
}

QStringList EditorCommand(const QString& path)
{
    const QString file = QFileInfo(path).absoluteFilePath();
    for (const char* var : {"VISUAL", "EDITOR"}) {
        const QString value = qEnvironmentVariable(var).trimmed();
        if (value.isEmpty())
            continue;
        QStringList cmd = QProcess::splitCommand(value);
        if (cmd.isEmpty())
            continue;
        cmd << file;
        return cmd;
    }
    return {QStringLiteral("xdg-open"), file};
}

bool OpenInEditor(const QString& path)
{
    const QFileInfo fi(path);
    if (path.isEmpty() || !fi.exists() || fi.isDir())
        return false;
    QStringList cmd = EditorCommand(path);
    const QString program = cmd.takeFirst();
    if (const ProcessStarter& s = processStarter())
        return s(program, cmd);
    return QProcess::startDetached(program, cmd);
}

UrlOpener SetUrlOpener(UrlOpener opener)
{
    UrlOpener old = std::move(urlOpener());
    urlOpener() = std::move(opener);
    return old;
}

ProcessStarter SetProcessStarter(ProcessStarter starter)
{
    ProcessStarter old = std::move(processStarter());
    processStarter() = std::move(starter);
    return old;
}

} // namespace ixo::platform
