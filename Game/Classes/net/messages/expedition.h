#pragma once

#include "config/item/RewardThing64.h"
#include "net/Message.h"

/// The opponent that a search has found.
struct MSG_MATCH_PLAYER_INFO {
    /// 0 for no match.
    uint64_t player_id = 0;
    std::string name;
    std::string league_name;
    std::string short_l_name;
    int16_t league_banner = 0;
    int32_t server_id = 0;
    uint8_t language = 0;
    uint8_t head = 0;
    int16_t build_lv = 0;
    uint32_t power = 0;
    int64_t league_power = 0;
    /// Where the expedition's march starts, and the opponent's castle.
    int16_t start_x = 0;
    int16_t start_y = 0;
    int16_t defender_x = 0;
    int16_t defender_y = 0;
    int64_t wood = 0;
    int64_t food = 0;
    int64_t iron_mine = 0;
    int64_t slave = 0;
    int32_t extra_value = 0;

    void fields(auto& io)
    {
        io(player_id, name, league_name, short_l_name, league_banner, server_id, language, head, build_lv, power);
        io(league_power, start_x, start_y, defender_x, defender_y, wood, food, iron_mine, slave, extra_value);
    }
};

/// The revenge being taken, with the boosts bought for it.
struct RevengeTarget {
    uint64_t revenge_id = 0;
    uint8_t buff_times = 0;
    int16_t buff_value = 0;

    void fields(auto& io) { io(revenge_id, buff_times, buff_value); }
};

/// A battle for which the player can take revenge.
struct MSG_REVENGE_INFO {
    /// The battle's mail, and the key of the entry.
    uint64_t mail_id = 0;
    uint64_t player_id = 0;
    std::string name;
    std::string short_l_name;
    uint8_t head = 0;
    int32_t server_id = 0;
    bool win = false;
    uint32_t title_value_1 = 0;
    uint32_t title_value_2 = 0;
    bool revenged = false;
    uint8_t extra_flag = 0;
    int16_t extra_count = 0;
    uint64_t extra_value = 0;
    std::string extra_text;

    void fields(auto& io)
    {
        io(mail_id, player_id, name, short_l_name, head, server_id, win, title_value_1, title_value_2, revenged);
        io(extra_flag, extra_count, extra_value, extra_text);
    }
};

struct CMSG_EXPEDITION_INFO_REQUEST : Message<CMSG_EXPEDITION_INFO_REQUEST, 690> {};

struct CMSG_EXPEDITION_INFO_RETURN : Message<CMSG_EXPEDITION_INFO_RETURN, 691> {
    /// The states that say a march has set out for the previous match.
    static constexpr uint8_t kAttackStarted = 3;
    static constexpr uint8_t kRallyStarted = 4;

    MSG_MATCH_PLAYER_INFO match;
    /// Searches made so far.
    int16_t reset_times = 0;
    uint8_t march_state = 0;
    /// The match is a revenge target.
    bool revenge_flag = false;
    RevengeTarget revenge;
    int32_t cup = 0;

    void fields(auto& io) { io(match, reset_times, march_state, revenge_flag, revenge, cup); }
};

/// Searches for another opponent.
struct CMSG_RAID_PLAYER_REQUEST : Message<CMSG_RAID_PLAYER_REQUEST, 692> {};

struct CMSG_RAID_PLAYER_ERROR_RETURN : Message<CMSG_RAID_PLAYER_ERROR_RETURN, 693> {
    uint8_t error_code = 0;

    bool endsMatch() const { return error_code == 2 || error_code == 3; }
    void fields(auto& io) { io(error_code); }
};

struct CMSG_EXPEDITION_BATTLE_REQUEST : Message<CMSG_EXPEDITION_BATTLE_REQUEST, 694> {
    std::vector<int32_t> heroes;

    void fields(auto& io) { io(listOf<uint8_t>(heroes)); }
};

/// Starts a rally on the match.
struct CMSG_EXPEDITION_BUILDUP_REQUEST : Message<CMSG_EXPEDITION_BUILDUP_REQUEST, 695> {
    std::vector<int32_t> heroes;
    /// The gathering time chosen.
    uint8_t option = 0;

    void fields(auto& io) { io(listOf<uint8_t>(heroes), option); }
};

struct CMSG_REVENGE_INFO : Message<CMSG_REVENGE_INFO, 696> {
    uint32_t points = 0;
    /// Award boxes claimed.
    int8_t progress = 0;
    std::vector<MSG_REVENGE_INFO> entries;

    void fields(auto& io) { io(points, progress, listOf<uint16_t>(entries)); }
};

struct CMSG_ADD_REVENGE_INFO : Message<CMSG_ADD_REVENGE_INFO, 697> {
    MSG_REVENGE_INFO entry;

    void fields(auto& io) { io(entry); }
};

struct CMSG_UPDATE_REVENGE_INFO : Message<CMSG_UPDATE_REVENGE_INFO, 698> {
    MSG_REVENGE_INFO entry;

    void fields(auto& io) { io(entry); }
};

struct CMSG_DEL_REVENGE_INFO_REQUEST : Message<CMSG_DEL_REVENGE_INFO_REQUEST, 699> {
    bool delete_all = false;
    std::vector<uint64_t> mail_ids;

    void fields(auto& io) { io(delete_all, listOf<uint16_t>(mail_ids)); }
};

struct CMSG_DEL_EXPIRED_REVENGE_INFO : Message<CMSG_DEL_EXPIRED_REVENGE_INFO, 700> {
    uint64_t mail_id = 0;

    void fields(auto& io) { io(mail_id); }
};

