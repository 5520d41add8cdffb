#pragma once

#include "net/Message.h"

/// A quest's progress as the server holds it.
struct QuestData {
    int32_t questId = 0;
    int32_t level = 0;
    /// An EQuestState.
    int32_t state = 0;
    int32_t progress = 0;

    void fields(auto& io) { io(idOf(IdKind::Quest, questId), level, state, progress); }
};

/// A list of quests: 540 replaces every quest, 548 adds and updates.
template <uint16_t Id>
struct QuestList : Message<QuestList<Id>, Id> {
    std::vector<QuestData> quests;

    void fields(auto& io) { io(listOf<uint16_t>(quests)); }
};
using CMSG_SYN_ALL_QUEST = QuestList<540>;
using CMSG_SYN_MORE_QUEST = QuestList<548>;

struct CMSG_SYN_ONE_QUEST : Message<CMSG_SYN_ONE_QUEST, 541> {
    QuestData quest;

    void fields(auto& io) { io(quest); }
};

struct CMSG_REMOVE_QUEST : Message<CMSG_REMOVE_QUEST, 542> {
    int32_t questId = 0;

    void fields(auto& io) { io(questId); }
};

/// Claims a finished quest's reward.
struct CMSG_GAIN_REWARD_REQUEST : Message<CMSG_GAIN_REWARD_REQUEST, 543> {
    int32_t questId = 0;

    void fields(auto& io) { io(questId); }
};

struct CMSG_GAIN_REWARD_RETURN : Message<CMSG_GAIN_REWARD_RETURN, 544> {
    int32_t questId = 0;
    int32_t level = 0;
    /// Not 0: the reward was given.
    uint8_t result = 0;

    void fields(auto& io) { io(questId, level, result); }
};

/// The newcomers' score, which their reward tiers count.
struct CMSG_NEWBIE_QUEST_VALUE : Message<CMSG_NEWBIE_QUEST_VALUE, 546> {
    int32_t value = 0;

    void fields(auto& io) { io(value); }
};

/// How long the newcomers' quests last. The client heeds it only when the whole body has come.
struct CMSG_NEWBIE_QUEST_TIME : Message<CMSG_NEWBIE_QUEST_TIME, 547> {
    static constexpr uint16_t kWholeLength = 12;

    int32_t secondsLeft = 0;

    void fields(auto& io) { io(secondsLeft, padding<4>()); }
};

/// Asks whether a quest that the client does not hold is done.
struct CMSG_GET_QUEST_DATA : Message<CMSG_GET_QUEST_DATA, 549> {
    uint32_t questId = 0;

    void fields(auto& io) { io(questId); }
};

struct CMSG_SYN_QUEST_DATA : Message<CMSG_SYN_QUEST_DATA, 550> {
    uint32_t questId = 0;
    bool done = false;

    void fields(auto& io) { io(idOf(IdKind::Quest, questId), done); }
};

/// Tells the server that the player did, once, the outside action that quests of a kind ask for (a page liked, the
/// game rated).
struct CMSG_UPDATE_QUEST_REQUEST : Message<CMSG_UPDATE_QUEST_REQUEST, 545> {
    /// The quest row's "Type".
    int32_t questType = 0;
    int32_t param = 0;
    int32_t times = 1;

    void fields(auto& io) { io(questType, param, times); }
};
