#pragma once
// The draw files of the Databases folder as the draw file window lists them:
// one entry per file, read from its "[Game Information]" header. Reading never
// writes into a file.
#include <QString>
#include <QStringList>
#include <vector>

#include "kit/frame_state.h"

namespace ixo::manager {

enum class DrawFileKind { Default, Custom };  // "*.ixodb", "*.ixodbc"

struct DrawFileEntry {
    QString fileName;  // base name, e.g. "511.ixodb"
    QString path;      // full path
    QString name, region, custom, id, pick, pool;  // header values as read
    // Region, Name and Custom joined by single blanks, trimmed.
    QString label() const;
};

// The Databases folder of the data root ("<root>/Databases").
QString DatabasesFolder();

// The files of one kind in folder, in ascending file-name order, with their headers.
// Names that are not safe base names are left out.
std::vector<DrawFileEntry> ListDrawFiles(const QString& folder, DrawFileKind kind);

// The entry of the active draw file: the one named activeFileName when listed,
// else the last whose trimmed, lower-cased ID equals activeId's; -1 when none.
int ActiveEntryIndex(const std::vector<DrawFileEntry>& entries, const QString& activeFileName,
                     const QString& activeId);

// The text each entry shows: its label, or its file name when the label is empty;
// entries whose labels are equal get their file name in brackets behind.
QStringList DisplayLines(const std::vector<DrawFileEntry>& entries);

// The recent list after choosing `chosen`: chosen moves to the front, the others
// keep their order; a new name pushes the oldest out (same as the frame's rule).
RecentSlots RecentsAfterChoosing(const RecentSlots& current, const QString& chosen);

// Makes fileName (a draw file of the Databases folder) the active draw file:
// registry DrawFileName, Recents to the front and saved, GetINIDetails.
// False (nothing changed) when the name is not a safe base name or the file is missing.
bool MakeActiveDrawFile(const QString& fileName);

// Why fileName may not be deleted ("" when it may): the default draw file,
// the active draw file, no selection, or an unsafe name.
QString DeleteRefusal(const QString& fileName, const QString& activeFileName);
// Deletes the draw file; false when the name is unsafe or the delete failed.
bool DeleteDrawFile(const QString& folder, const QString& fileName);

// The address Visit Site may open: an http or https address, else "".
QString SiteAddress(const QString& text);

} // namespace ixo::manager
