/*
 * Reads the server map's view settings, slots and events from XML during construction; look-ups
 * are then answered from the filled maps. The icon section is read before the others because slots
 * and events store an icon path, while their rows give only an icon id. A server number is reduced
 * to a slot on its page when somebody asks.
 */
#include "config/map/CServerMapConfigManager.h"

#include "config/TableReader.h"

#include <cstdlib>

void CServerMapConfigManager::init()
{
    const TableFile file("resource/xml/server_map.xml");
    const TableRow root = file.root();
    if (!root) {
        return;
    }
    readView(root);

    const TableRow iconSection = root.child("icon");
    const TableRow slotSection = root.child("server_info");
    // Slots and events both stay empty when either section is missing, but the view settings read
    // above are kept.
    if (!iconSection || !slotSection) {
        return;
    }
    std::map<int, std::string> icons;
    for (const TableRow row : iconSection.children()) {
        icons[row.integer("id")] = row.text("iconpath");
    }
    m_countPerPage = slotSection.integer("count_per_page");
    for (const TableRow row : slotSection.children()) {
        const int id = row.integer("id");
        m_slots[id] = {id, findValue(icons, row.integer("icon_id"))};
    }
    for (const TableRow row : root.child("event_info").children()) {
        const int id = row.integer("id");
        m_events[id] = {id, row.text("tid"), findValue(icons, row.integer("icon_id"))};
    }
}

void CServerMapConfigManager::readView(TableRow root)
{
    for_scal_max = root.get<float>("for_scal_max");
    for_scal_min = root.get<float>("for_scal_min");
    for_scal_start = root.get<float>("for_scal_start");
    defend_icon_scal = root.get<float>("defend_icon_scal");
    attack_icon_scal = root.get<float>("attack_icon_scal");
    max_count_attack = root.integer("max_count_attack");
    max_count_defend = root.integer("max_count_defend");
    root.read("attack_icon", attack_icon);
    root.read("defend_icon", defend_icon);
    m_heroIds = root.integers("heroid");
}

const ServerMapConfig* CServerMapConfigManager::getServerMapConfig(int serverNumber) const
{
    const int perPage = getCountPerPage();
    // A remainder of 0 means the last slot of a page: with 20 per page, server 20 takes slot 20
    // and server 21 takes slot 1.
    const int slot = serverNumber % perPage;
    return findRow(m_slots, slot != 0 ? slot : perPage);
}

int CServerMapConfigManager::getRandomHero() const
{
    // The empty check also keeps the modulo from dividing by zero.
    return m_heroIds.empty() ? 1 : m_heroIds[std::rand() % m_heroIds.size()];
}
