/*
 * Drives a registry of map objects through the fixture's `queue` and `process`, which pass the
 * same centre, and reads the order of work back from two lists, `applied` for updates and `drawn`
 * for marches. An update waits with its object until `process` or `applyNow` hands it to a
 * callback, whose result decides whether it counts against the budget. Further tests cover the
 * tile and block lookups, the room for objects and marches, and a long random run checked against
 * a plain map.
 */
#include "map/world/MapObjectRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <vector>

namespace {

/// Notes the order in which the registry hands it over; `places` says whether applying it placed a model.
struct NotedUpdate : MapObjectUpdate {
    NotedUpdate(uint64_t objectId, float tileX, float tileY, bool places = true)
        : MapObjectUpdate(objectId, tileX, tileY), places(places)
    {}
    // The object is left untouched, so a test that needs a tile on it has to write that tile
    // itself.
    bool process(RurerevMap*, MapObject&) override { return places; }
    bool places;
};

struct MapRegistry : ::testing::Test {
    MapObjectRegistry registry;
    std::vector<uint64_t> applied;
    std::vector<uint64_t> drawn;
    engine::Vec2 centre{100, 100};

    void queue(uint64_t id, float x, float y, bool places = true)
    {
        registry.queue(std::make_unique<NotedUpdate>(id, x, y, places), centre);
    }
    void process(int count, bool all = false)
    {
        registry.process(
            count, all, centre,
            [this](MapObjectUpdate& update, MapObject&) {
                applied.push_back(update.id);
                return update.process(nullptr, *registry.find(update.id));
            },
            [this](ModelMarchInfo&& march) {
                drawn.push_back(march.marchId);
                // Marches with even ids report a drawn model and use up the count; those with odd
                // ids do not.
                return march.marchId % 2 == 0;
            });
    }
    ModelMarchInfo march(uint64_t id)
    {
        ModelMarchInfo info;
        info.marchId = id;
        return info;
    }
};

} // namespace

TEST_F(MapRegistry, UpdatesGoNearestFirstWithinTheCountAndANewerOneReplacesTheQueuedOne)
{
    queue(1, 109, 100);
    queue(2, 101, 100);
    queue(3, 100, 95);
    queue(4, 104, 100, false); // places nothing: does not count against the budget
    queue(1, 107, 100);        // replaces the first update of object 1
    EXPECT_EQ(registry.queuedUpdates(), 4U);

    // The objects lie 1 (object 2), 4 (object 4), 5 (object 3) and 7 (object 1) tiles from the
    // centre. Object 4 is applied without using the budget of 2, so object 3 still gets its turn
    // and object 1 waits.
    process(2);
    EXPECT_EQ(applied, (std::vector<uint64_t>{2, 4, 3}));
    process(1, true);
    EXPECT_EQ(applied, (std::vector<uint64_t>{2, 4, 3, 1}));
    EXPECT_TRUE(registry.idle());
    EXPECT_EQ(registry.find(1)->pending, nullptr);
}

TEST_F(MapRegistry, MarchesGoNewestFirstAndOneThatDrawsNothingDoesNotCount)
{
    registry.queueMarch(march(2));
    registry.queueMarch(march(4));
    registry.queueMarch(march(5));
    registry.queueMarch(march(6));
    registry.queueMarch(march(4)); // the newer record of march 4 replaces the queued one
    registry.dropQueuedMarch(2);
    EXPECT_EQ(registry.queuedMarches(), 3U);
    // Queuing march 4 again moved it to the newest end, so the queue reads 5, 6, 4 and is worked
    // from the back.
    process(1);
    EXPECT_EQ(drawn, (std::vector<uint64_t>{4}));
    process(1);
    EXPECT_EQ(drawn, (std::vector<uint64_t>{4, 6}));
    process(1);
    EXPECT_EQ(drawn, (std::vector<uint64_t>{4, 6, 5}));
    EXPECT_TRUE(registry.idle());
}

// A server may send more marches a frame than the map draws: the queue keeps the newest, and replacing or dropping
// one does not walk the others.
TEST_F(MapRegistry, MarchesBeyondTheQueuesRoomLetTheOldestGo)
{
    constexpr uint64_t kSent = 20'000;
    // Doubling keeps the ids even, so that each of these marches counts when drawn.
    for (uint64_t id = 1; id <= kSent; ++id)
        registry.queueMarch(march(id * 2));
    EXPECT_EQ(registry.queuedMarches(), MapObjectRegistry::kMostQueuedMarches);
    registry.queueMarch(march(kSent * 2 - 2)); // queued already: no room is made
    registry.dropQueuedMarch(kSent * 2);
    registry.dropQueuedMarch(2); // long gone
    EXPECT_EQ(registry.queuedMarches(), MapObjectRegistry::kMostQueuedMarches - 1);
    // March 39,998 became the newest when queued again and 40,000 was dropped, so 39,998 and
    // 39,996 come first.
    process(2);
    EXPECT_EQ(drawn, (std::vector<uint64_t>{kSent * 2 - 2, kSent * 2 - 4}));
    process(MapObjectRegistry::kAllQueued, true);
    // If 5 were sent into a room of 3, the third to fifth would stay: 5 - 3 + 1 = 3, doubled to id
    // 6.
    EXPECT_EQ(drawn.back(), (kSent - MapObjectRegistry::kMostQueuedMarches + 1) * 2) << "the oldest kept";
    EXPECT_TRUE(registry.idle());
}

