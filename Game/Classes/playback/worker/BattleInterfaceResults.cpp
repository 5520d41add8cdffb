/*
 * Turns what the battle reports into casts and effects, kept per timing in m_records, while
 * m_liveAmounts runs along with the reported changes. Dispatched effects gather in m_pendingCasts.
 * Results enter through onResult, which treats them as a normal attack when no skill effect comes
 * with them, and otherwise lets the skill's configuration choose between a cast, a lone effect and
 * no display. On each of these paths _getCurValue applies the change and noteFigures marks the
 * card's figures for telling. Casts and effects of one record are later read by a common index, so
 * _checkInfoSize has to even the two lists first.
 */
#include "playback/worker/BattleInterface.h"

#include "battle/effects/CSkillEffect.h"
#include "battle/fight/CBattle.h"
#include "battle/tables/BattleEnv.h"
#include "battle/units/CFightArmy.h"
#include "battle/units/CFightHero.h"
#include "battle/units/CFightSide.h"
#include "playback/worker/BattleInterfaceSteps.h"

#include <algorithm>
#include <cassert>

// What the battle reports of casts, effects and hits, gathered into the records of a step.

using battle::CBattle;
using battle::CFightUnit;
using battle::FightEventType;
using battle::RoleType;
using namespace playback;
using namespace playback::translation;

// An amount equal by sameAs to one already held is dropped, so a change reported twice for one
// effect is listed once.
void BattleInterface::onEffectStruct::addAmount(const AnmountStr& amount)
{
    if (std::none_of(amounts.begin(), amounts.end(), [&](const AnmountStr& a) { return a.sameAs(amount); }))
        amounts.push_back(amount);
}

// The result points into the cast's own list, so a later addEffect may leave it dangling; use it
// at once. Null means that rule, target and value do not occur together on this cast.
BattleInterface::onEffectStruct* BattleInterface::CastSkillStruct::findEffect(int rule, const Core::DancerID& target,
                                                                              int withValue)
{
    for (auto& effect : effects)
        if (effect.sameAs(rule, target, withValue))
            return &effect;
    return nullptr;
}

// Rule, target and value form the key of an effect. When the key is already there the stored
// effect comes back as it is and the other fields of the argument, such as its unit, are ignored;
// callers then add their amounts to whichever effect they get.
BattleInterface::onEffectStruct& BattleInterface::CastSkillStruct::addEffect(const onEffectStruct& effect)
{
    if (onEffectStruct* const existing = findEffect(effect.ruleId, effect.targetId, effect.value))
        return *existing;
    return effects.emplace_back(effect);
}

// Applies one change to the live amounts and returns a snapshot taken right after it. Calling it
// is what moves the count, so it has to run exactly once per reported value, in the order of the
// reports, even where nothing is displayed.
BattleInterface::AnmountStr BattleInterface::_getCurValue(const CBattle& battle, const Core::DancerID& target,
                                                          SkillEffectType type, int value)
{
    // A target met for the first time gets a default entry here; that includes kSceneID, which
    // stands for no single card.
    HeroArmyAmount& entry = m_liveAmounts[target];
    // Marked even if the count stays the same, so that syncShown copies the live entry over the
    // shown one at the end of the step.
    m_unsynced.insert(target);
    const auto kind = static_cast<int>(type);
    if (changesSoldiers(kind)) {
        // The sum is formed in double so that it cannot overflow an int, then brought into range
        // and kept from going below zero. With 100 left and a value of -130 the sum is -30 and
        // current becomes 0, while the snapshot still carries -130 as its value.
        entry.current = std::max(0, saturate<int32_t>(static_cast<double>(entry.current) + value));
        m_power.setCurrent(target, entry.current);
    }
    AnmountStr amount{.full = entry.full, .current = entry.current, .type = kind, .value = value};
    // Asked for after the new count has been set in m_power, so the order of these two steps
    // matters for kinds that change soldiers.
    _getCurePower(battle, amount.attackerCurrentPower, amount.attackerFullPower, amount.defenderCurrentPower,
                  amount.defenderFullPower);
    return amount;
}

// Keeps the live amounts right for results that get no cast or effect of their own. Without it,
// later snapshots would start from counts that miss these changes.
void BattleInterface::applySilently(const CBattle& battle, const battle::ResultList& results)
{
    for (const auto& [target, values] : results) {
        for (const auto& [type, value] : values)
            _getCurValue(battle, getSessionID(target), type, value);
        // With no effect to carry them, the figures stay in m_figuresUntold until _onFightMessage
        // tells them at the step's end.
        noteFigures(target, nullptr);
    }
}

