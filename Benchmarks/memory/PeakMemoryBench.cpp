#include "Benchmarks/Bounds.h"
#include "Tests/support/game/VideoJourney.h"
#include "app/screens/BattleLoadingUI.h"
#include "data/mail/CMailManager.h"
#include "map/world/RurerevMap.h"
#include "playback/events/PlaybackEvents.h"
#include "playback/stage/DancerManagerChannel.h"
#include "playback/stage/VideoBattleManager.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <string>

// In an executable of its own: a process reaches its peak once.

namespace {

using namespace std::chrono_literals;

/// A line of the process's status in kilobytes: "VmRSS" what it holds now, "VmHWM" the most it has held.
double statusMegabytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field + ":"))
            return std::stod(line.substr(field.size() + 1)) / 1024.0;
    }
    return 0;
}

/// The whole game, headless on the virtual clock: launched, into the city, onto the world map and back, through a
/// battle video to its result and back to the city.
class Trip : public VideoJourney {
public:
    /// The peak above what the engine and the stand-ins hold before the game starts; throws when a step fails.
    double peakAboveEngine(double& engineOwn)
    {
        Journey::SetUp();
        engineOwn = statusMegabytes("VmHWM");
        enterCity();
        awaitReplies();
        countResults();

        tap("m_pLayerMap");
        awaitReplies();
        advance(3s);
        awaitReplies();
        if (!RurerevMap::getInstance()->isVisible())
            throw std::runtime_error("the world map did not open");
        tap("m_pMainui");
        advance(3s);
        awaitReplies();
        if (RurerevMap::getInstance()->isVisible())
            throw std::runtime_error("the city did not come back");

        BattleLoadingUI::showUI({}, {}, true);
        CMailManager::singleton()->requestBattleReport("replay_5001", BattleReportFileType::Video);
        if (!playedToTheEnd(1))
            throw std::runtime_error("the battle video did not end");
        DancerManagerChannel::singleton()->onEvent(playback::kExitVideo, nullptr);
        advance(3s);
        if (video()->getBattle() != nullptr)
            throw std::runtime_error("the battle video did not close");
        return statusMegabytes("VmHWM") - engineOwn;
    }

private:
    void TestBody() override {}
};

/// The process's peak resident memory, the sandbox server's included, above what it held with the engine up and the
/// game not yet started.
void PeakMemoryThroughTheGame(benchmark::State& state)
{
    bench::bound("peak MB above the engine", bench::AtMost, 200, bench::Count);
    for (auto _ : state) {
        Trip trip;
        double engineOwn = 0;
        try {
            state.counters["peak MB above the engine"] = trip.peakAboveEngine(engineOwn);
        } catch (const std::exception& error) {
            return state.SkipWithError(error.what());
        }
        state.counters["engine MB"] = engineOwn;
        state.counters["held at the end MB"] = statusMegabytes("VmRSS") - engineOwn;
        trip.TearDown();
    }
}
BENCHMARK(PeakMemoryThroughTheGame)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
