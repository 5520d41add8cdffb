#pragma once

#include "net/messages/defence.h"

#include <string>
#include <vector>

namespace sandbox {

class Player;

/// A hero in a march on the player's city, as the watch tower reports it.
struct MarchingHero {
    int id = 0;
    int level = 1;
    int armyLevel = 1;
    int armyAmount = 0;
    int maxArmyAmount = 0;
    int power = 0;
};

struct AttackingLord {
    std::string name;
    std::string league;
    std::vector<MarchingHero> heroes;
};

/// A march heading for the player's city. An enemy's sets the city on fire when it arrives.
struct IncomingMarch {
    int marchType = 3;
    int secondsToArrive = 600;
    std::string sponsor = "Morwen";
    std::string league = "Ash";
    int head = 2;
    int level = 14;
    int power = 48'200;
    int dominionId = 0;
    int officeId = 0;
    int x = 212;
    int y = 148;
    bool warFog = false;
    std::vector<AttackingLord> attackers;
    std::vector<MarchingHero> supporters;
};

/// Morwen's attack with two heroes, the one the server sends by itself now and then.
IncomingMarch sampleAttack();
/// Tells the player at once, and again at each login until the march arrives.
MarchInfoKey sendMarchOnCity(Player& player, const IncomingMarch& march);
/// The march turns back: the watch tower forgets it.
void callOffMarch(Player& player, const MarchInfoKey& key);

} // namespace sandbox
