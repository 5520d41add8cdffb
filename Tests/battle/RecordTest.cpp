/*
 * Writes battle records as JSON text, has a BattleRecordPlayer build and fight them, and checks
 * the units, the log, the random draws and the result. The helpers nest: marches become hero
 * armies, these join roles and towers in a group, and two groups make a record. The battle is
 * looked at only after init has returned 1. The last two tests take stored sample records and
 * compare whole outcomes, one with and without a recorder, the other across threads.
 */
#include "Engine/io/FileSystem.h"
#include "Tests/battle/BattleTest.h"
#include "Tests/support/TestFiles.h"
#include "battle/BattleRandom.h"
#include "battle/record/BattleRecordPlayer.h"
#include "battle/tables/BattleEnv.h"

#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

namespace battle {
namespace {

using testing::ElementsAre;
using Records = BattleTest;

// One hero with the army it leads. A test names just the fields it changes, and in the order
// below, since designated initialisers must follow the order of declaration.
struct March {
    int camp = 1;
    int64_t owner = 1;
    uint32_t hero = 1;
    uint32_t soldier = 1;
    uint32_t amount = 100;
    // This and equips are pasted between square brackets as they stand, so they must hold ready
    // JSON elements parted by commas. Left empty, they give an empty list.
    std::string heroEffects{};
    std::string equips{};
};

std::string listOf(const std::vector<std::string>& elements)
{
    std::string list;
    for (const std::string& element : elements) {
        // The comma goes before an element once the list has text, so "a" and "b" give [a,b] and
        // no elements give [].
        list += (list.empty() ? "" : ",") + element;
    }
    return "[" + list + "]";
}

std::string heroArmy(const March& march)
{
    // Hero and army carry the same camp, level and owner. The owner is written unsigned, so -5000
    // goes into the text as 18446744073709546616.
    const std::string owner = R"("camp_type":)" + std::to_string(march.camp) + R"(,"level":1,"oid":)" +
                              std::to_string(static_cast<uint64_t>(march.owner));
    return R"({"hero":{)" + owner + R"(,"star":1,"id":)" + std::to_string(march.hero) + R"(,"equips":[)" +
           march.equips + R"(]},"army":{)" + owner + R"(,"id":)" + std::to_string(march.soldier) + R"(,"amount":)" +
           std::to_string(march.amount) + R"(},"vecHeroEffect":[)" + march.heroEffects + "]}";
}

std::string role(int id, const std::string& lordEffects, const std::string& leagueEffects = "")
{
    return R"({"un64PlayerId":)" + std::to_string(id) + R"(,"vecLordEffect":[)" + lordEffects +
           R"(],"vecLeagueEffect":[)" + leagueEffects + "]}";
}

std::string group(const std::vector<March>& marches, const std::vector<std::string>& roles = {},
                  const std::string& towers = "")
{
    std::vector<std::string> heroArmies;
    std::transform(marches.begin(), marches.end(), std::back_inserter(heroArmies), heroArmy);
    return R"({"hero_armies":)" + listOf(heroArmies) + R"(,"roles":)" + listOf(roles) + R"(,"towers":[)" + towers +
           "]}";
}

std::string record(const std::string& attackers, const std::string& defenders)
{
    // The seed is fixed, so a test can expect exact draws and losses.
    return R"({"battle_type":1,"battle_seed":20250,"attackers":)" + attackers + R"(,"defenders":)" + defenders + "}";
}

std::string duel()
{
    // The inner braces are one march with every default: 100 of soldier 1 under hero 1.
    return record(group({{}}), group({{.camp = 17, .owner = 2, .hero = 2, .soldier = 2, .amount = 40}}));
}

// The rates come in the order of the side's units, where each march gives its army and then its
// hero, with towers last.
std::vector<int32_t> attackRates(const SidePtr& side)
{
    std::vector<int32_t> rates;
    for (const UnitPtr& unit : side->getUnits()) {
        rates.push_back(unit->bonus.attackRate);
    }
    return rates;
}

// 100 infantry (army0, hero1) against 40 horses (army2, hero3). Damage is attack^2 x scale / (attack + 100), a hero's
// scale is a tenth of its army, and the speeds order the turns hero1, army2, army0, hero3.
//
//   hit             damage + carried   hit points   killed   carried on
//   hero1  320 x 10   3200               200          16       0
//   army2  225 x 24   5400               100          54       0
//   army0   50 x 46   2300               200          11       100
//   hero3   50 x 1    50                 100          0        50
//   hero1  320 x 4    1280 + 100         200          6        180
//   army2  225 x 7    1575 + 50          100          16       25
//   army0   50 x 30   1500 + 180         200          the last 7
TEST_F(Records, ADuelGoesAsWorkedOutByHand)
{
    BattleRecordPlayer player;
    ASSERT_EQ(player.init(duel()), 1);
    EXPECT_EQ(player.play(&m_log), 1);
    EXPECT_EQ(m_log.take(), R"(fight
  dispatch
  round 1
    bout
      hero1 acts
        hero1 hit @4: army2 soldiers=-16
    bout
      army2 acts
        army2 hit @4: army0 soldiers=-54
    bout
      army0 acts
        army0 hit @4: army2 soldiers=-11
    bout
      hero3 acts
        hero3 hit @4: army0 soldiers=0
  round 2
    bout
      hero1 acts
        hero1 hit @4: army2 soldiers=-6
    bout
      army2 acts
        army2 hit @4: army0 soldiers=-16
    bout
      army0 acts
        army0 hit @4: army2 soldiers=-7
the attackers win
)");
    // Seven hits of four draws each and one draw more make 29. A change in the number of draws
    // would shift every later roll of a record.
    EXPECT_EQ(takeDraws(), 7 * (1 + 3) + 1) << "the last hit overflows and looks for a further target";

    const CFightSide& winners = *player.getBattle()->getSideOne();
    // Each tally agrees with the log as killed, lost and left: army0 kills 11, loses 54 of 100 and
    // keeps 46, then kills 7, loses 16 and keeps 30.
    EXPECT_THAT(winners.getFirstAliveArmy()->getBattleHistory(),
                ElementsAre(RoundTally{11, 54, 46}, RoundTally{7, 16, 30}));
    EXPECT_THAT(winners.findHeroUnit(1, 1, 0)->getBattleHistory(), ElementsAre(16, 6));

    // The second call still returns the first result.
    EXPECT_EQ(player.play(&m_log), 1);
    EXPECT_EQ(m_log.take(), "") << "a battle is fought once";
}

TEST_F(Records, StatusEffectsReachTheGroupsOfTheirRange)
{
    // The roles stand in the opposite order to the marches, so an effect that went by position and
    // not by player id would land on the wrong army.
    const std::string attackers =
        group({{.heroEffects = "1"}, {.camp = 2, .owner = 3, .soldier = 2}, {.camp = 2, .owner = 4, .soldier = 3}},
              {role(4, "", "3,3"), role(3, "2", "3"), role(1, "1,4,6,7,999")});
    const std::string defenders =
        group({{.camp = 17, .owner = 2}, {.camp = 18, .owner = 5}, {.camp = 18, .owner = -5000}}, {role(2, "5,8,9")},
              R"({"camp_type":17,"oid":2})");
    BattleRecordPlayer player;
    ASSERT_EQ(player.init(record(attackers, defenders)), 1);
    // The rates are different powers of two, so each sum tells which effects arrived: 2 + 4 + 16 +
    // 32 for owner 3, whose lord effect alone brings the 2, against 4 + 16 + 32 for owner 4.
    EXPECT_THAT(attackRates(player.getBattle()->getSideOne()),
                ElementsAre(1 + 4 + 16, 1, 2 + 4 + 16 + 32, 0, 4 + 16 + 32, 0));
    EXPECT_THAT(attackRates(player.getBattle()->getSideTwo()), ElementsAre(8, 0, 0, 0, 64, 64, 256));
    EXPECT_EQ(player.getBattle()->getSideTwo()->getUnits().back()->bonus.attackSpeedRate, 256);
}

TEST_F(Records, EquipmentAndCampaignRowsGiveTheirBonuses)
{
    const std::string equips = R"({"equip_id":1,"equip_level":2,"extra_attr":[22]},{"equip_id":2,"equip_level":1})";
    BattleRecordPlayer player;
    ASSERT_EQ(player.init(record(group({{.equips = equips}, {.hero = 2, .equips = equips}}, {role(1, "")}),
                                 group({{.camp = 17, .owner = -20100}}))),
              1);
    const UnitList& attackers = player.getBattle()->getSideOne()->getUnits();
    // Units 1 and 3 are the heroes of the two marches. Both wear the same two pieces, of which the
    // first gives 7 and the second 5.
    EXPECT_EQ(attackers[1]->bonus.attackValue, 7 + 5);
    EXPECT_EQ(attackers[3]->bonus.attackValue, 7) << "the second piece is the first hero's only";
    ASSERT_EQ(attackers[1]->getEffectAddion().size(), 1u);
    EXPECT_THAT(attackers[1]->getEffectAddion()[0].values, ElementsAre(200));

    const FightBonus& enemy = player.getBattle()->getSideTwo()->getUnits()[0]->bonus;
    // The five expected numbers all differ, so two bonuses read into each other's place would
    // show.
    EXPECT_THAT((std::vector{enemy.defenseValue, enemy.hpValue, enemy.attackValue, enemy.defenseRate, enemy.critRate}),
                ElementsAre(1, 2, 3, 4, 0));
}

TEST_F(Records, ABadTextLeavesNoBattle)
{
    // Version 1000001 is refused, while the next test has 1000000 accepted. The others put a
    // string, a negative number or an array where the reader takes something else.
    std::vector<std::string> texts = {R"({"version":1000001})", R"({"attackers":{"towers":[{"level":"5"}]}})",
                                      R"({"attackers":{"traps":[{"amount":-1}]}})", R"({"attackers":[1]})", "[]"};
    // Adds each beginning of a good record, from the empty text to the one that lacks just the
    // closing brace.
    for (size_t length = 0; length < duel().size(); ++length) {
        texts.push_back(duel().substr(0, length));
    }
    BattleRecordPlayer player;
    for (const std::string& text : texts) {
        // A good record goes in before each bad one, so that a battle is there for the failed init
        // to drop. Otherwise play could return 0 merely because nothing had been built yet.
        ASSERT_EQ(player.init(duel()), 1);
        ASSERT_EQ(player.getBattle()->getSideOne()->getUnits().size(), 2u) << "nothing is left of earlier records";
        EXPECT_EQ(player.init(text), 0) << text;
        EXPECT_EQ(player.play(&m_log), 0);
    }
    EXPECT_EQ(m_log.take(), "");
}

TEST_F(Records, OddButReadableRecordsAreFoughtToTheEnd)
{
    const struct {
        std::string text;
        int rounds, result;
    } cases[] = {
        {R"({"version":1000000,"battle_seed":1})", 1, 0},
        {record(
             group({{.hero = 99, .soldier = 99, .heroEffects = "99", .equips = R"({"equip_id":99})"}}, {role(1, "99")}),
             group({{.camp = 17}}, {}, R"({"camp_type":17,"level":40000})")),
         3, 0},
        {record(group({{.soldier = 2, .amount = UINT32_MAX}}), group({{.camp = 17, .amount = UINT32_MAX}})), 1, 1},
        // In each other's camps, both sides attack themselves.
        {record(group({{.camp = 17}}), group({{.camp = 0, .amount = 1}})), 2, 1},
    };
    for (const auto& c : cases) {
        BattleRecordPlayer player;
        // A play without a battle returns 0 as well, so this check is what gives the cases that
        // expect 0 their meaning.
        ASSERT_EQ(player.init(c.text), 1);
        EXPECT_EQ(player.play(&m_log), c.result) << c.text;
        EXPECT_EQ(player.getBattle()->getRound(), c.rounds) << c.text;
    }
}

TEST(SampleRecords, GiveTheSameFightWithAndWithoutARecorder)
{
    ASSERT_TRUE(BattleEnv::instance().isLoaded());
    // The number drawn after the fight is part of the outcome: it differs if a recorder causes one
    // draw more or less, even where both sides end alike.
    const auto outcomeOf = [](BattleRecordPlayer& player, BattleRecorderInterface* recorder) {
        const int result = player.play(recorder);
        const CBattle& battle = *player.getBattle();
        return std::tuple(result, battle::rand(), battle.getSideOne()->dump(), battle.getSideTwo()->dump());
    };
    const std::vector<std::string> records = TestFiles::sampleRecords();
    // With no records found, the loop below would pass without checking anything.
    ASSERT_GE(records.size(), 4U);
    for (const std::string& name : records) {
        // A file that cannot be read becomes an empty text, which init refuses, so the check below
        // fails with the record's name.
        const std::string text = engine::FileSystem::instance().read("battles/" + name + ".json").value_or("");
        BattleRecordPlayer watched;
        BattleRecordPlayer silent;
        // Both battles are built before either is fought, so the second fight must not carry on
        // with the draws where the first one stopped.
        ASSERT_EQ(watched.init(text) + silent.init(text), 2) << name;
        sandbox::BattleLog log;
        EXPECT_EQ(outcomeOf(watched, &log), outcomeOf(silent, nullptr)) << name;
        // Guards against two outcomes that agree because nobody struck.
        EXPECT_THAT(log.take(), testing::HasSubstr(" hit ")) << name;
    }
}

// The video's worker holds its fight at each batch until the screen has shown it. A battle built and fought on another
// thread meanwhile, as the sandbox server does in the game's process, neither waits for it nor changes either fight.
TEST(SampleRecords, AFightHeldByItsRecorderHoldsUpNoFightOnAnotherThread)
{
    ASSERT_TRUE(BattleEnv::instance().isLoaded());
    using Outcome = std::tuple<int, int, std::string, std::string>;
    const std::string text = engine::FileSystem::instance().read("battles/duel.json").value();
    const auto fight = [&text](BattleRecorderInterface* recorder) {
        BattleRecordPlayer player;
        if (player.init(text) != 1)
            return Outcome{};
        const int result = player.play(recorder);
        const CBattle& battle = *player.getBattle();
        return Outcome(result, battle::rand(), battle.getSideOne()->dump(), battle.getSideTwo()->dump());
    };
    // The yardstick for the other two fights, taken before a second thread exists.
    const Outcome alone = fight(nullptr);

    /// Stops the fight at its first event until let go.
    struct Holding : BattleRecorderInterface {
        void onFightEvent(const CBattle&, FightEventType, const UnitPtr&) override
        {
            // True for the first event only. Later events pass without waiting, and the promise is
            // set once, as a second set_value would throw.
            if (std::exchange(first, false)) {
                held.set_value();
                letGo.wait();
            }
        }
        void onEffectDispatch(const CBattle&, const CSkillEffect&, const UnitPtr&, const UnitList&) override {}
        void onResult(SkillEffectTimingType, const CBattle&, const UnitPtr&, const ResultList&, const CSkillEffect*,
                      int) override
        {}
        // Needs no lock, since the worker's fight is the only one that uses this recorder.
        bool first = true;
        std::promise<void> held;
        std::shared_future<void> letGo;
    } holding;
    std::promise<void> letGo;
    // Both futures are set up before the worker starts, because it uses the promises as soon as
    // its first event comes.
    holding.letGo = letGo.get_future().share();
    std::future<void> held = holding.held.get_future();
    Outcome heldOutcome;
    // The outcome may be read only after the join. Nothing may leave the test before then either,
    // as destroying a joinable thread ends the process.
    std::thread worker([&] { heldOutcome = fight(&holding); });
    // From here on the worker stands in the middle of its fight.
    held.wait();

    // The launch policy forces a thread of its own. A deferred call would not start during
    // wait_for and would never be reported as ready.
    std::future<Outcome> other = std::async(std::launch::async, fight, nullptr);
    // The limit turns a fight that blocks on the held one into a failed check instead of a test
    // that hangs.
    const bool otherDone = other.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
    // Let go whether or not the other fight was done, and before any check, so that both threads
    // can finish.
    letGo.set_value();
    worker.join();
    EXPECT_TRUE(otherDone) << "the other fight waited for the held one";
    EXPECT_EQ(other.get(), alone);
    EXPECT_EQ(heldOutcome, alone);
}

} // namespace
} // namespace battle
