#pragma once
// File existence, Windows-1252 text and whole-file writes.
#include <QByteArray>
#include <QByteArrayView>
#include <QFileDevice>
#include <QString>
#include <QStringList>
#include <cstddef>

class QIODevice;

namespace ixo {

// True when path names an existing entry that is not a folder (an empty file counts).
// Traced as "ModFileFolderFunctions", "FileExists(<path>)".
bool FileExists(const QString& path);

// Windows-1252 <-> text.
QString DecodeAnsi(QByteArrayView bytes);
QByteArray EncodeAnsi(const QString& text);

// Writes bytes through a temporary file (part_files.h) renamed over path.
// The folder must exist. Returns false and leaves any old file as it was on failure.
// A new file gets `permissions` when given, else those open(2) gives (an
// existing file keeps its own).
bool WriteWholeFile(const QString& path, const QByteArray& bytes,
                    QFileDevice::Permissions permissions = {});

// The same, with the reason of a failure in errorText (when not null).
bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString* errorText,
                    QFileDevice::Permissions permissions = {});

// The same for a file made of head and then everything rest still holds, copied
// through in pieces (a large file's body never sits in memory whole).
bool WriteWholeFile(const QString& path, const QByteArray& head, QIODevice& rest, QString* errorText = nullptr);

// Writes every line followed by CR LF, whole-file, as a new file of the
// program's: Windows-1252 while every letter fits, else UTF-8 behind a mark.
bool WriteTextLines(const QString& path, const QStringList& lines);

// A name usable as a base file name: not empty, no "/" or "\", not "." or "..", no "..".
bool IsSafeBaseName(const QString& name);

// A table of 8-bit text lines built into the program, as a list.
template <std::size_t N>
QStringList Latin1Lines(const char* const (&lines)[N])
{
    QStringList out;
    out.reserve(static_cast<qsizetype>(N));
    for (const char* line : lines)
        out << QString::fromLatin1(line);
    return out;
}

} // namespace ixo
