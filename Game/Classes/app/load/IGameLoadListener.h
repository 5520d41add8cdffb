#pragma once

/// Registers with CGameLoad.
class IGameLoadListener {
public:
    virtual ~IGameLoadListener() = default;

    /// Every manager exists and holds the player's state. The game is entered in the next frame.
    virtual void onComplete() = 0;
};
