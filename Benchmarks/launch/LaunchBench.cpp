#include "Benchmarks/Bounds.h"
#include "Tests/support/game/Journey.h"

#include <benchmark/benchmark.h>

#include <ctime>

// In an executable of its own, since a launch is cold only once in a process and leaves the game's singletons set.

namespace {

double threadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double processCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// The whole game, headless on the virtual clock, from its start to the open city; the stand-ins' own work is
/// counted apart.
class Launch : public Journey {
public:
    void toCity()
    {
        SetUp();
        enterCity();
    }

    double standInSeconds = 0;

protected:
    void beforeFrame() override
    {
        const double start = threadCpuSeconds();
        Journey::beforeFrame();
        standInSeconds += threadCpuSeconds() - start;
    }

private:
    void TestBody() override {}
};

/// The time is the main thread's CPU, without what the sandbox server and the scripted host spend in their polls;
/// there is no JVM and no GL driver. The process's CPU, the server's threads included, is given beside it.
void LaunchToCity(benchmark::State& state)
{
    bench::bound("game cpu s", bench::AtMost, 0.5, bench::Time);
    for (auto _ : state) {
        const double threadStart = threadCpuSeconds();
        const double processStart = processCpuSeconds();
        Launch launch;
        try {
            launch.toCity();
        } catch (const std::exception& error) {
            return state.SkipWithError(error.what());
        }
        const double game = threadCpuSeconds() - threadStart - launch.standInSeconds;
        state.SetIterationTime(game);
        state.counters["game cpu s"] = game;
        state.counters["stand-ins s"] = launch.standInSeconds;
        state.counters["process s"] = processCpuSeconds() - processStart;
    }
}
BENCHMARK(LaunchToCity)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
