#include "Benchmarks/Bounds.h"
#include "Tests/support/game/EveryDialog.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>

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

/// Each dialog class, from its show to the end of its first frame, in the open city; a first round fills the caches
/// of layouts, pictures and texts. The five slowest are printed, on the wall clock and on the main thread's own.
void OpenEveryDialogToItsFirstFrame(benchmark::State& state)
{
    bench::bound("worst cpu ms", bench::AtMost, 5, bench::Time);
    EveryDialogInTheCity city;
    try {
        city.toCity();
    } catch (const std::exception& error) {
        return state.SkipWithError(error.what());
    }
    visitEveryDialog(city);
    // Each dialog's best of a few rounds, so that a busy machine's pauses do not count as a dialog's own time.
    constexpr int kRounds = 5;
    std::vector<DialogVisit> visits;
    for (auto _ : state) {
        visits = visitEveryDialog(city);
        for (int round = 1; round < kRounds; ++round) {
            const std::vector<DialogVisit> again = visitEveryDialog(city);
            for (size_t i = 0; i < std::min(visits.size(), again.size()); ++i) {
                visits[i].seconds = std::min(visits[i].seconds, again[i].seconds);
                visits[i].processorSeconds = std::min(visits[i].processorSeconds, again[i].processorSeconds);
            }
        }
        double total = 0;
        for (const DialogVisit& visit : visits)
            total += visit.seconds;
        state.SetIterationTime(total);
    }
    // Even the best of five rounds on the wall clock counts the waits of a busy machine: the login screen logs in
    // again, and on a machine that other work keeps busy the renames of its saved login step alone have taken a few
    // milliseconds each. The main thread's own processor time, the stand-ins' polls left out, is the game's cost.
    const auto slowest = [&](double DialogVisit::*clock) {
        std::ranges::sort(visits, [&](const DialogVisit& a, const DialogVisit& b) { return a.*clock > b.*clock; });
        for (size_t i = 0; i < std::min<size_t>(5, visits.size()); ++i)
            std::printf("  %-32s %.3f ms, %.3f ms of processor time\n", visits[i].name.c_str(), visits[i].seconds * 1e3,
                        visits[i].processorSeconds * 1e3);
        return visits.empty() ? 0 : visits.front().*clock * 1e3;
    };
    std::printf("  the slowest on the wall clock:\n");
    state.counters["worst ms"] = slowest(&DialogVisit::seconds);
    std::printf("  the slowest on the main thread's processor clock:\n");
    state.counters["worst cpu ms"] = slowest(&DialogVisit::processorSeconds);
    state.counters["dialogs"] = static_cast<double>(visits.size());
    state.SetLabel("worst cpu ms: the slowest dialog on the main thread's processor clock");
}
BENCHMARK(OpenEveryDialogToItsFirstFrame)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
