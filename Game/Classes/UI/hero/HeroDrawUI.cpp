/*
 * Shows the state of the hero draws and turns taps into draw requests. Draw data from
 * HeroDataManager arrives in one handler, which fills the labels, picks the buttons to show and
 * sets the two flags that the click handlers read. A click handler checks its flag, tickets, price
 * or daily limit and then sends its request, which turns on a touch mask. The manager's return
 * callback turns that mask off again.
 */
#include "UI/hero/HeroDrawUI.h"

#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/common/item/ItemCellUI.h"
#include "UI/framework/PriceColour.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/actions/CTimeTextCounterAction.h"
#include "UI/hero/draw/HeroDraws.h"
#include "app/audio/AudioManager.h"
#include "base/Countdown.h"
#include "config/item/ItemConfig.h"
#include "config/settings/CGlobalConfig.h"
#include "data/hero/HeroDataManager.h"
#include "data/player/CUserManager.h"
#include "data/player/PlayerUser.h"

namespace {

constexpr int kOpenSound = 64;
constexpr unsigned kTimeParts = 3;

/// Counts a label down to the time on the local clock, never from below 0; hidden when there is no time.
void showCountdown(engine::Text* label, int readyTime)
{
    safeVisible(label, readyTime != 0);
    if (!label || readyTime == 0)
        return;
    fillText(label, "");
    // Each change of the draw data comes through here again, so the earlier counter has to stop
    // before a new one writes to the same label.
    label->stopAllActions();
    label->runAction(
        CTimeTextCounterAction::create(tableText(ownTextId(label)), secondsUntil(readyTime), 0, kTimeParts));
}

} // namespace

HeroDrawUI::HeroDrawUI()
{
    CUserManager::singleton()->RegListener(this);
    AudioManager::singleton()->PauseBackgroundMusic();
}

HeroDrawUI::~HeroDrawUI()
{
    CUserManager::singleton()->UnRegListener(this);
    AudioManager::singleton()->ResumeBackground();
}

void HeroDrawUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    // These captions are filled once and not kept, since nothing here changes them later.
    for (const char* caption : {"m_pTextHero_title", "m_pTextHerocost_1", "m_pTextHeroinfo_1", "m_pTextHeroinfo_2",
                                "m_pTextHeroinfo_3", "m_pTextHeroiteminfo", "m_pTextHeroiteminfo_1", "m_Textbtnfree"})
        fillText(find.get<engine::Text>(caption));
    for (const char* button : {"m_BtnHero_item_1", "m_BtnHero_item"})
        fillText(find.get<engine::Button>(button));

    find(m_BtnHero_free, "m_BtnHero_free");
    find(m_pLayerMask, "m_pLayerMask");
    find(m_NodeHero_item_1, "m_NodeHero_item_1");
    find(m_NodeHerobtn_one, "m_NodeHerobtn_one");
    find(m_NodeHero_item, "m_NodeHero_item");
    find(m_NodeHerobtn_ten, "m_NodeHerobtn_ten");
    find(m_BtnHero_free_2, "m_BtnHero_free_2");
    find(m_BtnHero_one, "m_BtnHero_one");
    for (int i = 0; i < 3; ++i) {
        // The layout counts from 1 and the arrays from 0, so index 0 holds "m_pNodeitem1" and
        // "m_pTextHerodraw_1".
        find(m_pNodeitem[i], "m_pNodeitem" + std::to_string(i + 1));
        findSavedText(find, m_pTextHerodraw[i], "m_pTextHerodraw_" + std::to_string(i + 1));
    }
    findSavedText(find, m_pTextHerocostcd_1, "m_pTextHerocostcd_1");
    findSavedText(find, m_pTextHeroitem_1, "m_pTextHeroitem_1");
    findSavedText(find, m_pTextHerocostnum, "m_pTextHerocostnum");
    findSavedText(find, m_pTextHerocost_2, "m_pTextHerocost_2");
    findSavedText(find, m_pTextHeroitem, "m_pTextHeroitem");
    findSavedText(find, m_pTextHerocostcd_2, "m_pTextHerocostcd_2");
    findSavedText(find, m_pTextHerocost_3, "m_pTextHerocost_3");
    findSavedText(find, m_pTextgold, "m_pTextgold");

    onClick("m_BtnHero_free", [this] { onFreeDrawClicked(); });
    onClick("m_pLayer_Hero_1", [this] { onFreeDrawClicked(); });
    // The paid and the free button share one handler, which tells the cases apart by
    // m_bFreeGoldDraw.
    onClick("m_BtnHero_one", [this] { onPayDrawOneClicked(); });
    onClick("m_BtnHero_free_2", [this] { onPayDrawOneClicked(); });
    onClick("m_BtnHero_ten", [this] { onPayDrawTenClicked(); });
    onClick("m_BtnHero_item", [this] { onUseItemDrawOneClicked(); });
    onClick("m_BtnHero_item_1", [this] { onUseItemDrawTenClicked(); });
    // This panel and the next cover both a pay and a ticket button, so their handlers first choose
    // which of the two a tap means.
    onClick("m_pLayer_Hero_2", [this] { onDrawOneLayoutClicked(); });
    onClick("m_pLayer_Hero_3", [this] { onDrawTenLayoutClicked(); });
}

