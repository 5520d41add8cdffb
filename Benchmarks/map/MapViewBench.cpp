/*
 * Times frames of the busy world map at a 768 by 1366 view, once at rest and once while it is
 * dragged. Both benchmarks declare their bounds, open the map, then step the director and walk the
 * scene between beginFrame and discardFrame. After the timed loop, report fills in the shared
 * counters, among them the draw calls of one scene drawn for that purpose. It needs the map open
 * and the director running, so the map is closed and the director shut down only after it.
 */
#include "Benchmarks/Bounds.h"
#include "Benchmarks/BusyMap.h"
#include "Benchmarks/GameScreen.h"
#include "Benchmarks/Heap.h"
#include "Engine/core/Clock.h"
#include "Engine/render/Renderer.h"
#include "Engine/scene/Director.h"
#include "Engine/widgets/ScrollView.h"
#include "config/campaign/CMonsterConfig.h"
#include "config/map/CClientMapConfig.h"
#include "config/map/CResourceConfig.h"
#include "map/march/MarchDisplay.h"
#include "map/model/MapBaseModel.h"
#include "map/tmx/TMXBlock.h"
#include "map/tmx/TMXLayer.h"
#include "map/world/CachedTMXTileMap.h"
#include "map/world/RurerevMap.h"
#include "net/MessageSubject.h"
#include "net/messages/map.h"
#include "net/messages/march.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

constexpr engine::Size kScreen{768, 1366};
// Counts primitives rather than blocks: a visible block with filled primitives at two z values
// adds 2, an empty primitive adds nothing. With no tile map or no "normal" layer the loop runs
// over an empty vector and the result is 0.
int visibleGroundBlocks(RurerevMap& map)
{
    int blocks = 0;
    const sseasy::TMXLayer* ground = map.getTileMap() ? map.getTileMap()->getLayer("normal") : nullptr;
    for (const sseasy::TMXBlock* block : ground ? ground->getBlocks() : std::vector<sseasy::TMXBlock*>{}) {
        for (const auto& [z, primitive] : block->getPrimitives())
            blocks += block->isVisible() && primitive.indexCount > 0 ? 1 : 0;
    }
    return blocks;
}

void report(benchmark::State& state, RurerevMap& map)
{
    int shown = 0;
    for (const auto& [id, info] : map.getObjects())
        shown += info.model && info.model->isVisible() ? 1 : 0;
    state.counters["objects drawn"] = shown;
    state.counters["marches"] = static_cast<double>(map.getMarches() ? map.getMarches()->size() : 0);
    state.counters["visible ground blocks"] = visibleGroundBlocks(map);
    // The timed loops end their frames with discardFrame, so a scene is drawn here and the
    // statistics read straight after it, outside the timing.
    engine::Director::instance().drawScene();
    state.counters["draw calls"] = engine::Renderer::instance().stats().drawCalls;
}

/// A frame of the full view at rest: the update with its queue pass, and the walk that builds the draw commands.
void MapFullViewFrameAtRest(benchmark::State& state)
{
    bench::bound(bench::kCpuMsAnIteration, bench::AtMost, 2, bench::Time);
    bench::bound("objects drawn", bench::AtLeast, 200, bench::Count);
    bench::bound("marches", bench::AtLeast, 30, bench::Count);
    bench::bound("allocations a frame", bench::AtMost, 0, bench::Count);
    bench::bound("draw calls", bench::AtMost, 15, bench::Count);
    if (!busy_map::open(state, kScreen))
        return;
    RurerevMap& map = *RurerevMap::getInstance();
    engine::Director& director = engine::Director::instance();
    engine::Renderer& renderer = engine::Renderer::instance();
    engine::Node& root = *director.getRunningScene();
    // Taken after the map is open, so that its setup is not counted. The difference is read before
    // report, whose own work would otherwise be charged to the frames.
    const size_t before = allocationCount();
    for (auto _ : state) {
        director.stepFrame();
        renderer.beginFrame(kScreen, static_cast<int>(kScreen.width), static_cast<int>(kScreen.height));
        root.visit(renderer, engine::Mat4());
        renderer.discardFrame();
    }
    state.counters["allocations a frame"] =
        static_cast<double>(allocationCount() - before) / static_cast<double>(state.iterations());
    report(state, map);
    map.close();
    director.shutDown();
}
BENCHMARK(MapFullViewFrameAtRest)->Unit(benchmark::kMillisecond);

/// A frame of the full view while it is dragged a point at a time: the centre tile, the arrows and the culling of
/// every object besides the update and the draw commands.
void MapFullViewFrameDragged(benchmark::State& state)
{
    bench::bound(bench::kCpuMsAnIteration, bench::AtMost, 2, bench::Time);
    bench::bound("draw calls", bench::AtMost, 15, bench::Count);
    if (!busy_map::open(state, kScreen))
        return;
    RurerevMap& map = *RurerevMap::getInstance();
    engine::Director& director = engine::Director::instance();
    engine::Renderer& renderer = engine::Renderer::instance();
    engine::Node& root = *director.getRunningScene();
    engine::ScrollView& view = *map.getScrollView();
    const engine::Vec2 offset = view.getContentOffset();
    float step = 1;
    for (auto _ : state) {
        // The offset swings between one point above and one point below the starting x, so each
        // frame is given a new offset while the view never drifts from its place, however many
        // iterations run.
        view.setContentOffset(offset + engine::Vec2(step, 0));
        step = -step;
        director.stepFrame();
        renderer.beginFrame(kScreen, static_cast<int>(kScreen.width), static_cast<int>(kScreen.height));
        root.visit(renderer, engine::Mat4());
        renderer.discardFrame();
    }
    report(state, map);
    state.SetLabel("with the culling of every object");
    map.close();
    director.shutDown();
}
BENCHMARK(MapFullViewFrameDragged)->Unit(benchmark::kMillisecond);

} // namespace
