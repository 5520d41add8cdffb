#pragma once

#include "base/core/DancerID.h"
#include "base/core/DataStream.h"

#include <cassert>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

namespace battle {
class CFightSide;
class CFightUnit;
} // namespace battle

/// The events that drive a battle video, the fixed addresses they go to, and their payloads.
///
/// Each payload is a plain struct that lists its fields once in `fields(io)`; `writePayload` and `readPayload` use
/// that list in both directions, so every sender and every handler agree on order and width. Every field takes at
/// least four bytes of the stream. A field missing at the end of a payload keeps the struct's default, which is why
/// a report flag that is absent reads as 0 (nothing to report).
namespace playback {

enum VideoEvent : uint32_t {
    kEnterVideo = 1,
    kExitVideo = 2,
    kCreateScene = 4,
    kCreateAttackers = 5,
    kCreateDefenders = 6,
    kShowResult = 7,
    kPush = 8,
    kFightStart = 9,
    kSceneInit = 10,
    kJumpSceneInit = 11,
    kSceneCreated = 12,
    kPowerChanged = 13,
    kAddSkillBuff = 14,
    kCardDead = 15,
    kSetCardIds = 16,
    kEffectActive = 17,
    kSkillEffectOnTarget = 18,
    kSideSkillBanner = 19,
    kCastSkill = 20,
    kCardAttack = 21,
    kCardAttackInTrumps = 22,
    kHurtByOther = 23,
    kTrumpsHurtByOther = 24,
    kHurt = 25,
    kHit = 26,
    kCardBorn = 27,
    kBornEnd = 28,
    kRoundStart = 29,
    kJumpToNextRound = 31,
    kPreEffect = 32,
    kPreCast = 33,
    kCasting = 34,
    kMissionActive = 35,
    kCardBack = 36,
    kDancerClearup = 37,
    kSetIndex = 38,
    kBornCardIndex = 39,
    kRunAnimation = 40,
    kShake = 41,
    kInitAnimSpeed = 42,
    kCastTrumpBorn = 43,
    /// A card that event 27 brought on flies to its place; the playback channel tells it.
    kCardFlyIn = 44,
    /// The cast trump that event 43 brought on flies in; the playback channel tells it.
    kCastTrumpFlyIn = 45,
    /// A hero card's figures as the fight had them once the results that the event before it shows were in.
    kCardFigures = 46,
    /// The highest event number; `visitEvent` goes up to it.
    kLastVideoEvent = kCardFigures,
};

/// The playback channel, a named channel.
inline constexpr Core::DancerID kPlaybackChannelID = Core::kFirstChannelID;
/// The single actors of a video.
inline constexpr Core::DancerID kSceneID{Core::kReservedOwnerId, -3, -1};
inline constexpr Core::DancerID kAttackerCastTrumpID{Core::kReservedOwnerId, -5, -1};
inline constexpr Core::DancerID kDefenderCastTrumpID{Core::kReservedOwnerId, -4, -1};
inline constexpr Core::DancerID kAttackerTrumpsID{Core::kReservedOwnerId, -2, -1};
/// Equal to the broadcast id: events for this panel alone go straight to its own channel, never through the event
/// manager.
inline constexpr Core::DancerID kDefenderTrumpsID{Core::kReservedOwnerId, -1, -1};

/// The dancer types of the actors of a video.
enum DancerType : int32_t {
    kSceneDancer = 0,
    kAttackerCard = 1,
    kDefenderCard = 2,
    kAttackerTrumps = 3,
    kDefenderTrumps = 4,
    kDefenderTrumpsCard = 5,
    kAttackerTrumpsCard = 6,
    kCastTrump = 7,
};

/// The side of a fight unit, from its camp type: this bit is set on the defending side.
inline constexpr uint32_t kDefendingCampBit = 0x10;

/// A skill at a level, as hits and hurts name it.
struct SkillHashKey {
    uint16_t skillId = 0;
    uint16_t skillLevel = 0;
    int64_t key = 0; ///< skill id x 1000 + skill level

    static SkillHashKey of(int skillId, int skillLevel)
    {
        return {static_cast<uint16_t>(skillId), static_cast<uint16_t>(skillLevel),
                int64_t{skillId} * 1000 + skillLevel};
    }
    void fields(auto& io) { io(skillId, skillLevel, key); }
};

/// One value of an effect on a card, with the soldiers and both sides' powers after it.
struct AmountRecord {
    int32_t effectType = 0;
    int32_t value = 0;
    int32_t currentAmount = 0;
    int32_t fullAmount = 0;
    uint64_t attackerCurrentPower = 0;
    uint64_t attackerFullPower = 0;
    uint64_t defenderCurrentPower = 0;
    uint64_t defenderFullPower = 0;

