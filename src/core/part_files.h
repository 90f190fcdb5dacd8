#pragma once
// Temporary ".part" files written beside a target and renamed over it when
// whole: "<name>.XXXXXX.part" (downloads) or ".<name>.XXXXXX.part" (new files).
// The writer holds a lock on its temporary for as long as it lives, so one
// that nobody holds was left by a run that was killed, and may go.
#include <QString>
#include <QStringList>
#include <memory>

class QTemporaryFile;

namespace ixo {

// An open temporary for target in target's folder, locked by this process;
// hidden gives the "." form. Null when the folder cannot be written.
std::unique_ptr<QTemporaryFile> CreatePartFile(const QString& target, bool hidden);

// Removes the temporaries of target (either form) that nobody holds; files of
// other names, folders, links and files of another owner stay. Returns how many went.
int RemoveStalePartFiles(const QString& target);
// The same for every temporary in folder whose target ends in one of extensions (".ixodb").
int RemoveStalePartFilesIn(const QString& folder, const QStringList& extensions);

} // namespace ixo
