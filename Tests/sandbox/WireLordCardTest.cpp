#include "Sandbox/server/features/City.h"
#include "Sandbox/server/features/Deeds.h"
#include "Sandbox/server/features/League.h"
#include "Sandbox/server/features/Lord.h"
#include "Tests/sandbox/SandboxWire.h"
#include "net/messages/player.h"

namespace sandbox {
namespace {

constexpr int64_t kViewer = 1'002;
constexpr int64_t kShown = 1'003;

/// The card of one account as another asks for it, as his game does from a chat line, a member list or a castle.
struct WireLordCard : SandboxWire {
    std::optional<OtherAttr> cardOf(WireClient& client, int64_t playerId)
    {
        CMSG_GET_OTHER_EXTRA_ATTRIBUTE request;
        request.playerId = playerId;
        request.serverId = 1;
        client.send(request);
        const auto reply = client.await<CMSG_SYN_OTHER_EXTRA_ATTRIBUTE>();
        return reply ? std::optional(reply->player) : std::nullopt;
    }
};

TEST_F(WireLordCard, AnAccountsCardTellsWhatHisOwnProfileTells)
{
    auto viewer = logIn(kViewer);
    auto shown = logIn(kShown);
    Player& lord = server.player(kShown);
    setAttribute(lord, AttributeNumber::Trophies, 7);
    LordRecord& record = lord.state<LordRecord>();
    record.attacksWon = 3;
    record.attacksLost = 1;
    record.monstersSlain = 4;
    record.scoutings = 2;
    record.soldiersKilled = 650;

    const auto card = cardOf(*viewer, kShown);
    ASSERT_TRUE(card) << "a player of no league has a card too";
    EXPECT_EQ(card->name, lord.state<Lord>().name);
    EXPECT_EQ(card->leagueId, 0);
    EXPECT_EQ(card->details[0], buildingLevel(lord, BuildingType::TownHall));
    EXPECT_EQ(card->details[2], attribute(lord, AttributeNumber::BattlePower));
    EXPECT_EQ(card->trophies, 7);
    EXPECT_EQ(card->vipLevel, attribute(lord, AttributeNumber::VipLevel));
    // The attacks won and lost, the defences won and lost, the share won, the troops defeated and lost, the cities
    // destroyed, the scoutings, the monsters slain and the lords defeated, in the order that the card lists them.
    const std::pair<size_t, int32_t> rows[] = {{5, 3},  {6, 1},  {7, 0},  {8, 0}, {9, 75}, {10, 650},
                                               {11, 0}, {12, 0}, {13, 2}, {4, 4}, {17, 0}};
    for (const auto& [number, value] : rows)
        EXPECT_EQ(card->details[number], value) << "detail " << number;

    // Once he leads a league of his own, his card names it.
    setAttribute(lord, AttributeNumber::Gold, 100'000);
    CMSG_CREATE_LEAGUE create;
    create.name = "Hearth Guard";
    shown->send(create);
    ASSERT_TRUE(shown->await<CMSG_NOTIFY_OWNER_LEAGUE_INFO>());
    const auto leading = cardOf(*viewer, kShown);
    ASSERT_TRUE(leading);
    EXPECT_EQ(leading->leagueId, static_cast<int64_t>(server.state<SampleLeague>().info.id));
    EXPECT_EQ(leading->leagueName, "Hearth Guard");
    EXPECT_EQ(leading->details[0], buildingLevel(lord, BuildingType::TownHall));
}

} // namespace
} // namespace sandbox