// Collects the casts announced by a dispatch into m_pendingCasts, keyed by caster. It acts only
// while the last fight event is EffectDispatchStart and only for heroes and armies; the sendShow
// number of the skill's row then decides what is kept.
void BattleInterface::onEffectDispatch(const CBattle& battle, const battle::CSkillEffect& effect, const UnitPtr& caster,
                                       const battle::UnitList& targets)
{
    if (m_stop || m_lastFightEvent != static_cast<int>(FightEventType::EffectDispatchStart) || !caster)
        return;
    const RoleType role = caster->getRoleType();
    if (role != RoleType::Hero && role != RoleType::Army)
        return;
    const battle::BattleEnv& env = battle::BattleEnv::instance();
    // The caster's role picks the table. A skill without a row counts as 0 and leaves at the check
    // for 1 and 2 below.
    const uint32_t showType = role == RoleType::Hero ? (env.getHeroSkillConfigInfo(effect.getSkillId()) != nullptr
                                                            ? env.getHeroSkillConfigInfo(effect.getSkillId())->sendShow
                                                            : 0)
                                                     : (env.getArmySkillConfigInfo(effect.getSkillId()) != nullptr
                                                            ? env.getArmySkillConfigInfo(effect.getSkillId())->sendShow
                                                            : 0);
    // Type 3 builds no cast: it only raises a flag for the caster's side.
    if (showType == 3) {
        (onDefendingSide(*caster) ? m_defenderShow3 : m_attackerShow3) = true;
        return;
    }
    if (showType != 1 && showType != 2)
        return;

    CastSkillStruct cast{.caster = caster,
                         .casterId = getSessionID(caster),
                         .showType = static_cast<int>(showType),
                         .skillId = static_cast<int>(effect.getSkillId()),
                         .skillLevel = static_cast<int>(effect.getSkillLevel())};
    // The rule may be missing, but groupBuff can be true only when it is there, so the code
    // guarded by groupBuff reads the rule without another null check.
    const battle::SkillEffectConfigInfo* const rule = env.getSkillEffectConfigInfo(effect.getId());
    const bool groupBuff = rule != nullptr && rule->isGroupBuff;

    // A group buff shows once per hero: the highest level of it wins.
    if (groupBuff && m_pendingCasts[cast.casterId].empty()) {
        // Looks for entries that share the hero's id but differ in the rest of the key, on the
        // same side. The entry for this caster was already created by the condition above, so the
        // loop does not change the map's size.
        for (auto& [otherId, otherCasts] : m_pendingCasts) {
            if (otherId == cast.casterId || otherId.id != cast.casterId.id || otherCasts.empty() ||
                !otherCasts.front().caster || onDefendingSide(*otherCasts.front().caster) != onDefendingSide(*caster))
                continue;
            const auto same = std::find_if(otherCasts.begin(), otherCasts.end(),
                                           [&](const CastSkillStruct& c) { return c.skillId == cast.skillId; });
            if (same == otherCasts.end())
                continue;
            // On a tie the earlier cast stays. If level 3 is pending, a new level 3 or 2 is
            // dropped here, while a new level 5 clears the pending list and goes on.
            if (same->skillLevel >= cast.skillLevel)
                return;
            otherCasts.clear();
            break;
        }
    }

    std::vector<CastSkillStruct>& casts = m_pendingCasts[cast.casterId];
    // An equal cast is reused, so several effects of one skill end up on one cast instead of
    // showing the skill again for each.
    auto existing = std::find_if(casts.begin(), casts.end(), [&](const CastSkillStruct& c) { return c.sameAs(cast); });
    CastSkillStruct& used = existing != casts.end() ? *existing : casts.emplace_back(cast);
    const int ruleId = static_cast<int>(effect.getId());

    // Type 2 is aimed at the scene as a whole: kSceneID is the one target, and the camp is read
    // from the first unit, which therefore has to exist.
    if (showType == 2) {
        if (targets.empty() || !targets.front())
            return;
        used.targetCamp = static_cast<int>(targets.front()->getCampType());
        addOnce(used.targets, kSceneID);
        onEffectStruct& shown = used.addEffect({.ruleId = ruleId, .targetId = kSceneID});
        if (groupBuff && !rule->values.empty())
            shown.addAmount(
                _getCurValue(battle, kSceneID, static_cast<SkillEffectType>(rule->groupId), rule->values.front()));
        return;
    }
    // A group buff is noted on every target present; any other effect stops after the first target
    // that is not null.
    for (const UnitPtr& target : targets) {
        if (!target)
            continue;
        const Core::DancerID targetId = getSessionID(target);
        addOnce(used.targets, targetId);
        onEffectStruct& shown = used.addEffect({.ruleId = ruleId, .unit = target, .targetId = targetId});
        if (groupBuff && !rule->values.empty())
            shown.addAmount(
                _getCurValue(battle, targetId, static_cast<SkillEffectType>(rule->groupId), rule->values.front()));
        if (!groupBuff)
            break;
    }
}

