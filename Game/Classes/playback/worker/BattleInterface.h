#pragma once

#include "base/core/DancerID.h"
#include "base/core/DataStream.h"
#include "battle/fight/BattleRecorderInterface.h"
#include "playback/events/PlaybackEvents.h"
#include "playback/worker/SidePower.h"

#include <atomic>
#include <functional>
#include <list>
#include <map>
#include <optional>
#include <set>
#include <vector>

/// Turns what a re-run battle reports into the events of its video. It hears the battle on the playback's worker
/// thread and hands each event to one callback; after every batch it waits (through that callback's owner) until
/// the batch has been shown, so the battle never runs ahead of the screen and the units that payloads point to stay
/// as they were.
///
/// It must never draw from the battle's generator, and it reads nothing outside the battle while the battle runs:
/// what it needs of the player and the tables is copied into a `Snapshot` on the main thread before the start
/// (`VideoBattleManager::takeSnapshot`). So it needs nothing of the game beyond the battle.
class BattleInterface final : public battle::BattleRecorderInterface {
public:
    using UnitPtr = battle::UnitPtr;
    using SkillEffectTimingType = battle::SkillEffectTimingType;
    using SkillEffectType = battle::SkillEffectType;
    /// Receives each event with its payload and its report flag, which travels with the event.
    using Callback =
        std::function<void(const Core::DancerID& target, uint32_t eventId, const Core::DataStream&, uint8_t report)>;
    using Waiter = std::function<void()>;

    /// What the translator knows of the world outside the battle, copied before the battle runs.
    struct Snapshot {
        /// The main player's account id; a defending unit of it puts the attackers on top.
        uint64_t mainPlayerId = 0;
        /// Army place of each hero's soldiers, by hero id; a hero missing here has no particular place.
        std::map<uint32_t, int> armyPlaceByHero;
        /// "AtkEffect" of the hero rows and of the soldier rows, by id.
        std::map<uint32_t, int> heroAttackEffect;
        std::map<uint32_t, int> soldierAttackEffect;
    };

    /// Full and current soldiers of one card.
    struct HeroArmyAmount {
        int32_t full = 0;
        int32_t current = 0;
    };

    /// One value of an effect with the state after it. Equal when type and value are.
    struct AnmountStr {
        int32_t full = 0;
        int32_t current = 0;
        int32_t type = 0;
        int32_t value = 0;
        uint64_t attackerFullPower = 0;
        uint64_t attackerCurrentPower = 0;
        uint64_t defenderFullPower = 0;
        uint64_t defenderCurrentPower = 0;

        bool sameAs(const AnmountStr& other) const { return type == other.type && value == other.value; }
    };

    /// One effect on one target. Equal when rule id, target id and value are.
    struct onEffectStruct {
        int ruleId = 0;
        std::vector<AnmountStr> amounts{};
        UnitPtr unit{};
        Core::DancerID targetId{};
        int valid = 1;
        int value = 0;
        /// The units that a merged group effect stands for.
        std::vector<UnitPtr> units{};
        /// The figures of the heroes that its results reached, by card, as they stood once those results were in.
        std::map<Core::DancerID, playback::CardFiguresPayload> figures{};

        bool sameAs(int rule, const Core::DancerID& target, int withValue) const
        {
            return ruleId == rule && targetId == target && value == withValue;
        }
        /// Adds an amount unless an equal one is there.
        void addAmount(const AnmountStr& amount);
    };

    /// One cast. Equal when caster id, skill id, skill level and value are.
    struct CastSkillStruct {
        UnitPtr caster{};
        Core::DancerID casterId{};
        int showType = 0;
        int targetCamp = 0;
        int skillId = 0;
        int skillLevel = 0;
        int value = 0;
        int valid = 1;
        std::vector<Core::DancerID> targets{};
        std::vector<Core::DancerID> guarded{};
        std::vector<onEffectStruct> effects{};

        bool sameAs(const CastSkillStruct& other) const
        {
            return casterId == other.casterId && skillId == other.skillId && skillLevel == other.skillLevel &&
                   value == other.value;
        }
        /// The effect equal to these, or null.
        onEffectStruct* findEffect(int rule, const Core::DancerID& target, int withValue);
        onEffectStruct& addEffect(const onEffectStruct& effect);
    };

    /// The casts and effects of one timing in one step. After `_checkInfoSize` entry j of both lists belong
    /// together and `count` is their length.
    struct CastSkillEffectStruct {
        std::vector<onEffectStruct> effects;
        std::vector<CastSkillStruct> casts;
        std::vector<UnitPtr> units;
        int count = 0;
    };

