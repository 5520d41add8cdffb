#pragma once

#include <cstdint>

/// The entries of the world map's ring menus.
enum class eMapOperation : int32_t {
    OwnProfile = 1,
    Camp = 2,
    Gather = 4,
    RecallTroops = 5,
    Attack = 6,
    PlayerProfile = 7,
    CityBoosts = 8,
    EnterCity = 9,
    Reinforce = 10,
    Trade = 11,
    Scout = 12,
    Rally = 13,
    HolderProfile = 14,
    SpeedUpMarch = 15,
    MarchDetails = 16,
    MoveCity = 18,
    Information = 20,
    RecallMarch = 21,
    UpgradeDominion = 22,
    DominionMembers = 23,
    DefendDominion = 24,
    DominionDetails = 25,
    MarchMenu = 26,
    GoToTarget = 27,
    GoToOrigin = 28,
    Expeditions = 29,
    Train = 30,
    DominionNews = 31,
    Migrate = 33,
    RealmClosed = 34,
};

/// Picks the colour of a march line.
enum class eMapMarchType : int32_t {
    Own = 1,
    Other = 2,
    Hostile = 3,
    /// On the server map: a line that starts at the player's server.
    FromOwnServer = 4,
    FromOtherServer = 5,
    League = 6,
};

/// Picks the line-up in which a march fights its target.
enum class eMapMarchLine : int32_t {
    Monster = 1,
    Castle = 2,
    DominionKind4 = 3,
    DominionKind3 = 4,
    DominionKind2 = 5,
    DominionKind1 = 6,
};

/// The button of a row in the march panel.
enum class eMapMarchOperation : int32_t {
    SpeedUp = 1,
    Recall = 2,
    QuitRally = 4,
};
