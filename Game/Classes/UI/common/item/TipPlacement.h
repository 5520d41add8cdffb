#pragma once

namespace engine {
class Node;
}

/// The node that the player tapped, in world space: its anchor's height and how much of it lies below the anchor
/// and above it.
struct TappedSpan {
    float y = 0;
    float below = 0;
    float above = 0;

    /// Null without a node or a parent.
    static bool measure(const engine::Node* node, TappedSpan& span);
};

/// The centre height of the item tip's panel: right below the tapped node, or right above it when there is no room
/// below.
float itemTipPanelY(const TappedSpan& tapped, float panelHeight);

/// The same for the attribute tip, which keeps its older rule: it measures from the anchor and, placed above, leaves
/// the part below the anchor in between.
float attributeTipPanelY(const TappedSpan& tapped, float panelHeight);
