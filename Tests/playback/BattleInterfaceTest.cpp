/*
 * Checks how BattleInterface turns a fight into playback events: which ones it sends, to whom, in
 * what order and where it waits. Translation plays whole records; the record player calls the
 * translator, whose send callback fills m_sent and whose wait callback notes the batch ends.
 * TranslatorRules builds cards by hand and calls single steps of the translator, to reach rules
 * that a record might not touch. In both, the callbacks have to be set before the fight begins,
 * since nothing sent earlier is kept.
 */
#include "playback/worker/BattleInterface.h"
#include "Engine/io/FileSystem.h"
#include "Tests/support/TestFiles.h"
#include "battle/fight/CBattle.h"
#include "battle/record/BattleRecordPlayer.h"
#include "battle/units/CFightArmy.h"
#include "battle/units/CFightHero.h"
#include "battle/units/CFightSide.h"
#include "playback/events/PlaybackEvents.h"
#include "playback/stage/VideoBattleManager.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

using namespace playback;

namespace {

// One event as it left the translator, kept so that a test can look at the order after the fight
// is over.
struct Sent {
    Core::DancerID target;
    uint32_t id = 0;
    Core::DataStream payload;
    // Stays 0 in the TranslatorRules tests, whose callback does not pass it on.
    uint8_t report = 0;
};

/// Plays a record through a translator of its own and keeps every event, with where each batch ended.
class Translation : public testing::Test {
protected:
    // Runs before each test; a test that sets wait functions of its own replaces the ones given
    // here, and with them the filling of m_batchEnds.
    void SetUp() override
    {
        m_translator.setCallbackFunction(
            [this](const Core::DancerID& target, uint32_t id, const Core::DataStream& p, uint8_t report) {
                m_sent.push_back({target, id, Core::DataStream(p, false), report});
            });
        // A batch end is the number of events sent by then, so the value 6 means that a wait came
        // after the sixth event. Waits with nothing sent between them fall together in the set.
        m_translator.setWaitFunctions([this] { m_batchEnds.insert(m_sent.size()); }, {});
    }

    // Plays one record to its end before it returns, so the tests can read m_sent right
    // afterwards. An unreadable record is noted as a failure and gives 0; ASSERT cannot be used
    // here, because it needs a function that returns void.
    int play(const std::string& name)
    {
        // A missing file becomes an empty text, which then has to be turned down by init below.
        const std::string text = engine::FileSystem::instance().read("battles/" + name + ".json").value_or("");
        m_player = std::make_unique<battle::BattleRecordPlayer>();
        if (m_player->init(text) != 1) {
            ADD_FAILURE() << name << " does not read";
            return 0;
        }
        // The snapshot comes from the battle after init has built it and before play changes it,
        // so it describes the starting state.
        m_translator.setSnapshot(VideoBattleManager::takeSnapshot(*m_player->getBattle()));
        m_translator.onBegin();
        return m_player->play(&m_translator);
    }

    // The ids of the events from the first index up to, but not including, the second. The range
    // is cut at the end of m_sent, so too few events give a shorter list and a failed comparison
    // instead of a read past the end.
    std::vector<uint32_t> ids(size_t from, size_t to) const
    {
        std::vector<uint32_t> out;
        for (size_t i = from; i < to && i < m_sent.size(); ++i)
            out.push_back(m_sent[i].id);
        return out;
    }

