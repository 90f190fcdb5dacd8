/*
 * Defines the shared core records and their reset. DataFolderInfo builds the data folder path
 * under the platform's writable generic data location and lists its subfolders.
 * EndpointTableRecord gives 1-based access to texts 1..12. ResetCoreState returns RegAppName,
 * DataPaths, DataFolderCreated, CurrentGame and EndpointTable to their start values.
 */
#include "core/core_state.h"

#include <QStandardPaths>

namespace ixo {

QString RegAppName = QString::fromLatin1(kRegAppName);
DataFolderInfo DataFolder;
DataPathsRecord DataPaths;
bool DataFolderCreated = false;
CurrentGameRecordType CurrentGame;
EndpointTableRecord EndpointTable;

QString DataFolderInfo::Root()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // With no writable location, empty text is returned and no folder names are appended.
    if (base.isEmpty())
        return QString();
    if (!base.endsWith('/'))
        base += '/';
    // The root always ends in a slash, so the relative names from Tree can be appended directly.
    return base + MakerFolder + '/' + ProductFolder + '/';
}

QStringList DataFolderInfo::Tree()
{
    return {QStringLiteral("Databases"), QStringLiteral("Help"), QStringLiteral("Settings"),
            QStringLiteral("Settings/lang"), QStringLiteral("Plugins"),
            QStringLiteral("Plugins/combinations"), QStringLiteral("Syndicates"),
            QStringLiteral("Wheels")};
}

const QString& EndpointTableRecord::operator[](int i) const
{
    static const QString empty;
    if (i < 1 || i > 12)
        return empty;
    return entries[static_cast<size_t>(i)];
}

QString& EndpointTableRecord::operator[](int i)
{
    static QString sink;
    // Indices outside 1..12 get a scratch string that is cleared on every such access, so writes
    // through them never reach entries.
    if (i < 1 || i > 12) {
        sink.clear();
        return sink;
    }
    return entries[static_cast<size_t>(i)];
}

void ResetCoreState()
{
    RegAppName = QString::fromLatin1(kRegAppName);
    DataPaths = DataPathsRecord{};
    DataFolderCreated = false;
    CurrentGame = CurrentGameRecordType{};
    EndpointTable = EndpointTableRecord{};
}

} // namespace ixo
