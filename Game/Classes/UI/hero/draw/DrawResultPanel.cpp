/*
 * Runs the area below the cards of a draw result and decides how another draw is paid for. Tickets
 * come before the price, and both are looked up afresh whenever they are shown or used, so the
 * panel keeps no copy that could go stale. A tap on the again button leads to an offer of gold, a
 * question about turning from tickets to paying, the notice of the daily limit, or a request to
 * the server. The size given at construction picks the prices, flags and draw kinds.
 */
#include "UI/hero/draw/DrawResultPanel.h"

#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/framework/PriceColour.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/messagebox/GoldSpend.h"
#include "config/item/ItemConfig.h"
#include "data/hero/HeroDataManager.h"
#include "data/player/PlayerUser.h"

namespace {

struct Price {
    AttributeNumber attribute;
    int cost;
};

Price priceOf(DrawSize size)
{
    const ClientDrawInfo& draws = HeroDataManager::singleton()->getClientDrawInfo();
    return size == DrawSize::One ? Price{draws.oneDrawCostType, draws.oneDrawCost}
                                 : Price{draws.tenDrawCostType, draws.tenDrawCost};
}

// One and ten draws have separate flags, so paying for one size leaves the other's question still
// to be asked.
bool lastPaidWithTicket(DrawSize size)
{
    const HeroDataManager& heroes = *HeroDataManager::singleton();
    return size == DrawSize::One ? heroes.isOneDrawUseItem() : heroes.isTenDrawUseItem();
}

void setPaidWithTicket(DrawSize size, bool ticket)
{
    HeroDataManager& heroes = *HeroDataManager::singleton();
    if (size == DrawSize::One)
        heroes.setOneDrawUseItem(ticket);
    else
        heroes.setTenDrawUseItem(ticket);
}

// Size and means of payment together pick the kind: ten draws without a ticket give
// HERO_DRAW_PAY_TEN.
E_HERO_DRAW_KIND kindFor(DrawSize size, bool ticket)
{
    if (size == DrawSize::One)
        return ticket ? HERO_DRAW_ITEM_ONE : HERO_DRAW_PAY_ONE;
    return ticket ? HERO_DRAW_ITEM_TEN : HERO_DRAW_PAY_TEN;
}

} // namespace

void DrawResultPanel::bind(const Finder& find)
{
    find(m_pLayerHero_ck, "m_pLayerHero_ck");
    find(m_pimgGold, "m_pimgGold");
    find(m_pTextdrow_hero_try, "m_pTextdrow_hero_try");
    find(m_pTextdrow_hero_item, "m_pTextdrow_hero_item");
    find(m_pBtndrow_hero_1, "m_pBtndrow_hero_1");
    find(m_pBtndrow_hero_2, "m_pBtndrow_hero_2");
    if (m_pBtndrow_hero_2)
        m_pBtndrow_hero_2->setPressedActionEnabled(false);
    m_costTextId = findSavedText(find, m_pTextdrow_hero_cost, "m_pTextdrow_hero_cost");
    m_hintTextId = findSavedText(find, m_pTextHerohint, "m_pTextHerohint");
    m_goldTextId = findSavedText(find, m_Textherogold, "m_Textherogold");
}

void DrawResultPanel::enableButtons(bool enable) const
{
    safeEnableButton(m_pBtndrow_hero_1, enable);
    safeEnableButton(m_pBtndrow_hero_2, enable);
}

// A single ticket is enough to swap the gold icon and its caption for the ticket caption. The cost
// text is refreshed in both cases.
void DrawResultPanel::showPrice() const
{
    const int tickets = drawTicketsHeld(m_size);
    safeVisible(m_pimgGold, tickets < 1);
    safeVisible(m_pTextdrow_hero_try, tickets < 1);
    safeVisible(m_pTextdrow_hero_item, tickets > 0);
    // With the price gone the button's caption stands in its middle.
    if (m_pBtndrow_hero_1)
        engine::layOut(m_pBtndrow_hero_1);
    const Price price = priceOf(m_size);
    showPriceText(m_pTextdrow_hero_cost, price.attribute, price.cost, m_costTextId, "hero_draw_cost2_red");
}

void DrawResultPanel::showGold() const
{
    setText(m_Textherogold, m_goldTextId, GetMainPlayer()->getValue(AttributeNumber::Gold));
}

void DrawResultPanel::showHint(int itemId, int count) const
{
    const ItemCfgInfo* const row = ItemConfig::singleton()->getItemInofByID(itemId);
    safeVisible(m_pTextHerohint, row != nullptr);
    if (row)
        setText(m_pTextHerohint, m_hintTextId, tableText(row->NameID), count);
}

const GoldAsk kDrawTurnsToGold{"tavern result: draw again with gold",
                               {.textId = "hero_draw_turngoldhint", .buttonId = "ui_msg_nocost_btn"}};

// The order of the checks decides which message the player sees. With no ticket, a price of 300
// and 250 in hand, the gold offer comes first and `closeAll` runs if it is taken. With 300 in hand
// and the last draw paid by ticket, the question comes instead. A held ticket skips both.
void DrawResultPanel::again(const std::function<void()>& closeAll, std::function<void()> disableAgain) const
{
    const bool ticket = drawTicketsHeld(m_size) >= 1;
    const Price price = priceOf(m_size);
    if (!ticket && lacksPrice(price.attribute, price.cost))
        return offerGoldForDraw(price.cost, closeAll);
    // The answer may come after this panel is gone, so the callback carries the size and
    // `disableAgain` rather than `this`, and drawWithPrice() is static.
    if (!ticket && lastPaidWithTicket(m_size)) {
        // The player turns from tickets to paying: the daily cap holds here as on every other paid draw.
        askToSpendGold(kDrawTurnsToGold, {.gold = price.cost},
                       [size = m_size, disableAgain = std::move(disableAgain)] { drawWithPrice(size, disableAgain); });
        return;
    }
    const ClientDrawInfo& draws = HeroDataManager::singleton()->getClientDrawInfo();
    if (reachedDailyLimit(m_size, draws))
        return showDailyLimitReached();
    // Greyed before the request goes out, so that a second tap does not send another draw.
    safeEnableButton(m_pBtndrow_hero_1, false);
    sendHeroDraw(kindFor(m_size, ticket));
}

// Runs once the player has agreed to pay. The flag is cleared first, so the agreement is
// remembered even if the daily limit then stops the draw. The limit is checked here because
// again() returns after asking, before its own check.
void DrawResultPanel::drawWithPrice(DrawSize size, const std::function<void()>& disableAgain)
{
    setPaidWithTicket(size, false);
    if (reachedDailyLimit(size, HeroDataManager::singleton()->getClientDrawInfo()))
        return showDailyLimitReached();
    if (disableAgain)
        disableAgain();
    sendHeroDraw(kindFor(size, false));
}
