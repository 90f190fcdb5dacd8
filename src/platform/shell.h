#pragma once
// Opening addresses, files and folders with the desktop.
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

// Opens an existing file (not a folder) with the desktop's handler for its type,
// as a text file opens in the desktop's text editor. Returns false when the
// desktop took nothing (no handler, no desktop); the caller tells the user.
bool OpenInEditor(const QString& path);

// What the user is told when OpenInEditor took nothing.
QString NoTextProgramMessage(const QString& path);

// Test hook: replaces the desktop opener (empty restores the real one).
using UrlOpener = std::function<bool(const QUrl&)>;
UrlOpener SetUrlOpener(UrlOpener opener);

} // namespace ixo::platform
