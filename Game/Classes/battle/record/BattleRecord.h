#pragma once

#include "battle/BattleTypes.h"
#include "battle/units/EquipMiniData.h"

#include <cstdint>
#include <string>

namespace base {
class JsonReader;
}

namespace battle {

/// All that the server sends of a battle: the sides as they stood before it, and the seed.
struct BattleRecord {
    /// What every kind of unit starts with.
    struct Unit {
        FightCampType camp = FightCampType::None;
        uint64_t ownerId = 0;
        uint32_t queueId = 0;
        uint32_t id = 0;

        void load(base::JsonReader& reader);
    };

    struct Hero : Unit {
        struct SoulSlot {
            uint8_t slotLevel = 0;
            uint8_t soulType = 0;

            void load(base::JsonReader& reader);
        };

        struct HeroEquip : EquipMiniData {
            void load(base::JsonReader& reader);
        };

        uint8_t star = 0;
        uint32_t level = 0;
        uint8_t skillLevel = 0;
        std::vector<SoulSlot> slots;
        uint32_t maxArmyAmount = 0;
        std::vector<HeroEquip> equips;

        void load(base::JsonReader& reader);
    };

    struct Army : Unit {
        uint32_t level = 0;
        uint32_t amount = 0;
        std::vector<uint32_t> skillLevels;

        void load(base::JsonReader& reader);
    };

    struct HeroArmy {
        Hero hero;
        Army army;
        std::vector<uint32_t> vecHeroEffect; ///< status effects, like the lists of a role

        void load(base::JsonReader& reader);
    };

    struct Tower : Unit {
        uint32_t level = 0;

        void load(base::JsonReader& reader);
    };

    struct Trap : Unit {
        uint32_t type = 0;
        uint32_t amount = 0;

        void load(base::JsonReader& reader);
    };

    /// A player who takes part.
    struct Role {
        uint64_t un64PlayerId = 0;
        std::string strName;
        std::string strShortName; ///< of the player's league
        std::vector<uint32_t> vecLordEffect;
        std::vector<uint32_t> vecLeagueEffect;

        void load(base::JsonReader& reader);
    };

    /// One side.
    struct Group {
        std::vector<HeroArmy> heroArmies;
        std::vector<Tower> towers;
        std::vector<Trap> traps;
        std::vector<Role> roles;

        void load(base::JsonReader& reader);
    };

    /// How much one side of a battle can hold. A record beyond it comes from no real battle and is not fought.
    struct Limits {
        size_t playersPerSide = SIZE_MAX;
        size_t heroArmiesPerPlayer = SIZE_MAX;
        /// Over all the side's players together.
        size_t heroArmiesPerSide = SIZE_MAX;
        size_t towersPerPlayer = SIZE_MAX;
        size_t trapsPerPlayer = SIZE_MAX;
    };
    /// Whether both sides stay within the limits; players are told apart by the owners of their units.
    bool fits(const Limits& limits) const;

    std::string id;
    uint32_t version = 0;
    BattleType battleType{};
    int32_t battleSeed = 0;
    uint32_t battleRound = 0; ///< for display; the fight takes its limit from the tables
    Group attackers;
    Group defenders;
    int32_t battleId = -1;
    int32_t monsterId = -1;

    void load(base::JsonReader& reader);
};

} // namespace battle
