#pragma once

#include "config/enums/LeagueEnums.h"
#include "net/messages/dominion.h"
#include "net/messages/garrison.h"
#include "net/messages/league.h"
#include "net/messages/leagueBattle.h"

/// Below the first rank a player has only applied.
constexpr bool isFullMemberRank(uint32_t rank)
{
    return rank >= kLeagueRank1;
}

struct ClientLeagueInviteInfo : SLeagueInviteSyncInfo {
    enum class Answer { None = 0, Accepted = 1, Refused = 2 };

    Answer answer = Answer::None;
};

/// What a battle's extension text and its halves add about one side.
struct LeagueBattleSide {
    /// 0 for the player's own.
    int32_t serverId = 0;
    std::string shortName;
    int32_t extra = -1;
    int64_t leaguePower = 0;
    int64_t power = 0;
    int64_t castleLevel = 0;
    /// Its heroes are not to be shown.
    bool hidden = false;
};

struct LeagueBattleDetails {
    uint32_t status = 0;
    LeagueBattleSide attackerSide;
    LeagueBattleSide defenderSide;
    bool isRevenge = false;
    int32_t revengeValue = 0;
};

struct ClientLeagueBuildupBattleSyncInfo : SLeagueBuildupBattleSyncInfo, LeagueBattleDetails {};

struct ClientLeagueNormalBattleSyncInfo : SLeagueNormalBattleSyncInfo, LeagueBattleDetails {
    /// Server time; 0 when it is not known.
    int32_t marchStart = 0;
    /// Carried for the battle screens.
    bool attackerMark = false;
    bool defenderMark = false;
};

/// The player's marches that stand somewhere.
struct ClientDefendInfo {
    std::vector<SDefendCastleSyncInfo> castles;
    std::vector<SDefendDominionSyncInfo> dominions;
    std::vector<SDefendStationSyncInfo> stations;

    /// Camps do not depend on the league, so they stay.
    void clear()
    {
        castles.clear();
        dominions.clear();
    }
};

struct ClientDominionInfo : SDominionInfoBase {
    /// The territory's own share of what it has yielded.
    RewardMap warehouse;
    /// The player's troops in the garrison; negative when there is nothing to show.
    int32_t ownTroops = 0;
};

/// The league's share of what its territories have yielded.
struct LeagueIncome {
    /// The server time of the last yield that is counted in; 0 until the server has told.
    uint32_t lastYieldTime = 0;
    RewardMap rewards;
};
