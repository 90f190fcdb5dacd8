#pragma once
// Opening addresses, files and folders with the desktop, and files in the user's editor.
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

namespace ixo::platform {

// Opens an http, https or mailto address, or an existing file or folder that lies
// inside allowedRoot (after resolving links). Anything else is refused.
// Returns true when the open was handed to the desktop.
bool OpenTarget(const QString& target, const QString& allowedRoot);

// True when OpenTarget would accept target (no side effect); *url receives what it would open.
bool IsOpenableTarget(const QString& target, const QString& allowedRoot, QUrl* url = nullptr);

// Opens an existing file in the editor: $VISUAL, else $EDITOR (split into program
// and arguments, never through a shell), else xdg-open; the absolute path is the
// last argument. Returns true when the program was started.
bool OpenInEditor(const QString& path);

// The editor command OpenInEditor would start: program first, then its arguments.
QStringList EditorCommand(const QString& path);

// Test hooks: replace the desktop opener / process starter (empty restores the real one).
using UrlOpener = std::function<bool(const QUrl&)>;
using ProcessStarter = std::function<bool(const QString& program, const QStringList& args)>;
UrlOpener SetUrlOpener(UrlOpener opener);
ProcessStarter SetProcessStarter(ProcessStarter starter);

} // namespace ixo::platform
