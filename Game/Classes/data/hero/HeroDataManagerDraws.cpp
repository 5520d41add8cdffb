/*
 * Keeps the state of the hero draws as the server reports it and shows what a draw brings. Two
 * messages each fill their own part of the one m_drawInfo record, and the registered listener is
 * then handed the whole record, so it has nothing to merge. A draw's result goes to the second
 * listener and then to an effect dialog chosen by the size of the draw. The award for a killed
 * monster takes a path of its own: a popup that a delayed call closes, a tip and a line of text.
 */
#include "data/hero/HeroDataManager.h"

#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/tips/CSystemTip.h"
#include "UI/framework/tips/TextSysTips.h"
#include "UI/hero/DrawOneEffect.h"
#include "UI/hero/DrawTenEffect.h"
#include "UI/hero/HeroShowUI.h"
#include "base/Countdown.h"
#include "data/city/CBuildingDataManager.h"
#include "data/city/CMainTips.h"
#include "net/messages/hero.h"

namespace {

constexpr int kHeroShowMs = 5'000;

// Turns a remaining time into an end time. 0 stays 0 instead of becoming an end time of now, so
// "no wait" can be told by a plain comparison.
int readyTimeIn(int seconds)
{
    return seconds == 0 ? 0 : endAfterSeconds(seconds);
}

template <class Dialog>
void showDrawn(const CMSG_HERO_DRAW_RETURN& message)
{
    Dialog::showUI(false, {.result = message});
}

} // namespace

void HeroDataManager::registerDrawInfoChangedCallback(const CallbackOwner* owner,
                                                      std::function<void(const ClientDrawInfo&)> onChanged,
                                                      std::function<void(const CMSG_HERO_DRAW_RETURN&)> onDrawn)
{
    // Both lists are emptied whoever the owner is, because bind replaces a callback of the same
    // owner and would leave another owner's in place.
    unregisterDrawInfoChangedCallback();
    m_drawInfoListener.bind(owner, std::move(onChanged));
    m_drawListener.bind(owner, std::move(onDrawn));
}

void HeroDataManager::unregisterDrawInfoChangedCallback()
{
    m_drawInfoListener.clear();
    m_drawListener.clear();
}

void HeroDataManager::onCmsgHeroDrawInfo(const CMSG_HERO_DRAW_INFO& message)
{
    m_drawInfo.freeDrawCount = message.freeDraws;
    m_drawInfo.freeGoldDrawCount = message.freeGoldDraws;
    m_drawInfo.freeDrawReadyTime = readyTimeIn(message.secondsToFreeDraw);
    m_drawInfo.freeGoldDrawReadyTime = readyTimeIn(message.secondsToFreeGoldDraw);
    m_drawInfo.freeDrawLimit = message.dailyFreeDraws;
    m_drawInfo.freeGoldDrawLimit = message.dailyFreeGoldDraws;
    m_drawInfo.oneDrawCostType = static_cast<AttributeNumber>(message.oneDrawCostType);
    m_drawInfo.oneDrawCost = message.oneDrawCost;
    m_drawInfo.tenDrawCostType = static_cast<AttributeNumber>(message.tenDrawCostType);
    m_drawInfo.tenDrawCost = message.tenDrawCost;

    // Told after the last field is set, so the listener never sees new counts beside old costs.
    m_drawInfoListener.notify(m_drawInfo);
    CMainTips::singleton()->refreshEvent();
    CBuildingDataManager::singleton()->showbuildingByType(BuildingType::Pub);
}

void HeroDataManager::onCmsgHeroDrawExtraInfo(const CMSG_HERO_DRAW_EXTRA_INFO& message)
{
    m_drawInfo.oneDrawsToday = message.oneDrawsToday;
    m_drawInfo.tenDrawsToday = message.tenDrawsToday;
    m_drawInfoListener.notify(m_drawInfo);
    CMainTips::singleton()->refreshEvent();
}

void HeroDataManager::onCmsgHeroDrawReturn(const CMSG_HERO_DRAW_RETURN& message)
{
    m_drawListener.notify(message);
    if (isTenDraws(message.kind))
        showDrawn<DrawTenEffect>(message);
    else
        showDrawn<DrawOneEffect>(message);
}

void HeroDataManager::onCmsgHeroKillMonsterAward(const CMSG_HERO_KILL_MONSTER_AWARD& message)
{
    HeroShowUI::showUI(true, {.heroId = static_cast<int>(message.heroId), .onClicked = nullptr});
    DelayCaller::callOnce(
        this, [] { HeroShowUI::closeUI(); }, kHeroShowMs);

    const ClientHeroInfo* const hero = getHeroInfoByID(message.heroId);
    // A hero that the table lacks gives an empty name, and the messages still appear.
    const SSString name = hero ? hero->getNameText() : SSString();
    CSystemTip::showTid("msg_item_heroitem_ok", name);

    TextSysTips* const notes = TextSysTips::singleton();
    if (engine::Text* const label = notes ? notes->getBottomLabel() : nullptr) {
        setText(label, "monster_text_6", message.monsterLevel, name);
        setTextAutoMultiline(label, TextSysTips::Label_Default_size);
        notes->layoutBottomLabel();
    }
}
