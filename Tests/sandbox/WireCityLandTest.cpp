#include "Sandbox/server/features/City.h"
#include "Tests/sandbox/SandboxWire.h"
#include "net/messages/city.h"

namespace sandbox {
namespace {

using WireCityLand = SandboxWire;

/// A field of the first area that the player opens for a price, beyond the land that every city starts with.
constexpr uint16_t kFieldOfTheFirstArea = 59;

TEST_F(WireCityLand, ABuildingGoesUpOnlyOnLandThatThePlayerHasOpened)
{
    const auto client = logIn(1'002);
    const auto standsThere = [this] {
        return server.player(1'002).state<City>().buildings.contains(kFieldOfTheFirstArea);
    };
    CMSG_BUILDING_OPERAT_REQUEST build;
    build.operation = BuildingRequest::BuildWithGold;
    build.slot = kFieldOfTheFirstArea;
    build.value1 = static_cast<int32_t>(BuildingType::Farm);
    client->send(build);
    client->drain();
    EXPECT_FALSE(standsThere()) << "a farm stands on land that is not opened";

    CMSG_OPEN_AREA_REQUEST open;
    open.area = 1;
    client->send(open);
    ASSERT_TRUE(client->await<CMSG_OPEN_AREA_RETURN>());
    client->send(build);
    client->drain();
    EXPECT_TRUE(standsThere());
}

} // namespace
} // namespace sandbox
