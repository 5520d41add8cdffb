#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace battle {

using IdList = std::vector<uint32_t>;
using UintPairs = std::vector<std::pair<uint32_t, uint32_t>>;
using IntPairs = std::vector<std::pair<int32_t, int32_t>>;

/// The entry for a level or star grade counted from 1; null when the list has none.
template <typename Entry>
const Entry* entryForLevel(const std::vector<Entry>& entries, uint32_t level)
{
    return level >= 1 && level <= entries.size() ? &entries[level - 1] : nullptr;
}

} // namespace battle
