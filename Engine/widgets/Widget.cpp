/*
 * Turns touches into presses, highlights and clicks. The listener set up in setTouchEnabled drives
 * the onTouch methods, which pass each step on to the ancestors, if m_propagateTouches is set,
 * before the widget's own callback runs. m_pressed says that a touch is down, m_mayClick that it
 * may still become a click, and m_highlighted how the widget looks; a click needs the last two and
 * an enabled widget as the touch ends. Switching touch off or leaving the scene cancels a press
 * under way.
 */
#include "Engine/widgets/Widget.h"

#include "Engine/scene/EventDispatcher.h"

namespace engine {

Widget::Widget()
{
    setAnchorPoint(kAnchorCenter);
    setCascadeOpacityEnabled(true);
}

void Widget::setTouchEnabled(bool enabled)
{
    if (enabled == isTouchEnabled())
        return;
    // What takes taps is told apart from what only shows.
    noteShownChange();

    // The listener is made once and then only switched, as a button that comes and goes with every round of a video
    // would otherwise allocate one at each coming. Switched off, it forgets the touches it followed, so that a widget
    // switched on again hears only touches that begin after that, as a listener made then would.
    if (!enabled) {
        m_touchListener->setEnabled(false);
        EventDispatcher::instance().forgetClaims(*m_touchListener);
        // The forgotten touch will bring no end or cancel any more, so the widget cancels its
        // press itself.
        abandonPress();
        return;
    }

    if (m_touchListener)
        m_touchListener->setEnabled(true);
    else
        m_touchListener = listenToTouches(m_swallowTouches);
    // Each handler holds the widget, because a callback may drop the last other reference to it. A handler that
    // replaced these while touch was on is dropped, as it was with the listener it belonged to.
    m_touchListener->onBegan = [this](const Touch& touch) { return Ref<Widget>(this)->onTouchBegan(touch); };
    m_touchListener->onMoved = [this](const Touch& touch) { Ref<Widget>(this)->onTouchMoved(touch); };
    m_touchListener->onEnded = [this](const Touch& touch) { Ref<Widget>(this)->onTouchEnded(touch); };
    m_touchListener->onCancelled = [this](const Touch& touch) { Ref<Widget>(this)->onTouchCancelled(touch); };
}

void Widget::setBright(bool bright)
{
    if (bright == m_bright)
        return;
    m_bright = bright;
    onLookChanged();
}

void Widget::setHighlighted(bool highlighted)
{
    // Taking the highlight away during a press also takes away the click, and giving it without a
    // press allows none.
    m_mayClick = highlighted && m_pressed;
    showHighlight(highlighted);
}

// Changes the look and leaves m_mayClick alone, so a finger that slides off and back on can still
// click.
void Widget::showHighlight(bool highlighted)
{
    if (highlighted == m_highlighted)
        return;
    m_highlighted = highlighted;
    onLookChanged();
}

void Widget::setSwallowTouches(bool swallow)
{
    m_swallowTouches = swallow;
    if (m_touchListener)
        m_touchListener->setSwallowing(swallow);
}

void Widget::onClick(std::function<void()> callback)
{
    setTouchEnabled(true);
    m_onClick = [callback = std::move(callback)](Widget*) {
        if (callback)
            callback();
    };
}

bool Widget::acceptsTouchAt(Vec2 world) const
{
    if (!m_enabled || !isVisibleInTree() || !hitTest(world))
        return false;
    // A disabled ancestor blocks the widgets inside it, and a part cut off by a clipping ancestor
    // cannot be touched.
    for (const Widget* ancestor = getWidgetParent(); ancestor; ancestor = ancestor->getWidgetParent()) {
        if (!ancestor->isEnabled() || (ancestor->isClippingEnabled() && !ancestor->containsWorldPoint(world)))
            return false;
    }
    return true;
}

Widget* Widget::topmostAt(Vec2 world)
{
    // The first match in the dispatcher's order wins. Comparing with getTouchListener leaves out
    // other listeners tied to the same node.
    for (const Ref<TouchListener>& listener : EventDispatcher::instance().getTouchListeners()) {
        auto* widget = dynamic_cast<Widget*>(listener->getNode());
        if (widget && listener->isSwallowing() && widget->getTouchListener() == listener &&
            widget->acceptsTouchAt(world))
            return widget;
    }
    return nullptr;
}

bool Widget::onTouchBegan(const Touch& touch)
{
    if (!acceptsTouchAt(touch.location))
        return false;

    m_touch = touch;
    // Has to come before setHighlighted, which allows a click only during a press.
    m_pressed = true;
    setHighlighted(true);
    passOn(TouchPhase::Began, touch);
    notifyTouch(TouchPhase::Began);
    return true;
}

void Widget::onTouchMoved(const Touch& touch)
{
    m_touch = touch;
    // Comes before the highlight, as an ancestor may call setHighlighted(false) on the sender;
    // m_mayClick is then false and the highlight stays off.
    passOn(TouchPhase::Moved, touch);
    if (m_mayClick)
        showHighlight(hitTest(touch.location));
    notifyTouch(TouchPhase::Moved);
}

void Widget::onTouchEnded(const Touch& touch)
{
    m_touch = touch;
    m_pressed = false;
    // Worked out before setHighlighted(false) clears both flags. Without a click, the widget's own
    // callback hears Cancelled although the ancestors hear Ended.
    const bool clicked = m_mayClick && m_highlighted && m_enabled;
    setHighlighted(false);
    passOn(TouchPhase::Ended, touch);
    if (clicked)
        onClicked();
    else
        notifyTouch(TouchPhase::Cancelled);
}

void Widget::onTouchCancelled(const Touch& touch)
{
    m_pressed = false;
    setHighlighted(false);
    passOn(TouchPhase::Cancelled, touch);
    notifyTouch(TouchPhase::Cancelled);
}

void Widget::onClicked()
{
    notifyTouch(TouchPhase::Ended);
    callCopyOf(m_onClick, this);
}

void Widget::notifyTouch(TouchPhase phase)
{
    callCopyOf(m_onTouch, this, phase);
}

void Widget::passOn(TouchPhase phase, const Touch& touch)
{
    if (m_propagateTouches)
        propagateTouchEvent(phase, this, touch);
}

void Widget::abandonPress()
{
    // Named with its class, so that a subclass's override does not run. It clears m_pressed, so a
    // second call does nothing.
    if (m_pressed)
        Widget::onTouchCancelled(m_touch);
}

void Widget::interceptTouchEvent(TouchPhase phase, Widget* sender, const Touch& touch)
{
    propagateTouchEvent(phase, sender, touch);
}

// Through the default interceptTouchEvent, the event climbs from widget to widget with the same
// sender throughout. An override that does not call this method ends the climb.
void Widget::propagateTouchEvent(TouchPhase phase, Widget* sender, const Touch& touch)
{
    if (const Ref<Widget> parent = getWidgetParent())
        parent->interceptTouchEvent(phase, sender, touch);
}

Widget* Widget::getWidgetParent() const
{
    for (Node* ancestor = getParent(); ancestor; ancestor = ancestor->getParent()) {
        if (auto* widget = dynamic_cast<Widget*>(ancestor))
            return widget;
    }
    return nullptr;
}

bool Widget::isInsideDraggable() const
{
    for (const Widget* ancestor = getWidgetParent(); ancestor; ancestor = ancestor->getWidgetParent()) {
        if (ancestor->followsDrags())
            return true;
    }
    return false;
}

void Widget::setContentSize(Size size)
{
    // onSizeChanged runs only on a real change, so an override that sets the same size again does
    // not loop.
    if (size == getContentSize())
        return;
    Node::setContentSize(size);
    onSizeChanged();
}

void Widget::onExit()
{
    abandonPress();
    Node::onExit();
}

Node* Widget::createBlank() const
{
    return create<Widget>();
}

void Widget::copyFrom(const Node& source)
{
    Node::copyFrom(source);
    const auto& widget = static_cast<const Widget&>(source);
    m_onClick = widget.m_onClick;
    m_onTouch = widget.m_onTouch;
    m_enabled = widget.m_enabled;
    m_propagateTouches = widget.m_propagateTouches;
    setBright(widget.m_bright);
    // Comes before touch is enabled, so that a new listener is made with the copied value. A press
    // or highlight is not copied.
    setSwallowTouches(widget.m_swallowTouches);
    setTouchEnabled(widget.isTouchEnabled());
}

} // namespace engine
