/*
 * Implements two icons: one for items, which can also show an attribute, and one for attributes
 * alone. The item icon is bound, then reset, and then given its content by id or by reward.
 * Setting an item or a known attribute also sets a count, so a caller with a count of its own must
 * set it afterwards. The attribute icon takes its id and count separately. Both keep an id and an
 * optional handler, which together decide what a tap does.
 */
#include "UI/common/item/ItemCellUI.h"

#include "Engine/render/Sprite.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/common/item/CItemViewAttributeUI.h"
#include "UI/common/item/CItemViewUI.h"
#include "UI/equip/materials/EquipItemTexts.h"
#include "UI/framework/WidgetUtils.h"
#include "config/item/RewardThing64.h"
#include "config/settings/CClientGlobalConfig.h"
#include "data/item/ItemManager.h"

namespace {

constexpr const char* kBadgeTextId = "item_ui_04";

} // namespace

ItemCellUI* ItemCellUI::createItemCell()
{
    auto* cell = createFromFile<ItemCellUI>(SC_UI_FILE_PATH);
    // Hides the layers until an id is set, so an icon that is never filled does not show the
    // layout's sample content.
    cell->reset();
    return cell;
}

void ItemCellUI::bindController(const Finder& find, const BindByName&, const BindByPtr& onClickPtr)
{
    find(m_pLayerBaglist_1, "m_pLayerBaglist_1");
    m_qualityFrame.bind(find.get<engine::Sprite>("bag_back_2_3"));
    find(m_pLayerBaglist_2, "m_pLayerBaglist_2");
    m_icon.bind(find.get<engine::Sprite>("bag_back_2_3_5"));
    find(m_pImg_book, "m_pImg_book");
    find(m_pLayerBaglist_3, "m_pLayerBaglist_3");
    // The layout's count text is kept as the format, since showCount overwrites the control with
    // the finished text.
    m_countFormat = findSavedText(find, m_pTextCount, "m_pTextCount");
    find(m_pEffectText, "m_pEffectText");
    m_effect.bind(find.get<engine::Sprite>("m_pimgEffect"));
    find(m_pLayerBaglistback, "m_pLayerBaglistback");
    onClickPtr(m_pLayerBaglistback, [this] { onIconTapped(); });
    activeClickZoom(false);
    m_displayNode = this;
}

void ItemCellUI::reset()
{
    m_itemId = kNoItem;
    m_onClick = nullptr;
    hideAll();
}

void ItemCellUI::hideAll()
{
    // The selection frame goes too, so a selected cell that is given an id without a record must
    // be selected again.
    safeVisible(m_pLayerBaglist_3, false);
    safeVisible(m_pLayerBaglist_1, false);
    safeVisible(m_pLayerBaglist_2, false);
    safeVisible(m_pTextCount, false);
    m_effect.setVisible(false);
}

void ItemCellUI::setItemID(int id)
{
    // Stored before the lookup, so getItemID, getName and a tap go by the new id even when it has
    // no record.
    m_itemId = id;
    const ClientItem* item = ItemManager::singleton()->getItemByID(id);
    if (!item || !item->info) {
        hideAll();
        return;
    }
    const ItemCfgInfo& row = *item->info;
    if (m_icon) {
        m_icon.setPicture(row.IconFile);
        safeVisible(m_pLayerBaglist_2, true);
    }
    getEquipItemNodeCompos(item, m_pImg_book);
    if (!row.qualityImage.empty()) {
        m_qualityFrame.setPicture(row.qualityImage);
        safeVisible(m_pLayerBaglist_1, true);
    } else {
        // Needed when the cell is reused: an item without a frame would otherwise keep the frame
        // of the one before.
        safeVisible(m_pLayerBaglist_1, false);
    }
    // Shows the owned count by default, overwriting any count set before this call.
    setItemCount(item->count);
    m_effect.setPicture(row.qualityBeforeImage);
    const bool badge = !row.Txt.empty() && m_pEffectText;
    if (badge)
        TextConfigManager::singleton()->putSecondTidStringIntoFirstTid(kBadgeTextId, row.Txt, m_pEffectText);
    m_effect.setVisible(badge);
    safeVisible(m_pEffectText, badge);
}

void ItemCellUI::setItemCount(int count)
{
    showCount(count);
}

