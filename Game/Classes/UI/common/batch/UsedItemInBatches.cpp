#include "UI/common/batch/UsedItemInBatches.h"

#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Slider.h"
#include "Engine/widgets/Text.h"
#include "Engine/widgets/TextField.h"
#include "UI/common/SavedText.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/shop/resource/CBuyResourceUI.h"
#include "config/item/BoxConfig.h"
#include "config/settings/CClientGlobalConfig.h"
#include "data/item/ItemManager.h"

#include <algorithm>
#include <cctype>
#include <limits>

int64_t batchMaximum(int64_t given, int owned, bool capAt999)
{
    int64_t maximum = given;
    if (owned >= 1 && given == 1)
        maximum = owned;
    if (capAt999)
        maximum = std::min(given, UsedItemInBatches::kCap);
    return maximum;
}

int typedBatchCount(const std::string& text, int64_t maximum)
{
    std::string digits;
    std::ranges::copy_if(text, std::back_inserter(digits), [](char c) { return c != ','; });
    size_t at = 0;
    bool negative = false;
    if (at < digits.size() && (digits[at] == '-' || digits[at] == '+'))
        negative = digits[at++] == '-';
    int64_t value = 0;
    for (; at < digits.size() && std::isdigit(static_cast<unsigned char>(digits[at])); ++at) {
        value = std::min<int64_t>(value * 10 + (digits[at] - '0'), std::numeric_limits<int32_t>::max());
    }
    if (negative)
        value = -value;
    value = std::min(value, maximum);
    return value <= 0 ? 1 : static_cast<int>(value);
}

UsedItemInBatches::~UsedItemInBatches()
{
    if (!m_used) {
        if (CBuyResourceUI* purchase = CBuyResourceUI::_getDialog())
            purchase->updateTempAttributeValue(0);
    }
}

void UsedItemInBatches::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    m_nameTextId = findSavedText(find, m_pTextItemname, "m_pTextItemname");
    m_maxTextId = findSavedText(find, m_pTextItemcount, "m_pTextItemcount");
    m_confirmTextId = findSavedText(find, m_pTextItemcheck, "m_pTextItemcheck");
    m_fieldTextId = findSavedText(find, m_pField, "TextField_1");
    find(m_pSlider, "Slider_1");
    find(m_pLayerItemuselist, "m_pLayerItemuselist");
    m_totalTextId = findSavedText(find, m_pTextItemnum, "m_pTextItemnum");
    find(m_pimgItem, "m_pimgItem");
    if (m_pField) {
        m_pField->setHorizontalAlignment(engine::TextAlign::Right);
        m_pField->setEventCallback([this](engine::TextField*, engine::TextField::Event event) {
            onTextFieldCallback(event == engine::TextField::Event::AttachKeyboard,
                                event == engine::TextField::Event::DetachKeyboard);
        });
    }
    if (m_pSlider)
        m_pSlider->setEventCallback([this](engine::Slider*, engine::Slider::Event) { onSldierCallback(); });
    onClick("m_pBtnAdd", [this] { onAddButtonClicked(); });
    onClick("m_pBtnLessen", [this] { onLessenButtonClicked(); });
    onClick("m_pBtnItemcheck", [this] { onUsedItemButtonClicked(); });
}

void UsedItemInBatches::setItemID(const UseParams& params)
{
    m_itemId = 0;
    m_maxCount = 0;
    m_boxIconId = 0;
    m_unitValue = 0;
    m_count = params.count;

    const ClientItem* item = ItemManager::singleton()->getItemByID(params.itemId);
    // A box shows what it holds whether or not the player has one yet: the count may be one to buy.
    const BoxConfigInfo* box = item && item->info && item->info->Type == ItemType::Box
                                   ? BoxConfig::singleton()->getBoxInfoByID(params.itemId)
                                   : nullptr;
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
    m_maxCount = batchMaximum(params.maxCount, inBag ? item->count : 0, params.capAt999);
    const std::string itemName = inBag && item->info ? item->info->NameID : std::string();
    // The starting count is not held to the maximum: openers rely on it.
    m_count = std::max(params.count, 1);

    setText(m_pTextItemcount, m_maxTextId, m_maxCount);
    if (params.nameText) {
        params.nameText->applyTo(m_pTextItemname);
    } else if (m_pTextItemname) {
        const std::string line = params.nameTextId.empty() ? m_nameTextId.AsStdString() : params.nameTextId;
        TextConfigManager::singleton()->putSecondTidStringIntoFirstTid(line, itemName, m_pTextItemname);
    }
    refreshCount();
    if (m_pSlider) {
        m_pSlider->setMaxPercent(static_cast<int>(m_maxCount));
        m_pSlider->setPercent(m_count);
    }
    safeVisible(m_pLayerItemuselist, m_maxCount > 1 || params.capAt999);
    m_onUse = params.onUse;
    if (params.confirmText)
        params.confirmText->applyTo(m_pTextItemcheck);
    previewCount();
}

void UsedItemInBatches::refreshCount()
{
    setText(m_pField, m_fieldTextId, m_count);
    setText(m_pTextItemnum, m_totalTextId, static_cast<int64_t>(m_count) * m_unitValue);
}

void UsedItemInBatches::moveSlider()
{
    if (m_pSlider)
        m_pSlider->setPercent(m_count);
}

void UsedItemInBatches::previewCount() const
{
    if (CBuyResourceUI* purchase = CBuyResourceUI::_getDialog())
        purchase->updateTempAttributeValue(static_cast<int64_t>(m_count) * m_unitValue);
}

void UsedItemInBatches::onAddButtonClicked()
{
    if (m_count >= m_maxCount)
        return;
    m_count = static_cast<int>(std::min<int64_t>(m_count + 1, m_maxCount));
    refreshCount();
    moveSlider();
    previewCount();
}

void UsedItemInBatches::onLessenButtonClicked()
{
    if (m_count <= 1)
        return;
    --m_count;
    refreshCount();
    moveSlider();
    previewCount();
}

void UsedItemInBatches::onSldierCallback()
{
    if (!m_pSlider)
        return;
    m_count = static_cast<int>(std::max<int64_t>(std::min<int64_t>(m_pSlider->getPercent(), m_maxCount), 1));
    moveSlider();
    refreshCount();
    previewCount();
}

void UsedItemInBatches::onTextFieldCallback(bool gainedFocus, bool lostFocus)
{
    if (!m_pField)
        return;
    if (gainedFocus) {
        m_textBeforeTyping = m_pField->getString();
        m_pField->setString({});
        return;
    }
    std::string typed = m_pField->getString();
    if (lostFocus && typed.empty())
        typed = m_textBeforeTyping;
    m_count = typedBatchCount(typed, m_maxCount);
    refreshCount();
    moveSlider();
    // The resource purchase shows what is about to be confirmed, whichever control set the count.
    previewCount();
}

void UsedItemInBatches::onUsedItemButtonClicked()
{
    if (m_onUse)
        engine::callCopyOf(m_onUse, m_itemId, m_count);
    m_used = true;
    close();
}
