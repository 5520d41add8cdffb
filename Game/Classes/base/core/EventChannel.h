#pragma once

#include "base/Registrations.h"

#include <cstdint>
#include <functional>
#include <map>

namespace Core {

class DataStream;

/// Reads an event's payload, which may be null, from its start. It must not keep the pointer.
using EventHandler = std::function<void(DataStream*)>;

/// The handlers of one event, in registration order.
class EventSignal {
public:
    /// With an owner, the handler ends when the owner does.
    void registerFunc(EventHandler handler, const CallbackOwner* owner = nullptr);
    void emit(DataStream* payload) const;
    /// How many handlers hear the event.
    size_t size() const { return m_handlers.size(); }

private:
    Registrations m_handlers;
};

/// Handlers by event id.
class EventChannel {
public:
    virtual ~EventChannel() = default;

    void registerEvent(uint32_t eventId, EventHandler handler, const CallbackOwner* owner = nullptr);
    EventSignal* getEvent(uint32_t eventId) { return &m_signals[eventId]; }
    const EventSignal* getEvent(uint32_t eventId) const;
    virtual void onEvent(uint32_t eventId, DataStream* payload) const;
    void clearAllEvents() { m_signals.clear(); }

private:
    std::map<uint32_t, EventSignal> m_signals;
};

} // namespace Core