void HeroDrawUI::initControls()
{
    // Reuses the answer handler to start with the mask off, so the dialog takes touches from the
    // beginning.
    onRequestReturn();
    AudioManager::singleton()->PlayEffect(kOpenSound);
}

void HeroDrawUI::initData()
{
    HeroDataManager& heroes = *HeroDataManager::singleton();
    // Both callbacks capture this dialog, which is why onClose unregisters them.
    heroes.registerDrawInfoChangedCallback(
        this, [this](const ClientDrawInfo& draws) { onCliendDrawInfoChanged(draws); },
        [this](const CMSG_HERO_DRAW_RETURN&) { onRequestReturn(); });
    // The callbacks report later changes; the data already held is shown by this direct call.
    onCliendDrawInfoChanged(heroes.getClientDrawInfo());
    showGold();
    showBonusItems();
}

void HeroDrawUI::showBonusItems()
{
    const auto& bonus = CGlobalConfig::singleton()->HeroDraw;
    // The order matters: each index here is also the index of the holder and the name label that
    // show the item.
    const NumberValue items[] = {bonus.ItemFree, bonus.ItemGold, bonus.ItemGoldTen};
    for (size_t i = 0; i < std::size(items); ++i) {
        const auto [itemId, count] = items[i];
        // An item without a config row leaves its name label as it was, but its icon is still
        // created below.
        if (const ItemCfgInfo* const row = ItemConfig::singleton()->getItemInofByID(itemId))
            fillText(m_pTextHerodraw[i], tableText(row->NameID));
        engine::Node* const holder = m_pNodeitem[i];
        if (!holder)
            continue;
        // A show again replaces the icon rather than stacking another on it.
        holder->removeAllChildren();
        ItemCellUI* const icon = ItemCellUI::createItemCell();
        icon->setItemID(itemId);
        icon->setItemCount(count);
        if (count == 1)
            icon->hideItemCount();
        addFitted(holder, icon);
    }
}

void HeroDrawUI::showGold()
{
    fillText(m_pTextgold, GetMainPlayer()->getValue(AttributeNumber::Gold));
    // The row centres the coin and the amount together, so it is placed again for the amount's width.
    if (m_pTextgold)
        engine::layOut(m_pTextgold->getParent());
}

void HeroDrawUI::onCliendDrawInfoChanged(const ClientDrawInfo& draws)
{
    fillText(m_pTextHerocostnum, draws.freeDrawCount, draws.freeDrawLimit);
    showCountdown(m_pTextHerocostcd_1, draws.freeDrawReadyTime);
    m_bCanFreeDraw = draws.freeDrawCount > 0;
    showCountdown(m_pTextHerocostcd_2, draws.freeGoldDrawReadyTime);
    SetButtonGray(m_BtnHero_free, !m_bCanFreeDraw);
    // Both conditions are needed: a ready time of 0 with one draw left is free, while the same
    // draw with a ready time set has to be paid for. The paid single draw's handlers rely on this
    // flag until the next change of data.
    m_bFreeGoldDraw = draws.freeGoldDrawReadyTime == 0 && draws.freeGoldDrawCount > 0;
    safeVisible(m_BtnHero_free_2, m_bFreeGoldDraw);
    safeVisible(m_BtnHero_one, !m_bFreeGoldDraw);
    // While the free button stands in for the paid one, the price label keeps its old text.
    if (!m_bFreeGoldDraw)
        showPriceText(m_pTextHerocost_2, draws.oneDrawCostType, draws.oneDrawCost, "", "hero_draw_cost2_red");
    showPriceText(m_pTextHerocost_3, draws.tenDrawCostType, draws.tenDrawCost, "", "hero_draw_cost3_red");

    const int oneTickets = drawTicketsHeld(DrawSize::One);
    fillText(m_pTextHeroitem, oneTickets);
    // This condition and the next are exact opposites, so one of the two nodes shows at a time.
    // With 2 tickets and no free draw the ticket node shows; with 2 tickets and a free draw the
    // pay node does, so the free draw goes before a ticket.
    safeVisible(m_NodeHerobtn_one, m_bFreeGoldDraw || oneTickets < 1);
    safeVisible(m_NodeHero_item, !m_bFreeGoldDraw && oneTickets > 0);
    const int tenTickets = drawTicketsHeld(DrawSize::Ten);
    fillText(m_pTextHeroitem_1, tenTickets);
    // The draw of ten has no free case, so tickets alone decide.
    safeVisible(m_NodeHerobtn_ten, tenTickets < 1);
    safeVisible(m_NodeHero_item_1, tenTickets > 0);
    // Texts and visibility have changed above, so the layout pass comes last.
    engine::layOut(getRootNode());
}

