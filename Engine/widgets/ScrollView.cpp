/*
 * Adds zooming within limits, a delegate and a raised frame rate to the scroller. Direct, animated
 * and pinched zooms all end in zoomAbout, which rescales the container and then shifts it so that
 * one point of the view stays still. Scrolling hooks pass on to the delegate, and the frame rate
 * is raised when a scroll begins and put back when it ends or the view leaves the scene.
 */
#include "Engine/widgets/ScrollView.h"

#include "Engine/actions/Actions.h"
#include "Engine/scene/Director.h"

#include <algorithm>

namespace engine {

namespace {

constexpr int kZoomActionTag = 0x2003;

} // namespace

ScrollView::ScrollView(Size viewSize, Node* container) : Scroller(viewSize, ScrollDirection::Both)
{
    // The base class has already made a container, and null leaves that one in place.
    replaceContainer(container);
}

void ScrollView::setContentOffset(Vec2 offset)
{
    moveContainer(isBounceEnabled() ? offset : clampContentOffset(offset));
}

void ScrollView::setContentOffsetInDuration(Vec2 offset, float seconds)
{
    animateContainer(offset, seconds, false);
}

void ScrollView::setZoomScale(float scale)
{
    zoomAbout(getContentSize().center(), scale);
}

void ScrollView::setZoomScaleInDuration(float scale, float seconds)
{
    stopActionByTag(kZoomActionTag);
    if (seconds <= 0) {
        setZoomScale(scale);
        return;
    }
    // Clamped up front so that the zoom fills its time: from 1 towards 8 with a limit of 2, it
    // would otherwise stand still after a seventh of it.
    const float target = std::clamp(scale, m_minScale, m_maxScale);
    runAction(act::tween(seconds, getZoomScale(), target,
                         [this](float value) {
                             m_zoomAnimating = true;
                             setZoomScale(value);
                             m_zoomAnimating = false;
                         }),
              kZoomActionTag);
}

void ScrollView::setZoomLimits(float minimum, float maximum)
{
    m_minScale = minimum;
    m_maxScale = std::max(minimum, maximum);
    // Brings the present scale inside the new limits; a scale that already fits changes nothing.
    setZoomScale(getZoomScale());
}

void ScrollView::zoomAbout(Vec2 viewPoint, float scale)
{
    const float oldScale = getZoomScale();
    const float newScale = std::clamp(scale, m_minScale, m_maxScale);
    if (newScale == oldScale || oldScale == 0)
        return;

    // Keeps the container point under viewPoint where it is. At viewPoint 100 and offset -50,
    // going from scale 1 to 2 gives 100 - 150 * 2 = -200, and container point 150 is still at 100.
    const Vec2 offset = viewPoint - (viewPoint - getContentOffset()) * (newScale / oldScale);
    // An animated scroll took its end for the old scale; it now goes where that end is at the new one, or a zoom
    // that runs beside it would leave the view far from both.
    scaleAnimatedMove(viewPoint, newScale / oldScale);
    getContainer()->setScale(newScale);
    if (m_delegate)
        m_delegate->scrollViewDidZoom(this);
    // Comes after the new scale, because the clamping reads it. The delegate's zoom call above
    // still sees the old offset.
    setContentOffset(offset);
}

void ScrollView::onPinched(Vec2 worldCenter, float factor)
{
    // A zoom animation left running would undo the pinch at its next step.
    stopActionByTag(kZoomActionTag);
    zoomAbout(convertToNodeSpace(worldCenter), getZoomScale() * factor);
}

void ScrollView::onContainerMoved(Cause)
{
    if (m_delegate)
        m_delegate->scrollViewDidScroll(this);
}

void ScrollView::onScrollBegan()
{
    Director& director = Director::instance();
    // Only ever raises the rate: a wish for 60 changes an interval of 1/30 but not one of 1/120.
    if (m_speedUpFrameRate > 0 && 1 / static_cast<double>(m_speedUpFrameRate) < director.getFrameInterval()) {
        m_normalFrameInterval = director.getFrameInterval();
        director.setFrameInterval(1 / static_cast<double>(m_speedUpFrameRate));
    }
    if (m_delegate)
        m_delegate->onScrollBegin(this);
}

void ScrollView::onScrollEnded()
{
    restoreFrameRate();
    if (m_delegate)
        m_delegate->onScrollEnd(this);
}

void ScrollView::onDragReleased()
{
    if (m_delegate)
        m_delegate->onDeaccelerateScrolling(this);
}

void ScrollView::restoreFrameRate()
{
    // The exchange leaves 0 behind, so a second call does not touch the frame rate.
    if (m_normalFrameInterval > 0)
        Director::instance().setFrameInterval(std::exchange(m_normalFrameInterval, 0));
}

void ScrollView::onExit()
{
    // The base class drops its scrolling state here without calling onScrollEnded, so the rate has
    // to be put back first.
    restoreFrameRate();
    Scroller::onExit();
}

Node* ScrollView::createBlank() const
{
    return create<ScrollView>();
}

void ScrollView::copyFrom(const Node& source)
{
    Scroller::copyFrom(source);
    const auto& view = static_cast<const ScrollView&>(source);
    m_minScale = view.m_minScale;
    m_maxScale = view.m_maxScale;
    m_speedUpFrameRate = view.m_speedUpFrameRate;
}

} // namespace engine
