/*
 * Measures a tapped node as a vertical span in world space and derives from it the centre height
 * of a tip panel beside the node.
 */
#include "UI/common/item/TipPlacement.h"

#include "Engine/scene/Node.h"

bool TappedSpan::measure(const engine::Node* node, TappedSpan& span)
{
    const engine::Node* parent = node ? node->getParent() : nullptr;
    if (!parent)
        return false;
    // Only the node's own scale and its parent's enter the height, not that of nodes further up.
    const float height = node->getContentSize().height * node->getScaleY() * parent->getScaleY();
    const float anchorY = node->getAnchorPoint().y;
    span.y = parent->convertToWorldSpace(node->getPosition()).y;
    span.below = anchorY * height;
    span.above = (1 - anchorY) * height;
    return true;
}

float itemTipPanelY(const TappedSpan& tapped, float panelHeight)
{
    const float bottom = tapped.y - tapped.below;
    // With the bottom at 100, a panel 120 high would reach -20 and goes above.
    if (bottom - panelHeight < 0)
        return tapped.y + tapped.above + panelHeight / 2;
    return bottom - panelHeight / 2;
}

float attributeTipPanelY(const TappedSpan& tapped, float panelHeight)
{
    const float half = panelHeight / 2;
    const float below = tapped.y - tapped.below - half;
    return below >= 0 ? below : tapped.y + tapped.below + half;
}