    void fields(auto& io)
    {
        io(effectType, value, currentAmount, fullAmount, attackerCurrentPower, attackerFullPower, defenderCurrentPower,
           defenderFullPower);
    }
};

using Unit = battle::CFightUnit;
using IdList = std::vector<Core::DancerID>;

// Payloads. A pointer is a reference to an object that the sender keeps alive while the event is handled; a handler
// may follow it only then. Those in queued events stay valid because the battle waits until its batch is shown.

/// Events 1, 9, 15 and 36; for event 12 the flag says that the scene is ready.
struct ReportPayload {
    uint8_t report = 0;
    void fields(auto& io) { io(report); }
};

/// Event 4.
struct CreateScenePayload {
    uint8_t report = 0;
    uint8_t attackInTop = 0; ///< the main player fights on the defending side
    uint8_t restart = 0;     ///< the fight start follows a round jump
    void fields(auto& io) { io(report, attackInTop, restart); }
};

/// Events 5 and 6.
struct CreateSidePayload {
    const battle::CFightSide* side = nullptr;
    uint8_t report = 0;
    void fields(auto& io) { io(side, report); }
};

/// Event 7. The skip flag is read only when the queued flag is 0 or absent.
struct ShowResultPayload {
    uint8_t queued = 0;
    uint8_t skip = 0;
    void fields(auto& io)
    {
        if (io(queued) && queued == 0)
            io(skip);
    }
};

/// Event 8.
struct PushPayload {
    uint8_t paused = 0;
    void fields(auto& io) { io(paused); }
};

/// Event 13. The change's sign says which way the bars move; 0 sets the powers as sent.
struct PowerPayload {
    int32_t change = 0;
    uint64_t attackerCurrentPower = 0;
    uint64_t attackerFullPower = 0;
    uint64_t defenderCurrentPower = 0;
    uint64_t defenderFullPower = 0;
    uint8_t report = 0;
    void fields(auto& io)
    {
        io(change, attackerCurrentPower, attackerFullPower, defenderCurrentPower, defenderFullPower, report);
    }
};

/// Event 14.
struct SkillBuffPayload {
    int32_t campType = 0; ///< kDefendingCampBit set: the defending side
    uint32_t skillId = 0;
    uint32_t skillLevel = 0;
    void fields(auto& io) { io(campType, skillId, skillLevel); }
};

/// Event 16. A null list empties the shown list; the trumps creation adds the side.
struct CardIdsPayload {
    const IdList* ids = nullptr;
    const battle::CFightSide* side = nullptr;
    void fields(auto& io) { io(ids, side); }
};

/// Event 17: an effect shown without a cast.
struct EffectActivePayload {
    int32_t ruleId = 0;
    std::vector<AmountRecord> amounts{};
    uint8_t report = 0;
    void fields(auto& io) { io(ruleId, amounts, report); }
};

/// Event 18: what one cast does to one target; it comes before the cast's event 20.
struct SkillEffectPayload {
    const Unit* target = nullptr;
    int32_t skillId = 0;
    int32_t skillLevel = 0;
    const Unit* caster = nullptr;
    int32_t ruleId = 0;
    std::vector<AmountRecord> amounts{};
    uint8_t report = 0;
    int32_t showType = 0;   ///< 2 aims at a whole side
    int32_t targetCamp = 0; ///< the first target's camp type, for show type 2
    void fields(auto& io) { io(target, skillId, skillLevel, caster, ruleId, amounts, report, showType, targetCamp); }
};

/// Event 19.
struct SideBannerPayload {
    uint8_t attacking = 0; ///< 1 the attacking side, 0 the defending side
    uint8_t report = 0;
    void fields(auto& io) { io(attacking, report); }
};

/// Event 20. Skill id 0 is a plain attack, whose level is the attacker's attack effect.
struct CastSkillPayload {
    const Unit* caster = nullptr;
    int32_t skillId = 0;
    int32_t skillLevel = 0;
    int32_t showType = 0;
    IdList targets{};
    IdList guarded{};
    uint8_t report = 0;
    void fields(auto& io) { io(caster, skillId, skillLevel, showType, targets, guarded, report); }
};

/// Events 21 and 23: the rest of the payload is the card's.
struct UnitPayload {
    const Unit* unit = nullptr;
    void fields(auto& io) { io(unit); }
};

/// Events 25 and 26, between the components of the hit card. The caster goes by its card's id, taken while its cast
/// arrived: a hit may land after the battle has moved on, when its units may be gone.
struct HitPayload {
    Core::DancerID caster;
    SkillHashKey skill{};
    void fields(auto& io) { io(caster, skill); }
};

/// Event 27 to the playback channel.
struct CardBornPayload {
    const Unit* unit = nullptr;
    int32_t count = 0; ///< cards brought on for that side in the step
    int32_t index = 0;
    int32_t currentAmount = 0;
    int32_t fullAmount = 0;
    uint8_t report = 0;
    void fields(auto& io) { io(unit, count, index, currentAmount, fullAmount, report); }
};

/// Event 44: where a new card flies in from, in world space.
struct BornMovePayload {
    int32_t count = 0;
    int32_t index = 0;
    uint8_t placeGiven = 0;
    float x = 0;
    float y = 0;
    float scale = 1;
    void fields(auto& io) { io(count, index, placeGiven, x, y, scale); }
};

/// Event 29.
struct RoundStartPayload {
    int32_t round = 0;
    uint8_t report = 0;
    void fields(auto& io) { io(round, report); }
};

/// Event 37.
struct DancerClearupPayload {
    Core::DancerID id{};
    int32_t dancerType = 0; ///< 1 an attacking card, 2 a defending card
    void fields(auto& io) { io(id, dancerType); }
};

/// Events 38 and 39.
struct SlotPayload {
    uint32_t count = 0;
    uint32_t index = 0;
    void fields(auto& io) { io(count, index); }
};

/// Event 40; animation 0 is none.
struct RunAnimationPayload {
    int32_t animation = 0;
    void fields(auto& io) { io(animation); }
};

/// Event 41.
struct ShakePayload {
    int32_t shakeId = 0;
    void fields(auto& io) { io(shakeId); }
};

/// Event 43 to the playback channel: the cards that a side's cast trump shows together.
struct CastTrumpBornPayload {
    IdList ids{};
    uint8_t report = 0;
    void fields(auto& io) { io(ids, report); }
};

/// Event 45: where a new cast trump flies in from, in world space.
struct CastTrumpMovePayload {
    float x = 0;
    float y = 0;
    float scale = 0.1F;
    void fields(auto& io) { io(x, y, scale); }
};

/// Event 46, to the playback channel: what a hero card's detail tells of the hero, as the fight had it once the
/// results that the event before it shows were in. The fight runs a batch ahead of the screen, so the detail tells
/// these, the figures that the screen has reached, and not the fight's. Rates are in ten-thousandths.
struct CardFiguresPayload {
    Core::DancerID card{}; ///< the hero's card
    int32_t heroLevel = 0;
    int32_t heroStar = 0;
    int32_t soldierId = 0;
    int32_t soldierLevel = 0;
    int32_t maxSoldiers = 0;
    int32_t attackBuff = 0; ///< the hero's attack above its base
    int32_t attackRate = 0;
    int32_t defenseRate = 0;
    int32_t attackSpeedRate = 0;
    int32_t hpRate = 0;
    int32_t critRate = 0;  ///< with the extra chance
    int32_t dodgeRate = 0; ///< with the extra chance
    int32_t parryRate = 0; ///< with the extra chance
    int32_t damageAddition = 0;
    int32_t damageReduce = 0;
    uint8_t report = 0;
    void fields(auto& io)
    {
        io(card, heroLevel, heroStar, soldierId, soldierLevel, maxSoldiers, attackBuff, attackRate, defenseRate,
           attackSpeedRate, hpRate, critRate, dodgeRate, parryRate, damageAddition, damageReduce, report);
    }
    bool operator==(const CardFiguresPayload&) const = default;
};

/// What each event carries: `PayloadOf<kCastSkill>` is `CastSkillPayload`. Senders and listeners name the event and
/// get its payload type from here, so the two cannot disagree. Events without a specialization carry nothing.
template <uint32_t Event>
struct EventPayload {
    struct None {
        void fields(auto& io) { io(); }
    };
    using type = None;
};
template <uint32_t Event>
using PayloadOf = typename EventPayload<Event>::type;

// clang-format off
template <> struct EventPayload<kEnterVideo> { using type = ReportPayload; };
template <> struct EventPayload<kCreateScene> { using type = CreateScenePayload; };
template <> struct EventPayload<kCreateAttackers> { using type = CreateSidePayload; };
template <> struct EventPayload<kCreateDefenders> { using type = CreateSidePayload; };
template <> struct EventPayload<kShowResult> { using type = ShowResultPayload; };
template <> struct EventPayload<kPush> { using type = PushPayload; };
template <> struct EventPayload<kFightStart> { using type = ReportPayload; };
template <> struct EventPayload<kSceneCreated> { using type = ReportPayload; };
template <> struct EventPayload<kPowerChanged> { using type = PowerPayload; };
template <> struct EventPayload<kAddSkillBuff> { using type = SkillBuffPayload; };
template <> struct EventPayload<kCardDead> { using type = ReportPayload; };
template <> struct EventPayload<kSetCardIds> { using type = CardIdsPayload; };
template <> struct EventPayload<kEffectActive> { using type = EffectActivePayload; };
template <> struct EventPayload<kSkillEffectOnTarget> { using type = SkillEffectPayload; };
template <> struct EventPayload<kSideSkillBanner> { using type = SideBannerPayload; };
template <> struct EventPayload<kCastSkill> { using type = CastSkillPayload; };
template <> struct EventPayload<kCardAttack> { using type = UnitPayload; };
template <> struct EventPayload<kHurtByOther> { using type = UnitPayload; };
template <> struct EventPayload<kHurt> { using type = HitPayload; };
template <> struct EventPayload<kHit> { using type = HitPayload; };
template <> struct EventPayload<kCardBorn> { using type = CardBornPayload; };
template <> struct EventPayload<kRoundStart> { using type = RoundStartPayload; };
template <> struct EventPayload<kCardBack> { using type = ReportPayload; };
template <> struct EventPayload<kDancerClearup> { using type = DancerClearupPayload; };
template <> struct EventPayload<kSetIndex> { using type = SlotPayload; };
template <> struct EventPayload<kBornCardIndex> { using type = SlotPayload; };
template <> struct EventPayload<kRunAnimation> { using type = RunAnimationPayload; };
template <> struct EventPayload<kShake> { using type = ShakePayload; };
template <> struct EventPayload<kCastTrumpBorn> { using type = CastTrumpBornPayload; };
template <> struct EventPayload<kCardFlyIn> { using type = BornMovePayload; };
template <> struct EventPayload<kCastTrumpFlyIn> { using type = CastTrumpMovePayload; };
template <> struct EventPayload<kCardFigures> { using type = CardFiguresPayload; };
// clang-format on

namespace detail {
template <uint32_t... Events, class Visit>
bool visitEventIn(uint32_t eventId, std::integer_sequence<uint32_t, Events...>, Visit& visit)
{
    return ((eventId == Events ? (visit.template operator()<Events>(), true) : false) || ...);
}
} // namespace detail

/// Calls `visit.template operator()<Event>()` with the event of that number, so that a tool can name the event's
/// payload type (`PayloadOf<Event>`) for a number read at run time; false, and nothing called, beyond the last event.
template <class Visit>
bool visitEvent(uint32_t eventId, Visit&& visit)
{
    return detail::visitEventIn(eventId, std::make_integer_sequence<uint32_t, kLastVideoEvent + 1>{}, visit);
}

/// The report flag of a payload: whether whoever shows the event must report it (see ShowReport). The result's queued
/// flag is its report flag; a payload without a flag reports nothing.
template <class Payload>
uint8_t reportFlagOf(const Payload& payload)
{
    if constexpr (requires { payload.report; })
        return payload.report;
    else if constexpr (requires { payload.queued; })
        return payload.queued;
    else
        return 0;
}

/// Whether the main thread may follow a unit pointer of the battle now; set by whoever runs the battle's worker.
/// Checked, in builds with assertions, wherever a payload hands one out.
using UnitsReadable = bool (*)();
inline UnitsReadable unitsReadable = nullptr;

namespace detail {

/// Writes the fields of a payload to a stream.
class PayloadWriter {
public:
    explicit PayloadWriter(Core::DataStream& stream) : m_stream(stream) {}

