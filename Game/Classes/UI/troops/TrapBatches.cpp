/*
 * Runs a count dialog from one record given by the opener. setItemID turns the record into a
 * maximum, a starting count, texts and a callback, and the stepper then holds the count while the
 * player changes it. Confirming passes the item id and the count to the callback and closes the
 * dialog.
 */
#include "UI/troops/TrapBatches.h"

#include "Engine/widgets/Button.h"
#include "Engine/widgets/Slider.h"
#include "Engine/widgets/Text.h"
#include "Engine/widgets/TextField.h"
#include "UI/common/SavedText.h"
#include "UI/common/batch/UsedItemInBatches.h"
#include "UI/framework/WidgetUtils.h"
#include "base/ClampToInt.h"
#include "config/item/ItemConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/item/ItemManager.h"

#include <algorithm>

namespace {

constexpr const char* kCountTextId = "item_ui_num";
constexpr int64_t kCap = 999;

} // namespace

void TrapBatches::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    // The ids are kept because the labels are written over on each show; setItemID falls back to
    // the title id when the opener gives no title.
    m_titleId = findSavedText(find, m_pTexttrap_list, "m_pTexttrap_list");
    m_countLineId = findSavedText(find, m_pTexttrapnum, "m_pTexttrapnum");
    m_captionId = findSavedText(find, m_pTextItemcheck, "m_pTextItemcheck");
    find(m_pLayerItemuselist, "m_pLayerItemuselist");
    m_count.bind(find, onClick, {"m_pSlider", "m_pTextField", "m_pBtnAdd", "m_pBtnLess"}, CountStepper::Style::Batch,
                 [this] { showCount(); });
    m_pTextField = m_count.getField();
    if (m_pTextField)
        m_pTextField->setHorizontalAlignment(engine::TextAlign::Right);
    onClick("m_pBtntrap_list", [this] { onUsedItemButtonClicked(); });
}

void TrapBatches::setItemID(const TrapBatchesUseParams& params)
{
    const ClientItem* item = ItemManager::singleton()->getItemByID(params.itemId);
    m_itemId = params.itemId;
    int64_t most = params.maxNum;
    SSString itemName;
    if (item && item->isOwned()) {
        // A maximum of 1, also the record's default, stands for all that is owned: with 40 of the
        // item held it becomes 40. Any other maximum is taken as given.
        if (most == 1)
            most = item->count;
        if (item->info)
            itemName = TextConfigManager::singleton()->getText(item->info->NameID);
    }
    // 1000 and above become 999; 999 and below stay.
    if (params.limit999 && most >= kCap + 1)
        most = kCap;
    m_count.setMost(most);
    // The starting count is at least 1, so a default of 0 opens at 1.
    m_count.setCount(std::max(params.defaultNum, 1), false);
    setText(m_pTexttrapnum, m_countLineId, most);
    if (params.titleInfo)
        setStyledText(m_pTexttrap_list, *params.titleInfo, params.titleInfo->text);
    else if (!params.titleTid.empty())
        setText(m_pTexttrap_list, params.titleTid, itemName);
    else
        setText(m_pTexttrap_list, m_titleId, itemName);
    showCount();
    // With a maximum of 1 there is nothing to choose, so the controls are hidden unless the 999
    // limit is asked for.
    safeVisible(m_pLayerItemuselist, most >= 2 || params.limit999);
    m_onUse = params.onUse;
    if (params.buttonInfo)
        setStyledText(m_pTextItemcheck, *params.buttonInfo, params.buttonInfo->text);
}

void TrapBatches::showCount()
{
    setText(m_pTextField, kCountTextId, m_count.getCount());
    m_count.setCount(m_count.getCount());
}

void TrapBatches::onUsedItemButtonClicked()
{
    // With none to choose from nothing is confirmed, whatever the count shows.
    if (m_onUse && m_count.getMost() >= 1)
        engine::callCopyOf(m_onUse, m_itemId, m_count.getCount());
    // Closes whether or not anything was confirmed, and after the callback has run.
    close();
}