// Entry point for results. Both ways end in m_records or in the live amounts alone; _onSkillDamage
// evens the lists itself where its path needs it, the normal attack has it done here.
void BattleInterface::onResult(Timing timing, const CBattle& battle, const UnitPtr& caster,
                               const battle::ResultList& results, const battle::CSkillEffect* effect, int value)
{
    if (m_stop || isSkipping() || results.empty())
        return;
    if (effect != nullptr) {
        _onSkillDamage(timing, battle, caster, results, *effect, value);
        return;
    }
    _onNormalDamage(timing, battle, caster, results, value);
    _checkInfoSize();
}

// Finds how the skill's level wants this effect shown and hands the results on. The hero table is
// asked first, and the army table only if it has no row for the skill.
void BattleInterface::_onSkillDamage(Timing timing, const CBattle& battle, const UnitPtr& caster,
                                     const battle::ResultList& results, const battle::CSkillEffect& effect, int value)
{
    const battle::BattleEnv& env = battle::BattleEnv::instance();
    SkillLevelRules rules;
    if (const auto* const row = env.getHeroSkillConfigInfo(effect.getSkillId()))
        rules = rulesOf(row, effect.getSkillLevel());
    else
        rules = rulesOf(env.getArmySkillConfigInfo(effect.getSkillId()), effect.getSkillLevel());
    // Stays 0 when the level has no rules or none names this effect, which leads to the silent
    // path. The first entry with the effect's id decides.
    uint32_t rule = 0;
    if (rules.rules != nullptr)
        for (const auto& [effectId, how] : *rules.rules)
            if (effectId == effect.getId()) {
                rule = how;
                break;
            }
    if (rule == 2) {
        _onEffectActive(timing, battle, caster, results, effect, value);
    } else if (rule == 1) {
        _onCastSkill(timing, battle, caster, results, effect, value);
        _checkInfoSize();
    } else if (rule == 0) {
        applySilently(battle, results);
    }
}

// Records results as hits of a skill cast. Results that arrive one after another for different
// targets can share one cast, and each target then gets its own effect on it.
void BattleInterface::_onCastSkill(Timing timing, const CBattle& battle, const UnitPtr& caster,
                                   const battle::ResultList& results, const battle::CSkillEffect& effect, int value)
{
    m_involved.push_back(caster);
    CastSkillEffectStruct& record = m_records[timing];
    const CastSkillStruct built{.caster = caster,
                                .casterId = getSessionID(caster),
                                .skillId = static_cast<int>(effect.getSkillId()),
                                .skillLevel = static_cast<int>(effect.getSkillLevel()),
                                .value = value};
    const int ruleId = static_cast<int>(effect.getId());

    // The latest equal cast takes the results, unless it already shows one of them: then a new cast does.
    size_t used = record.casts.size();
    // Walks backwards from the newest cast; used keeps the value of size() as the sign that none
    // was found.
    for (size_t i = record.casts.size(); i-- > 0;)
        if (record.casts[i].sameAs(built)) {
            used = i;
            break;
        }
    if (used < record.casts.size()) {
        // If the cast already shows target A with this rule and value, a second result for A means
        // the skill struck again. One such target is enough to send the whole batch to a new cast.
        for (const auto& [target, values] : results)
            if (record.casts[used].findEffect(ruleId, getSessionID(target), value) != nullptr) {
                used = record.casts.size();
                break;
            }
    }
    if (used == record.casts.size())
        record.casts.push_back(built);
    record.units.push_back(record.casts[used].caster);

    for (const auto& [target, values] : results) {
        const Core::DancerID targetId = getSessionID(target);
        CastSkillStruct& cast = record.casts[used];
        onEffectStruct& shown =
            cast.addEffect({.ruleId = ruleId, .unit = target, .targetId = targetId, .value = value});
        for (const auto& [type, amount] : values)
            shown.addAmount(_getCurValue(battle, targetId, type, amount));
        noteFigures(target, &shown);
        addOnce(cast.targets, targetId);
        // The checks of earlier timings read record.units to learn which cards are still needed
        // later in the step.
        record.units.push_back(target);
        m_involved.push_back(target);
    }
}

