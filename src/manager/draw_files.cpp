/*
 * Lists the draw files of a folder together with the keys of each file's [Game Information]
 * section. It also picks out the active file, builds the lines a list shows, and makes a file
 * active or deletes one. ListDrawFiles produces the vector that ActiveEntryIndex and DisplayLines
 * both index, so their indexes line up. MakeActiveDrawFile stores the chosen name in the settings,
 * then reorders and saves the global Recents, then reloads the header details. DeleteRefusal
 * covers the cases DeleteDrawFile does not check, such as the active file and the file named
 * 511.ixodb.
 */
#include "manager/draw_files.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QUrl>

#include "core/core_state.h"
#include "core/file_access.h"
#include "core/ini.h"
#include "core/ini_details.h"
#include "platform/settings_store.h"

namespace ixo::manager {

namespace {
const QString kInfo = QStringLiteral("Game Information");
}

QString DrawFileEntry::label() const
{
    // Empty parts leave no blank at the edges. For example, with Region empty, " Lotto Extra"
    // trims to "Lotto Extra".
    QString l = region + QLatin1Char(' ') + name;
    if (!custom.isEmpty())
        l += QLatin1Char(' ') + custom;
    return l.trimmed();
}

QString DatabasesFolder()
{
    return DataFolderInfo::Root() + QStringLiteral("Databases");
}

std::vector<DrawFileEntry> ListDrawFiles(const QString& folder, DrawFileKind kind)
{
    std::vector<DrawFileEntry> out;
    const QString suffix = kind == DrawFileKind::Default ? QStringLiteral(".ixodb") : QStringLiteral(".ixodbc");
    QDir dir(folder);
    // The name filter matches without case and sorts by name, and only readable plain files are
    // listed. "*.ixodb" never matches a ".ixodbc" file, so the two kinds stay apart.
    const QStringList names =
        dir.entryList(QStringList{QLatin1Char('*') + suffix}, QDir::Files | QDir::Readable, QDir::Name);
    for (const QString& fileName : names) {
        // The name filter matches without case; keep the exact extension only.
        if (!fileName.endsWith(suffix) || !IsSafeBaseName(fileName))
            continue;
        DrawFileEntry e;
        e.fileName = fileName;
        e.path = dir.filePath(fileName);
        // Only the header section is loaded, so a long draw list is not read for the listing.
        const IniSnapshot ini = IniSnapshot::LoadSection(e.path, kInfo);
        e.name = ini.value(kInfo, QStringLiteral("Name"));
        e.region = ini.value(kInfo, QStringLiteral("Region"));
        e.custom = ini.value(kInfo, QStringLiteral("Custom"));
        e.id = ini.value(kInfo, QStringLiteral("ID"));
        e.pick = ini.value(kInfo, QStringLiteral("Pick"));
        e.pool = ini.value(kInfo, QStringLiteral("Pool"));
        out.push_back(std::move(e));
    }
    return out;
}

int ActiveEntryIndex(const std::vector<DrawFileEntry>& entries, const QString& activeFileName,
                     const QString& activeId)
{
    // A match by file name wins and is returned at once. An empty activeFileName never matches.
    for (size_t i = 0; i < entries.size(); ++i)
        if (!activeFileName.isEmpty() && entries[i].fileName == activeFileName)
            return int(i);
    const QString id = activeId.trimmed().toLower();
    int found = -1;
    // Otherwise IDs are compared trimmed and without case, and the last match is kept. With IDs
    // "511", "7", " 511" and activeId "511", the result is 2.
    for (size_t i = 0; i < entries.size(); ++i)
        if (!id.isEmpty() && entries[i].id.trimmed().toLower() == id)
            found = int(i);
    return found;
}

QStringList DisplayLines(const std::vector<DrawFileEntry>& entries)
{
    // The first pass counts each label so the second can spot labels shared by two or more
    // entries. Two "UK Lotto" entries show as "UK Lotto (1.ixodb)" and "UK Lotto (2.ixodb)".
    QHash<QString, int> seen;
    for (const DrawFileEntry& e : entries)
        ++seen[e.label()];
    QStringList out;
    for (const DrawFileEntry& e : entries) {
        const QString l = e.label();
        if (l.isEmpty())
            out << e.fileName;
        else if (seen.value(l) > 1)
            out << l + QStringLiteral(" (") + e.fileName + QLatin1Char(')');
        else
            out << l;
    }
    return out;
}

RecentSlots RecentsAfterChoosing(const RecentSlots& current, const QString& chosen)
{
    return ReorderRecents(current, chosen);
}

bool MakeActiveDrawFile(const QString& fileName)
{
    // Nothing is stored for a name that is unsafe or not present in the Databases folder.
    if (!IsSafeBaseName(fileName) || !FileExists(DatabasesFolder() + QLatin1Char('/') + fileName))
        return false;
    platform::SaveSetting(RegAppName, QString::fromLatin1(kDataBaseSection), QStringLiteral("DrawFileName"),
                          fileName);
    KeepRecentsForSwitch();  // put back when the load is refused
    // Recents is replaced by the reordered list and saved before GetINIDetails runs.
    Recents = RecentsAfterChoosing(Recents, fileName);
    SaveRecents();
    GetINIDetails();
    return true;
}

QString DeleteRefusal(const QString& fileName, const QString& activeFileName)
{
    // Only the first reason is returned, checked in this order: the named file, no selection, an
    // unsafe name, the active file. So the named file is refused even before the empty check.
    if (fileName == QLatin1String("511.ixodb"))
        return QStringLiteral("Ixo uses the Euro Millions as the default draw\r\n"
                              "You can delete any file but the Euro Millions");
    if (fileName.isEmpty())
        return QStringLiteral("Please select a database from the list to delete.");
    if (!IsSafeBaseName(fileName))
        return QStringLiteral("This file name cannot be deleted: ") + fileName;
    if (fileName == activeFileName)
        return QStringLiteral("This is the active database, you must change to another before you can delete ") +
               fileName;
    return {};
}

bool DeleteDrawFile(const QString& folder, const QString& fileName)
{
    if (!IsSafeBaseName(fileName))
        return false;
    // The file is removed by its name inside folder. A false result covers both an unsafe name and
    // a failed remove.
    return QFile::remove(QDir(folder).filePath(fileName));
}

QString SiteAddress(const QString& text)
{
    const QString t = text.trimmed();
    // Text shorter than seven characters after trimming is refused at once. Longer text must parse
    // in strict mode with an http or https scheme and a host, so text without a scheme gives "".
    // The parsed form is returned, not the typed text.
    if (t.size() < 7)
        return {};
    const QUrl url(t, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
        url.host().isEmpty())
        return {};
    return url.toString();
}

} // namespace ixo::manager
