/*
 * Checks the VIP requirement where the caller asks for it, then puts the gold question and sends
 * the clearing request once the player agrees. The caller's callback runs after the request has
 * been sent and does not wait for the server's answer.
 */
#include "UI/league/tech/DonationCoolDown.h"

#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "UI/framework/messagebox/GoldSpend.h"
#include "config/league/CLeagueTechConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/league/CLeagueTechManager.h"
#include "data/player/PlayerUser.h"

namespace {

constexpr int64_t kClearingVipLevel = 2;

} // namespace

const GoldAsk kClearDonationCoolDown{"league donation: clear the cool-down",
                                     {.textId = "guild_msg_donate_cleancd",
                                      .buttonId = "ui_msg_quit_btn",
                                      .askWhenFree = true,
                                      .layoutTitleWithPrice = true}};

void offerToClearDonationCoolDown(CoolDownClearing who, std::function<void()> requested)
{
    const PlayerUser* const player = GetMainPlayer();
    // VIP level 1 gets the message and no offer, while level 2 goes on to the price. Callers
    // passing Anyone skip the test, and so does a missing player.
    if (who == CoolDownClearing::FromVipLevel && player &&
        player->getValue(AttributeNumber::VipLevel) < kClearingVipLevel) {
        ConfirmParam box;
        box.content = &TextConfigManager::singleton()->getConfig("vip_limit_tips");
        box.buttonText = &TextConfigManager::singleton()->getConfig("ui_msg_quit_btn");
        CMessageBoxMgr::singleton()->showConfirm(box, nullptr);
        return;
    }
    // The pair holds the paying attribute's id first and the amount second.
    const NumberValue cost = CLeagueTechConfig::singleton()->getClearCdCost();
    askToSpendGold(kClearDonationCoolDown, {.gold = cost.second, .paidIn = static_cast<AttributeNumber>(cost.first)},
                   [requested = std::move(requested)] {
                       // The answer comes later than the question, so the player is looked up
                       // again instead of reusing the pointer from above.
                       if (!GetMainPlayer())
                           return;
                       CLeagueTechManager::singleton()->requestClearCD();
                       if (requested)
                           requested();
                   });
}
