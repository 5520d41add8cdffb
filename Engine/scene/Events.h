#pragma once

#include "Engine/core/Geometry.h"
#include "Engine/core/Object.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Node;

/// One finger, or the mouse while its button is down. Positions are in world (design) coordinates.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;

    Vec2 delta() const { return location - previousLocation; }
};

enum class KeyCode {
    None = 0,
    /// The device's back key; Escape on a keyboard.
    Back = 6,
    Backspace,
    Tab,
    Enter,
    Menu,
    Left,
    Right,
    Up,
    Down,
};

/// Something that hears input. Added to a node it is asked in scene order, topmost first, while the node is in the
/// scene and not paused, whether or not the node is visible.
class EventListener : public Object {
public:
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    /// Registered, enabled, and on no node or on one that is in the scene and not paused.
    bool isListening() const;
    /// Null for a listener with a fixed priority, and once the listener is removed.
    Node* getNode() const { return m_node; }
    /// Stops listening for good. Safe inside the listener's own callback.
    void remove();

private:
    friend class EventDispatcher;
    friend class Node;

    Node* m_node = nullptr;
    int m_priority = 0;
    bool m_registered = false;
    bool m_enabled = true;
};

/// Hears touches one by one. Only a touch claimed by answering true from `onBegan` is followed further.
class TouchListener : public EventListener {
public:
    std::function<bool(const Touch&)> onBegan;
    std::function<void(const Touch&)> onMoved;
    std::function<void(const Touch&)> onEnded;
    std::function<void(const Touch&)> onCancelled;

    /// A swallowing listener hides the touches it claims from every listener below it.
    bool isSwallowing() const { return m_swallowing; }
    void setSwallowing(bool swallowing) { m_swallowing = swallowing; }

private:
    bool m_swallowing = false;
};

/// Hears two fingers moving together or apart, unless a listener above it swallowed one of them.
class PinchListener : public EventListener {
public:
    /// `factor` is the change in the fingers' distance since the last call.
    std::function<void(Vec2 center, float factor)> onPinch;
};

class WheelListener : public EventListener {
public:
    /// `notches` is positive away from the user. Answering true keeps the turn from the listeners below.
    std::function<bool(Vec2 location, float notches)> onWheel;
};

class KeyListener : public EventListener {
public:
    /// Answering true keeps the key from the listeners below.
    std::function<bool(KeyCode)> onReleased;
};

/// Receives typing while it has the keyboard (`EventDispatcher::setTextFocus`).
class TextInputListener : public Object {
public:
    std::function<void(std::string_view utf8)> onText;
    std::function<void()> onBackspace;
    std::function<void()> onEnter;
    std::function<void()> onFocusLost;
};

/// Hears a named event sent with `EventDispatcher::dispatch`.
class CustomListener : public EventListener {
public:
    CustomListener(std::string name, std::function<void(void* data)> callback)
        : eventName(std::move(name)), onEvent(std::move(callback))
    {}

    const std::string eventName;
    std::function<void(void* data)> onEvent;
};

/// Keeps a listener registered for as long as it lives; for owners that are not nodes.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(EventListener* listener) : m_listener(listener) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription() { reset(); }

    void reset();

private:
    Ref<EventListener> m_listener;
};

/// Sent after the GL context was made anew; programs and buffers must be rebuilt.
inline constexpr std::string_view kEventRendererRecreated = "event_renderer_recreated";
inline constexpr std::string_view kEventEnterBackground = "event_come_to_background";
inline constexpr std::string_view kEventEnterForeground = "event_come_to_foreground";

} // namespace engine
