#include "Engine/core/Clock.h"
#include "Sandbox/server/features/League.h"
#include "Tests/sandbox/SandboxWire.h"
#include "config/settings/CGlobalConfig.h"
#include "net/messages/chat.h"

namespace sandbox {
namespace {

constexpr uint64_t kSampleLeague = 7'001;
constexpr uint64_t kOtherLeague = 7'002;
constexpr uint64_t kNoLeague = 424'242;
constexpr uint64_t kMira = 90'001;

class WireChatBounds : public SandboxWire {
protected:
    /// A line on a channel, as the game sends it; the confirmation or the refusal echoes its key.
    void send(WireClient& client, ChatChannel channel, uint64_t receiver = 0)
    {
        CMSG_CHAT_SEND line;
        line.sendKey = ++m_key;
        line.channel = channel;
        line.receiverId = receiver;
        line.content = std::string(200, 'x');
        line.language = 1;
        client.send(line);
    }
    void post(WireClient& client, uint64_t league)
    {
        CMSG_LEAGUE_BOARD_LEAVE_WORD word;
        word.sendKey = ++m_key;
        word.leagueId = league;
        word.content = std::string(200, 'y');
        word.language = 1;
        client.send(word);
    }
    /// A line at the pace the game keeps, which the server confirms.
    void say(WireClient& client, ChatChannel channel, uint64_t receiver = 0)
    {
        engine::Clock::advanceMillis(7'000);
        send(client, channel, receiver);
        const auto confirmed = client.await<CMSG_CHAT_SEND_RETURN>();
        ASSERT_TRUE(confirmed) << "line " << m_key << " on channel " << static_cast<int>(channel);
        ASSERT_EQ(confirmed->sendKey, m_key);
    }
    void leaveWord(WireClient& client, uint64_t league)
    {
        engine::Clock::advanceMillis(7'000);
        post(client, league);
        const auto confirmed = client.await<CMSG_LEAGUE_BOARD_LEAVE_WORD_RETURN>();
        ASSERT_TRUE(confirmed) << "post " << m_key;
        ASSERT_EQ(confirmed->sendKey, m_key);
    }

    uint32_t m_key = 0;
};

TEST_F(WireChatBounds, EveryListKeepsAsManyLinesAsTheGameShowsHoweverMuchIsSaid)
{
    const auto member = logIn(1001);
    // A rank that may write to every member.
    server.state<SampleLeague>().members.at(1001).rank = kLeagueRankLeader;
    uint64_t stranger = 3'000'000;
    server.player(1002);
    // Each round says more on every list than the game keeps of it: after the first, the kept chat is full.
    const auto round = [&] {
        for (int i = 0; i < 60; ++i) {
            say(*member, ChatChannel::World);
            say(*member, ChatChannel::League);
            leaveWord(*member, kSampleLeague);
            // A conversation with each of more players than the game keeps contacts, each an account of the server.
            server.player(static_cast<int64_t>(++stranger));
            say(*member, ChatChannel::Personal, stranger);
        }
        for (int i = 0; i < 15; ++i)
            say(*member, ChatChannel::LeagueGroup);
        for (int i = 0; i < 110; ++i)
            say(*member, ChatChannel::Personal, 1002);
    };
    round();
    const size_t full = keptChatBytes();
    round();
    EXPECT_EQ(keptChatBytes(), full) << "the kept chat grew with what was said";
}

TEST_F(WireChatBounds, LinesPastThePlayersRateAreRefusedAndTakenAgainLater)
{
    const auto player = logIn(1002);
    for (int i = 0; i < 12; ++i)
        send(*player, ChatChannel::Personal, kMira);
    post(*player, kSampleLeague);
    player->drain();
    EXPECT_EQ(player->takenOf<CMSG_CHAT_SEND_RETURN>().size(), 10U);
    const auto refused = player->takenOf<CMSG_CHAT_ERROR>();
    ASSERT_EQ(refused.size(), 2U);
    EXPECT_EQ(refused[0].sendKey, 11U);
    EXPECT_EQ(refused[1].sendKey, 12U);
    EXPECT_TRUE(player->takenOf<CMSG_LEAGUE_BOARD_LEAVE_WORD_RETURN>().empty()) << "the board takes the same rate";

    engine::Clock::advanceMillis(30'000);
    say(*player, ChatChannel::Personal, kMira);
    leaveWord(*player, kSampleLeague);
}

TEST_F(WireChatBounds, BoardsAreOnlyThoseOfLeaguesThatExist)
{
    const auto player = logIn(1002);
    leaveWord(*player, kOtherLeague);
    const size_t before = keptChatBytes();

    player->forget();
    for (uint64_t league = kNoLeague; league < kNoLeague + 200; ++league) {
        post(*player, league);
        CMSG_LEAGUE_BOARD_REQUEST request;
        request.leagueId = league;
        player->send(request);
    }
    player->drain();
    EXPECT_TRUE(player->takenOf<CMSG_LEAGUE_BOARD_LEAVE_WORD_RETURN>().empty());
    EXPECT_TRUE(player->takenOf<CMSG_LEAGUE_BOARD_RETURN>().empty());
    EXPECT_EQ(keptChatBytes(), before) << "the chat keeps boards for leagues that are not";

    // The other league's board holds the post, and refused posts did not count against the player's rate.
    CMSG_LEAGUE_BOARD_REQUEST request;
    request.leagueId = kOtherLeague;
    player->send(request);
    const auto page = player->await<CMSG_LEAGUE_BOARD_RETURN>();
    ASSERT_TRUE(page);
    ASSERT_FALSE(page->posts.empty());
    EXPECT_EQ(page->posts.front().strContent, std::string(200, 'y'));
    leaveWord(*player, kOtherLeague);
}

TEST_F(WireChatBounds, WhatAStoreHoldsPastTheBoundsIsDroppedWhenAServerFirstGreetsAPlayer)
{
    {
        const auto member = logIn(1001);
        for (int i = 0; i < 20; ++i)
            say(*member, ChatChannel::World);
    }
    server.saveState();
    // The settings now keep fewer than the store holds, as a store kept before the bounds holds more.
    struct Setting {
        int& value;
        const int was = value;
        ~Setting() { value = was; }
    } worldKept{CGlobalConfig::singleton()->Chat.globalMaxStoreCount};
    worldKept.value = 5;
    {
        Server later;
        ASSERT_TRUE(later.keepStateIn(storePath.string()));
        ASSERT_TRUE(later.start());
        WireClient client(later);
        ASSERT_TRUE(client.logIn(1001, keyOf(1001)));
        const auto batches = client.takenOf<CMSG_CHAT_HISTORY>();
        ASSERT_FALSE(batches.empty());
        EXPECT_EQ(batches.front().messages.size(), 5U) << "the world's talk at login";
    }
}

} // namespace
} // namespace sandbox
