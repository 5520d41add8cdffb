#pragma once

#include "battle/BattleTypes.h"
#include "battle/effects/CSkillEffect.h"
#include "battle/units/FightBonus.h"

#include <map>
#include <string>

namespace battle {

const char* FightCampTypeToString(FightCampType camp);

/// What one hit came to. It changes no army by itself: the battle books the kills.
struct AttackResult {
    /// A hit is Normal or Critical, possibly Parried; a dodged one is Normal and Dodged. No flag: nothing happened.
    enum Flag : int32_t { kNormal = 1, kCritical = 2, kParried = 4, kDodged = 8 };

    bool has(Flag flag) const { return (flags & flag) != 0; }

    int32_t flags = 0;
    double restScale = 0; ///< the attack scale left for a further target after this one was wiped out
    uint32_t killedAmount = 0;
    double damage = 0; ///< including what the target carried over from earlier hits
};

/// A hero, army, tower or trap on a battle side. Must be owned by a shared pointer.
class CFightUnit : public std::enable_shared_from_this<CFightUnit> {
public:
    static constexpr uint32_t kGroundMoveType = 1;
    static constexpr uint32_t kDefaultRangeType = 2;
    static constexpr int32_t kNoPlace = -1;

    CFightUnit(FightCampType camp, uint64_t ownerId, uint32_t queueId);
    virtual ~CFightUnit() = default;
    CFightUnit(const CFightUnit&) = delete;
    CFightUnit& operator=(const CFightUnit&) = delete;

    FightCampType getCampType() const { return m_campType; }
    uint64_t getOwnerId() const { return m_ownerId; }
    uint32_t getQueueId() const { return m_queueId; }
    virtual uint32_t getId() const = 0;
    virtual RoleType getRoleType() const = 0;
    virtual uint32_t getNpcId() const { return 0; }
    bool isArmy() const { return getRoleType() == RoleType::Army; }
    /// The unit itself if it is an army, the army it leads if it is a hero, else none.
    virtual std::shared_ptr<CFightArmy> getArmy() { return nullptr; }
    /// The position among all units of the battle, side one first; settles who gets the credit for shared kills.
    size_t getBattleIndex() const { return m_battleIndex; }
    void setBattleIndex(size_t index) { m_battleIndex = index; }

    virtual bool canAttack() const { return true; }
    virtual bool canBeAttacked() const { return false; }
    virtual bool isAlive() const = 0;
    virtual uint32_t getAmount() const { return 0; }
    virtual uint32_t getInitAmount() const { return 0; }
    virtual uint32_t getPower() const { return 0; }

    virtual uint32_t getAttackBase() const = 0;
    virtual uint32_t getDefenseBase() const { return 0; }
    virtual uint32_t getHpBase() const { return 0; }
    virtual uint32_t getAttackSpeedBase() const = 0;
    /// The bases with their bonuses, never below 0. Hit points are those of one soldier.
    uint32_t getAttack() const;
    uint32_t getDefense(int32_t extraRate = 0) const;
    uint32_t getHp(int32_t extraRate = 0) const;
    uint32_t getAttackSpeed() const;

    virtual uint32_t getMoveType() const { return kGroundMoveType; }
    /// The move types that the unit can reach, as bits.
    virtual uint32_t getAttackTargetType() const = 0;
    virtual AttackOrder getAttackOrder() const = 0;
    virtual AttackAi getAttackAi() const = 0;
    virtual uint32_t getAttackRangeType() const = 0;
    virtual int32_t getPlace() const { return kNoPlace; }
    /// Orders units from front to rear; one without a place comes last.
    uint32_t getPlaceRank() const { return static_cast<uint32_t>(getPlace()); }
    /// What the unit's table row says it is, for effects with limits.
    virtual const StatusLimits& getLimits() const;

    /// How many soldiers an attack on a target of that defend scale counts as.
    virtual uint32_t getAttackScale(uint32_t targetScale) const = 0;
    /// Calculates one hit. `isCounter` picks the effects that scale counter-attacks instead of the ordinary ones.
    AttackResult attack(const CBattle* battle, const UnitPtr& target, double scale, bool isCounter, uint32_t index);

