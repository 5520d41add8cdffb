/*
 * Routes touches, pinches, wheel turns, key releases, typing and named events to the listeners
 * that should hear them. Listeners without a node sit in lists sorted by priority, while those on
 * nodes are gathered from the running scene anew for each touch, wheel turn or key. `touchBegan`
 * decides who follows a touch and records them; `touchMoved` and `finishTouch` then use that
 * record and do not search the scene again. Handlers may change listeners, touches and nodes, so
 * the loops that call them walk copies and look a touch up again by its id.
 */
#include "Engine/scene/EventDispatcher.h"

#include "Engine/scene/Director.h"

#include <algorithm>

namespace engine {
namespace {

using Listeners = std::vector<Ref<EventListener>>;

/// Appends the listeners of a subtree in the reverse of its drawing order.
void collectTopmostFirst(Node& node, Listeners& listeners)
{
    // A z-order change only marks the lists, and input may come before the next frame sorts them.
    node.sortChildren();
    // With children at z -1, 1 and 2, the result is the listeners of 2, of 1, of the node itself
    // and then of -1. The two calls for each list split it at z 0, because the node draws itself
    // there.
    const auto collect = [&](const Node::Children& children, bool inFront) {
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            if (((*child)->getLocalZOrder() >= 0) == inFront)
                collectTopmostFirst(**child, listeners);
        }
    };
    // Not the virtual list: a container may answer that with the children of one of its parts.
    const Node::Children& children = node.Node::getChildren();
    collect(children, true);
    collect(node.getInternalChildren(), true);
    listeners.insert(listeners.end(), node.getListeners().begin(), node.getListeners().end());
    collect(node.getInternalChildren(), false);
    collect(children, false);
}

/// Calls one of a listener's handlers if the listener still listens. The handler may replace itself, remove its
/// listener or destroy its node. Gives the handler's answer, or its default.
template <class Result, class... Params, class... Args>
Result notify(const EventListener& listener, const std::function<Result(Params...)>& handler, Args&&... args)
{
    if (!handler || !listener.isListening())
        return Result();
    // Holds the node until the handler returns, even if the handler takes it out of the tree.
    const Ref<Node> keepAlive = listener.getNode();
    // Assigning to the listener's handler from inside it would destroy the function that is
    // running, so a copy runs instead.
    const auto copy = handler;
    return copy(std::forward<Args>(args)...);
}

// Takes a pointer to the member, so that the null check comes before the handler is read. The
// listener is held during the call because the dispatcher itself keeps no strong reference to it.
template <class... Params, class... Args>
void notifyFocus(TextInputListener* focus, std::function<void(Params...)> TextInputListener::*member, Args... args)
{
    const Ref<TextInputListener> listener = focus;
    if (!listener)
        return;
    if (const auto handler = listener.get()->*member)
        handler(args...);
}

} // namespace

bool EventListener::isListening() const
{
    return m_registered && m_enabled && (!m_node || m_node->isActive());
}

void EventListener::remove()
{
    if (!m_registered)
        return;
    // The lists erased from below may hold the last references to this listener.
    const Ref<EventListener> self = this;
    EventDispatcher::instance().detach(this);
    if (Node* node = std::exchange(m_node, nullptr))
        std::erase(node->m_listeners, this);
}

Subscription& Subscription::operator=(Subscription&& other) noexcept
{
    // Without this check, assigning a subscription to itself would remove the listener it holds.
    if (this != &other) {
        reset();
        m_listener = std::move(other.m_listener);
    }
    return *this;
}

void Subscription::reset()
{
    if (const auto listener = std::exchange(m_listener, nullptr))
        listener->remove();
}

EventDispatcher& EventDispatcher::instance()
{
    static auto* dispatcher = new EventDispatcher();
    return *dispatcher;
}

// The caller must keep the result, since its destructor removes the listener again. A null
// listener gives an empty subscription.
Subscription EventDispatcher::addListener(EventListener* listener, int priority)
{
    Subscription subscription(listener);
    if (listener) {
        // Takes the listener off its node or out of its earlier place, so that it is not asked
        // twice.
        listener->remove();
        listener->m_priority = priority;
        attach(listener);
    }
    return subscription;
}

Subscription EventDispatcher::subscribe(std::string_view eventName, std::function<void(void*)> callback)
{
    return addListener(makeRef<CustomListener>(std::string(eventName), std::move(callback)), 0);
}

