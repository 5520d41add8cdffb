/*
 * Serves the one reload manager, which is never deleted, so that listeners destroyed late can
 * still unregister.
 */
#include "app/reload/GameReloadManager.h"

IGameReloaded::~IGameReloaded()
{
    GameReloadManager::getInstance()->Unregister(this);
}

GameReloadManager* GameReloadManager::getInstance()
{
    static auto* const instance = new GameReloadManager;
    return instance;
}
