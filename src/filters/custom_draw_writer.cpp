/*
 * Turns a set of draw lines into a new custom draw file in a folder. ActiveGameCustomHeader
 * gathers the header from CurrentGame and the active file, and CustomDrawStem picks the name stem.
 * CustomDrawFileLines lays out the header keys followed by the draws. SaveCustomDrawFile encodes
 * the lines and writes them under the first free numbered name, moving on whenever a name is
 * already taken.
 */
#include "filters/custom_draw_writer.h"

#include <QDir>
#include <QFile>

#include "core/core_state.h"
#include "core/file_access.h"
#include "core/ini.h"
#include "core/whole_files.h"
#include "database/custom_draw_files.h"
#include "database/draw_file.h"

namespace ixo {

CustomDrawHeader ActiveGameCustomHeader(const QString& activePath, const QString& dateFormat)
{
    CustomDrawHeader h;
    h.id = CurrentGame.DrawID.trimmed();
    h.region = CurrentGame.Region.trimmed();
    h.name = CurrentGame.DrawName.trimmed();
    h.pick = CurrentGame.Pick;
    h.pool = CurrentGame.Pool;
    h.bb1 = CurrentGame.BB1;
    h.bb1Pool = CurrentGame.BB1Pool;
    h.bb2 = CurrentGame.BB2;
    h.bb2Pool = CurrentGame.BB2Pool;
    h.dateFormat = dateFormat;
    if (!activePath.isEmpty()) {
        h.encoding = TextEncodingOfFile(activePath);
        const QString section = QLatin1String(kGameInfoSection);
        // The file is read only when a path is given; with an empty path the encoding and website
        // keep their defaults.
        h.officialWebsite = ReadIni(section, QStringLiteral("OfficialWebsite"), QString(), activePath);
        // An older custom file has no Region key; its name carries the region.
        if (!ReadIni(section, QStringLiteral("Custom"), QString(), activePath).trimmed().isEmpty() &&
            ReadIni(section, QStringLiteral("Region"), QString(), activePath).trimmed().isEmpty())
            h.region.clear();
    }
    return h;
}

QString CustomDrawStem(const QString& drawId)
{
    const QString id = drawId.trimmed();
    // An ID of up to nine ASCII digits is used as is; "1234567890", "12a" or an empty ID gives
    // "Custom".
    bool digits = !id.isEmpty() && id.size() <= 9;
    for (QChar c : id)
        digits = digits && c >= u'0' && c <= u'9';
    return digits ? id : QStringLiteral("Custom");
}

QStringList CustomDrawFileLines(const CustomDrawHeader& h, int n, const QStringList& drawLines)
{
    // Header values are single lines.
    auto clean = [](QString v) {
        // CR and LF become spaces so that a header value cannot spill onto a second line that
        // would read as a new key.
        v.replace(u'\r', u' ');
        v.replace(u'\n', u' ');
        return v.trimmed();
    };
    QStringList lines{QStringLiteral("[Game Information]"),
                      QStringLiteral("ID=") + clean(h.id),
                      QStringLiteral("Name=") + clean(h.name),
                      QStringLiteral("Region=") + clean(h.region),
                      QStringLiteral("Pick=%1").arg(h.pick),
                      QStringLiteral("Pool=%1").arg(h.pool),
                      QStringLiteral("BB1=%1").arg(h.bb1),
                      QStringLiteral("BB1Pool=%1").arg(h.bb1Pool),
                      QStringLiteral("BB2=%1").arg(h.bb2),
                      QStringLiteral("BB2Pool=%1").arg(h.bb2Pool),
                      QStringLiteral("DateFormat=") + clean(h.dateFormat),
                      QStringLiteral("OfficialWebsite=") + clean(h.officialWebsite),
                      QStringLiteral("Custom=%1").arg(n),
                      QStringLiteral("[Draw Start]")};
    lines += drawLines;
    return lines;
}

CustomDrawSave SaveCustomDrawFile(const QString& folder, const QString& stem, const CustomDrawHeader& header,
                                  const QStringList& drawLines)
{
    CustomDrawSave result;
    if (!IsSafeBaseName(stem) || !QDir(folder).exists())
        return result;
    const QDir dir(folder);
    // The whole file is linked to the first free name; a name taken meanwhile
    // moves on to the next. No empty or half file ever stands under the name.
    int n = NextCustomDrawNumber(folder, stem);
    // Stays empty unless a write succeeds, which is how the check after the loop detects that all
    // 1000 names were taken.
    QString target;
    for (int tries = 0; tries < 1000; ++tries, ++n) {
        QString text;
        // The text is rebuilt on every try because the header's Custom= line carries the number n
        // being tried.
        for (const QString& line : CustomDrawFileLines(header, n, drawLines))
            text += line + QLatin1String("\r\n");
        const QByteArray bytes = EncodeFileText(text, header.encoding);
        bool taken = false;
        // Only a failure reported as "name taken" moves on to the next n; any other failure ends
        // the save at once with ok false.
        if (WriteNewFile(dir.filePath(CustomDrawFileName(stem, n)), bytes, &taken)) {
            target = dir.filePath(CustomDrawFileName(stem, n));
            break;
        }
        if (!taken)
            return result;  // the folder cannot be written
    }
    if (target.isEmpty())
        return result;
    result.ok = true;
    result.path = target;
    result.fileName = QFileInfo(target).fileName();
    // The break leaves the loop before ++n runs, so n is the number actually written.
    result.number = n;
    return result;
}

} // namespace ixo
