#include "Benchmarks/Bounds.h"
#include "Benchmarks/GameScreen.h"
#include "Benchmarks/Heap.h"
#include "Engine/render/Renderer.h"
#include "Engine/scene/Director.h"
#include "UI/city/main/CMainUI.h"
#include "UI/city/scene/CMainCityUI.h"
#include "config/city/CBuildingAreaConfig.h"
#include "config/settings/CClientGlobalConfig.h"
#include "data/city/CBuildingDataManager.h"
#include "net/MessageSubject.h"
#include "net/messages/city.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <string_view>

namespace {

constexpr engine::Size kScreen{768, 1366};

/// Every slot of the city holds the first building that it takes.
CMSG_BUILDING_INFO fullCity()
{
    CMSG_BUILDING_INFO city;
    const CBuildingAreaConfig& ground = *CBuildingAreaConfig::singleton();
    for (int slot = 1; slot <= CMainCityUI::kLastSlot; ++slot) {
        const std::vector<BuildingType>* types = ground.getBuildVec(slot);
        if (!types || types->empty())
            continue;
        const BuildingType type = (*types)[static_cast<size_t>(slot) % types->size()];
        city.buildings.push_back({.slot = static_cast<int16_t>(slot), .type = type, .level = 1});
    }
    return city;
}

/// The frames of a whole round of the townspeople's help bubbles, each hidden and then shown, and a second more.
int framesOfARoundOfTheBubbles()
{
    const auto& bubbles = CClientGlobalConfig::singleton()->NpcHelp;
    const double seconds = bubbles.time_second_hide + bubbles.time_second + 1;
    return static_cast<int>(std::ceil(seconds / engine::Director::instance().getFrameInterval()));
}

/// With BENCH_PLANT=city-allocation the city's scene allocates once a frame, in a schedule of its own: what shows that
/// the frames' bound on allocations still fails.
void plantAnAllocation(engine::Node& scene)
{
    const char* plant = std::getenv("BENCH_PLANT");
    if (!plant || std::string_view(plant) != "city-allocation")
        return;
    scene.schedule("planted allocation", 0, [](float dt) {
        auto* const block = static_cast<float*>(std::malloc(sizeof dt));
        benchmark::DoNotOptimize(block);
        std::free(block);
    });
}

/// The full city with its townspeople walking and its bubbles bobbing, with or without the main screen over it:
/// one frame's update, the walk over the scene and the building of its draw commands.
void measureFrame(benchmark::State& state, bool withMainScreen)
{
    bench::bound(bench::kCpuMsAnIteration, bench::AtMost, 1, bench::Time);
    bench::bound("draw calls", bench::AtMost, 60, bench::Count);
    bench::bound("game heap MB", bench::AtMost, 64, bench::Count);
    // None, as on the map: what the city draws in a frame at rest it has drawn before, in the warm-up.
    bench::bound("allocations a frame", bench::AtMost, 0, bench::Count);
    if (!startGameScreen(state, kScreen))
        return;
    engine::Director& director = engine::Director::instance();
    engine::Node& scene = *director.getRunningScene();
    CBuildingDataManager::singleton();
    const CMSG_BUILDING_INFO city = fullCity();
    MessageSubject::singleton()->dispatch(city.toFrame().data());
    if (withMainScreen)
        CMainUI::showUI(false);
    CMainCityUI::showUI(true);
    if (CMainUI* screen = withMainScreen ? CMainUI::_getDialog() : nullptr) {
        screen->initBottomButton({0, 1, 2, 3, 4, 5, 6, 7, 8});
        screen->onClickQueue();
    }
    // The warm-up draws as the frames measured do, at their size and so at their detail levels, for a whole round
    // of what the city shows on its clock: its townspeople's help bubbles, hidden for a minute and shown for a few
    // seconds, are drawn first, their words rasterised, after the minute. The frames measured then draw nothing for
    // the first time.
    engine::Renderer& renderer = engine::Renderer::instance();
    const auto drawAFrame = [&] {
        director.stepFrame();
        renderer.beginFrame(kScreen, static_cast<int>(kScreen.width), static_cast<int>(kScreen.height));
        scene.visit(renderer, engine::Mat4());
        renderer.discardFrame();
    };
    for (int warmUp = 0; warmUp < framesOfARoundOfTheBubbles(); ++warmUp)
        drawAFrame();
    plantAnAllocation(scene);

    const size_t allocationsBefore = allocationCount();
    for (auto _ : state)
        drawAFrame();
    state.counters["allocations a frame"] =
        static_cast<double>(allocationCount() - allocationsBefore) / static_cast<double>(state.iterations());

    director.drawScene();
    state.counters["draw calls"] = renderer.stats().drawCalls;
    state.counters["buildings"] = static_cast<double>(CBuildingDataManager::singleton()->getAllBuildings().size());
    state.counters["screens"] = (CMainUI::_getDialog() ? 1 : 0) + (CMainCityUI::_getDialog() ? 1 : 0);
    constexpr double kMegabyte = 1024.0 * 1024.0;
    state.counters["game heap MB"] = static_cast<double>(ownHeapBytes()) / kMegabyte;
    state.counters["process heap MB"] = static_cast<double>(heapBytesInUse()) / kMegabyte;
    director.shutDown();
}

void CityFrame(benchmark::State& state)
{
    measureFrame(state, false);
}
BENCHMARK(CityFrame)->Unit(benchmark::kMillisecond);

/// What the player sees first: the city with the main screen over it, its queue panel out and every bottom button.
void HomeScreensFrame(benchmark::State& state)
{
    measureFrame(state, true);
}
BENCHMARK(HomeScreensFrame)->Unit(benchmark::kMillisecond);

} // namespace
