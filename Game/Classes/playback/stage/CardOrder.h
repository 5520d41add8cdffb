#pragma once

#include "base/core/DancerID.h"

#include <functional>
#include <optional>
#include <vector>

namespace playback {

/// The army place of a card's hero, or none when the player's heroes do not know it.
using PlaceOf = std::function<std::optional<int>(const Core::DancerID&)>;

/// Puts a side's cards in order of their army places, smallest first, equal places as they came. A card without a
/// place stays where it is, and the cards between two such cards are put in order among themselves: no order would
/// hold between a known and an unknown hero. Each card's place is asked once.
void sortByPlace(std::vector<Core::DancerID>& ids, const PlaceOf& placeOf);

} // namespace playback
