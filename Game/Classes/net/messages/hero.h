#pragma once

#include "config/enums/EquipType.h"
#include "config/hero/ClientSoulSlot.h"
#include "net/messages/item.h"

#include <array>
#include <map>

/// The soldiers that a hero leads.
struct ArmyInfo {
    static constexpr int kSkillCount = 4;

    int32_t soldierID = 0;
    int32_t level = 0;
    int32_t amount = 0;
    /// In the order of the soldier kind's skill list.
    std::array<int32_t, kSkillCount> skillLevels{};

    void fields(auto& io) { io(soldierID, level, amount, skillLevels); }
};

/// A hero as the server knows it.
struct HeroInfo {
    struct Soul {
        /// 0 while the slot is locked.
        uint8_t level = 0;
        uint8_t soulID = 0;

        void fields(auto& io) { io(level, soulID); }
    };

    /// Any other state means that the hero is away.
    static constexpr int32_t kAtHome = 0;

    int32_t heroID = 0;
    uint8_t star = 0;
    int32_t level = 0;
    int32_t exp = 0;
    uint8_t skillLevel = 0;
    int32_t skillExp = 0;
    int32_t state = kAtHome;
    ArmyInfo army;
    std::array<Soul, ClientSoulSlot::kCount> souls{};
    /// The key id of each piece worn. On the wire these follow after all the heroes.
    std::map<EquipType, uint32_t> equips;

    void fields(auto& io)
    {
        io(idOf(IdKind::Hero, heroID), star, level, exp, skillLevel, skillExp, state, army, souls);
    }
};

/// Heroes that the player owns: all of them at login, later those that have changed.
struct CMSG_HERO_INFO : Message<CMSG_HERO_INFO, 170> {
    std::vector<HeroInfo> heroes;

    void fields(auto& io)
    {
        io(heldElementsOf<uint32_t>(heroes));
        for (HeroInfo& hero : heroes)
            io(listOf<int16_t>(hero.equips));
    }
};

struct CMSG_HERO_RECRUIT_ARMY : Message<CMSG_HERO_RECRUIT_ARMY, 171> {
    enum class Source : int32_t { AutoRecruit = 1, March = 2, HeroScreen = 3, Wall = 4 };

    int32_t heroId = 0;
    /// The soldiers to add.
    int32_t count = 0;
    /// Gold makes up for any shortfall.
    bool useGold = false;
    Source source{};

    void fields(auto& io) { io(heroId, count, useGold, source); }
};

struct CMSG_HERO_DISMISS_ARMY : Message<CMSG_HERO_DISMISS_ARMY, 172> {
    int32_t heroId = 0;
    int32_t count = 0;

    void fields(auto& io) { io(heroId, count); }
};

struct CMSG_HERO_USE_EXP_BALL : Message<CMSG_HERO_USE_EXP_BALL, 173> {
    int32_t heroId = 0;
    std::vector<ItemCount> items;

    void fields(auto& io) { io(heroId, listOf<uint16_t>(items)); }
};

/// Spends a hero's chips to have it join.
struct CMSG_HERO_RECRUIT_HERO : Message<CMSG_HERO_RECRUIT_HERO, 174> {
    int32_t heroId = 0;

    void fields(auto& io) { io(heroId); }
};

struct CMSG_HERO_UPGRADE_ARMY_LEVEL : Message<CMSG_HERO_UPGRADE_ARMY_LEVEL, 176> {
    int32_t heroId = 0;
    /// Gold makes up for any shortfall.
    bool now = false;

    void fields(auto& io) { io(heroId, now); }
};

struct CMSG_HERO_UPGRADE_ARMY_SKILL : Message<CMSG_HERO_UPGRADE_ARMY_SKILL, 177> {
    int32_t heroId = 0;
    int32_t skillId = 0;
    /// Gold makes up for any shortfall.
    bool now = false;

    void fields(auto& io) { io(heroId, skillId, now); }
};

struct CMSG_HERO_USE_SKILL : Message<CMSG_HERO_USE_SKILL, 178> {
    int32_t heroId = 0;

    void fields(auto& io) { io(heroId); }
};

struct CMSG_HERO_SKILL_CD : Message<CMSG_HERO_SKILL_CD, 179> {
    struct Cooldown {
        int32_t heroId = 0;
        int32_t secondsLeft = 0;

        void fields(auto& io) { io(heroId, secondsLeft); }
    };

    std::vector<Cooldown> cooldowns;

    void fields(auto& io) { io(listOf<uint16_t>(cooldowns)); }
};

struct CMSG_HERO_SOUL_EMBED : Message<CMSG_HERO_SOUL_EMBED, 180> {
    int32_t heroId = 0;
    uint8_t slotIndex = 0;
    int32_t itemId = 0;

    void fields(auto& io) { io(heroId, slotIndex, itemId); }
};

struct CMSG_HERO_SOUL_EMBED_RESULT : Message<CMSG_HERO_SOUL_EMBED_RESULT, 181> {
    int32_t heroId = 0;
    uint8_t slotIndex = 0;
    bool succeeded = false;

    void fields(auto& io) { io(heroId, slotIndex, succeeded); }
};

