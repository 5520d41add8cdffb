#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

/// The one generator of all battles: process-wide, because a battle is built on one thread and fought on another.
/// CBattle sees to it that only one fight draws at a time.
namespace battle {

void srand(int seed);
/// 0 to 2147483647.
int rand();
/// Between a and b, both included, in either order. Equal bounds draw nothing.
int rand(int a, int b);

/// Whether a chance in ten-thousandths comes up. Always draws, however certain the outcome.
bool rollChance(int64_t chance);

namespace detail {
/// Below n; 0 without a draw when n is 0.
unsigned randIndex(unsigned n);
} // namespace detail

/// Draws one number fewer than there are elements.
template <typename Element>
void shuffle(std::vector<Element>& elements)
{
    for (size_t i = 1; i < elements.size(); ++i) {
        std::swap(elements[i], elements[detail::randIndex(static_cast<unsigned>(i + 1))]);
    }
}

} // namespace battle
