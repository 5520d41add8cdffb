#pragma once

#include "Engine/scene/Events.h"

namespace engine {

/// Hands input and named events to listeners. The window feeds it; tests and the tutorial may do the same.
/// Listeners may be added and removed, and nodes destroyed, inside any callback.
class EventDispatcher {
public:
    static EventDispatcher& instance();

    /// Registers a listener that belongs to no node. A negative priority is asked before the scene, any other after.
    Subscription addListener(EventListener* listener, int priority);
    Subscription subscribe(std::string_view eventName, std::function<void(void* data)> callback);
    /// Calls the event's listeners in the order they were added.
    void dispatch(std::string_view eventName, void* data = nullptr);

    /// While disabled, no new touch, wheel turn or key is delivered.
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

    void touchBegan(Vec2 location, int id = 0);
    void touchMoved(Vec2 location, int id = 0);
    void touchEnded(Vec2 location, int id = 0);
    void touchCancelled(int id = 0);
    void cancelAllTouches();
    void wheelTurned(Vec2 location, float notches);
    void keyReleased(KeyCode key);

    /// The listener hears no more of the touches it has claimed, as if it had never been offered them.
    void forgetClaims(const EventListener& listener);
    /// The touches that are down now.
    std::vector<Touch> getTouches() const;
    /// The touch listeners that a touch would be offered to now, first asked first.
    std::vector<Ref<TouchListener>> getTouchListeners() const;

    /// Gives the keyboard to `listener` (null: to nobody) and tells the previous holder. The listener is not kept
    /// alive.
    void setTextFocus(TextInputListener* listener);
    TextInputListener* getTextFocus() const { return m_textFocus; }
    void textTyped(std::string_view utf8);
    void backspaceTyped();
    void enterTyped();

private:
    friend class EventListener;
    friend class Node;

    /// A touch that is down, with those who follow it.
    struct ActiveTouch {
        Touch touch;
        std::vector<Ref<TouchListener>> claimants;
        std::vector<Ref<PinchListener>> pinchListeners;
    };
    using TouchHandler = std::function<void(const Touch&)> TouchListener::*;

    EventDispatcher() = default;

    void attach(EventListener* listener);
    void detach(EventListener* listener);
    std::vector<Ref<EventListener>> inputListenersInOrder() const;
    ActiveTouch* findTouch(int id);
    void finishTouch(int id, TouchHandler handler);
    void reportPinch(int movedId);

    std::vector<Ref<EventListener>> m_fixedListeners;
    std::vector<Ref<CustomListener>> m_customListeners;
    std::vector<ActiveTouch> m_touches;
    WeakRef<TextInputListener> m_textFocus;
    bool m_enabled = true;
};

} // namespace engine