    // Losses are booked during a turn and applied at its end; in between, the two counts below leave them out.
    virtual uint32_t getDefendScale() const { return 0; }
    virtual uint32_t tryDamage() const { return 0; }
    virtual void reduceDefendScale(const UnitPtr& /*attacker*/, uint32_t /*killed*/) {}
    virtual void onDamage() {}
    virtual void suicide() {}
    /// Whether this is an army with nobody left once its booked losses are applied.
    bool isDoomed() const { return isArmy() && tryDamage() == 0; }

    void addBeatAmount(const std::shared_ptr<CFightArmy>& army, uint32_t amount);
    /// The enemy soldiers killed so far.
    uint32_t getBeatTotal() const;
    virtual void saveBattleHistory() = 0;
    virtual std::string dump() const = 0;

    /// Appends the effects that the unit brings into the battle; they are dispatched only if it answers true.
    virtual bool getSkillEffects(std::vector<CSkillEffect>& /*effects*/) const { return false; }
    virtual bool judgeCondition(const SkillEffectConfigInfo::Condition& /*condition*/, const UnitPtr& /*other*/) const
    {
        return false;
    }
    /// Keeps a copy, unless the same skill has already given the unit that kind of effect at this level or higher.
    bool keepEffect(const CSkillEffect& effect);
    /// Lets every kept effect with that timing roll and apply itself.
    void onSkillTiming(SkillEffectTimingType timing, const BattleContext& context, uint32_t index);

    /// Calls `handler(effect)` for each kept effect of one kind whose timing, chance and condition hold.
    template <typename Handler>
    void fetchEffect(SkillEffectTimingType timing, const BattleContext& context, SkillEffectType type, Handler handler)
    {
        const auto [first, last] = offeredEffects(type);
        for (auto kept = first; kept != last; ++kept) {
            kept->second.fetchEffect(timing, context, shared_from_this(), handler);
        }
    }

    /// The same for `handler(effect, counter)`; the counter is the effect's own and lasts for the battle.
    template <typename Handler>
    void fetchEffectEx(SkillEffectTimingType timing, const BattleContext& context, SkillEffectType type,
                       Handler handler)
    {
        const auto [first, last] = offeredEffects(type);
        for (auto kept = first; kept != last; ++kept) {
            kept->second.fetchEffectEx(timing, context, shared_from_this(), handler);
        }
    }

    /// How often the kept effects of each kind were carried out in this battle, for tools and tests.
    std::map<SkillEffectType, uint32_t> getEffectUses() const
    {
        std::map<SkillEffectType, uint32_t> uses;
        for (const auto& [type, effect] : m_effects) {
            uses[type] += effect.getUses();
        }
        return uses;
    }

    bool addEffectAddion(const EffectAddtion& addition);
    const std::vector<EffectAddtion>& getEffectAddion() const { return m_effectAddions; }

    FightBonus bonus;
    /// Damage taken that has not yet killed a whole soldier.
    double damageRemainder = 0;
    /// Attacks to make after the first one of the unit's own turn.
    int32_t extraAttackTimes = 0;

private:
    using EffectMap = std::multimap<SkillEffectType, CSkillEffect>;

    /// The kept effects of one kind in the order they came; a doomed army offers none.
    std::pair<EffectMap::iterator, EffectMap::iterator> offeredEffects(SkillEffectType type);

    FightCampType m_campType;
    uint64_t m_ownerId;
    uint32_t m_queueId;
    size_t m_battleIndex = 0;
    std::map<std::weak_ptr<CFightArmy>, uint32_t, std::owner_less<>> m_beatAmounts;
    EffectMap m_effects;
    std::vector<EffectAddtion> m_effectAddions;
};

/// The kind of unit, as effect rules name it.
TargetKind targetKindOf(RoleType role);

} // namespace battle
