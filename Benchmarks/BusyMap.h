#pragma once

#include "Benchmarks/GameScreen.h"
#include "Engine/core/Clock.h"
#include "Engine/render/Image.h"
#include "Engine/render/Sprite.h"
#include "Engine/render/Texture.h"
#include "Engine/scene/Director.h"
#include "Engine/widgets/ScrollView.h"
#include "config/campaign/CMonsterConfig.h"
#include "config/map/CClientMapConfig.h"
#include "config/map/CResourceConfig.h"
#include "map/march/MarchDisplay.h"
#include "map/model/MapBaseModel.h"
#include "map/world/RurerevMap.h"
#include "net/MessageSubject.h"
#include "net/messages/map.h"
#include "net/messages/march.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string_view>
#include <vector>

namespace busy_map {

inline constexpr int kObjectsInView = 210;
inline constexpr int kMarchesInView = 30;
inline const engine::Vec2 kCentre{640, 640};

/// The tiles whose middle the view shows, from the middle outwards.
inline std::vector<engine::Vec2> tilesInView(RurerevMap& map, engine::Size screen)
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
                if (at.x > 0 && at.y > 0 && at.x < screen.width && at.y < screen.height)
                    tiles.push_back(tile);
            }
        }
    }
    return tiles;
}

/// With BENCH_PLANT=map-object-draw-call a square of a texture of its own joins the map's objects, amid them in their
/// order of drawing: the draw call that it adds (and the one it splits off the batch of those drawn after it) is what
/// shows that the frames' bound on draw calls still fails.
inline void plantADrawCall(RurerevMap& map)
{
    const char* plant = std::getenv("BENCH_PLANT");
    if (!plant || std::string_view(plant) != "map-object-draw-call")
        return;
    for (const auto& [id, info] : map.getObjects()) {
        if (!info.model || !info.model->isVisible() || !info.model->getParent())
            continue;
        // A texture of its own, never one of the atlas's pages: a repeating one.
        const engine::Ref<engine::Texture> texture = engine::Texture::fromImage(engine::Image(8, 8));
        texture->setWrap(engine::Texture::Wrap::Repeat);
        auto* const square = engine::create<engine::Sprite>(texture.get());
        square->setPosition(info.model->getPosition());
        info.model->getParent()->addChild(square, info.model->getLocalZOrder());
        return;
    }
}

/// The world map over a busy part of the kingdom: castles, fields and monsters on every tile of the view, and
/// marches crossing it with their lines.
inline bool open(benchmark::State& state, engine::Size screen)
{
    if (!startGameScreen(state, screen))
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
    const float f = screen.height / 720;
    map.getScrollView()->setZoomScale(f * CClientMapConfig::singleton()->zoom[3]);
    map.focusPos(-1, kCentre);

    const std::vector<engine::Vec2> tiles = tilesInView(map, screen);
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
        // Slow enough that none arrives while the frames are measured, also in the tutorial's benchmark, whose frames
        // end three minutes after the map's: 500 s a tile. An arrival is no frame at rest, and its model goes to the
        // map's idle models, whose list grows now and then.
        march.speed = 2;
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
    plantADrawCall(map);
    director.drawScene();
    return true;
}

} // namespace busy_map
