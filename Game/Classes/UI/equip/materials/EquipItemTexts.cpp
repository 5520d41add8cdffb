/*
 * Builds the names and pictures of items that stand for something else by following ToItem from a
 * piece to its scroll and from a scroll to its equipment. ToItem is an equipment id on a scroll
 * but an item id on the other types, so Type decides which table is searched. The functions that
 * return a name choose between plain words and a name with its target filled in by
 * getToEquipItemContent(). When the first target isn't found, the text stays as it was.
 */
#include "UI/equip/materials/EquipItemTexts.h"

#include "Engine/widgets/ImageView.h"
#include "UI/framework/WidgetUtils.h"
#include "config/equip/HeroEquipConfig.h"
#include "config/settings/CClientGlobalConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/item/ItemManager.h"

namespace {

const Stu_Equip_Cfg* equipmentOf(const ItemCfgInfo& scroll)
{
    return HeroEquipConfig::singleton()->getEquipConfig(scroll.ToItem);
}

/// The record of the item that another one makes, with its table row. These names and pictures stand for table items,
/// so a record found is enough, whether or not the player holds any: the one rule for every look-up here.
const ClientItem* madeItem(int itemId)
{
    const ClientItem* const made = ItemManager::singleton()->getItemByID(itemId);
    return made && made->info ? made : nullptr;
}

} // namespace

void getToEquipItemContent(const ClientItem* item, TextInfo& text)
{
    if (!item || !item->info)
        return;
    const ItemCfgInfo& row = *item->info;
    if (row.Type == ItemType::EquipScroll) {
        if (const Stu_Equip_Cfg* const equipment = equipmentOf(row))
            text.text = text.filled(tableText(equipment->NameID));
        return;
    }
    const ClientItem* const target = madeItem(row.ToItem);
    if (!target)
        return;
    const ItemCfgInfo& made = *target->info;
    SSString name = tableText(made.NameID);
    // Names are filled from the inside out: with a piece "Part of {1}", a scroll "Scroll of {1}"
    // and the equipment "Sword", name first becomes "Scroll of Sword" and the result is "Part of
    // Scroll of Sword".
    if (made.ToItem >= 1) {
        if (made.Type == ItemType::EquipScroll) {
            if (const Stu_Equip_Cfg* const equipment = equipmentOf(made))
                name = SSStringForUI(name).format(tableText(equipment->NameID));
        } else if (const ClientItem* const further = madeItem(made.ToItem)) {
            name = SSStringForUI(name).format(tableText(further->info->NameID));
        }
    }
    text.text = text.filled(name);
}

void getEquipItemNodeCompos(const ClientItem* item, engine::ImageView* image)
{
    if (!item || !image || !item->info)
        return;
    std::string picture;
    if (item->info->Type == ItemType::EquipScroll) {
        if (const Stu_Equip_Cfg* const equipment = equipmentOf(*item->info))
            picture = equipment->Texture;
    } else if (item->info->Type == ItemType::EquipScrollPiece) {
        if (const ClientItem* const scroll = madeItem(item->info->ToItem)) {
            if (const Stu_Equip_Cfg* const equipment = equipmentOf(*scroll->info))
                picture = equipment->Texture;
        }
    }
    // An empty picture hides the view, so a reused one doesn't go on showing the previous item's
    // equipment.
    if (!picture.empty())
        image->setPicture(picture);
    safeVisible(image, !picture.empty());
}

std::string itemDisplayName(int itemId)
{
    const ClientItem* item = ItemManager::singleton()->getItemByID(itemId);
    if (!item || !item->info)
        return {};
    // Held by value, so filling in the target leaves the table's own text unchanged.
    TextInfo name = TextConfigManager::singleton()->getConfig(item->info->NameID);
    if (item->info->ToItem > 0)
        getToEquipItemContent(item, name);
    return name.text.AsStdString();
}

std::string materialQualityName(const ItemCfgInfo& row)
{
    const std::string words = CClientGlobalConfig::singleton()->getMaterialNameQuality(row.Quality);
    // The quality gives the outer wording and the material's name is put into it.
    return SSStringForUI(tableText(words)).format(tableText(row.NameID)).AsStdString();
}

std::string materialDisplayName(const ClientItem& item)
{
    if (!item.info)
        return {};
    if (item.info->ToItem < 1)
        return materialQualityName(*item.info);
    TextInfo name = TextConfigManager::singleton()->getConfig(item.info->NameID);
    getToEquipItemContent(&item, name);
    return name.text.AsStdString();
}
