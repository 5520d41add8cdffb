#pragma once

#include "UI/framework/WidgetTypes.h"
#include "config/enums/AttributeNumber.h"
#include "config/text/TextInfo.h"

#include <functional>
#include <optional>

class Finder;

/// What the three boxes have in common.
namespace messagebox {

inline constexpr char kMessageName[] = "m_pTextshuoming";
inline constexpr char kGoldIconName[] = "icon_currency_gold_common_4";
inline constexpr char kCostName[] = "m_pText_icon";

/// Shows a message in its own style if it has one to speak of, and in the standard style otherwise.
void showMessage(engine::Text* label, const TextInfo* message);
/// Shows a box's price, red while the player holds less of the resource that pays it, as long as the box stands.
void showCost(engine::Text* label, int64_t price, AttributeNumber paidIn);
/// Whether the player holds `price` of the resource; empty before there is a player.
std::optional<bool> canAfford(int64_t price, AttributeNumber paidIn = AttributeNumber::Gold);

/// Decides whether a tap outside the box calls `close`, and whether the close button does or quits the game.
void setWaysOut(const Finder& find, bool tapOutside, bool closeButton, const std::function<void()>& close);

/// A control's present text and style, as an entry that brings them back when applied.
TextInfo lookOf(engine::Text* label);
TextInfo lookOf(engine::Button* button);

} // namespace messagebox
