/*
 * Drives renames of lords and changes of a kingdom's name and banner from two accounts, a king and
 * a stranger, and checks who may make them. Requests go over the wire, while results are read both
 * from the server list sent back and from the server's own record of the kingdoms. The stranger
 * takes the king's old name before he tries anything, so a check of the king by name would let him
 * through. The same rule is tried again after a restart.
 */
#include "Sandbox/server/features/Lord.h"
#include "Sandbox/server/features/Realms.h"
#include "Tests/sandbox/SandboxWire.h"
#include "net/messages/player.h"
#include "net/messages/serverMap.h"

namespace sandbox {
namespace {

using WireKingdoms = SandboxWire;

// Counts as done only when a reply comes and says so; a missing reply is a failure like a refusal.
bool renameLord(WireClient& client, const std::string& name)
{
    CMSG_CHANGE_NAME_REQUEST request;
    request.name = name;
    client.send(request);
    const auto reply = client.await<CMSG_CHANGE_NAME_RETURN>(30);
    return reply && reply->result == CMSG_CHANGE_NAME_RETURN::Done;
}

/// The first kingdom as the server list that the request brings shows it; none when no list came.
template <class Request>
std::optional<SServerInfo> homeAfter(WireClient& client, const Request& request)
{
    // Messages still on their way are taken in before all are forgotten, so that a list sent for
    // an earlier change is not read as the answer to this request.
    client.drain();
    client.forget();
    client.send(request);
    const auto list = client.await<CMSG_SYNC_SERVER_INFO_LIST>(30);
    if (!list)
        return std::nullopt;
    for (const SServerInfo& kingdom : list->servers) {
        if (kingdom.serverId == kHomeKingdom)
            return kingdom;
    }
    return std::nullopt;
}

CMSG_CHANGE_SERVER_NAME_REQUEST kingdomName(const std::string& name)
{
    CMSG_CHANGE_SERVER_NAME_REQUEST request;
    request.name = name;
    return request;
}

CMSG_CHANGE_SERVER_FLAG_REQUEST banner(int32_t id)
{
    CMSG_CHANGE_SERVER_FLAG_REQUEST request;
    request.bannerId = id;
    return request;
}

TEST_F(WireKingdoms, TheKingIsHisAccountNotTheNameHeBore)
{
    const auto king = logIn(kSampleAccountId);
    const auto stranger = logIn(1002);
    ASSERT_EQ(kingdomsOf(server).byId.at(kHomeKingdom).kingName, kSampleLordName);

    // The king renames himself, and the server list names him so; a stranger takes the name he gave up.
    king->forget();
    ASSERT_TRUE(renameLord(*king, "Aldwin"));
    const auto list = king->await<CMSG_SYNC_SERVER_INFO_LIST>(30);
    ASSERT_TRUE(list) << "everyone hears of the king's new name";
    EXPECT_EQ(kingdomsOf(server).byId.at(kHomeKingdom).kingName, "Aldwin");
    ASSERT_TRUE(renameLord(*stranger, kSampleLordName));

    // Read after his own rename, so that whatever the rename did to his gold is not laid to the
    // requests refused below.
    const int64_t strangersGold = attribute(server.player(1002), AttributeNumber::Gold);
    // A copy, not a reference, so it keeps the old name and banner for the comparisons that
    // follow.
    const SServerInfo before = kingdomsOf(server).byId.at(kHomeKingdom);
    EXPECT_FALSE(homeAfter(*stranger, kingdomName("Strangeland"))) << "only the king renames his kingdom";
    // The remainder plus one gives a banner from 1 to 6 that differs from the present one, as 3
    // gives 4 and 6 gives 1; asking for the same banner would prove nothing.
    EXPECT_FALSE(homeAfter(*stranger, banner(before.bannerId % 6 + 1))) << "only the king changes its banner";
    EXPECT_EQ(kingdomsOf(server).byId.at(kHomeKingdom).serverName, before.serverName);
    EXPECT_EQ(kingdomsOf(server).byId.at(kHomeKingdom).bannerId, before.bannerId);
    EXPECT_EQ(attribute(server.player(1002), AttributeNumber::Gold), strangersGold);

    // The king, under his new name, still reigns; a name that cannot be shown as it is stays his kingdom's no name.
    addAttribute(server.player(kSampleAccountId), AttributeNumber::Gold, 100'000);
    // The gold added just before rules out an empty purse as the reason for this refusal.
    EXPECT_FALSE(homeAfter(*king, kingdomName("East\xE2\x80\xAEmarch")));
    const auto renamed = homeAfter(*king, kingdomName("Newmarch"));
    ASSERT_TRUE(renamed);
    EXPECT_EQ(renamed->serverName, "Newmarch");
    EXPECT_EQ(renamed->kingName, "Aldwin");

    expectProgressSurvivesARestart();
    EXPECT_EQ(kingdomsOf(server).byId.at(kHomeKingdom).serverName, "Newmarch");
    EXPECT_EQ(kingdomsOf(server).byId.at(kHomeKingdom).kingName, "Aldwin");
    // The stranger comes back on a new connection, so his request is judged by what the server
    // kept over the restart.
    const auto strangerAgain = connect();
    ASSERT_TRUE(strangerAgain->logIn(1002, keyOf(1002)));
    EXPECT_FALSE(homeAfter(*strangerAgain, kingdomName("Strangeland"))) << "nor after a restart";
}

} // namespace
} // namespace sandbox
