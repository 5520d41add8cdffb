#pragma once

#include "config/Table.h"

#include <map>
#include <string>
#include <vector>

class TableRow;

struct ServerMapConfig {
    int id = 0;
    std::string icon;
};

struct ServerEventConfig {
    int id = 0;
    std::string tid;
    std::string icon;
};

/// How the map of all servers looks. Its pages repeat one set of slots.
class CServerMapConfigManager : public Table<CServerMapConfigManager> {
public:
    CServerMapConfigManager() { init(); }

    /// Never 0.
    int getCountPerPage() const { return m_countPerPage != 0 ? m_countPerPage : 1; }
    /// The slot that a server takes on its page.
    const ServerMapConfig* getServerMapConfig(int serverNumber) const;
    const std::map<int, ServerMapConfig>& getAll() const { return m_slots; }
    const ServerEventConfig* getEventConfig(int id) const { return findRow(m_events, id); }
    const std::map<int, ServerEventConfig>& getAllEvent() const { return m_events; }
    /// 1 when the file lists no heroes.
    int getRandomHero() const;

    float for_scal_max = 1.8F;
    float for_scal_min = 1;
    float for_scal_start = 1;
    float attack_icon_scal = 1;
    float defend_icon_scal = 1;
    std::string attack_icon;
    std::string defend_icon;
    int max_count_attack = 100;
    int max_count_defend = 100;

private:
    void init();
    void readView(TableRow root);

    int m_countPerPage = 0;
    std::map<int, ServerMapConfig> m_slots;
    std::map<int, ServerEventConfig> m_events;
    std::vector<int> m_heroIds;
};
