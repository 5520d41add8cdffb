/*
 * Resizes the scrolled container with its top left held in place, scrolls to percentages of the
 * range, and turns the player's scrolling into edge and bounce events. An offset is the position
 * of the container's bottom left corner, so the top of the contents shows at the minimum y and the
 * bottom at the maximum. The hooks of the base class drive it: a new view size leads to
 * resizeContainer, a move to onContainerMoved.
 */
#include "Engine/widgets/ScrollPanel.h"

#include <algorithm>

namespace engine {

namespace {

/// Offsets closer than this to an end count as being there.
constexpr float kEdgeTolerance = 0.5f;

} // namespace

ScrollPanel::ScrollPanel(Size viewSize, ScrollDirection direction)
    : Scroller(viewSize, direction), m_viewHeight(viewSize.height)
{
    getContainer()->setContentSize(viewSize);
}

void ScrollPanel::setInnerContainerSize(Size size)
{
    m_requestedSize = size;
    resizeContainer(wantedContainerSize());
}

Size ScrollPanel::getInnerContainerSize()
{
    layOutIfNeeded();
    return getContainerSize();
}

Size ScrollPanel::wantedContainerSize() const
{
    const Size view = getContentSize();
    return {std::max(m_requestedSize.width, view.width), std::max(m_requestedSize.height, view.height)};
}

void ScrollPanel::resizeContainer(Size size)
{
    // m_viewHeight is still the old height here, even if the view was just resized. With a view of
    // 100, a container of 300 and an offset of -200, nothing is hidden above; a container of 400
    // then gets 100 - 400 + 0 = -300, its top again.
    const float hiddenAbove = getContentOffset().y + getContainerSize().height - m_viewHeight;
    m_viewHeight = getContentSize().height;
    getContainer()->setContentSize(size);

    const Vec2 offset(getContentOffset().x, m_viewHeight - size.height + hiddenAbove);
    // Clamping during a scroll would snap back contents that are pulled past an end.
    moveContainer(isScrolling() ? offset : clampContentOffset(offset));
}

void ScrollPanel::setInnerContainerPosition(Vec2 position)
{
    layOutIfNeeded();
    moveContainer(clampContentOffset(position));
}

Vec2 ScrollPanel::offsetAtPercent(Vec2 percent)
{
    layOutIfNeeded();
    const Vec2 minimum = getMinContentOffset();
    const Vec2 maximum = getMaxContentOffset();
    // y runs from minimum to maximum, x the other way. With a view of 100 and contents of 300, 25
    // percent down is mix(-200, 0, 0.25) = -150.
    return {mix(maximum.x, minimum.x, percent.x / 100), mix(minimum.y, maximum.y, percent.y / 100)};
}

void ScrollPanel::scrollToPercent(Vec2 percent, float seconds, bool slowsDown)
{
    scrollTo(offsetAtPercent(percent), seconds, slowsDown);
}

void ScrollPanel::scrollToPercentVertical(float percent, float seconds, bool slowsDown)
{
    const float y = offsetAtPercent({0, percent}).y;
    scrollTo({getContentOffset().x, y}, seconds, slowsDown);
}

void ScrollPanel::scrollToPercentHorizontal(float percent, float seconds, bool slowsDown)
{
    const float x = offsetAtPercent({percent, 0}).x;
    scrollTo({x, getContentOffset().y}, seconds, slowsDown);
}

void ScrollPanel::scrollTo(Vec2 offset, float seconds, bool slowsDown)
{
    if (seconds > 0) {
        // The contents may have changed on the way.
        animateContainer(clampContentOffset(offset), seconds, slowsDown,
                         [this] { setInnerContainerPosition(getContentOffset()); });
        return;
    }
    // A running animation or glide would overwrite the jump at its next step.
    stopScrolling();
    moveContainer(clampContentOffset(offset));
}

void ScrollPanel::onSizeChanged()
{
    Scroller::onSizeChanged();
    resizeContainer(wantedContainerSize());
}

void ScrollPanel::onScrollBegan()
{
    m_reported = 0;
    m_lastReportedOffset = getContentOffset();
}

void ScrollPanel::onContainerMoved(Cause cause)
{
    const Vec2 offset = getContentOffset();
    const Vec2 movement = offset - m_lastReportedOffset;
    // Moves by code are noted too, or the player's next movement would seem to include them.
    m_lastReportedOffset = offset;
    if (cause != Cause::Player || !m_onEvent)
        return;

    // Worked out before a callback runs, so the edge tests stay with this move even if the
    // callback shifts the view.
    const Vec2 belowMinimum = getMinContentOffset() - offset;
    const Vec2 aboveMaximum = offset - getMaxContentOffset();
    callCopyOf(m_onEvent, this, Event::Scrolling);
    if (scrollsVertically()) {
        reportEdge(Event::ScrolledToTop, Event::BounceTop, belowMinimum.y, movement.y <= 0);
        reportEdge(Event::ScrolledToBottom, Event::BounceBottom, aboveMaximum.y, movement.y >= 0);
    }
    if (scrollsHorizontally()) {
        reportEdge(Event::ScrolledToLeft, Event::BounceLeft, aboveMaximum.x, movement.x >= 0);
        reportEdge(Event::ScrolledToRight, Event::BounceRight, belowMinimum.x, movement.x <= 0);
    }
}

void ScrollPanel::reportEdge(Event reached, Event bounced, float overshoot, bool approaching)
{
    // An overshoot of 0.3 counts as reached only; one of 12 is a bounce as well.
    reportOnce(reached, overshoot > -kEdgeTolerance, approaching);
    reportOnce(bounced, overshoot > kEdgeTolerance, approaching);
}

void ScrollPanel::reportOnce(Event event, bool holds, bool approaching)
{
    const unsigned bit = 1u << static_cast<unsigned>(event);
    if (!holds) {
        m_reported &= ~bit;
    } else if (approaching && !(m_reported & bit)) {
        // Set before the call, so that a callback that leads back here does not get the same event
        // again.
        m_reported |= bit;
        callCopyOf(m_onEvent, this, event);
    }
}

Node* ScrollPanel::createBlank() const
{
    return create<ScrollPanel>();
}

void ScrollPanel::copyFrom(const Node& source)
{
    Scroller::copyFrom(source);
    const auto& panel = static_cast<const ScrollPanel&>(source);
    m_onEvent = panel.m_onEvent;
    m_requestedSize = panel.m_requestedSize;
    m_viewHeight = panel.m_viewHeight;
}

} // namespace engine
