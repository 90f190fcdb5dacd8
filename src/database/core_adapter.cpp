/*
 * Passes the database's game-state refresh on to RefreshActiveGame.
 */
#include "database/core_adapter.h"

#include "core/ini_details.h"

namespace ixo {

void RefreshGameState()
{
    RefreshActiveGame();
}

} // namespace ixo
