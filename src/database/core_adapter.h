#pragma once
// The draw database's calls into the core's game state refresh.
namespace ixo {

// Refreshes DataPaths and CurrentGame from the registry and the draw file header
// (GetINIDetails).
void RefreshGameState();

} // namespace ixo
