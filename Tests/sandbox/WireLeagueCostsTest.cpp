/*
 * Changes the sample league's name, short name and banner over the wire and compares the gold
 * taken with the price in the league table. A shared table of changes feeds the tests, and a
 * fixture sets the leader's rank and gives direct access to the league and to each account's gold.
 * One test pays for each change, one leaves the leader a single coin short, and one sends changes
 * that fail for other reasons. Each ends with a restart, so that what was paid or refused must
 * also hold in the kept state.
 */
#include "Sandbox/server/features/League.h"
#include "Sandbox/server/features/Lord.h"
#include "Tests/sandbox/SandboxWire.h"
#include "config/league/LeagueConfigManager.h"
#include "net/messages/league.h"
#include "net/messages/player.h"

namespace sandbox {
namespace {

using Result = CMSG_NOTIFY_MODIFY_LEAGUE_VALUE_RESULT::Result;

constexpr int64_t kAldric = 1'001;
constexpr int64_t kRecruit = 1'002;

/// A change that the league table prices, with the permission whose price it is, and a value the sample league does
/// not hold yet.
struct PaidChange {
    ELeagueAttrType type;
    ELeagueQualityType permission;
    std::string text;
    int64_t number = 0;
};
// The names carry their value in the text and leave the number at 0; the banner has an empty text
// and carries its value in the number.
const PaidChange kPaidChanges[] = {
    {ELeagueAttrType::Name, ELeagueQualityType::ChangeName, "Usurpers Hall"},
    {ELeagueAttrType::ShortName, ELeagueQualityType::ChangeShortName, "USR"},
    {ELeagueAttrType::Banner, ELeagueQualityType::ChangeFlag, {}, 5},
};

/// The sample league led by Aldric, with a second account that has just joined it at the lowest rank.
struct WireLeagueCosts : SandboxWire {
    void SetUp() override
    {
        SandboxWire::SetUp();
        // Aldric must be a member before his rank is set, since at() throws for an account that is
        // not in the list.
        aldric = logIn(kAldric);
        recruit = logInToTheSampleLeague(kRecruit);
        server.state<SampleLeague>().members.at(kAldric).rank = kLeagueRankLeader;
        // What the logins and the recruit's joining sent is cleared, so the tests find only the
        // answers to their own requests.
        aldric->drain();
        aldric->forget();
        recruit->forget();
    }

    // Looks the league up anew at each call and returns the live record, so it can be used after a
    // restart; a test that needs the old values must copy them, as the refusal test does.
    SLeagueInfo& info() { return server.state<SampleLeague>().info; }
    int64_t gold(int64_t account) { return attribute(server.player(account), AttributeNumber::Gold); }
    // Writes to the server's state directly, without a request from the client.
    void setGold(int64_t account, int64_t gold) { setAttribute(server.player(account), AttributeNumber::Gold, gold); }

    /// The price that the settings or banner dialog shows for the change; the test fails when it is free, since
    /// then it would show nothing.
    static NumberValue shownCost(const PaidChange& change)
    {
        // The result may be null. The checks below are EXPECT, as ASSERT cannot be used in a
        // function that returns a value, so the test goes on after a failure and the null case has
        // to be handled in each line.
        const NumberValue* cost = LeagueConfigManager::singleton()->changeCost(change.permission);
        EXPECT_TRUE(cost && cost->second > 0) << "the league table prices each of these changes";
        EXPECT_EQ(cost ? cost->first : 0, static_cast<int>(AttributeNumber::Gold));
        return cost ? *cost : NumberValue{};
    }

    static void sendChange(WireClient& client, const PaidChange& change)
    {
        // A banner travels as a number and the names as text, in two different messages, and the
        // server's answers are split the same way.
        if (change.type == ELeagueAttrType::Banner) {
            CMSG_MODIFY_LEAGUE_NUMBER_VALUE request;
            request.type = change.type;
            request.value = change.number;
            client.send(request);
        } else {
            CMSG_MODIFY_LEAGUE_STRING_VALUE request;
            request.type = change.type;
            request.value = change.text;
            client.send(request);
        }
    }

