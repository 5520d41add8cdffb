#pragma once

#include "config/enums/LeagueEnums.h"
#include "net/messages/science.h"

enum class eDonateType : uint8_t { Normal = 0, Critical = 1 };

/// Sent whenever the league's technologies change.
struct CMSG_LEAGUE_SCIENCE_INFO : Message<CMSG_LEAGUE_SCIENCE_INFO, 490> {
    /// 0 while nothing is being studied.
    uint16_t studyId = 0;
    int32_t remainingSeconds = 0;
    std::vector<MSG_SCIENCE_INFO> levels;

    void fields(auto& io) { io(studyId, remainingSeconds, listOf<uint16_t>(levels)); }
};

struct CMSG_LEAGUE_SCIENCE_PLAYER_INFO : Message<CMSG_LEAGUE_SCIENCE_PLAYER_INFO, 491> {
    /// The player may make a critical donation to a technology.
    bool critical = false;

    void fields(auto& io) { io(critical); }
};

struct CMSG_LEAGUE_SCIENCE_UPGRADE : Message<CMSG_LEAGUE_SCIENCE_UPGRADE, 492> {
    uint16_t techId = 0;

    void fields(auto& io) { io(techId); }
};

struct CMSG_LEAGUE_SCIENCE_DONATE : Message<CMSG_LEAGUE_SCIENCE_DONATE, 493> {
    eDonateType kind = eDonateType::Normal;
    uint16_t techId = 0;

    void fields(auto& io) { io(kind, techId); }
};

/// Ends the player's donation cool-down, for gold.
struct CMSG_LEAGUE_SCIENCE_CLEAR_CD : Message<CMSG_LEAGUE_SCIENCE_CLEAR_CD, 494> {};

/// Another member was quicker.
struct CMSG_LEAGUE_SCIENCE_ERROR : Message<CMSG_LEAGUE_SCIENCE_ERROR, 496> {
    enum class Kind : uint8_t { AlreadyStarted = 0, AlreadyUpgraded = 1 };

    Kind kind = Kind::AlreadyStarted;
    uint16_t techId = 0;

    void fields(auto& io) { io(kind, techId); }
};

struct CMSG_LEAGUE_SCIENCE_BROADCAST_UPGRADE_START : Message<CMSG_LEAGUE_SCIENCE_BROADCAST_UPGRADE_START, 497> {
    std::string playerName;
    uint16_t techId = 0;

    void fields(auto& io) { io(playerName, techId, padding<2>()); }
};

struct CMSG_LEAGUE_SCIENCE_BROADCAST_UPGRADE_COMPLETE : Message<CMSG_LEAGUE_SCIENCE_BROADCAST_UPGRADE_COMPLETE, 498> {
    uint16_t techId = 0;
    uint16_t level = 0;

    void fields(auto& io) { io(techId, level); }
};

struct CMSG_SYNC_LEAGUE_DONATE_CRIT : Message<CMSG_SYNC_LEAGUE_DONATE_CRIT, 499> {
    /// The player may make a critical donation to the league itself.
    bool critical = false;

    void fields(auto& io) { io(critical); }
};

/// Donates to the league itself.
struct CMSG_DO_LEAGUE_DONATE_CRIT : Message<CMSG_DO_LEAGUE_DONATE_CRIT, 500> {
    ELeagueDonateType kind = ELeagueDonateType::E_LEAGUE_DONATE_ONE;

    void fields(auto& io) { io(kind); }
};
