/*
 * Turns touches along a bar into a whole number and shows that number as the bar's fill and the
 * thumb's place. Press and move both end in dragTo, which maps the point to a share of the width,
 * rounds it and stores it through setPercent. placeThumb works out fill and thumb from the number,
 * the maximum and the sizes, so the setters and onSizeChanged call it again. PercentChanged comes
 * from dragTo alone.
 */
#include "Engine/widgets/Slider.h"

#include <algorithm>
#include <cmath>

namespace engine {

Slider::Slider() : m_bar(addPart<LoadingBar>(-2)), m_thumb(addPart<WidgetPicture>(-1))
{
    setTouchEnabled(true);
    // Dragging the thumb must not scroll a list that the slider is in.
    setPropagateTouchEvents(false);
    m_bar->setAnchorPoint(kAnchorBottomLeft);
    m_thumb->setMode(PictureMode::Fit);
    placeThumb();
}

void Slider::setThumbPicture(const std::string& picture, Size size)
{
    m_thumb->load(picture);
    m_thumbSize = size == Size() ? m_thumb->getPictureSize() : size;
    placeThumb();
}

void Slider::setPercent(int percent)
{
    m_percent = std::clamp(percent, 0, m_maxPercent);
    placeThumb();
}

void Slider::setMaxPercent(int maximum)
{
    m_maxPercent = std::max(maximum, 0);
    // Clamps the old value again: 80 becomes 50 when the maximum drops to 50.
    setPercent(m_percent);
}

void Slider::placeThumb()
{
    const float share = m_maxPercent > 0 ? static_cast<float>(m_percent) / static_cast<float>(m_maxPercent) : 0;
    const Vec2 center(getContentSize().width * share, getContentSize().height / 2);
    m_bar->setPercent(share * 100);
    m_thumb->setBox({center - m_thumbSize.center(), m_thumbSize});
}

bool Slider::hitTest(Vec2 world) const
{
    const Size bar = getContentSize();
    // Half a thumb is added at each end: a bar 200 wide with a thumb of 40 answers from x = -20 to
    // 220, so a thumb at either end can be held by its outer half.
    const Size reach(bar.width + m_thumbSize.width, std::max(bar.height, m_thumbSize.height));
    return Rect(bar.center() - reach.center(), reach).contains(convertToNodeSpace(world));
}

void Slider::dragTo(Vec2 world)
{
    const double width = getContentSize().width;
    if (width <= 0)
        return;
    // Points past an end count as that end. With width 200 and maximum 10, x = 47 gives 0.235,
    // then 2.35, then 2.
    const double share = std::clamp(convertToNodeSpace(world).x / width, 0.0, 1.0);
    const int percent = static_cast<int>(std::lround(share * m_maxPercent));
    if (percent == m_percent)
        return;
    setPercent(percent);
    callCopyOf(m_onEvent, this, Event::PercentChanged);
}

bool Slider::onTouchBegan(const Touch& touch)
{
    if (!Widget::onTouchBegan(touch))
        return false;
    // Sent before the value jumps to the finger, so a handler still reads the old one.
    callCopyOf(m_onEvent, this, Event::Pressed);
    dragTo(touch.location);
    return true;
}

void Slider::onTouchMoved(const Touch& touch)
{
    Widget::onTouchMoved(touch);
    dragTo(touch.location);
}

void Slider::onTouchEnded(const Touch& touch)
{
    Widget::onTouchEnded(touch);
    callCopyOf(m_onEvent, this, Event::Released);
}

void Slider::onTouchCancelled(const Touch& touch)
{
    Widget::onTouchCancelled(touch);
    callCopyOf(m_onEvent, this, Event::Cancelled);
}

void Slider::onSizeChanged()
{
    m_bar->setContentSize(getContentSize());
    placeThumb();
}

Node* Slider::createBlank() const
{
    return create<Slider>();
}

void Slider::copyFrom(const Node& source)
{
    Widget::copyFrom(source);
    const auto& slider = static_cast<const Slider&>(source);
    replacePartWithClone(m_bar, slider.m_bar);
    m_thumb->copyLookFrom(*slider.m_thumb);
    m_thumbSize = slider.m_thumbSize;
    m_onEvent = slider.m_onEvent;
    m_percent = slider.m_percent;
    m_maxPercent = slider.m_maxPercent;
}

} // namespace engine
