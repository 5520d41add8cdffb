#pragma once

#include "Engine/core/Geometry.h"
#include "base/core/Dancer.h"
#include "base/core/DancerManager.h"
#include "base/core/DataStream.h"
#include "playback/events/Listen.h"
#include "playback/events/PayloadStream.h"
#include "playback/events/PlaybackEvents.h"
#include "playback/stage/PlaybackRegistry.h"

#include <string>
#include <type_traits>

namespace engine {
class Node;
}

/// What the components of a battle video share on the stage: the scene actor, the effect layer, positions in it, and
/// the ways to reach another actor. Main thread only.
namespace playback {

Core::DancerManager& dancers();
/// The scene actor, or null.
Core::Dancer* sceneDancer();
/// The layer that effects, banners and pop-ups are added to; null while no scene is shown.
engine::Node* effectNode();

/// The middle of a node, in the effect layer's space; the world origin when there is no node.
engine::Vec2 centreInEffectLayer(const engine::Node* node);
/// A point of a node, or of the world when there is no node, in the effect layer's space.
engine::Vec2 toEffectLayer(const engine::Node* node, engine::Vec2 local);

/// The component of a type on the actor of that id, or null once the actor is gone. Timers and effect callbacks reach
/// their component only through this, since the actor may have left the stage meanwhile.
template <class C>
C* componentOf(const Core::DancerID& id)
{
    Core::Dancer* const dancer = dancers().doesDancerExist(id);
    return dancer != nullptr ? dynamic_cast<C*>(dancer->getComponent(static_cast<uint32_t>(C::kType))) : nullptr;
}

/// Hands an event on through the event manager as it came: its id and the stream that another sender made (none
/// for an event that carries nothing). A new event is sent typed, with `sendEvent<kId>`.
void passOn(const Core::DancerID& to, uint32_t eventId, Core::DataStream* stream);
/// Sends an event through the event manager with the payload that its traits give it, as the worker's sends do.
template <uint32_t Event>
void sendEvent(const Core::DancerID& to, const PayloadOf<Event>& payload)
{
    const PayloadStream stream;
    writePayload(*stream.get(), payload);
    passOn(to, Event, stream.get());
}
/// Sends an event that carries nothing, without a stream, so that it reaches the handlers that take nothing.
template <uint32_t Event>
requires std::is_same_v < PayloadOf<Event>,
typename EventPayload<Event>::None > void sendEvent(const Core::DancerID& to)
{
    passOn(to, Event, nullptr);
}
/// Delivers an event with its traits' payload straight to one actor's own channel, past the event manager's address
/// rules.
template <uint32_t Event>
void sendDirect(const Core::EventChannel& actor, const PayloadOf<Event>& payload)
{
    const PayloadStream stream;
    writePayload(*stream.get(), payload);
    actor.onEvent(Event, stream.get());
}

/// Starts a screen shake for a shake frame of an effect's timeline, and answers whether the frame was one.
bool isShakeFrame(const std::string& frameEvent);
/// A node's size as the card rows measure it.
engine::Vec2 sizeOf(const engine::Node& node);

void playSound(int soundId);

// The one generator for what only looks random (shakes, where numbers pop up, which of several buff effects plays):
// the C library's, reseeded from the clock's microseconds where the show asks for it.

long drawLooks();
void reseedLooksFromClock();

} // namespace playback
