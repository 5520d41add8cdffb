#include "tutorial/GuideHole.h"

#include "tutorial/CTutorialUI.h"

#include <cmath>

using engine::Node;
using engine::Rect;
using engine::Size;
using engine::Vec2;

namespace {

/// What a note leaves between itself and the guide's hole.
constexpr float kHoleGap = 12;

} // namespace

namespace guide_hole {

Rect now()
{
    if (!s_tutorialUI || !s_tutorialUI->getFocusWidget() || !s_tutorialUI->isVisible())
        return {};
    const Rect hole = s_tutorialUI->getFocusRect();
    const Vec2 bottomLeft = s_tutorialUI->convertToWorldSpace(hole.origin);
    const Vec2 topRight = s_tutorialUI->convertToWorldSpace({hole.maxX(), hole.maxY()});
    // The mask follows its control at the end of the frame, maybe after a note has found its place: where the
    // control stands now counts too, and the hand that points at it.
    Rect kept = Rect(bottomLeft, Size(topRight.x - bottomLeft.x, topRight.y - bottomLeft.y))
                    .united(s_tutorialUI->getFocusWidget()->getWorldBoundingBox());
    const Node* effect = s_tutorialUI->getEffectLayout();
    if (const Node* hand = effect ? effect->findDescendant("hand") : nullptr; hand && hand->isVisibleInTree())
        kept = kept.united(hand->getWorldBoundingBox());
    return kept;
}

float shiftOff(const Rect& box, const Rect& hole, float height)
{
    if (hole.isEmpty() || box.maxY() + kHoleGap <= hole.minY() || box.minY() >= hole.maxY() + kHoleGap ||
        box.maxX() <= hole.minX() || box.minX() >= hole.maxX())
        return 0;
    // Above a note's place stand the screen's top bar and what the player reads there: below the hole first.
    const float up = hole.maxY() + kHoleGap - box.minY();
    const float down = hole.minY() - kHoleGap - box.maxY();
    if (box.minY() + down >= 0)
        return down;
    if (box.maxY() + up <= height)
        return up;
    return std::abs(up) <= std::abs(down) ? up : down;
}

} // namespace guide_hole
