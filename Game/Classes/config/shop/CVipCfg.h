#pragma once

#include "config/Table.h"

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

struct Vip_Cfg_Info {
    int Lv = 0;
    /// Points needed to go from this level to the next.
    int VipPoint = 0;
    /// Points gained per day.
    int GetPoint = 0;
    /// The level's buff-effect ids as the file writes them, and as numbers.
    std::string status;
    std::vector<int> effectIds;
    /// The badge's text id and visual effect.
    std::string Txt;
    int Effect = 0;
};

/// The VIP levels and the shop entries that sell points for them.
class CVipCfg : public Table<CVipCfg> {
public:
    CVipCfg() { loadConfig(); }

    const Vip_Cfg_Info* getVipCfgInfo(int level) const { return findRow(m_levels, level); }
    int getCfgSize() const { return static_cast<int>(m_levels.size()); }
    /// Item-shop entry id to the points that one purchase gives.
    const std::map<int, int>& getQuickVipLvUpPointCost() const { return m_pointsByShopEntry; }

private:
    bool loadConfig();

    std::unordered_map<int, Vip_Cfg_Info> m_levels;
    std::map<int, int> m_pointsByShopEntry;
};
