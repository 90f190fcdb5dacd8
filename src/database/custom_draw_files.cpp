/*
 * Builds custom draw file names and paths, and finds the first number a folder does not yet use.
 */
#include "database/custom_draw_files.h"

#include <QDir>
#include <QFileInfo>

#include "core/core_state.h"

namespace ixo {

QString DatabasesFolderPath()
{
    return DataFolderInfo::Root() + QStringLiteral("Databases/");
}

QString CustomDrawFileName(const QString& stem, int n)
{
    return stem + u'_' + QString::number(n) + QLatin1String(kCustomDrawExtension);
}

int NextCustomDrawNumber(const QString& folder, const QString& stem)
{
    const QDir dir(folder);
    int n = 1;
    // Counts up from 1 and stops at the first gap, so a folder holding only stem_2 gives 1.
    while (QFileInfo::exists(dir.filePath(CustomDrawFileName(stem, n))))
        ++n;
    return n;
}

} // namespace ixo
