#pragma once

#include <cstdint>

/// What a march is for. One byte in the march messages; the server may send values not named here.
enum class EMarchType : int32_t {
    None = -1,
    Scout = 0,
    Gather = 1,
    AttackMonster = 2,
    AttackCity = 3,
    Trade = 4,
    Reinforce = 5,
    RallyOnCity = 6,
    StationInDominion = 8,
    RallyOnDominion = 9,
    Camp = 11,
    FirstExpedition = 12,
    LastExpedition = 16,

    /// A march on its way home has this added to its type.
    Returning = 100,
    ReturningScout = 100,
    ReturningGather = 101,
    ReturningTrade = 104,
};
