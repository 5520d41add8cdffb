/*
 * Keeps the hero teams that a player arranges in advance and sends them at login, together with
 * the queues that queuesOut gives. The same message type carries the presets both ways: sendQueues
 * fills it from PresetQueues, and storeQueues writes a client's copy back there. A stored change
 * gets no answer here; only a refusal is reported.
 */
#include "Sandbox/server/features/HeroQueues.h"

#include "Sandbox/server/Feature.h"
#include "Sandbox/server/Refuse.h"
#include "Sandbox/server/Server.h"
#include "Sandbox/server/features/Heroes.h"
#include "Sandbox/server/features/WorldMap.h"
#include "net/messages/heroQueues.h"

namespace sandbox {
namespace {

constexpr size_t kMostPresets = 5;
constexpr size_t kMostHeroesInPreset = 5;

void sendQueues(Player& player)
{
    CMSG_HERO_CANDIDATE_QUEUE_INFO presets;
    presets.queues = player.state<PresetQueues>().queues;
    player.send(presets);
    CMSG_HERO_QUEUE_EXPEDITION_INFO out;
    out.queues = queuesOut(player);
    player.send(out);
}

/// Keeps a set as the client sends it, but only heroes that the player owns.
void storeQueues(Player& player, const CMSG_HERO_CANDIDATE_QUEUE_INFO& request)
{
    if (request.queues.size() > kMostPresets)
        return refuse(player, "more presets than the game keeps");
    for (const auto& queue : request.queues) {
        if (queue.size() > kMostHeroesInPreset)
            return refuse(player, "a preset of more heroes than a march takes");
        for (const int32_t heroId : queue) {
            if (!findHero(player, heroId))
                return refuse(player, "a preset names a hero the player does not own");
        }
    }
    // The new list replaces the old one whole, and only after every preset has passed, so a
    // refused request leaves the earlier teams as they were.
    player.state<PresetQueues>().queues = request.queues;
}

void install(Server& server)
{
    server.onLogin(PushOrder::Other, sendQueues);
    server.on<CMSG_HERO_CANDIDATE_QUEUE_INFO>(kOwnAlone, storeQueues);
}

const Feature kHeroQueues("hero-queues", install);

} // namespace
} // namespace sandbox
