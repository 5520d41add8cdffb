#include "Sandbox/server/features/League.h"
#include "Sandbox/server/features/Mail.h"
#include "Tests/sandbox/SandboxWire.h"
#include "data/mail/CBattleReport.h"
#include "net/messages/mail.h"

#include <json/json.h>

#include <set>
#include <tuple>

namespace sandbox {
namespace {

using WireBattleDetails = SandboxWire;

Json::Value parsed(const std::string& text)
{
    Json::Value value;
    Json::Reader().parse(text, value);
    return value;
}

/// Where a report or a detail places one side.
std::pair<int, int> placeOf(const Json::Value& side)
{
    return {side["posx"].asInt(), side["posy"].asInt()};
}

TEST_F(WireBattleDetails, ADetailPlacesThePlayersOwnSideAtHisCastleAsHisReportDoes)
{
    // The first account's castle takes the home tile; the second one's stands beside it.
    const auto first = logIn(1001);
    const auto player = logIn(1002);
    const auto ids = player->takenOf<CMSG_MAILBOX_MAIL_IDS>();
    ASSERT_EQ(ids.size(), 1U);
    CMSG_MAILBOX_MAIL_REQUEST bodies;
    for (const MailIdFlag& mail : ids.front().mails)
        bodies.ids.push_back(mail.id);
    player->send(bodies);
    player->drain();
    // The place of the player's own side in the report that opens each detail.
    std::map<std::string, std::pair<int, int>> reported;
    for (const CMSG_MAILBOX_MAIL& batch : player->takenOf<CMSG_MAILBOX_MAIL>()) {
        for (const MailInfo& mail : batch.mails) {
            const Json::Value report = parsed(mail.content);
            if (mail.type != MailType::BattleReport || !report.isMember("detail"))
                continue;
            const char* const own =
                report["attack_side"]["name"].asString() == "Lord 1002" ? "attack_side" : "defend_side";
            reported[report["detail"].asString()] = placeOf(report[own]);
        }
    }
    const struct {
        const char* name;
        const char* ownSide;
    } details[] = {{"detail_5001", "attack_side"}, {"detail_5002", "attack_side"}, {"detail_5003", "defend_side"}};
    for (const auto& detail : details) {
        ASSERT_TRUE(reported.contains(detail.name)) << "no report opens " << detail.name;
        CMSG_BATTLE_DETAIL_REPORT_REQUEST request;
        request.name = detail.name;
        request.fileType = BattleReportFileType::Detail;
        std::optional<CMSG_BATTLE_DETAIL_REPORT> answer;
        // The slow detail answers "not ready" a few times first, as it does the game.
        for (int ask = 0; ask < 4; ++ask) {
            player->send(request);
            answer = player->await<CMSG_BATTLE_DETAIL_REPORT>();
            if (!answer || answer->result != CMSG_BATTLE_DETAIL_REPORT::Result::NotReady)
                break;
        }
        ASSERT_TRUE(answer) << detail.name;
        std::string packed = answer->content;
        if (answer->result == CMSG_BATTLE_DETAIL_REPORT::Result::Download) {
            const auto file = webGet("/battle/" + answer->name);
            ASSERT_TRUE(file) << detail.name;
            packed = file->body;
        }
        const auto text = uncompressReplay(packed, SIZE_MAX);
        ASSERT_TRUE(text) << detail.name;
        const Json::Value side = parsed(*text)[detail.ownSide];
        EXPECT_EQ(side["name"].asString(), "Lord 1002") << detail.name;
        EXPECT_EQ(placeOf(side), reported.at(detail.name)) << detail.name << " shows another castle than the report";
        EXPECT_NE(placeOf(side), placeOf(Json::Value())) << detail.name;
    }
}

TEST_F(WireBattleDetails, ASampleHuntsReplayIsLedByTheLordWhoAsksForIt)
{
    const auto loner = logIn(1002);
    const auto member = logInToTheSampleLeague(1003);
    const std::string tag = server.state<SampleLeague>().info.shortName;
    for (const char* name : {"replay_5004", "replay_5005"}) {
        SCOPED_TRACE(name);
        const Json::Value sample = parsed(replayFiles().at(name));
        std::set<std::string> names;
        for (const auto& [client, account, league] :
             {std::tuple{loner.get(), 1002, std::string()}, std::tuple{member.get(), 1003, tag}}) {
            SCOPED_TRACE(account);
            CMSG_BATTLE_DETAIL_REPORT_REQUEST request;
            request.name = name;
            request.fileType = BattleReportFileType::Video;
            client->send(request);
            const auto answer = client->await<CMSG_BATTLE_DETAIL_REPORT>();
            ASSERT_TRUE(answer);
            ASSERT_EQ(answer->result, CMSG_BATTLE_DETAIL_REPORT::Result::Download);
            EXPECT_TRUE(isPlainReplayName(answer->name)) << answer->name;
            names.insert(answer->name);
            const auto file = webGet("/battle/" + answer->name);
            ASSERT_TRUE(file);
            const auto text = uncompressReplay(file->body, SIZE_MAX);
            ASSERT_TRUE(text);
            Json::Value own = parsed(*text);

            Json::Value& attackers = own["attackers"];
            ASSERT_EQ(attackers["roles"].size(), 1U) << *text;
            EXPECT_EQ(attackers["roles"][0]["un64PlayerId"].asInt64(), account);
            EXPECT_EQ(attackers["roles"][0]["strName"].asString(), "Lord " + std::to_string(account));
            EXPECT_EQ(attackers["roles"][0]["strShortName"].asString(), league);
            ASSERT_FALSE(attackers["hero_armies"].empty());
            for (Json::Value& unit : attackers["hero_armies"]) {
                EXPECT_EQ(unit["hero"]["oid"].asInt64(), account);
                EXPECT_EQ(unit["army"]["oid"].asInt64(), account);
                unit["hero"]["oid"] = sample["attackers"]["hero_armies"][0]["hero"]["oid"];
                unit["army"]["oid"] = sample["attackers"]["hero_armies"][0]["army"]["oid"];
            }
            // But for who leads it, the hunt is the sample's: the same heroes against the same monster, as long.
            attackers["roles"] = sample["attackers"]["roles"];
            EXPECT_EQ(own, sample);
        }
        EXPECT_EQ(names.size(), 2U) << "each lord's copy has a name of its own";
    }
}

} // namespace
} // namespace sandbox
