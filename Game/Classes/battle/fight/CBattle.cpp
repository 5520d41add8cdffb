/*
 * Runs a battle from seeding to result. The constructor or the second form of fight() sets the
 * sides and the seed; fight() then seeds the generator, lets both sides dispatch their effects,
 * plays rounds until isOver() and settles the winner. Within a round, onRound() queues the
 * attackers of both sides by speed and hands them to onBout() in groups of equal speed. The
 * recorder hears of the stages through the report methods. A seed reproduces a fight only while
 * the random draws keep their order, so moving a shuffle or a timing can change the outcome.
 */
#include "battle/fight/CBattle.h"

#include "Engine/core/Clock.h"
#include "base/Saturate.h"
#include "battle/BattleRandom.h"
#include "battle/tables/BattleEnv.h"
#include "battle/units/CFightSide.h"
#include "battle/units/CFightUnit.h"

namespace battle {
namespace {

constexpr int kMostBoutsPerRound = 10000;

/// Reads the speeds afresh at every comparison. When one changes in mid-round the tree is no longer sorted, and its
/// shape decides who acts next. The server's queue is the same red-black tree, so no other container will do.
struct Slower {
    // Sorts ascending, so the fastest unit stands at the end of the queue, where onRound() takes
    // it.
    bool operator()(const UnitPtr& a, const UnitPtr& b) const { return a->getAttackSpeed() < b->getAttackSpeed(); }
};
using ActingQueue = std::multiset<UnitPtr, Slower>;

} // namespace

CBattle::CBattle(BattleType type, uint32_t extra)
    : m_config(BattleEnv::instance().getBattleConfigInfo()), m_type(type), m_extra(extra)
{}

CBattle::CBattle(BattleType type, const SidePtr& sideOne, const SidePtr& sideTwo, int seed, uint32_t extra)
    : CBattle(type, extra)
{
    setSides(sideOne, sideTwo);
    m_seed = seed != 0 ? seed : generateSeed();
    battle::srand(m_seed);
}

int CBattle::generateSeed()
{
    const auto now = static_cast<uint32_t>(engine::Clock::calendarSeconds());
    // Folds the clock into 16 bits, so a seed is never negative and battles seeded in the same
    // second share one. For example, 0x00010002 gives 0x0002 | 0x0001 = 3.
    return static_cast<int>((now & 0xFFFF) | (now >> 16));
}

void CBattle::setSides(const SidePtr& sideOne, const SidePtr& sideTwo)
{
    m_sideOne = sideOne;
    m_sideTwo = sideTwo;
    // Numbering runs on across the sides: if side one has three units, they get 0 to 2 and side
    // two starts at 3.
    size_t index = 0;
    for (const SidePtr& side : {sideOne, sideTwo}) {
        for (const UnitPtr& unit : side->getUnits()) {
            unit->setBattleIndex(index++);
        }
    }
}

int CBattle::fight(BattleRecorderInterface* recorder)
{
    // Another battle may have been built or fought on this thread since this one was seeded, or this one was built
    // on another thread.
    battle::srand(m_seed);
    m_recorder = recorder;

    beforeFight();
    do {
        ++m_round;
        beforeRound();
        onRound();
        afterRound();
    } while (!isOver());
    afterFight();
    return getResult();
}

int CBattle::fight(const SidePtr& sideOne, const SidePtr& sideTwo)
{
    setSides(sideOne, sideTwo);
    m_seed = generateSeed();
    // Keeps the recorder already held, so setRecorder() has to come before this call if the fight
    // is to be heard.
    return fight(m_recorder);
}

const SidePtr& CBattle::getOwnSide(const CFightUnit& unit) const
{
    return isDefending(unit.getCampType()) ? m_sideTwo : m_sideOne;
}

const SidePtr& CBattle::getEnemySide(const CFightUnit& unit) const
{
    return isDefending(unit.getCampType()) ? m_sideOne : m_sideTwo;
}

uint32_t CBattle::getMaxRound() const
{
    switch (m_type) {
    case BattleType::City:
    case BattleType::Campaign:
        return m_config.cityBattleRounds;
    case BattleType::Resource:
        return m_config.resourceBattleRounds;
    case BattleType::Monster:
        return m_config.monsterBattleRounds;
    case BattleType::Territory:
    case BattleType::SecondTerritory:
    case BattleType::ThirdTerritory:
    case BattleType::FourthTerritory:
        return m_config.territoryBattleRounds;
    case BattleType::Anabasis:
        return m_config.anabasisBattleRounds;
    case BattleType::SingleRound:
        return m_config.singleRoundBattleRounds;
    case BattleType::SecondSingleRound:
        return m_config.secondSingleRoundBattleRounds;
    }
    // A limit of 0 still allows one round, because fight() asks isOver() only after a round has
    // been played.
    return 0;
}

bool CBattle::isOver() const
{
    return static_cast<uint32_t>(m_round) >= getMaxRound() || isSideWipedOut();
}

bool CBattle::isSideWipedOut() const
{
    return m_sideOne->isAllDie() || m_sideTwo->isAllDie();
}

std::string CBattle::getProperty(const std::string& key) const
{
    const auto property = m_properties.find(key);
    return property != m_properties.end() ? property->second : std::string();
}

void CBattle::raiseTiming(SkillEffectTimingType timing)
{
    // No attacker or target exists at these timings, so effects raised from here get null for
    // both.
    const BattleContext context{this, nullptr, nullptr};
    m_sideOne->onSkillTiming(timing, context, 0);
    m_sideTwo->onSkillTiming(timing, context, 0);
}

void CBattle::beforeFight()
{
    reportEvent(FightEventType::FightStart);
    reportEvent(FightEventType::EffectDispatchStart);
    // Both sides must have dispatched before FightStart is raised, or side one's effects would act
    // before side two's had found their targets.
    m_sideOne->dispatchEffect(*this);
    m_sideTwo->dispatchEffect(*this);
    reportEvent(FightEventType::EffectDispatchEnd);
    raiseTiming(SkillEffectTimingType::FightStart);
}

void CBattle::beforeRound()
{
    reportEvent(FightEventType::RoundStart);
    raiseTiming(SkillEffectTimingType::RoundStart);
}

void CBattle::onRound()
{
    ActingQueue queue;
    for (const SidePtr& side : {m_sideOne, m_sideTwo}) {
        // One by one: inserting a range hints at the end, which need not build the same tree.
        for (const UnitPtr& unit : side->getAttackers()) {
            queue.insert(unit);
        }
    }

    for (int bout = 0; bout < kMostBoutsPerRound && !queue.empty(); ++bout) {
        // Takes all units as fast as the last one. Speeds of 30, 20 and 20 give a bout of one
        // unit, then a bout of two in shuffled order.
        const auto [first, last] = queue.equal_range(*queue.rbegin());
        // Speeds that changed since insertion can leave the tree unsorted and the range empty.
        // Without this exit the loop would go on without removing the group it meant to play.
        if (first == last) {
            break;
        }
        UnitList group(first, last);
        shuffle(group);
        onBout(group);

        // Erases by iterator, not by speed, so units whose speed changed during the bout still
        // leave the queue and get no second turn.
        queue.erase(first, last);
        std::erase_if(queue, [](const UnitPtr& unit) { return !unit->isAlive(); });
        if (isSideWipedOut()) {
            break;
        }
    }
}

void CBattle::onBout(const UnitList& units)
{
    reportEvent(FightEventType::BoutStart);
    for (const UnitPtr& unit : units) {
        // A unit killed earlier in the same bout loses its turn.
        if (unit->isAlive()) {
            takeTurn(unit);
        }
    }
    reportEvent(FightEventType::BoutEnd);
}

void CBattle::afterRound()
{
    reportEvent(FightEventType::RoundEnd);
    m_sideOne->afterRound();
    m_sideTwo->afterRound();
}

void CBattle::afterFight()
{
    // Summoned soldiers still count towards the victory.
    checkBattleVictory(m_type);
    m_sideOne->afterFight();
    m_sideTwo->afterFight();
    reportEvent(FightEventType::FightEnd);
}

void CBattle::checkBattleVictory(BattleType type)
{
    if (weighsLostShare(type)) {
        checkPveVictory();
    } else {
        checkDefaultBattleVictory();
    }
}

void CBattle::checkDefaultBattleVictory()
{
    // If both sides are wiped out, the defenders win. If both survive, losses of 300 against 500
    // give side one the victory, and 500 against 500 do not.
    m_sideOneWon =
        !m_sideOne->isAllDie() && (m_sideTwo->isAllDie() || m_sideOne->getPowerLoss() < m_sideTwo->getPowerLoss());
}

void CBattle::checkPveVictory()
{
    const std::optional<int64_t> lostShare = pveLostShare();
    if (!lostShare) {
        // Without a share to weigh, survival alone decides: attackers still standing win against
        // defenders who are all gone.
        m_sideOneWon = !m_sideOne->isAllDie();
        return;
    }
    m_sideOneWon = *lostShare > int64_t{m_config.pveWinRate};
}

std::optional<int64_t> CBattle::pveLostShare() const
{
    const uint32_t initial = m_sideTwo->getInitArmyAmount();
    const uint32_t left = m_sideTwo->getArmyAmount();
    if (m_sideOne->isAllDie() || initial == 0 || left == 0) {
        return std::nullopt;
    }
    const float lostShare = 1.0f - static_cast<float>(left) / static_cast<float>(initial);
    // With 750 of 1000 soldiers left the share is 0.25, or 2500. More soldiers than at the start,
    // as after a summons, make it negative, so the type must be signed.
    return saturate<int64_t>(lostShare * static_cast<float>(kFullRate));
}

void CBattle::reportEvent(FightEventType event, const UnitPtr& unit) const
{
    if (m_recorder != nullptr) {
        m_recorder->onFightEvent(*this, event, unit);
    }
}

void CBattle::reportResult(const ResultSource& source, const UnitPtr& unit, ResultValues values) const
{
    if (m_recorder != nullptr) {
        reportResults(source, {{unit, values}});
    }
}

void CBattle::reportResults(const ResultSource& source, const ResultList& results) const
{
    if (m_recorder != nullptr) {
        m_recorder->onResult(source.timing, *this, source.caster, results, source.effect,
                             static_cast<int>(source.index));
    }
}

} // namespace battle
