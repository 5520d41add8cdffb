#pragma once

#include "base/NumberValue.h"
#include "net/Message.h"

/// The player's own standing in the league's quests.
struct CMSG_SYNC_OWNER_LEAGUE_QUEST_INFO : Message<CMSG_SYNC_OWNER_LEAGUE_QUEST_INFO, 970> {
    uint64_t points = 0;
    uint32_t usedTries = 0;
    uint64_t extra = 0;
    /// Bought tries included.
    uint32_t allowedTries = 0;
    /// The quest held; 0 for none.
    int32_t questId = 0;
    int64_t progress = 0;
    /// Server time.
    int32_t endTime = 0;
    /// Counted from 1.
    int32_t targetIndex = 0;

    void fields(auto& io) { io(points, usedTries, extra, allowedTries, questId, progress, endTime, targetIndex); }
};

struct CMSG_REQUEST_LEAGUE_QUEST_LIST_INFO : Message<CMSG_REQUEST_LEAGUE_QUEST_LIST_INFO, 971> {
    int32_t version = 0;

    void fields(auto& io) { io(version); }
};

/// The quests on offer.
struct CMSG_RESPONSE_LEAGUE_QUEST_LIST_INFO : Message<CMSG_RESPONSE_LEAGUE_QUEST_LIST_INFO, 972> {
    struct SQuestInfoEx {
        int32_t questId = 0;
        /// Empty while nobody has taken it.
        std::string takerName;
        int32_t takerKind = 0;

        void fields(auto& io) { io(idOf(IdKind::LeagueQuest, questId), takerName, takerKind); }
    };

    int32_t extra = 0;
    /// Server time.
    int32_t endTime = 0;
    int32_t version = 0;
    std::vector<SQuestInfoEx> quests;

    void fields(auto& io) { io(extra, endTime, version, listOf<int16_t>(quests)); }
};

struct CMSG_REQUEST_LEAGUE_QUEST_AWARD_INFO : Message<CMSG_REQUEST_LEAGUE_QUEST_AWARD_INFO, 973> {
    int32_t version = 0;

    void fields(auto& io) { io(version); }
};

/// The reward for a range of points or places.
struct SActionAwardInfo {
    int32_t from = 0;
    int32_t to = 0;
    /// Item ids with their counts.
    std::vector<NumberValue> items;

    void fields(auto& io)
    {
        io(from, to, countOf<uint16_t>(items));
        for (NumberValue& item : items)
            io(idOf(IdKind::Item, item.first), item.second);
    }
};

// The reserved name that the check sees is the compiler's own, in the copy it writes for the array of lists.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
struct CMSG_RESPONSE_LEAGUE_QUEST_AWARD_INFO : Message<CMSG_RESPONSE_LEAGUE_QUEST_AWARD_INFO, 974> {
    static constexpr int kListCount = 3;

    int32_t extra = 0;
    int32_t version = 0;
    std::vector<SActionAwardInfo> lists[kListCount];

    void fields(auto& io)
    {
        io(extra, version);
        for (auto& list : lists)
            io(listOf<uint16_t>(list));
    }
};

struct CMSG_SYNC_LEAGUE_QUEST_VERSION : Message<CMSG_SYNC_LEAGUE_QUEST_VERSION, 975> {
    int32_t version = 0;

    void fields(auto& io) { io(version); }
};

struct CMSG_SYNC_LEAGUE_QUEST_AWARD_VERSION : Message<CMSG_SYNC_LEAGUE_QUEST_AWARD_VERSION, 976> {
    int32_t version = 0;

    void fields(auto& io) { io(version); }
};

/// Buys one more try.
struct CMSG_BUY_LEAGUE_QUEST_COUNT : Message<CMSG_BUY_LEAGUE_QUEST_COUNT, 977> {
    void fields(auto& io) { io(padding<4>()); }
};

/// Takes a quest.
struct CMSG_GEN_LEAGUE_QUEST : Message<CMSG_GEN_LEAGUE_QUEST, 978> {
    /// In the list last received, from 0.
    int32_t position = 0;

    void fields(auto& io) { io(position); }
};

struct CMSG_COMPLETE_LEAGUE_QUEST : Message<CMSG_COMPLETE_LEAGUE_QUEST, 979> {
    /// Otherwise the quest's target must have been reached.
    bool forGold = false;

    void fields(auto& io) { io(forGold); }
};

struct CMSG_GIVEUP_LEAGUE_QUEST : Message<CMSG_GIVEUP_LEAGUE_QUEST, 980> {
    void fields(auto& io) { io(padding<4>()); }
};

struct CMSG_REQUEST_LEAGUE_QUEST_RANK_VALUE : Message<CMSG_REQUEST_LEAGUE_QUEST_RANK_VALUE, 981> {
    void fields(auto& io) { io(padding<4>()); }
};

struct CMSG_RESPONSE_LEAGUE_QUEST_RANK_VALUE : Message<CMSG_RESPONSE_LEAGUE_QUEST_RANK_VALUE, 982> {
    uint32_t rank = 0;

    void fields(auto& io) { io(padding<4>(), rank); }
};

struct CMSG_SYNC_LEAGUE_QUEST_COMPELETE_COUNT : Message<CMSG_SYNC_LEAGUE_QUEST_COMPELETE_COUNT, 983> {
    /// Of the quest held.
    uint32_t progress = 0;

    void fields(auto& io) { io(progress); }
};

struct CMSG_REQUEST_LEAGUE_MEMBER_QUEST_INFO : Message<CMSG_REQUEST_LEAGUE_MEMBER_QUEST_INFO, 984> {
    void fields(auto& io) { io(padding<4>()); }
};

struct SLeagueMemberQuestInfo {
    uint64_t playerId = 0;
    /// The quest held; 0 for none.
    int32_t questId = 0;
    uint64_t points = 0;
    uint32_t count = 0;

    void fields(auto& io) { io(playerId, questId, points, count); }
};

struct CMSG_RESPONSE_LEAGUE_MEMBER_QUEST_INFO : Message<CMSG_RESPONSE_LEAGUE_MEMBER_QUEST_INFO, 985> {
    std::vector<SLeagueMemberQuestInfo> members;

    void fields(auto& io) { io(padding<4>(), listOf<int16_t>(members)); }
};
