#include "Sandbox/server/Server.h"
#include "Sandbox/server/features/Chat.h"
#include "Sandbox/server/features/League.h"
#include "Tests/support/game/Journey.h"
#include "config/dominion/CDominionPlaceConfig.h"
#include "config/enums/EffectType.h"
#include "data/dominion/CDominionMemberManager.h"
#include "data/dominion/CWorldTrendManager.h"
#include "data/dominion/DominionInfomationManager.h"
#include "data/league/LeagueDataManager.h"
#include "data/player/PlayerUser.h"

/// What the territories and the world trend hear at login: the trend's count, the share cool-downs, the own office
/// with the league's record and the territories the league holds.
TEST_F(Journey, TheLoginBringsTheTrendCountTheShareCoolDownsTheOwnOfficeAndTheHeldTerritories)
{
    // The player has just shared to his league.
    launch();
    sandbox::noteShare(player(), ChatChannel::League, sandbox::Server::now());
    enterCity();

    EXPECT_EQ(CWorldTrendManager::singleton()->getCount(), 2) << "the sandbox's count of fights";
    const int left = DominionInfomationManager::singleton()->getTalkLeftTime(ChatChannel::League);
    EXPECT_GT(left, 0) << "the league's share waits for its cool-down";
    EXPECT_LT(DominionInfomationManager::singleton()->getTalkLeftTime(ChatChannel::World), 1);

    const SLeagueMemberSynInfo* self =
        LeagueDataManager::singleton()->getMember(static_cast<uint64_t>(GetMainPlayer()->getJovID()));
    ASSERT_NE(self, nullptr);
    EXPECT_EQ(self->dominionId, sandbox::kSampleDominionId);
    EXPECT_EQ(CDominionMemberManager::singleton()->getSelfPlace(),
              CDominionPlaceConfig::singleton()->getPlaceInfo(static_cast<int>(sandbox::kSampleDominionId),
                                                              static_cast<int>(sandbox::kSampleOfficeId)));
    EXPECT_GT(GetMainPlayer()->getEffectValue(EffectType::AllYield), 0) << "the office lends its yield";
    EXPECT_TRUE(LeagueDataManager::singleton()->isOwnedDominion(static_cast<int>(sandbox::kSampleDominionId)));
}