    // Kept after play returns, because tests ask its battle for the final round. The next play
    // replaces it, while the translator stays the same.
    std::unique_ptr<battle::BattleRecordPlayer> m_player;
    BattleInterface m_translator;
    std::vector<Sent> m_sent;
    std::set<size_t> m_batchEnds;
};

/// Every record that the content holds.
std::vector<std::string> sampleBattles()
{
    std::vector<std::string> records = TestFiles::sampleRecords();
    // Without this check, an empty list would let the loops over the records pass without testing
    // anything.
    EXPECT_GE(records.size(), 4U);
    return records;
}

TEST_F(Translation, EverySampleBattleOpensItsSceneAndEndsWithTheResultAlone)
{
    for (const std::string& name : sampleBattles()) {
        // One translator and one pair of lists serve all the records, so what the previous battle
        // left has to go before the next one.
        m_sent.clear();
        m_batchEnds.clear();
        play(name);
        // Stops the test before back() and the early indexes are used on a list that is too short.
        ASSERT_GE(m_sent.size(), 8U) << name;
        EXPECT_EQ(ids(0, 6), (std::vector<uint32_t>{kEnterVideo, kCreateScene, kCreateAttackers, kCreateDefenders,
                                                    kPowerChanged, kSceneCreated}))
            << name;
        // Entering the video is a batch by itself, and the five events that build the scene form
        // the next: ends at 1 and 6.
        EXPECT_TRUE(m_batchEnds.contains(1) && m_batchEnds.contains(6)) << name;
        EXPECT_EQ(m_sent.back().id, kShowResult) << name;
        EXPECT_EQ(m_sent.back().target, Core::kBroadcastID) << name;
        // Every event of the translator waits for its show, and says so beside its payload.
        for (const Sent& sent : m_sent)
            EXPECT_EQ(sent.report, 1) << name << " event " << sent.id;
        // Ends at both the last count and the one before it put the result alone in its batch.
        EXPECT_TRUE(m_batchEnds.contains(m_sent.size()) && m_batchEnds.contains(m_sent.size() - 1)) << name;

        // One round banner per round fought, counted up from 1.
        std::vector<int> rounds;
        for (const Sent& sent : m_sent)
            if (sent.id == kRoundStart)
                rounds.push_back(readPayload<RoundStartPayload>(&sent.payload).round);
        // Calling back() on an empty vector is undefined, so the test must not go on without a
        // round.
        ASSERT_FALSE(rounds.empty()) << name;
        // Ties the last banner to the round in which the battle itself stopped, which the counting
        // below could not tell.
        EXPECT_EQ(rounds.back(), m_player->getBattle()->getRound()) << name;
        for (size_t i = 0; i < rounds.size(); ++i)
            EXPECT_EQ(rounds[i], static_cast<int>(i) + 1) << name;
    }
}

// Replays the events in order and keeps the set of cards that are on the field at each moment.
TEST_F(Translation, EveryCardEventGoesToACardOnTheField)
{
    // A card event for a card that is not on the field is lost, and with it its report: the video would hang.
    for (const std::string& name : sampleBattles()) {
        m_sent.clear();
        play(name);
        std::set<Core::DancerID> onField;
        size_t cardEvents = 0;
        for (const Sent& sent : m_sent) {
            if (sent.id == kCardBorn) {
                // The payload names a unit, not an id, so the id is derived in the same way as the
                // targets of later events.
                onField.insert(BattleInterface::getSessionID(readPayload<CardBornPayload>(&sent.payload).unit));
                continue;
            }
            // This event brings several ids onto the field at once, and they count as present from
            // here on.
            if (sent.id == kCastTrumpBorn) {
                for (const Core::DancerID& id : readPayload<CastTrumpBornPayload>(&sent.payload).ids)
                    onField.insert(id);
                continue;
            }
            // Events for the scene or for everyone go to the reserved owner or the playback
            // channel; what remains is meant for a card.
            const bool forACard =
                sent.target.ownerId != Core::kReservedOwnerId && sent.target.ownerId != kPlaybackChannelID.ownerId;
            if (!forACard)
                continue;
            ++cardEvents;
            EXPECT_TRUE(onField.contains(sent.target))
                << name << ": event " << sent.id << " for card " << sent.target.ownerId << "/" << sent.target.id;
            // The card is taken off only after the check above, because the event that sends it
            // away must still find it.
            if (sent.id == kCardBack || sent.id == kCardDead)
                onField.erase(sent.target);
        }
        // Shows that the filter above let enough events through for the check to mean something.
        EXPECT_GT(cardEvents, 10U) << name;
    }
}

TEST_F(Translation, StartsWithEachCardsFullAndCurrentSoldiers)
{
    play("siege");
    int current = 0;
    int full = 0;
    // Hero 1001 of player 101 leads 1200 soldiers, its limit.
    const Core::DancerID hero{101, 1001, 1};
    const auto& live = m_translator.liveAmounts();
    ASSERT_TRUE(live.contains(hero));
    // A card the translator does not know has no soldiers, neither current nor full.
    m_translator.getCardArmyAmount({999, 1, 1}, current, full);
    EXPECT_EQ(current + full, 0);
    // The fifth event of the opening is kPowerChanged. No loss has happened yet, so its change is
    // 0.
    const Sent& power = m_sent.at(4);
    const auto powers = readPayload<PowerPayload>(&power.payload);
    EXPECT_EQ(powers.change, 0);
    EXPECT_GT(powers.attackerFullPower, 0U);
    EXPECT_GE(powers.attackerFullPower, powers.attackerCurrentPower);
    EXPECT_EQ(powers.report, 1);
}

TEST_F(Translation, AJumpSkipsToItsRoundAndRebuildsTheScene)
{
    // Jump as soon as the first round has started: rounds 2 to 4 are not shown, round 5 starts with a new scene.
    bool asked = false;
    // Replaces the wait functions from SetUp, so the batch ends have to be noted here too. The
    // lambda refers to local variables, which is why play must run inside this test.
    m_translator.setWaitFunctions(
        [&] {
            m_batchEnds.insert(m_sent.size());
            // The flag limits the request to the first banner; otherwise the banner of round 3
            // would ask again.
            if (!asked && !m_sent.empty() && m_sent.back().id == kRoundStart) {
                asked = true;
                // Asking twice leaves nothing pending, so the third call is needed for a jump to
                // take place. The return value is 1 for a request that stands and 0 for one
                // withdrawn.
                EXPECT_EQ(m_translator.onJumpToRound(3), 1);
                EXPECT_EQ(m_translator.onJumpToRound(4), 0); // a second request cancels the first
                EXPECT_EQ(m_translator.onJumpToRound(3), 1);
            }
        },
        {});
    play("melee");
    std::vector<int> rounds;
    size_t restartAt = 0;
    for (size_t i = 0; i < m_sent.size(); ++i) {
        if (m_sent[i].id == kRoundStart)
            rounds.push_back(readPayload<RoundStartPayload>(&m_sent[i].payload).round);
        // The opening sends kCreateScene as well; only the scene built after the jump carries
        // restart 1.
        if (m_sent[i].id == kCreateScene && readPayload<CreateScenePayload>(&m_sent[i].payload).restart == 1)
            restartAt = i;
    }
    // Round 2 passes without a banner, and none follows that of round 3.
    EXPECT_EQ(rounds, (std::vector<int>{1, 3}));
    // Index 0 would make restartAt - 1 wrap round to a huge number, as size_t has no sign.
    ASSERT_GT(restartAt, 0U);
    EXPECT_EQ(ids(restartAt - 1, restartAt + 5),
              (std::vector<uint32_t>{kEnterVideo, kCreateScene, kCreateAttackers, kCreateDefenders, kPowerChanged,
                                     kSceneCreated}));
    EXPECT_EQ(m_sent.back().id, kShowResult);
}

// The request is accepted although the fight never reaches round 50, so the rest runs by unseen
// and only the result is shown.
TEST_F(Translation, AJumpPastTheLastRoundStillEndsWithTheResult)
{
    bool asked = false;
    m_translator.setWaitFunctions(
        [&] {
            if (!asked && !m_sent.empty() && m_sent.back().id == kRoundStart)
                asked = m_translator.onJumpToRound(50) == 1;
        },
        {});
    play("duel");
    EXPECT_TRUE(asked);
    EXPECT_EQ(m_sent.back().id, kShowResult);
    EXPECT_EQ(std::count_if(m_sent.begin(), m_sent.end(), [](const Sent& s) { return s.id == kRoundStart; }), 1);
}

TEST_F(Translation, AStopSilencesTheRestOfTheBattle)
{
    m_translator.setWaitFunctions(
        [&] {
            // The stop is asked for at a wait, thus between batches. That the count stays at 21
            // shows that a batch ended there and that nothing, not even the result, was sent
            // later.
            if (m_sent.size() > 20)
                m_translator.onStop();
        },
        {});
    play("siege");
    EXPECT_EQ(m_sent.size(), 21U);
    EXPECT_NE(m_sent.back().id, kShowResult);
}

} // namespace

