#pragma once

#include "config/Table.h"

#include <cstdint>
#include <map>
#include <string>

class TableRow;

struct WishingPoolBase {
    unsigned lv = 0;
    unsigned free_times = 0;
};

struct WishingPoolResource {
    unsigned lv = 0;
    /// Wish number, then resource type, to the amount that the wish yields.
    std::map<unsigned, std::map<unsigned, int>> amounts;
};

struct WishingPoolGold {
    unsigned buy_num = 0;
    unsigned need_gold = 0;
};

struct WishingPoolIcon {
    int res = 0;
    std::string icon;
};

/// The wishing pool: free wishes, what each wish yields and what further ones cost.
class CWishingPoolConfig : public Table<CWishingPoolConfig> {
public:
    CWishingPoolConfig() { loadConfig(); }

    const WishingPoolBase* getConfigWishingPoolBase(unsigned level) const { return findRow(m_base, level); }
    const WishingPoolResource* getConfigWishingPoolRes(unsigned level) const { return findRow(m_resources, level); }
    /// Paid wishes beyond the last row cost what that row says.
    const WishingPoolGold* getConfigWishingPoolGold(unsigned paidWish) const;
    /// The price of the paid wish that follows `paidWishesMade` of them: the one rule for what the wish button shows,
    /// what the game asks and what the server charges. Null for a count below 0 or a table without prices.
    const WishingPoolGold* getNextGoldWish(int64_t paidWishesMade) const;
    unsigned getMaxGoldBuyTimes() const { return static_cast<unsigned>(m_gold.size()); }
    /// Wish 0 counts as the first, and one beyond the last as the last.
    int getResourceByWishTimesAndType(unsigned level, unsigned wish, unsigned type) const;
    /// By level, ascending.
    const std::map<unsigned, WishingPoolBase>& getAllBase() const { return m_base; }
    const std::map<unsigned, WishingPoolResource>& getAllResources() const { return m_resources; }
    const WishingPoolIcon* getConfigWishingPoolIconResource(int type) const { return findRow(m_icons, type); }

private:
    /// Reading ends at the first section that is missing or incomplete.
    bool loadConfig();
    bool loadBase(TableRow section);
    bool loadResources(TableRow section);
    bool loadGold(TableRow section);
    bool loadIcons(TableRow section);

    std::map<unsigned, WishingPoolBase> m_base;
    std::map<unsigned, WishingPoolResource> m_resources;
    std::map<unsigned, WishingPoolGold> m_gold;
    std::map<int, WishingPoolIcon> m_icons;
};
