#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace base {
class JsonReader;
}

// The bodies that the server writes for report mails and battle details. Every field bears the name of its key,
// spelt as the server spells it. Read them with base::loadJson, which refuses a body of the wrong shape whole.

/// The body of a battle report mail.
struct BattleReport {
    struct Resource {
        int32_t key = 0;
        int64_t value = 0;

        void load(base::JsonReader& reader);
    };

    struct ResourceEx {
        int32_t type = 0;
        int32_t id = 0;
        int64_t val = 0;

        void load(base::JsonReader& reader);
    };

    /// One side of a battle.
    struct SideInfo {
        uint32_t server_id = 0;
        std::string server_name;
        /// The player's name, or the decimal id of a dominion, a league NPC or a monster.
        std::string name;
        std::string leguage;
        uint32_t tf_dominon_id = 0;
        uint8_t head = 0;
        int16_t posx = 0;
        int16_t posy = 0;
        int32_t power = 0;
        uint32_t amount = 0;
        uint32_t kill = 0;
        uint32_t loss = 0;
        uint32_t injured = 0;
        uint32_t survival = 0;
        uint32_t trap_loss = 0;

        void load(base::JsonReader& reader);
    };

    /// Odd kinds are battles that the mail's owner started.
    int32_t type = 0;
    std::string detail;
    bool victory = false;
    bool dominon_occupied = false;
    std::vector<Resource> resource;
    SideInfo attack_side;
    SideInfo defend_side;
    uint32_t my_injured_amount = 0;
    uint32_t my_wounded_amount = 0;
    int16_t my_castle_level = 0;
    /// In hundredths of a percent.
    uint32_t vip_protect_rate = 0;
    uint32_t conquer_server_id = 0;
    uint16_t revenge_value = 0;
    uint8_t expedition_type = 0;
    uint8_t dominion_stage = 0;
    std::vector<ResourceEx> resource_ex;

    void load(base::JsonReader& reader);
};

/// The report of a fight against a monster.
struct MonsterExBattleReport {
    /// A drop is read as a battle report's resource is.
    using Resource = BattleReport::Resource;

    int32_t type = 0;
    uint32_t server_id = 0;
    bool bFirstKill = false;
    bool bWin = false;
    uint32_t nExp = 0;
    std::string detail_id;
    std::string record_id;
    BattleReport::SideInfo attack_side;
    /// Its name is the monster's decimal id.
    BattleReport::SideInfo defend_side;
    std::vector<Resource> first_kill_drop;
    std::vector<Resource> drop;
    int16_t my_castle_level = 0;
    uint32_t my_injured_amount = 0;
    uint32_t my_wounded_amount = 0;

    void load(base::JsonReader& reader);
};

/// The older monster report, which has no kind.
struct MonsterBattleReport {
    struct DropItem {
        uint32_t nType = 0;
        uint32_t nItemID = 0;
        uint32_t nCount = 0;

        void load(base::JsonReader& reader);
    };

    std::vector<DropItem> first_kill_drop;
    std::vector<DropItem> drop;
    uint32_t server_id = 0;
    uint32_t nMonsterID = 0;
    uint32_t nMonsterPosX = 0;
    uint32_t nMonsterPosY = 0;
    bool bFirstKill = false;
    bool bWin = false;
    uint32_t nExp = 0;
    uint32_t battle = 0;
    uint32_t army = 0;
    uint32_t loss = 0;
    uint32_t injured = 0;
    uint32_t survival = 0;

    void load(base::JsonReader& reader);
};

/// The figures behind a battle report, round by round.
struct BattleDetailReport {
    struct BattlePlayer {
        struct BattleHero {
            uint32_t id = 0;
            uint32_t level = 0;
            uint8_t star = 0;
            uint32_t h_kill = 0;
            uint32_t a_kill = 0;
            uint32_t loss = 0;
            uint32_t alive = 0;
            uint32_t station = 0;
            uint32_t army_id = 0;
            uint32_t army_level = 0;

            void load(base::JsonReader& reader);
        };

        struct BattleTrap {
            uint32_t id = 0;
            uint32_t type = 0;
            uint32_t kill = 0;
            uint32_t loss = 0;
            uint32_t alive = 0;

            void load(base::JsonReader& reader);
        };

        struct BattleTower {
            uint32_t id = 0;
            uint32_t level = 0;
            uint32_t kill = 0;

            void load(base::JsonReader& reader);
        };

        /// 0 for a force that is no player's.
        uint64_t id = 0;
        std::string name;
        std::string league;
        uint32_t queue_id = 0;
        std::vector<BattleHero> heros;
        std::vector<BattleTrap> traps;
        std::vector<BattleTower> towers;

        void load(base::JsonReader& reader);
    };

    struct BattleRound {
        std::vector<BattlePlayer> attackers;
        std::vector<BattlePlayer> defenders;

        void load(base::JsonReader& reader);
    };

    /// One side's bonuses, in hundredths of a percent. Their order numbers them 1 to 19 for display.
    struct FightAddition {
        struct ArmyAddition {
            int32_t attack = 0;
            int32_t defend = 0;
            int32_t speed = 0;
            int32_t life = 0;

            void load(base::JsonReader& reader);
        };

        ArmyAddition infantry;
        ArmyAddition cavalry;
        ArmyAddition airForce;
        ArmyAddition mechanize;
        int32_t rocket_attack = 0;
        int32_t stone_attack = 0;
        int32_t bowling_attack = 0;

        void load(base::JsonReader& reader);
    };

    std::string id;
    int64_t time = 0;
    /// Decides which names are table ids: the attacker's in kind 5, the defender's in kinds 3, 5 and 8.
    int32_t type = 0;
    BattleReport::SideInfo attack_side;
    BattleReport::SideInfo defend_side;
    BattleRound summary;
    std::vector<BattleRound> rounds;
    FightAddition main_atk_addition;
    FightAddition main_def_addition;
    uint32_t conquer_server_id = 0;

    void load(base::JsonReader& reader);
};
