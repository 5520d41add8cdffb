/*
 * Runs a dialog in which the player picks how many of an item to use or buy. `bindController` must
 * come before `setItemID`, as it saves the text ids and wires the stepper that the latter fills.
 * After that, a change of count redraws the texts and sends count times unit value to the preview
 * callback. Confirming passes the item and count to the use callback and closes the dialog.
 */
#include "UI/common/batch/UsedItemInBatches.h"

#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Slider.h"
#include "Engine/widgets/Text.h"
#include "Engine/widgets/TextField.h"
#include "UI/common/SavedText.h"
#include "UI/framework/WidgetUtils.h"
#include "base/Formatting.h"
#include "config/item/BoxConfig.h"
#include "config/item/ItemConfig.h"
#include "config/settings/CClientGlobalConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/item/ItemManager.h"

#include <algorithm>
#include <cctype>
#include <limits>

int64_t batchMaximum(int64_t given, int owned, bool capAt999)
{
    int64_t maximum = given;
    // A given maximum of 1 gives way to the number owned: without the cap, 1 given and 7 owned
    // allows 7, while 5 given and 7 owned stays at 5.
    if (owned >= 1 && given == 1)
        maximum = owned;
    if (capAt999)
        maximum = std::min(given, UsedItemInBatches::kCap);
    return maximum;
}

TextInfo purchaseLine(int itemId, AttributeNumber paidIn, int64_t price)
{
    const TextConfigManager& texts = *TextConfigManager::singleton();
    // This is a copy, so filling in its text leaves the configured line as it was for the next
    // purchase.
    TextInfo line = texts.getConfig("item_buy_name");
    // A shop sells what the player may hold none of: the name comes from the item table.
    const ItemCfgInfo* item = ItemConfig::singleton()->getItemInofByID(itemId);
    line.text = tableText("item_buy_name", item ? texts.getText(item->NameID) : SSString(),
                          SSString(FormatThousandsSeparator(price)), texts.getAttrText(paidIn));
    return line;
}

UsedItemInBatches::~UsedItemInBatches()
{
    // A dialog that goes away unconfirmed takes its preview back with a 0. The callback runs
    // during destruction, so whatever it captured must still be alive then.
    if (!m_used && m_onPreview)
        m_onPreview(0);
}

void UsedItemInBatches::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    m_nameTextId = findSavedText(find, m_pTextItemname, "m_pTextItemname");
    m_maxTextId = findSavedText(find, m_pTextItemcount, "m_pTextItemcount");
    m_confirmTextId = findSavedText(find, m_pTextItemcheck, "m_pTextItemcheck");
    m_fieldTextId = findSavedText(find, m_pField, "TextField_1");
    find(m_pLayerItemuselist, "m_pLayerItemuselist");
    m_totalTextId = findSavedText(find, m_pTextItemnum, "m_pTextItemnum");
    find(m_pimgItem, "m_pimgItem");
    m_count.bind(find, onClick, {"Slider_1", "TextField_1", "m_pBtnAdd", "m_pBtnLessen"}, CountStepper::Style::Batch,
                 [this] {
                     refreshCount();
                     // The resource purchase shows what is about to be confirmed, whichever control set the count.
                     previewCount();
                 });
    if (m_pField)
        m_pField->setHorizontalAlignment(engine::TextAlign::Right);
    onClick("m_pBtnItemcheck", [this] { onUsedItemButtonClicked(); });
}

void UsedItemInBatches::setItemID(const UseParams& params)
{
    // Cleared first, so that an item without a box value does not keep the icon and unit value of
    // the one shown before.
    m_itemId = 0;
    m_boxIconId = 0;
    m_unitValue = 0;

    const ClientItem* item = ItemManager::singleton()->getItemByID(params.itemId);
    // A box shows what it holds whether or not the player has one yet: the count may be one to buy.
    const BoxConfigInfo* box = item && item->info && item->info->Type == ItemType::Box
                                   ? BoxConfig::singleton()->getBoxInfoByID(params.itemId)
                                   : nullptr;
    // Only the box's first fixed reward is looked at, and only when it is an attribute. A box
    // worth 500 with a count of 3 then shows 1500.
    if (params.showBoxValue && box && !box->Fixed.empty() && box->Fixed.front().type == RewardThing64::kAttribute) {
        m_unitValue = box->Fixed.front().count;
        m_boxIconId = box->Fixed.front().id;
        safeVisible(m_pimgItem, true);
        if (const UICommonIcon* icon = CClientGlobalConfig::singleton()->getUICommonIcon(m_boxIconId))
            setPicture(m_pimgItem, icon->Icon);
    } else {
        safeVisible(m_pimgItem, false);
    }
    // Only a box has a total to show; any other item would read a bare 0 there.
    safeVisible(m_pTextItemnum, m_unitValue != 0);

    m_itemId = params.itemId;
    const bool inBag = item && item->count >= 1;
    // The range is set before the count, because `setCount` moves the slider at once and needs the
    // new range in place.
    m_count.setMost(batchMaximum(params.maxCount, inBag ? item->count : 0, params.capAt999));
    const std::string itemName = inBag && item->info ? item->info->NameID : std::string();
    // The starting count is not held to the maximum: openers rely on it.
    m_count.setCount(std::max(params.count, 1));

    setText(m_pTextItemcount, m_maxTextId, m_count.getMost());
    if (params.nameText) {
        params.nameText->applyTo(m_pTextItemname);
    } else if (m_pTextItemname) {
        const std::string line = params.nameTextId.empty() ? m_nameTextId.AsStdString() : params.nameTextId;
        TextConfigManager::singleton()->putSecondTidStringIntoFirstTid(line, itemName, m_pTextItemname);
    }
    refreshCount();
    // With a maximum of 1 there is nothing to choose, so the picker is hidden unless the cap was
    // asked for.
    safeVisible(m_pLayerItemuselist, m_count.getMost() > 1 || params.capAt999);
    m_onUse = params.onUse;
    m_onPreview = params.onPreview;
    if (params.confirmText)
        params.confirmText->applyTo(m_pTextItemcheck);
    // `setCount` does not run the changed callback, so the opening count is previewed by hand,
    // once `m_onPreview` holds the new opener's callback.
    previewCount();
}

void UsedItemInBatches::refreshCount()
{
    setText(m_pField, m_fieldTextId, m_count.getCount());
    // The count is widened before multiplying: 999 boxes of 5000000 make 4995000000, more than 32
    // bits hold.
    setText(m_pTextItemnum, m_totalTextId, static_cast<int64_t>(m_count.getCount()) * m_unitValue);
}

void UsedItemInBatches::previewCount() const
{
    // For an item without a unit value the preview is 0 whatever the count.
    if (m_onPreview)
        m_onPreview(static_cast<int64_t>(m_count.getCount()) * m_unitValue);
}

void UsedItemInBatches::onUsedItemButtonClicked()
{
    if (m_onUse)
        engine::callCopyOf(m_onUse, m_itemId, m_count.getCount());
    // Set before closing, so that the destructor does not follow a confirmed use with a preview of
    // 0.
    m_used = true;
    close();
}
