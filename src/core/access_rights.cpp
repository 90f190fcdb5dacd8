#include "core/access_rights.h"

#include "core/run_flags.h"

namespace ixo {

int16_t FoldersGranted = 0;
int16_t FilesGranted = 0;
int16_t ComponentsRegistered = 0;

void GrantEveryoneFolders()
{
    IXO_TRACE("Modtect", "GRANTEveryone()");
    if (FoldersGranted == -1)
        return;
    // Nothing is opened to other users; the folders keep the owner's permissions.
    FoldersGranted = -1;
}

void GrantEveryoneFiles()
{
    IXO_TRACE("Modtect", "GRANTEveryone()");
    if (FilesGranted == -1)
        return;
    FilesGranted = -1;
}

void GrantEveryoneOnDrawFile(const QString& /*fileName*/)
{
    IXO_TRACE("Modtect", "GRANTEveryone()");
}

void ChangeFolderPermissions()
{
    IXO_TRACE("Modtect", "ChangeFolderPermissions()");
    if (ComponentsRegistered == -1)
        return;
    // No components to register here.
    ComponentsRegistered = -1;
    GrantEveryoneFiles();
}

void ResetAccessRights()
{
    FoldersGranted = 0;
    FilesGranted = 0;
    ComponentsRegistered = 0;
}

} // namespace ixo
