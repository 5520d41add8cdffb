#pragma once

#include "net/Message.h"
#include "net/messages/drop.h"

#include <array>
#include <map>

/// The player's whole campaign progress.
struct CMSG_SYN_ALL_PVE : Message<CMSG_SYN_ALL_PVE, 901> {
    /// The highest passed stage of each difficulty, in any order.
    std::vector<int32_t> bestStages;
    /// These two by stage id.
    std::map<int32_t, int32_t> attackCounts;
    std::map<int32_t, uint8_t> stars;
    /// By chapter id.
    std::map<uint16_t, uint8_t> boxesClaimed;

    void fields(auto& io)
    {
        io(listOf<int16_t>(bestStages), listOf<int16_t>(attackCounts));
        io(listOf<int16_t>(stars), listOf<int16_t>(boxesClaimed));
    }
};

struct CMSG_PVE_FIGHT_REQUEST : Message<CMSG_PVE_FIGHT_REQUEST, 902> {
    int32_t stageId = 0;
    std::vector<uint32_t> heroIds;

    void fields(auto& io) { io(stageId, listOf<uint16_t>(heroIds)); }
};

struct CMSG_PVE_FIGHT_RESULT : Message<CMSG_PVE_FIGHT_RESULT, 903> {
    struct HeroUpGrade {
        uint32_t heroId = 0;
        uint8_t levelsGained = 0;
        uint32_t expBefore = 0;

        void fields(auto& io) { io(heroId, levelsGained, expBefore); }
    };

    int32_t stageId = 0;
    uint8_t result = 0;
    /// Three for the player's side, then the same three for the enemy.
    std::array<uint32_t, 6> figures{};
    uint32_t heroExp = 0;
    std::vector<SSimpleDropInfoEx> firstClearRewards;
    std::vector<SSimpleDropInfoEx> normalRewards;
    std::string reportName;
    uint8_t stars = 0;
    std::vector<HeroUpGrade> heroGrowth;

    void fields(auto& io)
    {
        io(stageId, result, figures, heroExp, listOf<int16_t>(firstClearRewards), listOf<int16_t>(normalRewards));
        io(reportName, stars, padding<8>(), listOf<int16_t>(heroGrowth));
    }
};

/// Asks for a sweep: several fights of one stage without playback.
struct CMSG_AUTO_PVE_FIGHT_REQUEST : Message<CMSG_AUTO_PVE_FIGHT_REQUEST, 904> {
    int32_t stageId = 0;
    uint32_t fights = 0;

    void fields(auto& io) { io(stageId, fights); }
};

struct CMSG_SYN_AUTO_PVE_FIGHT : Message<CMSG_SYN_AUTO_PVE_FIGHT, 905> {
    std::vector<std::vector<SSimpleDropInfoEx>> dropsByFight;

    void fields(auto& io)
    {
        io(padding<4>(), countOf<int16_t>(dropsByFight));
        for (std::vector<SSimpleDropInfoEx>& drops : dropsByFight)
            io(listOf<int16_t>(drops));
    }
};

struct CMSG_SYN_ONE_PVE : Message<CMSG_SYN_ONE_PVE, 906> {
    int32_t stageId = 0;
    int32_t attackCount = 0;

    void fields(auto& io) { io(stageId, attackCount); }
};

/// Claims a chapter's next reward box.
struct CMSG_CHAPTER_REWARD_REQUEST : Message<CMSG_CHAPTER_REWARD_REQUEST, 907> {
    int32_t chapterId = 0;

    void fields(auto& io) { io(chapterId); }
};

struct CMSG_SYN_CHAPTER_REWARD : Message<CMSG_SYN_CHAPTER_REWARD, 908> {
    int32_t chapterId = 0;
    uint8_t boxesClaimed = 0;
    /// Item id and count.
    std::vector<std::pair<int32_t, int32_t>> rewards;

    void fields(auto& io)
    {
        io(chapterId, boxesClaimed, countOf<int16_t>(rewards));
        for (std::pair<int32_t, int32_t>& reward : rewards)
            io(idOf(IdKind::Item, reward.first), reward.second);
    }
};
