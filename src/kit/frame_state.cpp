/*
 * Holds the frame's shared globals (next report title, the six recent draw files, the last wheel's
 * numbers) and the helpers around them. The recent slots are read from and written to the per-user
 * Recents section, reordered when a file is chosen, and snapshotted across a switch to another
 * draw file. The switch helpers need an order: KeepRecentsForSwitch before the load, then
 * ForgetRecentsOfSwitch when it took or PutBackRecentsOfRefusedLoad when it was refused.
 * ResetFrameState returns all of this, the snapshot and the change notice's count included, to
 * start values.
 */
#include "kit/frame_state.h"

#include "kit/change_notice.h"
#include "core/about_info.h"
#include "core/core_state.h"
#include "core/draw_head.h"
#include "core/ini_details.h"
#include "core/file_access.h"
#include "core/ini.h"
#include "platform/settings_store.h"

#include <optional>
#include <utility>

namespace ixo {

QString ReportTitle;
RecentSlots Recents;
QString RecentFilePath;
LastWheelInfo LastWheelReport;

QString VersionText()
{
    return QStringLiteral("Version %1.%2.%3").arg(kVersionMajor).arg(kVersionMinor).arg(kVersionRevision);
}

void ResetFrameState()
{
    ReportTitle.clear();
    Recents = RecentSlots{};
    RecentFilePath.clear();
    ForgetRecentsOfSwitch();
    LastWheelReport = LastWheelInfo{};
    ChangeNotice::Instance().Reset();
}

void PopulateRecents()
{
    // Key "1" fills Recents[0], the most recent slot, through key "6" for Recents[5].
    for (int k = 1; k <= 6; ++k)
        Recents[k - 1] = platform::GetSetting(RegAppName, QStringLiteral("Recents"), QString::number(k));
}

void SaveRecents()
{
    platform::SettingsScope oneSync;
    for (int k = 1; k <= 6; ++k)
        platform::SaveSetting(RegAppName, QStringLiteral("Recents"), QString::number(k), Recents[k - 1]);
}

namespace {
// A function-local static: one snapshot shared by every caller, empty until KeepRecentsForSwitch
// fills it.
std::optional<RecentSlots>& RecentsBeforeSwitch()
{
    static std::optional<RecentSlots> before;
    return before;
}
} // namespace

void KeepRecentsForSwitch()
{
    RecentsBeforeSwitch() = Recents;
}

void ForgetRecentsOfSwitch()
{
    RecentsBeforeSwitch().reset();
}

bool PutBackRecentsOfRefusedLoad()
{
    // std::exchange empties the snapshot whatever follows, so a second call finds nothing and
    // returns false.
    const std::optional<RecentSlots> before = std::exchange(RecentsBeforeSwitch(), std::nullopt);
    // With no snapshot, or a list that did not change since it was taken, nothing is written.
    if (!before || *before == Recents)
        return false;
    Recents = *before;
    SaveRecents();
    return true;
}

RecentSlots ReorderRecents(const RecentSlots& current, const QString& chosen)
{
    // The choice goes to the front; the others keep their order, empty slots
    // close up, and only a new name pushes the oldest entry out.
    RecentSlots s;
    s[0] = chosen;
    size_t n = 1;
    // With current {"a","b","c","d","e","f"}, choosing "c" gives {"c","a","b","d","e","f"};
    // choosing "x" gives {"x","a","b","c","d","e"}, because n reaches 6 before "f".
    for (const QString& entry : current)
        if (n < s.size() && !entry.isEmpty() && entry != chosen)
            s[n++] = entry;
    return s;
}

QString LoadedGameName()
{
    // Each part is trimmed and then the whole, so an empty region and the draw name "Lotto" give
    // "Lotto", not " Lotto".
    return (CurrentGame.Region.trimmed() + QLatin1Char(' ') + CurrentGame.DrawName.trimmed()).trimmed();
}

QString FrameCaption()
{
    return QStringLiteral("Ixoran ") + LoadedGameName();
}

QString RecentCaption(const QString& fileName, QString* fullPath)
{
    const QString name = fileName.trimmed();
    // A refused name returns empty before fullPath is touched.
    if (!IsSafeBaseName(name))
        return {};
    const QString path = DataFolderInfo::Root() + QStringLiteral("Databases/") + name;
    // The path is handed out before the existence check, so a caller learns it even for a missing
    // file.
    if (fullPath)
        *fullPath = path;
    if (!FileExists(path))
        return {};
    if (const DrawFileHead head = ReadDrawFileHead(path); head.opened && head.text() && !head.headerFound)
        return ReadDrawFileGame(path).name;   // no header: named by its file name, as a load names it
    return ReadIni(QStringLiteral("Game Information"), QStringLiteral("Name"), QString(), path).trimmed();
}

} // namespace ixo
