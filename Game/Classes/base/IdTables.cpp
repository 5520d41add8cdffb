#include "base/IdTables.h"

#include <algorithm>
#include <mutex>
#include <utility>

namespace {

struct Registered {
    int id;
    IdTables::Table table;
};

std::mutex& registryMutex()
{
    static auto& mutex = *new std::mutex;
    return mutex;
}

/// Made on first use, as the static registrations of other files may run before this file's own statics.
std::vector<Registered>& registry()
{
    static auto& tables = *new std::vector<Registered>;
    return tables;
}

} // namespace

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
    }
    return "ids of an unnamed kind";
}

IdTables::Registration::Registration(Table table)
{
    static int lastId = 0;
    const std::lock_guard lock(registryMutex());
    m_id = ++lastId;
    registry().push_back({m_id, std::move(table)});
}

IdTables::Registration::~Registration()
{
    const std::lock_guard lock(registryMutex());
    std::erase_if(registry(), [this](const Registered& entry) { return entry.id == m_id; });
}

std::vector<IdTables::Table> IdTables::all()
{
    const std::lock_guard lock(registryMutex());
    std::vector<Table> tables;
    tables.reserve(registry().size());
    for (const Registered& entry : registry())
        tables.push_back(entry.table);
    return tables;
}

std::optional<IdTables::Table> IdTables::of(IdKind kind)
{
    const std::lock_guard lock(registryMutex());
    const auto found = std::ranges::find(registry(), kind, [](const Registered& entry) { return entry.table.kind; });
    if (found == registry().end())
        return std::nullopt;
    return found->table;
}
