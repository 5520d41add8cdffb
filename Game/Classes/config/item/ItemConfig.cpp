/*
 * Loads the item table into a map by id and into a second map that holds copies of the same rows
 * grouped by type. The quality pictures are read first, into a temporary map, and joined to each
 * item by its Quality before the copy is made. Descriptions are composed on demand from the text,
 * equipment and hero tables. The lookup by id also serves as the registered check for item ids.
 */
#include "config/item/ItemConfig.h"

#include "base/IdTables.h"

#include "config/TableLists.h"
#include "config/equip/HeroEquipConfig.h"
#include "config/hero/HeroConfig.h"
#include "config/text/TextConfigManager.h"

namespace {

struct QualityImages {
    std::string image;
    std::string beforeImage;
};

void appendPveDrops(TableRow row, std::vector<ItemCfgInfo::PveDrop>& drops)
{
    // Every entry ends in ';', so what follows the last one is not an entry.
    std::vector<std::vector<int>> entries = row.groups("DropPVE");
    // Three groups give two drops. Comparing i + 1 avoids size() - 1, which would wrap around for
    // an empty list.
    for (size_t i = 0; i + 1 < entries.size(); ++i) {
        std::vector<int>& numbers = entries[i];
        // Missing numbers become 0 and surplus ones are dropped, so the three reads below stay
        // within the vector.
        numbers.resize(3);
        drops.push_back({numbers[0], numbers[1], numbers[2]});
    }
}

void readItem(TableRow row, const std::string& imagePath, ItemCfgInfo& item)
{
    row.read("NameID", item.NameID);
    row.read("DepictID", item.DepictID);
    row.read("OriginID", item.OriginID);
    item.IconFile = imagePath + row.text("IconFile");
    row.read("Txt", item.Txt);
    row.read("Type", item.Type);
    row.read("SubType", item.SubType);
    row.read("Value", item.Value);
    row.read("Time", item.Time);
    row.read("Use", item.Use);
    row.read("UseLevel", item.UseLevel);
    row.read("DelLevel", item.DelLevel);
    row.read("TidyOrder", item.TidyOrder);
    row.read("Goto", item.Goto);
    row.read("Price", item.Price);
    row.read("System", item.System);
    row.read("Quality", item.Quality);
    row.read("Hero", item.Hero);
    // Only the first pair counts. Without one, a new item keeps 0 for both sellType and sellValue.
    if (const std::vector<NumberValue> prices = row.pairs("SellPrice"); !prices.empty()) {
        item.sellType = prices.front().first;
        item.sellValue = prices.front().second;
    }
    row.read("Bag", item.Bag);
    row.read("ToItem", item.ToItem);
    row.read("Compose", item.Compose);
    row.read("DropDoad", item.DropDoad);
    appendPveDrops(row, item.DropPVE);
    row.read("DropPVEID", item.DropPVEID);
    row.read("QualityWeight", item.QualityWeight);
}

} // namespace

std::string ItemCfgInfo::getDepictText() const
{
    const TextConfigManager& texts = *TextConfigManager::singleton();
    SSString description = texts.getText(DepictID);
    // A scroll's description is a format string that takes the name of the equipment and of its
    // hero. Unknown equipment leaves it unformatted, while an unknown hero only gives an empty
    // name.
    if (Type == ItemType::EquipScroll && ToItem >= 1) {
        if (const Stu_Equip_Cfg* equipment = HeroEquipConfig::singleton()->getEquipConfig(ToItem)) {
            const HeroCfgInfo* owner = HeroConfig::singleton()->getHeroCfgInfoByID(Hero);
            const SSString ownerName = owner ? texts.getText(owner->Name) : SSString();
            description = SSStringForUI(description).format(texts.getText(equipment->NameID), ownerName);
        }
    }
    const SSString origin = texts.getText(OriginID);
    return texts.getConfig("item_ui_10").formFor(description, origin).format(description, origin).c_str();
}

void ItemConfig::initialize()
{
    // Both maps must go together: loading appends to the lists by type, so old lists would end up
    // holding their items twice. Pointers obtained from getItemInofByID end here.
    m_items.clear();
    m_byType.clear();
    onLoadConfig();
}

void ItemConfig::onLoadConfig()
{
    const TableFile file(CONFIG_FILE_PATH, "loadItemConfig");
    const std::string imagePath = file.root().text("ImagePath");
    std::map<int, QualityImages> qualities;
    for (const TableRow row : file.rows("ItemQua")) {
        qualities[row.integer("Quality")] = {imagePath + row.text("Image"), imagePath + row.text("BeforeImage")};
    }
    for (const TableRow row : file.rows("List")) {
        const int id = row.integer("Id");
        ItemCfgInfo& item = m_items[id];
        item.Id = id;
        readItem(row, imagePath, item);
        // A Quality without an ItemQua row leaves a new item with empty picture names.
        if (const QualityImages* images = findRow(qualities, item.Quality)) {
            item.qualityImage = images->image;
            item.qualityBeforeImage = images->beforeImage;
        }
        // Copied last, because later changes to the entry in m_items do not reach this list. A
        // repeated Id shares one entry there but adds another copy here.
        m_byType[item.Type].push_back(item);
    }
}

std::vector<ItemCfgInfo> ItemConfig::getItemByTypeAndSubType(ItemType type, int subType) const
{
    std::vector<ItemCfgInfo> matches;
    for (const ItemCfgInfo& item : findRowOrEmpty(m_byType, type)) {
        if (item.SubType == subType) {
            matches.push_back(item);
        }
    }
    return matches;
}

namespace {

const IdTables::Registration itemIds({
    .kind = IdKind::Item,
    .name = "the item table",
    .holds = [](int id) { return ItemConfig::singleton()->getItemInofByID(id) != nullptr; },
});

} // namespace
