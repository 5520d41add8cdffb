/*
 * Moves a small figure around the map in an endless chain of actions. wait idles for a random time
 * and then calls run, which picks a tile, walks there and calls wait again. startRun enters the
 * chain at either point. No state is kept between legs: each run reads the figure's present
 * position.
 */
#include "map/model/CMapNPCModel.h"

#include "Engine/actions/Actions.h"
#include "config/display/CModelConfig.h"
#include "map/model/ScreenDirection.h"
#include "map/world/RurerevMap.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

namespace {

// Two tiles each way span a 5 by 5 square, and leaving out the centre makes 24 candidates.
constexpr int kReach = 2;
constexpr float kFallbackTiles = 3;

float uniform()
{
    return static_cast<float>(drand48());
}

} // namespace

CMapNPCModel* CMapNPCModel::create(int type)
{
    auto* npc = new CMapNPCModel;
    // The pool takes over the first reference, so the figure lasts only if something else holds
    // it, such as a parent node.
    engine::ReleasePool::add(npc);
    npc->initModel(type);
    return npc;
}

void CMapNPCModel::initModel(int type)
{
    const SceneModelInfo* info = CModelConfig::singleton()->getNPCInfo(type);
    if (!info || info->models.empty())
        return;
    const SceneModelInfo::Item& entry = info->models.front();
    if (!initFromFile(entry.file) || !getRoot())
        return;
    // The figure itself stays where the map puts it; its drawing is sized and shifted within it.
    getRoot()->setScale(info->Scale);
    getRoot()->setPosition({entry.offset_x, entry.offset_y});
    setDirection(uniform() * 2 * std::numbers::pi_v<float>);
}

std::vector<engine::Vec2> CMapNPCModel::neighbourhood(engine::Vec2 tile)
{
    std::vector<engine::Vec2> tiles;
    for (int dy = -kReach; dy <= kReach; ++dy) {
        for (int dx = -kReach; dx <= kReach; ++dx) {
            if (dx != 0 || dy != 0)
                tiles.push_back({tile.x + float(dx), tile.y + float(dy)});
        }
    }
    return tiles;
}

void CMapNPCModel::wait()
{
    changeFace("idle", -1);
    // Idles for at least 3 and less than 10 seconds.
    runAction(engine::act::sequence(engine::act::delay(3 + 7 * uniform()), engine::act::call([this] { run(); })));
}

void CMapNPCModel::run()
{
    const RurerevMap& map = *RurerevMap::getInstance();
    const engine::Vec2 at = map.convertNodeCoordToTileCoord(getPosition());
    // Drops the fractions: (12.7, 8.2) stands on tile (12, 8).
    const engine::Vec2 tile{std::trunc(at.x), std::trunc(at.y)};
    std::vector<engine::Vec2> free;
    for (const engine::Vec2 candidate : neighbourhood(tile)) {
        if (map.checkPlacable(0, int(candidate.x), int(candidate.y)))
            free.push_back(candidate);
    }
    engine::Vec2 target;
    // With no free tile around, the figure heads three tiles along x or y, and that tile is not
    // checked.
    if (!free.empty())
        target = free[static_cast<size_t>(lrand48()) % free.size()];
    else
        target = lrand48() % 2 != 0 ? tile + engine::Vec2(kFallbackTiles, 0) : tile + engine::Vec2(0, kFallbackTiles);
    // Aims at a random point inside the tile instead of its corner.
    target = target + engine::Vec2(uniform(), uniform());
    setDirection(screenDirection(std::atan2(target.y - at.y, target.x - at.x)));
    changeFace("run", -1);
    const engine::Vec2 way = target - at;
    // Time grows with distance, so the pace is constant: 3 tiles across and 4 down are 5 tiles, or
    // 20 seconds.
    const float seconds = kSecondsPerTile * std::sqrt(way.x * way.x + way.y * way.y);
    runAction(engine::act::sequence(engine::act::moveTo(seconds, map.convertTileCoordToNodeCoord(target)),
                                    engine::act::call([this] { wait(); })));
}

void CMapNPCModel::startRun()
{
    // Ends a chain already running, so that two never drive the figure at once.
    stopAllActions();
    // Idles first in about 60 percent of cases.
    if (uniform() > 0.4F)
        wait();
    else
        run();
}
