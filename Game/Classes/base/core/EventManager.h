#pragma once

#include "base/core/DancerID.h"

#include <map>

namespace Core {

class DataStream;
class EventChannel;

/// Whom an event is for.
struct EventCategory {
    enum class Kind { NamedChannel = 0, OneDancer = 1, Everyone = 2 };

    EventCategory(const DancerID& id);

    Kind kind = Kind::Everyone;
    DancerID target;
};

/// Finds the channels of single dancers for the event manager.
class ISubEventChannelDispatcher {
public:
    virtual ~ISubEventChannelDispatcher() = default;
    virtual EventChannel* getSubEventChannel(const DancerID& id) = 0;
    virtual void allSubChannelOnEvent(uint32_t eventId, DataStream* payload) const = 0;
};

/// Delivers events, at once, to a named channel, to one dancer or to all of both. Main thread only.
class EventManager {
public:
    static EventManager* singleton();

    /// The first dispatcher stays until it is cleared with null; another is refused.
    bool setDefaultChannelDispatcher(ISubEventChannelDispatcher* dispatcher);
    ISubEventChannelDispatcher* defaultChannelDispatcher() const { return m_dispatcher; }
    /// False when the id is taken. The channel is not owned.
    bool addNamedChannel(const DancerID& id, EventChannel* channel);
    bool removeNamedChannel(const DancerID& id);

    /// An event that nobody handles vanishes. A broadcast reaches the named channels first.
    void sendEvent(const EventCategory& to, uint32_t eventId, DataStream* payload = nullptr);
    void sendChannelEvent(const EventChannel* channel, uint32_t eventId, DataStream* payload = nullptr);

private:
    std::map<DancerID, EventChannel*> m_namedChannels;
    ISubEventChannelDispatcher* m_dispatcher = nullptr;
};

} // namespace Core
