/*
 * Gives the playback components short ways to the shared managers and turns node positions into
 * the effect layer's space. The actor and the layer are looked up anew at each call, so a result
 * must not be kept past their life. The random draws share the C library's one generator, so a
 * reseed affects every later draw.
 */
#include "playback/stage/PlaybackStage.h"

#include "Engine/core/Clock.h"
#include "Engine/scene/Node.h"
#include "app/audio/AudioManager.h"
#include "base/core/EventManager.h"
#include "playback/stage/DancerManagerChannel.h"

#include <cstdlib>

namespace playback {

Core::DancerManager& dancers()
{
    return *Core::DancerManager::singleton();
}

Core::Dancer* sceneDancer()
{
    return dancers().doesDancerExist(kSceneID);
}

engine::Node* effectNode()
{
    return dancers().effectNode;
}

engine::Vec2 toEffectLayer(const engine::Node* node, engine::Vec2 local)
{
    // World space is the step between the two nodes; without a layer the result stays in world
    // coordinates.
    const engine::Vec2 world = node != nullptr ? node->convertToWorldSpace(local) : local;
    const engine::Node* const layer = effectNode();
    return layer != nullptr ? layer->convertToNodeSpace(world) : world;
}

engine::Vec2 centreInEffectLayer(const engine::Node* node)
{
    if (node == nullptr)
        return toEffectLayer(nullptr, {});
    const engine::Size size = node->getContentSize();
    // A node of 80 by 40 gives the local point (40, 20).
    return toEffectLayer(node, {size.width * 0.5F, size.height * 0.5F});
}

engine::Vec2 sizeOf(const engine::Node& node)
{
    return {node.getContentSize().width, node.getContentSize().height};
}

void passOn(const Core::DancerID& to, uint32_t eventId, Core::DataStream* stream)
{
    Core::EventManager::singleton()->sendEvent(Core::EventCategory(to), eventId, stream);
}

bool isShakeFrame(const std::string& frameEvent)
{
    return DancerManagerChannel::checkShankEffectFrame(frameEvent);
}

void playSound(int soundId)
{
    // The id is cut to 16 bits, so 65537 would play sound 1.
    AudioManager::singleton()->PlayEffect(static_cast<uint16_t>(soundId), false);
}

long drawLooks()
{
    // Ranges from 0 to 2^31 - 1, never negative, so a remainder of it can serve as an index.
    return lrand48();
}

// Only the microseconds within the current second count: a clock at 12,345,678 seeds with 345,678.
void reseedLooksFromClock()
{
    // Under a virtual clock, as in tests, the same show draws the same numbers.
    srand48(static_cast<long>(engine::Clock::calendarMicros() % 1'000'000));
}

} // namespace playback
