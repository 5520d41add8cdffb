#pragma once

#include <cstdint>

/// The kinds of ids that the server's messages name and one of the game's tables or rule sets holds. A field of a
/// message says in its field list which kind it names (`io(idOf(IdKind::Item, itemId), count)`), and the table that
/// holds such ids registers in `IdTables` beside its own code: so what must hold for every such field (the level sweep
/// fills each with ids that its table knows) finds the table without a list to keep.
enum class IdKind : uint8_t {
    Item,
    Hero,
    Troop,
    Trap,
    Science,
    Quest,
    LeagueQuest,
    DailyTask,
    Boost,
    Territory,
    LeagueEvent,
    EquipmentPiece,
    /// A building's type; its empty place and the place that the server has not yet sent are types of their own.
    Building,
};

/// Names the kind in a check's report, such as "items".
const char* idKindName(IdKind kind);
