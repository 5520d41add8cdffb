/*
 * Keeps the latest server reports on territories in two maps and one record, which the handlers
 * registered in init() fill. The request methods only send; nothing changes until an answer
 * arrives. Building states have to come before offices can be asked for, since reqOfficialInfo()
 * walks the building map.
 */
#include "data/league/LeagueDominionDataManager.h"

#include "base/ServerStores.h"
#include "config/dominion/CDominionConfig.h"
#include "net/MessageSubject.h"

#include <limits>

namespace {

/// Whether the territory is one of the tables': the stores keyed by territory keep no other.
bool isTablesTerritory(uint32_t id)
{
    // The maps' keys are 16 bits wide, so the range is tested first: an id of 65537 would
    // otherwise be cut down to key 1.
    return id <= std::numeric_limits<uint16_t>::max() && CDominionConfig::singleton()->getConfig(static_cast<int>(id));
}

} // namespace

void LeagueDominionDataManager::init()
{
    MessageSubject* const hub = MessageSubject::singleton();
    hub->registerListener(this, &LeagueDominionDataManager::onSyncDominionBuildInfo);
    hub->registerListener(this, &LeagueDominionDataManager::onSyncAllDominionBuildInfo);
    hub->registerListener(this, &LeagueDominionDataManager::onSyncDominionBuildPlayerInfo);
    hub->registerListener(this, &LeagueDominionDataManager::onSyncDominionOfficialInfo);
}

void LeagueDominionDataManager::OnGameReloaded()
{
    // Only this flag is reset; the record's other fields stay until the next message replaces it
    // whole.
    m_buildPlayer.critical = false;
    m_buildings.clear();
    m_offices.clear();
}

void LeagueDominionDataManager::reqDominionInfo() const
{
    sendMessage(CMSG_QUERY_DOMINION_INFO{});
}

void LeagueDominionDataManager::reqBuildInfo() const
{
    sendMessage(CMSG_ALL_DOMINION_BUILD_INFO_REQUEST{});
}

void LeagueDominionDataManager::reqOfficialInfo() const
{
    for (const auto& [id, building] : m_buildings) {
        CMSG_QUERY_DOMINION_OFFICIAL_INFO query;
        query.dominionId = id;
        sendMessage(query);
    }
}

uint32_t LeagueDominionDataManager::reqBuildUpContext(uint32_t value)
{
    // The first call returns 1 and leaves 2 for the next.
    const uint32_t context = m_nextContext++;
    m_contexts[context] = value;
    return context;
}

void LeagueDominionDataManager::onSyncDominionBuildInfo(const CMSG_DOMINION_BUILD_INFO& message)
{
    if (isTablesTerritory(message.dominion.dominionId))
        m_buildings[message.dominion.dominionId] = message.dominion;
}

void LeagueDominionDataManager::onSyncAllDominionBuildInfo(const CMSG_ALL_DOMINION_BUILD_INFO_RETURN& message)
{
    // The full list replaces the map, so a territory missing from it stops counting as the own
    // league's.
    m_buildings.clear();
    for (const BuildingState& building : message.dominions) {
        if (isTablesTerritory(building.dominionId))
            m_buildings[building.dominionId] = building;
    }
}

void LeagueDominionDataManager::onSyncDominionBuildPlayerInfo(const CMSG_DOMINION_BUILD_PLAYER_INFO& message)
{
    m_buildPlayer = message;
}

void LeagueDominionDataManager::onSyncDominionOfficialInfo(const CMSG_SYNC_DOMINION_OFFICIAL_INFO& message)
{
    if (!isTablesTerritory(message.dominionId))
        return;
    // The entry is created even for an empty list, so a territory without office holders is still
    // present in the map.
    std::vector<SDominionOfficialInfoBase>& offices = m_offices[static_cast<uint16_t>(message.dominionId)];
    offices = message.offices;
    keepTheFirst(offices, kMostServerRecords);
}
