#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct BattleReport {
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
    };
};

/// The report of a fight against a monster.
struct MonsterExBattleReport {
    struct Resource {
        int32_t key = 0;
        int64_t value = 0;
    };

    int32_t type = 0;
    uint32_t server_id = 0;
    bool bFirstKill = false;
    bool bWin = false;
    uint32_t nExp = 0;
    std::string detail_id;
    std::string record_id;
    BattleReport::SideInfo attack_side;
    BattleReport::SideInfo defend_side;
    std::vector<Resource> first_kill_drop;
    std::vector<Resource> drop;
    int16_t my_castle_level = 0;
    uint32_t my_injured_amount = 0;
    uint32_t my_wounded_amount = 0;
};
