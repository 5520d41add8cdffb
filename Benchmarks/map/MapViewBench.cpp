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
constexpr int kObjectsInView = 210;
constexpr int kMarchesInView = 30;
const engine::Vec2 kCentre{640, 640};

/// The tiles whose middle the view shows, from the middle outwards.
std::vector<engine::Vec2> tilesInView(RurerevMap& map)
{
    std::vector<engine::Vec2> tiles;
    engine::ScrollView& view = *map.getScrollView();
    for (int radius = 0; radius < 40; ++radius) {
        for (int dy = -radius; dy <= radius; ++dy) {
            for (int dx = -radius; dx <= radius; ++dx) {
                if (std::max(std::abs(dx), std::abs(dy)) != radius)
                    continue;
                const engine::Vec2 tile = kCentre + engine::Vec2(static_cast<float>(dx), static_cast<float>(dy));
                const engine::Vec2 at = view.convertToNodeSpace(
                    map.getContainer()->convertToWorldSpace(map.convertTileCoordToNodeCoord(tile)));
                if (at.x > 0 && at.y > 0 && at.x < kScreen.width && at.y < kScreen.height)
                    tiles.push_back(tile);
            }
        }
    }
    return tiles;
}

/// The world map over a busy part of the kingdom: castles, fields and monsters on every tile of the view, and
/// marches crossing it with their lines.
bool openBusyMap(benchmark::State& state)
{
    if (!startGameScreen(state, kScreen))
        return false;
    engine::Director& director = engine::Director::instance();

    RurerevMap& map = *RurerevMap::getInstance();
    map.show();
    if (!map.getScrollView()) {
        state.SkipWithError("no world map");
        return false;
    }
    map.present();
    map.enableObjSyncInfoProcess();
    // Past the zoom that the reveal animates.
    for (int frame = 0; frame < 180; ++frame)
        director.stepFrame();
    const float f = kScreen.height / 720;
    map.getScrollView()->setZoomScale(f * CClientMapConfig::singleton()->zoom[3]);
    map.focusPos(-1, kCentre);

    const std::vector<engine::Vec2> tiles = tilesInView(map);
    const uint32_t field = CResourceConfig::singleton()->getAll().begin()->first;
    const uint32_t monster = CMonsterConfig::singleton()->getAll().begin()->first;
    CMSG_CASTLE_SYNC castles;
    CMSG_RESOURCE_SYNC fields;
    CMSG_MONSTER_SYNC monsters;
    for (int i = 0; i < kObjectsInView; ++i) {
        const engine::Vec2 tile = tiles[static_cast<size_t>(i) % tiles.size()];
        const auto x = static_cast<uint16_t>(tile.x);
        const auto y = static_cast<uint16_t>(tile.y);
        const uint64_t id = 1'000'000 + static_cast<uint64_t>(i);
        if (i % 3 == 0) {
            SCastleSynInfoBase castle;
            castle.ownerId = id;
            castle.level = 1;
            castle.headId = 1;
            castle.x = x;
            castle.y = y;
            castle.ownerName = "Rival";
            castles.castles.push_back(castle);
        } else if (i % 3 == 1) {
            SResourceSyncInfoBase resource;
            resource.id = id;
            resource.typeId = field;
            resource.x = x;
            resource.y = y;
            resource.amount = 1000;
            fields.resources.push_back(resource);
        } else {
            SMonsterSyncInfoBase creature;
            creature.id = id;
            creature.typeId = monster;
            creature.x = x;
            creature.y = y;
            monsters.monsters.push_back(creature);
        }
    }
    CMSG_SYNC_MARCH marches;
    for (int i = 0; i < kMarchesInView; ++i) {
        const engine::Vec2 from = tiles[static_cast<size_t>(i * 7) % tiles.size()];
        const engine::Vec2 to = tiles[static_cast<size_t>(i * 7 + 3) % tiles.size()];
        SMarchSyncInfo march;
        march.marchId = 9'000'000 + static_cast<uint64_t>(i);
        march.ownerId = 77;
        march.purpose = static_cast<uint8_t>(EMarchType::Gather);
        // Slow enough that none arrives while the frames are measured.
        march.speed = 20;
        march.fromX = static_cast<uint16_t>(from.x);
        march.fromY = static_cast<uint16_t>(from.y);
        march.toX = static_cast<uint16_t>(to.x);
        march.toY = static_cast<uint16_t>(to.y == from.y && to.x == from.x ? to.y + 1 : to.y);
        march.label = "0";
        marches.marches.push_back(march);
        SMarchArmyInfo army;
        army.heroId = 1;
        army.heroLevel = 1;
        army.soldierLevel = 1;
        army.soldierCount = 100;
        marches.marchArmies.push_back({army});
    }
    MessageSubject& hub = *MessageSubject::singleton();
    for (const auto& frame : {castles.toFrame(), fields.toFrame(), monsters.toFrame(), marches.toFrame()})
        hub.dispatch(frame.data());
    map.processAllSyncInfo(0, true);
    // At rest means past the one store of the zoom, which the map makes 5 s after the zoom last changed.
    const int64_t settled = engine::Clock::monotonicMillis() + 6'000;
    while (engine::Clock::monotonicMillis() < settled)
        director.stepFrame();
    director.drawScene();
    return true;
}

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
    engine::Director::instance().drawScene();
    state.counters["draw calls"] = engine::Renderer::instance().stats().drawCalls;
}

/// A frame of the full view at rest: the update with its queue pass, and the walk that builds the draw commands.
void MapFullViewFrameAtRest(benchmark::State& state)
{
    if (!openBusyMap(state))
        return;
    RurerevMap& map = *RurerevMap::getInstance();
    engine::Director& director = engine::Director::instance();
    engine::Renderer& renderer = engine::Renderer::instance();
    engine::Node& root = *director.getRunningScene();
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
    state.SetLabel("target: under 2 ms, at least 200 objects and 30 marches, 0 allocations a frame");
    map.close();
    director.shutDown();
}
BENCHMARK(MapFullViewFrameAtRest)->Unit(benchmark::kMillisecond);

/// A frame of the full view while it is dragged a point at a time: the centre tile, the arrows and the culling of
/// every object besides the update and the draw commands.
void MapFullViewFrameDragged(benchmark::State& state)
{
    if (!openBusyMap(state))
        return;
    RurerevMap& map = *RurerevMap::getInstance();
    engine::Director& director = engine::Director::instance();
    engine::Renderer& renderer = engine::Renderer::instance();
    engine::Node& root = *director.getRunningScene();
    engine::ScrollView& view = *map.getScrollView();
    const engine::Vec2 offset = view.getContentOffset();
    float step = 1;
    for (auto _ : state) {
        view.setContentOffset(offset + engine::Vec2(step, 0));
        step = -step;
        director.stepFrame();
        renderer.beginFrame(kScreen, static_cast<int>(kScreen.width), static_cast<int>(kScreen.height));
        root.visit(renderer, engine::Mat4());
        renderer.discardFrame();
    }
    report(state, map);
    state.SetLabel("target: under 2 ms with the culling of every object");
    map.close();
    director.shutDown();
}
BENCHMARK(MapFullViewFrameDragged)->Unit(benchmark::kMillisecond);

} // namespace
