#include "database/custom_draw_files.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <algorithm>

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
    while (QFileInfo::exists(dir.filePath(CustomDrawFileName(stem, n))))
        ++n;
    return n;
}

QStringList ListCustomDrawFiles(const QString& folder)
{
    QStringList names;
    const QDir dir(folder);
    if (!dir.exists())
        return names;
    const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo& fi : entries)
        if (fi.fileName().endsWith(QLatin1String(kCustomDrawExtension), Qt::CaseInsensitive))
            names << fi.fileName();
    QCollator collator;
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(names.begin(), names.end(),
              [&](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
    return names;
}

} // namespace ixo