struct CMSG_BUY_REVENGE_BUFF_REQUEST : Message<CMSG_BUY_REVENGE_BUFF_REQUEST, 701> {
    uint64_t revenge_id = 0;
    uint8_t buff_times = 0;

    void fields(auto& io) { io(revenge_id, buff_times); }
};

struct CMSG_BUY_REVENGE_BUFF_RETURN : Message<CMSG_BUY_REVENGE_BUFF_RETURN, 702> {
    RevengeTarget revenge;

    void fields(auto& io) { io(revenge.revenge_id, revenge.buff_times, as<int32_t>(revenge.buff_value)); }
};

/// Claims the next award box.
struct CMSG_GET_REVENGE_AWARD_REQUEST : Message<CMSG_GET_REVENGE_AWARD_REQUEST, 703> {
    int8_t progress = 0;

    void fields(auto& io) { io(progress); }
};

struct CMSG_UPDATE_REVENGE_POINT : Message<CMSG_UPDATE_REVENGE_POINT, 704> {
    uint32_t points = 0;
    int8_t progress = 0;

    void fields(auto& io) { io(points, progress); }
};

/// What an award box held.
struct CMSG_SYN_AWARD_INFO : Message<CMSG_SYN_AWARD_INFO, 705> {
    struct Award {
        /// As in RewardThing64.
        int32_t type = 0;
        int32_t id = 0;
        int32_t count = 0;

        void fields(auto& io) { io(type, id, count); }
    };

    std::vector<Award> awards;

    void fields(auto& io) { io(listOf<uint16_t>(awards)); }
};

/// Makes the opponent of a revenge entry the match.
struct CMSG_REVENGE_SCOUT_REQUEST : Message<CMSG_REVENGE_SCOUT_REQUEST, 706> {
    uint64_t mail_id = 0;

    void fields(auto& io) { io(mail_id); }
};

/// The territory that a league's search has found.
struct MSG_MATCH_DOMINION_INFO {
    /// What the server adds to a territory's table id to make its id on the map.
    static constexpr uint64_t kMapIdOffset = 9'999'999'999'999'900'000U;

    /// The id on the map as it arrives; the table id once the manager holds it.
    uint64_t dominion_id = 0;
    std::string league_name;
    std::string short_name;
    int16_t league_banner = 0;
    int32_t server_id = 0;
    int16_t dominion_lv = 0;
    int64_t league_power = 0;
    /// What can be plundered.
    std::vector<RewardThing64> thing;

    void fields(auto& io)
    {
        io(dominion_id, league_name, short_name, league_banner, server_id, dominion_lv, league_power);
        io(listOf<int16_t>(thing));
    }
};

/// The league's attacks and searches so far, and its match.
struct DominionMatch {
    int32_t attack_times = 0;
    int32_t search_times = 0;
    MSG_MATCH_DOMINION_INFO dominion;

    void fields(auto& io) { io(attack_times, search_times, dominion); }
};

struct SLeagueExpeditionRecord {
    /// 1 to 4; it chooses the texts.
    int32_t type = 0;
    int32_t time = 0;
    int32_t resource_type = 0;
    int32_t resource_count = 0;
    int32_t dominion_id = 0;
    int32_t server_id = 0;
    /// The id under which its battle mail is requested.
    uint64_t record_id = 0;
    std::string league_name;

    void fields(auto& io)
    {
        io(type, time, resource_type, resource_count, dominion_id, server_id, record_id, league_name);
    }
};

struct CMSG_QUERY_LEAGUE_EXPEDITION_RECORD : Message<CMSG_QUERY_LEAGUE_EXPEDITION_RECORD, 438> {};

struct CMSG_SYNC_LEAGUE_EXPEDITION_RECORD : Message<CMSG_SYNC_LEAGUE_EXPEDITION_RECORD, 439> {
    /// Oldest first.
    std::vector<SLeagueExpeditionRecord> records;

    void fields(auto& io) { io(listOf<uint16_t>(records)); }
};

struct CMSG_MATCH_DOMINION_INFO_REQUEST : Message<CMSG_MATCH_DOMINION_INFO_REQUEST, 990> {};

struct CMSG_MATCH_DOMINION_INFO : Message<CMSG_MATCH_DOMINION_INFO, 991> {
    DominionMatch match;

    void fields(auto& io) { io(match); }
};

/// Searches for another territory.
struct CMSG_DOMINION_RAID_REQUEST : Message<CMSG_DOMINION_RAID_REQUEST, 992> {
    int32_t search_times = 0;

    void fields(auto& io) { io(search_times); }
};

/// Starts a rally on the matched territory.
struct CMSG_DOMINION_BUILD_UP_REQUEST : Message<CMSG_DOMINION_BUILD_UP_REQUEST, 993> {
    std::vector<int32_t> heroes;
    uint8_t option = 0;

    void fields(auto& io) { io(listOf<uint8_t>(heroes), option); }
};

struct CMSG_DOMINION_MATCH_MODULE_ERROR : Message<CMSG_DOMINION_MATCH_MODULE_ERROR, 995> {
    /// The last is no error: the rally has begun.
    enum class Type : uint8_t { None = 0, NoMatch = 1, Shielded = 2, MatchLost = 3, Marching = 4 };

    Type error_type = Type::None;

    void fields(auto& io) { io(error_type); }
};

struct CMSG_SYN_DOMINION_TIMES : Message<CMSG_SYN_DOMINION_TIMES, 996> {
    /// The first and the last both count the attacks.
    enum class Kind : int32_t { None = 0, Declarations = 18, Searches = 22, Attacks = 23 };

    Kind times_kind = Kind::None;
    int32_t times_value = 0;

    void fields(auto& io) { io(times_kind, times_value); }
};
