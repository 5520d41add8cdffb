#pragma once

#include <cstdint>

/// What a march is for: the server's numbering, one byte in the march messages. A march on its way home carries its
/// outward type plus `Returning`. The server may send values not named here; they are carried through unchanged.
///
/// Scouting, gathering, the attacks on a monster and on a city, the trade, the reinforcement, the rallies, the station
/// in a dominion and the camp are the game's own words for them. The server gives the others no words of their own:
/// each is named after what the world map does with it (`map/march/MarchKinds.cpp` holds what that is).
enum class EMarchType : int32_t {
    None = -1,
    Scout = 0,
    Gather = 1,
    AttackMonster = 2,
    AttackCity = 3,
    /// A march whose purpose reads "build_operate_btn_20".
    Trade = 4,
    Reinforce = 5,
    /// A member's march to join a rally on a city.
    RallyOnCity = 6,
    /// The rally's attack: it fights at the castle it goes to.
    RallyAttackOnCity = 7,
    StationInDominion = 8,
    /// A member's march to join a rally on a dominion.
    RallyOnDominion = 9,
    /// The rally's attack on a dominion's seat, which lasts a dominion's battle time.
    RallyAttackOnDominion = 10,
    Camp = 11,
    /// The expeditions, whose speed the expedition bonus raises. One sets out for a tile's corner, as for a harbor.
    ExpeditionToHarbor = 12,
    /// The attack on the city that an expedition's search matched: from a tile's corner to fight at a castle.
    ExpeditionAttackOnCity = 13,
    /// A member's march to join a league's mass expedition; it ends beside a castle.
    ExpeditionRally = 14,
    /// To a tile's corner, as the first.
    ExpeditionToCoast = 15,
    /// To fight at a castle.
    ExpeditionAttack = 16,
    /// From a stronghold of the computer to fight at a dominion's seat on the tile it goes to.
    StrongholdAttackOnDominion = 17,
    /// From a stronghold of the computer to fight at a dominion's seat.
    StrongholdAttack = 18,
    /// To stand beside a castle.
    TravelToCity = 19,
    /// To a tile's corner.
    TravelToCoast = 20,
    /// From a tile's corner to fight at a dominion's seat.
    ExpeditionAttackOnDominion = 21,
    /// Two legs that the map draws only on their way home: to a tile's corner, and from one to beside a castle.
    CoastLeg = 22,
    CityLeg = 23,

    /// The expedition kinds, first and last.
    FirstExpedition = ExpeditionToHarbor,
    LastExpedition = ExpeditionAttack,

    /// A march on its way home has this added to its type.
    Returning = 100,
    ReturningScout = Returning + Scout,
    ReturningGather = Returning + Gather,
    ReturningTrade = Returning + Trade,
};

/// The type of the march's way home.
constexpr EMarchType homeOf(EMarchType outward)
{
    return static_cast<EMarchType>(static_cast<int32_t>(outward) + static_cast<int32_t>(EMarchType::Returning));
}

/// A type's number, as the messages carry it.
constexpr int marchNumber(EMarchType type)
{
    return static_cast<int>(type);
}
