#include "base/IdTables.h"

#include <limits>
#include <utility>

const char* idKindName(IdKind kind)
{
    switch (kind) {
    case IdKind::Item:
        return "items";
    case IdKind::Hero:
        return "heroes";
    case IdKind::Troop:
        return "troops";
    case IdKind::Trap:
        return "traps";
    case IdKind::Science:
        return "sciences";
    case IdKind::Quest:
        return "quests";
    case IdKind::LeagueQuest:
        return "league quests";
    case IdKind::DailyTask:
        return "daily task kinds";
    case IdKind::Boost:
        return "boosts";
    case IdKind::Territory:
        return "territories";
    case IdKind::LeagueEvent:
        return "league event kinds";
    case IdKind::EquipmentPiece:
        return "pieces of equipment";
    case IdKind::Building:
        return "buildings";
    }
    return "ids of an unnamed kind";
}

std::optional<IdTables::Table> IdTables::of(IdKind kind)
{
    for (Table& table : all())
        if (table.kind == kind)
            return std::move(table);
    return std::nullopt;
}

bool IdTables::holds(IdKind kind, int64_t id)
{
    if (id < std::numeric_limits<int>::min() || id > std::numeric_limits<int>::max())
        return false;
    bool held = false;
    engine::Registry<Table>::visitUntil([&](const Table& table) {
        if (table.kind != kind)
            return false;
        held = table.holds(static_cast<int>(id));
        return true;
    });
    return held;
}
