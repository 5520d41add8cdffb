/*
 * Logs a league member in and stations heroes over the wire, then counts the heroes standing in
 * the garrison from the server's own state. Some requests must be refused whole and others
 * accepted. The order matters, since each accepted request leaves fewer places for the next.
 */
#include "Sandbox/server/features/Garrison.h"
#include "Sandbox/server/features/Heroes.h"
#include "Sandbox/server/features/League.h"
#include "Tests/sandbox/SandboxWire.h"
#include "Tests/support/SampleIds.h"
#include "net/messages/garrison.h"

#include <vector>

namespace sandbox {
namespace {

using WireGarrison = SandboxWire;

constexpr int64_t kMember = 1'002;

/// Whether the server stationed the heroes in the sample territory: it answers with the garrison's new version.
bool station(WireClient& client, std::vector<int32_t> heroIds)
{
    // Answers held from an earlier call are dropped first, or an old version message would pass
    // for this request's success.
    client.forget();
    CMSG_START_DEFEND request;
    request.targetId = kSampleDominionId;
    request.heroIds = std::move(heroIds);
    client.send(request);
    client.drain();
    return !client.takenOf<CMSG_SYNC_DOMINION_DEFEND_VERSION>().empty();
}

TEST_F(WireGarrison, TheGarrisonTakesHeroesAtHomeNamedOnceWhileItHasPlacesLeft)
{
    const auto member = logInToTheSampleLeague(kMember);
    const auto heroesThere = [this] {
        size_t heroes = 0;
        // The limit is on heroes, not on marches, so the heroes of every march are added up.
        for (const SLeagueBattlePlayerInfo& march : garrisonedMarches(server.player(kMember)))
            heroes += march.heroes.size();
        return heroes;
    };
    // The keep of the second level takes eight heroes, and four stand there.
    ASSERT_EQ(heroesThere(), 4U);
    findHero(server.player(kMember), sample::kHeroKael)->state = 1;

    EXPECT_FALSE(station(*member, {sample::kHeroAldric, sample::kHeroAldric})) << "a hero named twice";
    EXPECT_FALSE(station(*member, {sample::kHeroKael})) << "a hero who is away";
    EXPECT_EQ(heroesThere(), 4U);

    // Four and three make seven of eight places: the pair that follows is refused whole, and a
    // single hero then fills the garrison.
    ASSERT_TRUE(station(*member, {sample::kHeroAldric, sample::kHeroBrenna, sample::kHeroSylvaine}));
    EXPECT_FALSE(station(*member, {sample::kHeroAldric, sample::kHeroBrenna})) << "two heroes for one place";
    ASSERT_TRUE(station(*member, {sample::kHeroAldric}));
    EXPECT_EQ(heroesThere(), 8U);
    EXPECT_FALSE(station(*member, {sample::kHeroBrenna})) << "a full garrison";
    EXPECT_EQ(heroesThere(), 8U);
}

} // namespace
} // namespace sandbox