namespace {

using battle::FightCampType;
using Timing = battle::SkillEffectTimingType;
using Type = battle::SkillEffectType;

/// Hand-made sides for the translator's rules: heroes 1001 and up with their armies, on either side.
class TranslatorRules : public testing::Test {
protected:
    // Makes an army and its hero, links them both ways and adds both to the side that the camp
    // belongs to. The army is returned because the tests use it as attacker, target and caster.
    std::shared_ptr<battle::CFightArmy> addCard(FightCampType camp, uint64_t owner, uint32_t heroId, uint32_t amount)
    {
        auto army = std::make_shared<battle::CFightArmy>(camp, owner, 1, battle::ArmyInfo{1, 1, amount, {}});
        auto hero =
            std::make_shared<battle::CFightHero>(camp, owner, 1, heroId, 1, 1, 0, std::vector<battle::SoulSlot>(),
                                                 amount, std::vector<battle::EquipMiniData>());
        hero->setArmy(army);
        army->setHero(hero);
        auto& side = battle::isDefending(camp) ? m_defenders : m_attackers;
        side.push_back(army);
        side.push_back(hero);
        return army;
    }

    // Built at the first call from the cards added so far and then kept, so a test has to add all
    // its cards before it calls this or start().
    battle::CBattle& theBattle()
    {
        if (!m_battle)
            m_battle = std::make_unique<battle::CBattle>(battle::BattleType::City,
                                                         std::make_shared<battle::CFightSide>(m_attackers),
                                                         std::make_shared<battle::CFightSide>(m_defenders), 7, 0);
        return *m_battle;
    }

