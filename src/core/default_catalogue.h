#pragma once
// The default game catalogue (Settings/DrawSettings.ini).
#include <QStringList>
#include <iterator>

namespace ixo {

// The 1,045 lines of the default catalogue, without line ends.
const QStringList& DefaultCatalogueLines();

// Writes the default catalogue to DataPaths.DrawSettingsPath (whole file, CR LF).
// Returns false when it could not be written; nothing is reported to the user.
bool MakeDrawSettingsFile();

} // namespace ixo
