#include "Sandbox/server/features/League.h"
#include "Tests/sandbox/SandboxWire.h"
#include "config/enums/MarchType.h"
#include "config/settings/CGlobalConfig.h"
#include "net/messages/hero.h"
#include "net/messages/heroQueues.h"
#include "net/messages/league.h"
#include "net/messages/march.h"
#include "net/messages/player.h"
#include "net/messages/trade.h"

#include <map>
#include <vector>

namespace sandbox {
namespace {

using WireMarketAid = SandboxWire;

constexpr int kFood = 3;
constexpr int kWood = 4;
constexpr int kIron = 5;
/// Every account starts with these, and with a market of the first level: a load of 10,000, iron weighing four,
/// and a tariff of 27 percent.
constexpr int64_t kWoodAtStart = 52'000;
constexpr int64_t kLoadLimit = 10'000;

/// The value that the server last told the client of one attribute; none when it told nothing.
std::optional<int64_t> toldValue(const WireClient& client, int attribute)
{
    std::optional<int64_t> value;
    for (const auto& change : client.takenOf<CMSG_SYN_ATTRIBUTE_CHANGE>()) {
        if (static_cast<int>(change.attribute) == attribute)
            value = change.value;
    }
    return value;
}

/// Whether the server took the shipment: it answers one with the counts of the player's supplies.
bool supply(WireClient& client, uint64_t target, std::vector<NumberValue> resources)
{
    client.forget();
    CMSG_MARKET_SUPPORT request;
    request.targetPlayerId = target;
    request.count = 1;
    request.resources = std::move(resources);
    client.send(request);
    client.drain();
    return !client.takenOf<CMSG_MARKET_INFO>().empty();
}

TEST_F(WireMarketAid, AidGoesOnlyToALeagueMateWithinTheMarketsLoadAndLessItsTariff)
{
    const auto giver = logIn(1001);
    const auto mate = logInToTheSampleLeague(1002);
    const auto outsider = logIn(1003);

    const struct {
        const char* what;
        uint64_t target;
        std::vector<NumberValue> resources;
    } refused[] = {
        {"an account that does not exist", (uint64_t{1} << 63) + 5, {{kWood, 100}}},
        {"a player of no league", 1003, {{kWood, 100}}},
        {"an applicant of the league", 5'008, {{kWood, 100}}},
        {"more wood than the market carries", 1002, {{kWood, kLoadLimit + 1}}},
        {"iron that weighs more than it carries", 1002, {{kIron, kLoadLimit / 4 + 1}}},
        {"two loads that together weigh too much", 1002, {{kFood, kLoadLimit / 2}, {kWood, kLoadLimit / 2 + 1}}},
    };
    for (const auto& shipment : refused) {
        EXPECT_FALSE(supply(*giver, shipment.target, shipment.resources)) << shipment.what;
        EXPECT_EQ(toldValue(*giver, kWood), std::nullopt) << shipment.what << ": the giver paid";
    }
    EXPECT_EQ(toldValue(*outsider, kWood), std::nullopt) << "the outsider was given wood";

    ASSERT_TRUE(supply(*giver, 1002, {{kWood, kLoadLimit}}));
    EXPECT_EQ(toldValue(*giver, kWood), kWoodAtStart - kLoadLimit);
    mate->drain();
    // The market keeps 27 percent of what it carries.
    EXPECT_EQ(toldValue(*mate, kWood), kWoodAtStart + kLoadLimit - 2'700);
    // A lord of the sample is a member too, but no account: the wood leaves and no account is made for him.
    ASSERT_TRUE(supply(*giver, 5'002, {{kWood, 500}}));
    EXPECT_EQ(toldValue(*giver, kWood), kWoodAtStart - kLoadLimit - 500);

    expectProgressSurvivesARestart();
    for (const auto& [row, body] : keptRows()) {
        EXPECT_TRUE(row.first == 0 || (row.first >= 1001 && row.first <= 1003))
            << "an account was made for " << row.first << " (" << row.second << ")";
    }
}

/// The heroes at home that the login listed.
std::vector<int32_t> heroesAtHome(const WireClient& client)
{
    std::map<int32_t, int32_t> states;
    for (const auto& list : client.takenOf<CMSG_HERO_INFO>()) {
        for (const HeroInfo& hero : list.heroes)
            states[hero.heroID] = hero.state;
    }
    std::vector<int32_t> home;
    for (const auto& [id, state] : states) {
        if (state == HeroInfo::kAtHome)
            home.push_back(id);
    }
    return home;
}

/// Sends the hero to camp on a far tile of the open land; whether the server took the march.
bool sendACamp(WireClient& client, int32_t heroId, uint16_t x)
{
    CMSG_START_MARCH camp;
    camp.marchType = static_cast<uint8_t>(EMarchType::Camp);
    camp.x = x;
    camp.y = 100;
    camp.heroIds = {static_cast<uint32_t>(heroId)};
    client.send(camp);
    return client.await<CMSG_HERO_QUEUE_EXPEDITION_INFO>().has_value();
}

TEST_F(WireMarketAid, AidLeavesOnlyWhileAMarchSlotIsFree)
{
    const auto giver = logIn(1001);
    const auto mate = logInToTheSampleLeague(1002);

    // A new player has the settings' two march slots: with one march out the caravan leaves, with both out it does
    // not, as the game's trade dialog refuses it.
    const auto slots = CGlobalConfig::singleton()->getQueueCount();
    ASSERT_EQ(slots, 2);
    const auto heroes = heroesAtHome(*giver);
    ASSERT_GE(heroes.size(), 2U);
    ASSERT_TRUE(sendACamp(*giver, heroes[0], 100)) << "the first camp did not leave";
    ASSERT_TRUE(supply(*giver, 1002, {{kWood, 100}})) << "one march out left no slot";
    EXPECT_EQ(toldValue(*giver, kWood), kWoodAtStart - 100);
    ASSERT_TRUE(sendACamp(*giver, heroes[1], 104)) << "the second camp did not leave";
    EXPECT_FALSE(supply(*giver, 1002, {{kWood, 100}})) << "a caravan left with every march slot taken";
    EXPECT_EQ(toldValue(*giver, kWood), std::nullopt) << "the giver paid for a caravan that did not leave";

    mate->drain();
    EXPECT_EQ(toldValue(*mate, kWood), kWoodAtStart + 100 - 27) << "the mate has other than the one caravan";
    expectProgressSurvivesARestart();
}

/// The caravan's rule is every march's: the server takes one only while a slot is free, as the game's march dialog
/// sends one.
using WireMarchSlots = SandboxWire;

TEST_F(WireMarchSlots, AMarchLeavesOnlyWhileOneOfThePlayersSlotsIsFree)
{
    const auto player = logIn(1001);
    ASSERT_EQ(CGlobalConfig::singleton()->getQueueCount(), 2);
    const auto heroes = heroesAtHome(*player);
    ASSERT_GE(heroes.size(), 3U);
    ASSERT_TRUE(sendACamp(*player, heroes[0], 100)) << "the first camp did not leave";
    ASSERT_TRUE(sendACamp(*player, heroes[1], 104)) << "the second camp did not leave";
    EXPECT_FALSE(sendACamp(*player, heroes[2], 108)) << "a third march left on two slots";
    expectProgressSurvivesARestart();
}

} // namespace
} // namespace sandbox
