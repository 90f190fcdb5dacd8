/*
 * Writes the built-in default game catalogue to the draw settings path, and refuses while that
 * path is unset.
 */
#include "core/default_catalogue.h"

#include "core/core_state.h"
#include "core/file_access.h"
#include "core/run_flags.h"

namespace ixo {

bool MakeDrawSettingsFile()
{
    IXO_TRACE("ModFileFolderFunctions", "MakeDrawSettingsFile()");
    if (DataPaths.DrawSettingsPath.isEmpty())
        return false;
    return WriteTextLines(DataPaths.DrawSettingsPath, DefaultCatalogueLines());
}

} // namespace ixo
