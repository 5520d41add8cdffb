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
    m_titleId = findSavedText(find, m_pTexttrap_list, "m_pTexttrap_list");
    m_countLineId = findSavedText(find, m_pTexttrapnum, "m_pTexttrapnum");
    m_captionId = findSavedText(find, m_pTextItemcheck, "m_pTextItemcheck");
    find(m_pTextField, "m_pTextField");
    find(m_pSlider, "m_pSlider");
    find(m_pLayerItemuselist, "m_pLayerItemuselist");
    if (m_pTextField) {
        m_pTextField->setHorizontalAlignment(engine::TextAlign::Right);
        m_pTextField->setEventCallback([this](engine::TextField*, engine::TextField::Event event) {
            onTextFieldCallback(event == engine::TextField::Event::AttachKeyboard,
                                event == engine::TextField::Event::DetachKeyboard);
        });
    }
    if (m_pSlider)
        m_pSlider->setEventCallback([this](engine::Slider*, engine::Slider::Event) { onSldierCallback(); });
    onClick("m_pBtnAdd", [this] { onAddButtonClicked(); });
    onClick("m_pBtnLess", [this] { onLessenButtonClicked(); });
    onClick("m_pBtntrap_list", [this] { onUsedItemButtonClicked(); });
}

void TrapBatches::setItemID(const TrapBatchesUseParams& params)
{
    m_itemId = 0;
    m_maxCount = 0;
    const ClientItem* item = ItemManager::singleton()->getItemByID(params.itemId);
    m_itemId = params.itemId;
    m_maxCount = params.maxNum;
    SSString itemName;
    if (item && item->isOwned()) {
        if (m_maxCount == 1)
            m_maxCount = item->count;
        if (item->info)
            itemName = TextConfigManager::singleton()->getText(item->info->NameID);
    }
    if (params.limit999 && m_maxCount >= kCap + 1)
        m_maxCount = kCap;
    m_count = std::max(params.defaultNum, 1);
    setText(m_pTexttrapnum, m_countLineId, m_maxCount);
    if (params.titleInfo)
        setStyledText(m_pTexttrap_list, *params.titleInfo, params.titleInfo->text);
    else if (!params.titleTid.empty())
        setText(m_pTexttrap_list, params.titleTid, itemName);
    else
        setText(m_pTexttrap_list, m_titleId, itemName);
    if (m_pSlider)
        m_pSlider->setMaxPercent(static_cast<int>(m_maxCount));
    showCount();
    safeVisible(m_pLayerItemuselist, m_maxCount >= 2 || params.limit999);
    m_onUse = params.onUse;
    if (params.buttonInfo)
        setStyledText(m_pTextItemcheck, *params.buttonInfo, params.buttonInfo->text);
}

void TrapBatches::showCount()
{
    setText(m_pTextField, kCountTextId, m_count);
    if (m_pSlider)
        m_pSlider->setPercent(m_count);
}

void TrapBatches::onAddButtonClicked()
{
    if (m_count >= m_maxCount)
        return;
    m_count = static_cast<int>(std::min<int64_t>(int64_t{m_count} + 1, m_maxCount));
    showCount();
}

void TrapBatches::onLessenButtonClicked()
{
    if (m_count < 2)
        return;
    --m_count;
    showCount();
}

void TrapBatches::onSldierCallback()
{
    if (!m_pSlider)
        return;
    m_count = std::max(static_cast<int>(std::min<int64_t>(m_pSlider->getPercent(), m_maxCount)), 1);
    showCount();
}

void TrapBatches::onTextFieldCallback(bool opened, bool closed)
{
    if (!m_pTextField)
        return;
    if (opened) {
        m_textBeforeTyping = m_pTextField->getString();
        m_pTextField->setString({});
        return;
    }
    std::string typed = m_pTextField->getString();
    if (closed && typed.empty())
        typed = m_textBeforeTyping;
    m_count = typedBatchCount(typed, m_maxCount);
    showCount();
}

void TrapBatches::onUsedItemButtonClicked()
{
    // With none to choose from nothing is confirmed, whatever the count shows.
    if (m_onUse && m_maxCount >= 1)
        engine::callCopyOf(m_onUse, m_itemId, m_count);
    close();
}
