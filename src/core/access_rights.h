#pragma once
// Access rights and component registration. On this platform nothing is granted
// or registered: files keep the owner's default permissions. The procedures keep
// their once-per-run flags and trace lines.
#include <QString>
#include <cstdint>

namespace ixo {

extern bool FoldersGranted;
extern bool FilesGranted;
extern bool ComponentsRegistered;

void GrantEveryoneFolders();
void GrantEveryoneFiles();
void GrantEveryoneOnDrawFile(const QString& fileName);
void ChangeFolderPermissions();

// The three flags back to clear.
void ResetAccessRights();

} // namespace ixo
