/*
 * Loads the two sections of the queue panel, the work queues into a map by type and the boosts
 * into a list in file order. Two static functions translate a queue into the kind of speed-up it
 * takes and the building it belongs to; they use no loaded data.
 */
#include "config/city/QueueConfig.h"

#include "config/TableReader.h"

bool QueueConfig::loadQueueConfig()
{
    const TableFile file(FILE_QUEUE_CONFIG);
    const TableRow queues = file.root().child("BuildQueue");
    // Leaving here also skips the boosts, so without the queue section both containers stay empty.
    if (!queues) {
        return false;
    }
    for (const TableRow row : queues.childrenFrom("list")) {
        const auto type = row.get<QueueType>("ID");
        Stu_QueueCfg& queue = m_queues[type];
        // Both fields come from the same number, which is also the map key, so `getConfigByID` can
        // cast an id straight to the key.
        queue.ID = static_cast<int>(type);
        queue.queueType = type;
        row.read("Title", queue.Title);
        row.read("BtnTid", queue.BtnTid);
        row.read("Icon", queue.Icon);
        row.read("BuildType", queue.BuildType);
    }

    const TableRow boosts = file.root().child("CityPlusQueue");
    for (const TableRow row : boosts.childrenFrom("list")) {
        m_boosts.push_back({row.integer("PlusType"), row.text("NameTid"), row.text("BtnTid"), row.text("Icon")});
    }
    // False here means that only the boost section is absent; the queues read above are kept.
    return static_cast<bool>(boosts);
}

itemSpeedUpType QueueConfig::getItemSpeedType(QueueType queue)
{
    switch (queue) {
    // Both workers share one kind of speed-up, whereas `getBuildingTypeByID` gives them no
    // building.
    case QueueType::FirstWorker:
    case QueueType::SecondWorker:
        return itemSpeedUpType::Building;
    case QueueType::Research:
        return itemSpeedUpType::Research;
    case QueueType::Traps:
        return itemSpeedUpType::Traps;
    case QueueType::Training:
        return itemSpeedUpType::Training;
    case QueueType::Healing:
        return itemSpeedUpType::Healing;
    default:
        return itemSpeedUpType::None;
    }
}

BuildingType QueueConfig::getBuildingTypeByID(QueueType queue)
{
    switch (queue) {
    case QueueType::Research:
        return BuildingType::Research;
    case QueueType::Traps:
        return BuildingType::TrapWorks;
    case QueueType::Training:
        return BuildingType::TroopTraining;
    case QueueType::Healing:
        return BuildingType::Hospital;
    default:
        return BuildingType::None;
    }
}
