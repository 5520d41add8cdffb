#include "Sandbox/server/features/WorldMap.h"
#include "Tests/support/game/MapJourney.h"
#include "config/display/CModelConfig.h"
#include "config/enums/MarchType.h"
#include "map/march/CMarchModel.h"
#include "map/march/MarchDisplay.h"
#include "map/march/RurerevMapLine.h"
#include "map/model/CMapNPCModel.h"
#include "map/model/MapBaseModel.h"
#include "map/tmx/TMXLayer.h"
#include "map/world/CachedTMXTileMap.h"
#include "map/world/RurerevMap.h"
#include "net/messages/map.h"
#include "net/messages/march.h"

#include <cmath>

namespace {

using namespace std::chrono_literals;

/// The world map reached from the city's world button, over the sandbox's kingdom.
struct WorldMap : OnTheWorldMap {
    static int shownModels()
    {
        int shown = 0;
        for (const auto& [id, info] : map().getObjects())
            shown += info.model && info.model->isVisible() ? 1 : 0;
        return shown;
    }

    static SMonsterSyncInfoBase monster(uint64_t id, float x, float y)
    {
        return {.id = id, .typeId = 1, .x = static_cast<uint16_t>(x), .y = static_cast<uint16_t>(y), .text = ""};
    }

    const engine::Vec2 middle{kPhoneScreen.width / 2, kPhoneScreen.height / 2};
};

} // namespace

TEST_F(WorldMap, OpensOnTheOwnCastleShowsTheViewAndGoesBackToTheCity)
{
    ASSERT_TRUE(map().isVisible());
    EXPECT_EQ(server.last<CMSG_ENABLE_VIEW>().enable, 1);
    const auto query = server.last<CMSG_QUERY_MAP>();
    EXPECT_EQ(query.x, castle().x);
    EXPECT_EQ(query.y, castle().y);
    EXPECT_FALSE(map().isQueryPending());
    EXPECT_EQ(map().getSelfPos(), engine::Vec2(castle().x, castle().y));

    const RurerevMap::ObjInfo* own = map().getObjectAtTile(castle().x, castle().y);
    ASSERT_TRUE(own);
    EXPECT_EQ(own->type, RurerevMap::kObjCastle);
    EXPECT_EQ(map().getObjectAtTile(castle().x + 1, castle().y + 1), own);
    EXPECT_GE(shownModels(), 2);
    EXPECT_LT(shownModels(), static_cast<int>(map().getObjects().size())) << "what lies outside the view is hidden";
    shot("world-map-home");

    tap("m_pMainui");
    awaitReplies();
    advance(3s);
    EXPECT_FALSE(map().isVisible());
    EXPECT_EQ(server.last<CMSG_ENABLE_VIEW>().enable, 0);
    EXPECT_TRUE(map().getObjects().empty());
}

TEST_F(WorldMap, TheViewIsMeasuredOnceAFrameAtItsEndAndThatShowsOrHidesTheModels)
{
    ASSERT_TRUE(map().isVisible());
    const auto culledByTheViewport = [] {
        const MapViewport& view = map().getView().viewport();
        for (const auto& [id, info] : map().getObjects()) {
            if (info.model &&
                info.model->isVisible() == view.excludes(info.rectLeft, info.rectBottom, info.rectRight, info.rectTop))
                return false;
        }
        return true;
    };
    const sseasy::TMXLayer* ground = map().getTileMap()->getLayer("normal");
    EXPECT_EQ(ground->getBlockSize(), engine::Size(MapView::kGroundBlockTiles, MapView::kGroundBlockTiles));
    const MapViewport before = map().getView().viewport();
    EXPECT_TRUE(before.tiles.contains(map().getCenterPos()));
    EXPECT_TRUE(culledByTheViewport());
    ASSERT_GE(shownModels(), 1);

    // A move takes effect at the end of the frame, once, whatever else moves the view in it.
    const engine::Vec2 away = map().getCenterPos() + engine::Vec2(100, 0);
    map().focusPos(-1, away);
    EXPECT_EQ(map().getView().viewport(), before);
    step();
    const MapViewport after = map().getView().viewport();
    EXPECT_NE(after, before);
    EXPECT_TRUE(after.tiles.contains(map().getCenterPos()));
    EXPECT_FALSE(after.tiles.contains(away - engine::Vec2(100, 0))) << "the castle's tile is out of the view";
    EXPECT_TRUE(culledByTheViewport());
}

