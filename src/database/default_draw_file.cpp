/*
 * Holds the default draw file as a fixed header and draw list, decides whether a file counts as
 * the user's draw file, and writes the default when no usable one is active.
 * CheckDatabaseFileExsists runs its check once per run through DrawFileChecked and hands over to
 * MakeDatabaseFile. MakeDatabaseFile writes the default under kDefaultDrawFileName beside the
 * active path, points DataPaths at it, tells the user, and saves the paths in settings. Both rely
 * on IsUserDrawFile, so a file that holds draws or cannot be read is never written over.
 * RefreshGameState follows each change of DataPaths so that CurrentGame matches the active file.
 */
#include "database/default_draw_file.h"

#include <QFile>
#include <QFileInfo>

#include "core/core_state.h"
#include "core/file_access.h"
#include "core/line_ends.h"
#include "core/text_files.h"
#include "core/run_flags.h"
#include "database/core_adapter.h"
#include "database/draw_file.h"
#include "platform/messages.h"
#include "platform/settings_store.h"

namespace ixo {

// Set before any check runs, so a second call in the same run returns at once even when the first
// wrote nothing.
bool DrawFileChecked = false;

namespace {

// Written after the header, in the order shown.
const char* const kDefaultDraws[] = {
        "29 30 36 37 48 01 06 02/01/09 Fri",
        "07 15 22 28 48 01 04 09/01/09 Fri",
        "03 17 22 49 50 03 06 16/01/09 Fri",
        "32 33 36 40 49 02 08 23/01/09 Fri",
        "04 29 34 35 46 05 08 30/01/09 Fri",
        "10 20 30 36 40 03 05 06/02/09 Fri",
        "22 33 36 40 42 01 02 13/02/09 Fri",
        "09 12 13 14 48 01 02 20/02/09 Fri",
        "05 09 37 44 45 06 09 27/02/09 Fri",
        "13 17 19 25 35 05 06 06/03/09 Fri",
        "12 24 26 36 42 01 04 13/03/09 Fri",
        "12 16 23 31 35 04 06 20/03/09 Fri",
        "25 33 36 38 42 06 07 27/03/09 Fri",
        "02 20 24 32 46 01 09 03/04/09 Fri",
        "09 14 16 37 46 02 04 10/04/09 Fri",
        "04 07 21 44 47 01 05 17/04/09 Fri",
        "04 14 21 24 41 05 08 24/04/09 Fri",
        "05 19 31 38 47 03 05 01/05/09 Fri",
        "04 23 24 29 31 08 09 08/05/09 Fri",
        "08 18 19 20 42 05 09 15/05/09 Fri",
        "04 13 14 33 43 01 06 22/05/09 Fri",
        "02 05 30 37 47 03 06 29/05/09 Fri",
        "11 19 26 35 40 02 05 05/06/09 Fri",
        "06 14 16 34 50 04 06 12/06/09 Fri",
        "04 16 17 20 29 05 07 19/06/09 Fri",
        "06 11 21 30 39 02 08 26/06/09 Fri",
        "21 29 34 46 47 06 08 03/07/09 Fri",
        "06 16 20 42 46 01 06 10/07/09 Fri",
        "02 08 17 32 50 03 07 17/07/09 Fri",
        "14 15 25 35 47 05 09 24/07/09 Fri",
        "05 09 20 21 26 03 06 31/07/09 Fri",
        "10 20 22 24 31 02 07 07/08/09 Fri",
        "05 08 24 30 49 03 09 14/08/09 Fri",
        "04 07 16 31 42 03 05 21/08/09 Fri",
        "08 36 37 41 49 05 07 28/08/09 Fri",
        "06 09 20 38 39 03 09 04/09/09 Fri",
        "12 15 35 42 43 04 06 11/09/09 Fri",
        "06 16 30 38 41 02 04 18/09/09 Fri",
        "06 17 18 21 34 03 09 25/09/09 Fri",
        "22 23 24 29 44 01 05 02/10/09 Fri",
        "07 11 29 46 50 04 07 09/10/09 Fri",
        "12 23 30 31 47 03 04 16/10/09 Fri",
        "06 18 20 29 31 02 08 23/10/09 Fri",
        "09 33 35 38 40 02 06 30/10/09 Fri",
        "11 19 34 43 45 05 09 06/11/09 Fri",
        "13 15 25 26 32 03 04 13/11/09 Fri",
        "05 09 28 43 47 02 09 20/11/09 Fri",
        "05 08 13 15 33 08 09 27/11/09 Fri",
        "18 19 25 30 44 01 03 04/12/09 Fri",
        "20 41 43 44 46 02 09 11/12/09 Fri",
        "14 30 32 35 49 03 08 18/12/09 Fri",
        "04 05 14 17 34 03 05 25/12/09 Fri",
        "09 22 24 27 36 05 07 01/01/10 Fri",
        "04 05 14 44 46 08 09 08/01/10 Fri",
        "11 26 29 49 50 04 07 15/01/10 Fri",
        "04 22 27 36 44 07 09 22/01/10 Fri",
        "09 17 30 39 43 05 07 29/01/10 Fri",
        "34 35 38 39 46 03 04 05/02/10 Fri",
        "01 05 18 38 45 04 06 12/02/10 Fri",
        "12 31 37 38 43 02 03 19/02/10 Fri",
        "07 11 18 29 42 06 07 26/02/10 Fri",
        "12 18 19 43 49 03 09 05/03/10 Fri",
        "01 26 33 36 46 06 07 12/03/10 Fri",
        "10 28 30 38 39 02 07 19/03/10 Fri",
        "08 16 18 37 43 02 06 26/03/10 Fri",
        "12 18 24 26 45 04 05 02/04/10 Fri",
        "07 21 23 24 44 03 04 09/04/10 Fri",
        "09 11 17 26 40 03 09 16/04/10 Fri",
        "03 07 08 43 46 06 08 23/04/10 Fri",
        "06 22 24 25 36 03 08 30/04/10 Fri",
        "03 06 15 21 32 07 09 07/05/10 Fri",
        "01 17 31 43 47 02 03 14/05/10 Fri",
        "07 19 30 38 50 04 07 21/05/10 Fri",
        "04 09 31 32 33 03 07 28/05/10 Fri",
        "04 17 34 40 42 04 09 04/06/10 Fri",
        "02 22 24 36 44 01 02 11/06/10 Fri",
        "02 29 31 32 38 01 04 18/06/10 Fri",
        "01 08 18 28 31 08 09 25/06/10 Fri",
        "12 13 36 41 46 01 08 02/07/10 Fri",
        "09 24 37 39 49 03 09 09/07/10 Fri",
        "38 39 45 46 49 07 08 16/07/10 Fri",
        "04 13 35 37 46 03 09 23/07/10 Fri",
        "03 04 11 28 39 02 08 30/07/10 Fri",
        "13 25 28 29 42 04 05 06/08/10 Fri",
        "04 09 15 21 47 02 07 13/08/10 Fri",
        "05 27 31 40 42 01 06 20/08/10 Fri",
        "01 06 13 30 49 01 09 27/08/10 Fri",
        "13 24 26 47 49 04 08 03/09/10 Fri",
        "17 21 35 41 45 01 05 10/09/10 Fri",
};

// Ends with the "[Draw Start]" line, so every line of kDefaultDraws that follows it falls inside
// the draw section.
const char* const kDefaultHeader[] = {
    "[Game Information]",
    "ID=511",
    "Region=United Kingdom",
    "Name=Euro Millions",
    "Pick=5",
    "Pool=50",
    "BB1=1",
    "BB2=1",
    "DateFormat=DD/MM/YY",
    "OfficialWebsite=https://www.national-lottery.co.uk/results/euromillions/draw-history",
    "[Draw Start]",
};

} // namespace

// The header comes first and the draws follow: 11 header lines plus 89 draw lines make the 100
// that reserve expects. fromLatin1 keeps these ASCII lines exactly as written.
QStringList DefaultDrawFileLines()
{
    QStringList lines;
    lines.reserve(100);
    for (const char* l : kDefaultHeader)
        lines.append(QString::fromLatin1(l));
    for (const char* l : kDefaultDraws)
        lines.append(QString::fromLatin1(l));
    return lines;
}

namespace {

// An empty name gives an empty text, which lets callers pass QString() to leave this line out.
// present chooses "holds no draws" over "was not found", and the closing "\r\n" starts the
// following text on its own line.
QString MissingDrawFileText(const QString& missing, bool present)
{
    if (missing.isEmpty())
        return QString();
    return QStringLiteral("The draw file ") + missing +
           (present ? QStringLiteral(" holds no draws.\r\n") : QStringLiteral(" was not found.\r\n"));
}

} // namespace

// For example, missing "7.ixodb" that is absent gives "The draw file 7.ixodb was not found."
// first, and the text ends with "The active draw file is now 511.ixodb.".
QString DefaultDrawFileRebuiltText(const QString& missing, bool present)
{
    return MissingDrawFileText(missing, present) +
           QStringLiteral("Ixo had to rebuild the default draw Euromillions \r\n"
                          "We recommend you use the live update to bring the file up to date \r\n"
                          "The active draw file is now ") +
           QLatin1String(kDefaultDrawFileName) + u'.';
}

QString DefaultDrawFileTakenText(const QString& missing, bool present)
{
    return MissingDrawFileText(missing, present) + QStringLiteral("The active draw file is now the default draw ") +
           QLatin1String(kDefaultDrawFileName) + u'.';
}

// An empty path or an absent file gives false. Otherwise every field ReadDrawFileFields yields is
// trimmed and compared with the draw start marker, ignoring case.
bool DrawFileHasDrawSection(const QString& path)
{
    if (path.isEmpty() || !FileExists(path))
        return false;
    const std::optional<QStringList> fields = ReadDrawFileFields(path);
    if (!fields)
        return true;  // unreadable: never treat it as replaceable
    for (const QString& f : *fields)
        if (f.trimmed().compare(QLatin1String(kDrawStartMarker), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool IsUserDrawFile(const QString& path)
{
    if (path.isEmpty() || !FileExists(path))
        return false;
    // Regular files only (a named pipe would wait for a writer); unreadable
    // files are never treated as replaceable.
    if (!QFileInfo(path).isFile())
        return true;
    QFile file(path);
    if (!OpenTextFile(file))
        return true;  // unreadable, or no text: never replaced
    // Lines are read up to the first one that is no header line, so a large
    // draw file costs no more than its header.
    bool user = false;
    // Returning true goes on to the next line and false stops the read.
    const bool read = ReadTextLines(file, [&](QByteArrayView raw) {
        // Each raw line is decoded before the tests below, so trimming and the character checks
        // work on text, not bytes.
        const QString text = DecodeDrawText(raw.toByteArray());
        const QStringView line = QStringView(text).trimmed();
        // Blank lines, ";" comment lines and key=value lines are header lines, so reading goes on.
        if (line.isEmpty() || line.startsWith(u';') || line.contains(u'='))
            return true;
        // A bracketed section name goes on too, unless it is the draw start marker, which marks
        // the file as the user's. For example, "[Game Information]" goes on and "[draw start]"
        // stops with user set.
        if (line.startsWith(u'[') && line.endsWith(u']') &&
            line.compare(QLatin1String(kDrawStartMarker), Qt::CaseInsensitive) != 0)
            return true;
        user = true;
        return false;
    });
    // When ReadTextLines reports that it failed, the file is kept as the user's as well.
    return user || !read;
}

void CheckDatabaseFileExsists(const QString& path)
{
    IXO_TRACE("ModDatabases", QStringLiteral("CheckDatabaseFileExsists(") + path + u')');
    if (DrawFileChecked)
        return;
    // Marked before the checks, so even a run that returns early below counts as checked.
    DrawFileChecked = true;
    // Both the given path and the stored DataBasePath are tried, and user draws in either one skip
    // the rebuild.
    if (IsUserDrawFile(path) || IsUserDrawFile(DataPaths.DataBasePath))
        return;
    // Reloads DataPaths and CurrentGame first, so MakeDatabaseFile reads the current DataBasePath.
    RefreshGameState();
    MakeDatabaseFile();
}

bool MakeDatabaseFile(const QString& why)
{
    IXO_TRACE("ModDatabases", "MakeDatabaseFile()");
    const QString target = DataPaths.DataBasePath;
    // A draw file of the user is replaced only when it cannot be used (why), and
    // then only as the active file: it is never written over. So is a folder that
    // stands in its place.
    if (target.isEmpty() || (why.isEmpty() && (QFileInfo(target).isDir() || IsUserDrawFile(target))))
        return false;
    // The default draws go under their own name only: under the missing file's
    // name they would list a second game 511 beside the default file.
    const QFileInfo where(target);
    // For example, a target of ".../Databases/7.ixodb" gives missing "7.ixodb" and own
    // ".../Databases/511.ixodb".
    const QString missing = where.fileName();
    const bool present = where.isFile();
    const QString name = QLatin1String(kDefaultDrawFileName);
    const QString own = where.path() + u'/' + name;
    // With a reason given, a target that already has the default's name has nothing to switch to,
    // so nothing changes.
    if (!why.isEmpty() && own == target)
        return false;
    // A user draw file that already has the default's name is adopted as it is, and the default is
    // then not written.
    const bool taken = own != target && IsUserDrawFile(own);
    const bool written = !taken && WriteTextLines(own, DefaultDrawFileLines());
    // DataPaths switch only when a file now stands under own; a failed write leaves them pointing
    // at the target.
    if (written || taken) {
        DataPaths.DrawFileName = name;
        DataPaths.DataBasePath = own;
    }
    // On a first start nothing was lost; a file that cannot be used is always told.
    const QString cause = why.isEmpty() ? MissingDrawFileText(missing, present) : why + QStringLiteral("\r\n");
    // The message is left out only when DataFolderCreated is set and no reason was given.
    if ((written || taken) && (!DataFolderCreated || !why.isEmpty()))
        platform::MsgBox(cause + (taken ? DefaultDrawFileTakenText(QString()) : DefaultDrawFileRebuiltText(QString())),
                         platform::MsgButtons::Ok, platform::MsgIcon::None, QString::fromLatin1(kApplicationTitle));
    // This and the saves below run whatever happened above, failed write included, and they store
    // DataPaths as they now stand.
    CurrentGame.DateFormat = QStringLiteral("DD/MM/YY");
    platform::SaveSetting(RegAppName, QStringLiteral("DataBase"), QStringLiteral("DrawFileName"),
                          DataPaths.DrawFileName);
    platform::SaveSetting(RegAppName, QStringLiteral("DataBase"), QStringLiteral("DataBasePath"),
                          DataPaths.DataBasePath);
    // The refresh comes after the saves, so CurrentGame follows the new paths and DrawName is read
    // from it afterwards.
    RefreshGameState();
    // The name of the game now active (a file replaced may have named only itself).
    platform::SaveSetting(RegAppName, QStringLiteral("DataBase"), QStringLiteral("DrawName"),
                          CurrentGame.DrawName);
    // Only a write gives true: adopting a file under the default name switches to it but still
    // returns false.
    return written;
}

} // namespace ixo
