#pragma once

#include "Engine/scene/Events.h"
#include "Engine/scene/Node.h"

namespace engine {

/// What happened to a touch. A widget's touch callback hears `Cancelled` for every release that is not a click.
enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// A node that can be touched; the base of all controls. It is anchored at its centre and fades its children.
///
/// Four switches are independent: *touch-enabled* (it listens at all), *enabled* (it and its descendants accept
/// touches), *bright* (it looks usable; a dull widget still clicks) and *highlighted* (it looks pressed).
class Widget : public Node {
public:
    using ClickCallback = std::function<void(Widget* sender)>;
    using TouchCallback = std::function<void(Widget* sender, TouchPhase phase)>;

    Widget();

    bool isTouchEnabled() const { return m_touchListener && m_touchListener->isEnabled(); }
    virtual void setTouchEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isBright() const { return m_bright; }
    void setBright(bool bright);
    bool isHighlighted() const { return m_highlighted; }
    /// Taking the highlight off a pressed widget means that lifting the finger will not click it.
    void setHighlighted(bool highlighted);

    /// Whether touches stop here instead of also reaching what lies below. On at first.
    bool isSwallowTouches() const { return m_swallowTouches; }
    void setSwallowTouches(bool swallow);
    /// Whether the enclosing widgets see this one's touches, which is how a drag scrolls a list. On at first.
    bool isPropagateTouchEvents() const { return m_propagateTouches; }
    void setPropagateTouchEvents(bool propagate) { m_propagateTouches = propagate; }
    /// Null while touch is off. Its callbacks may be replaced; they call the four `onTouch` functions.
    TouchListener* getTouchListener() const { return isTouchEnabled() ? m_touchListener.get() : nullptr; }

    /// Switches touch on and replaces the click callback.
    void onClick(std::function<void()> callback);
    const ClickCallback& getClickCallback() const { return m_onClick; }
    void setClickCallback(ClickCallback callback) { m_onClick = std::move(callback); }
    const TouchCallback& getTouchCallback() const { return m_onTouch; }
    void setTouchCallback(TouchCallback callback) { m_onTouch = std::move(callback); }

    /// World positions of the latest touch.
    Vec2 getTouchBeganPosition() const { return m_touch.startLocation; }
    Vec2 getTouchPosition() const { return m_touch.location; }

    /// Whether the world point lies on the widget.
    virtual bool hitTest(Vec2 world) const { return containsWorldPoint(world); }
    /// Visible and enabled like all its ancestors, hit, and not clipped away there. Opacity does not matter.
    bool acceptsTouchAt(Vec2 world) const;
    /// The uppermost widget that would swallow a touch at the world point, or null.
    static Widget* topmostAt(Vec2 world);

    virtual bool onTouchBegan(const Touch& touch);
    virtual void onTouchMoved(const Touch& touch);
    virtual void onTouchEnded(const Touch& touch);
    virtual void onTouchCancelled(const Touch& touch);
    /// Sees the touches of the widgets inside this one, before their callbacks do. The default passes them on.
    virtual void interceptTouchEvent(TouchPhase phase, Widget* sender, const Touch& touch);
    /// Hands a touch to the nearest enclosing widget's `interceptTouchEvent`.
    virtual void propagateTouchEvent(TouchPhase phase, Widget* sender, const Touch& touch);
    /// The nearest ancestor that is a widget.
    Widget* getWidgetParent() const;

    /// Whether the children are drawn and touched only inside this widget.
    virtual bool isClippingEnabled() const { return false; }
    /// The part that draws the widget as it looks now; the widget itself if it draws nothing.
    virtual Node* getRenderer() { return this; }

    void setContentSize(Size size) override;
    void onExit() override;

protected:
    virtual void onSizeChanged() {}
    /// Brightness or highlight changed.
    virtual void onLookChanged() {}
    /// The finger was lifted on the widget. Overrides call the base, which runs the callbacks.
    virtual void onClicked();
    /// Whether a drag that starts inside this widget would move its contents.
    virtual bool followsDrags() const { return false; }

    bool isInsideDraggable() const;
    void rememberTouch(const Touch& touch) { m_touch = touch; }
    void notifyTouch(TouchPhase phase);

    /// Creates one of the widget's own parts, drawn behind its children unless `zOrder` says otherwise.
    template <class T>
    T* addPart(int zOrder = -1)
    {
        const Ref<T> part = makeRef<T>();
        addInternalChild(part, zOrder);
        return part;
    }

    /// For `copyFrom`: `part`, which may be null, becomes a clone of the other widget's.
    template <class T>
    void replacePartWithClone(T*& part, const T* model)
    {
        if (part)
            removeInternalChild(part);
        part = cloneOf(model);
        addInternalChild(part, model->getLocalZOrder());
    }

    Node* createBlank() const override;
    void copyFrom(const Node& source) override;

private:
    void showHighlight(bool highlighted);
    void passOn(TouchPhase phase, const Touch& touch);
    /// Ends a press whose release this widget will not hear, so that no list around it waits for one.
    void abandonPress();

    Ref<TouchListener> m_touchListener;
    ClickCallback m_onClick;
    TouchCallback m_onTouch;
    Touch m_touch;
    bool m_enabled = true;
    bool m_bright = true;
    bool m_highlighted = false;
    bool m_swallowTouches = true;
    bool m_propagateTouches = true;
    bool m_pressed = false;
    /// The press may still become a click: nobody has taken the highlight off.
    bool m_mayClick = false;
};

/// Calls a copy of `callback`, if it is set, so that it may replace itself.
template <class Callback, class... Args>
void callCopyOf(const Callback& callback, Args&&... args)
{
    if (callback) {
        const Callback copy = callback;
        copy(std::forward<Args>(args)...);
    }
}

} // namespace engine