    std::unique_ptr<WireClient> aldric;
    std::unique_ptr<WireClient> recruit;
};

TEST_F(WireLeagueCosts, TheLeaderPaysExactlyThePriceThatTheDialogShowsForEachPaidChange)
{
    // A running total: if two prices were 100 and 200, a start of 1'000 would have to read 900 and
    // then 700. A wrong charge in one round therefore shows in that round.
    int64_t expected = gold(kAldric);
    for (const PaidChange& change : kPaidChanges) {
        expected -= shownCost(change).second;
        sendChange(*aldric, change);
        if (change.type == ELeagueAttrType::Banner)
            ASSERT_TRUE(aldric->await<CMSG_SYNC_LEAGUE_NUMBER_VALUE>()) << static_cast<int>(change.type);
        else
            ASSERT_TRUE(aldric->await<CMSG_SYNC_LEAGUE_STRING_VALUE>()) << static_cast<int>(change.type);
        EXPECT_EQ(gold(kAldric), expected) << static_cast<int>(change.type);
        const auto told = aldric->takenOf<CMSG_SYN_ATTRIBUTE_CHANGE>();
        ASSERT_FALSE(told.empty()) << "the game is told the gold that is left";
        EXPECT_EQ(told.back().attribute, AttributeNumber::Gold);
        // The last message counts, as it must carry what is left after the charge and not some
        // amount before it.
        EXPECT_EQ(told.back().value, expected);
        aldric->forget();
    }

    // What the table does not price stays free.
    CMSG_MODIFY_LEAGUE_STRING_VALUE declaration;
    declaration.type = ELeagueAttrType::Declaration;
    declaration.value = "We hold what we take.";
    aldric->send(declaration);
    // The answer is awaited before the gold is read, or the check could run before the change was
    // handled.
    ASSERT_TRUE(aldric->await<CMSG_SYNC_LEAGUE_STRING_VALUE>());
    EXPECT_EQ(gold(kAldric), expected);

    expectProgressSurvivesARestart();
    EXPECT_EQ(gold(kAldric), expected);
    EXPECT_EQ(info().name, "Usurpers Hall");
    EXPECT_EQ(info().shortName, "USR");
    EXPECT_EQ(info().banner, 5U);
}

TEST_F(WireLeagueCosts, ALeaderWithTooLittleIsRefusedAsTheGameKnowsAndNothingChanges)
{
    // Copied before the first attempt, as info() gives the live record, which would then be
    // compared with itself.
    const SLeagueInfo before = info();
    for (const PaidChange& change : kPaidChanges) {
        // One less than the price is the largest amount that must still be refused: for a price of
        // 500 it is 499.
        const int64_t tooLittle = shownCost(change).second - 1;
        setGold(kAldric, tooLittle);
        // Anything sent before the request is cleared, since below even one message of changed
        // gold fails the test.
        aldric->drain();
        aldric->forget();
        sendChange(*aldric, change);
        const auto answer = aldric->await<CMSG_NOTIFY_MODIFY_LEAGUE_VALUE_RESULT>();
        ASSERT_TRUE(answer) << static_cast<int>(change.type);
        EXPECT_EQ(answer->type, change.type);
        EXPECT_EQ(answer->result, Result::CannotAfford) << "the game tells the player he cannot pay";
        EXPECT_EQ(gold(kAldric), tooLittle);
        EXPECT_TRUE(aldric->takenOf<CMSG_SYN_ATTRIBUTE_CHANGE>().empty());
    }
    aldric->drain();
    recruit->drain();
    // Neither the leader nor the other member may have been told of a new value.
    for (WireClient* client : {aldric.get(), recruit.get()}) {
        EXPECT_TRUE(client->takenOf<CMSG_SYNC_LEAGUE_NUMBER_VALUE>().empty());
        EXPECT_TRUE(client->takenOf<CMSG_SYNC_LEAGUE_STRING_VALUE>().empty());
    }

    expectProgressSurvivesARestart();
    EXPECT_EQ(info().name, before.name);
    EXPECT_EQ(info().shortName, before.shortName);
    EXPECT_EQ(info().banner, before.banner);
}

TEST_F(WireLeagueCosts, ARefusedChangeCostsNothing)
{
    setGold(kRecruit, 5'000);
    const int64_t leaders = gold(kAldric);
    // With this much gold a refusal must come from the check named in the row and not from the
    // price.
    ASSERT_GE(leaders, 1'000) << "enough for any of the changes";

    // The leader's changes that fail another check, each answered as the game knows.
    const struct {
        const char* what;
        PaidChange change;
        Result result;
    } refused[] = {
        {"another league's name",
         {ELeagueAttrType::Name, ELeagueQualityType::ChangeName, "Stone Crows"},
         Result::Taken},
        {"another league's short name",
         {ELeagueAttrType::ShortName, ELeagueQualityType::ChangeShortName, "STC"},
         Result::Taken},
        {"a name too short", {ELeagueAttrType::Name, ELeagueQualityType::ChangeName, "Abc"}, Result::Invalid},
        {"a banner the table lacks",
         {ELeagueAttrType::Banner, ELeagueQualityType::ChangeFlag, {}, 9'999},
         Result::Invalid},
    };
    for (const auto& each : refused) {
        sendChange(*aldric, each.change);
        const auto answer = aldric->await<CMSG_NOTIFY_MODIFY_LEAGUE_VALUE_RESULT>();
        ASSERT_TRUE(answer) << each.what;
        EXPECT_EQ(answer->result, each.result) << each.what;
        // Compared with the amount from before the loop, so a charge by any earlier row would show
        // as well.
        EXPECT_EQ(gold(kAldric), leaders) << each.what;
    }
    // A banner sent as a text is no change of the banner.
    CMSG_MODIFY_LEAGUE_STRING_VALUE bannerAsText;
    bannerAsText.type = ELeagueAttrType::Banner;
    bannerAsText.value = "5";
    aldric->send(bannerAsText);
    // No particular answer is awaited here; the test only gives the server time to act and then
    // looks at the gold.
    aldric->drain(20);
    EXPECT_EQ(gold(kAldric), leaders) << "a banner sent as a text";

    // A recruit, whose rank may change none of them, has gold enough for all.
    for (const PaidChange& change : kPaidChanges)
        sendChange(*recruit, change);
    recruit->drain(20);
    EXPECT_EQ(gold(kRecruit), 5'000);

    // Whereas the leader's rename that passes every check costs its price.
    const PaidChange& rename = kPaidChanges[0];
    sendChange(*aldric, rename);
    ASSERT_TRUE(aldric->await<CMSG_SYNC_LEAGUE_STRING_VALUE>());
    // One price is taken from the starting amount, so the five refused requests before it must
    // have cost nothing.
    const int64_t paid = leaders - shownCost(rename).second;
    EXPECT_EQ(gold(kAldric), paid);

    expectProgressSurvivesARestart();
    EXPECT_EQ(gold(kAldric), paid);
    EXPECT_EQ(gold(kRecruit), 5'000);
    EXPECT_EQ(info().name, "Usurpers Hall");
    // The recruit asked for USR and the leader for STC; the old short name shows that neither was
    // taken.
    EXPECT_EQ(info().shortName, "EMB");
}

} // namespace
} // namespace sandbox
