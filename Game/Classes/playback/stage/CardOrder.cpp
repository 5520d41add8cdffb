#include "playback/stage/CardOrder.h"

#include <algorithm>
#include <numeric>

namespace playback {

void sortByPlace(std::vector<Core::DancerID>& ids, const PlaceOf& placeOf)
{
    std::vector<std::optional<int>> places;
    places.reserve(ids.size());
    for (const Core::DancerID& id : ids)
        places.push_back(placeOf(id));
    std::vector<size_t> order(ids.size());
    std::iota(order.begin(), order.end(), size_t{0});
    const auto byPlace = [&](size_t a, size_t b) { return *places[a] < *places[b]; };
    for (size_t begin = 0; begin < order.size();) {
        if (!places[begin]) {
            ++begin;
            continue;
        }
        size_t end = begin;
        while (end < order.size() && places[end])
            ++end;
        std::stable_sort(order.begin() + static_cast<ptrdiff_t>(begin), order.begin() + static_cast<ptrdiff_t>(end),
                         byPlace);
        begin = end;
    }
    std::vector<Core::DancerID> sorted;
    sorted.reserve(ids.size());
    for (const size_t index : order)
        sorted.push_back(ids[index]);
    ids = std::move(sorted);
}

} // namespace playback
