/*
 * Refreshes a bonus source's ids, and in game has CLogicStateManager fold all sources together
 * again.
 */
#include "data/player/ILogicState.h"

#include "app/logic/CGameLogic.h"
#include "data/player/CLogicStateManager.h"

void ILogicState::onChange()
{
    calculateState();
    if (CGameLogic::singleton()->isGameState())
        CLogicStateManager::singleton()->synchronization();
}

std::vector<int>& ILogicState::getClearVec()
{
    // Emptied first, so that a refill does not repeat ids.
    m_effectIds.clear();
    return m_effectIds;
}
