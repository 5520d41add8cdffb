#pragma once

#include "UI/mail/LeagueExpeditionResource.h"
#include "config/text/TextInfo.h"

#include <cstdint>
#include <string>

// What the cells of the battle and monster battle reports show, read from a report's body.

/// One side of the two-sided player cell.
struct PlayerData {
    /// What `head` holds, and so which picture the side shows.
    enum Kind : int32_t { kPortrait = 0, kLeagueGuards = 1, kTerritory = 2, kMonster = 3 };

    /// With the side's league in front when it has one.
    std::string name;
    uint32_t server_id = 0;
    int32_t posx = 0;
    int32_t posy = 0;
    int32_t power = 0;
    int32_t head = 0;
    uint32_t amount = 0;
    uint32_t kill = 0;
    uint32_t loss = 0;
    uint32_t injured = 0;
    uint32_t survival = 0;
    uint32_t trap_loss = 0;
    int32_t kind = kPortrait;
};

/// One entry of the plunder cell. Keys up to 61 are resources, 62 has no icon, then items, then from 100001 equipment.
struct MailBattleREsourceData {
    int32_t key = 0;
    int64_t value = 0;

    bool operator==(const MailBattleREsourceData&) const = default;
};

/// The head of a battle report.
struct BattleTitleData {
    uint8_t favorite = 0;
    uint8_t win = 0;
    /// The title line's text; its style is the layout's.
    TextInfo title;
    std::string time;
    std::string name;
    /// The territory's story; empty when there is none.
    std::string desc;
};
