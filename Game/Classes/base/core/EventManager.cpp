/*
 * Routes an event, within the caller's own call, to channels that it points to but does not own.
 * The category's kind picks the path: a lookup among the named channels, a question to the
 * dispatcher, or both for a broadcast. Since the map holds raw pointers, a channel must be removed
 * before it is destroyed.
 */
#include "base/core/EventManager.h"

#include "base/core/EventChannel.h"
#include "base/core/ForEachSafely.h"

namespace Core {

EventCategory::EventCategory(const DancerID& id)
{
    // The broadcast id leaves the default kind, Everyone, and a default target that sendEvent does
    // not read for that kind.
    if (id == kBroadcastID)
        return;
    kind = id.id == DancerID::kChannel ? Kind::NamedChannel : Kind::OneDancer;
    target = id;
}

EventManager* EventManager::singleton()
{
    static auto* const manager = new EventManager;
    return manager;
}

bool EventManager::setDefaultChannelDispatcher(ISubEventChannelDispatcher* dispatcher)
{
    // Replacing a dispatcher takes two calls, first null and then the new one. Passing the current
    // one again is refused too.
    if (m_dispatcher != nullptr && dispatcher != nullptr)
        return false;
    m_dispatcher = dispatcher;
    return true;
}

bool EventManager::addNamedChannel(const DancerID& id, EventChannel* channel)
{
    return m_namedChannels.emplace(id, channel).second;
}

bool EventManager::removeNamedChannel(const DancerID& id)
{
    return m_namedChannels.erase(id) > 0;
}

void EventManager::sendEvent(const EventCategory& to, uint32_t eventId, DataStream* payload)
{
    const auto deliver = [&](const EventChannel* channel) { sendChannelEvent(channel, eventId, payload); };
    switch (to.kind) {
    case EventCategory::Kind::NamedChannel:
        if (const auto found = m_namedChannels.find(to.target); found != m_namedChannels.end())
            deliver(found->second);
        break;
    case EventCategory::Kind::OneDancer:
        if (m_dispatcher != nullptr)
            deliver(m_dispatcher->getSubEventChannel(to.target));
        break;
    case EventCategory::Kind::Everyone:
        // A handler may add or remove named channels during the broadcast. The walk looks up the
        // next greater id after each visit, so it holds no iterator that an erase could
        // invalidate.
        forEachSafely(m_namedChannels, deliver);
        if (m_dispatcher != nullptr)
            m_dispatcher->allSubChannelOnEvent(eventId, payload);
        break;
    }
}

void EventManager::sendChannelEvent(const EventChannel* channel, uint32_t eventId, DataStream* payload)
{
    if (channel != nullptr)
        channel->onEvent(eventId, payload);
}

} // namespace Core
