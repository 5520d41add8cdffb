#pragma once

#include "battle/BattleTypes.h"

#include <cstdint>

namespace battle {

/// Bonus sums wrap at 32 bits, as they do on the server.
constexpr int32_t wrappingSum(int32_t a, int32_t b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

constexpr void wrappingAdd(int32_t& target, int32_t value)
{
    target = wrappingSum(target, value);
}

/// The low 32 bits of -value: how a loss or a reduction is reported.
constexpr int32_t negated(int64_t value)
{
    return static_cast<int32_t>(-value);
}

/// a - b, or 0 when b is larger.
constexpr uint32_t flooredDifference(uint32_t a, uint32_t b)
{
    return a > b ? a - b : 0;
}

/// quantity x rate / 10000, truncated toward zero.
constexpr int64_t signedShare(uint32_t quantity, int32_t rate)
{
    return int64_t{quantity} * rate / kFullRate;
}

constexpr uint64_t unsignedShare(uint32_t quantity, uint32_t rate)
{
    return uint64_t{quantity} * rate / kFullRate;
}

/// quantity x (rate / 10000) with every step in single precision.
constexpr float floatShare(uint32_t quantity, float rate)
{
    return static_cast<float>(quantity) * (rate / static_cast<float>(kFullRate));
}

/// Whether a rate lies between nothing and the whole.
constexpr bool isShare(int32_t rate)
{
    return rate >= 0 && rate <= kFullRate;
}

} // namespace battle
