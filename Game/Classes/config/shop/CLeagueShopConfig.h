#pragma once

#include "base/NumberValue.h"
#include "config/Table.h"

#include <map>

struct LeagueShop {
    int ID = 0;
    /// The item sold and its count.
    NumberValue Item{};
    NumberValue Price{};
    NumberValue Science{};
};

/// The goods of the league shop.
class CLeagueShopConfig : public Table<CLeagueShopConfig> {
public:
    CLeagueShopConfig() { init(); }

    const LeagueShop* getShop(int id) const { return findRow(m_entries, id); }
    const std::map<int, LeagueShop>& getAll() const { return m_entries; }

private:
    void init();

    std::map<int, LeagueShop> m_entries;
};
