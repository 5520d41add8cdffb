#include "Tests/sandbox/SandboxWire.h"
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

} // namespace
} // namespace sandbox
