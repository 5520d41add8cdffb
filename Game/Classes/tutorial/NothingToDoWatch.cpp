#include "tutorial/NothingToDoWatch.h"

#include "Engine/core/Geometry.h"
#include "Engine/widgets/Scroller.h"
#include "Engine/widgets/Widget.h"
#include "UI/framework/UIManager.h"
#include "app/screens/SceneChangeUI.h"
#include "tutorial/CTutorialManager.h"
#include "tutorial/CTutorialOverlay.h"
#include "tutorial/CTutorialUI.h"

#include <algorithm>
#include <cstdint>

using namespace engine;

namespace {

bool shown(const Node* node)
{
    return node && node->isRunning() && node->isVisibleInTree();
}

/// A tap at the middle of the hole reaches the guided control: it is shown and enabled there, or it lies beyond the
/// screen in a list that the mask scrolls at the player's first tap.
bool guidedControlTakesATap(const CTutorialUI& mask)
{
    const Widget* control = mask.getFocusWidget();
    if (!mask.isHoleActive() || !shown(control) || !control->isEnabled())
        return false;
    const Rect hole = mask.getFocusRect();
    if (hole.size.width <= 0 || hole.size.height <= 0)
        return false;
    const Size screen = mask.getContentSize();
    const Vec2 middle = hole.center();
    const bool onScreen = middle.x >= 0 && middle.y >= 0 && middle.x <= screen.width && middle.y <= screen.height;
    if (onScreen)
        return control->acceptsTouchAt(mask.convertToWorldSpace(middle));
    for (const Node* walk = control->getParent(); walk; walk = walk->getParent())
        if (dynamic_cast<const Scroller*>(walk))
            return true;
    return false;
}

/// The skip button is there to tap, or the player's next tap on the mask brings it.
bool skipWithinReach(const CTutorialUI& mask)
{
    CTutorialManager& runner = *CTutorialManager::singleton();
    if (!runner.isCurrentStepSkipable())
        return false;
    const Widget* button = mask.getNextButton();
    if (!button)
        return false;
    if (shown(button))
        return button->isEnabled();
    return mask.isTouchEnabled() &&
           skipDelayPassed(mask.getOpenTime(), SSTimer::getTimeCountMS(), runner.getSkipTime());
}

bool takesTouches(const Node& node)
{
    const auto* widget = dynamic_cast<const Widget*>(&node);
    return widget && widget->isEnabled() && widget->isTouchEnabled() && widget->isVisibleInTree();
}

/// A shown screen at `level` or above holds something that takes a tap (a box's buttons, not a tip's words).
bool screenTakesTouchesFrom(UILevel level)
{
    const Node* layer = UIManager::singleton()->getMainLayer();
    if (!layer)
        return false;
    for (const Ref<Node>& child : layer->getChildren()) {
        if (child->getLocalZOrder() < static_cast<int>(level) || !shown(child.get()))
            continue;
        bool takes = takesTouches(*child);
        child->forEachDescendant([&takes](Node& part) { takes = takes || takesTouches(part); });
        if (takes)
            return true;
    }
    return false;
}

} // namespace

bool skipDelayPassed(uint32_t fromMs, uint32_t nowMs, int delayMs)
{
    const int64_t waited = static_cast<uint32_t>(nowMs - fromMs);
    return waited >= std::max<int64_t>(delayMs, 0);
}

bool playerCanAct()
{
    // A box over everything (the skip's own question) waits for an answer.
    if (screenTakesTouchesFrom(UILevel::MessageBox))
        return true;
    // The clouds of a scene change take every touch: nothing of the tutorial or the screens below them is reached.
    if (shown(SceneChangeUI::_getDialog()))
        return false;
    const CTutorialUI* mask = s_tutorialUI;
    const bool maskHolds = shown(mask) && mask->isTouchEnabled();
    // The words take the mask's touches, but for those outside a hole, which the mask keeps.
    const CTutorialOverlay* overlay = CTutorialOverlay::_getDialog();
    if (shown(overlay) && overlay->isTouchEnabled() && !(maskHolds && mask->isHoleActive() && mask->getFocusWidget()))
        return true;
    if (!maskHolds)
        return true;
    return guidedControlTakesATap(*mask) || skipWithinReach(*mask);
}

void NothingToDoWatch::start(Hooks hooks)
{
    m_hooks = std::move(hooks);
    m_since.reset();
    SSTimer::sharedInstance()->RegListener(this, kLookMs, ISSTimerListener::Rearm);
}

int NothingToDoWatch::onTimeUp(unsigned)
{
    look();
    return 0;
}

void NothingToDoWatch::look()
{
    if (!m_hooks.running || !m_hooks.running() || playerCanAct()) {
        m_since.reset();
        return;
    }
    const uint32_t now = SSTimer::getTimeCountMS();
    const unsigned steps = m_hooks.stepsStarted();
    if (!m_since || m_from != steps) {
        m_since = now;
        m_from = steps;
        return;
    }
    if (now - *m_since < kNothingToDoMs)
        return;
    m_since.reset();
    m_hooks.ring();
}
