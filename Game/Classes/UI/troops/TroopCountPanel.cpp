/*
 * Binds and draws the count, the wood and food needs and the time of a troop job. The panel does
 * not decide what a job costs: its owner passes a refresh callback to bind and, as the count
 * changes, calls the show methods with its own figures. countSeconds helps the owner with the
 * time, using the current count.
 */
#include "UI/troops/TroopCountPanel.h"

#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/Slider.h"
#include "Engine/widgets/Text.h"
#include "Engine/widgets/TextField.h"
#include "UI/framework/PriceColour.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/shop/resource/CBuyResourceUI.h"
#include "UI/troops/TroopRules.h"
#include "base/ClampToInt.h"
#include "base/Formatting.h"
#include "config/item/CItemSpeedUpConfigManager.h"
#include "data/item/ItemManager.h"
#include "data/player/PlayerUser.h"

#include <algorithm>

namespace {

// Without a player the holding counts as 0.
int64_t held(AttributeNumber resource)
{
    const PlayerUser* player = GetMainPlayer();
    return player ? player->getValue(resource) : 0;
}

} // namespace

// The caller names the label for the item time and gives the callback that the stepper runs. The
// other control names are fixed, so a layout has to use them.
void TroopCountPanel::bind(const Finder& find, const BindByName& onClick, const char* itemTimeName,
                           std::function<void()> refresh)
{
    m_count.bind(find, onClick, {"Slider_3", "m_pTextFairyrevivelist_num", "m_pBtnAdd", "m_pBtnLess"},
                 CountStepper::Style::Hold, std::move(refresh));
    m_pTextNum = m_count.getField();
    if (m_pTextNum)
        m_pTextNum->setHorizontalAlignment(engine::TextAlign::Center);
    find(m_pTextNeed1, "m_pTextFairyrevive_resource1");
    find(m_pTextHave1, "m_pTextFairyrevive_have_1");
    find(m_pBtnResource1, "m_pBtnResource_1");
    find(m_pTextNeed2, "m_pTextFairyrevive_resource2");
    find(m_pTextHave2, "m_pTextFairyrevive_have_2");
    find(m_pBtnResource2, "m_pBtnResource_2");
    find(m_pTextTime, "m_pTextFairyrevive_time");
    find(m_pTextItemTime, itemTimeName);

    // The first slot is wood and the second food. showResource relies on the same pairing, so the
    // two must change together.
    onClick("m_pBtnResource_1", [] { CBuyResourceUI::showUI(false, {AttributeNumber::Wood}); });
    onClick("m_pBtnResource_2", [] { CBuyResourceUI::showUI(false, {AttributeNumber::Food}); });
    setText(m_pTextNum, "build_fairypro_numinput", m_count.getCount());
}

void TroopCountPanel::addCurrent(int delta)
{
    // Adds in 64 bits: at 8 of 10, adding 5 gives 10 and adding -20 gives 0. The inner max turns a
    // negative maximum into 0, since std::clamp needs its upper bound not to be below the lower.
    m_count.setCount(static_cast<int>(std::clamp<int64_t>(int64_t{m_count.getCount()} + delta, 0,
                                                          std::max<int64_t>(m_count.getMost(), 0))),
                     false);
}

// Writes the bare number, without the text template that bind uses for the first display.
void TroopCountPanel::showInTextField()
{
    if (!m_pTextNum)
        return;
    m_pTextNum->setString(std::to_string(m_count.getCount()));
    engine::layOut(m_pTextNum);
}

void TroopCountPanel::showResource(AttributeNumber resource, int64_t need)
{
    const bool wood = resource == AttributeNumber::Wood;
    // Only wood and food have a slot; any other resource returns before a label is touched.
    if (!wood && resource != AttributeNumber::Food)
        return;
    const int64_t have = held(resource);
    // Decides whether the buy button shows: holding 300 against a need of 500 shows it, and
    // meeting the need hides it again.
    const bool shortOf = !holdsEnough(have, need);
    setText(wood ? m_pTextNeed1 : m_pTextNeed2, "build_fairypro_resource", need);
    showPriceText(wood ? m_pTextHave1 : m_pTextHave2, resource, need, "build_fairypro_resource_woodnow",
                  "build_fairypro_resource_red", PriceShown::Holding);
    safeVisible(wood ? m_pBtnResource1 : m_pBtnResource2, shortOf);
}

void TroopCountPanel::showTime(int seconds)
{
    // Formatted once for both labels, so the plain time and the item time agree.
    const SSString shown = FormatTimeString(seconds, 3);
    setText(m_pTextTime, "build_fairypro_time", shown);
    setText(m_pTextItemTime, "build_fairypro_time", shown);
}

// Without a player the result is 0, unlike trapSeconds, which then returns the time without the
// speed bonus.
int TroopCountPanel::countSeconds(int perTroop, EffectType speed) const
{
    const PlayerUser* player = GetMainPlayer();
    if (!player)
        return 0;
    // 100,000 troops at 30,000 seconds make 3,000,000,000, which is clamped to 2,147,483,647. The
    // floor of 0 keeps a negative time out of the unsigned cast below.
    const int seconds = std::max(clampToInt(int64_t{getCount()} * perTroop), 0);
    return clampToInt(int64_t{player->getTimeSpeed(speed, static_cast<unsigned>(seconds))});
}

// Hides and greys the button when the job has no speed-up entry or the player has none of its
// item. Otherwise the button keeps the state it had.
void TroopCountPanel::showItemButton(engine::Button* button, itemSpeedUpType job)
{
    const itemSpeedUpData* items = CItemSpeedUpConfigManager::singleton()->getInfo(job);
    if (!items || !ItemManager::singleton()->isHaveItem(items->ItemId)) {
        safeVisible(button, false);
        SetNodeGray(button, true);
    }
}
