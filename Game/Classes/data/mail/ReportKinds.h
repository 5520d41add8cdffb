#pragma once

#include "config/enums/AttributeNumber.h"

#include <cstdint>

// The numbers that the bodies of ReportRecords.h carry in their `type`, with the rules that hang on them. A battle
// report and a battle's detail number their kinds each in their own way.

/// What a battle report's `type` says the fight was.
namespace battlereport {

enum Kind : int32_t {
    kCityDefence = 2,
    kTerritoryAttack = 5,
    kTerritoryDefence = 6,
    kCrossKingdomAttack = 7,
    kExpedition = 8,
    kGuardsAttack = 10,
    kCrossKingdomTerritoryAttack = 15,
    kCrossKingdomTerritoryDefence = 16,
};

/// The player's side started the fight: the attacks are the odd kinds, the defences the even ones.
constexpr bool isAttack(int32_t type)
{
    return type % 2 != 0;
}

/// A fight over a territory, whose defender is named by the territory's id.
constexpr bool isTerritoryBattle(int32_t type)
{
    return type == kTerritoryAttack || type == kTerritoryDefence || type == kGuardsAttack ||
           type == kCrossKingdomTerritoryAttack || type == kCrossKingdomTerritoryDefence;
}

/// A fight over a territory of the own kingdom, which outside a war's stages only the territory's capture wins.
constexpr bool isWonByCapture(int32_t type)
{
    return type == kTerritoryAttack || type == kTerritoryDefence || type == kGuardsAttack;
}

/// Whether a defence cost the player none of the soldiers that the city's or the expedition's protection keeps.
constexpr bool hasProtectedSoldiers(int32_t type)
{
    return type == kExpedition || type == kCityDefence;
}

/// A resource of the plunder that a defence lists as lost: the city's food, wood and iron, which the report gives as
/// what the attacker took.
constexpr bool isLostInDefence(int32_t resourceKey)
{
    return resourceKey == static_cast<int32_t>(AttributeNumber::Food) ||
           resourceKey == static_cast<int32_t>(AttributeNumber::Wood) ||
           resourceKey == static_cast<int32_t>(AttributeNumber::Iron);
}

/// An attack is told as a rout when none of its soldiers came back and it killed fewer than one in this many of the
/// defenders.
inline constexpr int32_t kRoutKillsDivisor = 20;

} // namespace battlereport

/// What a battle detail's `type` says of its sides.
namespace battledetail {

enum Kind : int32_t {
    kTerritoryDefends = 3,
    /// A league of the computer sends its guards against a territory.
    kGuardsAttack = 5,
    kMonsterDefends = 8,
};

/// The defender's row stands for a territory, named by its id.
constexpr bool territoryDefends(int32_t type)
{
    return type == kTerritoryDefends || type == kGuardsAttack;
}

} // namespace battledetail