    template <class... Values>
    bool operator()(Values&... values)
    {
        (put(values), ...);
        return true;
    }

private:
    template <class T>
    void put(T* const& pointer)
    {
        m_stream.WritePointer(pointer);
    }
    void put(const Core::DancerID& id)
    {
        m_stream.Write(static_cast<uint32_t>(id.ownerId), static_cast<uint32_t>(id.ownerId >> 32), id.id, id.queueId);
    }
    template <class T>
    void put(std::vector<T>& list)
    {
        m_stream.Write(static_cast<int32_t>(list.size()));
        for (T& item : list)
            put(item);
    }
    template <class T>
    requires std::is_arithmetic_v<T>
    void put(const T& value) { m_stream.Write(value); }
    template <class T>
    requires requires(T& value, PayloadWriter& io) { value.fields(io); }
    void put(T& record) { record.fields(*this); }

    Core::DataStream& m_stream;
};

/// Reads the fields of a payload from a stream; at the first missing field it stops, leaving the rest as they are.
class PayloadReader {
public:
    explicit PayloadReader(const Core::DataStream& stream) : m_stream(stream) {}

    /// True while every field so far was there.
    template <class... Values>
    bool operator()(Values&... values)
    {
        (get(values), ...);
        return m_whole;
    }
    bool whole() const { return m_whole; }

private:
    template <class T>
    void get(T*& pointer)
    {
        T* read = nullptr;
        if (m_whole && (m_whole = m_stream.ReadRawBuffer(&read, sizeof read)))
            pointer = read;
        if constexpr (std::is_same_v<std::remove_const_t<T>, Unit> ||
                      std::is_same_v<std::remove_const_t<T>, battle::CFightSide>)
            assert(read == nullptr || playback::unitsReadable == nullptr || playback::unitsReadable());
    }
    void get(Core::DancerID& id)
    {
        uint32_t low = 0;
        uint32_t high = 0;
        Core::DancerID read;
        if (m_whole && (m_whole = m_stream.Read(low, high, read.id, read.queueId))) {
            read.ownerId = (uint64_t{high} << 32) | low;
            id = read;
        }
    }
    template <class T>
    void get(std::vector<T>& list)
    {
        int32_t count = 0;
        if (!m_whole || !(m_whole = m_stream.Read(count)))
            return;
        // Each item takes at least four bytes, so a count beyond what is left is a broken payload.
        const uint32_t left = m_stream.size() - m_stream.position();
        if (count < 0 || static_cast<uint32_t>(count) > left / 4) {
            m_whole = false;
            return;
        }
        list.clear();
        list.reserve(static_cast<size_t>(count));
        for (int32_t i = 0; i < count && m_whole; ++i)
            get(list.emplace_back());
    }
    template <class T>
    requires std::is_arithmetic_v<T>
    void get(T& value)
    {
        if (m_whole)
            m_whole = m_stream.Read(value);
    }
    template <class T>
    requires requires(T& value, PayloadReader& io) { value.fields(io); }
    void get(T& record)
    {
        if (m_whole)
            record.fields(*this);
    }

