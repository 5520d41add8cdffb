#include "map/march/MarchDisplay.h"
#include "Tests/support/game/UiTest.h"
#include "base/SSTimer.h"
#include "config/enums/MarchType.h"
#include "map/march/ModelMarchInfo.h"

namespace {

constexpr uint64_t kSelf = 42;
constexpr uint64_t kStranger = 7;

/// A scout's march, a model of the table's, from one tile to another.
ModelMarchInfo scout(uint64_t marchId, uint64_t ownerId, int32_t speed = 1'000)
{
    ModelMarchInfo march;
    march.marchId = marchId;
    march.ownerId = ownerId;
    march.marchType = static_cast<uint8_t>(EMarchType::Scout);
    march.speed = speed;
    march.startTile = ModelMarchInfo::tileOf(10, 10);
    march.targetTile = ModelMarchInfo::tileOf(60, 60);
    march.arrivalSecond = SSTimer::getTimeCountSEC();
    return march;
}

struct MarchDisplayRoom : UiTest {};

} // namespace

// A server that sends marches of ids never sent before has the display keep no more than a map could show, as the
// map's registry keeps its objects: the march whose record came least recently goes, and the player's own stays.
TEST_F(MarchDisplayRoom, MarchesOfNewIdsPastItsRoomLetTheLeastRecentGoAndKeepThePlayersOwn)
{
    const auto container = engine::makeRef<engine::Node>();
    MarchDisplay::Context context;
    context.container = container.get();
    context.selfId = kSelf;
    MarchDisplay display(context);
    ASSERT_TRUE(display.display(scout(1, kSelf)));
    constexpr uint64_t kLast = 1'000;
    for (uint64_t id = 2; id <= kLast; ++id)
        display.display(scout(id, kStranger));

    EXPECT_EQ(display.size(), MarchDisplay::kMostMarches);
    EXPECT_NE(display.find(1), nullptr) << "the player's own march";
    EXPECT_NE(display.find(kLast), nullptr);
    const uint64_t oldestKept = kLast - MarchDisplay::kMostMarches + 2;
    EXPECT_NE(display.find(oldestKept), nullptr);
    EXPECT_EQ(display.find(oldestKept - 1), nullptr);
    EXPECT_EQ(container->getChildren().size(), 2 * MarchDisplay::kMostMarches) << "a model and a line each";

    // A record that comes again, re-timed, makes its march the most recent: the next new one takes the one after.
    ASSERT_TRUE(display.display(scout(oldestKept, kStranger, 2'000)));
    ASSERT_TRUE(display.display(scout(kLast + 1, kStranger)));
    EXPECT_EQ(display.size(), MarchDisplay::kMostMarches);
    EXPECT_NE(display.find(oldestKept), nullptr);
    EXPECT_EQ(display.find(oldestKept + 1), nullptr);
    EXPECT_NE(display.find(1), nullptr);
}