    /// Each video has a translator of its own (see VideoSession).
    BattleInterface();

    // Control, from the main thread.

    /// Replaces the callback that receives every event. Without one, nothing is sent.
    void setCallbackFunction(Callback callback) { m_callback = std::move(callback); }
    /// Called after each batch, to wait until it has been shown; and when a jump reaches its round.
    void setWaitFunctions(Waiter waitForShow, Waiter targetRoundReached);
    void setSnapshot(Snapshot snapshot) { m_snapshot = std::move(snapshot); }
    /// Answers whether the battle may be read now; without one, it always may.
    void setParkedCheck(bool (*parked)()) { m_parked = parked; }

    void onBegin() { m_stop = false; }
    void onStop() { m_stop = true; }
    /// 1 when the round lies ahead and no jump is under way; otherwise cancels any jump and answers 0.
    int onJumpToRound(int round);
    bool isSkipping() const;
    int getCurrentRound() const { return m_currentRound; }

    // Queries from the main thread, while the worker waits for the batch that announced them; the worker may ask
    // them too. Builds with assertions check that.

    bool checkIsAlive(const Core::DancerID& id) const;
    void getCardArmyAmount(const Core::DancerID& id, int& current, int& full) const;

    /// The card of a unit: an army shares the one of the hero that leads it.
    static Core::DancerID getSessionID(const UnitPtr& unit);
    static Core::DancerID getSessionID(const battle::CFightUnit* unit);
    /// The figures of the hero that is, or leads, the unit as they stand in the fight now; none for a unit that no
    /// hero with soldiers stands for.
    static std::optional<playback::CardFiguresPayload> figuresOf(const UnitPtr& unit);

    // The recorder, on the worker thread.

    void onFightEvent(const battle::CBattle& battle, battle::FightEventType event, const UnitPtr& unit) override;
    void onEffectDispatch(const battle::CBattle& battle, const battle::CSkillEffect& effect, const UnitPtr& caster,
                          const battle::UnitList& targets) override;
    void onResult(SkillEffectTimingType timing, const battle::CBattle& battle, const UnitPtr& caster,
                  const battle::ResultList& results, const battle::CSkillEffect* effect, int value) override;

    // The step's state, for tests of the rules.

    const std::map<Core::DancerID, HeroArmyAmount>& liveAmounts() const { return m_liveAmounts; }
    const std::map<Core::DancerID, HeroArmyAmount>& shownAmounts() const { return m_shownAmounts; }
    std::map<SkillEffectTimingType, CastSkillEffectStruct>& timingRecords() { return m_records; }
    /// Merges large groups in every record: what a flush does first.
    void _resetInfo();
    void _checkInfoSize();

private:
    using Handler = void (BattleInterface::*)(const battle::CBattle&, const UnitPtr&);

    /// Sends an event with the payload that its traits give it.
    template <uint32_t Event>
    void send(const Core::DancerID& target, const playback::PayloadOf<Event>& payload);
    /// A card goes back to its row, or leaves it dead.
    void sendCardBack(const Core::DancerID& target, bool alive);
    void wait();

    void _onFightStart(const battle::CBattle& battle, const UnitPtr& unit);
    void _onFightStartEx(const battle::CBattle& battle, bool restart);
    void _initAllFightersInfo(const battle::CBattle& battle);
    void _getCurePower(const battle::CBattle& battle, uint64_t& attackerCurrent, uint64_t& attackerFull,
                       uint64_t& defenderCurrent, uint64_t& defenderFull) const;
    void _onEffectDispatchStart(const battle::CBattle& battle, const UnitPtr& unit);
    void _onEffectDispatchEnd(const battle::CBattle& battle, const UnitPtr& unit);
    void _onRoundStart(const battle::CBattle& battle, const UnitPtr& unit);
    void _onBoutStart(const battle::CBattle& battle, const UnitPtr& unit);
    void _onBoutEnd(const battle::CBattle& battle, const UnitPtr& unit);
    void _onAttackStart(const battle::CBattle& battle, const UnitPtr& unit);
    void _onAttackEnd(const battle::CBattle& battle, const UnitPtr& unit);
    void _onRoundEnd(const battle::CBattle& battle, const UnitPtr& unit);
    void _onFightEnd(const battle::CBattle& battle, const UnitPtr& unit);