void EventDispatcher::attach(EventListener* listener)
{
    // Inserts before the first entry of higher priority, so equal priorities keep the order of
    // adding: a new 0 in -1, 0, 5 lands between 0 and 5.
    const auto insertByPriority = [](auto& list, auto* entry) {
        const auto later = [entry](const auto& other) { return other->m_priority > entry->m_priority; };
        list.emplace(std::find_if(list.begin(), list.end(), later), entry);
    };
    listener->m_registered = true;
    // A listener that has a node and is not a custom one goes in neither list, as
    // `inputListenersInOrder` finds it through the scene.
    if (auto* custom = dynamic_cast<CustomListener*>(listener))
        insertByPriority(m_customListeners, custom);
    else if (!listener->m_node)
        insertByPriority(m_fixedListeners, listener);
}

void EventDispatcher::detach(EventListener* listener)
{
    listener->m_registered = false;
    std::erase(m_customListeners, listener);
    std::erase(m_fixedListeners, listener);
}

void EventDispatcher::dispatch(std::string_view eventName, void* data)
{
    // A listener removed by an earlier handler is still in this copy, but `notify` skips it. One
    // added meanwhile first hears the next dispatch.
    for (const auto& listener : std::vector(m_customListeners)) {
        if (listener->eventName == eventName)
            notify(*listener, listener->onEvent, data);
    }
}

Listeners EventDispatcher::inputListenersInOrder() const
{
    // The list is sorted, so one split is enough: of priorities -2, 0 and 3, the first goes before
    // the scene and the other two after it.
    const auto afterScene = std::find_if(m_fixedListeners.begin(), m_fixedListeners.end(),
                                         [](const auto& listener) { return listener->m_priority >= 0; });
    Listeners listeners(m_fixedListeners.begin(), afterScene);
    if (Node* scene = Director::instance().getRunningScene())
        collectTopmostFirst(*scene, listeners);
    listeners.insert(listeners.end(), afterScene, m_fixedListeners.end());
    return listeners;
}

std::vector<Ref<TouchListener>> EventDispatcher::getTouchListeners() const
{
    std::vector<Ref<TouchListener>> result;
    for (const auto& listener : inputListenersInOrder()) {
        auto* touchListener = dynamic_cast<TouchListener*>(listener.get());
        if (touchListener && touchListener->isListening())
            result.emplace_back(touchListener);
    }
    return result;
}

std::vector<Touch> EventDispatcher::getTouches() const
{
    std::vector<Touch> touches;
    for (const ActiveTouch& active : m_touches)
        touches.push_back(active.touch);
    return touches;
}

EventDispatcher::ActiveTouch* EventDispatcher::findTouch(int id)
{
    for (ActiveTouch& active : m_touches) {
        if (active.touch.id == id)
            return &active;
    }
    return nullptr;
}

void EventDispatcher::touchBegan(Vec2 location, int id)
{
    // Only a new touch is refused here. Touches already down still move and end while the
    // dispatcher is disabled, so their claimants are not left waiting.
    if (!m_enabled)
        return;
    // An id still down is cancelled first, so that `m_touches` holds it once and its old claimants
    // hear an end.
    touchCancelled(id);
    const Touch touch{id, location, location, location};
    m_touches.push_back({touch, {}, {}});

    // Once the touch is swallowed, only the swallower's own node may still see it as half of a pinch.
    Ref<EventListener> swallower;
    for (const auto& listener : inputListenersInOrder()) {
        // Stopping at the first other node is enough, because a node's own listeners stand next to
        // each other in the order.
        if (swallower && listener->getNode() != swallower->getNode())
            break;
        auto* touchListener = dynamic_cast<TouchListener*>(listener.get());
        const bool claimed = touchListener && !swallower && notify(*listener, touchListener->onBegan, touch);

        // The handler may have cancelled this touch or begun another, which can move the entries
        // of `m_touches`, so no pointer is kept across the call. If the touch is gone, nobody
        // further down is offered it.
        ActiveTouch* active = findTouch(id);
        if (!active)
            return;
        if (auto* pinchListener = dynamic_cast<PinchListener*>(listener.get()))
            active->pinchListeners.emplace_back(pinchListener);
        if (claimed)
            active->claimants.emplace_back(touchListener);
        if (claimed && touchListener->isSwallowing())
            swallower = listener;
    }
}

// The touch stays down, and its other claimants and its pinch listeners go on following it.
void EventDispatcher::forgetClaims(const EventListener& listener)
{
    for (ActiveTouch& active : m_touches)
        std::erase_if(active.claimants,
                      [&](const Ref<TouchListener>& claimant) { return claimant.get() == &listener; });
}

