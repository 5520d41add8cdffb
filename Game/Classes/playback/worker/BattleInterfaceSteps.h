/*
 * Classifies effect timings, amount types and battle sides, looks up a skill level's rules, and
 * prepares amounts and payloads for the playback stream. Amounts flow from the effects through
 * combineAmounts, which merges those of one type with combineInto, and toWire turns the results
 * into records. BattleInterface::send then writes a payload into the shared m_stream and passes it
 * to the callback. The free helpers keep no state that changes; send depends on m_callback, m_stop
 * and m_stream.
 */
#pragma once

// The rules that the translator's steps share, for the files of BattleInterface only.

#include "base/Saturate.h"
#include "battle/units/CFightUnit.h"
#include "playback/events/PlaybackEvents.h"
#include "playback/worker/BattleInterface.h"

#include <algorithm>
#include <vector>

namespace playback::translation {

using Timing = battle::SkillEffectTimingType;

inline Timing timing(int value)
{
    return static_cast<Timing>(value);
}

/// The timings flushed at the start of a round or bout; they also show effects before casts and keep plain hits
/// silent.
inline const std::vector<Timing>& openingTimings()
{
    static const std::vector<Timing> timings{timing(1), timing(2), timing(5)};
    return timings;
}

// Accepts the same three values that openingTimings lists, so the two must change together: 5 is
// an opening timing, 3 is not.
inline bool isOpening(Timing t)
{
    const auto value = static_cast<int>(t);
    return value == 1 || value == 2 || value == 5;
}

// Type 10 lies between the accepted values but is not one of them. The answer selects the summing
// branch of combineInto.
inline bool changesSoldiers(int type)
{
    return type == 9 || (type >= 11 && type <= 15);
}

// Tests a single bit, so other bits set in the camp type do not matter.
inline bool onDefendingSide(const battle::CFightUnit& unit)
{
    return (static_cast<uint32_t>(unit.getCampType()) & kDefendingCampBit) != 0;
}

inline bool isCastTrumpId(const Core::DancerID& id)
{
    return id == kAttackerCastTrumpID || id == kDefenderCastTrumpID;
}

inline const Core::DancerID& castTrumpOf(bool defending)
{
    return defending ? kDefenderCastTrumpID : kAttackerCastTrumpID;
}

template <class List, class Value>
bool contains(const List& list, const Value& value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Keeps the order of first insertion; the search is linear, so it suits short lists.
template <class Value>
void addOnce(std::vector<Value>& list, const Value& value)
{
    if (!contains(list, value))
        list.push_back(value);
}

/// The skill's table row at a level, as (show type, rules); none for a missing row or a level out of its range.
struct SkillLevelRules {
    uint32_t showType = 0;
    // Points into the row's own levels, so it is valid only while the row lives and its levels
    // stay in place.
    const battle::UintPairs* rules = nullptr;
};

template <class Row>
SkillLevelRules rulesOf(const Row* row, uint32_t level)
{
    // Levels count from 1: with three levels, level 1 reads levels[0], while 0 and 4 give the
    // empty result. Rejecting 0 here also keeps level - 1 from wrapping around.
    if (row == nullptr || level < 1 || level > row->levels.size())
        return {};
    return {row->sendShow, &row->levels[level - 1].skillEffectRules};
}

/// Combines two amounts of one type into one, as a merged group shows them.
inline void combineInto(BattleInterface::AnmountStr& into, const BattleInterface::AnmountStr& later)
{
    if (changesSoldiers(into.type)) {
        // The addition is done in double so that two large 32-bit values cannot overflow before
        // saturate narrows the sum.
        into.value = saturate<int32_t>(static_cast<double>(into.value) + later.value);
        // Looks at the total just stored, not at either amount. After -300 and +100 the total is
        // -200, so powers of 900 and 950 give 900; a total of 0 takes the smaller too.
        const auto pick = [&](uint64_t a, uint64_t b) { return into.value <= 0 ? std::min(a, b) : std::max(a, b); };
        into.attackerFullPower = pick(into.attackerFullPower, later.attackerFullPower);
        into.attackerCurrentPower = pick(into.attackerCurrentPower, later.attackerCurrentPower);
        into.defenderFullPower = pick(into.defenderFullPower, later.defenderFullPower);
        into.defenderCurrentPower = pick(into.defenderCurrentPower, later.defenderCurrentPower);
        return;
    }
    // Other types keep the larger value but take the powers of the later amount: 5 followed by 3
    // stays 5 with the powers that came with 3.
    into.value = std::max(into.value, later.value);
    into.attackerFullPower = later.attackerFullPower;
    into.attackerCurrentPower = later.attackerCurrentPower;
    into.defenderFullPower = later.defenderFullPower;
    into.defenderCurrentPower = later.defenderCurrentPower;
}

// The result is ordered by the first appearance of each type: 9, 3, 9 gives 9, 3. The first amount
// is copied whole, and combineInto leaves its current and full untouched.
inline std::vector<BattleInterface::AnmountStr>
combineAmounts(const std::vector<BattleInterface::onEffectStruct>& effects)
{
    std::vector<BattleInterface::AnmountStr> combined;
    for (const auto& effect : effects) {
        for (const auto& amount : effect.amounts) {
            const auto same = std::find_if(combined.begin(), combined.end(),
                                           [&](const auto& existing) { return existing.type == amount.type; });
            if (same == combined.end())
                combined.push_back(amount);
            else
                combineInto(*same, amount);
        }
    }
    return combined;
}

inline AmountRecord toWire(const BattleInterface::AnmountStr& amount)
{
    return {.effectType = amount.type,
            .value = amount.value,
            .currentAmount = amount.current,
            .fullAmount = amount.full,
            .attackerCurrentPower = amount.attackerCurrentPower,
            .attackerFullPower = amount.attackerFullPower,
            .defenderCurrentPower = amount.defenderCurrentPower,
            .defenderFullPower = amount.defenderFullPower};
}

inline std::vector<AmountRecord> toWire(const std::vector<BattleInterface::AnmountStr>& amounts)
{
    std::vector<AmountRecord> out;
    out.reserve(amounts.size());
    for (const auto& amount : amounts)
        out.push_back(toWire(amount));
    return out;
}

} // namespace playback::translation

template <uint32_t Event>
void BattleInterface::send(const Core::DancerID& target, const playback::PayloadOf<Event>& payload)
{
    if (!m_callback || m_stop)
        return;
    // The stream is reused between messages, so without this the payload would follow the bytes of
    // the previous one.
    m_stream.Reset();
    playback::writePayload(m_stream, payload);
    m_callback(target, Event, m_stream, playback::reportFlagOf(payload));
}
