/*
 * Lays pages end to end along one axis and turns a drag into a move by whole pages. A touch stores
 * its id and the starting offset, its moves shift the container, and its end or cancel goes to
 * snap, which picks the page and starts the animation. The current page changes at once but is
 * reported when the animation ends.
 */
#include "UI/framework/touch/CUIPageView.h"

#include "base/Saturate.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

constexpr float kSpringBackSeconds = 0.1f;
constexpr float kTurnSeconds = 0.15f;

} // namespace

Vec2 CUIPageView::onAxis(float distance) const
{
    return pagesAlongX() ? Vec2(distance, 0) : Vec2(0, distance);
}

Vec2 CUIPageView::offsetOfPage(int page) const
{
    const float pageLength = alongAxis(m_pageSize.toVec2());
    // The first part centres a page in a view of another length. With a view of 400 and pages of
    // 300, page 0 lies at 50 and page 2 at -550.
    return onAxis((alongAxis(getViewSize().toVec2()) - pageLength) / 2 - pageLength * static_cast<float>(page));
}

int CUIPageView::nearestPage(int page) const
{
    // The inner max keeps the upper bound at 0 when there are no pages, as std::clamp needs bounds
    // in order.
    return std::clamp(page, 0, std::max(m_pageCount - 1, 0));
}

void CUIPageView::pushPage(Node* page)
{
    if (!page)
        return;
    const Vec2 slot = onAxis(alongAxis(m_pageSize.toVec2()) * static_cast<float>(m_pageCount));
    page->setPosition(page->getPosition() + slot);
    setContainerSize(m_pageSize + Size(slot.x, slot.y));
    addChild(page);
    ++m_pageCount;
}

void CUIPageView::setCurPageIndex(int index)
{
    m_currentPage = nearestPage(index);
    stopScrolling();
    moveContainer(offsetOfPage(m_currentPage));
    reportPage();
}

void CUIPageView::reportPage()
{
    if (!m_onPage || m_pageCount == 0)
        return;
    // Noted before the call, so a page change made inside the callback is not overwritten
    // afterwards.
    m_reportedPage = m_currentPage;
    callCopyOf(m_onPage, int{m_currentPage});
}

void CUIPageView::setContentOffsetInDuration(Vec2 offset, float seconds)
{
    animateContainer(offset, seconds, false, [this] { stoppedAnimatedScroll(); });
}

void CUIPageView::stoppedAnimatedScroll()
{
    // A spring back to the page last reported stays silent.
    if (m_currentPage != m_reportedPage)
        reportPage();
}

bool CUIPageView::onTouchBegan(const Touch& touch)
{
    // With no touch held, value_or compares the id with itself and passes; while one is held,
    // other fingers are refused.
    if (!isTouchEnabled() || m_touchId.value_or(touch.id) != touch.id || !acceptsTouchAt(touch.location))
        return false;
    stopScrolling();
    m_touchId = touch.id;
    m_startOffset = alongAxis(getContentOffset());
    return true;
}

void CUIPageView::onTouchMoved(const Touch& touch)
{
    if (m_touchId == touch.id)
        moveContainer(onAxis(m_startOffset + alongAxis(touch.location - touch.startLocation)), Cause::Player);
}

void CUIPageView::onTouchEnded(const Touch& touch)
{
    if (m_touchId == touch.id)
        snap(alongAxis(getContentOffset()) - m_startOffset);
}

void CUIPageView::onTouchCancelled(const Touch& touch)
{
    if (m_touchId == touch.id)
        snap(0);
}

void CUIPageView::snap(float draggedDistance)
{
    m_touchId.reset();
    const float pages = std::abs(draggedDistance / alongAxis(m_pageSize.toVec2()));
    const bool turns = pages >= 0.5f;
    if (turns) {
        // Offsets fall as page numbers rise, so a negative drag goes to a higher page. With pages
        // of 300, a drag of -120 springs back and one of -150 turns. The limit by m_pageCount
        // keeps the sum small after a huge drag.
        const int turned = std::min(saturate<int>(pages), m_pageCount) + 1;
        m_currentPage = nearestPage(m_currentPage + (draggedDistance < 0 ? turned : -turned));
    }
    setContentOffsetInDuration(offsetOfPage(m_currentPage), turns ? kTurnSeconds : kSpringBackSeconds);
}

void CUIPageView::interceptTouchEvent(TouchPhase phase, Widget* sender, const Touch& touch)
{
    switch (phase) {
    case TouchPhase::Began:
        onTouchBegan(touch);
        break;
    case TouchPhase::Moved:
        if (m_touchId == touch.id && touch.startLocation.distance(touch.location) >= kDragThreshold) {
            sender->setHighlighted(false);
            onTouchMoved(touch);
        }
        break;
    case TouchPhase::Ended:
        onTouchEnded(touch);
        break;
    case TouchPhase::Cancelled:
        onTouchCancelled(touch);
        break;
    }
}

void CUIPageView::onExit()
{
    // A touch still held here would otherwise make onTouchBegan refuse other fingers once the view
    // is back.
    m_touchId.reset();
    ScrollView::onExit();
}
