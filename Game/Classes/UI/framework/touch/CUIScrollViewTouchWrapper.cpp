/*
 * Passes the touches of the widgets inside it to a scroll view elsewhere, and remembers the touch
 * in progress so that it can be cancelled if its end never arrives.
 */
#include "UI/framework/touch/CUIScrollViewTouchWrapper.h"

#include "Engine/widgets/ScrollView.h"
#include "UI/framework/touch/TouchDistance.h"

using namespace engine;

CUIScrollViewTouchWrapper::CUIScrollViewTouchWrapper(ScrollView* scrollView) : m_scrollView(scrollView) {}

CUIScrollViewTouchWrapper* CUIScrollViewTouchWrapper::create(ScrollView* scrollView)
{
    return engine::create<CUIScrollViewTouchWrapper>(scrollView);
}

bool CUIScrollViewTouchWrapper::onTouchBegan(const Touch& touch)
{
    // The held touch is cleared before the view hears of the cancel, so it is cancelled only once.
    const std::optional<Touch> unfinished = std::exchange(m_heldTouch, std::nullopt);
    if (unfinished && m_scrollView)
        m_scrollView->onTouchCancelled(*unfinished);
    return Widget::onTouchBegan(touch);
}

void CUIScrollViewTouchWrapper::interceptTouchEvent(TouchPhase phase, Widget* sender, const Touch& touch)
{
    rememberTouch(touch);
    // A strong reference keeps the view alive while its handlers run.
    const Ref<ScrollView> view = m_scrollView.get();
    if (!view)
        return;

    switch (phase) {
    case TouchPhase::Began:
        // Being disabled stops only the start of a touch; later phases still reach the view, so a
        // drag under way can finish.
        if (isEnabled())
            view->onTouchBegan(touch);
        m_heldTouch = touch;
        break;
    case TouchPhase::Moved:
        // Once the view follows the finger, it must also follow it back to where it started.
        if (view->isDragging() || isDragDistance(touch.startLocation.distance(touch.location))) {
            sender->setHighlighted(false);
            view->onTouchMoved(touch);
        }
        break;
    case TouchPhase::Ended:
        m_heldTouch.reset();
        view->onTouchEnded(touch);
        break;
    case TouchPhase::Cancelled:
        m_heldTouch.reset();
        view->onTouchCancelled(touch);
        break;
    }
}
