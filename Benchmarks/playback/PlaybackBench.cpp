#include "Benchmarks/Bounds.h"
#include "Benchmarks/Heap.h"
#include "Engine/io/FileSystem.h"
#include "Engine/scene/Director.h"
#include "UI/framework/UIManager.h"
#include "base/core/DancerManager.h"
#include "base/core/EventManager.h"
#include "battle/fight/BattleRecorderInterface.h"
#include "battle/fight/CBattle.h"
#include "battle/record/BattleRecordPlayer.h"
#include "battle/units/CFightSide.h"
#include "config/text/TextConfigManager.h"
#include "playback/events/PlaybackEvents.h"
#include "playback/stage/DancerManagerChannel.h"
#include "playback/stage/VideoBattleManager.h"
#include "playback/worker/BattleInterface.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace battle;

/// Five heroes a side, each with its soldiers, skills, two souls and a piece of equipment.
BattleRecord fiveASide()
{
    const auto muster = [](FightCampType camp, uint64_t player, uint32_t firstKind) {
        constexpr uint32_t kKinds = 8;
        constexpr uint32_t kSoldiers = 5000;
        BattleRecord::Group group;
        group.roles.push_back({player, "Lord", "", {4, 5}, {3032}});
        for (uint32_t i = 0; i < 5; ++i) {
            const uint32_t kind = (firstKind + i) % kKinds;
            const BattleRecord::Hero::HeroEquip equip{{3, 100008, {5005}}};
            group.heroArmies.push_back({{{camp, player, 1, 1001 + kind}, 3, 8, 3, {{3, 3}, {3, 4}}, kSoldiers, {equip}},
                                        {{camp, player, 1, 1 + kind}, 3, kSoldiers, {3, 3, 3, 3}},
                                        {5343}});
        }
        return group;
    };
    BattleRecord record;
    record.battleType = BattleType::City;
    record.battleSeed = 4242;
    record.attackers = muster(FightCampType::Attacker, 1, 0);
    record.defenders = muster(FightCampType::Defender, 2, 3);
    return record;
}

/// The translation of a whole fight into video events, the fight itself included; nothing is shown.
void TranslateFiveASideFight(benchmark::State& state)
{
    bench::baseline("TranslateTheLargestBattle");
    const BattleRecord record = fiveASide();
    BattleInterface translator;
    size_t events = 0;
    translator.setCallbackFunction(
        [&](const Core::DancerID&, uint32_t, const Core::DataStream&, uint8_t) { ++events; });
    for (auto _ : state) {
        state.PauseTiming();
        const auto battle = BattleRecordPlayer::makeBattle(record);
        translator.setSnapshot(VideoBattleManager::takeSnapshot(*battle));
        translator.onBegin();
        events = 0;
        state.ResumeTiming();
        battle->fight(&translator);
    }
    state.counters["events"] = static_cast<double>(events);
}
BENCHMARK(TranslateFiveASideFight)->Unit(benchmark::kMillisecond);

/// Players and the hero armies each brings, in the order of the record.
using Owners = std::vector<std::pair<size_t, size_t>>;

/// The text of a record whose sides bring these players' armies.
std::string recordText(const Owners& attackers, const Owners& defenders)
{
    std::string text = R"({"id":"largest","version":1,"battle_type":1,"battle_seed":24680,"battle_round":12,)"
                       R"("battle_id":-1,"monster_id":-1)";
    for (const auto& [side, camp] : {std::pair{"attackers", 1}, std::pair{"defenders", 2}}) {
        text += std::string(",\"") + side + "\":{\"roles\":[],\"towers\":[],\"traps\":[],\"hero_armies\":[";
        bool first = true;
        for (const auto& [player, heroes] : camp == 1 ? attackers : defenders) {
            for (size_t hero = 0; hero < heroes; ++hero) {
                const std::string common = "\"camp_type\":" + std::to_string(camp) +
                                           ",\"oid\":" + std::to_string(camp * 1000 + static_cast<int>(player)) +
                                           ",\"qid\":" + std::to_string(hero);
                text += first ? "" : ",";
                first = false;
                text += "{\"hero\":{" + common + ",\"id\":" + std::to_string(1001 + hero % 5) +
                        ",\"star\":3,\"level\":6,\"skill_level\":2,\"max_army_amount\":700,\"slots\":[],"
                        "\"equips\":[]},\"army\":{" +
                        common + ",\"id\":" + std::to_string(1 + hero % 5) +
                        ",\"level\":2,\"amount\":700,\"skill_levels\":[2,2,1]},\"vecHeroEffect\":[]}";
            }
        }
        text += "]}";
    }
    return text + "}";
}

