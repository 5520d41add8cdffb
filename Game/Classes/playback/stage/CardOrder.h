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

/// A side's cards in the order `sortByPlace` gives, kept as cards leave the side: a card that leaves costs a pass
/// over the cards, not a new sort, and no place is asked again.
class CardOrder {
public:
    /// Orders these cards afresh.
    void reset(std::vector<Core::DancerID> ids, const PlaceOf& placeOf);
    /// Takes out the cards for which `stays` is false. The rest stand as `reset` would put them.
    void keepIf(const std::function<bool(const Core::DancerID&)>& stays);
    void clear();

    const std::vector<Core::DancerID>& ids() const { return m_ids; }

private:
    /// Sorts each stretch of cards between two without a place.
    void sortStretches();

    std::vector<Core::DancerID> m_ids;
    /// The place of each card of `m_ids`, at the same index.
    std::vector<std::optional<int>> m_places;
};

} // namespace playback
