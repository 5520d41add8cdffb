#pragma once

#include "battle/effects/SkillEffectType.h"
#include "battle/tables/StatusLimits.h"
#include "battle/tables/TableTypes.h"

namespace battle {

/// The kinds of unit that an effect can reach. Only status effects know the two non-player kinds.
enum class TargetKind : uint32_t {
    None = 0,
    Hero = 2,
    Army = 3,
    HeroOrArmy = 4,
    Tower = 5,
    Trap = 6,
    Npc = 7,
    SecondNpc = 8,
};

/// Whether an effect aimed at `target` reaches a unit of that kind.
constexpr bool targetCovers(TargetKind target, TargetKind unitKind)
{
    const bool isTroop = unitKind == TargetKind::Hero || unitKind == TargetKind::Army;
    return target == unitKind || (target == TargetKind::HeroOrArmy && isTroop);
}

/// The units around the owner of an effect that are candidates for it. "Main" leaves out the friends who came to help.
enum class RangeKind : uint32_t { None = 0, Self = 1, OwnMain = 2, OwnSide = 3, EnemyMain = 4, EnemySide = 5 };

/// A rule of skillbuff.xml: when an effect acts, on whom and with which values.
struct SkillEffectConfigInfo {
    struct Condition {
        enum class Kind : uint32_t {
            Always = 0,
            BattleCategory = 1,
            ArmyType = 2,
            AmountBelowLimit = 3,
            RangeType = 4,
            AmountBelowSubject = 5,
            LostMoreThan = 6,
            SlowerThanSubject = 7,
            Round = 8,
        };

        Kind kind = Kind::Always;
        uint32_t value = 0;
    };

    /// Names one of the units of a BattleContext.
    enum class ContextUnit : uint32_t { None = 0, Actor = 1, Other = 2 };

    uint32_t id = 0;
    SkillEffectType type = SkillEffectType::None;
    TargetKind target = TargetKind::None;
    StatusLimits limits;
    RangeKind range = RangeKind::Self;
    std::vector<int32_t> values;
    bool isGroupBuff = false;
    int32_t groupId = 0;
    SkillEffectTimingType timing = SkillEffectTimingType::FightStart;
    uint32_t probability = 0;
    Condition condition;
    ContextUnit initiator = ContextUnit::None;       ///< the subject, under a condition about a unit
    ContextUnit conditionTarget = ContextUnit::None; ///< the unit that such a condition is judged on
};

/// What hero and army skills have in common at one level.
struct SkillLevelInfo {
    uint32_t level = 0;
    uint32_t power = 0;
    IdList skillEffects;
    IdList culEffects;
    UintPairs skillEffectRules; ///< (effect rule id, how the playback shows it)
};

/// A row of skill.xml.
struct HeroSkillConfigInfo {
    struct HeroSkillLevelInfo : SkillLevelInfo {
        uint32_t rage = 0;
        bool isAutomatic = false; ///< a hero brings its own skill into a battle only then
        uint32_t cd = 0;
        uint32_t exp = 0;
    };

    uint32_t id = 0;
    uint32_t sendShow = 0; ///< for the playback: 1 and 2 show a cast, 3 marks the caster's side
    uint32_t roundShow = 0;
    std::vector<HeroSkillLevelInfo> levels;
};

/// A row of armyskill.xml.
struct ArmySkillConfigInfo {
    struct ArmySkillLevelInfo : SkillLevelInfo {
        struct UpgradeResource {
            uint32_t id = 0;
            uint32_t amount = 0;
        };

        uint32_t upNeedLevel = 0;
        std::vector<UpgradeResource> upNeedResources;
    };

    uint32_t id = 0;
    uint32_t sendShow = 0;
    uint32_t roundShow = 0;
    std::vector<ArmySkillLevelInfo> levels;
};

/// A row of buff_effect.xml: a standing bonus that is added before the battle.
struct StatusEffectConfigInfo {
    /// The value comes from the equipment effect of the same id, by equipment level.
    static constexpr uint8_t kEquipmentSource = 1;

    uint32_t id = 0;
    SkillEffectType type = SkillEffectType::None;
    TargetKind target = TargetKind::None;
    StatusLimits limits;
    RangeKind range = RangeKind::None;
    int32_t value = 0;
    uint8_t source = 0;
};

} // namespace battle
