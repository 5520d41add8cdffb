#pragma once

#include "Engine/scene/Node.h"

namespace engine {

/// A node that draws another, kept hidden, where that one stands (a name plate lifted above its neighbours), so that
/// what reads the screen sees the hidden one as shown through it.
class DrawnInPlace {
public:
    virtual ~DrawnInPlace() = default;
    /// The node drawn in this one's place, or none.
    virtual Node* getDrawnInPlace() const = 0;
};

/// What `node` draws in another's place, if it does.
inline Node* drawnInPlaceOf(const Node& node)
{
    const auto* drawer = dynamic_cast<const DrawnInPlace*>(&node);
    return drawer ? drawer->getDrawnInPlace() : nullptr;
}

} // namespace engine
