#pragma once

/// The items that the player owns.
class ItemManager {
public:
    static ItemManager* singleton();

    int getItemCount(int itemId) const;
};
