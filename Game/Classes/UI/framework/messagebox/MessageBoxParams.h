#pragma once

#include "config/enums/AttributeNumber.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

struct TextInfo;
struct GoldSpend;

enum class eMessageBoxEvent : int32_t {
    /// The confirm button, or yes.
    Confirm = 1,
    No = 2,
    /// For whatever reason. A two-button box that closes by itself reports this after its answer.
    Closed = 3,
};

enum class eMessageBoxChoiceEvent : int32_t {
    First = 0,
    /// Only with three answers.
    Middle = 1,
    Last = 2,
    /// For whatever reason. A box that closes by itself reports this after its answer.
    Closed = 3,
};

/// Either may be empty.
using MessageBoxCallback = std::function<void(const eMessageBoxEvent&)>;
using MessageBoxChoiceCallback = std::function<void(const eMessageBoxChoiceEvent&)>;

/// The confirm button's text of a box that names none: "ui_msg_quit_btn".
const TextInfo* defaultButtonText();

/// The gold price of a box and what a player short of it is offered. Only askToSpendGold (GoldSpend.h) sets one, so
/// that every gold question on every screen is asked and judged in the one place; a box made otherwise asks none.
class BoxGold {
public:
    int64_t price() const { return m_price; }
    /// The resource that pays the price.
    AttributeNumber paidIn() const { return m_paidIn; }
    /// Whether confirming with less gold than the price closes the box and offers gold instead of answering.
    bool checked() const { return m_checked; }
    /// Whether the player holds the price, in the resource that pays it; empty before there is a player.
    std::optional<bool> affordable() const;
    /// Meets a player short of the price: offers the gold shop, or shows the screen's tip in its place, then runs the
    /// screen's own step for that, if any.
    void offerGold() const;

private:
    friend BoxGold boxGoldOf(int64_t price, bool checked, const char* shortTip, const GoldSpend& spend);
    friend struct BoxGoldForTests;

    int64_t m_price = 0;
    bool m_checked = false;
    AttributeNumber m_paidIn = AttributeNumber::Gold;
    const char* m_shortTip = nullptr;
    std::function<void()> m_whenShort;
};

// The pointers of these records need only live until the request returns. A null text leaves the layout's.
// A record is ready as constructed, with the defaults that `reset` restores.

/// A request for the box with one button.
struct ConfirmParam {
    /// Back to the defaults.
    void reset();

    const TextInfo* content = nullptr;
    /// Used only without a cost and without an icon, unless `buttonTextWithCost` is on.
    const TextInfo* buttonText = defaultButtonText();
    /// Shown in place of the gold icon when there is no cost, with `iconText` beside it.
    const char* iconImage = nullptr;
    const TextInfo* iconText = nullptr;
    /// The back key closes the box. With this and `touchClose` both off, the close button quits the game.
    bool closable = true;
    bool touchClose = true;
    BoxGold gold;
    /// On, a cost that the player can pay leaves the button `buttonText` and shows only beside the gold icon; off,
    /// the button keeps the layout's title.
    bool buttonTextWithCost = false;
    /// Seconds to count down; nothing happens at 0.
    uint32_t countdown = 0;
};

/// A request for the box with yes and no.
struct TwoButtonParam {
    /// Back to the defaults.
    void reset();

    const TextInfo* content = nullptr;
    const TextInfo* yesText = defaultButtonText();
    const TextInfo* noText = defaultButtonText();
    /// The cost of yes.
    BoxGold gold;
    /// Off, the box stays until its caller closes it, and its close button quits the game.
    bool autoClose = true;
};

/// A request for the box with two or three answers. Only the texts of its entries are used, not their styles.
struct ChoiceButonParam {
    const TextInfo* content = nullptr;
    /// From left to right.
    std::vector<const TextInfo*> choices;
    /// As in TwoButtonParam, but off unless set.
    bool autoClose = false;
};
