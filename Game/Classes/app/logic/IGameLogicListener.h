#pragma once

#include <cstdint>

enum class E_Game_State : int32_t { NotStarted = 0, Login = 1, Loading = 2, InGame = 3 };

/// Registers with CGameLogic.
class IGameLogicListener {
public:
    virtual ~IGameLogicListener() = default;

    virtual void onGameStateChange(E_Game_State /*oldState*/, E_Game_State /*newState*/) {}
    /// A quick reconnect has begun. If it succeeds, the server sends the player's whole state again.
    virtual void onQuickLogin() {}
};
