/*
 * Follows a league through the client's managers: filled by the login, and emptied by leaving, by
 * removal and by a restart into another account. The first test reads the sample league back after
 * the login. The other three end it in their own way and then run the same expectNoLeague, which
 * also calls expectTheLeaguesEffects, because the effects lent to the player must go along with
 * the data. League data added to a manager needs a check both after the login and in
 * expectNoLeague, or what is left behind goes unnoticed.
 */
#include "Sandbox/server/features/Chat.h"
#include "Sandbox/server/features/League.h"
#include "Tests/support/game/Journey.h"
#include "app/logic/CGameLogic.h"
#include "config/enums/EffectType.h"
#include "data/dominion/CDominionMemberManager.h"
#include "data/dominion/DominionInfomationManager.h"
#include "data/expedition/CLaunchExpedition.h"
#include "data/league/CLeagueTechManager.h"
#include "data/league/LeagueDataManager.h"
#include "data/league/LeagueDominionDataManager.h"
#include "data/league/LeagueHelpDataManager.h"
#include "data/player/PlayerUser.h"
#include "net/messages/league.h"
#include "net/messages/login.h"

namespace {

/// An account that the sample league does not know.
constexpr const char* kLoner = "3003";

struct LeagueState : Journey {
    // Reads the value as the player has it, which shows whether the effects that the managers list
    // have reached him.
    static int effect(EffectType type) { return GetMainPlayer()->getEffectValue(type); }

