/*
 * Runs the callbacks stored under a numeric event id, at once and one after another, all on the
 * same payload stream. Registering creates an id's signal on first use. Dispatch goes through the
 * const lookup, which inserts nothing and gives null for an unknown id, so such an event is
 * dropped.
 */
#include "base/core/EventChannel.h"

#include "base/core/DataStream.h"

namespace Core {

void EventSignal::registerFunc(EventHandler handler, const CallbackOwner* owner)
{
    if (!handler)
        return;
    const auto stored = std::make_shared<EventHandler>(std::move(handler));
    m_handlers.put(stored.get(), owner, stored);
}

void EventSignal::emit(DataStream* payload) const
{
    Registrations::Walk walk(m_handlers);
    while (const auto* const handler = static_cast<const EventHandler*>(walk.next())) {
        // The handlers share one stream, so it goes back to the start before each of them. Without
        // this, the second would begin reading where the first stopped.
        if (payload != nullptr)
            payload->Seek(0);
        (*handler)(payload);
    }
}

void EventChannel::registerEvent(uint32_t eventId, EventHandler handler, const CallbackOwner* owner)
{
    m_signals[eventId].registerFunc(std::move(handler), owner);
}

const EventSignal* EventChannel::getEvent(uint32_t eventId) const
{
    const auto found = m_signals.find(eventId);
    return found != m_signals.end() ? &found->second : nullptr;
}

void EventChannel::onEvent(uint32_t eventId, DataStream* payload) const
{
    if (const EventSignal* const signal = getEvent(eventId))
        signal->emit(payload);
}

} // namespace Core
