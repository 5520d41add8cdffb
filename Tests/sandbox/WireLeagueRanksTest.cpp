/*
 * Checks over the wire which requests a league member's rank allows, and that a refused one leaves
 * no trace in the server's state. The fixture connects two members of the sample league, and the
 * tests move their ranks by writing to the server's state directly, with no promotion message. A
 * test then sends a request from one connection and looks both at the messages that reach the two
 * clients and at the state held by the server. Refusals are often proved by silence, so clients
 * are drained before a test looks for an absent message, and old messages are forgotten where they
 * could be mistaken for new ones. Several tests also restart the server before they compare, so
 * that the stored state is what counts.
 */
#include "Sandbox/server/features/Dominions.h"
#include "Sandbox/server/features/League.h"
#include "Sandbox/server/features/WorldMap.h"
#include "Tests/sandbox/SandboxWire.h"
#include "net/messages/chat.h"
#include "net/messages/dominion.h"
#include "net/messages/league.h"
#include "net/messages/leagueBattle.h"
#include "net/messages/march.h"

namespace sandbox {
namespace {

// In the sample league from the start, at the third rank and in the office kSampleOfficeId. Tests
// that need more rights raise his rank first.
constexpr int64_t kAldric = 1'001;
constexpr int64_t kRecruit = 1'002;

// One setting and the value to ask for; it fills a single CMSG_MODIFY_LEAGUE_NUMBER_VALUE.
struct NumberChange {
    ELeagueAttrType type;
    int64_t value;
};
struct TextChange {
    ELeagueAttrType type;
    std::string value;
};

/// A value of each kind that the league settings, the banner dialog and the notice change, each one the sample
/// league does not hold yet.
const NumberChange kNumbers[] = {
    {ELeagueAttrType::Language, 4},          {ELeagueAttrType::Banner, 5},
    {ELeagueAttrType::AutoEnter, 0},         {ELeagueAttrType::Closed, 1},
    {ELeagueAttrType::ProtectPermission, 1}, {ELeagueAttrType::MinBattlePower, 9'000},
};
// Name must stay first: the leader's test expects the first text that arrives to be the new name.
const TextChange kTexts[] = {
    {ELeagueAttrType::Name, "Usurpers Hall"},
    {ELeagueAttrType::ShortName, "USR"},
    {ELeagueAttrType::Declaration, "We hold what we take."},
    {ELeagueAttrType::Notice, "Obey the newest member."},
};

/// The sample league with Aldric in it and a second account that has just joined it at the lowest rank.
struct WireLeagueRanks : SandboxWire {
    void SetUp() override
    {
        // The base fixture comes first, because the logins need its server.
        SandboxWire::SetUp();
        aldric = logIn(kAldric);
        recruit = logInToTheSampleLeague(kRecruit);
        // The refusal tests mean something only if the recruit starts without rights, so setup
        // stops here if joining ever gives a higher rank.
        ASSERT_EQ(members().at(kRecruit).rank, kLeagueRank1);
        // The recruit's joining may have sent Aldric messages; they are read and dropped here so
        // that no test counts them as answers to its own requests.
        aldric->drain();
        aldric->forget();
        recruit->forget();
    }

    // Looked up in the server at each call, so tests ask again after a restart and keep no
    // reference across it.
    std::map<uint64_t, SLeagueMemberSynInfo>& members() { return server.state<SampleLeague>().members; }
    SLeagueInfo& info() { return server.state<SampleLeague>().info; }

    // Sends the six number changes and then the four text changes without waiting between them.
    // Refused changes may bring no sync, so it drains at the end and leaves the caller to count
    // what came.
    void sendEveryChange(WireClient& client)
    {
        for (const NumberChange& change : kNumbers) {
            CMSG_MODIFY_LEAGUE_NUMBER_VALUE request;
            request.type = change.type;
            request.value = change.value;
            client.send(request);
        }
        for (const TextChange& change : kTexts) {
            CMSG_MODIFY_LEAGUE_STRING_VALUE request;
            request.type = change.type;
            request.value = change.value;
            client.send(request);
        }
        client.drain(20);
    }

    std::unique_ptr<WireClient> aldric;
    std::unique_ptr<WireClient> recruit;
};

TEST_F(WireLeagueRanks, ARecruitChangesNoneOfTheLeaguesValues)
{
    // A copy, since info() returns a reference to the live state and comparing that with itself
    // would prove nothing.
    const SLeagueInfo before = info();
    sendEveryChange(*recruit);
    // A change that went through would be announced to other members too, so Aldric's connection
    // is read as well.
    aldric->drain();

    EXPECT_TRUE(recruit->takenOf<CMSG_SYNC_LEAGUE_NUMBER_VALUE>().empty());
    EXPECT_TRUE(recruit->takenOf<CMSG_SYNC_LEAGUE_STRING_VALUE>().empty());
    EXPECT_TRUE(aldric->takenOf<CMSG_SYNC_LEAGUE_STRING_VALUE>().empty());
    expectProgressSurvivesARestart();
    EXPECT_EQ(info().name, before.name);
    EXPECT_EQ(info().shortName, before.shortName);
    EXPECT_EQ(info().declaration, before.declaration);
    EXPECT_EQ(info().notice, before.notice);
    EXPECT_EQ(info().language, before.language);
    EXPECT_EQ(info().banner, before.banner);
    EXPECT_EQ(info().autoEnter, before.autoEnter);
    EXPECT_EQ(info().closed, before.closed);
    EXPECT_EQ(info().protectPermission, before.protectPermission);
    EXPECT_EQ(info().minBattlePower, before.minBattlePower);
}

TEST_F(WireLeagueRanks, TheLeadersChangesReachEveryMemberOnline)
{
    members().at(kAldric).rank = kLeagueRankLeader;
    sendEveryChange(*aldric);
    recruit->drain();

    for (WireClient* client : {aldric.get(), recruit.get()}) {
        // The sender is among the receivers: each of the two clients gets one sync for each
        // request, six for numbers and four for texts.
        EXPECT_EQ(client->takenOf<CMSG_SYNC_LEAGUE_NUMBER_VALUE>().size(), std::size(kNumbers));
        const auto texts = client->takenOf<CMSG_SYNC_LEAGUE_STRING_VALUE>();
        // Must stop the test on a mismatch, because front() on an empty list is undefined.
        ASSERT_EQ(texts.size(), std::size(kTexts));
        EXPECT_EQ(texts.front().value, "Usurpers Hall");
    }
    expectProgressSurvivesARestart();
    EXPECT_EQ(info().name, "Usurpers Hall");
    EXPECT_EQ(info().shortName, "USR");
    EXPECT_EQ(info().banner, 5U);
    EXPECT_EQ(info().minBattlePower, 9'000);
}

TEST_F(WireLeagueRanks, ARenameToAnotherLeaguesNameOrAMalformedOneIsRefusedAsTheGameKnows)
{
    using Result = CMSG_NOTIFY_MODIFY_LEAGUE_VALUE_RESULT::Result;
    members().at(kAldric).rank = kLeagueRankLeader;
    // Each case breaks one rule. The explicit length 8 keeps the zero byte inside "Bad\0Name",
    // which a plain literal would end at "Bad". The byte C3 opens a two-byte UTF-8 character, and
    // 28 cannot continue it. C3 A9 is one character, so with the X that short name has three bytes
    // but only two characters, and a check that counted bytes would let it pass. The declaration
    // is one character over the limit of 300.
    const struct {
        ELeagueAttrType type;
        std::string value;
        Result result;
    } cases[] = {
        {ELeagueAttrType::Name, "Stone Crows", Result::Taken},
        {ELeagueAttrType::ShortName, "STC", Result::Taken},
        {ELeagueAttrType::Name, "Abc", Result::Invalid},
        {ELeagueAttrType::Name, std::string("Bad\0Name", 8), Result::Invalid},
        {ELeagueAttrType::Name, "\xC3\x28 Broken", Result::Invalid},
        {ELeagueAttrType::ShortName, "AB", Result::Invalid},
        {ELeagueAttrType::ShortName, "\xC3\xA9X", Result::Invalid},
        {ELeagueAttrType::Declaration, std::string(301, 'a'), Result::Invalid},
    };
    for (const auto& refused : cases) {
        CMSG_MODIFY_LEAGUE_STRING_VALUE request;
        request.type = refused.type;
        request.value = refused.value;
        aldric->send(request);
        // Waiting for each answer before the next request ties the result to its case.
        const auto answer = aldric->await<CMSG_NOTIFY_MODIFY_LEAGUE_VALUE_RESULT>();
        ASSERT_TRUE(answer) << refused.value;
        EXPECT_EQ(answer->type, refused.type);
        EXPECT_EQ(answer->result, refused.result) << refused.value;
    }
    EXPECT_TRUE(aldric->takenOf<CMSG_SYNC_LEAGUE_STRING_VALUE>().empty());
    EXPECT_EQ(info().name, "Ember Wardens");
    EXPECT_EQ(info().shortName, "EMB");

    // The other side of the limit: 301 characters were refused above, and 300 must pass.
    CMSG_MODIFY_LEAGUE_STRING_VALUE declaration;
    declaration.type = ELeagueAttrType::Declaration;
    declaration.value = std::string(300, 'a');
    aldric->send(declaration);
    ASSERT_TRUE(aldric->await<CMSG_SYNC_LEAGUE_STRING_VALUE>()) << "the game lets a declaration have 300 characters";
}

TEST_F(WireLeagueRanks, OnlyARankWithTheRightWritesToEveryMember)
{
    CMSG_CHAT_SEND toAll;
    toAll.channel = ChatChannel::LeagueGroup;
    toAll.content = "Everyone obeys me now.";
    // The refusal must carry this key back, which is how a client can tell which of its messages
    // was turned down.
    toAll.sendKey = 7;
    recruit->send(toAll);
    const auto refused = recruit->await<CMSG_CHAT_ERROR>();
    ASSERT_TRUE(refused) << "the recruit's message to all is turned down";
    EXPECT_EQ(refused->sendKey, 7U);
    aldric->drain();
    EXPECT_TRUE(aldric->takenOf<CMSG_CHAT_HISTORY>().empty());

    members().at(kAldric).rank = kLeagueRankLeader;
    toAll.content = "War council at dusk.";
    aldric->send(toAll);
    ASSERT_TRUE(aldric->await<CMSG_CHAT_SEND_RETURN>());
    const auto heard = recruit->await<CMSG_CHAT_HISTORY>();
    ASSERT_TRUE(heard);
    EXPECT_EQ(heard->messages.front().strContent, "War council at dusk.");
}

TEST_F(WireLeagueRanks, ARecruitNeitherTakesAnOfficeNorShieldsNorUpgradesTheTerritory)
{
    using Result = CMSG_SET_DOMINION_OFFICIAL_RESULT::Result;
    // Copied before the requests, to compare with the state after the restart.
    const SampleDominion before = server.state<SampleDominion>();
    ASSERT_EQ(before.holders.at(kSampleOfficeId), static_cast<uint64_t>(kAldric));

    // Two ways to gain the office: dismissing Aldric from it, and naming the recruit to it while
    // Aldric still holds it.
    CMSG_SET_DOMINION_OFFICIAL dismiss;
    dismiss.dominionId = kSampleDominionId;
    dismiss.placeId = CMSG_SET_DOMINION_OFFICIAL::kDismiss;
    dismiss.playerId = kAldric;
    CMSG_SET_DOMINION_OFFICIAL appoint;
    appoint.dominionId = kSampleDominionId;
    appoint.placeId = kSampleOfficeId;
    appoint.playerId = kRecruit;
    for (const CMSG_SET_DOMINION_OFFICIAL& request : {dismiss, appoint}) {
        recruit->send(request);
        const auto answer = recruit->await<CMSG_SET_DOMINION_OFFICIAL_RESULT>();
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->result, Result::NotPermitted);
    }
    CMSG_ENABLE_DOMINION_DEFEND shield;
    // For the shield and the upgrades the test waits for no refusal; it drains both clients and
    // then checks that no news came and no state moved.
    recruit->send(shield);
    recruit->send(CMSG_DOMINION_BUILD_UPGRADE_ALL{});
    CMSG_DOMINION_BUILD_UPGRADE upgrade;
    upgrade.dominionId = kSampleDominionId;
    upgrade.buildingId = 1;
    recruit->send(upgrade);
    recruit->drain(20);
    aldric->drain();

    EXPECT_TRUE(recruit->takenOf<CMSG_DOMINION_BUILD_INFO>().empty());
    EXPECT_TRUE(aldric->takenOf<CMSG_SYNC_LEAGUE_MEMBER>().empty()) << "nobody's office has changed";
    expectProgressSurvivesARestart();
    const SampleDominion& after = server.state<SampleDominion>();
    EXPECT_EQ(after.holders, before.holders);
    EXPECT_EQ(after.shieldEnd, before.shieldEnd);
    EXPECT_EQ(after.buildEnd, 0U);
    EXPECT_EQ(after.level, before.level);
    // An office is recorded twice, among the territory's holders and in the member's own row, so
    // both are checked.
    EXPECT_EQ(members().at(kAldric).placeId, kSampleOfficeId);
    EXPECT_EQ(members().at(kRecruit).placeId, 0U);
}

TEST_F(WireLeagueRanks, AnOfficersTerritoryOrdersReachEveryMemberOnline)
{
    using Result = CMSG_SET_DOMINION_OFFICIAL_RESULT::Result;
    // The fourth rank holds the territory's permissions, the third (Aldric's at the start) none of them.
    members().at(kAldric).rank = kLeagueRank4;
    CMSG_SET_DOMINION_OFFICIAL appoint;
    appoint.dominionId = kSampleDominionId;
    appoint.placeId = 2;
    appoint.playerId = kRecruit;
    aldric->send(appoint);
    const auto answer = aldric->await<CMSG_SET_DOMINION_OFFICIAL_RESULT>();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->result, Result::Granted);
    // Awaited on the recruit's connection, not the sender's, which shows that the news goes beyond
    // the officer who gave the order.
    const auto heard = recruit->await<CMSG_SYNC_LEAGUE_MEMBER>();
    ASSERT_TRUE(heard) << "the new officer hears of his office";
    EXPECT_EQ(heard->member.playerId, static_cast<uint64_t>(kRecruit));
    EXPECT_EQ(heard->member.placeId, 2U);

    aldric->send(CMSG_ENABLE_DOMINION_DEFEND{});
    ASSERT_TRUE(recruit->await<CMSG_SYNC_DOMINION_INFO>()) << "the recruit sees the shield go up";
    aldric->send(CMSG_DOMINION_BUILD_UPGRADE_ALL{});
    ASSERT_TRUE(recruit->await<CMSG_DOMINION_BUILD_INFO>()) << "and the keep's upgrade begin";
    EXPECT_GT(server.state<SampleDominion>().shieldEnd, 0U);
    EXPECT_GT(server.state<SampleDominion>().buildEnd, 0U);
}

TEST_F(WireLeagueRanks, ARallyOnATerritoryTakesTheRightToDeclareWarAndOneOnACastleAnyMembers)
{
    constexpr uint8_t kOnACastle = 6;
    constexpr uint8_t kOnATerritory = 9;
    // Zero means none found. The loop keeps the last territory that is not the league's own, and
    // the assertions below stop the test if either target is missing.
    uint64_t territory = 0;
    for (const auto& [id, seat] : homeRealm(server).dominions)
        if (seat.dominionId != kSampleDominionId)
            territory = id;
    // The castles of both members are passed over, so the target belongs to neither of them.
    uint64_t castle = 0;
    for (const auto& [id, held] : homeRealm(server).castles)
        if (id != static_cast<uint64_t>(kAldric) && id != static_cast<uint64_t>(kRecruit))
            castle = id;
    ASSERT_NE(territory, 0U);
    ASSERT_NE(castle, 0U);
    // Tells whether a rally began by whether a battle count came back. Forgetting first matters:
    // the count from an earlier rally would otherwise make a refused one look accepted.
    const auto rally = [](WireClient& client, uint8_t kind, uint64_t target) {
        client.forget();
        CMSG_START_BUILDUP request;
        request.marchType = kind;
        request.targetId = target;
        request.heroIds = {1001};
        client.send(request);
        client.drain();
        return !client.takenOf<CMSG_SYNC_LEAGUE_BATTLE_COUNT>().empty();
    };

    EXPECT_FALSE(rally(*recruit, kOnATerritory, territory)) << "the lowest rank declares no war";
    // Aldric's third rank lacks the right too, yet rallies on a castle.
    EXPECT_FALSE(rally(*aldric, kOnATerritory, territory));
    EXPECT_TRUE(rally(*aldric, kOnACastle, castle));
    members().at(kRecruit).rank = kLeagueRank4;
    EXPECT_TRUE(rally(*recruit, kOnATerritory, territory)) << "the fourth rank declares war";
}

TEST_F(WireLeagueRanks, AShieldCostsTheLeaguesFundsAndGoesUpAgainOnlyPastItsCoolDown)
{
    // The keep of the second level: its shield costs the league 1,000, and stands for the global table's hour.
    constexpr int64_t kShieldCost = 1'000;
    constexpr uint32_t kShieldSeconds = 3'600;
    members().at(kAldric).rank = kLeagueRank4;
    const int64_t funds = info().money;
    aldric->send(CMSG_ENABLE_DOMINION_DEFEND{});
    ASSERT_TRUE(recruit->await<CMSG_SYNC_DOMINION_INFO>());
    EXPECT_EQ(info().money, funds - kShieldCost);
    const uint32_t shieldEnd = server.state<SampleDominion>().shieldEnd;
    // The end is a point in time in seconds, not a duration: the server's present time plus 3,600.
    EXPECT_EQ(shieldEnd, static_cast<uint32_t>(Server::now()) + kShieldSeconds);

    // Clears what the first shield sent, so that a sync found below could only come from the
    // second request.
    recruit->drain();
    recruit->forget();
    aldric->send(CMSG_ENABLE_DOMINION_DEFEND{});
    aldric->drain();
    recruit->drain();
    EXPECT_TRUE(recruit->takenOf<CMSG_SYNC_DOMINION_INFO>().empty()) << "a shield raised over a standing one";
    EXPECT_EQ(info().money, funds - kShieldCost);
    // The refused request must not lengthen the standing shield either.
    EXPECT_EQ(server.state<SampleDominion>().shieldEnd, shieldEnd);

    // Ends the standing shield and leaves 999 in the funds, one short of the cost of 1,000. The
    // end must then stay 0 and the 999 stay unspent.
    server.state<SampleDominion>().shieldEnd = 0;
    info().money = kShieldCost - 1;
    aldric->send(CMSG_ENABLE_DOMINION_DEFEND{});
    aldric->drain();
    EXPECT_EQ(server.state<SampleDominion>().shieldEnd, 0U) << "a shield that the league cannot pay for";
    EXPECT_EQ(info().money, kShieldCost - 1);
}

TEST_F(WireLeagueRanks, TheLeaderLeavesOnlyALeagueThatHasNoOtherMember)
{
    recruit->send(CMSG_EXIT_LEAGUE{});
    recruit->drain();
    EXPECT_FALSE(members().contains(kRecruit)) << "a member leaves as he likes";

    // The league names its leader both by the member's rank and by leaderId, so the two are set
    // together.
    members().at(kAldric).rank = kLeagueRankLeader;
    info().leaderId = kAldric;
    aldric->send(CMSG_EXIT_LEAGUE{});
    aldric->drain();
    expectProgressSurvivesARestart();
    // Asserted before the rank is read, since at() throws for a member who is gone.
    ASSERT_TRUE(members().contains(kAldric)) << "the league lost its leader";
    EXPECT_EQ(members().at(kAldric).rank, kLeagueRankLeader);
}

} // namespace
} // namespace sandbox
