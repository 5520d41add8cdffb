#pragma once

#include "base/NumberValue.h"

#include <vector>

namespace engine {
class Node;
}

// The reward icons that the event screens put in a row of places, one reward to a place.

/// Fills reward places with the rewards' icons, reward n in place n; a missing place is skipped and keeps the
/// pairing. Places beyond the rewards keep their visibility. Id 62 shows nothing, and a hero card opens its entry
/// of the hero handbook.
void updateItemNode(const std::vector<IDValue>& rewards, const std::vector<engine::Node*>& places);
/// Empties every place.
void cleanItemNode(const std::vector<engine::Node*>& places);
/// The icon of a reward by its id: a resource, an item or a piece of equipment; null for id 62.
engine::Node* createRewardIcon(const IDValue& reward);
/// Plays the rewards' fly-in, as items, in their order.
void flyInRewards(const std::vector<IDValue>& rewards);
