#pragma once

#include "config/Table.h"
#include "config/enums/ItemType.h"

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

struct ItemCfgInfo {
    /// A campaign stage that drops the item, as it is named to the player.
    struct PveDrop {
        int chapter = 0;
        int stage = 0;
        int difficulty = 0;

        bool operator==(const PveDrop&) const = default;
    };

    /// The description together with where the item comes from.
    std::string getDepictText() const;

    int Id = 0;
    std::string NameID;
    std::string DepictID;
    std::string OriginID;
    std::string IconFile;
    /// Drawn behind and in front of the icon.
    std::string qualityImage;
    std::string qualityBeforeImage;
    std::string Txt;
    ItemType Type = ItemType::None;
    int SubType = 0;
    int Value = 0;
    int Time = 0;
    ItemUseMode Use = ItemUseMode::NotUsable;
    int UseLevel = 0;
    int DelLevel = 0;
    int TidyOrder = 0;
    int Goto = 0;
    int Price = 0;
    /// The storage that holds the item.
    int System = 0;
    int Quality = 0;
    int Hero = 0;
    int sellType = 0;
    int sellValue = 0;
    ItemUseType Bag = ItemUseType::All;
    int ToItem = 0;
    /// "item,count;...": what the item is composed from.
    std::string Compose;
    /// The ','-separated kinds of place where it can be had.
    std::string DropDoad;
    std::vector<PveDrop> DropPVE;
    /// The stage id of each entry of `DropPVE`.
    std::vector<int> DropPVEID;
    int QualityWeight = 0;
};

/// Every item that the player can own.
class ItemConfig : public Table<ItemConfig> {
public:
    static constexpr const char* CONFIG_FILE_PATH = "resource/xml/item.xml";

    ItemConfig() { onLoadConfig(); }

    /// Replaces every row.
    void initialize();

    const ItemCfgInfo* getItemInofByID(int id) const { return findRow(m_items, id); }
    const std::map<int, ItemCfgInfo>& getAllItemMap() const { return m_items; }
    /// Copies of the matching rows, in file order.
    std::vector<ItemCfgInfo> getItemByTypeAndSubType(ItemType type, int subType) const;

private:
    void onLoadConfig();

    std::map<int, ItemCfgInfo> m_items;
    std::unordered_map<ItemType, std::vector<ItemCfgInfo>> m_byType;
};
