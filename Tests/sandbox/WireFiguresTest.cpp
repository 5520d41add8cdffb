#include "Engine/core/Clock.h"
#include "Sandbox/server/features/City.h"
#include "Sandbox/server/features/League.h"
#include "Sandbox/server/features/Lord.h"
#include "Tests/sandbox/SandboxWire.h"
#include "config/troop/CFariyConfig.h"
#include "net/messages/city.h"
#include "net/messages/league.h"
#include "net/messages/player.h"
#include "net/messages/troops.h"

namespace sandbox {
namespace {

/// Figures the server keeps for a player, each as the game's screens show it.
using WireFigures = SandboxWire;

constexpr int kTownHallSlot = 1;
constexpr int kTrainingSlot = 56;

TEST_F(WireFigures, TheLordsLevelIsHisTownHallsInHisRecordAndHisLeague)
{
    constexpr int64_t kMember = 1'002;
    const auto client = logInToTheSampleLeague(kMember);
    Player& lord = server.player(kMember);
    const int before = buildingLevel(lord, BuildingType::TownHall);
    EXPECT_EQ(attribute(lord, AttributeNumber::LordLevel), before);

    // What the next level asks of the other buildings stands already, and the gold covers the rest.
    for (const auto& [slot, building] : lord.state<City>().buildings) {
        if (building.type != BuildingType::TownHall)
            standBuilding(lord, slot, building.type, before + 1);
    }
    setAttribute(lord, AttributeNumber::Gold, 1'000'000);
    client->drain();
    client->forget();
    CMSG_BUILDING_OPERAT_REQUEST upgrade;
    upgrade.operation = BuildingRequest::UpgradeWithGold;
    upgrade.slot = kTownHallSlot;
    upgrade.value1 = static_cast<int32_t>(BuildingType::TownHall);
    client->send(upgrade);
    ASSERT_TRUE(client->await<CMSG_BUILDING_OPERAT_RETURN>());
    client->drain();
    ASSERT_EQ(buildingLevel(lord, BuildingType::TownHall), before + 1);

    bool told = false;
    for (const auto& change : client->takenOf<CMSG_SYN_ATTRIBUTE_CHANGE>())
        told = told || (change.attribute == AttributeNumber::LordLevel && change.value == before + 1);
    EXPECT_TRUE(told) << "the client hears of the lord's new level";
    bool listed = false;
    for (const auto& sync : client->takenOf<CMSG_SYNC_LEAGUE_MEMBER>())
        listed = listed || (sync.member.playerId == static_cast<uint64_t>(kMember) && sync.member.level == before + 1);
    EXPECT_TRUE(listed) << "the league's member list reads the new level";
    EXPECT_EQ(attribute(lord, AttributeNumber::LordLevel), before + 1);
}

TEST_F(WireFigures, TrainedSoldiersAddTheirPowerWhetherTimedOrBoughtAtOnce)
{
    // The training ground trains recruits.
    constexpr int kRecruit = static_cast<int>(AttributeNumber::ReserveSoldiers);
    constexpr int kCount = 5;
    const FariyData* const kind = CFariyConfig::singleton()->getFariyData(kRecruit);
    ASSERT_TRUE(kind && kind->Power > 0);
    for (const bool withGold : {true, false}) {
        SCOPED_TRACE(withGold ? "trained at once for gold" : "a timed training, collected");
        const int64_t account = withGold ? 1'002 : 1'003;
        const auto client = logIn(account);
        Player& lord = server.player(account);
        setAttribute(lord, AttributeNumber::Gold, 1'000'000);
        const int64_t power = attribute(lord, AttributeNumber::BattlePower);
        const TrainingOrder order{kTrainingSlot, kRecruit, kCount};
        if (withGold) {
            CMSG_GOLD_PRODUCE_REQUEST request;
            request.order = order;
            client->send(request);
        } else {
            CMSG_NORMAL_PRODUCE_REQUEST request;
            request.order = order;
            client->send(request);
            ASSERT_TRUE(client->await<CMSG_PRODUCE_CHANGE>());
            engine::Clock::advanceMillis(6LL * 3'600 * 1'000);
            client->send(CMSG_PRODUCE_OVER_REQUEST{});
        }
        const auto done = client->await<CMSG_PRODUCE_CHANGE>();
        ASSERT_TRUE(done);
        EXPECT_EQ(done->change, withGold ? TrainingChange::TrainedWithGold : TrainingChange::Collected);
        EXPECT_EQ(attribute(lord, AttributeNumber::BattlePower), power + int64_t{kind->Power} * kCount);
    }
}

} // namespace
} // namespace sandbox
