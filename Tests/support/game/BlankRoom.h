#pragma once

#include <string>
#include <vector>

namespace engine {
class Node;
}

/// A stretch of a screen that its layout keeps and where nothing is drawn.
struct BlankRoom {
    /// The names from the measured root down to the node that keeps it, with the layout's own where it has one.
    std::string where;
    /// Points, on the screen.
    float height = 0;
};

/// Bands that hidden rows leave in the columns shown under `root`: between the rows shown above and below them, or
/// at the top or the foot of a column, which then keeps their room for nothing. Bands under `least` points, a
/// column's gap added, are left out.
std::vector<BlankRoom> bandsOfHiddenRows(const engine::Node& root, float least = 24);
