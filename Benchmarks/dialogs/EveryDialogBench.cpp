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
/// of layouts, pictures and texts, as a player's first look at a screen would have. The five slowest are printed.
void OpenEveryDialogToItsFirstFrame(benchmark::State& state)
{
    EveryDialogInTheCity city;
    try {
        city.toCity();
    } catch (const std::exception& error) {
        return state.SkipWithError(error.what());
    }
    visitEveryDialog(city);
    std::vector<DialogVisit> visits;
    for (auto _ : state) {
        visits = visitEveryDialog(city);
        double total = 0;
        for (const DialogVisit& visit : visits)
            total += visit.seconds;
        state.SetIterationTime(total);
    }
    std::ranges::sort(visits, [](const DialogVisit& a, const DialogVisit& b) { return a.seconds > b.seconds; });
    for (size_t i = 0; i < std::min<size_t>(5, visits.size()); ++i)
        std::printf("  %-32s %.3f ms\n", visits[i].name.c_str(), visits[i].seconds * 1e3);
    state.counters["dialogs"] = static_cast<double>(visits.size());
    state.counters["worst ms"] = visits.empty() ? 0 : visits.front().seconds * 1e3;
    state.SetLabel("target: worst 5 ms");
}
BENCHMARK(OpenEveryDialogToItsFirstFrame)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
