#include "Sandbox/server/features/WorldMap.h"
#include "Tests/support/game/TutorialPlay.h"
#include "data/pve/CPveManager.h"
#include "net/messages/march.h"
#include "tutorial/CTutorialManager.h"

namespace {

// The campaign's guide and the world map's, from a player who has finished the city's guides.
using TutorialScriptMid = TutorialPlay;

TEST_F(TutorialScriptMid, ANewPlayerIsLedThroughTheFirstStagesFightAndBackToTheCity)
{
    enterBefore(9);
    playTutorial9();
    EXPECT_TRUE(CPveManager::singleton()->isPassPoint(10101));
}

TEST_F(TutorialScriptMid, ANewPlayerGathersOnAFieldAndHuntsTheMonsterTheSearchFinds)
{
    enterBefore(10);
    playTutorial10();
    ASSERT_FALSE(HasFatalFailure());
    const CMSG_START_MARCH gathering = server.all<CMSG_START_MARCH>().front();
    const CMSG_START_MARCH hunt = server.last<CMSG_START_MARCH>();
    ASSERT_EQ(gathering.marchType, 1);
    ASSERT_EQ(hunt.marchType, 2);

    // The server's record, once both marches are there: the player gathers on the field, and the monster fell.
    sandbox::Realm& realm = sandbox::homeRealm(server);
    const auto gathersThere = [&] {
        const auto field = realm.resourceFields.find(gathering.targetId);
        return field != realm.resourceFields.end() &&
               field->second.occupantId == static_cast<uint64_t>(player().accountId());
    };
    const auto monsterFell = [&] { return !realm.monsters.contains(hunt.targetId); };
    for (int second = 0; second < 300 && !(gathersThere() && monsterFell()); ++second) {
        advance(1s);
        awaitReplies();
    }
    EXPECT_TRUE(gathersThere()) << "nobody gathers on the field";
    EXPECT_TRUE(monsterFell()) << "the monster still stands";
    shot("tutorial-10-hunted");
}

} // namespace