/// The text of a record as large as the video takes: a rally of the most players, each with a queue of heroes,
/// against a city with all its own queues and the most reinforcements.
std::string largestRecordText()
{
    const BattleRecord::Limits limits = VideoBattleManager::recordLimits();
    const size_t queue = limits.heroArmiesPerSide / limits.playersPerSide;
    // The attackers: every player of the rally with one queue. The defenders: the city's own queues, then a queue of
    // each reinforcement, as many as the side holds.
    Owners attackers;
    for (size_t player = 0; player < limits.playersPerSide; ++player)
        attackers.emplace_back(player, queue);
    Owners defenders{{0, limits.heroArmiesPerPlayer}};
    size_t left = limits.heroArmiesPerSide - limits.heroArmiesPerPlayer;
    for (size_t player = 1; player < limits.playersPerSide && left > 0; ++player) {
        defenders.emplace_back(player, std::min(queue, left));
        left -= std::min(queue, left);
    }
    return recordText(attackers, defenders);
}

/// A crowd beyond what the tables let a side hold: `perSide` hero armies a side, five to a player.
std::string crowdText(size_t perSide)
{
    constexpr size_t kQueue = 5;
    Owners players;
    for (size_t player = 0; player * kQueue < perSide; ++player)
        players.emplace_back(player, std::min(kQueue, perSide - player * kQueue));
    return recordText(players, players);
}

/// The translation of the largest record that the video takes, the fight included; nothing is shown.
void TranslateTheLargestBattle(benchmark::State& state)
{
    bench::bound(bench::kCpuMsAnIteration, bench::AtMost, 1000, bench::Time);
    BattleRecordPlayer player;
    if (player.init(largestRecordText(), VideoBattleManager::recordLimits()) != 1)
        return state.SkipWithError("the largest record is refused");
    BattleInterface translator;
    size_t events = 0;
    translator.setCallbackFunction(
        [&](const Core::DancerID&, uint32_t, const Core::DataStream&, uint8_t) { ++events; });
    for (auto _ : state) {
        state.PauseTiming();
        BattleRecordPlayer fresh;
        fresh.init(largestRecordText(), VideoBattleManager::recordLimits());
        translator.setSnapshot(VideoBattleManager::takeSnapshot(*fresh.getBattle()));
        translator.onBegin();
        events = 0;
        state.ResumeTiming();
        fresh.play(&translator);
    }
    const size_t armies = player.getBattle()->getSideOne()->getUnits().size();
    state.counters["events"] = static_cast<double>(events);
    state.counters["units a side"] = static_cast<double>(armies);
}
BENCHMARK(TranslateTheLargestBattle)->Iterations(3)->Unit(benchmark::kMillisecond);

/// The stage that a video plays on without a screen, on the virtual clock: the director, the UI, the texts that the
/// game reads once logged in (the pop-ups and banners name them) and the playback's channel. It counts the results
/// shown.
class VideoStage {
public:
    VideoStage()
    {
        engine::DisplayOptions options;
        options.virtualClock = true;
        m_director.start(options);
        m_director.runScene(engine::create<engine::Node>());
        UIManager::singleton()->initialize(m_director.getRunningScene());
        TextConfigManager::singleton()->initialize();
        TextConfigManager::singleton()->initFromFile(TextConfigManager::eConfigFileType::Main,
                                                     E_LANGUAGE_TYPE::English);
        Core::EventManager::singleton()->addNamedChannel(playback::kPlaybackChannelID,
                                                         DancerManagerChannel::singleton());
        VideoBattleManager::singleton()->onRegisterTutorialEvent(this, playback::kShowResult,
                                                                 [this](const Core::DancerID&, Core::DataStream&) {
                                                                     ++results;
                                                                     return false;
                                                                 });
    }
    ~VideoStage()
    {
        VideoBattleManager::singleton()->onUnregisterTutorialEvent(this, playback::kShowResult);
        m_director.shutDown();
    }
    VideoStage(const VideoStage&) = delete;
    VideoStage& operator=(const VideoStage&) = delete;

    int results = 0;

private:
    engine::Director& m_director = engine::Director::instance();
};

