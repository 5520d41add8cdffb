#pragma once

#include "app/reload/IGameReloaded.h"
#include "base/VectorRegister.h"

/// Tells dialogs and managers, in the order they registered, that the logged-in world is gone.
class GameReloadManager {
public:
    static GameReloadManager* getInstance();

    void Register(IGameReloaded* listener) { m_listeners.RegListener(listener); }
    void Unregister(IGameReloaded* listener) { m_listeners.UnRegListener(listener); }
    void doReloaded() { m_listeners.notifyListeners(&IGameReloaded::OnGameReloaded); }

private:
    VectorRegister<IGameReloaded> m_listeners;
};
