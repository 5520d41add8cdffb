#include "Benchmarks/Bounds.h"
#include "Benchmarks/HostileGame.h"
#include "UI/dominion/news/DominionInfomationUI.h"
#include "UI/event/ActivityRandDetailUI.h"
#include "UI/event/ActivityUI.h"
#include "base/SSTimer.h"
#include "data/event/CActivityManager.h"
#include "net/messages/activity.h"
#include "net/messages/dominionDetail.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace {

/// A player in the city with the event list and an event's detail open, to whom a hostile server sends the lists of
/// the event screens and the territory news, as full as a frame allows and with numbers that never repeat.
class HostileEventFrames : public HostileGame {
public:
    HostileEventFrames() : HostileGame(std::chrono::minutes(5)) {}

    void openEventScreens()
    {
        if (!ActivityUI::_getDialog())
            ActivityUI::showUI(false, ActivityUI::ShowData{});
        if (!ActivityRandDetailUI::_getDialog()) {
            CActivityManager::singleton()->requestActivityInfoByID(1);
            ActivityRandDetailUI::showUI(false);
            awaitReplies();
        }
        settle();
    }
    /// A frame with nothing sent, in milliseconds.
    double timedStep()
    {
        using Clock = std::chrono::steady_clock;
        const auto start = Clock::now();
        step();
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
    /// The frame that takes the message in and draws, in milliseconds.
    double timedFrame(const sandbox::Frame& frame)
    {
        using Clock = std::chrono::steady_clock;
        server.pushFrame(frame);
        const auto start = Clock::now();
        step();
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }

    uint64_t next = 3'000'000'000;
};

sandbox::Frame cycleEvents(uint64_t& next)
{
    const uint32_t now = SSTimer::getServerTime();
    CMSG_SYNC_CYCLE_ACTION_ID list;
    list.actions.resize(1'310);
    for (SActionInfo& action : list.actions) {
        const auto id = static_cast<uint32_t>(next++);
        action.actionId = id;
        action.startTime = now + 86'400 + id % 40'000;
        action.openSeconds = 3'600 + id % 1'000;
        action.restSeconds = 7'200;
        action.openNoticeMinutes = {id % 600, id % 600 + 1, id % 600 + 2};
        action.closeNoticeMinutes = {id % 50, id % 50 + 1, id % 50 + 2};
    }
    return list.toFrame();
}

sandbox::Frame noticeMinutes(uint64_t& next)
{
    CMSG_SYNC_CYCLE_ACTION_ID list;
    SActionInfo& action = list.actions.emplace_back();
    action.actionId = 1;
    action.startTime = SSTimer::getServerTime() + 30 * 86'400;
    action.openSeconds = 3'600;
    action.restSeconds = 7'200;
    for (int i = 0; i < 16'370; ++i)
        action.openNoticeMinutes.push_back(static_cast<uint32_t>(next++ % 40'000));
    return list.toFrame();
}

/// A detail of one of the sample's events, in turn, with a frame of task kinds, score targets or rank ranges.
sandbox::Frame eventDetail(uint64_t& next, int part)
{
    CMSG_SYNC_CYCLE_ACTION reply;
    reply.actionId = static_cast<uint32_t>(next % 3 + 1);
    reply.score = next;
    reply.rank = next;
    if (part == 0) {
        for (int i = 0; i < 16'358; ++i)
            reply.tasks.push_back(static_cast<uint32_t>(next++ % 16 + 1));
    } else if (part == 1) {
        for (int i = 0; i < 10'900; ++i)
            reply.markAwards.push_back({.mark = static_cast<uint32_t>(next++), .rewards = {}});
    } else {
        for (int i = 0; i < 5'450; ++i, next += 2)
            reply.topAwards.push_back(
                {.rankFrom = static_cast<uint32_t>(next), .rankTo = static_cast<uint32_t>(next + 1), .rewards = {}});
    }
    return reply.toFrame();
}

sandbox::Frame territoryNews(uint64_t& next)
{
    CMSG_DOMINION_LATEST_RETURN news;
    news.news.resize(4'368);
    for (DominionLatestInfo& entry : news.news) {
        entry.entryTag = static_cast<uint16_t>(next);
        entry.time = next++;
        entry.type = DominionLatestType::Victory;
    }
    return news.toFrame();
}

/// The worst and the median frame over a round of frames of one message: the frame that reads it and draws.
void run(benchmark::State& state, const std::function<sandbox::Frame(HostileEventFrames&)>& frame,
         const std::function<void(HostileEventFrames&)>& before = {})
{
    bench::bound("worst frame ms", bench::AtMost, 100, bench::Time);
    HostileEventFrames* const journey = HostileGame::once<HostileEventFrames>(state);
    if (!journey)
        return;
    HostileEventFrames& g = *journey;
    g.openEventScreens();
    std::vector<double> frames;
    for (auto _ : state) {
        if (before)
            before(g);
        const sandbox::Frame sent = frame(g);
        frames.push_back(g.timedFrame(sent));
    }
    std::ranges::sort(frames);
    state.counters["worst frame ms"] = frames.empty() ? 0 : frames.back();
    state.counters["median frame ms"] = frames.empty() ? 0 : frames[frames.size() / 2];
}

void CycleEventsOfNeverRepeatingIds(benchmark::State& state)
{
    run(state, [](HostileEventFrames& g) { return cycleEvents(g.next); });
}
BENCHMARK(CycleEventsOfNeverRepeatingIds)->Iterations(30)->Unit(benchmark::kMillisecond);

void AKnownEventWithAFrameOfNoticeMinutes(benchmark::State& state)
{
    run(state, [](HostileEventFrames& g) { return noticeMinutes(g.next); });
}
BENCHMARK(AKnownEventWithAFrameOfNoticeMinutes)->Iterations(30)->Unit(benchmark::kMillisecond);

void EventDetailOfAFrameOfTaskKinds(benchmark::State& state)
{
    run(state, [](HostileEventFrames& g) { return eventDetail(g.next, 0); });
}
BENCHMARK(EventDetailOfAFrameOfTaskKinds)->Iterations(5)->Unit(benchmark::kMillisecond);

void EventDetailOfAFrameOfScoreTargets(benchmark::State& state)
{
    run(state, [](HostileEventFrames& g) { return eventDetail(g.next, 1); });
}
BENCHMARK(EventDetailOfAFrameOfScoreTargets)->Iterations(10)->Unit(benchmark::kMillisecond);

void EventDetailOfAFrameOfRankRanges(benchmark::State& state)
{
    run(state, [](HostileEventFrames& g) { return eventDetail(g.next, 2); });
}
BENCHMARK(EventDetailOfAFrameOfRankRanges)->Iterations(10)->Unit(benchmark::kMillisecond);

/// A detail of 10,900 score targets, then 5,450 rank ranges, each filled into its tab an award a frame, as the tab
/// asks, for ten seconds.
void EventDetailRewardTabsFilledAnAwardAFrame(benchmark::State& state)
{
    bench::bound("worst frame ms", bench::AtMost, 100, bench::Time);
    HostileEventFrames* const journey = HostileGame::once<HostileEventFrames>(state);
    if (!journey)
        return;
    HostileEventFrames& g = *journey;
    g.openEventScreens();
    std::vector<double> frames;
    for (auto _ : state) {
        for (const int part : {1, 2}) {
            // Another event than the one shown, so that the tabs begin empty.
            while (g.next % 3 + 1 == CActivityManager::singleton()->getCurrentActionId())
                ++g.next;
            frames.push_back(g.timedFrame(eventDetail(g.next, part)));
            ActivityRandDetailUI* const detail = ActivityRandDetailUI::_getDialog();
            if (!detail)
                return state.SkipWithError("the event detail closed");
            if (part == 1)
                detail->onClickMarkReward();
            else
                detail->onClickRankReward();
            for (int frame = 0; frame < 600; ++frame)
                frames.push_back(g.timedStep());
        }
    }
    std::ranges::sort(frames);
    state.counters["worst frame ms"] = frames.empty() ? 0 : frames.back();
    state.counters["median frame ms"] = frames.empty() ? 0 : frames[frames.size() / 2];
}
BENCHMARK(EventDetailRewardTabsFilledAnAwardAFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The news opens on each reply; the player closes it before the next.
void TerritoryNewsOfAFullFrame(benchmark::State& state)
{
    run(
        state, [](HostileEventFrames& g) { return territoryNews(g.next); },
        [](HostileEventFrames& g) {
            DominionInfomationUI::closeUI();
            g.settle();
        });
}
BENCHMARK(TerritoryNewsOfAFullFrame)->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace
