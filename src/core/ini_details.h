#pragma once
// Start-up path set-up: data folder tree, default stores, paths, current game.
#include <QString>
#include <QStringList>

#include "core/core_state.h"

namespace ixo {

// Registry section of the active draw file (platform::GetSetting under RegAppName).
inline constexpr const char* kDataBaseSection = "DataBase";

// The platform folder for id with "/" appended; only 35 (common application
// data: the per-user XDG data folder) is known, other ids give "".
QString GetSpecialFolder(int folderId);

// Creates the data folder tree and every missing default store, refreshes
// DataPaths, EndpointTable and CurrentGame from the registry and the active
// draw file's header, and loads the game's catalogue record. Never creates or
// writes a draw file that does not exist.
void GetINIDetails();
// GetINIDetails for a load: once this run has set up the data folder, only the
// language, the active draw file and its game are read again.
void RefreshActiveGame();

// Sets CurrentGame.DateFormat (and the registry's DataBase DateFormat) to the
// order the active draw file's header names in DateFormat; a header without a
// known order changes nothing.
void ApplyHeaderDateOrder();

// ---- Endpoint store: Settings/ixo.lud, section "Ixo", keys "A".."L" (entries 1..12).
// Values are kept scrambled (an obfuscation, not a protection: the file is the
// owner's alone, mode 0600). Each value is one key, the hex of its scrambled
// UTF-8 bytes, of any length, read back whole. No value is ever logged or traced.
QString EndpointStorePath();  // from DataPaths.Draws_WorkingPath
QString ScrambleEndpoint(const QString& plain);
QString UnscrambleEndpoint(const QString& scrambled);
// The twelve default entries: no host, anonymous FTP, no SMTP account.
QStringList DefaultEndpointEntries();
// Writes the store with the default entries, mode 0600. False when it could not be written.
bool MakeEndpointStore();
// Reads the twelve entries (and the plain-connection choices, keys "M" and "N")
// into EndpointTable.
void LoadEndpointTable();
// Writes the whole store from table in one replacement (owner-only file); on
// success EndpointTable becomes table.
bool SaveEndpointTable(const EndpointTableRecord& table);

} // namespace ixo
