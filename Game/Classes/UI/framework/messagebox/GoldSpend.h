#pragma once

#include "base/SSString.h"
#include "config/enums/AttributeNumber.h"

#include <cstdint>
#include <functional>

/// What the player is asked before gold is spent. Every screen that spends gold asks through askToSpendGold.
///
///     askToSpendGold({.gold = cost}, [slot] { sendBuildWithGold(slot); });
///     askToSpendGold({.textId = "build_gold_up_text", .buttonId = "build_gold_up_btn", .gold = price,
///                     .countdown = secondsLeft, .askWhenFree = true}, finish);
///     askToSpendGold({.gold = cost, .whenShort = [this] { close(); }}, pay);
///     askToSpendGold({.textId = "queue_buy_text", .gold = price, .shortTextId = "queue_buy_text_short"}, hire);
///     spendGoldUnasked({.gold = price, .whenShort = [this] { keepOpen(); }}, unlock);
struct GoldSpend {
    /// The question. A "{1}" in it shows the price, its digits grouped.
    const char* textId = "build_once_finish";
    const char* buttonId = "item_pop_btn_01";
    /// Set, the box asks with two buttons: yes with `buttonId`'s text beside the price, no with this one's.
    const char* noButtonId = nullptr;
    int64_t gold = 0;
    /// The player's resource that pays the price, where a table may name another than gold; the box still shows the
    /// price as gold's.
    AttributeNumber paidIn = AttributeNumber::Gold;
    /// Seconds for the box to count down, for a price that falls with a job's remaining time.
    uint32_t countdown = 0;
    /// On, confirming with less gold than the price closes the box and offers the gold shop instead of paying, then
    /// runs `whenShort`. Off where the server alone judges the player's gold.
    bool checkGold = true;
    /// Off, a price of 0 pays at once without a question; on, it asks with the plain button.
    bool askWhenFree = false;
    /// Off, only the box's own buttons answer it.
    bool tapOutsideCloses = true;
    /// On, the one button keeps the layout's own title while a price shows, and `buttonId` names it only in a box
    /// without one.
    bool layoutTitleWithPrice = false;
    /// The question as the screen has filled it, in the style of `textId`; empty, the price fills it.
    SSString filledText{};
    /// The screen's own step for a player who confirms without the price, after the gold shop is offered: closing
    /// itself, say.
    std::function<void()> whenShort{};
    /// Set, a player already short of the price is not asked but told this text in the one-button box, whose button
    /// reads "msg_nogold_btn" and offers the gold shop, then runs `whenShort`. Needs `checkGold`.
    const char* shortTextId = nullptr;
    /// Set, a player short of the price is shown this tip in place of the gold shop.
    const char* shortTip = nullptr;
    /// With `shortTip`, a player already short of the price is shown the tip at once instead of being asked.
    bool shortTipAtOnce = false;
};

/// Asks in the one-button box, with the price beside its gold icon and `buttonId`'s text on its button, and runs
/// `pay` on its confirm only; `declined`, when given, runs on any other answer. In the two-button box `declined` runs
/// on no only: closing that box answers nothing.
void askToSpendGold(const GoldSpend& spend, std::function<void()> pay, std::function<void()> declined = nullptr);

/// Spends without a question, for a button that names its price: runs `pay` when the player holds the price, and
/// otherwise meets the player as a confirm without the price does (told `shortTextId` when set, else offered the gold
/// shop or shown `shortTip`, then `whenShort`). Before there is a player, nothing happens.
void spendGoldUnasked(const GoldSpend& spend, std::function<void()> pay);