    const Core::DataStream& m_stream;
    bool m_whole = true;
};

} // namespace detail

/// Appends a payload's fields to the stream.
template <class Payload>
void writePayload(Core::DataStream& stream, const Payload& payload)
{
    detail::PayloadWriter writer(stream);
    // The field list is shared with reading, so it takes its fields by reference; writing changes none of them.
    const_cast<Payload&>(payload).fields(writer);
}

/// A fresh stream holding the payload.
template <class Payload>
Core::DataStream makePayload(const Payload& payload)
{
    Core::DataStream stream;
    writePayload(stream, payload);
    return stream;
}

/// A fresh stream holding an event's payload, of the type that its traits give it.
template <uint32_t Event>
Core::DataStream makeEventPayload(const PayloadOf<Event>& payload)
{
    return makePayload(payload);
}

/// Reads a payload from the stream's start. A null stream gives the defaults. True when every field was there.
template <class Payload>
bool readPayload(const Core::DataStream* stream, Payload& payload)
{
    if (stream == nullptr)
        return false;
    stream->Seek(0);
    detail::PayloadReader reader(*stream);
    payload.fields(reader);
    return reader.whole();
}

template <class Payload>
Payload readPayload(const Core::DataStream* stream)
{
    Payload payload;
    readPayload(stream, payload);
    return payload;
}

} // namespace playback
