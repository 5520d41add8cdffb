/*
 * Fills the item dialog, and fills it again when another item is shown while it is open. Binding
 * keeps the layout's texts as formats; showInfo then sets icon, name, description and count, and
 * places the panel last, since its place depends on its height. Names that refer to another item
 * are completed by composNameOrDescribTid, which is static and works without a dialog.
 */
#include "UI/common/item/CItemViewUI.h"

#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/common/item/ItemCellUI.h"
#include "UI/common/item/TipPlacement.h"
#include "UI/framework/WidgetUtils.h"
#include "config/equip/HeroEquipConfig.h"
#include "config/hero/HeroConfig.h"
#include "data/item/ItemManager.h"

namespace {

/// The name of the equipment of a scroll, with its hero's name in its "{1}".
bool fillEquipmentName(const ItemCfgInfo& row, TextInfo& name)
{
    // Without an equipment row `name` is left untouched.
    const Stu_Equip_Cfg* equipment = HeroEquipConfig::singleton()->getEquipConfig(row.ToItem);
    if (!equipment)
        return false;
    const TextConfigManager& texts = *TextConfigManager::singleton();
    SSString text = name.filled(texts.getText(equipment->NameID));
    // The hero's name goes in second because its "{1}" arrives with the equipment's name: "Scroll:
    // {1}" with "{1}'s Sword" becomes "Scroll: {1}'s Sword", and the hero's name then takes the
    // remaining place.
    if (const HeroCfgInfo* hero = HeroConfig::singleton()->getHeroCfgInfoByID(row.Hero))
        text = SSStringForUI(text).format(texts.getText(hero->Name));
    name.text = text;
    return true;
}

} // namespace

void CItemViewUI::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pLayerBaglist, "m_pLayerBaglist");
    m_nameFormat = findSavedText(find, m_pTextItemname, "m_pTextItemname");
    m_infoFormat = findSavedText(find, m_pTextIteminfo, "m_pTextIteminfo");
    m_countFormat = findSavedText(find, m_pTextItemnum, "m_pTextItemnum");
    find(m_pPanel, "Image_1");
}

void CItemViewUI::composNameOrDescribTid(const ClientItem* item, TextInfo& name)
{
    // A ToItem below 1 names no target, so the name stands as configured.
    if (!item || !item->info || item->info->ToItem < 1)
        return;
    const ItemCfgInfo& row = *item->info;
    // For a scroll, ToItem is an equipment id rather than an item id, so it must not reach the
    // item lookup below.
    if (row.Type == ItemType::EquipScroll) {
        fillEquipmentName(row, name);
        return;
    }
    const ItemManager& items = *ItemManager::singleton();
    const ClientItem* target = items.getItemByID(row.ToItem);
    if (!target || !target->isOwned() || !target->info)
        return;
    // A copy, so that filling in the target's own "{1}" does not alter its configured text.
    TextInfo targetName = TextConfigManager::singleton()->getConfig(target->info->NameID);
    if (target->info->ToItem >= 1) {
        if (target->info->Type == ItemType::EquipScroll) {
            fillEquipmentName(*target->info, targetName);
        } else if (const ClientItem* next = items.getItemByID(target->info->ToItem); next && next->isOwned()) {
            targetName.text = targetName.filled(TextConfigManager::singleton()->getText(next->info->NameID));
        }
    }
    // The target's name is completed before it goes in. For "Pack of {1}" turning into "Box of
    // {1}" turning into "Ore", the target first becomes "Box of Ore" and the result is "Pack of
    // Box of Ore". The chain ends there: a "{1}" in the third name is not followed.
    name.text = name.filled(targetName.text);
}

void CItemViewUI::showInfo(const ItemViewInfo& info)
{
    if (m_pLayerBaglist) {
        // A new look at another item replaces the icon rather than stacking a second one on it.
        m_pLayerBaglist->removeAllChildren();
        ItemCellUI* icon = ItemCellUI::createItemCell();
        m_pLayerBaglist->addChild(icon);
        icon->setEnabled(false);
        icon->setItemID(info.itemId);
        // Must follow setItemID, which shows the owned count on the icon; the dialog has its own
        // control for that number.
        icon->hideItemCount();
    }
    const ClientItem* item = ItemManager::singleton()->getItemByID(info.itemId);
    // Every table item has a record, held or not: a shop's goods and a reward are named before they are owned.
    if (!item || !item->info)
        return;
    const TextConfigManager& texts = *TextConfigManager::singleton();
    if (m_pTextItemname) {
        // A copy, because composNameOrDescribTid rewrites the text it is given.
        TextInfo name = texts.getConfig(item->info->NameID);
        composNameOrDescribTid(item, name);
        const TextInfo& format = texts.getConfig(m_nameFormat.AsStdString());
        format.applyTo(m_pTextItemname, format.filled(name.text));
    }
    if (m_pTextIteminfo) {
        // The width is kept and the height left open, so that a long description wraps and grows
        // downwards. The control then takes the rendered size, which the panel's layout below
        // relies on.
        m_pTextIteminfo->setTextAreaSize({m_pTextIteminfo->getContentSize().width, 0});
        setText(m_pTextIteminfo, m_infoFormat, SSString(item->info->getDepictText()));
        m_pTextIteminfo->setContentSize(m_pTextIteminfo->getRenderedSize());
    }
    if (m_pPanel)
        engine::layOut(m_pPanel);
    setText(m_pTextItemnum, m_countFormat, item->count);
    TappedSpan tapped;
    // Comes after the layout pass, because the placement uses the panel's final height.
    if (m_pPanel && TappedSpan::measure(info.anchor, tapped))
        m_pPanel->setPositionY(itemTipPanelY(tapped, m_pPanel->getContentSize().height));
}
