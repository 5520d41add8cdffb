#pragma once

#include "net/Message.h"

/// The kind of job that a league can help with.
enum class EHelpType : uint8_t { Building = 0, Research = 1, Healing = 2 };

/// Names one job of a player.
struct SLeagueHelpFlagInfo {
    EHelpType type = EHelpType::Building;
    /// A building's type.
    uint16_t targetKind = 0;
    /// A building's slot, or a research id.
    uint16_t targetId = 0;

    void fields(auto& io) { io(type, targetKind, targetId); }
    bool operator==(const SLeagueHelpFlagInfo&) const = default;
};

/// Names one request for help.
struct LeagueHelpData {
    uint64_t requesterId = 0;
    SLeagueHelpFlagInfo job;

    void fields(auto& io) { io(requesterId, job); }
    bool operator==(const LeagueHelpData&) const = default;
};

struct LeagueCountData {
    LeagueHelpData request;
    uint16_t helpsReceived = 0;

    void fields(auto& io) { io(request, helpsReceived); }
};

/// An open request for help.
struct SLeagueHelpInfo {
    uint64_t requesterId = 0;
    std::string requesterName;
    uint8_t head = 0;
    SLeagueHelpFlagInfo job;
    /// The level reached so far; texts show the next.
    uint16_t level = 0;
    uint16_t maxHelps = 0;
    uint16_t helpsReceived = 0;

    LeagueHelpData key() const { return {requesterId, job}; }
    /// The same job at another level is another request.
    bool isSameRequest(const SLeagueHelpInfo& other) const { return key() == other.key() && level == other.level; }

    void fields(auto& io) { io(requesterId, requesterName, head, job, level, maxHelps, helpsReceived); }
};

/// New or changed requests.
struct CMSG_SYNC_LEAGUE_HELP : Message<CMSG_SYNC_LEAGUE_HELP, 480> {
    std::vector<SLeagueHelpInfo> requests;

    void fields(auto& io) { io(listOf<uint16_t>(requests)); }
};

struct CMSG_DEL_LEAGUE_HELP : Message<CMSG_DEL_LEAGUE_HELP, 481> {
    LeagueHelpData request;

    void fields(auto& io) { io(request); }
};

/// Helps one request or, when all zero, every one. Only the low byte of the target id travels.
struct CMSG_HAND_LEAGUE_HELP : Message<CMSG_HAND_LEAGUE_HELP, 482> {
    LeagueHelpData request;

    void fields(auto& io)
    {
        io(request.requesterId, request.job.type, request.job.targetKind, as<uint8_t>(request.job.targetId));
    }
};

struct CMSG_SYNC_LEAGUE_HELP_COUNT : Message<CMSG_SYNC_LEAGUE_HELP_COUNT, 483> {
    LeagueCountData count;

    void fields(auto& io) { io(count); }
};

/// A member has helped the player.
struct CMSG_NOTIFY_BE_LEAGUE_HELP : Message<CMSG_NOTIFY_BE_LEAGUE_HELP, 484> {
    std::string helperName;
    SLeagueHelpFlagInfo job;
    uint16_t level = 0;
    uint16_t maxHelps = 0;
    uint16_t helpsReceived = 0;

    void fields(auto& io) { io(helperName, job, level, maxHelps, helpsReceived); }
};

/// One flag is added to those held; two or more replace them.
struct CMSG_SYNC_LEAGUE_HELP_FLAG : Message<CMSG_SYNC_LEAGUE_HELP_FLAG, 485> {
    std::vector<SLeagueHelpFlagInfo> flags;

    void fields(auto& io) { io(listOf<uint16_t>(flags)); }
};

struct CMSG_DEL_LEAGUE_HELP_FLAG : Message<CMSG_DEL_LEAGUE_HELP_FLAG, 486> {
    SLeagueHelpFlagInfo flag;

    void fields(auto& io) { io(flag); }
};

/// How many requests the player has not helped yet.
struct CMSG_SYNC_LEAGUE_HELP_UNDEALT : Message<CMSG_SYNC_LEAGUE_HELP_UNDEALT, 487> {
    int32_t count = 0;

    void fields(auto& io) { io(count); }
};

struct CMSG_QUERY_LEAGUE_HELP : Message<CMSG_QUERY_LEAGUE_HELP, 488> {};

/// All of the player's own requests.
struct CMSG_SYNC_OWNER_LEAGUE_HELP : Message<CMSG_SYNC_OWNER_LEAGUE_HELP, 489> {
    std::vector<SLeagueHelpInfo> requests;

    void fields(auto& io) { io(listOf<uint16_t>(requests)); }
};

struct CMSG_BUILDING_HELP_REQUEST : Message<CMSG_BUILDING_HELP_REQUEST, 159> {
    uint16_t slot = 0;

    void fields(auto& io) { io(slot); }
};

struct CMSG_SCIENCE_HELP_REQUEST : Message<CMSG_SCIENCE_HELP_REQUEST, 198> {};

struct CMSG_CURE_FAIRY_HELP_REQUEST : Message<CMSG_CURE_FAIRY_HELP_REQUEST, 257> {};
