#pragma once

#include "config/Table.h"

#include <string>
#include <vector>

/// One kind of city boost.
struct CityPlus {
    struct Item {
        int ItemId = 0;
        /// 0 when no shop sells it.
        int ShopId = 0;
    };

    int PlusType = 0;
    /// Whether a new boost replaces the running one.
    bool Cover = false;
    std::string NameTid;
    std::string TextTid;
    std::string Icon;
    std::string NoteTid;
    std::vector<Item> items;
};

/// The kinds of city boost and the items that grant them.
class CCityPlusConfig : public Table<CCityPlusConfig> {
public:
    CCityPlusConfig() { init(); }

    const std::vector<CityPlus>& getAllConfig() const { return m_boosts; }
    /// The last row of that kind, or null.
    const CityPlus* getCityPlusData(int kind) const;

private:
    void init();

    std::vector<CityPlus> m_boosts;
};
