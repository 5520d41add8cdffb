/*
 * Times whole fights between two mustered sides, at five and at fifty heroes a side. Each timed
 * iteration builds a battle from the same record, with a fixed seed, and fights it without a
 * recorder. One more fight, outside the timing, runs with a counting recorder to supply the
 * rounds, the hits and the time per hit.
 */
#include "Benchmarks/Bounds.h"
#include "battle/fight/CBattle.h"
#include "battle/record/BattleRecordPlayer.h"
#include "battle/tables/BattleEnv.h"

#include <benchmark/benchmark.h>

namespace {

using namespace battle;

/// Goes round the sample heroes and soldiers, each with its skills, two souls and a piece of equipment.
BattleRecord::Group muster(FightCampType camp, uint64_t player, uint32_t heroCount, uint32_t firstKind)
{
    constexpr uint32_t kKinds = 8;
    constexpr uint32_t kSoldiers = 5000;
    BattleRecord::Group group;
    group.roles.push_back({player, "Lord", "", {4, 5}, {3032}});
    for (uint32_t i = 0; i < heroCount; ++i) {
        // The kinds wrap at eight: five defenders starting at 4 get 4, 5, 6, 7, 0, while the
        // attackers start at 0.
        const uint32_t kind = (firstKind + i) % kKinds;
        const BattleRecord::Hero::HeroEquip equip{{3, 100008, {5005}}};
        group.heroArmies.push_back({{{camp, player, 1, 1001 + kind}, 3, 8, 3, {{3, 3}, {3, 4}}, kSoldiers, {equip}},
                                    {{camp, player, 1, 1 + kind}, 3, kSoldiers, {3, 3, 3, 3}},
                                    {5343}});
    }
    return group;
}

struct HitCounter : BattleRecorderInterface {
    void onFightEvent(const CBattle&, FightEventType, const UnitPtr&) override {}
    void onEffectDispatch(const CBattle&, const CSkillEffect&, const UnitPtr&, const UnitList&) override {}
    void onResult(SkillEffectTimingType, const CBattle&, const UnitPtr&, const ResultList&, const CSkillEffect* effect,
                  int) override
    {
        // Only results that come without a skill effect count as hits.
        hits += effect == nullptr ? 1 : 0;
    }

    int hits = 0;
};

/// From the parsed record to the result, building the sides included.
void fullFight(benchmark::State& state)
{
    if (!BattleEnv::instance().isLoaded()) {
        state.SkipWithError("the battle tables did not load");
        return;
    }
    const auto heroCount = static_cast<uint32_t>(state.range(0));
    // Fifty a side is there to show how the fight grows with its heroes.
    if (heroCount == 5)
        bench::bound(bench::kCpuMsAnIteration, bench::AtMost, 0.5, bench::Time);
    BattleRecord record;
    record.battleType = BattleType::City;
    record.battleSeed = 4711;
    record.attackers = muster(FightCampType::Attacker, 1, heroCount, 0);
    record.defenders = muster(FightCampType::Defender, 2, heroCount, 4);

    for (auto _ : state) {
        benchmark::DoNotOptimize(BattleRecordPlayer::makeBattle(record)->fight(nullptr));
    }

    // Counted apart, so that the recorder's work does not enter the measured times.
    HitCounter counter;
    const auto counted = BattleRecordPlayer::makeBattle(record);
    counted->fight(&counter);
    state.counters["rounds"] = counted->getRound();
    state.counters["hits"] = counter.hits;
    // The flags multiply the hits by the iterations, divide by the time and invert: 200 hits in a
    // fight of 0.4 ms show as 2 microseconds per hit.
    state.counters["per hit"] = {static_cast<double>(counter.hits),
                                 benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert};
}

BENCHMARK(fullFight)->ArgName("heroes a side")->Arg(5)->Arg(50)->Unit(benchmark::kMillisecond);

} // namespace