    /// Starts the fight as the battle would, without its dispatch phase.
    void start()
    {
        m_translator.setCallbackFunction(
            [this](const Core::DancerID& target, uint32_t id, const Core::DataStream& p, uint8_t) {
                m_sent.push_back({target, id, Core::DataStream(p, false)});
            });
        m_translator.onBegin();
        m_translator.onFightEvent(theBattle(), battle::FightEventType::FightStart, nullptr);
        // The opening events are dropped, so that m_sent holds only what the test itself brings
        // about.
        m_sent.clear();
    }

    // A cast whose caster, only target and only effect are the same card. The rule follows from
    // the skill: 301 gives 30100.
    static BattleInterface::CastSkillStruct selfCast(const battle::UnitPtr& caster, int skill)
    {
        const Core::DancerID id = BattleInterface::getSessionID(caster);
        BattleInterface::CastSkillStruct cast{
            .caster = caster, .casterId = id, .showType = 1, .skillId = skill, .skillLevel = 1, .targets = {id}};
        cast.effects.push_back(
            {.ruleId = skill * 100, .amounts = {{.type = 16, .value = 500}}, .unit = caster, .targetId = id});
        return cast;
    }

    BattleInterface m_translator;
    battle::UnitList m_attackers;
    battle::UnitList m_defenders;
    std::unique_ptr<battle::CBattle> m_battle;
    std::vector<Sent> m_sent;
};

TEST_F(TranslatorRules, SixCastsOfOneSkillOnThemselvesBecomeOneCastOfTheCastTrump)
{
    // Five and six lie on either side of the limit: five casts stay as they are, six become one.
    for (const size_t casters : {5U, 6U}) {
        m_attackers.clear();
        std::vector<battle::UnitPtr> armies;
        for (uint32_t i = 0; i < casters; ++i)
            armies.push_back(addCard(FightCampType::Attacker, 1, 1001 + i, 100));
        auto& record = m_translator.timingRecords()[Timing::Attacking];
        // Clears what the run with five casters left, which would otherwise count towards the six.
        record = {};
        for (const auto& army : armies)
            record.casts.push_back(selfCast(army, 301));
        m_translator._resetInfo();
        // Works on the records as they stand now, so all casts have to be in place before this
        // call.
        m_translator._checkInfoSize();
        if (casters == 5) {
            EXPECT_EQ(record.casts.size(), 5U);
            continue;
        }
        ASSERT_EQ(record.casts.size(), 1U);
        const auto& merged = record.casts.front();
        EXPECT_EQ(merged.casterId, kAttackerCastTrumpID);
        EXPECT_EQ(merged.targets, (std::vector<Core::DancerID>{kAttackerCastTrumpID})) << "its hits go to the trump";
        ASSERT_EQ(merged.effects.size(), 1U);
        EXPECT_EQ(merged.effects.front().targetId, kAttackerCastTrumpID);
        // The merged cast has one effect, but that effect still lists all six units.
        EXPECT_EQ(merged.effects.front().units.size(), 6U);
        EXPECT_EQ(record.count, 1);
    }
}

TEST_F(TranslatorRules, SixEffectsOfOneFamilyBecomeOneGroupEffectWithTheirAmountsCombined)
{
    std::vector<battle::UnitPtr> armies;
    for (uint32_t i = 0; i < 6; ++i)
        armies.push_back(addCard(FightCampType::Defender, 2, 1001 + i, 100));
    auto& record = m_translator.timingRecords()[Timing::RoundStart];
    for (size_t i = 0; i < armies.size(); ++i) {
        // The rules run from 20201 to 20206, close enough to form one family, while 30100 below
        // belongs to another.
        BattleInterface::onEffectStruct effect{.ruleId = 20201 + static_cast<int>(i),
                                               .unit = armies[i],
                                               .targetId = BattleInterface::getSessionID(armies[i])};
        effect.amounts.push_back({.type = 9, .value = -10, .attackerCurrentPower = 50 + i});
        record.effects.push_back(effect);
    }
    record.effects.push_back(
        {.ruleId = 30100, .unit = armies[0], .targetId = BattleInterface::getSessionID(armies[0])});
    m_translator._resetInfo();
    m_translator._checkInfoSize();
    // Seven effects become two: the one of the other family moves to the front and the group is
    // added behind it, under the last of its rules.
    ASSERT_EQ(record.effects.size(), 2U) << "the other family stays";
    EXPECT_EQ(record.effects[0].ruleId, 30100);
    const auto& group = record.effects[1];
    EXPECT_EQ(group.targetId, kDefenderCastTrumpID);
    EXPECT_EQ(group.ruleId, 20206);
    EXPECT_EQ(group.units.size(), 6U);
    ASSERT_EQ(group.amounts.size(), 1U);
    // The values are added up, six times -10, whereas the powers 50 to 55 are not: the smallest
    // one is kept.
    EXPECT_EQ(group.amounts[0].value, -60);
    EXPECT_EQ(group.amounts[0].attackerCurrentPower, 50U) << "losses keep the smaller power";
    // Entry j of casts and effects belong together: a placeholder cast stands beside each effect.
    EXPECT_EQ(record.casts.size(), 2U);
    EXPECT_EQ(record.casts[1].valid, 0);
}

TEST_F(TranslatorRules, PlainHitsChangeTheAmountsAndAreShownOnlyAfterAnAttack)
{
    const auto attacker = addCard(FightCampType::Attacker, 1, 1001, 100);
    const auto defender = addCard(FightCampType::Defender, 2, 1002, 50);
    start();
    const Core::DancerID target = BattleInterface::getSessionID(defender);
    // At a round's start a plain hit is silent, and no card falls below 0.
    m_translator.onResult(Timing::RoundStart, theBattle(), attacker, {{defender, {{Type::Soldiers, -80}}}}, nullptr, 0);
    EXPECT_TRUE(m_translator.timingRecords().empty());
    EXPECT_EQ(m_translator.liveAmounts().at(target).current, 0);
    m_translator.onResult(Timing::RoundStart, theBattle(), attacker, {{defender, {{Type::Soldiers, 30}}}}, nullptr, 0);
    EXPECT_EQ(m_translator.liveAmounts().at(target).current, 30) << "a card at 0 can be raised again";

    // In an attack it is recorded; the same type and value twice is shown once, a guard-only hit as guarded.
    m_translator.onFightEvent(theBattle(), battle::FightEventType::AttackStart, attacker);
    m_translator.onResult(Timing::Attacking, theBattle(), attacker, {{defender, {{Type::Soldiers, -5}}}}, nullptr, 0);
    m_translator.onResult(Timing::Attacking, theBattle(), attacker, {{defender, {{Type::Soldiers, -5}}}}, nullptr, 0);
    // Both hits count, 30 - 5 - 5 = 20, even though only one number is going to be shown.
    EXPECT_EQ(m_translator.liveAmounts().at(target).current, 20);
    const auto& cast = m_translator.timingRecords().at(Timing::Attacking).casts.at(0);
    EXPECT_EQ(cast.skillId, 0);
    EXPECT_EQ(cast.targets, (std::vector<Core::DancerID>{target}));
    ASSERT_EQ(cast.effects.size(), 1U);
    EXPECT_EQ(cast.effects[0].amounts.size(), 1U);
    // The last argument marks the hit as guarded. Its 2 soldiers are still lost, which brings the
    // live amount from 20 to 18.
    m_translator.onResult(Timing::Attacking, theBattle(), attacker, {{defender, {{Type::OverflowLoss, -2}}}}, nullptr,
                          1);
    EXPECT_EQ(m_translator.timingRecords().at(Timing::Attacking).casts.back().guarded,
              (std::vector<Core::DancerID>{target}));

    // The end of the attack sends what was recorded and empties the records; until then the hits
    // exist only in timingRecords and liveAmounts.
    m_translator.onFightEvent(theBattle(), battle::FightEventType::AttackEnd, attacker);
    std::vector<uint32_t> ids;
    for (const Sent& sent : m_sent)
        ids.push_back(sent.id);
    EXPECT_THAT(ids, testing::Contains(kCastSkill));
    EXPECT_THAT(ids, testing::Contains(kSkillEffectOnTarget));
    EXPECT_EQ(ids.front(), kCardBorn) << "cards come on before what is shown on them";
    int current = 0;
    int full = 0;
    m_translator.getCardArmyAmount(target, current, full);
    EXPECT_EQ(current, 18) << "after the flush the shown amounts are the live ones";
    EXPECT_TRUE(m_translator.timingRecords().empty());
}

} // namespace
