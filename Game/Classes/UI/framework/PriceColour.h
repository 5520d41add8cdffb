#pragma once

#include "Engine/core/Color.h"
#include "config/enums/AttributeNumber.h"

#include <cstdint>

namespace engine {
class Node;
}

/// Colours a price label by whether the main player holds `price` of `currency`, and keeps it so for as long as the
/// label lives: when the player's holding of that currency changes while it is shown, the label is coloured again.
/// The colour it has when he can pay is the one the label had when it was first given a price here; when he cannot,
/// `shortColour`. Call it again whenever the label shows another price; a null label is left alone.
///
///     showPriceColour(m_pTextCost, AttributeNumber::Gold, entry.Price.second, kShort);
void showPriceColour(engine::Node* label, AttributeNumber currency, int64_t price, engine::Color shortColour);
/// The same, in the game's usual red for what the player cannot pay.
void showPriceColour(engine::Node* label, AttributeNumber currency, int64_t price);
/// Gives the label back its own colour and stops following, for a label that no longer shows a price to pay.
void clearPriceColour(engine::Node* label);
