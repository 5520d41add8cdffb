/*
 * Keeps s_tutorialUI pointing at the tutorial dialog constructed last, and passes touches and
 * drawing on to the base classes. The constructor sets the pointer, while onClose and the
 * destructor clear it. Most other functions run UNBUILT() and, where they have a result, return a
 * neutral one.
 */
#include "base/Unbuilt.h"
#include "tutorial/CTutorialManager.h"
#include "tutorial/CTutorialUI.h"

// Does not own the dialog, and is null before the first is constructed and after a close, so test
// it before use.
CTutorialUI* s_tutorialUI = nullptr;
bool s_touchSwallow = false;

CTutorialUI::CTutorialUI()
{
    s_tutorialUI = this;
}

CTutorialUI::~CTutorialUI()
{
    // Clears the pointer only if it is still this dialog's. If B is constructed before A is
    // destroyed, the pointer already holds B, and A's destructor must not erase it.
    if (s_tutorialUI == this)
        s_tutorialUI = nullptr;
}

void CTutorialUI::initData()
{
    UNBUILT();
}

void CTutorialUI::closeUI(bool)
{
    UNBUILT();
}

void CTutorialUI::setCtrlFocus(engine::Widget*, const char*, const char*, float, float, bool)
{
    UNBUILT();
}

void CTutorialUI::keepMask()
{
    UNBUILT();
}

void CTutorialUI::showMask()
{
    UNBUILT();
}

void CTutorialUI::playTimeline(const std::string&)
{
    UNBUILT();
}

void CTutorialUI::loadFile(const std::string&, engine::Node*)
{
    UNBUILT();
}

float CTutorialUI::checkRectAndMove()
{
    UNBUILT();
    return 0;
}

engine::Rect CTutorialUI::getRect(engine::Node*, bool& visible) const
{
    UNBUILT();
    // The out parameter is written as well as the result, so a caller that passes an uninitialised
    // bool still reads a definite false beside the empty rectangle.
    visible = false;
    return {};
}

void CTutorialUI::updateTouchNodePosition()
{
    UNBUILT();
}

bool CTutorialUI::callTouchNodeEvent(const std::function<void(engine::TouchListener&)>&)
{
    UNBUILT();
    return false;
}

void CTutorialUI::checkBtnNext()
{
    UNBUILT();
}

void CTutorialUI::setTouchEnabled(bool on)
{
    UNBUILT();
    // The base is named explicitly: an unqualified call would come back to this function and
    // recurse without end.
    engine::Widget::setTouchEnabled(on);
}

void CTutorialUI::onKeyReleased(engine::KeyCode)
{
    UNBUILT();
}

engine::Node* CTutorialUI::getEffectLayout() const
{
    // Null without an UNBUILT() call, so callers must accept having no layout.
    return nullptr;
}

void CTutorialUI::removeEffect()
{
    UNBUILT();
}

void CTutorialUI::reset()
{
    UNBUILT();
}

void CTutorialUI::bindController(const Finder&, const BindByName&, const BindByPtr&)
{
    UNBUILT();
}

void CTutorialUI::onClose()
{
    // Clears the pointer while the object may still exist; the destructor's comparison then fails
    // and leaves alone any dialog made in between.
    s_tutorialUI = nullptr;
}

void CTutorialUI::visit(engine::Renderer& renderer, const engine::Mat4& parentToWorld)
{
    IUniqueDialog::visit(renderer, parentToWorld);
}

bool CTutorialUI::onTouchBegan(const engine::Touch& touch)
{
    UNBUILT();
    // The base decides whether the touch is taken; its answer is returned unchanged.
    return engine::Widget::onTouchBegan(touch);
}

void CTutorialUI::onTouchMoved(const engine::Touch& touch)
{
    // Moves, ends and cancels go to the same base as the begin, so the widget sees the whole touch
    // sequence.
    engine::Widget::onTouchMoved(touch);
}

void CTutorialUI::onTouchEnded(const engine::Touch& touch)
{
    engine::Widget::onTouchEnded(touch);
}

void CTutorialUI::onTouchCancelled(const engine::Touch& touch)
{
    engine::Widget::onTouchCancelled(touch);
}

void CTutorialUI::onNextClicked()
{
    UNBUILT();
}

void CTutorialUI::removeSpotlight()
{
    UNBUILT();
}

void CTutorialUI::dropActions()
{
    UNBUILT();
}

bool CTutorialUI::scrollIntoView(bool)
{
    UNBUILT();
    return false;
}

void findWidgetAsync(const std::string&, const std::string&, std::function<void(engine::Widget*)>)
{
    // The callback is not called, not even with null, so a caller waiting for it gets no answer
    // from here.
    UNBUILT();
}

void TutorialUIClearFocusEffect()
{
    UNBUILT();
}

void setTutorialNextBtnVisible(bool)
{
    UNBUILT();
}
