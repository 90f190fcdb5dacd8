#pragma once
// The default draw file (game 511, Euro Millions, 89 draws) and the once-per-run
// check that rebuilds it when the active draw file is missing.
#include <QString>
#include <QStringList>
#include <cstdint>

namespace ixo {

// Set once CheckDatabaseFileExsists has run in this run.
extern bool DrawFileChecked;

// The 100 lines of the default draw file (no line ends).
QStringList DefaultDrawFileLines();

// The rebuild message shown after the default draw file was written.
QString DefaultDrawFileRebuiltText();

// True when the file at path holds a "[Draw Start]" line (any case): a draw file
// of the user, which is never overwritten.
bool DrawFileHasDrawSection(const QString& path);

// True when the file at path is a draw file of the user, which is never
// overwritten: it holds a "[Draw Start]" line (any case) or any line that is not
// part of an INI header (a draw line, say), or it cannot be read. False for a
// missing file, a folder and a header-only file as a header read leaves it.
bool IsUserDrawFile(const QString& path);

// Once per run: when neither path nor DataBasePath holds a draw file of the user
// (IsUserDrawFile), refreshes the game state and writes the default draw file.
// Trace "ModDatabases", "CheckDatabaseFileExsists(<path>)".
void CheckDatabaseFileExsists(const QString& path);

// Writes the default draw file at DataBasePath unless a draw file of the user is
// there (IsUserDrawFile); after a successful write shows the rebuild message; sets
// DateFormat "DD/MM/YY", saves DrawFileName, DataBasePath and DrawName in the registry
// section DataBase and refreshes the game state. Returns true when it wrote.
// Trace "ModDatabases", "MakeDatabaseFile()".
bool MakeDatabaseFile();

} // namespace ixo
