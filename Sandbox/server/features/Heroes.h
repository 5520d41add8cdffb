#pragma once

#include "Sandbox/server/KeptFields.h"
#include "Sandbox/server/Player.h"
#include "net/messages/hero.h"

#include <set>

namespace sandbox {

/// A player's heroes. It starts as the sample: heroes 1001, 1002, 1003 and 1006, at home with soldiers.
struct Heroes {
    static constexpr KeptName kKeptName{"heroes", 1};
    static constexpr NewcomerStart kNewcomerStart{Begins::OfItsOwn, 1};
    Heroes();

    std::map<int, HeroInfo> owned;
    std::set<int> autoRecruiting;

    void fields(auto& io) { io(kept(owned), kept(autoRecruiting)); }
};

/// Null unless the player owns the hero. After changing it, call sendHeroes.
HeroInfo* findHero(Player& player, int heroId);
void sendHeroes(Player& player, const std::vector<int>& heroIds);

/// The hero's power, his worn pieces included, as the game works it out.
uint32_t heroPowerOf(Player& player, const HeroInfo& hero);
/// The most soldiers that the hero can lead.
int soldierCapacity(const HeroInfo& hero);

// These tell the client.

/// A hero that the player has already comes as chips; the answer is their number, and 0 for a new hero.
int giveHero(Player& player, int heroId);
/// Raises the hero's level as far as its table goes.
void giveHeroExperience(Player& player, int heroId, int64_t experience);
void setHeroStates(Player& player, const std::vector<int>& heroIds, int state);

} // namespace sandbox
