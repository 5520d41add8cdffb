/*
 * Connects a node to the actions, schedules and listeners that run on its behalf. Actions and
 * listeners are held in the node's own lists, with the ActionRunner or EventDispatcher told of
 * them, while schedules go to the Scheduler under the node's pointer and a key. For schedules the
 * node keeps just a flag, which lets unscheduleAll skip the Scheduler when nothing was ever
 * scheduled. An action is listed before it starts and unlisted before it stops, so a callback into
 * the node finds the list up to date.
 */
#include "Engine/scene/Node.h"

#include "Engine/actions/Action.h"
#include "Engine/actions/ActionRunner.h"
#include "Engine/scene/EventDispatcher.h"
#include "Engine/scene/Scheduler.h"

#include <algorithm>

namespace engine {

Action* Node::runAction(Action* action)
{
    if (!action)
        return nullptr;
    // Keeps the action alive while its previous target, which may be this same node, drops it from
    // its list.
    const Ref<Action> held = action;
    if (Node* previous = action->getTarget())
        previous->stopAction(action);
    m_actions.push_back(held);
    ActionRunner::instance().add(*this);
    action->start(this);
    return action;
}

Action* Node::runAction(Action* action, int tag)
{
    if (action)
        action->setTag(tag);
    return runAction(action);
}

void Node::stopAction(Action* action)
{
    // The caller may be handing back an action that ended and died, so look for it before touching it.
    const auto found = std::find(m_actions.begin(), m_actions.end(), action);
    if (found == m_actions.end())
        return;
    // The list may own the last reference, so this one carries the action through erase and stop.
    const Ref<Action> held = *found;
    m_actions.erase(found);
    if (m_actions.empty())
        ActionRunner::instance().remove(*this);
    held->stop();
}

void Node::stopActionByTag(int tag)
{
    // Searches afresh after each stop, since a stop can change the list.
    while (Action* action = getActionByTag(tag))
        stopAction(action);
}

void Node::stopAllActions()
{
    if (m_actions.empty())
        return;
    // Emptying the list first keeps the loop's iterators valid, and an action started by a stop
    // survives, because it joins the node's list and registers with the runner again.
    decltype(m_actions) actions;
    actions.swap(m_actions);
    ActionRunner::instance().remove(*this);
    for (const auto& action : actions)
        action->stop();
    actions.clear();
    // The list keeps its room for the next action, unless a stop has started another meanwhile.
    if (m_actions.empty())
        m_actions.swap(actions);
}

Action* Node::getActionByTag(int tag) const
{
    for (const auto& action : m_actions) {
        if (action->getTag() == tag)
            return action;
    }
    return nullptr;
}

void Node::scheduleUpdate(int priority)
{
    // Dropping any earlier registration leaves the node with one update, at the new priority.
    unscheduleUpdate();
    m_hasSchedules = true;
    Scheduler::instance().addUpdate(this, priority);
}

void Node::unscheduleUpdate()
{
    // The flag stays set, as keyed schedules may remain.
    if (m_hasSchedules)
        Scheduler::instance().removeUpdate(this);
}

void Node::update(float) {}

void Node::schedule(std::string_view key, double interval, std::function<void(float)> callback)
{
    m_hasSchedules = true;
    Scheduler::instance().schedule(this, key, interval, std::move(callback));
    // The binding finds its entry by key, so it must follow the call that makes the entry.
    Scheduler::instance().bindToNode(this, key);
}

void Node::scheduleOnce(std::string_view key, double delay, std::function<void()> callback)
{
    m_hasSchedules = true;
    Scheduler::instance().scheduleOnce(this, key, delay, std::move(callback));
    Scheduler::instance().bindToNode(this, key);
}

void Node::scheduleFrameEnd(std::string_view key, std::function<void()> callback)
{
    m_hasSchedules = true;
    Scheduler::instance().scheduleFrameEnd(this, key, std::move(callback));
    Scheduler::instance().bindToNode(this, key);
}

void Node::scheduleFrameLook(std::string_view key, std::function<void()> callback)
{
    m_hasSchedules = true;
    Scheduler::instance().scheduleFrameLook(this, key, std::move(callback));
    Scheduler::instance().bindToNode(this, key);
}

bool Node::isScheduled(std::string_view key) const
{
    return Scheduler::instance().isScheduled(this, key);
}

void Node::unschedule(std::string_view key)
{
    Scheduler::instance().unschedule(this, key);
}

void Node::unscheduleAll()
{
    if (!std::exchange(m_hasSchedules, false))
        return;
    Scheduler::instance().removeUpdate(this);
    Scheduler::instance().unscheduleAll(this);
}

void Node::addListener(EventListener* listener)
{
    if (!listener)
        return;
    // Taking the listener off its former node could release the last reference to it.
    const Ref<EventListener> held = listener;
    listener->remove();
    listener->m_node = this;
    m_listeners.push_back(held);
    EventDispatcher::instance().attach(listener);
}

void Node::removeAllListeners()
{
    // Relies on remove taking the listener out of this list; otherwise the loop would not end.
    while (!m_listeners.empty())
        m_listeners.back()->remove();
}

TouchListener* Node::listenToTouches(bool swallowing)
{
    const auto listener = makeRef<TouchListener>();
    listener->setSwallowing(swallowing);
    addListener(listener);
    // The local reference ends here, and the node's list is what keeps the returned pointer valid.
    return listener;
}

EventListener* Node::listenToKeys(std::function<bool(KeyCode)> onReleased)
{
    const auto listener = makeRef<KeyListener>();
    listener->onReleased = std::move(onReleased);
    addListener(listener);
    return listener;
}

EventListener* Node::listenTo(std::string_view eventName, std::function<void(void*)> callback)
{
    const auto listener = makeRef<CustomListener>(std::string(eventName), std::move(callback));
    addListener(listener);
    return listener;
}

} // namespace engine
