#pragma once

#include "base/NumberValue.h"
#include "config/Table.h"
#include "config/enums/ItemShopType.h"

#include <vector>

inline constexpr const char* XML_FILE_ITEM_SHOP_CFG = "resource/xml/item_shop.xml";

struct ItemShopInfo {
    int ID = 0;
    ITEM_SHOP_TYPE Type = ITEM_SHOP_TYPE::Other;
    /// The town hall level that unlocks the entry.
    int Castle = 0;
    bool hot = false;
    /// An attribute number and an amount.
    NumberValue Price{};
    /// The item sold and its count.
    NumberValue Value{};
};

/// The shops' goods as shipped with the game. The server sends its own when the version differs.
class CItemShopConfig : public Table<CItemShopConfig> {
public:
    CItemShopConfig() { loadConfig(); }

    int getCurItemShopVersion() const { return m_version; }
    const std::vector<ItemShopInfo>& getVecItemshopCfgInfo() const { return m_entries; }

private:
    void loadConfig();

    std::vector<ItemShopInfo> m_entries;
    int m_version = 0;
};
