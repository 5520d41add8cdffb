#include "Sandbox/server/features/BattleRecords.h"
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
            // A territory's defence names the territory, not the player, on his side.
            const char* const own = report["attack_side"]["name"].asString() == "Lord 1002"   ? "attack_side"
                                    : report["defend_side"]["name"].asString() == "Lord 1002" ? "defend_side"
                                                                                              : nullptr;
            if (own)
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

class WireKeptRecords : public SandboxWire {
protected:
    /// The body that the file service answers for a name; empty when it has no such file.
    std::string served(const std::string& name)
    {
        const auto reply = webGet("/battle/" + name);
        if (!reply || reply->status != 200 || reply->body.find("no such file") != std::string::npos)
            return {};
        return reply->body;
    }
};

// The file service hands a file to whoever names it, so the fights the server resolves and each lord's copy of a
// sample detail are named from random bytes, which only the answers to those they concern hold: a counted name, the
// clock's or the account's, finds nothing.
TEST_F(WireKeptRecords, AFightOrADetailCopyIsFoundOnlyByTheNameThatItsOwnerWasGiven)
{
    const auto owner = logIn(1002);
    const auto other = logIn(1003);
    battle::BattleRecord record;
    record.battleSeed = 7;
    const std::string fight = storeReplay(server, record, ReplayDelivery::Download);
    const std::string next = storeReplay(server, record, ReplayDelivery::Download);
    EXPECT_FALSE(served(fight).empty());
    EXPECT_TRUE(isPlainReplayName(fight)) << fight;
    EXPECT_GE(fight.size(), std::string("battle_").size() + 32) << "128 random bits";
    EXPECT_EQ(fight.find(std::to_string(Server::now())), std::string::npos) << fight;
    EXPECT_NE(fight, next);
    for (int64_t counted = Server::now() * 1'000 + 1; counted < Server::now() * 1'000 + 4; ++counted)
        EXPECT_TRUE(served("battle_" + std::to_string(counted)).empty()) << counted;

    CMSG_BATTLE_DETAIL_REPORT_REQUEST request;
    request.name = "detail_5002";
    request.fileType = BattleReportFileType::Detail;
    owner->send(request);
    const auto answer = owner->await<CMSG_BATTLE_DETAIL_REPORT>();
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->result, CMSG_BATTLE_DETAIL_REPORT::Result::Download);
    EXPECT_FALSE(served(answer->name).empty());
    EXPECT_TRUE(served("detail_5002_1002").empty()) << "the account's number names no copy";
    // Asked again, the lord is given the same name; another lord is given one of his own.
    owner->send(request);
    EXPECT_EQ(owner->await<CMSG_BATTLE_DETAIL_REPORT>()->name, answer->name);
    other->send(request);
    const auto others = other->await<CMSG_BATTLE_DETAIL_REPORT>();
    ASSERT_TRUE(others);
    EXPECT_NE(others->name, answer->name);
    // Nor does a request by message for a counted name hand another a fight.
    request.name = "battle_" + std::to_string(Server::now() * 1'000 + 1);
    request.fileType = BattleReportFileType::Video;
    other->send(request);
    const auto guessed = other->await<CMSG_BATTLE_DETAIL_REPORT>();
    ASSERT_TRUE(guessed);
    EXPECT_TRUE(guessed->content.empty());
    EXPECT_NE(guessed->result, CMSG_BATTLE_DETAIL_REPORT::Result::Download);
    EXPECT_NE(guessed->result, CMSG_BATTLE_DETAIL_REPORT::Result::Content);
}

