#include "core/access_rights.h"

#include "core/run_flags.h"

namespace ixo {

bool FoldersGranted = false;
bool FilesGranted = false;
bool ComponentsRegistered = false;

void GrantEveryoneFolders()
{
    IXO_TRACE("Modtect", "GRANTEveryone()");
    if (FoldersGranted)
        return;
    // Nothing is opened to other users; the folders keep the owner's permissions.
    FoldersGranted = true;
}

void GrantEveryoneFiles()
{
    IXO_TRACE("Modtect", "GRANTEveryone()");
    if (FilesGranted)
        return;
    FilesGranted = true;
}

void GrantEveryoneOnDrawFile(const QString& /*fileName*/)
{
    IXO_TRACE("Modtect", "GRANTEveryone()");
}

void ChangeFolderPermissions()
{
    IXO_TRACE("Modtect", "ChangeFolderPermissions()");
    if (ComponentsRegistered)
        return;
    // No components to register here.
    ComponentsRegistered = true;
    GrantEveryoneFiles();
}

void ResetAccessRights()
{
    FoldersGranted = false;
    FilesGranted = false;
    ComponentsRegistered = false;
}

} // namespace ixo
