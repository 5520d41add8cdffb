/*
 * Shows a finished step: _onFightMessage merges large groups, evens the lists and then walks the
 * records in the order of the given timings. For each cast or effect the cards are brought out,
 * the events are sent and waited for, and cards no longer needed go back. The shown amounts and
 * told figures trail the live ones during this walk and catch up at its end, when the step's
 * records and lists are cleared for the next one.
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

// A step's records merged and sent as events, and the cards sent back once the step needs them no more.

using battle::CBattle;
using battle::CFightUnit;
using battle::FightEventType;
using battle::RoleType;
using namespace playback;
using namespace playback::translation;

// Shortens the records before they are shown. It changes the lengths of both lists, so
// _checkInfoSize has to run after it and before anything reads count or pairs entries by index.
void BattleInterface::_resetInfo()
{
    constexpr size_t kGroupSize = 6;
    for (auto& [timing, record] : m_records) {
        // Casts of one skill by six or more units, each on itself, become one cast of the side's cast trump.
        std::map<int, size_t> castsPerKey;
        // Fillers are left out of the count. The key is the skill id or, for a normal attack with
        // id 0, the level, which holds the attack effect.
        for (const CastSkillStruct& cast : record.casts)
            if (cast.valid == 1)
                ++castsPerKey[cast.skillId != 0 ? cast.skillId : cast.skillLevel];
        for (const auto& [castKey, number] : castsPerKey) {
            if (number < kGroupSize)
                continue;
            const int key = castKey;
            const auto keyOf = [](const CastSkillStruct& c) { return c.skillId != 0 ? c.skillId : c.skillLevel; };
            // The first cast of the group decides for all of them whether they are merged, by its
            // own target and guarded lists.
            const auto first =
                std::find_if(record.casts.begin(), record.casts.end(),
                             [&, key = key](const CastSkillStruct& c) { return c.valid == 1 && keyOf(c) == key; });
            const auto onItself = [&](const Core::DancerID& id) { return id == first->casterId; };
            // all_of is true for an empty list, so a cast without any target has to be ruled out
            // separately.
            if ((first->targets.empty() && first->guarded.empty()) ||
                !std::all_of(first->targets.begin(), first->targets.end(), onItself) ||
                !std::all_of(first->guarded.begin(), first->guarded.end(), onItself))
                continue;
            CastSkillStruct merged;
            bool any = false;
            std::vector<CastSkillStruct> kept;
            // Casts outside the group keep their order; the merged one goes to the end of the
            // list.
            for (CastSkillStruct& cast : record.casts) {
                if (cast.valid != 1 || keyOf(cast) != key) {
                    kept.push_back(std::move(cast));
                    continue;
                }
                // The highest value wins. The first cast's value is taken as it is, so that the
                // default of merged never takes part: -5 and -3 give -3.
                const int value = any ? std::max(merged.value, cast.value) : cast.value;
                any = true;
                // These single fields are overwritten on each pass and so end up with those of the
                // last cast in the group, while the lists below gather from all.
                merged.valid = cast.valid;
                merged.showType = cast.showType;
                merged.targetCamp = cast.targetCamp;
                merged.skillId = cast.skillId;
                merged.skillLevel = cast.skillLevel;
                merged.caster = cast.caster;
                merged.value = value;
                merged.targets.insert(merged.targets.end(), cast.targets.begin(), cast.targets.end());
                merged.guarded.insert(merged.guarded.end(), cast.guarded.begin(), cast.guarded.end());
                merged.effects.insert(merged.effects.end(), cast.effects.begin(), cast.effects.end());
            }
            // Without a caster the side is read from the camp bits instead.
            const bool defending = merged.caster ? onDefendingSide(*merged.caster)
                                                 : (static_cast<uint32_t>(merged.targetCamp) & kDefendingCampBit) != 0;
            merged.casterId = castTrumpOf(defending);
            onEffectStruct group;
            // The group's own unit stays unset and the merged cards go into units. updateShown
            // therefore passes over the group, and the shown counts of these cards catch up in
            // syncShown.
            group.targetId = merged.casterId;
            group.value = merged.value;
            group.ruleId = merged.effects.empty() ? 0 : merged.effects.back().ruleId;
            group.amounts = combineAmounts(merged.effects);
            for (const onEffectStruct& effect : merged.effects) {
                if (effect.unit)
                    group.units.push_back(effect.unit);
                // If a card occurs more than once, its later figures replace the earlier ones, so
                // the group carries the newest.
                for (const auto& [card, figures] : effect.figures)
                    group.figures[card] = figures;
            }
            merged.effects = {group};
            // The hits of the cast go where its one effect waits for them: the cast trump that stands for the
            // merged cards, not the cards themselves, which are not on the field.
            merged.targets = {group.targetId};
            merged.guarded.clear();
            kept.push_back(std::move(merged));
            record.casts = std::move(kept);
        }

        // Six or more effects of one family (rule id / 1000) become one group effect on a cast trump.
        std::map<int, size_t> effectsPerFamily;
        // Integer division drops the last three digits: rules 12003 and 12950 both fall into
        // family 12, 13000 does not.
        for (const onEffectStruct& effect : record.effects)
            if (effect.valid == 1)
                ++effectsPerFamily[effect.ruleId / 1000];
        for (const auto& [family, number] : effectsPerFamily) {
            if (number < kGroupSize)
                continue;
            std::vector<onEffectStruct> kept;
            std::vector<onEffectStruct> taken;
            // Fillers always land in kept, whatever their rule id.
            for (onEffectStruct& effect : record.effects)
                (effect.valid == 1 && effect.ruleId / 1000 == family ? taken : kept).push_back(std::move(effect));
            onEffectStruct group;
            // At least six effects were taken, so back() exists; rule and value come from the
            // latest of them.
            group.ruleId = taken.back().ruleId;
            group.value = taken.back().value;
            group.amounts = combineAmounts(taken);
            for (const onEffectStruct& effect : taken) {
                if (effect.unit)
                    group.units.push_back(effect.unit);
                for (const auto& [card, figures] : effect.figures)
                    group.figures[card] = figures;
            }
            // The group stands where the cards it replaces stand.
            const bool defending = !group.units.empty() && onDefendingSide(*group.units.back());
            group.targetId = castTrumpOf(defending);
            kept.push_back(std::move(group));
            record.effects = std::move(kept);
        }
    }
}

// Plays the step and then resets what was gathered for it. Merging comes first and evening second,
// because the loop below relies on count being valid for both lists.
void BattleInterface::_onFightMessage(const CBattle& battle, const std::vector<Timing>& timings)
{
    (void)battle;
    if (isSkipping())
        return;
    _resetInfo();
    _checkInfoSize();
    // The caller's order of timings decides, not the order of m_records; timings without a record
    // are passed over.
    for (size_t i = 0; i < timings.size(); ++i) {
        const auto found = m_records.find(timings[i]);
        if (found == m_records.end())
            continue;
        const CastSkillEffectStruct& record = found->second;
        for (int j = 0; j < record.count; ++j) {
            // Asked again for each pair, since the pairs before it had to be waited for.
            if (isSkipping())
                return;
            const CastSkillStruct& cast = record.casts[static_cast<size_t>(j)];
            const onEffectStruct& effect = record.effects[static_cast<size_t>(j)];
            // At an opening timing the effect is played to its end before the cards of the cast
            // come out. At other timings the cast's cards come out first, then the effect plays,
            // then the cast.
            if (isOpening(timings[i])) {
                if (effect.valid == 1) {
                    _effectCharacterBorn(effect);
                    _progressOneEffect(effect);
                    _checkEffectFightMsg(timings, j, i, record);
                }
                if (cast.valid == 1) {
                    _skillCharacterBorn(cast);
                    _progressOneSkill(cast);
                    _checkSkillFightMsg(timings, j, i, record);
                }
                continue;
            }
            if (cast.valid == 1)
                _skillCharacterBorn(cast);
            if (effect.valid == 1) {
                _effectCharacterBorn(effect);
                _progressOneEffect(effect);
                _checkEffectFightMsg(timings, j, i, record);
            }
            if (cast.valid == 1) {
                _progressOneSkill(cast);
                _checkSkillFightMsg(timings, j, i, record);
            }
        }
    }
    // Not earlier than this: the checks after each cast and effect look up the records of later
    // timings, and the payloads sent point to units that the records hold.
    m_records.clear();
    _cardMoveBack();
    m_involved.clear();
    m_currentAttacker = nullptr;
    syncShown();
    // What no shown effect carried, such as a result that is never shown, is reached with the step's end.
    std::map<Core::DancerID, CardFiguresPayload> untold;
    // The set also names cards whose figures an effect has already told. tellFigures leaves those
    // out if nothing changed since, so they are not sent twice.
    for (const Core::DancerID& card : m_figuresUntold)
        untold.emplace(card, m_liveFigures[card]);
    m_figuresUntold.clear();
    tellFigures(untold);
    wait();
    // Until here the set keeps a target that is already out from being brought out again by
    // another effect of the step.
    m_bornSet.clear();
    m_bornList.clear();
}

// Gathers the cards of all effects first and passes them on together with the caster, so that they
// come out in one go.
void BattleInterface::_skillCharacterBorn(const CastSkillStruct& cast)
{
    // A group effect stands for the units it merged.
    std::vector<UnitPtr> units;
    for (const onEffectStruct& effect : cast.effects) {
        if (effect.unit)
            units.push_back(effect.unit);
        units.insert(units.end(), effect.units.begin(), effect.units.end());
    }
    _skillCharacterBornFor(units, cast.caster);
}

// Brings out the card an effect is aimed at, unless it is out already. A cast trump, or an effect
// without a unit of its own, stands for the merged units and takes the trump path.
void BattleInterface::_effectCharacterBorn(const onEffectStruct& effect)
{
    if (m_bornSet.contains(effect.targetId))
        return;
    if (isCastTrumpId(effect.targetId) || !effect.unit) {
        _cardTrumpBorn(effect.units);
        return;
    }
    int count = 0;
    int index = 0;
    // Fills count and index, which place this card among those brought out.
    _getBornInfo(effect.targetId, count, index);
    _cardBorn(effect.unit, count, index);
}

// Moves the shown counts to what the effect just displayed. They may still lie behind the live
// ones, which already include results shown later in the step. A unit without a shown entry is not
// added here.
void BattleInterface::updateShown(const UnitPtr& unit, const std::vector<AnmountStr>& amounts)
{
    if (!unit)
        return;
    const auto shown = m_shownAmounts.find(getSessionID(unit));
    if (shown == m_shownAmounts.end())
        return;
    m_unsynced.insert(shown->first);
    // Each amount is a snapshot and not a difference, so the last one stands: with 90 and then 70
    // of 100, the card ends at 70.
    for (const AnmountStr& amount : amounts) {
        shown->second.full = amount.full;
        shown->second.current = amount.current;
    }
}

// Ends the lag between shown and live for each target touched since the last call. A target that
// has no live entry any more loses its shown one too.
void BattleInterface::syncShown()
{
    for (const Core::DancerID& id : m_unsynced) {
        const auto live = m_liveAmounts.find(id);
        if (live == m_liveAmounts.end())
            m_shownAmounts.erase(id);
        else
            m_shownAmounts[id] = live->second;
    }
    m_unsynced.clear();
}

// Keeps the unit's figures as they are now, both as the newest live ones and, if there is an
// effect, on that effect, so that they can be told at the moment it is shown. Units for which
// figuresOf gives nothing leave no trace.
void BattleInterface::noteFigures(const UnitPtr& unit, onEffectStruct* shown)
{
    const std::optional<CardFiguresPayload> figures = figuresOf(unit);
    if (!figures)
        return;
    m_liveFigures[figures->card] = *figures;
    m_figuresUntold.insert(figures->card);
    if (shown != nullptr)
        shown->figures[figures->card] = *figures;
}

// Sends figures only for cards where they differ from those last told, so the same map can be
// passed again without repeated events.
void BattleInterface::tellFigures(const std::map<Core::DancerID, CardFiguresPayload>& figures)
{
    for (const auto& [card, now] : figures) {
        const auto told = m_toldFigures.find(card);
        if (told != m_toldFigures.end() && told->second == now)
            continue;
        m_toldFigures[card] = now;
        // The worker waits for every event of its batch to be reported.
        CardFiguresPayload payload = now;
        // Set on a copy; the entry in m_toldFigures stays as it was noted and can be compared with
        // the next figures.
        payload.report = 1;
        send<kCardFigures>(kPlaybackChannelID, payload);
    }
}

// Sends the effects to their targets first and the cast last, so that each effect is already
// waiting when the cast sets off its hits. The payloads carry plain pointers that own nothing: the
// record has to keep its units until the wait is over. For a merged effect the target pointer is
// null.
void BattleInterface::_progressOneSkill(const CastSkillStruct& cast)
{
    for (const onEffectStruct& effect : cast.effects) {
        send<kSkillEffectOnTarget>(effect.targetId, SkillEffectPayload{.target = effect.unit.get(),
                                                                       .skillId = cast.skillId,
                                                                       .skillLevel = cast.skillLevel,
                                                                       .caster = cast.caster.get(),
                                                                       .ruleId = effect.ruleId,
                                                                       .amounts = toWire(effect.amounts),
                                                                       .report = 1,
                                                                       .showType = cast.showType,
                                                                       .targetCamp = cast.targetCamp});
        updateShown(effect.unit, effect.amounts);
        tellFigures(effect.figures);
    }
    send<kCastSkill>(cast.casterId, CastSkillPayload{.caster = cast.caster.get(),
                                                     .skillId = cast.skillId,
                                                     .skillLevel = cast.skillLevel,
                                                     .showType = cast.showType,
                                                     .targets = cast.targets,
                                                     .guarded = cast.guarded,
                                                     .report = 1});
    wait();
}

// Plays an effect that has no cast: one event, then the shown amounts and figures, then the wait.
// A filler must not get here, so callers check valid first.
void BattleInterface::_progressOneEffect(const onEffectStruct& effect)
{
    send<kEffectActive>(effect.targetId,
                        EffectActivePayload{.ruleId = effect.ruleId, .amounts = toWire(effect.amounts), .report = 1});
    updateShown(effect.unit, effect.amounts);
    tellFigures(effect.figures);
    wait();
}

namespace {

using Record = BattleInterface::CastSkillEffectStruct;

// May add null pointers, for a cast without caster or a merged effect without a unit; without
// drops them from the candidates.
void addNamedBy(const BattleInterface::CastSkillStruct& cast, std::vector<BattleInterface::UnitPtr>& out)
{
    out.push_back(cast.caster);
    for (const auto& effect : cast.effects) {
        out.push_back(effect.unit);
        out.insert(out.end(), effect.units.begin(), effect.units.end());
    }
}

void addNamedBy(const BattleInterface::onEffectStruct& effect, std::vector<BattleInterface::UnitPtr>& out)
{
    out.push_back(effect.unit);
    out.insert(out.end(), effect.units.begin(), effect.units.end());
}

// Keeps the order of the candidates and leaves out null ones. A unit named twice among them also
// comes back twice.
std::vector<BattleInterface::UnitPtr> without(const std::vector<BattleInterface::UnitPtr>& candidates,
                                              const std::vector<BattleInterface::UnitPtr>& needed)
{
    std::vector<BattleInterface::UnitPtr> out;
    for (const auto& unit : candidates)
        if (unit && !contains(needed, unit))
            out.push_back(unit);
    return out;
}

} // namespace

// Decides after a cast which cards can leave, in two rounds with different reach. The first asks
// about the rest of the step, the second only about the next valid cast and the later timings.
void BattleInterface::_checkSkillFightMsg(const std::vector<Timing>& timings, int j, size_t i, const Record& record)
{
    std::vector<UnitPtr> later;
    // _resetInfo does not touch the units of a record, so cards merged into a group in a later
    // timing are still found here.
    for (size_t k = i + 1; k < timings.size(); ++k)
        if (const auto found = m_records.find(timings[k]); found != m_records.end())
            later.insert(later.end(), found->second.units.begin(), found->second.units.end());
    const CastSkillStruct& cast = record.casts[static_cast<size_t>(j)];
    std::vector<UnitPtr> candidates;
    for (const onEffectStruct& effect : cast.effects)
        addNamedBy(effect, candidates);

    // Every valid cast that follows counts. The caster is not yet a candidate in this round, so
    // only the cards of the effects can go to _callDeadCardBack.
    std::vector<UnitPtr> needed = later;
    for (size_t k = static_cast<size_t>(j) + 1; k < record.casts.size(); ++k)
        if (record.casts[k].valid == 1)
            addNamedBy(record.casts[k], needed);
    if (const auto dead = without(candidates, needed); !dead.empty())
        _callDeadCardBack(dead);

    candidates.push_back(cast.caster);
    // Now only the next valid cast counts. A card used by casts 0 and 2 but not by 1 is held back
    // in the first round after cast 0, yet passed on in this one, unless a later timing names it.
    needed = later;
    for (size_t k = static_cast<size_t>(j) + 1; k < record.casts.size(); ++k)
        if (record.casts[k].valid == 1) {
            addNamedBy(record.casts[k], needed);
            break;
        }
    _callInvalidCardBack(without(candidates, needed));
}

// The same two rounds after an effect, with the casts of the record taken into account as well. No
// caster is a candidate here, as an effect names none.
void BattleInterface::_checkEffectFightMsg(const std::vector<Timing>& timings, int j, size_t i, const Record& record)
{
    std::vector<UnitPtr> later;
    for (size_t k = i + 1; k < timings.size(); ++k)
        if (const auto found = m_records.find(timings[k]); found != m_records.end())
            later.insert(later.end(), found->second.units.begin(), found->second.units.end());
    std::vector<UnitPtr> candidates;
    addNamedBy(record.effects[static_cast<size_t>(j)], candidates);

    std::vector<UnitPtr> needed = later;
    for (size_t k = static_cast<size_t>(j) + 1; k < record.effects.size(); ++k)
        if (record.effects[k].valid == 1)
            addNamedBy(record.effects[k], needed);
    // Starts at j and not j + 1: the cast with the same index is played after its effect, so its
    // cards are still needed.
    for (size_t k = static_cast<size_t>(j); k < record.casts.size(); ++k)
        if (record.casts[k].valid == 1)
            addNamedBy(record.casts[k], needed);
    if (const auto dead = without(candidates, needed); !dead.empty())
        _callDeadCardBack(dead);

    // Here the next valid effect and the next valid cast are enough, and each loop stops at the
    // first it finds; the cast may again be the one at j.
    needed = later;
    for (size_t k = static_cast<size_t>(j) + 1; k < record.effects.size(); ++k)
        if (record.effects[k].valid == 1) {
            addNamedBy(record.effects[k], needed);
            break;
        }
    for (size_t k = static_cast<size_t>(j); k < record.casts.size(); ++k)
        if (record.casts[k].valid == 1) {
            addNamedBy(record.casts[k], needed);
            break;
        }
    _callInvalidCardBack(without(candidates, needed));
}
