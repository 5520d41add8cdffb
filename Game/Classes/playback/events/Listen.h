#pragma once

#include "base/core/EventChannel.h"
#include "playback/events/PlaybackEvents.h"

#include <type_traits>

namespace playback {

/// Has a listener hear an event: a component on its own actor, for as long as the component lives, or a channel on
/// itself. The event names the payload type through its traits; the payload is decoded once and handed to the
/// handler, which takes
///   (const Payload&)                     the payload,
///   (const Payload&, Core::DataStream*)  the payload, and the stream as it came, to pass on to another actor, or
///   ()                                   nothing, for an event that carries nothing or whose payload it leaves alone.
/// An event that should carry a payload and comes without a stream reaches only a handler that takes nothing: there is
/// nothing to show of it, and no report to make. A field missing at the end of a payload keeps its default.
template <uint32_t Event, class C, class... Args>
void listen(C* listener, void (C::*handler)(Args...))
{
    using Payload = PayloadOf<Event>;
    static_assert(sizeof...(Args) <= 2, "a handler takes the payload, the payload and its stream, or nothing");
    const auto hear = [listener, handler](Core::DataStream* stream) {
        if constexpr (sizeof...(Args) == 0) {
            (listener->*handler)();
        } else {
            if (stream == nullptr)
                return;
            const auto payload = readPayload<Payload>(stream);
            if constexpr (sizeof...(Args) == 1)
                (listener->*handler)(payload);
            else
                (listener->*handler)(payload, stream);
        }
    };
    if constexpr (std::is_base_of_v<Core::EventChannel, C>)
        listener->registerEvent(Event, hear);
    else
        listener->getOwner()->registerEvent(Event, hear, listener);
}

} // namespace playback
