#pragma once

#include "Engine/widgets/Panel.h"

#include <vector>

namespace engine {

enum class ScrollDirection { Horizontal, Vertical, Both };

/// What all scrolling widgets share: a clipped view onto a container that follows drags, glides and bounces.
///
/// The widget's content size is the size of the *view*. Its children live in the container, whose bottom-left corner
/// lies at the *content offset*: y = 0 shows the bottom, y = view height - container height the top.
/// A drag may start on any widget inside. One that this view cannot follow goes to the scrolling widget around it.
class Scroller : public Panel {
public:
    Node* getContainer() const { return m_container; }
    Size getContainerSize() const { return m_container->getContentSize(); }

    ScrollDirection getDirection() const { return m_direction; }
    virtual void setDirection(ScrollDirection direction) { m_direction = direction; }
    /// Whether the contents can be pulled past their ends and spring back. On at first.
    bool isBounceEnabled() const { return m_bounces; }
    void setBounceEnabled(bool enabled) { m_bounces = enabled; }
    /// About how long a brisk fling glides; 0 for not at all.
    void setDecelerationTime(float seconds) { m_decelerationTime = seconds; }

    Vec2 getContentOffset() const { return m_container->getPosition(); }
    /// Contents smaller than the view rest at its top left.
    Vec2 getMinContentOffset() const;
    Vec2 getMaxContentOffset() const;
    Vec2 clampContentOffset(Vec2 offset) const;

    /// A finger is moving the contents.
    bool isDragging() const { return m_gesture == Gesture::Dragging; }
    /// Dragged, gliding or springing back.
    bool isScrolling() const { return m_scrolling; }
    int getTouchCount() const { return static_cast<int>(m_touches.size()); }
    /// Ends a glide or an animated scroll where it is.
    void stopScrolling();
    /// Moves the contents to the offset over that time, without limits, as code does rather than the player.
    void animateContentOffset(Vec2 offset, float seconds) { animateContainer(offset, seconds, false); }

    using Panel::addChild;
    void addChild(Node* child) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildren(bool cleanup = true) override;
    const Children& getChildren() const override { return m_container->getChildren(); }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void interceptTouchEvent(TouchPhase phase, Widget* sender, const Touch& touch) override;
    void propagateTouchEvent(TouchPhase phase, Widget* sender, const Touch& touch) override;
    void setTouchEnabled(bool enabled) override;
    void onExit() override;

protected:
    enum class Cause { Code, Player };

    Scroller(Size viewSize, ScrollDirection direction);

    /// Puts `container` in the place of the present one, which is dropped with its children.
    void replaceContainer(Node* container);
    /// Moves the container, without limits.
    void moveContainer(Vec2 offset, Cause cause = Cause::Code);
    /// Moves it by an action on the container, and then calls `onArrived`.
    void animateContainer(Vec2 offset, float seconds, bool slowsDown, std::function<void()> onArrived = {});
    /// The contents are scaled by `ratio` about `viewPoint`: a move under way goes on to the same part of them.
    void scaleAnimatedMove(Vec2 viewPoint, float ratio);
    bool scrollsHorizontally() const { return m_direction != ScrollDirection::Vertical; }
    bool scrollsVertically() const { return m_direction != ScrollDirection::Horizontal; }

    /// The steps of a gesture, whether it started on this widget or on one inside. Repeats are harmless.
    virtual void press(const Touch& touch);
    virtual void drag(const Touch& touch);
    virtual void lift(const Touch& touch, bool cancelled);

    virtual void onContainerMoved(Cause) {}
    /// The player set the contents moving, and they have come to rest.
    virtual void onScrollBegan() {}
    virtual void onScrollEnded() {}
    /// A one-finger drag was let go.
    virtual void onDragReleased() {}
    virtual void onTapped(const Touch&) {}
    virtual bool canPinch() const { return false; }
    virtual void onPinched([[maybe_unused]] Vec2 worldCenter, [[maybe_unused]] float factor) {}

    bool followsDrags() const override { return isTouchEnabled(); }
    void copyFrom(const Node& source) override;

private:
    /// `Spent`: the finger is still down, but moves nothing here.
    enum class Gesture { None, Pressed, Dragging, Pinching, Spent };

    /// Where the finger was at a time, for the speed of a fling.
    struct Sample {
        double time = 0;
        Vec2 point;
    };

    Touch* findTouch(int id);
    void decideGesture(const Touch& touch);
    bool canFollow(Vec2 movement) const;
    void dragBy(Vec2 movement);
    void pinch(Touch& held, Vec2 location);
    Vec2 alongDirection(Vec2 movement) const;
    void addSample(Vec2 point);
    Vec2 flingVelocity() const;
    void startGlide(Vec2 velocity);
    void glide(float dt);
    void setScrolling(bool scrolling);
    void haltContainer();
    bool onWheel(Vec2 location, float notches);

    Ref<Node> m_container;
    ScrollDirection m_direction;
    std::vector<Touch> m_touches;
    std::vector<Sample> m_samples;
    Gesture m_gesture = Gesture::None;
    Vec2 m_velocity;
    /// Where the move by `animateContainer` started and where it ends.
    Vec2 m_moveFrom;
    Vec2 m_moveTo;
    float m_decelerationTime = 1.2f;
    bool m_bounces = true;
    bool m_scrolling = false;
    /// Set while the enclosing widgets are told of a touch, in case one of them forwards it back here.
    bool m_propagating = false;
};

/// How far a finger must travel, in design points, for a press to become a drag.
inline constexpr float kDragThreshold = 12;

} // namespace engine
