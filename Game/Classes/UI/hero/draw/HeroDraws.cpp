/*
 * Holds the rules for paying for a hero draw, which are ticket counts, price and daily limit, and
 * sends the request or shows the message that a rule calls for.
 */
#include "UI/hero/draw/HeroDraws.h"

#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "UI/framework/messagebox/GoldSpend.h"
#include "config/settings/CGlobalConfig.h"
#include "config/settings/CUrlConfig.h"
#include "data/hero/ClientDrawInfo.h"
#include "data/item/ItemManager.h"
#include "data/player/PlayerUser.h"
#include "net/MessageSubject.h"

int drawTicketsHeld(DrawSize size)
{
    const ItemManager& items = *ItemManager::singleton();
    return size == DrawSize::One ? items.getFreeDrawItemCountOne() : items.getFreeDrawItemCountTen();
}

// Having exactly the price is enough: 300 against 300 lacks nothing, 299 does.
bool lacksPrice(AttributeNumber attribute, int64_t price)
{
    return GetMainPlayer()->getValue(attribute) < price;
}

// With a limit of 5 the fifth draw is still allowed, and the check turns true once 5 are counted.
// Without the cap the numbers do not matter.
bool reachedDailyLimit(bool capped, int drawsToday, int limit)
{
    return capped && drawsToday >= limit;
}

bool reachedDailyLimit(DrawSize size, const ClientDrawInfo& draws)
{
    const CGlobalConfig& settings = *CGlobalConfig::singleton();
    const bool one = size == DrawSize::One;
    return reachedDailyLimit(CUrlConfig::singleton()->isGameVersonInChina(),
                             one ? draws.oneDrawsToday : draws.tenDrawsToday,
                             one ? settings.Draw_Gold_Limit : settings.Draw_GoldTen_Limit);
}

void sendHeroDraw(E_HERO_DRAW_KIND kind)
{
    CMSG_HERO_DRAW_REQUEST request;
    request.kind = kind;
    sendMessage(request);
}

const GoldAsk kDrawShort{"tavern: a draw short of its price",
                         {.textId = "ui_msg_nocost", .buttonId = "ui_msg_nocost_btn", .askWhenFree = true}};

// The amount passed on is the full price, not the part the player is short of.
void offerGoldForDraw(int64_t price, std::function<void()> onConfirm)
{
    askToSpendGold(kDrawShort, {.gold = price}, std::move(onConfirm));
}

void showDailyLimitReached()
{
    CMessageBoxMgr::singleton()->showConfirm("hero_draw_limit_txt");
}