    void _getBornInfo(const Core::DancerID& id, int& count, int& index) const;
    void _cardBorn(const UnitPtr& unit, int count, int index);
    void _cardTrumpBorn(const std::vector<UnitPtr>& units);
    void _cardMoveBack();
    void _callDeadCardBack(const std::vector<UnitPtr>& units);
    void _callInvalidCardBack(const std::vector<UnitPtr>& units);
    void rebuildBornSet();
    /// Sorts by the army place of each unit's hero, stably; units whose hero has no place stay where they are
    /// relative to everything, since such a comparison is no order that std::sort could use.
    void sortByPlace(std::vector<UnitPtr>& units, bool largestFirst) const;
    int attackEffectOf(const battle::CFightUnit& unit) const;

    void _onSkillDamage(SkillEffectTimingType timing, const battle::CBattle& battle, const UnitPtr& caster,
                        const battle::ResultList& results, const battle::CSkillEffect& effect, int value);
    void _onNormalDamage(SkillEffectTimingType timing, const battle::CBattle& battle, const UnitPtr& attacker,
                         const battle::ResultList& results, int value);
    void _onCastSkill(SkillEffectTimingType timing, const battle::CBattle& battle, const UnitPtr& caster,
                      const battle::ResultList& results, const battle::CSkillEffect& effect, int value);
    void _onEffectActive(SkillEffectTimingType timing, const battle::CBattle& battle, const UnitPtr& caster,
                         const battle::ResultList& results, const battle::CSkillEffect& effect, int value);
    AnmountStr _getCurValue(const battle::CBattle& battle, const Core::DancerID& target, SkillEffectType type,
                            int value);
    void applySilently(const battle::CBattle& battle, const battle::ResultList& results);

    void _onFightMessage(const battle::CBattle& battle, const std::vector<SkillEffectTimingType>& timings);
    void _skillCharacterBorn(const CastSkillStruct& cast);
    void _effectCharacterBorn(const onEffectStruct& effect);
    void _progressOneSkill(const CastSkillStruct& cast);
    void _progressOneEffect(const onEffectStruct& effect);
    void _checkSkillFightMsg(const std::vector<SkillEffectTimingType>& timings, int j, size_t i,
                             const CastSkillEffectStruct& record);
    void _checkEffectFightMsg(const std::vector<SkillEffectTimingType>& timings, int j, size_t i,
                              const CastSkillEffectStruct& record);
    void _skillCharacterBornFor(const std::vector<UnitPtr>& units, const UnitPtr& caster);
    void updateShown(const UnitPtr& unit, const std::vector<AnmountStr>& amounts);
    /// Keeps the figures of the unit's hero as a result has left them, and with the effect that shows the result.
    void noteFigures(const UnitPtr& unit, onEffectStruct* shown);
    /// Tells the playback channel each of these figures that differs from what it was told last.
    void tellFigures(const std::map<Core::DancerID, playback::CardFiguresPayload>& figures);
    /// Makes the shown amounts the live ones again, touching only the cards that changed since the last time.
    void syncShown();

    std::map<int, Handler> m_handlers;
    int m_lastFightEvent = 10;
    Callback m_callback;
    bool (*m_parked)() = nullptr;
    Waiter m_waitForShow;
    Waiter m_targetRoundReached;
    Snapshot m_snapshot;
    bool m_attackerShow3 = false;
    bool m_defenderShow3 = false;
    UnitPtr m_currentAttacker;
    std::map<Core::DancerID, std::vector<CastSkillStruct>> m_pendingCasts;
    std::set<Core::DancerID> m_bornSet;
    std::vector<UnitPtr> m_bornList;
    /// The cast trumps brought on in this step, which leave with its cards.
    std::vector<Core::DancerID> m_castTrumpsShown;
    std::vector<UnitPtr> m_involved;
    std::map<SkillEffectTimingType, CastSkillEffectStruct> m_records;
    std::vector<SkillEffectTimingType> m_attackEndTimings;
    std::map<Core::DancerID, HeroArmyAmount> m_liveAmounts;
    std::map<Core::DancerID, HeroArmyAmount> m_shownAmounts;
    /// The cards whose live or shown amounts may differ.
    std::set<Core::DancerID> m_unsynced;
    /// Each hero's figures by card: as the fight has them, and as the playback channel was last told them.
    std::map<Core::DancerID, playback::CardFiguresPayload> m_liveFigures;
    std::map<Core::DancerID, playback::CardFiguresPayload> m_toldFigures;
    /// The cards whose live figures changed since the last step's end.
    std::set<Core::DancerID> m_figuresUntold;
    SidePower m_power;
    /// Reused for every event: the receiver copies what it keeps.
    Core::DataStream m_stream;
    std::atomic<bool> m_stop = false;
    std::atomic<int> m_currentRound = 0;
    std::atomic<int> m_targetRound = -1;
};
