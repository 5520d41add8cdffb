#include "Sandbox/server/features/League.h"
#include "Sandbox/server/features/Lord.h"
#include "Sandbox/server/features/Realms.h"
#include "Tests/sandbox/SandboxWire.h"
#include "net/messages/league.h"
#include "net/messages/player.h"
#include "net/messages/serverMap.h"

namespace sandbox {
namespace {

using Result = CMSG_CHANGE_NAME_RETURN::Result;

class WireNames : public SandboxWire {
protected:
    /// The result of a rename paid with gold; none when the server answered nothing.
    static std::optional<int> rename(WireClient& client, const std::string& name)
    {
        CMSG_CHANGE_NAME_REQUEST request;
        request.payment = CMSG_CHANGE_NAME_REQUEST::Payment::Gold;
        request.name = name;
        client.send(request);
        const auto reply = client.await<CMSG_CHANGE_NAME_RETURN>(30);
        return reply ? std::optional<int>(reply->result) : std::nullopt;
    }

    std::string nameOf(int64_t account) { return server.player(account).state<Lord>().name; }
};

TEST_F(WireNames, ANameIsRefusedWhenAnotherBearsItInAnyCaseOrWhenItCannotStandAsItIs)
{
    const auto aldric = logIn(1001);
    const auto other = logIn(482'913'377);
    const auto renamer = logIn(1002);
    const std::string before = nameOf(1002);
    const int64_t gold = attribute(server.player(1002), AttributeNumber::Gold);

    const struct {
        const char* what;
        std::string name;
        int result;
    } kCases[] = {
        {"another player's", "Aldric", Result::Taken},
        {"another player's in other letters", "aLDRIC", Result::Taken},
        {"another player's first name", "lord 482913377", Result::Taken},
        {"the first name of an account to come", "Lord 77", Result::Taken},
        {"a lord's of the sample world", "OSRIC", Result::Taken},
        {"another kingdom's king's", "wendeline", Result::Taken},
        {"with a NUL byte", std::string("Ali\0ce", 6), Result::Illicit},
        {"invalid UTF-8", "Bad\xC3(", Result::Illicit},
        {"an overlong slash", "a\xC0\xAF/", Result::Illicit},
        {"a surrogate", "ab\xED\xA0\x80", Result::Illicit},
        {"a right-to-left override", std::string("\xE2\x80\xAE") + "cirdlA", Result::Illicit},
        {"a zero-width space", "Ald\xE2\x80\x8Bric", Result::Illicit},
        {"a line break", "Ald\nric", Result::Illicit},
        {"three spaces", "   ", Result::Illicit},
        {"a space at the end", "Brannoc ", Result::Illicit},
        {"two spaces in a row", "Bran  noc", Result::Illicit},
        {"a space of another kind", "Bran\xC2\xA0noc", Result::Illicit},
    };
    for (const auto& each : kCases)
        EXPECT_EQ(rename(*renamer, each.name), each.result) << each.what;
    EXPECT_EQ(nameOf(1002), before);
    EXPECT_EQ(attribute(server.player(1002), AttributeNumber::Gold), gold) << "a refused rename costs nothing";

    // A name that no one bears is his; then it is taken for everyone else, whatever its case, also beyond ASCII.
    EXPECT_EQ(rename(*renamer, "Brannoc"), Result::Done);
    EXPECT_EQ(rename(*renamer, "Ærin Brannoc"), Result::Done);
    EXPECT_EQ(rename(*aldric, "æRIN BRANNOC"), Result::Taken);
    EXPECT_EQ(rename(*other, "ÆRIN brannoc"), Result::Taken);
    // The name that he gave up is free again, and he may change the case of his own.
    EXPECT_EQ(rename(*other, "brannoc"), Result::Done);
    EXPECT_EQ(rename(*renamer, "ærin brannoc"), Result::Done);

    expectProgressSurvivesARestart();
    EXPECT_EQ(nameOf(1002), "ærin brannoc");
    EXPECT_EQ(nameOf(482'913'377), "brannoc");
    EXPECT_EQ(nameOf(1001), "Aldric");
    const auto again = connect();
    ASSERT_TRUE(again->logIn(1001, keyOf(1001)));
    EXPECT_EQ(rename(*again, "ÆRIN BRANNOC"), Result::Taken) << "the names last across a restart";
}

TEST_F(WireNames, ALeaguesAndAKingdomsNamesAreHeldToThePlayersRule)
{
    using LeagueResult = CMSG_NOTIFY_MODIFY_LEAGUE_VALUE_RESULT::Result;
    // Aldric is a player, the king of the first kingdom and, here, the leader of the sample league.
    const auto aldric = logIn(kSampleAccountId);
    server.state<SampleLeague>().members.at(kSampleAccountId).rank = kLeagueRankLeader;
    const auto renameLeague = [&](ELeagueAttrType type, const std::string& name) {
        CMSG_MODIFY_LEAGUE_STRING_VALUE request;
        request.type = type;
        request.value = name;
        aldric->forget();
        aldric->send(request);
        aldric->drain(20);
        const auto refused = aldric->takenOf<CMSG_NOTIFY_MODIFY_LEAGUE_VALUE_RESULT>();
        return refused.empty() ? LeagueResult::None : refused.back().result;
    };
    const auto renameKingdom = [&](const std::string& name) {
        CMSG_CHANGE_SERVER_NAME_REQUEST request;
        request.name = name;
        aldric->send(request);
        aldric->drain(20);
        return kingdomsOf(server).byId.at(kHomeKingdom).serverName;
    };
    const std::string kingdom = kingdomsOf(server).byId.at(kHomeKingdom).serverName;
    const SLeagueInfo league = server.state<SampleLeague>().info;

    const struct {
        const char* what;
        std::string name;
    } kUnpresentable[] = {
        {"a right-to-left override", "\xE2\x80\xAE"
                                     "Oak Hall"},
        {"a zero-width space", "Oak\xE2\x80\x8BHall"},
        {"a surrogate", "Oak\xED\xA0\x80Hall"},
        {"an overlong slash", "Oak\xE0\x80\xAFHall"},
        {"a space at the end", "Oak Hall "},
        {"two spaces in a row", "Oak  Hall"},
        {"a space of another kind", "Oak\xC2\xA0Hall"},
        {"a line break", "Oak\nHall"},
    };
    for (const auto& each : kUnpresentable) {
        EXPECT_EQ(rename(*aldric, each.name), Result::Illicit) << each.what;
        EXPECT_EQ(renameLeague(ELeagueAttrType::Name, each.name), LeagueResult::Invalid) << each.what;
        EXPECT_EQ(renameKingdom(each.name), kingdom) << each.what;
    }
    EXPECT_EQ(renameLeague(ELeagueAttrType::ShortName, " AB"), LeagueResult::Invalid) << "a short name's space";
    EXPECT_EQ(nameOf(kSampleAccountId), kSampleLordName);
    EXPECT_EQ(server.state<SampleLeague>().info.name, league.name);
    EXPECT_EQ(server.state<SampleLeague>().info.shortName, league.shortName);

    // A name that stands as it is passes all three, and a declaration keeps the spaces that no name may have.
    EXPECT_EQ(rename(*aldric, "Oak Hall"), Result::Done);
    EXPECT_EQ(renameLeague(ELeagueAttrType::Name, "Oak Hall"), LeagueResult::None);
    EXPECT_EQ(renameLeague(ELeagueAttrType::ShortName, "O H"), LeagueResult::None);
    EXPECT_EQ(renameKingdom("Oak Hall"), "Oak Hall");
    EXPECT_EQ(renameLeague(ELeagueAttrType::Declaration, "  Hold  the line "), LeagueResult::None);

    expectProgressSurvivesARestart();
    EXPECT_EQ(nameOf(kSampleAccountId), "Oak Hall");
    EXPECT_EQ(server.state<SampleLeague>().info.name, "Oak Hall");
    EXPECT_EQ(server.state<SampleLeague>().info.shortName, "O H");
    EXPECT_EQ(server.state<SampleLeague>().info.declaration, "  Hold  the line ");
}

TEST_F(WireNames, AccountsWhoseNumbersEndAlikeStartWithNamesOfTheirOwn)
{
    logIn(5);
    logIn(1'000'000'005);
    logIn(2'000'000'005);
    EXPECT_EQ(nameOf(5), "Lord 5");
    EXPECT_NE(nameOf(1'000'000'005), nameOf(5));
    EXPECT_NE(nameOf(2'000'000'005), nameOf(5));
    EXPECT_NE(nameOf(2'000'000'005), nameOf(1'000'000'005));
}

} // namespace
} // namespace sandbox
