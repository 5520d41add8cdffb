#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

/// The generator of the battles, one for each thread: a fight seeds it when it starts and draws from it alone until it
/// returns, on the thread that fights it, so fights on other threads neither share its draws nor wait for it.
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