    /// What the sample league lends its member: the keep's garrison capacity for a castle in its range, his
    /// office's yield, and the first four technologies' yield, help time, building and marching speed.
    void expectTheLeaguesEffects(bool held)
    {
        using Effects = std::vector<int>;
        // The managers' lists alone would not show that the player's values were worked out again.
        // So two values are checked as well: 2,000 garrison capacity and 10 help seconds with the
        // league, 0 without.
        EXPECT_EQ(LeagueDataManager::getInstance()->getVec(), held ? Effects{5602} : Effects{});
        EXPECT_EQ(CDominionMemberManager::singleton()->getVec(), held ? Effects{5611} : Effects{});
        EXPECT_EQ(CLeagueTechManager::singleton()->getVec(), (held ? Effects{5512, 5521, 5531, 5541} : Effects{}));
        EXPECT_EQ(effect(EffectType::GarrisonCapacity), held ? 2'000 : 0);
        EXPECT_EQ(effect(EffectType::HelpSeconds), held ? 10 : 0);
    }

    /// Nothing of a league, whether the player left it or is another player.
    void expectNoLeague()
    {
        LeagueDataManager& league = *LeagueDataManager::getInstance();
        EXPECT_EQ(league.getLeagueId(), 0U);
        EXPECT_FALSE(league.isSelfInLeague());
        EXPECT_TRUE(league.getAllMembers().empty());
        EXPECT_EQ(league.getSelfRank(), 0U);
        EXPECT_EQ(league.getBattleCount(), 0);
        EXPECT_FALSE(league.isBeAttack());
        EXPECT_TRUE(league.getAllRallyBattle().empty());
        EXPECT_EQ(league.getDominionCount(), 0);
        EXPECT_TRUE(league.getAllDominionInfo(false).empty());
        EXPECT_TRUE(league.getIncomeReward().rewards.empty());
        EXPECT_TRUE(league.getPlunderReward().empty());
        EXPECT_TRUE(league.getAllDefendInfo().dominions.empty());
        EXPECT_TRUE(league.getQuestListInfo().quests.empty());
        // Rank 5 is titled Warden in the sample league. Without a league the name is an empty
        // string, not the rank's default text.
        EXPECT_EQ(league.getMemberLevelName(5), "");

        LeagueHelpDataManager& help = *LeagueHelpDataManager::singlton();
        // With id 0 the list of the other members' requests is read, which holds two after the
        // login.
        EXPECT_TRUE(help.getVecData(0).empty());
        EXPECT_EQ(help.getCountUnDeal(), 0);

        CLeagueTechManager& technology = *CLeagueTechManager::singleton();
        // The technologies themselves stay when the league goes, so the entry can still be read;
        // what goes back to 0 is its level.
        EXPECT_EQ(technology.getLeagueTechInfo(1)->level, 0);
        EXPECT_EQ(technology.getCurTotalLevByType(E_TECH_TYPE::Tier1), 0);

        EXPECT_EQ(CDominionMemberManager::singleton()->getSelfPlace(), nullptr);
        expectTheLeaguesEffects(false);
    }
};

TEST_F(LeagueState, AfterLoginEveryManagerHoldsTheSampleLeague)
{
    // Shares of ten seconds ago hold their channels for the rest of their cool-downs.
    sandbox::noteShare(player(), ChatChannel::League, sandbox::Server::now() - 10);
    sandbox::noteShare(player(), ChatChannel::World, sandbox::Server::now() - 10);
    logIn();

    LeagueDataManager& league = *LeagueDataManager::getInstance();
    EXPECT_EQ(league.getLeagueId(), sandbox::kSampleLeagueId);
    EXPECT_EQ(league.getLeagueInfo().name, "Ember Wardens");
    EXPECT_TRUE(league.isSelfInLeague());
    EXPECT_EQ(league.getSelfRank(), kLeagueRank3);
    // Seven full members and two applicants, whom an officer may accept.
    EXPECT_EQ(league.getLeagueInfo().memberCount, 7U);
    EXPECT_EQ(league.getPendingJoinRequests(), 2);
    // Ranks 0 and 2 show the default texts, while rank 5 has a title of the league's own.
    EXPECT_EQ(league.getMemberLevelName(0), text("guild_leaguer_type_0"));
    EXPECT_EQ(league.getMemberLevelName(2), text("guild_leaguer_type_2"));
    EXPECT_EQ(league.getMemberLevelName(5), "Warden");
    // The number of battles is known from the login, but their details come on request: the 3
    // rallies and 1 normal battle read further down add up to this 4.
    EXPECT_EQ(league.getBattleCount(), 4);
    EXPECT_TRUE(league.isBeAttack());
    EXPECT_TRUE(league.isOwnedDominion(sandbox::kSampleDominionId));
    EXPECT_EQ(league.getDominionInfo(sandbox::kSampleDominionId, false)->ownTroops, 600);
    // The at call throws for an absent key, so a missing reward fails the test instead of reading
    // as 0.
    EXPECT_EQ(league.getPlunderReward().at({1, 3}), 2'500);
    EXPECT_EQ(league.getOwnerQuestInfo().points, 320U);
    EXPECT_EQ(league.getAllDefendInfo().dominions.size(), 1U);
    EXPECT_TRUE(league.getAllDefendInfo().stations.empty()) << "no camp until the player makes one";

    // Asking for the battles fills three whole and one that came in halves from two servers.
    EXPECT_TRUE(league.reqBattleInfo(0));
    awaitReplies();
    EXPECT_EQ(league.getAllRallyBattle().size(), 3U);
    EXPECT_EQ(league.getAllNormalBattle().size(), 1U);
    EXPECT_EQ(league.getRallyBattleInfo(9'003)->attackerSide.serverId, 2);

    EXPECT_EQ(LeagueHelpDataManager::singlton()->getCountUnDeal(), 2);
    EXPECT_EQ(LeagueHelpDataManager::singlton()->getVecData(0).size(), 2U);
    EXPECT_EQ(LeagueHelpDataManager::singlton()->getHelpFlags().size(), 2U);
    EXPECT_EQ(CLeagueTechManager::singleton()->getLeagueTechInfo(1)->level, 2);
    EXPECT_EQ(CLeagueTechManager::singleton()->getCurTotalLevByType(E_TECH_TYPE::Tier1), 3);
    EXPECT_NE(CDominionMemberManager::singleton()->getSelfPlace(), nullptr);
    EXPECT_TRUE(LeagueDominionDataManager::getInstance()->isSelfLeagueDominion(sandbox::kSampleDominionId));
    EXPECT_TRUE(LeagueDominionDataManager::getInstance()->getBuildPlayerInfo()->critical);
    // The cool-downs count from their arrival, a moment ago.
    EXPECT_NEAR(DominionInfomationManager::singleton()->getTalkLeftTime(ChatChannel::League), 30 - 10, 2);
    EXPECT_NEAR(DominionInfomationManager::singleton()->getTalkLeftTime(ChatChannel::World), 60 - 10, 2);
    EXPECT_EQ(CLaunchExpedition::singleton()->getRevengeCount(), 2U);
    expectTheLeaguesEffects(true);
}

TEST_F(LeagueState, LeavingTheLeagueLeavesNothingOfItNorOfItsEffects)
{
    logIn();
    // Read before leaving, so that the test can check the drop. 400 + 500 = 900 is what the office
    // and the technology lent, whatever else adds to the yield.
    const int yield = effect(EffectType::AllYield);
    LeagueDataManager::getInstance()->doExit();
    awaitReplies();
    EXPECT_EQ(yield - effect(EffectType::AllYield), 400 + 500);

    EXPECT_EQ(server.count<CMSG_EXIT_LEAGUE>(), 1U);
    expectNoLeague();
    EXPECT_FALSE(LeagueDataManager::getInstance()->isOwnedDominion(sandbox::kSampleDominionId));
}

TEST_F(LeagueState, BeingRemovedByTheServerWithdrawsTheOfficeAndTheTerritorysEffects)
{
    logIn();
    CMSG_NOTIFY_LEAGUE_MEMBER_LEAVE removed;
    // 1,001 is the player's own id. The same message about another member takes just that member
    // out of the table, so the id decides whether the whole league is cleared. The player asks for
    // nothing here: the message alone has to do it.
    removed.playerId = 1'001;
    push(removed);

    expectNoLeague();
}

TEST_F(LeagueState, ASoftRestartIntoAnotherAccountKeepsNothingOfTheOldLeague)
{
    logIn();
    // These calls fill state that belongs to the old account: an invited player, a revenge and the
    // dominion record. Without them the checks at the end would pass even if the restart kept such
    // things.
    LeagueDataManager::getInstance()->addInvited(5'100);
    CLaunchExpedition::singleton()->requestRevengePlayer(8'101);
    CLaunchExpedition::requestDominionRecord();
    awaitReplies();
    ASSERT_TRUE(CLaunchExpedition::singleton()->isExpeditionRenvengeState());

    // The account has to change before the reload and the next login, which sends it in the user
    // info request. That id is checked first, so the empty managers are known to be those of the
    // other player.
    host.accountId = kLoner;
    CGameLogic::singleton()->reloadGame();
    logIn();

    EXPECT_EQ(server.last<CMSG_USERINFO_REQUEST>().accountId, std::stoll(kLoner));
    expectNoLeague();
    EXPECT_FALSE(LeagueDataManager::getInstance()->isInvited(5'100));
    EXPECT_FALSE(LeagueDominionDataManager::getInstance()->isSelfLeagueDominion(sandbox::kSampleDominionId));
    EXPECT_FALSE(CLaunchExpedition::singleton()->isValidExpeditionInfo());
    EXPECT_FALSE(CLaunchExpedition::singleton()->isExpeditionRenvengeState());
    EXPECT_EQ(CLaunchExpedition::singleton()->getDominionRecordCount(), 0U);
}

} // namespace