void HeroDrawUI::onRequestReturn()
{
    if (m_pLayerMask)
        m_pLayerMask->setTouchEnabled(false);
}

bool HeroDrawUI::isWaiting() const
{
    // The mask's touch state is itself the record of a pending request; without a mask the dialog
    // never counts as waiting.
    return m_pLayerMask && m_pLayerMask->isTouchEnabled();
}

// All the draw handlers send through here, so that no request goes out without the mask being
// turned on.
void HeroDrawUI::send(E_HERO_DRAW_KIND kind)
{
    sendHeroDraw(kind);
    if (m_pLayerMask)
        m_pLayerMask->setTouchEnabled(true);
}

void HeroDrawUI::onFreeDrawClicked()
{
    // The check is needed although the button is greyed, because the panel around it calls this
    // handler too.
    if (m_bCanFreeDraw)
        send(HERO_DRAW_FREE);
}

void HeroDrawUI::onPayDrawOneClicked()
{
    const ClientDrawInfo& draws = HeroDataManager::singleton()->getClientDrawInfo();
    // A free draw skips the price check but still has to pass the daily limit below. The price is
    // checked first, so a player who lacks it gets the offer even when the limit is also reached.
    if (!m_bFreeGoldDraw && lacksPrice(draws.oneDrawCostType, draws.oneDrawCost))
        return offerGoldForDraw(draws.oneDrawCost, [] { closeUI(); });
    if (reachedDailyLimit(DrawSize::One, draws))
        return showDailyLimitReached();
    send(HERO_DRAW_PAY_ONE);
    // Notes on the data manager, which other code can reach, that this single draw used no ticket;
    // the ticket handler sets the same value to true.
    HeroDataManager::singleton()->setOneDrawUseItem(false);
}

void HeroDrawUI::onPayDrawTenClicked()
{
    const ClientDrawInfo& draws = HeroDataManager::singleton()->getClientDrawInfo();
    if (lacksPrice(draws.tenDrawCostType, draws.tenDrawCost))
        return offerGoldForDraw(draws.tenDrawCost, [] { closeUI(); });
    if (reachedDailyLimit(DrawSize::Ten, draws))
        return showDailyLimitReached();
    send(HERO_DRAW_PAY_TEN);
    HeroDataManager::singleton()->setTenDrawUseItem(false);
}

void HeroDrawUI::onUseItemDrawOneClicked()
{
    // Counts the tickets at the moment of the tap rather than relying on which button is shown.
    if (drawTicketsHeld(DrawSize::One) < 1)
        return;
    send(HERO_DRAW_ITEM_ONE);
    HeroDataManager::singleton()->setOneDrawUseItem(true);
}

void HeroDrawUI::onUseItemDrawTenClicked()
{
    if (drawTicketsHeld(DrawSize::Ten) < 1)
        return;
    send(HERO_DRAW_ITEM_TEN);
    HeroDataManager::singleton()->setTenDrawUseItem(true);
}

void HeroDrawUI::onDrawOneLayoutClicked()
{
    // Mirrors the visibility rule of the single draw's nodes, so a tap on the panel does what the
    // visible button would do. The two have to change together.
    if (drawTicketsHeld(DrawSize::One) >= 1 && !m_bFreeGoldDraw)
        onUseItemDrawOneClicked();
    else
        onPayDrawOneClicked();
}

void HeroDrawUI::onDrawTenLayoutClicked()
{
    if (drawTicketsHeld(DrawSize::Ten) >= 1)
        onUseItemDrawTenClicked();
    else
        onPayDrawTenClicked();
}

void HeroDrawUI::onMainPlayerAttrChange(AttributeNumber attribute)
{
    // Only gold is shown here, but every attribute change is still passed on to the base class.
    if (attribute == AttributeNumber::Gold)
        showGold();
    IUniqueDialog::onMainPlayerAttrChange(attribute);
}

void HeroDrawUI::onClose()
{
    HeroDataManager::singleton()->unregisterDrawInfoChangedCallback();
    CUserManager::singleton()->UnRegListener(this);
    AudioManager::singleton()->ResumeBackground();
}