/// The calling thread's processor time in milliseconds: what a frame costs, without the time that the machine's other
/// work took the processor away from it.
double threadMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// A whole video played without a screen on the virtual clock, each frame as the stage runs it: the dancers, then
/// the event queue. The worker is a real thread, and the time a frame spends waiting for it is not counted.
void playWholeVideo(benchmark::State& state, const std::function<std::string()>& recordText)
{
    // The target holds for a round's steady state, the idle frames; a frame that shows an event, takes a fallen card
    // off or brings one on builds what it needs (the scene, a side's cards and panel, an effect) once, and is
    // reported apart with no target.
    bench::bound("worst idle frame cpu ms", bench::AtMost, 2, bench::Time);
    bench::bound("allocating idle frames", bench::AtMost, 0, bench::Count);
    VideoStage stage;
    int& results = stage.results;
    auto& director = engine::Director::instance();
    Core::DancerManager* const dancers = Core::DancerManager::singleton();
    VideoBattleManager* const video = VideoBattleManager::singleton();
    const std::string text = recordText();

    // Allocations of the main thread in idle frames, by who made them: the engine's frame, the dancers' update, the
    // event queue.
    double engineAllocations = 0;
    double dancerAllocations = 0;
    double queueAllocations = 0;
    double worstMs = 0;
    double totalMs = 0;
    double worstIdleMs = 0;
    double worstIdleCpuMs = 0;
    double totalIdleMs = 0;
    double worstEventMs = 0;
    size_t frames = 0;
    size_t idleFrames = 0;
    size_t allocatingIdleFrames = 0;
    size_t cardFrames = 0;
    size_t allocatingBeforeLastVideo = 0;
    std::vector<Core::Dancer*> before;
    std::vector<Core::Dancer*> after;
    for (auto _ : state) {
        allocatingBeforeLastVideo = allocatingIdleFrames;
        results = 0;
        video->setRecordText(text);
        video->beginPlayVedio();
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(300);
        while ((results == 0 || video->isWorkerRunning()) && std::chrono::steady_clock::now() < giveUp) {
            // A frame in which the worker is still producing is only a wait: it is not measured.
            if (video->pendingReports() == 0 && video->queuedEvents() == 0) {
                std::this_thread::yield();
                director.stepFrame();
                continue;
            }
            const uint64_t dispatched = video->dispatchedEvents();
            const bool workerWaited = video->isWorkerWaiting();
            const uint64_t batch = video->batchSerial();
            before.clear();
            dancers->getAllDancers(before);
            const size_t allocations = threadAllocationCount();
            const auto start = std::chrono::steady_clock::now();
            const double startCpu = threadMilliseconds();
            director.stepFrame();
            const size_t afterEngine = threadAllocationCount();
            dancers->update(1.0F / 30);
            const size_t afterDancers = threadAllocationCount();
            video->update(1.0F / 30);
            const size_t afterQueue = threadAllocationCount();
            const double cpuMs = threadMilliseconds() - startCpu;
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            // A fallen card that leaves the stage is dropped in that frame, and its side re-forms: the cards move up
            // and the reserves panel is built anew. A card that comes on in place of the fallen one is built in the
            // frame that it comes in, and may take the fallen one's id.
            after.clear();
            dancers->getAllDancers(after);
            const auto anyMissing = [](const std::vector<Core::Dancer*>& these, const std::vector<Core::Dancer*>& in) {
                return std::any_of(these.begin(), these.end(), [&](const Core::Dancer* dancer) {
                    return std::find(in.begin(), in.end(), dancer) == in.end();
                });
            };
            const bool changesCards = anyMissing(after, before) || anyMissing(before, after);
            // The steady state of a round: frames that show nothing new while the batch's animations run, the worker
            // waiting at their start and end. A report that the frame makes may let the worker translate its next
            // batch meanwhile: what it allocates then is the worker's, not the frame's, so only this thread's count.
            const bool showsEvent = video->dispatchedEvents() != dispatched;
            if (showsEvent || changesCards)
                worstEventMs = std::max(worstEventMs, ms);
            cardFrames += !showsEvent && changesCards ? 1 : 0;
            // The worker waits on the same batch at the frame's start and end. A frame that reports its batch's last
            // show lets the worker go on; on a busy machine the worker may translate the next batch and wait on it
            // before this thread looks again, and the frame that ended the batch, with what it builds, would pass
            // for idle.
            const bool sameBatch = video->batchSerial() == batch;
            if (!showsEvent && !changesCards && workerWaited && video->isWorkerWaiting() && sameBatch) {
                ++idleFrames;
                worstIdleMs = std::max(worstIdleMs, ms);
                worstIdleCpuMs = std::max(worstIdleCpuMs, cpuMs);
                totalIdleMs += ms;
                allocatingIdleFrames += afterQueue != allocations ? 1 : 0;
                engineAllocations += static_cast<double>(afterEngine - allocations);
                dancerAllocations += static_cast<double>(afterDancers - afterEngine);
                queueAllocations += static_cast<double>(afterQueue - afterDancers);
            }
            worstMs = std::max(worstMs, ms);
            totalMs += ms;
            ++frames;
        }
        if (results == 0)
            state.SkipWithError("the video hangs");
        video->exitPlay();
    }
    state.counters["idle allocs engine"] = engineAllocations;
    state.counters["idle allocs dancers"] = dancerAllocations;
    state.counters["idle allocs queue"] = queueAllocations;
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["frame ms"] = frames != 0 ? totalMs / static_cast<double>(frames) : 0;
    state.counters["worst frame ms"] = worstMs;
    state.counters["idle frame ms"] = idleFrames != 0 ? totalIdleMs / static_cast<double>(idleFrames) : 0;
    state.counters["worst idle frame ms"] = worstIdleMs;
    // The same frame on the main thread's own clock, which the machine's load does not stretch.
    state.counters["worst idle frame cpu ms"] = worstIdleCpuMs;
    state.counters["worst event frame ms"] = worstEventMs;
    state.counters["idle frames"] = static_cast<double>(idleFrames);
    state.counters["card frames"] = static_cast<double>(cardFrames);
    state.counters["allocating idle frames"] = static_cast<double>(allocatingIdleFrames);
    // The loading of each video makes what its rounds show; the last one also finds the layouts read before.
    state.counters["allocating idle frames last video"] =
        static_cast<double>(allocatingIdleFrames - allocatingBeforeLastVideo);
    state.SetLabel("event frames apart, no target");
}

