#pragma once

/// Something that holds the state of a login and must forget it at a soft restart.
/// It registers with GameReloadManager, and leaves by itself when it dies.
class IGameReloaded {
public:
    virtual ~IGameReloaded();

    virtual void OnGameReloaded() = 0;
};
