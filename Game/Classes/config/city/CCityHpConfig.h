#pragma once

#include "config/Table.h"

#include <vector>

/// How a city burns and recovers. Times are in seconds.
struct CityHpCfgInfo {
    /// The gold that puts the fire out.
    int getOutFireGold() const { return OutfireGold.empty() ? 0 : OutfireGold.back(); }

    int BurnTime = 0;
    /// A burning city loses `DeductWear` durability every `DeductTime`.
    int DeductTime = 0;
    int DeductWear = 0;
    /// Otherwise it regains `ReplyWear` every `ReplyTime`.
    int ReplyWear = 0;
    int ReplyTime = 0;
    std::vector<int> OutfireGold;
};

/// The city's durability settings.
class CCityHpConfig : public Table<CCityHpConfig> {
public:
    CCityHpConfig() { loadConfig(); }

    const CityHpCfgInfo& getCityHpCfgInfo() const { return m_info; }

private:
    /// False when the file has no row.
    bool loadConfig();

    CityHpCfgInfo m_info;
};
