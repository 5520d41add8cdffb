#include "Sandbox/server/features/Lord.h"
#include "Sandbox/server/features/MailSamples.h"
#include "Tests/sandbox/SandboxWire.h"
#include "net/messages/league.h"
#include "net/messages/leagueLatest.h"
#include "net/messages/leagueQuest.h"
#include "net/messages/player.h"

#include <json/json.h>

namespace sandbox {
namespace {

/// A name that would end a JSON string early and add a field, were it written into a body by hand.
const std::string kQuotingName = R"(Wren","x":"1)";

std::optional<Json::Value> parsedObject(const std::string& text)
{
    Json::Value value;
    if (!Json::Reader().parse(text, value) || !value.isObject())
        return std::nullopt;
    return value;
}

using WireJsonBodies = SandboxWire;

// What the server writes for others to read keeps a player's name inside its string: the league's quest log names
// who took a quest, and a scout report the lord of the castle it scouted.
TEST_F(WireJsonBodies, ANameThatHoldsQuotesStaysOneValueOfTheBodiesThatNameIt)
{
    constexpr int64_t kTaker = 3'100;
    const auto taker = logInToTheSampleLeague(kTaker);
    addAttribute(server.player(kTaker), AttributeNumber::Gold, 10'000);
    CMSG_CHANGE_NAME_REQUEST rename;
    rename.payment = CMSG_CHANGE_NAME_REQUEST::Payment::Gold;
    rename.name = kQuotingName;
    taker->send(rename);
    const auto renamed = taker->await<CMSG_CHANGE_NAME_RETURN>();
    ASSERT_TRUE(renamed);
    ASSERT_EQ(renamed->result, CMSG_CHANGE_NAME_RETURN::Result::Done);

    taker->send(CMSG_GIVEUP_LEAGUE_QUEST());
    taker->send(CMSG_GEN_LEAGUE_QUEST());
    taker->drain(2);
    taker->forget();
    CMSG_LEAGUE_LATEST_REQUEST all;
    all.mode = CMSG_LEAGUE_LATEST_REQUEST::Mode::All;
    taker->send(all);
    const auto log = taker->await<CMSG_LEAGUE_LATEST_RETURN>();
    ASSERT_TRUE(log);
    int named = 0;
    for (const LeagueLatestInfo& entry : log->entries) {
        if (!entry.isQuestHistory())
            continue;
        const auto body = parsedObject(entry.content);
        ASSERT_TRUE(body) << entry.content;
        if ((*body)["operator"] != kQuotingName)
            continue;
        ++named;
        EXPECT_FALSE(body->isMember("x")) << entry.content;
        EXPECT_EQ(body->getMemberNames(), (std::vector<std::string>{"level", "operator", "quest_id"}));
    }
    EXPECT_EQ(named, 1) << "the quest he took";

    // The scouts name the lord of a castle as its map record holds him; the sample's castles are the ones they reach.
    const auto report = parsedObject(scoutReportBody("EMB", kQuotingName, 300, 600));
    ASSERT_TRUE(report);
    EXPECT_EQ((*report)["target"]["name"], kQuotingName);
    EXPECT_FALSE((*report)["target"].isMember("x"));
    EXPECT_EQ(parsedObject(namedAsOwn(R"({"a":{"name":"Aldric","league":"EMB"}})", kQuotingName, "B\"K")),
              parsedObject(R"({"a":{"name":"Wren\",\"x\":\"1","league":"B\"K"}})"));
}

} // namespace
} // namespace sandbox