void ItemCellUI::showCount(int64_t count)
{
    // Returns before the text is written, so a hidden count keeps its former text until the next
    // positive one.
    if (count < 1) {
        safeVisible(m_pTextCount, false);
        return;
    }
    setText(m_pTextCount, m_countFormat, count);
    safeVisible(m_pTextCount, true);
}

void ItemCellUI::hideItemCount()
{
    safeVisible(m_pTextCount, false);
}

void ItemCellUI::setSelected(bool selected)
{
    safeVisible(m_pLayerBaglist_3, selected);
}

void ItemCellUI::activeClickZoom(bool zoom)
{
    if (m_pLayerBaglistback)
        m_pLayerBaglistback->setPressedActionEnabled(zoom);
}

void ItemCellUI::activeUsedAction(const std::function<void()>& done)
{
    if (done)
        done();
}

void ItemCellUI::setAttrID(int attribute, int64_t count)
{
    // The sign tells the two kinds apart: attribute 3 is held as -3, and onIconTapped opens no
    // item dialog for a negative id.
    m_itemId = -attribute;
    const UICommonIcon* icon = CClientGlobalConfig::singleton()->getUICommonIcon(attribute);
    if (!icon) {
        hideAll();
        return;
    }
    if (m_icon) {
        m_icon.setPicture(icon->Icon);
        safeVisible(m_pLayerBaglist_2, true);
    }
    showCount(count);
}

void ItemCellUI::setReward(const RewardThing64& reward)
{
    // The amount is shown whole: a reward can be larger than a count of the bag.
    if (reward.type == RewardThing64::kItem) {
        setItemID(reward.id);
        // Replaces the owned count that setItemID has just shown: with 5 owned and a reward of 20,
        // the cell ends at 20. Calling showCount directly keeps the amount 64 bits wide, where
        // setItemCount takes an int.
        showCount(reward.count);
    } else if (reward.type == RewardThing64::kAttribute) {
        setAttrID(reward.id, reward.count);
    }
}

std::string ItemCellUI::getName()
{
    return itemDisplayName(m_itemId);
}

void ItemCellUI::onIconTapped()
{
    if (m_onClick) {
        // A holder's handler runs whatever the id, so it must expect -1 for an empty cell and
        // minus the attribute's id after setAttrID.
        engine::callCopyOf(m_onClick, m_itemId);
        return;
    }
    if (m_itemId < 0)
        return;
    CItemViewUI::showUI(false, {.itemId = m_itemId, .anchor = this});
}

CBagListAttribute* CBagListAttribute::createCell()
{
    return createFromFile<CBagListAttribute>(SC_UI_FILE_PATH);
}

void CBagListAttribute::bindController(const Finder& find, const BindByName&, const BindByPtr& onClickPtr)
{
    m_picture.bind(find.get<engine::Sprite>("bag_back_2_3_5"));
    m_countFormat = findSavedText(find, m_pTextCount, "m_pTextCount");
    find(m_pLayerBaglistback, "m_pLayerBaglistback");
    onClickPtr(m_pLayerBaglistback, [this] { onIconTapped(); });
}

void CBagListAttribute::setItemID(int attribute)
{
    m_attribute = attribute;
    const UICommonIcon* icon = CClientGlobalConfig::singleton()->getUICommonIcon(attribute);
    // An unknown attribute keeps the picture already there, although its id is stored and getName
    // then gives an empty name.
    if (icon)
        m_picture.setPicture(icon->Image);
}

void CBagListAttribute::setItemCount(int count)
{
    if (!m_pTextCount)
        return;
    setText(m_pTextCount, m_countFormat, count);
    // The text is written even for a count of 0, and only its visibility depends on the amount.
    safeVisible(m_pTextCount, count >= 1);
}

std::string CBagListAttribute::getName()
{
    const UICommonIcon* icon = CClientGlobalConfig::singleton()->getUICommonIcon(m_attribute);
    return icon ? icon->note : std::string();
}

void CBagListAttribute::onIconTapped()
{
    if (m_onClick) {
        engine::callCopyOf(m_onClick, 0);
        return;
    }
    // The touch area serves as the anchor, so the dialog is placed by the part of the icon that
    // was tapped.
    CItemViewAttributeUI::showUI(false, {.attribute = m_attribute, .anchor = m_pLayerBaglistback});
}
