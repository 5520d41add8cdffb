#pragma once

#include "base/SSString.h"
#include "config/enums/AttributeNumber.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

/// What the player is asked before gold is spent. Every place that spends gold names itself once, as a GoldAsk that
/// holds its texts, and asks through askToSpendGold with what it knows at the time:
///
///     const GoldAsk kFinishNow{"building: finish now", {.textId = "build_gold_up_text",
///                                                       .buttonId = "build_gold_up_btn", .askWhenFree = true}};
///     askToSpendGold(kFinishNow, {.gold = price, .countdown = secondsLeft}, finish);
///
///     const GoldAsk kHire{"builder: hire", {.textId = "queue_buy_text"},
///                         GoldShortBox{.textId = "queue_buy_text_short", .buttonId = "msg_nogold_btn"}};
///     askToSpendGold(kHire, {.gold = price}, hire);
///
/// The asks register themselves as the game loads (everyGoldAsk), so that a test walks every place that asks.

/// The box a player already short of the price meets in place of the question, where the screen has one of its own.
struct GoldShortBox {
    const char* textId = "ui_msg_nocost";
    const char* buttonId = "ui_msg_nocost_btn";
    /// On, the box carries the price with its gold check: the box itself then tells the player that gold is short
    /// ("msg_nogold_txt"), its OK offers gold, and an OK once the player holds the price after all runs the call's
    /// `shortOk`. Off, the box shows these texts and its OK offers gold.
    bool withPrice = true;
    bool tapOutsideCloses = true;
};

/// What one place says when it asks for gold, and how its box answers.
struct GoldWords {
    /// The question. A "{1}" in it shows the price, its digits grouped.
    const char* textId = "build_once_finish";
    const char* buttonId = "item_pop_btn_01";
    /// Set, the box asks with two buttons: yes with `buttonId`'s text beside the price, no with this one's.
    const char* noButtonId = nullptr;
    /// On, confirming with less gold than the price closes the box and offers the gold shop instead of paying, then
    /// runs the call's `whenShort`. Off where the server alone judges the player's gold.
    bool checkGold = true;
    /// Off, a price of 0 pays at once without a question; on, it asks with the plain button.
    bool askWhenFree = false;
    /// Off, only the box's own buttons answer it.
    bool tapOutsideCloses = true;
    /// On, the one button keeps the layout's own title while a price shows, and `buttonId` names it only in a box
    /// without one.
    bool layoutTitleWithPrice = false;
    /// On, the question carries no price: a player who holds it is asked plainly (as a price of 0 with
    /// `askWhenFree`), and the price shows only in the short player's box.
    bool priceOnlyWhenShort = false;
    /// On, nothing is asked, for a button that names its price: a player who holds it pays at once, and one short of
    /// it is met as a confirm without the price is (the ask's short box when it has one, else the gold shop or
    /// `shortTip`, then the call's `whenShort`). Before there is a player, nothing happens.
    bool unasked = false;
    /// Set, a player short of the price is shown this tip in place of the gold shop.
    const char* shortTip = nullptr;
    /// With `shortTip`, a player already short of the price is shown the tip at once instead of being asked.
    bool shortTipAtOnce = false;
};

/// One place in the game that asks for gold, made once at namespace scope. One that a test makes for itself leaves
/// the list when it goes.
class GoldAsk {
public:
    GoldAsk(const char* place, GoldWords words, std::optional<GoldShortBox> toShort = std::nullopt);
    ~GoldAsk();
    GoldAsk(const GoldAsk&) = delete;
    GoldAsk& operator=(const GoldAsk&) = delete;

    /// The screen and the action, in a player's words: "soldier skill: level up now".
    const char* place;
    GoldWords words;
    /// Set, a player already short of the price is not asked but meets this box.
    std::optional<GoldShortBox> toShort;
};

/// Every place that asks, in the order the game loaded them.
const std::vector<const GoldAsk*>& everyGoldAsk();

/// What the call knows when it asks.
struct GoldSpend {
    int64_t gold = 0;
    /// The player's resource that pays the price, where a table may name another than gold; the box still shows the
    /// price as gold's.
    AttributeNumber paidIn = AttributeNumber::Gold;
    /// Seconds for the box to count down, for a price that falls with a job's remaining time.
    uint32_t countdown = 0;
    /// The question as the screen has filled it, in the style of the ask's `textId`; empty, the price fills it.
    SSString filledText{};
    /// The screen's own step for a player who confirms without the price, after the gold shop is offered: closing
    /// itself, say.
    std::function<void()> whenShort{};
    /// What the short player's box (GoldShortBox with its price) does on an OK once the player holds the price after
    /// all; nothing when empty.
    std::function<void()> shortOk{};
};

/// Asks in the one-button box (or spends unasked, as the ask says), with the price beside its gold icon and the
/// button's text on its button, and runs `pay` on its confirm only; `declined`, when given, runs on any other answer.
/// In the two-button box `declined` runs on no only: closing that box answers nothing.
void askToSpendGold(const GoldAsk& ask, const GoldSpend& spend, std::function<void()> pay,
                    std::function<void()> declined = nullptr);
