#pragma once
// Whole-file writes of bytes that are streamed or must not replace anything
// (beside WriteWholeFile of file_access.h).
#include <QByteArray>
#include <QFileDevice>
#include <QString>

#include "platform/part_files.h"   // CommitTemporaryFile

namespace ixo {

// Writes bytes whole under a temporary name in path's folder, syncs them, and
// links the file to path only when path does not exist; nothing is ever
// replaced and no half file appears under path. False on failure, with
// *taken set when path was already there (the caller may try another name).
bool WriteNewFile(const QString& path, const QByteArray& bytes, bool* taken = nullptr);

} // namespace ixo