void EventDispatcher::touchMoved(Vec2 location, int id)
{
    ActiveTouch* active = findTouch(id);
    if (!active)
        return;
    active->touch.previousLocation = std::exchange(active->touch.location, location);

    // Every claimant gets the same positions from this copy, and `findTouch` stops the delivery
    // once a handler has ended the touch.
    const ActiveTouch snapshot = *active;
    for (const auto& listener : snapshot.claimants) {
        if (findTouch(id))
            notify(*listener, listener->onMoved, snapshot.touch);
    }
    reportPinch(id);
}

void EventDispatcher::reportPinch(int movedId)
{
    // With a third finger down there is no pinch.
    if (m_touches.size() != 2 || !findTouch(movedId))
        return;
    const bool firstMoved = m_touches[0].touch.id == movedId;
    const ActiveTouch moved = m_touches[firstMoved ? 0 : 1];
    const ActiveTouch other = m_touches[firstMoved ? 1 : 0];
    // Only one finger moves per call. With the other at (0, 0), a move from (100, 0) to (150, 0)
    // gives a factor of 1.5 around (75, 0).
    const float before = moved.touch.previousLocation.distance(other.touch.location);
    const float after = moved.touch.location.distance(other.touch.location);
    // A zero distance gives no usable ratio.
    if (before <= 0 || after <= 0)
        return;

    const Vec2 center = (moved.touch.location + other.touch.location) / 2;
    for (const auto& listener : moved.pinchListeners) {
        // The listener must have been offered both touches, not just the one that moved.
        if (std::count(other.pinchListeners.begin(), other.pinchListeners.end(), listener.get()) > 0)
            notify(*listener, listener->onPinch, center, after / before);
    }
}

void EventDispatcher::touchEnded(Vec2 location, int id)
{
    // Stored before finishing, so that `onEnded` gets the place where the finger was lifted.
    if (ActiveTouch* active = findTouch(id))
        active->touch.previousLocation = std::exchange(active->touch.location, location);
    finishTouch(id, &TouchListener::onEnded);
}

void EventDispatcher::touchCancelled(int id)
{
    finishTouch(id, &TouchListener::onCancelled);
}

void EventDispatcher::cancelAllTouches()
{
    for (const Touch& touch : getTouches())
        touchCancelled(touch.id);
}

void EventDispatcher::finishTouch(int id, TouchHandler handler)
{
    ActiveTouch* active = findTouch(id);
    if (!active)
        return;
    const ActiveTouch finished = *active;
    // Erased before the handlers run, so a handler that cancels the same touch finds nothing and
    // no claimant is told twice.
    std::erase_if(m_touches, [id](const ActiveTouch& entry) { return entry.touch.id == id; });
    for (const auto& listener : finished.claimants)
        notify(*listener, listener.get()->*handler, finished.touch);
}

void EventDispatcher::wheelTurned(Vec2 location, float notches)
{
    if (!m_enabled)
        return;
    for (const auto& listener : inputListenersInOrder()) {
        auto* wheelListener = dynamic_cast<WheelListener*>(listener.get());
        // `notify` answers false for a listener that is not listening or has no handler, so the
        // turn passes on to the next.
        if (wheelListener && notify(*listener, wheelListener->onWheel, location, notches))
            return;
    }
}

void EventDispatcher::keyReleased(KeyCode key)
{
    if (!m_enabled)
        return;
    for (const auto& listener : inputListenersInOrder()) {
        auto* keyListener = dynamic_cast<KeyListener*>(listener.get());
        if (keyListener && notify(*listener, keyListener->onReleased, key))
            return;
    }
}

void EventDispatcher::setTextFocus(TextInputListener* listener)
{
    TextInputListener* previous = m_textFocus;
    if (previous == listener)
        return;
    // Changed before the previous holder is told, so its handler sees the new holder and may
    // itself move the focus.
    m_textFocus = listener;
    notifyFocus(previous, &TextInputListener::onFocusLost);
}

void EventDispatcher::textTyped(std::string_view utf8)
{
    notifyFocus(m_textFocus, &TextInputListener::onText, utf8);
}

void EventDispatcher::backspaceTyped()
{
    notifyFocus(m_textFocus, &TextInputListener::onBackspace);
}

void EventDispatcher::enterTyped()
{
    notifyFocus(m_textFocus, &TextInputListener::onEnter);
}

} // namespace engine