void WholeVideoFrame(benchmark::State& state)
{
    playWholeVideo(state, [] { return engine::FileSystem::instance().read("battles/melee.json").value_or(""); });
}
BENCHMARK(WholeVideoFrame)->Iterations(2)->Unit(benchmark::kMillisecond);

/// The largest record that the video takes, played as the melee is.
void WholeVideoOfTheLargestBattle(benchmark::State& state)
{
    playWholeVideo(state, largestRecordText);
}
BENCHMARK(WholeVideoOfTheLargestBattle)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The main thread's work per event shown over a whole video of `perSide` hero armies a side: the time of the frames
/// that show events, divided by the events they show, in microseconds, on the wall clock and on the thread's own.
struct EventCost {
    double wall = 0;
    double processor = 0;
};

EventCost eventMicroseconds(VideoStage& stage, size_t perSide)
{
    auto& director = engine::Director::instance();
    Core::DancerManager* const dancers = Core::DancerManager::singleton();
    VideoBattleManager* const video = VideoBattleManager::singleton();
    video->setLimitsForMeasurement(BattleRecord::Limits{});
    video->setRecordText(crowdText(perSide));
    stage.results = 0;
    video->beginPlayVedio();
    double microseconds = 0;
    double processorMilliseconds = 0;
    uint64_t events = 0;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(900);
    while ((stage.results == 0 || video->isWorkerRunning()) && std::chrono::steady_clock::now() < giveUp) {
        if (video->pendingReports() == 0 && video->queuedEvents() == 0) {
            std::this_thread::yield();
            director.stepFrame();
            continue;
        }
        const uint64_t dispatched = video->dispatchedEvents();
        const auto start = std::chrono::steady_clock::now();
        const double startProcessor = threadMilliseconds();
        director.stepFrame();
        dancers->update(1.0F / 30);
        video->update(1.0F / 30);
        const double spentProcessor = threadMilliseconds() - startProcessor;
        const double spent =
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        if (const uint64_t shown = video->dispatchedEvents() - dispatched; shown != 0) {
            microseconds += spent;
            processorMilliseconds += spentProcessor;
            events += shown;
        }
    }
    video->exitPlay();
    video->setLimitsForMeasurement(std::nullopt);
    if (events == 0)
        return {};
    const auto count = static_cast<double>(events);
    return {microseconds / count, processorMilliseconds * 1e3 / count};
}

