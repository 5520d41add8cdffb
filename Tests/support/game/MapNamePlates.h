#pragma once

#include <string>
#include <vector>

/// What the world map shows of its name plates and of its marches' armies.
namespace mapnames {

/// One frame of the world map: the names on the plates in view, the figures of the marches in view, and each name
/// whose letters a figure drawn after them covers.
struct NamesAndArmies {
    int names = 0;
    int figures = 0;
    /// "NAME under march ID", once for each figure over it.
    std::vector<std::string> covered;
};

/// Draws the frame, so that each plate stands where the screen shows it, and looks at every figure of every march
/// that the map draws against the letters of every plate that its order drawer draws in view: those that its
/// controls leave out or that stand beyond the screen's side are not drawn.
NamesAndArmies look();

} // namespace mapnames
