#pragma once
// Shared state of the window frame and its report windows (no widget types).
#include <QString>
#include <array>

#include "core/date_choice.h"

namespace ixo {

// Caption of the next report window; the save dialog builds its proposed name from it.
extern QString ReportTitle;

// Six remembered draw file names (base names in the Databases folder); index 0 is
// slot 1, the most recent; "" marks an empty slot.
using RecentSlots = std::array<QString, 6>;
extern RecentSlots Recents;
// Full path of the draw file whose header the recent-draws menu read last.
extern QString RecentFilePath;

// "Version 6.0.8" (release numbers of core/about_info.h).
QString VersionText();

// The loaded game as the frame and the database window name it: its region and
// its name ("United Kingdom Euro Millions"), the name alone without a region.
QString LoadedGameName();
// The frame's caption: "Ixoran " and the loaded game's name.
QString FrameCaption();

// Resets everything above to its start value (tests).
void ResetFrameState();

// Fills Recents from the per-user section Recents (values "1" to "6").
void PopulateRecents();
// Writes Recents to the per-user section Recents.
void SaveRecents();
// A switch to another draw file is under way: Recents as they are now are
// kept until its load ends. A load that took forgets them; a refused load puts
// them back (and saves them), so a file that was not loaded does not enter the
// list. PutBackRecentsOfRefusedLoad is true when it changed Recents.
void KeepRecentsForSwitch();
void ForgetRecentsOfSwitch();
bool PutBackRecentsOfRefusedLoad();
// The list after choosing `chosen`: chosen on top, the other entries in their
// order behind it (exact comparison), empty slots last; only a name not yet in
// the list pushes the sixth entry out. Pure.
RecentSlots ReorderRecents(const RecentSlots& current, const QString& chosen);
// Caption of a recent entry: the trimmed Name of the file's [Game Information]
// (empty when the file or the name is missing). Refuses names with separators.
QString RecentCaption(const QString& fileName, QString* fullPath = nullptr);

} // namespace ixo

namespace ixo {
// Tickets, pick and pool of the wheel whose report was written last; the save
// dialog names a report with an empty title after them.
struct LastWheelInfo {
    int tickets = 0;
    int pick = 0;
    int pool = 0;
};
extern LastWheelInfo LastWheelReport;
} // namespace ixo