/// The same battle of 100, 250 and 500 hero armies a side, beyond what the tables let a side hold: an event's work on
/// the main thread should not grow with the armies that it does not touch.
void VideoEventCostByArmies(benchmark::State& state)
{
    bench::bound("500 to 100", bench::AtMost, 1.6, bench::Time);
    VideoStage stage;
    constexpr size_t kSizes[] = {100, 250, 500};
    EventCost perEvent[std::size(kSizes)] = {};
    for (auto _ : state) {
        for (size_t i = 0; i < std::size(kSizes); ++i)
            perEvent[i] = eventMicroseconds(stage, kSizes[i]);
    }
    for (size_t i = 0; i < std::size(kSizes); ++i)
        state.counters["us per event, " + std::to_string(kSizes[i]) + " a side"] = perEvent[i].wall;
    state.counters["500 to 100"] = perEvent[0].wall != 0 ? perEvent[2].wall / perEvent[0].wall : 0;
    // The same ratio on the main thread's own clock, which the machine's load does not stretch.
    state.counters["500 to 100 cpu"] = perEvent[0].processor != 0 ? perEvent[2].processor / perEvent[0].processor : 0;
}
BENCHMARK(VideoEventCostByArmies)->Iterations(1)->Unit(benchmark::kSecond);

/// Passes the battle's reports on to a translator and adds up the processor time spent in it.
class TimedTranslator : public BattleRecorderInterface {
public:
    explicit TimedTranslator(BattleInterface& translator) : m_translator(translator) {}

    void onFightEvent(const CBattle& battle, FightEventType event, const UnitPtr& unit) override
    {
        timed([&] { m_translator.onFightEvent(battle, event, unit); });
    }
    void onEffectDispatch(const CBattle& battle, const CSkillEffect& effect, const UnitPtr& caster,
                          const UnitList& targets) override
    {
        timed([&] { m_translator.onEffectDispatch(battle, effect, caster, targets); });
    }
    void onResult(SkillEffectTimingType timing, const CBattle& battle, const UnitPtr& caster, const ResultList& results,
                  const CSkillEffect* effect, int value) override
    {
        timed([&] { m_translator.onResult(timing, battle, caster, results, effect, value); });
    }

    double milliseconds = 0;

private:
    template <class Work>
    void timed(Work work)
    {
        const double start = threadMilliseconds();
        work();
        milliseconds += threadMilliseconds() - start;
    }

    BattleInterface& m_translator;
};

/// The translator's processor time per event it makes over a whole battle of `players` players a side with a queue of
/// 25 heroes each, in microseconds; 0 when the record is refused or makes too few events.
double translationMicroseconds(size_t players, uint64_t& events)
{
    constexpr size_t kHeroes = 25;
    Owners side;
    for (size_t player = 0; player < players; ++player)
        side.emplace_back(player, kHeroes);
    BattleRecordPlayer record;
    if (record.init(recordText(side, side)) != 1)
        return 0;
    BattleInterface translator;
    events = 0;
    translator.setCallbackFunction(
        [&](const Core::DancerID&, uint32_t, const Core::DataStream&, uint8_t) { ++events; });
    translator.setSnapshot(VideoBattleManager::takeSnapshot(*record.getBattle()));
    translator.onBegin();
    TimedTranslator timed(translator);
    record.play(&timed);
    if (events <= players * kHeroes)
        return 0;
    return timed.milliseconds * 1e3 / static_cast<double>(events);
}

/// The translator's work for one event, with 250 and with 500 hero armies a side: it should not grow with the armies,
/// as it would if a step went over all of them. The best of three runs of each, by turns, so that a machine that grows
/// busier meanwhile slows both alike.
void TranslationEventCostByArmies(benchmark::State& state)
{
    bench::bound("500 to 250", bench::AtMost, 1.6, bench::Time);
    constexpr size_t kPlayers[] = {10, 20};
    double best[std::size(kPlayers)] = {};
    uint64_t events[std::size(kPlayers)] = {};
    for (auto _ : state) {
        for (int run = 0; run < 3; ++run) {
            for (size_t i = 0; i < std::size(kPlayers); ++i) {
                const double microseconds = translationMicroseconds(kPlayers[i], events[i]);
                if (microseconds == 0)
                    return state.SkipWithError("a crowd's record is refused or makes too few events");
                best[i] = run == 0 ? microseconds : std::min(best[i], microseconds);
            }
        }
    }
    for (size_t i = 0; i < std::size(kPlayers); ++i) {
        const std::string armies = std::to_string(kPlayers[i] * 25) + " a side";
        state.counters["us per event, " + armies] = best[i];
        state.counters["events, " + armies] = static_cast<double>(events[i]);
    }
    state.counters["500 to 250"] = best[0] != 0 ? best[1] / best[0] : 0;
}
BENCHMARK(TranslationEventCostByArmies)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
