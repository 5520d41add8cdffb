#pragma once

#include "config/Table.h"

#include <map>

struct Trade_Config_Info {
    int lv = 0;
    /// The most that one shipment may weigh.
    int weight = 0;
    /// The tax, in percent.
    int cess = 0;
};

/// The market, through which a player sends resources to members of the league.
class CTradeConfig : public Table<CTradeConfig> {
public:
    CTradeConfig() { loadConfig(); }

    const Trade_Config_Info* getTradeConfigInfo(int level) const { return findRow(m_levels, level); }
    const std::map<int, Trade_Config_Info>& getAllLevels() const { return m_levels; }
    /// The weight of one unit; 0 for a resource without a row.
    int getResourceWeight(int resourceType) const { return findValue(m_weights, resourceType); }

private:
    void loadConfig();

    std::map<int, Trade_Config_Info> m_levels;
    std::map<int, int> m_weights;
};
