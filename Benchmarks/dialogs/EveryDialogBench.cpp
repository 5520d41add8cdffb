#include "Benchmarks/Bounds.h"
#include "Tests/support/game/EveryDialog.h"
#include "Tests/support/game/UiTest.h"
#include "UI/shop/levelup/CBuildingUpTipsUI.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <thread>

// In an executable of its own: it logs in once and leaves the game's singletons set.

namespace {

class EveryDialogInTheCity : public Journey {
public:
    void toCity()
    {
        SetUp();
        enterCity();
    }

private:
    void TestBody() override {}
};

/// With BENCH_PLANT=dialog-sleep-2ms (or 20ms) the town hall's upgrade tips sleep that long as they open, as a
/// dialog that waits on a file or a lock would: what shows that the bounds on the wall clock still fail.
DialogSamples plantedSleep()
{
    const char* plant = std::getenv("BENCH_PLANT");
    const std::string_view name = plant ? plant : "";
    const std::chrono::milliseconds sleep{name == "dialog-sleep-2ms" ? 2 : name == "dialog-sleep-20ms" ? 20 : 0};
    if (sleep.count() == 0)
        return {};
    return {{"CBuildingUpTipsUI", [sleep] {
                 std::this_thread::sleep_for(sleep);
                 CBuildingUpTipsUI::showUI(false, {.type = BuildingType::TownHall, .level = 4});
                 return UiTest::isOpen<CBuildingUpTipsUI>();
             }}};
}

/// Each dialog class, from its show to the end of its first frame, in the open city; a first round fills the caches
/// of layouts, pictures and texts. The five slowest are printed, on the wall clock and on the main thread's own.
void OpenEveryDialogToItsFirstFrame(benchmark::State& state)
{
    bench::bound("worst cpu ms", bench::AtMost, 5, bench::Time);
    bench::bound("worst ms", bench::AtMost, 6, bench::Time);
    bench::bound("worst wait ms", bench::AtMost, 1, bench::Time);
    EveryDialogInTheCity city;
    try {
        city.toCity();
    } catch (const std::exception& error) {
        return state.SkipWithError(error.what());
    }
    const DialogSamples samples = plantedSleep();
    visitEveryDialog(city, samples);
    // Each dialog's best of a few rounds, so that a busy machine's pauses do not count as a dialog's own time: a
    // pause rarely falls on the same dialog in every round, while a wait of the dialog's own comes in each.
    constexpr int kRounds = 5;
    // The wall clock is held without the disk's calls of the game's file reads and writes, which a busy machine's
    // disk stretches many times over (the login screen's writes of the device's settings from 1 to 20 ms): their
    // time is shown apart. A wait is what is left beyond the processor time: a sleep, or a wait on a lock or a thread.
    const auto offTheDisk = [](std::vector<DialogVisit> visits) {
        for (DialogVisit& visit : visits)
            visit.seconds = std::max(visit.seconds - visit.diskSeconds, 0.0);
        return visits;
    };
    const auto waited = [](const DialogVisit& visit) { return std::max(visit.seconds - visit.processorSeconds, 0.0); };
    std::vector<DialogVisit> visits;
    std::vector<double> waits;
    for (auto _ : state) {
        visits = offTheDisk(visitEveryDialog(city, samples));
        waits.clear();
        for (const DialogVisit& visit : visits)
            waits.push_back(waited(visit));
        for (int round = 1; round < kRounds; ++round) {
            const std::vector<DialogVisit> again = offTheDisk(visitEveryDialog(city, samples));
            for (size_t i = 0; i < std::min(visits.size(), again.size()); ++i) {
                visits[i].seconds = std::min(visits[i].seconds, again[i].seconds);
                visits[i].processorSeconds = std::min(visits[i].processorSeconds, again[i].processorSeconds);
                visits[i].diskSeconds = std::min(visits[i].diskSeconds, again[i].diskSeconds);
                waits[i] = std::min(waits[i], waited(again[i]));
            }
        }
        double total = 0;
        for (const DialogVisit& visit : visits)
            total += visit.seconds;
        state.SetIterationTime(total);
    }
    // The main thread's own processor time, the stand-ins' polls left out, is the game's cost; the wall clock adds
    // what the player waits besides, a sleep or a lock, which a busy machine's pauses stretch too. Its bound is the
    // looser one, and the wait beyond the processor time, each dialog's least of the rounds, is held apart.
    const auto slowest = [&](double DialogVisit::*clock) {
        std::vector<DialogVisit> sorted = visits;
        std::ranges::sort(sorted, [&](const DialogVisit& a, const DialogVisit& b) { return a.*clock > b.*clock; });
        for (size_t i = 0; i < std::min<size_t>(5, sorted.size()); ++i)
            std::printf("  %-32s %.3f ms, %.3f ms of processor time\n", sorted[i].name.c_str(), sorted[i].seconds * 1e3,
                        sorted[i].processorSeconds * 1e3);
        return sorted.empty() ? 0 : sorted.front().*clock * 1e3;
    };
    std::printf("  the slowest on the wall clock, less the disk's calls:\n");
    state.counters["worst ms"] = slowest(&DialogVisit::seconds);
    std::printf("  the slowest on the main thread's processor clock:\n");
    state.counters["worst cpu ms"] = slowest(&DialogVisit::processorSeconds);
    const auto longestWait = std::ranges::max_element(waits);
    if (longestWait != waits.end()) {
        const DialogVisit& visit = visits[static_cast<size_t>(longestWait - waits.begin())];
        std::printf("  the longest wait beyond the processor time: %s, %.3f ms\n", visit.name.c_str(),
                    *longestWait * 1e3);
    }
    state.counters["worst wait ms"] = longestWait != waits.end() ? *longestWait * 1e3 : 0;
    const auto longestOnTheDisk = std::ranges::max_element(visits, {}, &DialogVisit::diskSeconds);
    if (longestOnTheDisk != visits.end()) {
        std::printf("  the longest in the disk's calls: %s, %.3f ms\n", longestOnTheDisk->name.c_str(),
                    longestOnTheDisk->diskSeconds * 1e3);
    }
    state.counters["worst disk ms"] = longestOnTheDisk != visits.end() ? longestOnTheDisk->diskSeconds * 1e3 : 0;
    state.counters["dialogs"] = static_cast<double>(visits.size());
    state.SetLabel(
        "the slowest dialog on the main thread's processor clock and on the wall clock, and its longest wait");
}
BENCHMARK(OpenEveryDialogToItsFirstFrame)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