TEST_F(WorldMap, MarchesAndTheirLinesAreShownByTheFramesViewportAsTheyGoAndAsItMoves)
{
    ASSERT_TRUE(map().isVisible());
    const auto marchOf = [](uint64_t id, float fromX, float fromY, float toX, float toY) {
        SMarchSyncInfo march;
        march.marchId = id;
        march.ownerId = 77;
        march.purpose = static_cast<uint8_t>(EMarchType::Gather);
        march.speed = 20;
        march.fromX = static_cast<uint16_t>(fromX);
        march.fromY = static_cast<uint16_t>(fromY);
        march.toX = static_cast<uint16_t>(toX);
        march.toY = static_cast<uint16_t>(toY);
        march.label = "0";
        return march;
    };
    const engine::Vec2 home = map().getCenterPos();
    CMSG_SYNC_MARCH marches;
    marches.marches = {marchOf(5'000'001, home.x - 2, home.y, home.x + 2, home.y),
                       marchOf(5'000'002, home.x + 200, home.y, home.x + 204, home.y),
                       marchOf(5'000'003, home.x, home.y - 3, home.x, home.y + 3)};
    SMarchArmyInfo army;
    army.heroId = 1;
    army.heroLevel = 1;
    army.soldierLevel = 1;
    army.soldierCount = 100;
    marches.marchArmies.assign(marches.marches.size(), {army});
    push(marches);
    map().processAllSyncInfo(0, true);
    step();
    const auto shown = [](uint64_t id) {
        const MarchDisplay::Entry* entry = map().getMarchById(id);
        return entry && entry->model->isVisible() && entry->line->isVisible();
    };
    const auto hidden = [](uint64_t id) {
        const MarchDisplay::Entry* entry = map().getMarchById(id);
        return entry && !entry->model->isVisible() && !entry->line->isVisible();
    };
    EXPECT_TRUE(shown(5'000'001));
    EXPECT_TRUE(hidden(5'000'002)) << "far out of the view";

    // A march kept hidden stays so in the view, and shows again when let go.
    map().setMarchHidden(5'000'003, true);
    step();
    EXPECT_TRUE(hidden(5'000'003));
    map().setMarchHidden(5'000'003, false);
    step();
    EXPECT_TRUE(shown(5'000'003));

    map().focusPos(-1, home + engine::Vec2(202, 0));
    step();
    // The server sends again what the view's new query covers.
    awaitReplies();
    push(marches);
    map().processAllSyncInfo(0, true);
    step();
    EXPECT_TRUE(shown(5'000'002));
    EXPECT_TRUE(hidden(5'000'001));

    // A march that walks into a view at rest is shown as it comes.
    CMSG_SYNC_MARCH coming;
    coming.marches = {marchOf(5'000'004, home.x + 202, home.y + 20, home.x + 202, home.y)};
    coming.marches[0].speed = 5'000;
    coming.marchArmies = {{army}};
    push(coming);
    map().processAllSyncInfo(0, true);
    step();
    const MarchDisplay::Entry* walking = map().getMarchById(5'000'004);
    ASSERT_TRUE(walking);
    EXPECT_FALSE(walking->model->isVisible());
    EXPECT_TRUE(walking->line->isVisible()) << "its line crosses the view";
    advance(3500ms);
    ASSERT_TRUE(map().getMarchById(5'000'004));
    EXPECT_TRUE(walking->model->isVisible());
}

TEST_F(WorldMap, ADragBeyondFiveTilesAsksAgainAndWhatTheServerLeavesOutGoes)
{
    ASSERT_TRUE(map().isVisible());
    const size_t queries = server.count<CMSG_QUERY_MAP>();

    // A short drag stays within five tiles and asks nothing.
    drag(middle, middle + engine::Vec2(20, 0));
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_QUERY_MAP>(), queries);

    for (int i = 0; i < 2; ++i) {
        drag(middle + engine::Vec2(300, 0), middle - engine::Vec2(300, 0), 20);
        advance(2s);
        awaitReplies();
    }
    const engine::Vec2 centre = map().getCenterPos();
    EXPECT_GT(centre.distance({static_cast<float>(castle().x), static_cast<float>(castle().y)}), 5.0F);
    ASSERT_GT(server.count<CMSG_QUERY_MAP>(), queries);
    // Asked about where the view was when it passed five tiles.
    EXPECT_NEAR(server.last<CMSG_QUERY_MAP>().x, centre.x, 5.0F);

    // A monster that the server does not know, next to the centre.
    CMSG_MONSTER_SYNC stray;
    stray.monsters.push_back(monster(99'999'001, centre.x + 2, centre.y));
    push(stray);
    ASSERT_TRUE(map().getObject(99'999'001));
    shot("world-map-dragged");

    // Away and back: the query on the way back must hear of the monster again, and does not. The drags keep clear
    // of the arrow that points home from the bottom of the screen.
    const engine::Vec2 lane = middle - engine::Vec2(200, 0);
    for (const float dy : {-300.0F, -300.0F, 300.0F, 300.0F}) {
        drag(lane - engine::Vec2(0, dy), lane + engine::Vec2(0, dy), 20);
        advance(2s);
        awaitReplies();
    }
    EXPECT_LT(map().getCenterPos().distance(centre), 5.0F);
    EXPECT_FALSE(map().isQueryPending());
    EXPECT_FALSE(map().getObject(99'999'001)) << "not sent again before the end of the view's query";
}

