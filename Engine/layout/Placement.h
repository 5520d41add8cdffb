#pragma once

#include "Engine/scene/Component.h"

#include <array>
#include <memory>
#include <optional>

namespace engine::layout {

/// Indexes whatever is kept once for each axis. Along either, the start is the low end: left, or bottom.
enum Axis { kHorizontal, kVertical };

/// So many points plus a fraction of the parent: "50%-8".
struct Length {
    float fraction = 0;
    float points = 0;

    float of(float whole) const { return whole * fraction + points; }
};

struct Edges {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

struct Span {
    float start = 0;
    float end = 0;

    float total() const { return start + end; }
};

enum class Sizing {
    /// The node keeps the size that it has, be it from the file, its picture or its text.
    Own,
    Relative,
    /// Takes the room that is left.
    Fill,
    /// Wraps its children.
    Fit,
};

enum class Flow { Free, Row, Column, Grid };

/// What a layout file says of a node along one axis. Alignments run from 0, the start, to 1.
struct AxisRules {
    Sizing sizing = Sizing::Own;
    /// The size when relative, the first size when the node's own.
    std::optional<Length> length;
    /// The node's share among the siblings that fill.
    float weight = 1;
    Span margin;
    float offset = 0;
    /// Either of these takes the node out of its parent's flow.
    std::optional<float> dock;
    std::optional<Length> position;
    /// Overrides the parent's `align`.
    std::optional<float> selfAlign;
    /// The most that the node takes of its parent's room, whatever its size: a window on a short screen.
    std::optional<Length> maximum;

    Span padding;
    float gap = 0;
    float align = 0.5f;
    /// Hands the spare room out evenly around the children.
    bool spread = false;
};

/// Where a node goes in its parent, and how it arranges its children.
struct Placement {
    std::array<AxisRules, 2> axes;
    Flow flow = Flow::Free;
    int columns = 1;
    /// The place among the siblings in the file, which z-orders do not change.
    int order = 0;
    /// The root of a file: whoever loads it places it.
    bool isRoot = false;
    /// Has no size of its own to speak of, only that of its children.
    bool isBox = false;
    /// Its width comes from its contents, so there is no room for a text to take a share of.
    bool widthFollowsContents = false;
    /// Whether hidden children give up their room; unset where the file does not say, which keeps it.
    std::optional<bool> collapse;
    /// A list or a page view places its items itself; they are only sized.
    bool placesChildren = true;
    /// A scroll panel grows its inner container around the children.
    bool scrolls = false;

    bool isInFlow() const { return !isRoot && !axes[kHorizontal].dock && !axes[kHorizontal].position; }
    bool collapses() const { return collapse.value_or(false); }
};

/// Has the file that `node` belongs to laid out again at the end of the frame (see `layOutWhereRowsCameOrWent`).
void layOutAgainSoon(Node& node);

/// Ties a placement to a node, and remembers what the last pass did in order to tell what code has changed since.
class PlacementComponent : public Component {
public:
    struct AxisState {
        std::optional<float> size;
        std::optional<float> position;
        /// How far a timeline has moved the node from its place.
        float shift = 0;
        /// The least and the most that the animation playing moves the node from its place, so that what keeps off
        /// a floating mark can keep off its whole way; both 0 while none moves it.
        float reachLow = 0;
        float reachHigh = 0;
    };

    explicit PlacementComponent(std::shared_ptr<const Placement> placement);

    /// Null for a node that no layout file made.
    static PlacementComponent* of(const Node& node);

    const Placement& placement() const { return *m_placement; }
    AxisState& state(Axis axis) { return m_states[axis]; }
    const AxisState& state(Axis axis) const { return m_states[axis]; }

    Component* clone() const override;
    /// A collapsing parent lays its file out again at the end of the frame, so that what follows moves up or down.
    void onChildShownOrHidden() override;

private:
    std::shared_ptr<const Placement> m_placement;
    std::array<AxisState, 2> m_states;
};

} // namespace engine::layout
