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

// The name the default draw file is written under.
inline constexpr const char* kDefaultDrawFileName = "511.ixodb";

// The rebuild message shown after the default draw file was written in place of
// the active draw file `missing` (a file name; present: it holds no draws).
QString DefaultDrawFileRebuiltText(const QString& missing, bool present = false);
// The message shown when a default draw file of the user is taken in its place.
QString DefaultDrawFileTakenText(const QString& missing, bool present = false);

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

// Unless a draw file of the user is at DataBasePath (IsUserDrawFile), writes the
// default draw file under its own name (kDefaultDrawFileName) in that folder and
// makes it the active draw file; a draw file of the user under that name is made
// active as it is. Another name never receives the default draws, so no second
// file of game 511 appears. Shows which file was missing and what took its place;
// sets DateFormat "DD/MM/YY", saves DrawFileName, DataBasePath and DrawName in the
// registry section DataBase and refreshes the game state. Returns true when it wrote.
// With why (the reason a draw file of the user, or a folder, at DataBasePath cannot be used),
// the default takes that file's place as the active one, the file itself left
// as it is; nothing changes when the file holds the default's own name. The
// message then gives why in place of the missing-file line.
// Trace "ModDatabases", "MakeDatabaseFile()".
bool MakeDatabaseFile(const QString& why = {});

} // namespace ixo