TEST_F(WorldMap, AnObjectLeavingFreesOnlyTheTilesItStillHolds)
{
    ASSERT_TRUE(map().isVisible());
    const float x = castle().x + 6;
    const float y = castle().y + 6;
    CMSG_MONSTER_SYNC first;
    first.monsters.push_back(monster(77'000'001, x, y));
    push(first);
    // Another object takes the tile, then the first one leaves.
    CMSG_MONSTER_SYNC second;
    second.monsters.push_back(monster(77'000'002, x, y));
    push(second);
    CMSG_OBJECT_LEAVE_SCENE leave;
    leave.id = 77'000'001;
    push(leave);
    EXPECT_EQ(map().getObjectIdAtTile(static_cast<int>(x), static_cast<int>(y)), 77'000'002U);
    EXPECT_FALSE(map().checkPlacable(0, static_cast<int>(x), static_cast<int>(y)));
}

TEST(WorldMapTiles, KeysAndBlocksFollowTheServersNumbering)
{
    EXPECT_EQ(RurerevMap::getTileKey(3, 5), 3U | 5U << 16);
    EXPECT_EQ(RurerevMap::getViewBlockID(130, 70), 1U << 16 | 2U);
    EXPECT_EQ(RurerevMap::getObjBlockID(35, 99), 9U << 16 | 3U);
}

namespace {

/// Notes the order in which the map applies it.
struct NotedUpdate : MapObjectUpdate {
    NotedUpdate(uint64_t objectId, float tileX, float tileY, std::vector<uint64_t>& applied)
        : MapObjectUpdate(objectId, tileX, tileY), applied(applied)
    {}
    bool process(RurerevMap*, RurerevMap::ObjInfo& info) override
    {
        // As a real update, it places the object on its tile.
        info.tileX = static_cast<uint16_t>(x);
        info.tileY = static_cast<uint16_t>(y);
        applied.push_back(id);
        return true;
    }
    std::vector<uint64_t>& applied;
};

} // namespace

TEST_F(WorldMap, QueuedUpdatesGoNearestFirstAndANewerOneReplacesTheQueuedOne)
{
    ASSERT_TRUE(map().isVisible());
    const engine::Vec2 centre = map().getCenterPos();
    std::vector<uint64_t> applied;
    const auto queue = [&](uint64_t id, float dx) {
        map().addSyncInfo(std::make_unique<NotedUpdate>(id, centre.x + dx, centre.y, applied));
    };
    queue(1, 9);
    queue(2, 1);
    queue(3, 5);
    queue(1, 7); // replaces the first update of object 1
    map().processAllSyncInfo(2, false);
    EXPECT_EQ(applied, (std::vector<uint64_t>{2, 3}));
    map().processAllSyncInfo(0, true);
    EXPECT_EQ(applied, (std::vector<uint64_t>{2, 3, 1}));
    EXPECT_EQ(map().queuedUpdates(), 0U);

    // An object that leaves takes its queued update with it.
    queue(4, 2);
    map().removeObject(4, true);
    map().processAllSyncInfo(0, true);
    EXPECT_EQ(applied.size(), 3U);
}

