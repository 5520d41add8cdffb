#include "UI/troops/TroopCountPanel.h"

#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/Slider.h"
#include "Engine/widgets/Text.h"
#include "Engine/widgets/TextField.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/touch/RepeatClick.h"
#include "UI/shop/resource/CBuyResourceUI.h"
#include "UI/troops/TroopRules.h"
#include "base/Formatting.h"
#include "data/player/PlayerUser.h"

#include <algorithm>

namespace {

int64_t held(AttributeNumber resource)
{
    const PlayerUser* player = GetMainPlayer();
    return player ? player->getValue(resource) : 0;
}

} // namespace

void TroopCountPanel::bind(const Finder& find, const BindByName& onClick, const char* itemTimeName,
                           std::function<void()> refresh)
{
    m_refresh = std::move(refresh);
    find(m_pSlider, "Slider_3");
    find(m_pTextNum, "m_pTextFairyrevivelist_num");
    find(m_pTextNeed1, "m_pTextFairyrevive_resource1");
    find(m_pTextHave1, "m_pTextFairyrevive_have_1");
    find(m_pBtnResource1, "m_pBtnResource_1");
    find(m_pTextNeed2, "m_pTextFairyrevive_resource2");
    find(m_pTextHave2, "m_pTextFairyrevive_have_2");
    find(m_pBtnResource2, "m_pBtnResource_2");
    find(m_pTextTime, "m_pTextFairyrevive_time");
    find(m_pTextItemTime, itemTimeName);

    onClick("m_pBtnResource_1", [] { CBuyResourceUI::showUI(false, {AttributeNumber::Wood}); });
    onClick("m_pBtnResource_2", [] { CBuyResourceUI::showUI(false, {AttributeNumber::Food}); });
    if (m_pSlider) {
        m_pSlider->setMaxPercent(m_maxCount);
        m_pSlider->setEventCallback([this](engine::Slider*, engine::Slider::Event) { onSilderChange(); });
    }
    if (m_pTextNum) {
        m_pTextNum->setHorizontalAlignment(engine::TextAlign::Center);
        setText(m_pTextNum, "build_fairypro_numinput", m_count);
        m_pTextNum->setEventCallback([this](engine::TextField*, engine::TextField::Event) { onTextFieldUpdate(); });
    }
    AddRepeatClickEventTo(find.get("m_pBtnAdd"), [this](float step) { addSliderPercent(step); });
    AddRepeatClickEventTo(find.get("m_pBtnLess"), [this](float) { decSliderPercent(); });
}

void TroopCountPanel::setCount(int count, bool moveSlider)
{
    m_count = count;
    if (moveSlider && m_pSlider)
        m_pSlider->setPercent(m_count);
}

void TroopCountPanel::setMaxCount(int maximum)
{
    m_maxCount = maximum;
    if (m_pSlider)
        m_pSlider->setMaxPercent(m_maxCount);
}

void TroopCountPanel::addCurrent(int delta)
{
    m_count = static_cast<int>(std::clamp<int64_t>(int64_t{m_count} + delta, 0, std::max(m_maxCount, 0)));
}

void TroopCountPanel::showInTextField()
{
    if (!m_pTextNum)
        return;
    m_pTextNum->setString(std::to_string(m_count));
    engine::layOut(m_pTextNum);
}

void TroopCountPanel::onTextFieldUpdate()
{
    if (!m_pTextNum || !m_pSlider)
        return;
    m_count = typedCount(m_pTextNum->getString(), m_maxCount);
    m_refresh();
    m_pSlider->setPercent(m_count);
}

void TroopCountPanel::onSilderChange()
{
    if (!m_pSlider)
        return;
    m_count = m_pSlider->getPercent();
    m_refresh();
}

void TroopCountPanel::decSliderPercent()
{
    // A held minus takes one at a time, however long it is held.
    addCurrent(-1);
    setCount(m_count);
    m_refresh();
}

void TroopCountPanel::addSliderPercent(float step)
{
    const int level = static_cast<int>(step);
    if (level <= 1 || !m_pSlider)
        setCount(heldPlusCount(m_count, m_count, 0, m_maxCount));
    else
        setCount(heldPlusCount(m_count, m_pSlider->getPercent(), level, m_pSlider->getMaxPercent()));
    m_refresh();
}

void TroopCountPanel::showResource(AttributeNumber resource, int64_t need)
{
    const bool wood = resource == AttributeNumber::Wood;
    if (!wood && resource != AttributeNumber::Food)
        return;
    const int64_t have = held(resource);
    const bool shortOf = !holdsEnough(have, need);
    setText(wood ? m_pTextNeed1 : m_pTextNeed2, "build_fairypro_resource", need);
    setText(wood ? m_pTextHave1 : m_pTextHave2,
            shortOf ? "build_fairypro_resource_red" : "build_fairypro_resource_woodnow", have);
    safeVisible(wood ? m_pBtnResource1 : m_pBtnResource2, shortOf);
}

void TroopCountPanel::showTime(int seconds)
{
    const SSString shown = FormatTimeString(seconds, 3);
    setText(m_pTextTime, "build_fairypro_time", shown);
    setText(m_pTextItemTime, "build_fairypro_time", shown);
}
