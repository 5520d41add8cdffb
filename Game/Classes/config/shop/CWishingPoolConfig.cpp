/*
 * Reads the wishing pool's free wishes, yields, gold prices and icons into four maps and answers
 * lookups by level, wish number and resource type. The constructor runs loadConfig, which chains
 * the section readers, so a failed section leaves the maps after it empty. Lookups cap a wish
 * number at the size of its map, which finds the last row only when the numbers run from 1 without
 * gaps.
 */
#include "config/shop/CWishingPoolConfig.h"

#include "base/NumberValue.h"
#include "config/TableReader.h"

#include <algorithm>

bool CWishingPoolConfig::loadConfig()
{
    const TableFile file("resource/xml/wishing_pool.xml");
    const TableRow root = file.root();
    return loadBase(root.child("Base")) && loadResources(root.child("Resource")) && loadGold(root.child("Gold")) &&
           loadIcons(root.child("ResIcon"));
}

bool CWishingPoolConfig::loadBase(TableRow section)
{
    for (const TableRow row : section.children("Level")) {
        if (unsigned level = 0; row.read("lv", level)) {
            m_base[level].lv = level;
            row.read("free_times", m_base[level].free_times);
        }
    }
    return static_cast<bool>(section);
}

bool CWishingPoolConfig::loadResources(TableRow section)
{
    for (const TableRow levelRow : section.children("Level")) {
        unsigned level = 0;
        if (!levelRow.read("lv", level)) {
            continue;
        }
        WishingPoolResource& resources = m_resources[level];
        resources.lv = level;
        for (const TableRow row : levelRow.children("List")) {
            unsigned wish = 0;
            if (!row.read("num", wish)) {
                continue;
            }
            std::map<unsigned, int>& amounts = resources.amounts[wish];
            if (!row.has("data")) {
                // A list without data fails the whole load: the gold and icon sections are then
                // not read, while the levels filled so far stay.
                return false;
            }
            for (const auto& [type, amount] : row.pairs("data")) {
                amounts[static_cast<unsigned>(type)] = amount;
            }
        }
    }
    return static_cast<bool>(section);
}

bool CWishingPoolConfig::loadGold(TableRow section)
{
    for (const TableRow row : section.children("List")) {
        if (unsigned wish = 0; row.read("buy_num", wish)) {
            m_gold[wish].buy_num = wish;
            row.read("need_gold", m_gold[wish].need_gold);
        }
    }
    return static_cast<bool>(section);
}

bool CWishingPoolConfig::loadIcons(TableRow section)
{
    for (const TableRow row : section.children("List")) {
        if (int resource = 0; row.read("res", resource)) {
            m_icons[resource].res = resource;
            row.read("icon", m_icons[resource].icon);
        }
    }
    return static_cast<bool>(section);
}

const WishingPoolGold* CWishingPoolConfig::getConfigWishingPoolGold(unsigned paidWish) const
{
    // With 5 price rows, paid wish 8 becomes 5 and gets the fifth row.
    return findRow(m_gold, std::min(paidWish, getMaxGoldBuyTimes()));
}

const WishingPoolGold* CWishingPoolConfig::getNextGoldWish(int64_t paidWishesMade) const
{
    if (paidWishesMade < 0)
        return nullptr;
    const int64_t rows = getMaxGoldBuyTimes();
    // Capped in 64 bits before the cast, so a huge count cannot wrap to a small row. With 5 rows,
    // 2 paid wishes give row 3 and 5 give row 5; an empty table asks for row 0.
    const int64_t next = paidWishesMade < rows ? paidWishesMade + 1 : rows;
    return getConfigWishingPoolGold(static_cast<unsigned>(next));
}

int CWishingPoolConfig::getResourceByWishTimesAndType(unsigned level, unsigned wish, unsigned type) const
{
    const auto& wishes = findRowOrEmpty(m_resources, level).amounts;
    // With 10 listed wishes, 0 becomes 1 and 12 becomes 10. An unknown level lists none, so the
    // number falls to 0.
    const unsigned listed = std::min(std::max(wish, 1U), static_cast<unsigned>(wishes.size()));
    return findValue(findRowOrEmpty(wishes, listed), type);
}