TEST_F(MapRegistry, AnObjectTakenOutLeavesTheTilesAnotherHasTakenAndTakesItsQueuedUpdate)
{
    queue(1, 10, 10);
    queue(2, 11, 11);
    // The `all` flag overrides the count of 0, so both updates are applied and none is left
    // waiting.
    process(0, true);
    MapObject& first = *registry.find(1);
    // The noted update sets no tile, so the position and extent are filled in by hand to match the
    // area entered below.
    first.tileX = 10;
    first.tileY = 10;
    first.areaEndX = 2;
    first.areaEndY = 2;
    registry.enterArea(1, 10, 10, 2, 2);
    registry.enterArea(2, 11, 11, 1, 1); // takes one of the first one's tiles
    EXPECT_EQ(registry.idAtTile(10, 11), 1U);
    EXPECT_EQ(registry.atTile(11, 11), registry.find(2));
    ASSERT_NE(registry.idsInBlock(MapObjectRegistry::indexBlockId(10, 10)), nullptr);

    queue(1, 10, 10);
    // Object 1 covered tiles 10 to 11 both ways, but (11, 11) now belongs to object 2. Freeing
    // tiles must therefore check who holds each one, or object 2 would vanish from the lookup.
    registry.remove(1, false);
    EXPECT_EQ(registry.find(1), nullptr);
    EXPECT_EQ(registry.idAtTile(10, 10), 0U);
    EXPECT_EQ(registry.idAtTile(11, 10), 0U);
    EXPECT_EQ(registry.idAtTile(11, 11), 2U);
    EXPECT_EQ(registry.idsInBlock(MapObjectRegistry::indexBlockId(10, 10))->count(1), 0U);
    EXPECT_EQ(registry.queuedUpdates(), 0U);

    registry.clear();
    EXPECT_TRUE(registry.objects().empty());
    EXPECT_EQ(registry.idAtTile(11, 11), 0U);
}

TEST_F(MapRegistry, BeyondItsRoomTheLeastRecentlyUpdatedGoUnlessNearTheCentre)
{
    constexpr int kRoom = MapObjectRegistry::kMaxObjects;
    constexpr int kNear = MapObjectRegistry::kKeepNearCentre;
    // The oldest stands near the centre and is passed over: the next oldest goes.
    queue(1, centre.x + kNear, centre.y - kNear);
    for (uint64_t id = 2; id <= kRoom + 1; ++id)
        queue(id, 500, 500);
    process(0, true);
    // Its update is applied by now, so the object is judged by its own tile.
    registry.find(1)->tileX = static_cast<uint16_t>(centre.x + kNear);
    registry.find(1)->tileY = static_cast<uint16_t>(centre.y - kNear);
    // One more id pushes out object 2, the oldest that is not spared, and the size stays at the
    // room plus one.
    queue(kRoom + 2, 500, 500);
    EXPECT_EQ(registry.objects().size(), static_cast<size_t>(kRoom + 1));
    EXPECT_NE(registry.find(1), nullptr);
    EXPECT_EQ(registry.find(2), nullptr);

    queue(kRoom + 3, 500, 500);
    EXPECT_EQ(registry.objects().size(), static_cast<size_t>(kRoom + 1));
    EXPECT_EQ(registry.find(3), nullptr);
    EXPECT_NE(registry.find(1), nullptr);
    EXPECT_NE(registry.find(kRoom + 3), nullptr);
}

TEST_F(MapRegistry, NewIdsWithoutEndKeepTheRoomWhateverStandsNearTheCentre)
{
    constexpr int kRoom = MapObjectRegistry::kMaxObjects;
    // Objects whose updates wait, far out, and then new ones at the centre without end: the room holds.
    for (uint64_t id = 1; id <= kRoom; ++id)
        queue(id, 5000, 5000, false);
    // These stand at the very centre, so sparing what is near cannot be unconditional: with
    // nothing else left to drop, some of them must go.
    for (uint64_t id = kRoom + 1; id <= 20 * kRoom; ++id)
        queue(id, centre.x, centre.y, false);
    EXPECT_LE(registry.objects().size(), static_cast<size_t>(kRoom + 1));
    // An object that goes takes its queued update along, so the queue is bounded as well.
    EXPECT_LE(registry.queuedUpdates(), static_cast<size_t>(kRoom + 1));

    // An object not placed yet is judged by its queued update's tile, not by the corner of the map.
    centre = {3, 3};
    // A fresh registry, since the fixture's own is already full of objects from the loops above.
    MapObjectRegistry corner;
    for (uint64_t id = 1; id <= 3 * kRoom; ++id)
        corner.queue(std::make_unique<NotedUpdate>(id, 900, 900, false), centre);
    EXPECT_LE(corner.objects().size(), static_cast<size_t>(kRoom + 1));
}

