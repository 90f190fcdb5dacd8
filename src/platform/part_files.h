#pragma once
// Temporary files written beside a target and renamed over it when whole, in
// one form: "<name>.ixo-XXXXXX.part", or ".<name>.ixo-XXXXXX.part" where no
// listing should see it. Every writer of the program makes its temporaries
// here. The writer holds a lock on its temporary for as long as it lives, so
// one that nobody holds was left by a run that was killed, and may go.
#include <QFileDevice>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QTemporaryFile;

namespace ixo {

// An open temporary for target in target's folder, locked by this process;
// hidden gives the "." form. Null when the folder cannot be written, with the
// reason in errorText (when not null).
std::unique_ptr<QTemporaryFile> CreatePartFile(const QString& target, bool hidden, QString* errorText = nullptr);

// Removes the temporaries of target (either form) that nobody holds; files of
// other names, folders, links and files of another owner stay. Returns how many went.
int RemoveStalePartFiles(const QString& target);
// The same for the temporaries of any target in root and all its sub-folders
// (links to folders are not followed).
int RemoveStalePartFilesBelow(const QString& root);

// Gives an open temporary file the rights open(2) gives a new file (0666 less
// the process's umask): a temporary is made owner-only, a file put in place is not.
void GiveDefaultRights(QFileDevice& temp);

// Bytes already streamed into a temporary file beside path (opened for
// writing) are flushed, synced, given permissions (or path's own when path
// exists, or those open(2) gives when none are given) and renamed over path.
// On failure path is as it was and the temporary file is left to its owner
// to remove.
bool CommitTemporaryFile(QFileDevice& temp, const QString& tempPath, const QString& path,
                         QFileDevice::Permissions permissions, QString* errorText = nullptr);

// The one whole-file writer: fill writes the content into a hidden temporary
// of target (CreatePartFile), which is committed over path only when every
// write and the flush went through. A link at path is written through to
// what it names. False, with the reason in errorText, leaves path as it was.
bool ReplaceFileWith(const QString& path, const std::function<bool(QFileDevice&)>& fill,
                     QString* errorText = nullptr, QFileDevice::Permissions permissions = {});

} // namespace ixo
