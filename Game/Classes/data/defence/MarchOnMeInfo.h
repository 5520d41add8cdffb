#pragma once

#include "config/enums/MarchType.h"

#include <string>
#include <vector>

namespace base {
class JsonReader;
}

/// A march that is heading for the player's city.
struct MarchOnMeInfo {
    struct Coord {
        void load(base::JsonReader& reader);

        uint16_t x = 0;
        uint16_t y = 0;
    };

    /// The lord who sent the march.
    struct MarchSponsor {
        void load(base::JsonReader& reader);

        std::string name;
        uint8_t head = 0;
        uint32_t level = 0;
        std::string league;
        /// The office that the lord holds.
        uint32_t dominionId = 0;
        uint32_t dominionOfficeId = 0;
        uint32_t power = 0;
    };

    struct MarchHero {
        void load(base::JsonReader& reader);

        uint32_t id = 0;
        uint32_t level = 0;
        uint32_t armyLevel = 0;
        uint32_t armyAmount = 0;
        uint32_t maxArmyAmount = 0;
        uint32_t power = 0;
    };

    struct MarchAttacker {
        void load(base::JsonReader& reader);

        std::string name;
        std::string league;
        std::vector<MarchHero> heroes;
    };

    void load(base::JsonReader& reader);
    /// Every other march is hostile, also one of an unknown type.
    bool isFriendly() const { return marchType == EMarchType::Trade || marchType == EMarchType::Reinforce; }

    uint32_t id = 0;
    EMarchType marchType = EMarchType::None;
    Coord coord;
    /// Server seconds.
    uint32_t arriveTime = 0;
    MarchSponsor sponsor;
    /// Several for a rally.
    std::vector<MarchAttacker> attackers;
    /// The heroes of a reinforcement.
    std::vector<MarchHero> supporterHeroes;
    int32_t serverId = 0;
    /// Hides the troops from the watch tower.
    bool warFog = false;
};