TEST_F(MapRegistry, ARangeMeetsObjectsAcrossBlockBordersAndItsVisitorMayTakeThemOut)
{
    const struct {
        uint64_t id;
        uint16_t x, y;
    } objects[] = {{1, 63, 64}, {2, 65, 64}, {3, 64, 74}, {4, 64, 75}, {5, 56, 58}};
    for (const auto& object : objects) {
        queue(object.id, object.x, object.y);
        registry.find(object.id)->tileX = object.x;
        registry.find(object.id)->tileY = object.y;
        registry.enterArea(object.id, object.x, object.y, 1, 1);
    }
    std::vector<uint64_t> met;
    registry.forEachInRange(64, 64, 10, [&](uint64_t id, MapObject&) {
        met.push_back(id);
        // Taking the visited object out changes the index being walked, so the walk must not
        // depend on entries its visitor removes.
        registry.remove(id, true);
    });
    // The order of the visits is not promised, so the ids are sorted before comparing.
    std::ranges::sort(met);
    EXPECT_EQ(met, (std::vector<uint64_t>{1, 2, 3, 5}));
    EXPECT_NE(registry.find(4), nullptr);
}

TEST_F(MapRegistry, AnUpdateAppliedAtOnceLeavesTheQueue)
{
    queue(1, 10, 10);
    queue(2, 20, 20);
    MapObject& first = *registry.find(1);
    const auto apply = [&](MapObjectUpdate& update, MapObject&) {
        applied.push_back(update.id);
        return true;
    };
    EXPECT_TRUE(registry.applyNow(first, apply));
    EXPECT_FALSE(registry.applyNow(first, apply)) << "nothing is pending any more";
    EXPECT_EQ(applied, (std::vector<uint64_t>{1}));
    EXPECT_EQ(registry.queuedUpdates(), 1U);
    // Clearing updates keeps the objects: object 2 is still found, with nothing pending.
    registry.clearUpdates();
    EXPECT_EQ(registry.find(2)->pending, nullptr);
    EXPECT_TRUE(registry.idle());
}

TEST_F(MapRegistry, AnyMixOfQueuingTakingOutApplyingAndClearingLeavesEachObjectItsLatestUpdateAlone)
{
    // What should wait: the tile x of each object's latest update still queued.
    std::map<uint64_t, float> waiting;
    // A fixed seed repeats the same moves on each run, so a failing move number can be reached
    // again.
    std::mt19937 random(7);
    const auto apply = [&](MapObjectUpdate& update, MapObject&) {
        EXPECT_EQ(waiting.count(update.id), 1U) << update.id;
        EXPECT_EQ(update.x, waiting[update.id]) << "an update that was replaced is applied";
        // Erased as it is applied, so that a second application of the same update fails the count
        // check above.
        waiting.erase(update.id);
        return true;
    };
    // Must stay below the registry's room: an object dropped for space would take an update that
    // `waiting` still lists.
    constexpr int kObjects = 40;
    for (int move = 0; move < 20'000; ++move) {
        const uint64_t id = random() % kObjects + 1;
        switch (random() % 8) {
        case 0:
            registry.remove(id, true);
            waiting.erase(id);
            break;
        case 1:
            if (MapObject* info = registry.find(id)) {
                const bool waits = waiting.count(id) != 0;
                EXPECT_EQ(registry.applyNow(*info, apply), waits);
            }
            break;
        case 2:
            registry.process(3, false, centre, apply, [](ModelMarchInfo&&) { return false; });
            break;
        case 3:
            // One move in eight lands here and one in fifty of those clears, about 50 times in the
            // run. Clearing more often would keep the queue too short to test.
            if (move % 50 == 0) {
                registry.clearUpdates();
                waiting.clear();
            }
            break;
        // Cases 4 to 7, half of the moves, queue an update, which keeps work waiting for the other
        // moves.
        default: {
            const auto x = static_cast<float>(random() % 200);
            queue(id, x, 100);
            waiting[id] = x;
        }
        }
        // Stops at the first move after which the registry and the model disagree, as later
        // mismatches would just follow from it.
        ASSERT_EQ(registry.queuedUpdates(), waiting.size()) << "after move " << move;
    }
    registry.process(MapObjectRegistry::kAllQueued, true, centre, apply, [](ModelMarchInfo&&) { return false; });
    EXPECT_TRUE(waiting.empty());
    EXPECT_TRUE(registry.idle());
}
