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

TEST_F(WireCityLand, TheOpenedLandHoldsNoMoreBuildingsOfATypeThanItsRowAllows)
{
    // The city starts with two farms and one hospital, as many as its first land holds; the first area opened makes
    // room for a third farm and no second hospital.
    constexpr uint16_t kFreeFieldOfTheStart = 58;
    const auto client = logIn(1'002);
    const auto typeOn = [this](uint16_t slot) {
        const auto& buildings = server.player(1'002).state<City>().buildings;
        const auto found = buildings.find(slot);
        return found == buildings.end() ? BuildingType::None : found->second.type;
    };
    const auto build = [&](uint16_t slot, BuildingType type) {
        CMSG_BUILDING_OPERAT_REQUEST request;
        request.operation = BuildingRequest::BuildWithGold;
        request.slot = slot;
        request.value1 = static_cast<int32_t>(type);
        client->send(request);
        client->drain();
        return typeOn(slot) == type;
    };
    EXPECT_FALSE(build(kFreeFieldOfTheStart, BuildingType::Farm)) << "a third farm on the starting land";

    CMSG_OPEN_AREA_REQUEST open;
    open.area = 1;
    client->send(open);
    ASSERT_TRUE(client->await<CMSG_OPEN_AREA_RETURN>());
    EXPECT_FALSE(build(kFreeFieldOfTheStart, BuildingType::Hospital)) << "a second hospital";
    EXPECT_TRUE(build(kFreeFieldOfTheStart, BuildingType::Farm));
    EXPECT_FALSE(build(kFieldOfTheFirstArea, BuildingType::Farm)) << "a fourth farm";
    EXPECT_TRUE(build(kFieldOfTheFirstArea, BuildingType::Sawmill));
}

} // namespace
} // namespace sandbox