// Records results as effects that stand by themselves, with no cast. Repeats with the same rule,
// target and value add their amounts to the entry already there.
void BattleInterface::_onEffectActive(Timing timing, const CBattle& battle, const UnitPtr& caster,
                                      const battle::ResultList& results, const battle::CSkillEffect& effect, int value)
{
    m_involved.push_back(caster);
    CastSkillEffectStruct& record = m_records[timing];
    record.units.push_back(caster);
    const int ruleId = static_cast<int>(effect.getId());
    for (const auto& [target, values] : results) {
        const Core::DancerID targetId = getSessionID(target);
        auto found = std::find_if(record.effects.begin(), record.effects.end(),
                                  [&](const onEffectStruct& e) { return e.sameAs(ruleId, targetId, value); });
        if (found == record.effects.end()) {
            record.effects.push_back({.ruleId = ruleId, .unit = target, .targetId = targetId, .value = value});
            found = record.effects.end() - 1;
        } else if (found->valid == 0) {
            // The match may be a filler made by _checkInfoSize; it is turned into a real entry,
            // otherwise it would be skipped when the step is shown.
            found->valid = 1;
            found->ruleId = ruleId;
            found->targetId = targetId;
            found->unit = target;
        }
        for (const auto& [type, amount] : values)
            found->addAmount(_getCurValue(battle, targetId, type, amount));
        noteFigures(target, &*found);
        record.units.push_back(target);
        m_involved.push_back(target);
    }
    if (record.effects.size() == 2)
        _checkInfoSize();
}

// Records a normal attack as a cast with skill id 0. At an opening timing the hits change the live
// amounts but get no record.
void BattleInterface::_onNormalDamage(Timing timing, const CBattle& battle, const UnitPtr& attacker,
                                      const battle::ResultList& results, int value)
{
    if (isOpening(timing)) {
        applySilently(battle, results);
        return;
    }
    m_involved.push_back(attacker);
    CastSkillEffectStruct& record = m_records[timing];
    // Serves both as the rule id of the effects and as the level of the cast, which is why
    // _resetInfo groups casts with skill id 0 by their level.
    const int attackEffect = attacker ? attackEffectOf(*attacker) : 0;
    const Core::DancerID attackerId = getSessionID(attacker);
    // An empty set of values also counts as only type 15, since all_of is true for it.
    const auto onlyType15 = [](const std::map<SkillEffectType, int32_t>& values) {
        return std::all_of(values.begin(), values.end(), [](const auto& v) { return static_cast<int>(v.first) == 15; });
    };

    // The latest cast of this attacker takes the hits while a target of them is not shown on it yet.
    size_t used = record.casts.size();
    // With value 0 and a cast that shows A, a hit on B joins that cast, but another hit on A makes
    // the search go on to older casts. With value 2 a hit joins only if its values are all of type
    // 15; ordinary ones open a new cast.
    for (size_t i = record.casts.size(); i-- > 0 && used == record.casts.size();) {
        CastSkillStruct& cast = record.casts[i];
        if (cast.casterId != attackerId)
            continue;
        for (const auto& [target, values] : results) {
            if (cast.findEffect(attackEffect, getSessionID(target), value) != nullptr)
                break;
            if (value < 1 || onlyType15(values)) {
                used = i;
                break;
            }
        }
    }
    if (used == record.casts.size())
        record.casts.push_back(
            {.caster = attacker, .casterId = attackerId, .skillId = 0, .skillLevel = attackEffect, .value = value});
    record.casts[used].showType = 1;
    record.units.push_back(record.casts[used].caster);

    for (const auto& [target, values] : results) {
        const Core::DancerID targetId = getSessionID(target);
        CastSkillStruct& cast = record.casts[used];
        onEffectStruct& shown =
            cast.addEffect({.ruleId = attackEffect, .unit = target, .targetId = targetId, .value = value});
        for (const auto& [type, amount] : values)
            shown.addAmount(_getCurValue(battle, targetId, type, amount));
        noteFigures(target, &shown);
        // One value of another type is enough to list the target among the real targets instead of
        // the guarded ones.
        const bool onlyGuard = std::all_of(values.begin(), values.end(), [](const auto& v) {
            const auto type = static_cast<int>(v.first);
            return type == 14 || type == 15;
        });
        addOnce(onlyGuard ? cast.guarded : cast.targets, targetId);
        record.units.push_back(target);
        m_involved.push_back(target);
    }
}

// Fills the shorter list with entries marked valid 0 until both have the same length, so that one
// index reads a cast and an effect together. With 3 casts and 1 effect, two fillers are added,
// taking their values from casts 1 and 2. _onFightMessage calls it again after merging, as that
// changes the lengths.
void BattleInterface::_checkInfoSize()
{
    for (auto& [timing, record] : m_records) {
        while (record.effects.size() < record.casts.size())
            record.effects.push_back({.valid = 0, .value = record.casts[record.effects.size()].value});
        while (record.casts.size() < record.effects.size())
            record.casts.push_back({.value = record.effects[record.casts.size()].value, .valid = 0});
        record.count = static_cast<int>(record.casts.size());
    }
}
