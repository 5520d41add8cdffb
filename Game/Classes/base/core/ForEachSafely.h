#pragma once

namespace Core {

/// Visits an ordered map's values in key order while `visit` is free to insert and erase entries.
template <class Map, class Visit>
void forEachSafely(Map& map, const Visit& visit)
{
    for (auto entry = map.begin(); entry != map.end();) {
        const auto key = entry->first;
        visit(entry->second);
        entry = map.upper_bound(key);
    }
}

} // namespace Core
