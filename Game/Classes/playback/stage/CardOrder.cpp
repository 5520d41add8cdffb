/*
 * Orders a side's cards by place without ever comparing a known place with an unknown one. A fill
 * asks for the places and keeps them in a vector parallel to the ids; later removals compact both
 * vectors together and sort again only when a card without a place has left. Whatever changes one
 * vector must change the other alike, as a place is found by its card's index.
 */
#include "playback/stage/CardOrder.h"

#include <algorithm>
#include <numeric>

namespace playback {

void sortByPlace(std::vector<Core::DancerID>& ids, const PlaceOf& placeOf)
{
    CardOrder order;
    order.reset(std::move(ids), placeOf);
    ids = order.ids();
}

void CardOrder::reset(std::vector<Core::DancerID> ids, const PlaceOf& placeOf)
{
    m_ids = std::move(ids);
    m_places.clear();
    m_places.reserve(m_ids.size());
    for (const Core::DancerID& id : m_ids)
        m_places.push_back(placeOf(id));
    sortStretches();
}

void CardOrder::keepIf(const std::function<bool(const Core::DancerID&)>& stays)
{
    size_t kept = 0;
    bool placelessLeft = false;
    for (size_t i = 0; i < m_ids.size(); ++i) {
        if (!stays(m_ids[i])) {
            placelessLeft = placelessLeft || !m_places[i];
            continue;
        }
        // `kept` never runs ahead of `i`, so no card still to be tested is overwritten.
        m_ids[kept] = m_ids[i];
        m_places[kept] = m_places[i];
        ++kept;
    }
    m_ids.resize(kept);
    m_places.resize(kept);
    // Leaving keeps each stretch in order, but a card without a place that leaves joins the stretches either side of
    // it into one, which must then be ordered as a whole.
    if (placelessLeft)
        sortStretches();
}

void CardOrder::clear()
{
    m_ids.clear();
    m_places.clear();
}

// Sorts indices rather than cards, so that ids and places are rebuilt from one order. Places 4, 2,
// none, 3, 1 give the indices 1, 0, 2, 4, 3, that is 2, 4, none, 1, 3.
void CardOrder::sortStretches()
{
    std::vector<size_t> order(m_ids.size());
    std::iota(order.begin(), order.end(), size_t{0});
    const auto byPlace = [&](size_t a, size_t b) { return *m_places[a] < *m_places[b]; };
    for (size_t begin = 0; begin < order.size();) {
        if (!m_places[begin]) {
            ++begin;
            continue;
        }
        size_t end = begin;
        while (end < order.size() && m_places[end])
            ++end;
        std::stable_sort(order.begin() + static_cast<ptrdiff_t>(begin), order.begin() + static_cast<ptrdiff_t>(end),
                         byPlace);
        begin = end;
    }
    std::vector<Core::DancerID> ids;
    std::vector<std::optional<int>> places;
    ids.reserve(order.size());
    places.reserve(order.size());
    for (const size_t index : order) {
        ids.push_back(m_ids[index]);
        places.push_back(m_places[index]);
    }
    m_ids = std::move(ids);
    m_places = std::move(places);
}

} // namespace playback
