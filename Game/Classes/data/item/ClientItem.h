#pragma once

#include "config/item/ItemConfig.h"

/// How many of an item the player has.
struct ClientItem {
    /// Returns the item's row, or null for an id that the table lacks.
    const ItemCfgInfo* setItemInfo(int itemId, int itemCount)
    {
        id = itemId;
        count = itemCount;
        info = ItemConfig::singleton()->getItemInofByID(itemId);
        return info;
    }

    bool isOwned() const { return count > 0; }

    int id = 0;
    int count = 0;
    /// Never null in a record of the ItemManager.
    const ItemCfgInfo* info = nullptr;
};
