#include "data/KnownRecords.h"

#include "Engine/core/Log.h"
#include "config/city/CClientBuildingConfigManager.h"
#include "config/city/CTrapConfigManager.h"
#include "config/hero/HeroConfig.h"
#include "config/item/ItemConfig.h"
#include "config/troop/CFariyConfig.h"

#include <limits>

namespace {

const char* nameOf(RecordKind kind)
{
    switch (kind) {
    case RecordKind::Building:
        return "building";
    case RecordKind::Item:
        return "item";
    case RecordKind::Hero:
        return "hero";
    case RecordKind::Soldier:
        return "soldier";
    case RecordKind::Trap:
        return "trap";
    }
    return "unknown";
}

bool holdsBuilding(BuildingType type)
{
    return type == BuildingType::EmptyPlace || type == BuildingType::Uninitialised ||
           CClientBuildingConfigManager::singleton()->getInfo(type, 1) != nullptr;
}

} // namespace

bool tablesHold(RecordKind kind, int64_t type)
{
    if (type < std::numeric_limits<int>::min() || type > std::numeric_limits<int>::max())
        return false;
    const auto id = static_cast<int>(type);
    switch (kind) {
    case RecordKind::Building:
        return holdsBuilding(static_cast<BuildingType>(id));
    case RecordKind::Item:
        return ItemConfig::singleton()->getItemInofByID(id) != nullptr;
    case RecordKind::Hero:
        return HeroConfig::singleton()->getHeroCfgInfoByID(id) != nullptr;
    case RecordKind::Soldier:
        return CFariyConfig::singleton()->getFariyData(id) != nullptr;
    case RecordKind::Trap:
        return CTrapConfigManager::singleton()->getTrap(id) != nullptr;
    }
    return false;
}

void logDroppedRecords(uint16_t messageId, RecordKind kind, size_t dropped, int64_t firstType)
{
    if (dropped == 1) {
        engine::log("message %u: a %s record of type %lld, which the tables do not hold, is dropped", messageId,
                    nameOf(kind), static_cast<long long>(firstType));
    } else {
        engine::log(
            "message %u: %zu %s records of types that the tables do not hold are dropped, the first of type %lld",
            messageId, dropped, nameOf(kind), static_cast<long long>(firstType));
    }
}

bool keepRecord(uint16_t messageId, RecordKind kind, int64_t type)
{
    if (tablesHold(kind, type))
        return true;
    logDroppedRecords(messageId, kind, 1, type);
    return false;
}
