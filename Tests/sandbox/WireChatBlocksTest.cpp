#include "Engine/core/Clock.h"
#include "Sandbox/server/features/League.h"
#include "Tests/sandbox/SandboxWire.h"
#include "config/settings/CGlobalConfig.h"
#include "net/messages/chat.h"
#include "net/messages/league.h"

#include <algorithm>

namespace sandbox {
namespace {

using WireChatBlocks = SandboxWire;

/// How many lines from the sender reached the client among what it has taken.
size_t linesFrom(const WireClient& client, uint64_t sender)
{
    size_t lines = 0;
    for (const auto& batch : client.takenOf<CMSG_CHAT_HISTORY>())
        lines += std::ranges::count_if(batch.messages, [&](const ChatHistory& m) { return m.un64SenderId == sender; });
    return lines;
}

bool lists(const std::vector<CMSG_CHAT_BLOCK>& lists, uint64_t id)
{
    return std::ranges::any_of(lists, [&](const CMSG_CHAT_BLOCK& list) {
        return std::ranges::any_of(list.blocks, [&](const BlockInfo& block) { return block.playerId == id; });
    });
}

/// Says one line on each channel the player can reach and waits for each to be confirmed.
void sayOnEveryChannel(WireClient& client, uint64_t to, const std::string& text)
{
    uint32_t key = 0;
    for (const ChatChannel channel : {ChatChannel::Personal, ChatChannel::World, ChatChannel::League}) {
        CMSG_CHAT_SEND line;
        line.sendKey = ++key;
        line.channel = channel;
        line.receiverId = channel == ChatChannel::Personal ? to : 0;
        line.content = text;
        client.send(line);
        ASSERT_TRUE(client.await<CMSG_CHAT_SEND_RETURN>()) << "the server took no line on channel " << int(channel);
    }
}

TEST_F(WireChatBlocks, APlayerWhoIsBlockedIsListedAndNoneOfHisLinesArrive)
{
    const auto blocker = logIn(1001);
    auto pest = logInToTheSampleLeague(1002);
    const auto bystander = logIn(1003);

    CMSG_CHAT_CONTACT_OPERATION block;
    block.playerIds = {1002};
    blocker->send(block);
    const auto listed = blocker->await<CMSG_CHAT_BLOCK>();
    ASSERT_TRUE(listed) << "a real player cannot be blocked";
    ASSERT_EQ(listed->blocks.size(), 1U);
    EXPECT_EQ(listed->blocks[0].playerId, 1002U);
    EXPECT_EQ(listed->blocks[0].name, "Lord 1002");
    EXPECT_EQ(listed->blocks[0].leagueName, "EMB");

    blocker->forget();
    bystander->forget();
    sayOnEveryChannel(*pest, 1001, "Can you hear me?");
    blocker->drain();
    bystander->drain();
    EXPECT_EQ(linesFrom(*blocker, 1002), 0U) << "a blocked player's line arrived";
    EXPECT_EQ(linesFrom(*bystander, 1002), 1U) << "the world line reaches whoever has not blocked him";

    // Nor when the blocker comes back: the history he is given at login leaves them out, and he is told his list.
    expectProgressSurvivesARestart();
    const auto again = logIn(1001);
    EXPECT_TRUE(lists(again->takenOf<CMSG_CHAT_BLOCK>(), 1002)) << "the block list is lost in the restart";
    EXPECT_EQ(linesFrom(*again, 1002), 0U) << "a blocked player's line came with the history";

    // Once unblocked, he is heard again.
    block.operation = CMSG_CHAT_CONTACT_OPERATION::Operation::Unblock;
    again->send(block);
    again->drain();
    pest = logIn(1002);
    again->forget();
    // The world takes a player's lines a few seconds apart.
    engine::Clock::advanceMillis(10'000);
    sayOnEveryChannel(*pest, 1001, "And now?");
    again->drain();
    EXPECT_EQ(linesFrom(*again, 1002), 3U);
}

TEST_F(WireChatBlocks, OnlyPlayersThatExistAreBlocked)
{
    const auto blocker = logIn(1001);
    CMSG_CHAT_CONTACT_OPERATION block;
    block.playerIds = {1001, 424'242, uint64_t{1} << 63};
    blocker->forget();
    blocker->send(block);
    blocker->drain();
    for (const uint64_t id : block.playerIds)
        EXPECT_FALSE(lists(blocker->takenOf<CMSG_CHAT_BLOCK>(), id)) << id << ": himself, or an account never made";
}

TEST_F(WireChatBlocks, ABlockPastTheGamesLimitIsRefused)
{
    // The game blocks one more while its list holds no more than the limit: the list reaches the limit and one.
    const size_t most = static_cast<size_t>(CGlobalConfig::singleton()->Chat.blockMaxCount) + 1;
    const auto blocker = logIn(1001);
    std::vector<uint64_t> others;
    for (int64_t id = 1002; others.size() < most + 1; ++id) {
        logIn(id);
        others.push_back(static_cast<uint64_t>(id));
    }
    CMSG_CHAT_CONTACT_OPERATION block;
    for (size_t i = 0; i < most; ++i) {
        block.playerIds = {others[i]};
        blocker->send(block);
        ASSERT_TRUE(blocker->await<CMSG_CHAT_BLOCK>()) << "block " << i + 1 << " of " << most << " was refused";
    }
    blocker->forget();
    block.playerIds = {others[most]};
    blocker->send(block);
    blocker->drain();
    EXPECT_FALSE(lists(blocker->takenOf<CMSG_CHAT_BLOCK>(), others[most])) << "a block past the full list was kept";

    // One already on the list may be named again, and one freed place takes another.
    block.playerIds = {others[0]};
    blocker->send(block);
    EXPECT_TRUE(blocker->await<CMSG_CHAT_BLOCK>());
    block.operation = CMSG_CHAT_CONTACT_OPERATION::Operation::Unblock;
    blocker->send(block);
    block.operation = CMSG_CHAT_CONTACT_OPERATION::Operation::Block;
    block.playerIds = {others[most]};
    blocker->send(block);
    const auto listed = blocker->await<CMSG_CHAT_BLOCK>();
    ASSERT_TRUE(listed) << "a freed place takes no block";
    EXPECT_TRUE(lists({*listed}, others[most]));

    expectProgressSurvivesARestart();
    const auto again = logIn(1001);
    size_t kept = 0;
    for (const auto& list : again->takenOf<CMSG_CHAT_BLOCK>())
        kept += list.blocks.size();
    EXPECT_EQ(kept, most);
    EXPECT_FALSE(lists(again->takenOf<CMSG_CHAT_BLOCK>(), others[0]));
}

} // namespace
} // namespace sandbox
