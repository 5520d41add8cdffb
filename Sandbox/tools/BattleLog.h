/*
 * Turns a battle's recorder callbacks into indented text. Start events write a line and deepen the
 * indent, end events bring it back, and effect and result lines land at the depth of whatever is
 * open when they arrive. The text gathers in one string until it is taken, which empties the
 * string but leaves the depth as it stands.
 */
#pragma once

#include "battle/fight/CBattle.h"
#include "battle/units/CFightSide.h"
#include "battle/units/CFightUnit.h"

#include <string>

namespace sandbox {

/// Writes a fight down, one line per event. A unit is named by its role and its position in the battle.
class BattleLog : public battle::BattleRecorderInterface {
public:
    /// The lines written since the last call.
    std::string take() { return std::exchange(m_text, {}); }

    void onFightEvent(const battle::CBattle& fight, battle::FightEventType event, const battle::UnitPtr& unit) override
    {
        using enum battle::FightEventType;
        // Starts and ends must come in pairs: the depth is unsigned, so an end without its start
        // would wrap it round to a huge indent.
        switch (event) {
        case FightStart:
            return open("fight");
        case EffectDispatchStart:
            return open("dispatch");
        case RoundStart:
            return open("round " + std::to_string(fight.getRound()));
        case BoutStart:
            return open("bout");
        case AttackStart:
            return open(nameOf(unit) + " acts");
        case EffectDispatchEnd:
        case RoundEnd:
        case BoutEnd:
        case AttackEnd:
            --m_depth;
            return;
        case FightEnd:
            // The depth drops before the line is written, so the winner stands at the same indent
            // as the "fight" line that opened it.
            --m_depth;
            return write(fight.getResult() == 1 ? "the attackers win" : "the defenders win");
        }
    }

    void onEffectDispatch(const battle::CBattle&, const battle::CSkillEffect& effect, const battle::UnitPtr& caster,
                          const battle::UnitList& targets) override
    {
        std::string line = nameOf(caster) + " gives effect " + std::to_string(effect.getId()) + " to";
        for (const battle::UnitPtr& target : targets) {
            line += " " + nameOf(target);
        }
        write(line);
    }

    void onResult(battle::SkillEffectTimingType timing, const battle::CBattle&, const battle::UnitPtr& caster,
                  const battle::ResultList& results, const battle::CSkillEffect* effect, int index) override
    {
        // Without an effect the line says "hit", and an index of 0 leaves the attack out. Effect
        // 12 at timing 3 with index 2 gives "hero0 effect 12 @3 attack 2: army5 soldiers=40".
        std::string line = nameOf(caster) + (effect ? " effect " + std::to_string(effect->getId()) : " hit");
        line += " @" + std::to_string(static_cast<uint32_t>(timing));
        line += index != 0 ? " attack " + std::to_string(index) + ":" : ":";
        for (const auto& [unit, values] : results) {
            line += " " + nameOf(unit);
            for (const auto& [kind, value] : values) {
                line += " " + nameOf(kind) + "=" + std::to_string(value);
            }
        }
        write(line);
    }

    static std::string nameOf(const battle::UnitPtr& unit)
    {
        // Indexed by the role type's number, so the order here must follow that enum; role 0
        // leaves the bare position.
        static constexpr const char* kRoles[] = {"", "hero", "army", "tower", "trap"};
        return kRoles[static_cast<size_t>(unit->getRoleType())] + std::to_string(unit->getBattleIndex());
    }

private:
    static std::string nameOf(battle::SkillEffectType kind)
    {
        using enum battle::SkillEffectType;
        static const std::map<battle::SkillEffectType, std::string> kNames = {
            {AttackValue, "attack"},        {DefenseValue, "defense"},  {ShieldLeft, "shield"},
            {AttackSpeedValue, "speed"},    {CritRate, "critRate"},     {DodgeRate, "dodgeRate"},
            {ParryRate, "parryRate"},       {Soldiers, "soldiers"},     {CriticalLoss, "critical"},
            {DodgedLoss, "dodged"},         {ParriedLoss, "parried"},   {SplashLoss, "splash"},
            {OverflowLoss, "overflow"},     {AttackRate, "attackRate"}, {DefenseRate, "defenseRate"},
            {AttackSpeedRate, "speedRate"}, {DamageFactor, "damage"},   {HpRate, "hpRate"},
            {ShadowShare, "shadow"}};
        // A kind missing from the table throws std::out_of_range, so a new kind that reaches the
        // results needs a name here.
        return kNames.at(kind);
    }

    // Two spaces for each open level: at depth 2 the line starts with four.
    void write(const std::string& line) { m_text += std::string(2 * m_depth, ' ') + line + '\n'; }

    void open(const std::string& line)
    {
        write(line);
        ++m_depth;
    }

    std::string m_text;
    size_t m_depth = 0;
};

} // namespace sandbox
