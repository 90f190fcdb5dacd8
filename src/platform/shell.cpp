/*
 * Decides whether a target string may be opened and hands accepted targets to the desktop.
 * IsOpenableTarget parses and checks a target without side effects and yields the URL to open.
 * OpenTarget and OpenInEditor pass their URL to the installed UrlOpener when one is set, and
 * otherwise to QDesktopServices::openUrl. The opener is one shared static that SetUrlOpener swaps,
 * so tests can capture URLs instead of launching programs.
 */
#include "platform/shell.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>

namespace ixo::platform {
namespace {

UrlOpener& urlOpener()
{
    // Starts empty, which is what makes OpenTarget and OpenInEditor fall back to QDesktopServices.
    static UrlOpener o;
    return o;
}

bool isInside(const QString& canonicalPath, const QString& canonicalRoot)
{
    // An empty root admits nothing; canonicalFilePath gives an empty root for a missing folder.
    if (canonicalRoot.isEmpty())
        return false;
    if (canonicalPath == canonicalRoot)
        return true;
    // The separator stops prefix matches across names: with root /data/a, /data/a/x is inside but
    // /data/ab is not.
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
    // Canonical paths resolve links, so a link inside the root that leads outside it is refused.
    // The canonical path is also what gets opened.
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

QString NoTextProgramMessage(const QString& path)
{
    return QStringLiteral("The file could not be opened: the desktop has no program for text files.\r\n") +
           QDir::toNativeSeparators(path);
}

bool OpenInEditor(const QString& path)
{
    const QFileInfo fi(path);
    if (path.isEmpty() || !fi.exists() || fi.isDir())
        return false;
    // The desktop picks the program for the file's type (a text editor for a
    // text file); a terminal editor started without a terminal would show nothing.
    const QUrl url = QUrl::fromLocalFile(fi.absoluteFilePath());
    if (const UrlOpener& o = urlOpener())
        return o(url);
    return QDesktopServices::openUrl(url);
}

UrlOpener SetUrlOpener(UrlOpener opener)
{
    UrlOpener old = std::move(urlOpener());
    urlOpener() = std::move(opener);
    return old;
}

} // namespace ixo::platform