// The sample files are the same for every player, but name him or his castle's tile once they are his: the file
// service answers none under the sample's own name, which every mailbox shows, and each lord who asks for one by
// message is handed a copy under digits drawn for him.
TEST_F(WireKeptRecords, ASampleFileIsServedOnlyUnderANameDrawnForTheLordWhoAskedForIt)
{
    const auto lord = logIn(1002);
    const auto other = logIn(1003);
    // A slow detail is not ready the first few times it is asked for.
    const auto ask = [](WireClient& client, const std::string& name, BattleReportFileType type) {
        CMSG_BATTLE_DETAIL_REPORT_REQUEST request;
        request.name = name;
        request.fileType = type;
        std::optional<CMSG_BATTLE_DETAIL_REPORT> answer;
        for (int asked = 0; asked < 10 && (!answer || answer->result == CMSG_BATTLE_DETAIL_REPORT::Result::NotReady);
             ++asked) {
            client.send(request);
            answer = client.await<CMSG_BATTLE_DETAIL_REPORT>();
        }
        return answer;
    };
    ASSERT_FALSE(replayFiles().empty());
    for (const auto& [name, text] : replayFiles()) {
        EXPECT_TRUE(served(name).empty()) << name << " is served to whoever names it";
        for (const auto type : {BattleReportFileType::Video, BattleReportFileType::Detail}) {
            SCOPED_TRACE(name + (type == BattleReportFileType::Video ? " as a video" : " as a detail"));
            const auto answer = ask(*lord, name, type);
            ASSERT_TRUE(answer);
            if (answer->result == CMSG_BATTLE_DETAIL_REPORT::Result::Content)
                continue;
            ASSERT_EQ(answer->result, CMSG_BATTLE_DETAIL_REPORT::Result::Download);
            ASSERT_TRUE(answer->name.starts_with(name + "_")) << answer->name;
            EXPECT_GE(answer->name.size(), name.size() + 1 + 32) << "128 random bits";
            EXPECT_TRUE(isPlainReplayName(answer->name)) << answer->name;
            EXPECT_FALSE(served(answer->name).empty());
            const auto others = ask(*other, name, type);
            ASSERT_TRUE(others);
            EXPECT_NE(others->name, answer->name) << "another lord is handed a copy of his own";
        }
    }
}

// The kept fights of all players level off: past the bound the oldest goes, from the store and the file service.
TEST_F(WireKeptRecords, KeptFightsAreBoundedAndTheOldestGoes)
{
    battle::BattleRecord record;
    std::vector<std::string> names;
    const auto keptBytes = [&] {
        EXPECT_TRUE(server.saveState());
        for (const auto& [key, body] : keptRows())
            if (key.second == "kept replays")
                return body.size();
        return size_t{0};
    };
    for (size_t fight = 0; fight < kMostKeptReplays; ++fight)
        names.push_back(storeReplay(server, record, ReplayDelivery::Download));
    const size_t full = keptBytes();
    for (size_t fight = 0; fight < kMostKeptReplays; ++fight)
        names.push_back(storeReplay(server, record, ReplayDelivery::Download));
    EXPECT_LT(keptBytes(), full + full / 100) << "the store levels off";
    EXPECT_TRUE(served(names.front()).empty());
    EXPECT_TRUE(served(names[kMostKeptReplays - 1]).empty());
    EXPECT_FALSE(served(names[kMostKeptReplays]).empty());
    EXPECT_FALSE(served(names.back()).empty());
    expectProgressSurvivesARestart();
    EXPECT_TRUE(served(names.front()).empty());
    EXPECT_FALSE(served(names.back()).empty());
}

// Each lord's copies of the sample files level off: the copy asked for longest ago goes first.
TEST_F(WireKeptRecords, TheLordsCopiesOfTheSampleFilesLevelOff)
{
    std::vector<std::string> names;
    for (int64_t account = 4'000; names.size() <= kMostOwnCopies + 6; ++account) {
        const auto lord = logIn(account);
        for (const auto& [file, type] : {std::pair{"detail_5002", BattleReportFileType::Detail},
                                         std::pair{"replay_5004", BattleReportFileType::Video},
                                         std::pair{"replay_5005", BattleReportFileType::Video}}) {
            CMSG_BATTLE_DETAIL_REPORT_REQUEST request;
            request.name = file;
            request.fileType = type;
            lord->send(request);
            const auto answer = lord->await<CMSG_BATTLE_DETAIL_REPORT>();
            ASSERT_TRUE(answer);
            ASSERT_EQ(answer->result, CMSG_BATTLE_DETAIL_REPORT::Result::Download) << file;
            names.push_back(answer->name);
        }
    }
    const size_t firstKept = names.size() - kMostOwnCopies;
    EXPECT_TRUE(served(names.front()).empty());
    EXPECT_TRUE(served(names[firstKept - 1]).empty());
    EXPECT_FALSE(served(names[firstKept]).empty());
    EXPECT_FALSE(served(names.back()).empty());
}

} // namespace
} // namespace sandbox
