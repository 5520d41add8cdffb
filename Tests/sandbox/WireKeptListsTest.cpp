#include "Tests/sandbox/SandboxWire.h"
#include "net/messages/player.h"
#include "net/messages/pve.h"

namespace sandbox {
namespace {

constexpr int64_t kPlayer = 1002;

/// Lists that a player's requests fill, each kept only with what the game knows: a request that names something the
/// game has not keeps nothing, however often it comes.
class WireKeptLists : public SandboxWire {
protected:
    /// The kept row of a state of the player's own, by the end of its kind's name.
    std::string keptRow(const std::string& kind)
    {
        for (const auto& [row, body] : keptRows()) {
            if (row.first == kPlayer && row.second.ends_with(kind))
                return body;
        }
        return {};
    }
};

TEST_F(WireKeptLists, AClaimForAChapterThatIsNotKeepsNothing)
{
    const auto player = logIn(kPlayer);
    const std::string before = keptRow("::Campaign");
    ASSERT_FALSE(before.empty());
    for (int32_t chapter = 20'000; chapter < 20'300; ++chapter) {
        CMSG_CHAPTER_REWARD_REQUEST claim;
        claim.chapterId = chapter;
        player->send(claim);
    }
    player->drain();
    EXPECT_TRUE(player->takenOf<CMSG_SYN_CHAPTER_REWARD>().empty());
    EXPECT_EQ(keptRow("::Campaign").size(), before.size())
        << "each refused claim left an entry in the player's campaign";
}

TEST_F(WireKeptLists, OnlyThePushTypesOfTheTableAreSwitchedOffAndToldBackAtLogin)
{
    const auto player = logIn(kPlayer);
    const auto switchOff = [&](int32_t type) {
        CMSG_CHANGE_PUSH_REQUEST request;
        request.pushType = type;
        request.closed = true;
        player->send(request);
    };
    // Two types of the push table, and numbers that no row has.
    switchOff(1);
    switchOff(3);
    player->drain();
    const std::string closed = keptRow("::ClosedPushTypes");
    for (int32_t type = 1'000; type < 1'300; ++type)
        switchOff(type);
    switchOff(-1);
    switchOff(0);
    player->drain();
    EXPECT_EQ(keptRow("::ClosedPushTypes").size(), closed.size()) << "a type that the game has not was kept";

    WireClient again(server);
    ASSERT_TRUE(again.logIn(kPlayer, keyOf(kPlayer)));
    const auto told = again.takenOf<CMSG_SYN_CLOSE_PUSH>();
    ASSERT_EQ(told.size(), 1U);
    EXPECT_EQ(told.front().pushTypes, (std::vector<int32_t>{1, 3}));
}

} // namespace
} // namespace sandbox
