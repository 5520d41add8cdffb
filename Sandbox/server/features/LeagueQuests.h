#pragma once

#include "Sandbox/server/KeptFields.h"
#include "Sandbox/server/Player.h"
#include "net/messages/leagueLatest.h"
#include "net/messages/leagueQuest.h"

#include <vector>

namespace sandbox {

/// The quests that the sample league deals out, and who holds which.
struct LeagueQuestBoard {
    static constexpr KeptName kKeptName{"league quest board", 1};
    static constexpr NewcomerStart kNewcomerStart{Begins::Shared, 1};
    struct Offer {
        int32_t questId = 0;
        std::string takerName;
        int32_t takerKind = 1;

        void fields(auto& io) { io(questId, takerName, takerKind); }
    };

    std::vector<Offer> offers = {{4, "", 1}, {2, "Cedric", 2}, {3, "", 1}, {5, "Brenna", 3}};
    /// Rises with every change of the offers; the game asks for them again on a new one.
    int32_t version = 3;
    int32_t rewardVersion = 2;
    /// What the league's members other than those who log in hold and have earned.
    std::vector<SLeagueMemberQuestInfo> standings = {{5'002, 5, 700, 6}, {5'003, 2, 300, 3}, {5'004, 0, 50, 1}};
    /// Quests taken and handed in, for the league's event log: the newest kMostLeagueEvents (`features/Chat.h`).
    std::vector<LeagueLatestInfo> history;

    void fields(auto& io) { io(kept(offers), version, rewardVersion, kept(standings), kept(history)); }
};

/// A player's own league quest standing.
struct OwnLeagueQuest {
    static constexpr KeptName kKeptName{"own league quest", 1};
    static constexpr NewcomerStart kNewcomerStart{Begins::AsTheSample, 1};
    CMSG_SYNC_OWNER_LEAGUE_QUEST_INFO state = [] {
        CMSG_SYNC_OWNER_LEAGUE_QUEST_INFO own;
        own.points = 320;
        own.usedTries = 1;
        own.allowedTries = 5;
        own.questId = 1;
        own.progress = 2;
        own.targetIndex = 1;
        return own;
    }();
    bool started = false;

    void fields(auto& io)
    {
        io(state.points, state.usedTries, state.allowedTries, state.questId, state.progress, state.endTime);
        io(state.targetIndex, started);
    }
};

/// The league's quest entries of the event log, oldest first.
std::vector<LeagueLatestInfo> leagueQuestHistory(Player& player);

} // namespace sandbox
