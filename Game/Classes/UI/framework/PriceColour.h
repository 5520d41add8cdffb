#pragma once

#include "Engine/core/Color.h"
#include "base/SSString.h"
#include "config/enums/AttributeNumber.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace engine {
class Node;
}

/// Every price that is shown coloured by whether the player can pay it goes through one of these, so that it follows
/// his holdings when they change while its screen is open (Tests/dialogs/PriceLabelsTest.cpp opens every dialog and
/// finds any that does not).

/// Colours a price label by whether the main player holds `price` of `currency`, and keeps it so for as long as the
/// label lives: when the player's holding of that currency changes while it is shown, the label is coloured again.
/// The colour it has when he can pay is the one the label had when it was first given a price here; when he cannot,
/// `shortColour`. Call it again whenever the label shows another price; a null label is left alone.
///
///     showPriceColour(m_pTextCost, AttributeNumber::Gold, entry.Price.second, kShort);
void showPriceColour(engine::Node* label, AttributeNumber currency, int64_t price, engine::Color shortColour);
/// The same, in the game's usual red for what the player cannot pay.
void showPriceColour(engine::Node* label, AttributeNumber currency, int64_t price);

/// What a label given its words by showPriceText shows: the price, or what the player holds of its currency, as a
/// plain number or with its digits grouped ("12,345").
enum class PriceShown { Price, Holding, GroupedHolding };
/// The same for a price whose words come from the text table, where the table colours a price the player cannot pay
/// in a text of its own: the label shows `plainId` while he holds the price and `shortId` while he does not, filled
/// with the price or his holding, and follows his holding as above. An empty `plainId` is the label's own text id.
///
///     showPriceText(m_pTextGold, AttributeNumber::Gold, price, "city_plus_ui_info_gold",
///     "city_plus_ui_info_gold_red");
void showPriceText(engine::Node* label, AttributeNumber currency, int64_t price, const SSString& plainId,
                   const SSString& shortId, PriceShown shown = PriceShown::Price);
/// The same, filled with `shown` in place of the price, for a price written shorter ("1.2K").
void showPriceText(engine::Node* label, AttributeNumber currency, int64_t price, const SSString& plainId,
                   const SSString& shortId, const SSString& shown);
/// The same for a price whose words are one entry of the text table, in that entry's style, filled with the price or
/// with `shown`, and in the game's red while the player cannot pay it; the label's own colour while he can, where the
/// entry has none.
void showStyledPrice(engine::Node* label, AttributeNumber currency, int64_t price, const SSString& textId);
void showStyledPrice(engine::Node* label, AttributeNumber currency, int64_t price, const SSString& textId,
                     const SSString& shown);
/// The same for a label that the screen words itself, such as a rich text with the price among other words: `paint`
/// is called with whether the player holds the price, now and whenever his holding of the currency changes, for as
/// long as the label lives.
void showPriceBy(engine::Node* label, AttributeNumber currency, int64_t price, std::function<void(bool enough)> paint);

/// Gives the label back its own colour and stops following, for a label that no longer shows a price to pay.
void clearPriceColour(engine::Node* label);

/// A price that a label follows.
struct FollowedPrice {
    AttributeNumber currency = AttributeNumber::None;
    int64_t price = 0;
};
/// The price that one of the above has the label follow; none for a label that follows no price.
std::optional<FollowedPrice> followedPrice(const engine::Node* label);