struct CMSG_HERO_SOUL_STRENGTHEN : Message<CMSG_HERO_SOUL_STRENGTHEN, 182> {
    int32_t heroId = 0;
    int32_t itemId = 0;

    void fields(auto& io) { io(heroId, itemId); }
};

struct CMSG_HERO_SOUL_STRENGTHEN_RESULT : Message<CMSG_HERO_SOUL_STRENGTHEN_RESULT, 183> {
    struct Result {
        uint8_t slotIndex = 0;
        /// Non-zero when the soul's level rose.
        int8_t success = 0;

        void fields(auto& io) { io(slotIndex, success); }
    };

    std::vector<Result> results;
    int32_t heroId = 0;

    void fields(auto& io) { io(listOf<uint8_t>(results), heroId); }
};

struct CMSG_HERO_USE_SKILL_EXP_ITEM : Message<CMSG_HERO_USE_SKILL_EXP_ITEM, 184> {
    int32_t heroId = 0;
    std::vector<ItemCount> items;

    void fields(auto& io) { io(heroId, listOf<uint16_t>(items)); }
};

struct CMSG_HERO_RECRUIT_ARMIES : Message<CMSG_HERO_RECRUIT_ARMIES, 188> {
    /// The soldiers to add, by hero id.
    std::map<int32_t, int32_t> counts;
    bool useGold = false;

    void fields(auto& io) { io(listOf<uint16_t>(counts), useGold); }
};

struct CMSG_HERO_DRAW_INFO : Message<CMSG_HERO_DRAW_INFO, 350> {
    uint16_t freeDraws = 0;
    uint16_t freeGoldDraws = 0;
    /// 0 when none is pending.
    int32_t secondsToFreeDraw = 0;
    int32_t secondsToFreeGoldDraw = 0;
    uint16_t dailyFreeDraws = 0;
    uint16_t dailyFreeGoldDraws = 0;
    /// Each price is an attribute number and an amount.
    int32_t oneDrawCostType = 0;
    int32_t oneDrawCost = 0;
    int32_t tenDrawCostType = 0;
    int32_t tenDrawCost = 0;

    void fields(auto& io)
    {
        io(freeDraws, freeGoldDraws, secondsToFreeDraw, secondsToFreeGoldDraw, dailyFreeDraws, dailyFreeGoldDraws);
        io(oneDrawCostType, oneDrawCost, tenDrawCostType, tenDrawCost);
    }
};

enum E_HERO_DRAW_KIND : uint8_t {
    HERO_DRAW_FREE = 1,
    HERO_DRAW_PAY_ONE = 2,
    HERO_DRAW_PAY_TEN = 3,
    HERO_DRAW_ITEM_ONE = 4,
    HERO_DRAW_ITEM_TEN = 5,
};

inline bool isTenDraws(E_HERO_DRAW_KIND kind)
{
    return kind == HERO_DRAW_PAY_TEN || kind == HERO_DRAW_ITEM_TEN;
}

struct CMSG_HERO_DRAW_REQUEST : Message<CMSG_HERO_DRAW_REQUEST, 351> {
    E_HERO_DRAW_KIND kind{};

    void fields(auto& io) { io(kind); }
};

/// One thing drawn: an item, a new hero, or both for a hero that arrives as chips.
struct MSG_HERO_DRAW_INFO {
    static constexpr size_t kWireSize = 12;

    int32_t itemId = 0;
    int32_t heroId = 0;
    int32_t count = 0;

    void fields(CIStream& out) { out(itemId, heroId, count); }
    /// A record that is cut stays all zeros.
    void fields(COStream& in)
    {
        if (in.remaining() < kWireSize)
            in.take(kWireSize);
        in(itemId, heroId, count);
    }
};

struct CMSG_HERO_DRAW_RETURN : Message<CMSG_HERO_DRAW_RETURN, 352> {
    E_HERO_DRAW_KIND kind{};
    std::vector<MSG_HERO_DRAW_INFO> results;

    void fields(auto& io) { io(kind, listOf<uint16_t>(results)); }
};

/// The paid draws made today.
struct CMSG_HERO_DRAW_EXTRA_INFO : Message<CMSG_HERO_DRAW_EXTRA_INFO, 354> {
    int32_t oneDrawsToday = 0;
    int32_t tenDrawsToday = 0;

    void fields(auto& io) { io(oneDrawsToday, tenDrawsToday); }
};

/// A hero has been won by killing a monster.
struct CMSG_HERO_KILL_MONSTER_AWARD : Message<CMSG_HERO_KILL_MONSTER_AWARD, 800> {
    uint16_t monsterLevel = 0;
    int32_t heroId = 0;

    void fields(auto& io) { io(monsterLevel, heroId); }
};

/// Whether a hero on the wall refills its soldiers by itself. It goes both ways.
struct CMSG_HERO_AUTO_RECRUIT_AT_DEFEND_FLAG : Message<CMSG_HERO_AUTO_RECRUIT_AT_DEFEND_FLAG, 801> {
    struct Flag {
        int32_t heroId = 0;
        bool autoRecruit = false;

        void fields(auto& io) { io(heroId, autoRecruit); }
    };

    std::vector<Flag> flags;

    void fields(auto& io) { io(listOf<uint8_t>(flags)); }
};
