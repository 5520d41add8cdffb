#include "Sandbox/server/features/City.h"
#include "Sandbox/server/features/Items.h"
#include "Sandbox/server/features/Research.h"
#include "Tests/sandbox/SandboxWire.h"
#include "Tests/support/SampleIds.h"
#include "net/messages/city.h"
#include "net/messages/science.h"

namespace sandbox {
namespace {

constexpr int64_t kPlayer = 1'002;
/// A builder's contract, one of which the sample bag holds, whose value is the two days that it hires a builder for;
/// and the minute's speed-up.
constexpr int kBuilderContract = 1301;
constexpr int kMinute = sample::kSpeedUp;

/// A building's upgrade and a study running for a day, which items speed up.
struct WireSpeedUps : SandboxWire {
    void SetUp() override
    {
        SandboxWire::SetUp();
        client = logIn(kPlayer);
        Player& player = server.player(kPlayer);
        Building& farm = player.state<City>().buildings.at(sample::kFarmSlot);
        farm.state = BuildingState::Upgrading;
        farm.workEnd = Server::now() + kDay;
        Research& research = player.state<Research>();
        research.currentId = research.lastId;
        research.end = Server::now() + kDay;
        // One contract for each of the jobs that it is tried on.
        giveItem(player, kBuilderContract, 1);
    }

    int held(int itemId) { return itemCount(server.player(kPlayer), itemId); }
    int64_t upgradeEnd() { return server.player(kPlayer).state<City>().buildings.at(sample::kFarmSlot).workEnd; }
    int64_t studyEnd() { return server.player(kPlayer).state<Research>().end; }

    void speedUpTheFarm(int itemId)
    {
        CMSG_BUILDING_OPERAT_REQUEST request;
        request.operation = BuildingRequest::SpeedUpWithItems;
        request.slot = sample::kFarmSlot;
        request.value1 = itemId;
        request.value2 = 1;
        client->send(request);
        client->drain();
    }
    void speedUpTheStudy(int itemId)
    {
        CMSG_SCIENCE_ITEM_SPEED request;
        request.itemId = itemId;
        request.count = 1;
        client->send(request);
        client->drain();
    }

    static constexpr int64_t kDay = 86'400;
    std::unique_ptr<WireClient> client;
};

TEST_F(WireSpeedUps, OnlyTheItemsThatTheSpeedUpDialogOffersShortenAJob)
{
    const int64_t farmEnd = upgradeEnd();
    const int64_t studyEndBefore = studyEnd();
    ASSERT_EQ(held(kBuilderContract), 2);
    speedUpTheFarm(kBuilderContract);
    speedUpTheStudy(kBuilderContract);
    EXPECT_EQ(held(kBuilderContract), 2);
    EXPECT_EQ(upgradeEnd(), farmEnd) << "the contract's two days came off the upgrade";
    EXPECT_EQ(studyEnd(), studyEndBefore) << "the contract's two days came off the study";

    const int minutes = held(kMinute);
    speedUpTheFarm(kMinute);
    speedUpTheStudy(kMinute);
    EXPECT_EQ(held(kMinute), minutes - 2);
    EXPECT_EQ(upgradeEnd(), farmEnd - 60);
    EXPECT_EQ(studyEnd(), studyEndBefore - 60);
}

} // namespace
} // namespace sandbox
