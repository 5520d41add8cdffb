#include "tutorial/NothingToDoWatch.h"

#include "Engine/core/Geometry.h"
#include "Engine/widgets/Scroller.h"
#include "Engine/widgets/Widget.h"
#include "app/screens/SceneChangeUI.h"
#include "tutorial/CTutorialManager.h"
#include "tutorial/CTutorialOverlay.h"
#include "tutorial/CTutorialUI.h"

#include <algorithm>
#include <cstdint>
#include <utility>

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

} // namespace

bool skipDelayPassed(uint32_t fromMs, uint32_t nowMs, int delayMs)
{
    const int64_t waited = static_cast<uint32_t>(nowMs - fromMs);
    return waited >= std::max<int64_t>(delayMs, 0);
}

bool playerCanAct()
{
    // A box over every screen is not counted: the skip's own question stands over a skip button that is shown, and
    // another (the back key's offer to quit) leads back to the same screen once answered.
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
    m_idle.reset();
    SSTimer::sharedInstance()->RegListener(this, kLookMs, ISSTimerListener::Rearm);
}

int NothingToDoWatch::onTimeUp(unsigned)
{
    look();
    return 0;
}

void NothingToDoWatch::look()
{
    const uint32_t now = SSTimer::getTimeCountMS();
    const uint32_t elapsed = now - std::exchange(m_lastLook, now);
    if (!m_hooks.running || !m_hooks.running()) {
        m_idle.reset();
        return;
    }
    // A step that begins starts the count again.
    if (const unsigned steps = m_hooks.stepsStarted(); steps != m_from) {
        m_from = steps;
        m_idle.reset();
    }
    if (playerCanAct()) {
        m_idle.reset();
        return;
    }
    if (!m_idle) {
        m_idle = 0;
        return;
    }
    *m_idle += elapsed;
    if (*m_idle < kNothingToDoMs)
        return;
    m_idle.reset();
    m_hooks.ring();
}
