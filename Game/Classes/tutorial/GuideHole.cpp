#include "tutorial/GuideHole.h"

#include "app/frame/CContinualRunner.h"
#include "tutorial/CTutorialUI.h"

#include <cmath>
#include <utility>
#include <vector>

using engine::Node;
using engine::Rect;
using engine::Size;
using engine::Vec2;

namespace {

/// What a note leaves between itself and the guide's hole.
constexpr float kHoleGap = 12;

/// What waits for the mask to let the player's touches go, in the order it came.
std::vector<std::function<void()>>& waitingForFreeTouches()
{
    static std::vector<std::function<void()>> waiting;
    return waiting;
}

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

bool holdsTouches()
{
    return s_tutorialUI && s_tutorialUI->isVisibleInTree() && s_tutorialUI->isTouchEnabled();
}

void whenTouchesFree(std::function<void()> work)
{
    if (!work)
        return;
    if (!holdsTouches()) {
        work();
        return;
    }
    waitingForFreeTouches().push_back(std::move(work));
}

void touchesFreed()
{
    if (waitingForFreeTouches().empty())
        return;
    // Not inside the mask's own change: on the next pass, before the tutorial's advance of that pass, so that a step
    // that waits for what opens then finds it open.
    CContinualRunner::singleton()->PostUserEvent(
        [] {
            for (std::function<void()>& work : std::exchange(waitingForFreeTouches(), {}))
                whenTouchesFree(std::move(work));
        },
        eEventPriority::High);
}

} // namespace guide_hole