TEST_F(WorldMap, TheMapKeepsTwoHundredObjectsAndPassesOverThoseNearTheCentre)
{
    // Far from everything the kingdom shows, so that all it showed may go.
    lookAt(20, 20);
    map().processAllSyncInfo(0, true);
    const engine::Vec2 centre = map().getCenterPos();
    std::vector<uint64_t> applied;
    const auto queue = [&](uint64_t id, float dx, float dy) {
        map().addSyncInfo(std::make_unique<NotedUpdate>(id, centre.x + dx, centre.y + dy, applied));
        map().processAllSyncInfo(0, true);
    };
    for (uint64_t id = 1; id <= 300; ++id)
        queue(id, 40 + static_cast<float>(id % 50), 40);
    EXPECT_EQ(map().getObjects().size(), 201U);
    EXPECT_FALSE(map().getObject(1)) << "the oldest went first";
    EXPECT_FALSE(map().getObject(99));
    EXPECT_TRUE(map().getObject(100));
    EXPECT_TRUE(map().getObject(300));

    // One within twelve tiles of the centre is passed over when its turn comes; the far ones after it go, and the
    // map stays at its room.
    queue(1'000, 12, -12);
    for (uint64_t id = 301; id <= 600; ++id)
        queue(id, 40, 40 + static_cast<float>(id % 50));
    EXPECT_TRUE(map().getObject(1'000));
    EXPECT_FALSE(map().getObject(300)) << "every far one before it went";
    EXPECT_FALSE(map().getObject(400)) << "and the far ones after it";
    EXPECT_TRUE(map().getObject(600));
    EXPECT_EQ(map().getObjects().size(), 201U);
}

TEST_F(WorldMap, AViewMovedPastTheEdgeComesBackOnceEvenWhenTheWayBackMissesTheEdgeByARounding)
{
    engine::ScrollView& view = *map().getScrollView();
    const engine::Size size = view.getViewSize();
    // Found by the random player: at some zooms the tile on the edge comes back from the view as a hair beyond it,
    // which moved the view back again and again.
    for (int step = 0; step <= 400; ++step) {
        const float zoom =
            view.getMinScale() + (view.getMaxScale() - view.getMinScale()) * static_cast<float>(step) / 400;
        view.setZoomScale(zoom);
        const engine::Vec2 beyond = map().convertTileCoordToNodeCoord({-5, 585});
        view.setContentOffset({size.width / 2 - beyond.x * zoom, size.height / 2 - beyond.y * zoom});
        ASSERT_NEAR(map().getCenterPos().x, 0, 0.01) << zoom;
        ASSERT_NEAR(map().getCenterPos().y, 585, 1) << zoom;
    }
}

TEST_F(WorldMap, AWandererIsShownOnlyNearTheView)
{
    ASSERT_TRUE(map().isVisible());
    CMapNPCModel* walker = map().createNPC();
    ASSERT_TRUE(walker);
    const engine::Vec2 home = map().getCenterPos();
    walker->setPosition(map().convertTileCoordToNodeCoord(home + engine::Vec2(100, 0)));
    step();
    EXPECT_FALSE(walker->isVisible());
    walker->setPosition(map().convertTileCoordToNodeCoord(home));
    step();
    EXPECT_TRUE(walker->isVisible());
}

TEST_F(WorldMap, AWandererHemmedInWalksThreeTilesStraightAtFourSecondsATile)
{
    // The figure picks its way and where in a tile it stops from the process's one random sequence, which whatever
    // ran before draws from too: start it where this walk is known.
    srand48(3);
    CMapNPCModel* walker = CMapNPCModel::create(1);
    ASSERT_EQ(walker->getChildrenCount(), 1);
    // The figure is sized and shifted in its drawing, so that the map's tiles are where the figure itself stands.
    const engine::Node* drawing = walker->getChildren().front().get();
    const SceneModelInfo* info = CModelConfig::singleton()->getNPCInfo(1);
    EXPECT_FLOAT_EQ(walker->getScale(), 1);
    EXPECT_FLOAT_EQ(drawing->getScale(), info->Scale);
    EXPECT_EQ(drawing->getPosition(), engine::Vec2(info->models.front().offset_x, info->models.front().offset_y));
    EXPECT_NE(info->Scale, 1.0F) << "the sample figure is drawn at another scale";

    // Off the map's edge no tile around it takes anything.
    const engine::Vec2 start{-20.25F, -20.25F};
    map().getContainer()->addChild(walker);
    walker->setPosition(map().convertTileCoordToNodeCoord(start));
    walker->run();
    engine::Vec2 at = map().convertNodeCoordToTileCoord(walker->getPosition());
    float seconds = 0;
    for (engine::Vec2 last{}; last != at && seconds < 30; seconds += 0.1F) {
        last = at;
        advance(0.1s);
        at = map().convertNodeCoordToTileCoord(walker->getPosition());
    }
    const engine::Vec2 way = at - start;
    const bool alongX = way.x >= 2.75F;
    EXPECT_TRUE(alongX || way.y >= 2.75F) << way.x << "," << way.y;
    const float straight = alongX ? way.x : way.y;
    const float across = alongX ? way.y : way.x;
    // From the tile -20 on: three tiles and a fraction along, a fraction across.
    EXPECT_GE(straight, 2.75F);
    EXPECT_LT(straight, 3.75F);
    EXPECT_GE(across, -0.25F);
    EXPECT_LT(across, 0.75F);
    const float length = std::sqrt(way.x * way.x + way.y * way.y);
    EXPECT_NEAR(seconds - 0.1F, CMapNPCModel::kSecondsPerTile * length, 0.15F);
    walker->removeFromParent();
}
