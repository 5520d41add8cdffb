#include "Engine/core/Clock.h"
#include "Tests/sandbox/SandboxWire.h"
#include "net/messages/chat.h"
#include "net/messages/session.h"

#include <optional>
#include <string>

namespace sandbox {
namespace {

using WireChatShares = SandboxWire;

/// Shares a line on the world channel with that extension and waits for the server's answer to it: true when it is
/// taken, false when it is refused with the chat's error message.
std::optional<bool> shared(WireClient& client, uint32_t key, const std::string& extension)
{
    CMSG_CHAT_SEND line;
    line.sendKey = key;
    line.channel = ChatChannel::World;
    line.language = 1;
    line.extend = extension;
    return sendChatLine(client, line);
}

/// Whether any line the client has taken carries the extension.
bool heard(const WireClient& client, const std::string& extension)
{
    for (const auto& batch : client.takenOf<CMSG_CHAT_HISTORY>())
        for (const ChatHistory& message : batch.messages)
            if (message.strExtend == extension)
                return true;
    return false;
}

TEST_F(WireChatShares, APlayerSharesOnlyWhatHisGameMakesAndNeverWhatTheServerPosts)
{
    const auto sharer = logIn(1001);
    const auto listener = logIn(1002);
    const struct {
        const char* what;
        std::string extension;
    } refused[] = {
        {"a player asking to join, which names him", R"({"player_id":1001,"player_name":"Lord 1001","type":15})"},
        {"a shared mail, which the server posts when a mail is shared", R"({"mail_id":1,"mail_type":22,"type":4})"},
        {"a league's invitation", R"({"league_id":7001,"league_name":"Fen Wardens","type":8})"},
        {"an office appointment", R"({"leader_type":32,"name":"Lord 1001","type":13})"},
        {"a help page", R"({"type":16,"url":"http://example.invalid/?topic=1"})"},
        {"a map position, which no screen of the game sends", R"({"serverId":1,"type":1,"x":3,"y":4})"},
        {"a type the game does not know", R"({"type":21})"},
        {"a type that is no number", R"({"type":"3","x":3,"y":4})"},
        {"no type", R"({"x":3,"y":4})"},
        {"no object", R"([3])"},
        {"no JSON", "type 3"},
    };
    uint32_t key = 0;
    for (const auto& share : refused)
        EXPECT_EQ(shared(*sharer, ++key, share.extension), false) << share.what;

    // What the game's own screens share is taken: a castle's place, a piece of equipment, the own league.
    const std::string taken[] = {
        R"({"name":"Lord 1001's Keep","serverId":1,"type":3,"x":320,"y":640})"
        "\n",
        R"({"equip_id":100002,"equip_lv":4,"extra_attr_0":5002,"size":1,"type":17})"
        "\n",
        R"({"leagueId":7001,"name":"Fen Wardens","type":2})"
        "\n",
    };
    for (const std::string& share : taken) {
        // Shares on the world channel wait for their cool-down.
        engine::Clock::advanceMillis(61'000);
        listener->send(CMSG_KEEPLIVE{});
        EXPECT_EQ(shared(*sharer, ++key, share), true) << share;
    }
    listener->drain();
    for (const auto& share : refused)
        EXPECT_FALSE(heard(*listener, share.extension)) << share.what << " reached another player";
    for (const std::string& share : taken)
        EXPECT_TRUE(heard(*listener, share)) << share;

    // Nor does the history of a login after a restart hold a refused share.
    expectProgressSurvivesARestart();
    const auto again = logIn(1002);
    for (const auto& share : refused)
        EXPECT_FALSE(heard(*again, share.extension)) << share.what << " was kept";
    EXPECT_TRUE(heard(*again, taken[0]));
}

} // namespace
} // namespace sandbox
