#include "Engine/core/Log.h"
#include "Engine/core/MissingResources.h"
#include "Tests/support/Bytes.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/game/StressJourney.h"
#include "UI/bag/AllBagShopUI.h"
#include "UI/chat/CLeagueBoard.h"
#include "UI/chat/ChatMailUI.h"
#include "UI/chat/ChatMainUI.h"
#include "UI/chat/ChatTwoPersonUI.h"
#include "UI/city/scene/CMainCityUI.h"
#include "UI/daily/CDailyMainUI.h"
#include "UI/daily/DailyActivityUI.h"
#include "UI/daily/TaskUI.h"
#include "UI/defence/CCityDurableUI.h"
#include "UI/defence/CCityPlusUI.h"
#include "UI/defence/CWatchTowerUI.h"
#include "UI/defence/WallUI.h"
#include "UI/dominion/DominionInfomationShareUI.h"
#include "UI/dominion/detail/DominionInfoUI.h"
#include "UI/dominion/news/DominionInfomationUI.h"
#include "UI/dominion/offices/CDominionMembersUI.h"
#include "UI/dominion/trend/CWorldTrendUI.h"
#include "UI/event/ActivityRandDetailUI.h"
#include "UI/event/ActivityUI.h"
#include "UI/event/NewBieChargeUI.h"
#include "UI/event/NewBieFlowerUI.h"
#include "UI/event/NewBieInvestUI.h"
#include "UI/event/NewBieSignUI.h"
#include "UI/event/NewBieTaskUI.h"
#include "UI/expedition/CExpeditionRevengeUI.h"
#include "UI/expedition/CExpeditionUI.h"
#include "UI/expedition/CLeagueExpeditionRecordUI.h"
#include "UI/expedition/CLeagueExpeditionUI.h"
#include "UI/framework/UIManager.h"
#include "UI/league/CLeagueHelpUI.h"
#include "UI/league/LeagueFlagChangeUI.h"
#include "UI/league/LeagueInfoChangeUI.h"
#include "UI/league/LeagueInfoUI.h"
#include "UI/league/LeagueInviteUI.h"
#include "UI/league/LeagueJoinSearchUI.h"
#include "UI/league/LeagueMainUI.h"
#include "UI/league/LeagueManageUI.h"
#include "UI/league/LeagueScrollMsgUI.h"
#include "UI/league/contribution/GuildContributionRankUI.h"
#include "UI/league/member/LeagueLevelAwardUI.h"
#include "UI/league/member/LeagueMemberPowerListUI.h"
#include "UI/league/member/LeagueMemberUI.h"
#include "UI/league/member/LeagueOfficalUI.h"
#include "UI/league/member/LeagueOtherMemberUI.h"
#include "UI/league/member/LeagueViewMemberUI.h"
#include "UI/league/member/LeagueViewNewMemberUI.h"
#include "UI/league/quest/LeagueRecruitUI.h"
#include "UI/league/tech/CLeagueTechUI.h"
#include "UI/league/war/DominionDefenceUI.h"
#include "UI/league/war/LeagueDominionInfoUI.h"
#include "UI/league/war/LeagueWarRallyUI.h"
#include "UI/league/war/LeagueWarRecordUI.h"
#include "UI/mail/CMailAllUI.h"
#include "UI/mail/CMailOtherUI.h"
#include "UI/march/CServerMigrationUI.h"
#include "UI/pve/CPveAttackUI.h"
#include "UI/pve/CPveAutoFightUI.h"
#include "UI/pve/CPveHeroExpeditionUI.h"
#include "UI/pve/CPveMainUI.h"
#include "UI/role/CRoleUI.h"
#include "UI/role/CSetingUI.h"
#include "UI/role/NotifySettingUI.h"
#include "UI/role/RankUI.h"
#include "UI/role/account/CAccountUI.h"
#include "UI/shop/gift/CGiftPackDetailUI.h"
#include "UI/shop/gift/CGiftPackUI.h"
#include "UI/shop/resource/CBuyResourceUI.h"
#include "UI/shop/token/CTokenHeroExChange.h"
#include "UI/shop/token/CTokenShopItemUI.h"
#include "UI/shop/trade/CTradeUI.h"
#include "UI/shop/vip/CVipUI.h"
#include "UI/shop/vip/VipLvUpUI.h"
#include "UI/shop/wish/CWishPoolUI.h"
#include "UI/troops/CFariyProduceUI.h"
#include "UI/troops/CFariyReliveUI.h"
#include "UI/troops/CSacrificeUI.h"
#include "UI/troops/CreateTrapPageDetailUI.h"
#include "data/expedition/CLaunchExpedition.h"
#include "data/league/LeagueDataManager.h"
#include "data/shop/CGiftPackManager.h"
#include "map/server/CServerMapBanner.h"
#include "map/server/CServerMapChangeCountryName.h"
#include "map/server/CServerMapMainUI.h"
#include "map/server/CServerMapUI.h"
#include "map/world/RurerevMap.h"
#include "net/MessageSubject.h"
#include "net/messages/activity.h"
#include "net/messages/boosts.h"
#include "net/messages/chat.h"
#include "net/messages/daily.h"
#include "net/messages/dailySign.h"
#include "net/messages/defence.h"
#include "net/messages/dominion.h"
#include "net/messages/dominionDetail.h"
#include "net/messages/expedition.h"
#include "net/messages/garrison.h"
#include "net/messages/giftPack.h"
#include "net/messages/hero.h"
#include "net/messages/item.h"
#include "net/messages/itemShop.h"
#include "net/messages/league.h"
#include "net/messages/leagueBattle.h"
#include "net/messages/leagueContribution.h"
#include "net/messages/leagueHelp.h"
#include "net/messages/leagueLatest.h"
#include "net/messages/leagueMembers.h"
#include "net/messages/leagueQuest.h"
#include "net/messages/leagueTech.h"
#include "net/messages/newbie.h"
#include "net/messages/player.h"
#include "net/messages/pve.h"
#include "net/messages/quest.h"
#include "net/messages/rank.h"
#include "net/messages/sacrifice.h"
#include "net/messages/serverMap.h"
#include "net/messages/tokenShop.h"
#include "net/messages/traps.h"
#include "net/messages/troops.h"
#include "net/messages/wishPool.h"
#include "net/messages/worldTrend.h"
#include "playback/stage/VideoBattleManager.h"
#include "tutorial/CTutorialManager.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <tuple>

using namespace sample;

using sandbox::Frame;

namespace {

/// The ids are shared out among this many tests, which run side by side.
constexpr int kShares = 8;
constexpr int kFramesPerStep = 32;
/// Counts and sizes further into a frame repeat those of its first records.
constexpr size_t kPatchedBytes = 160;

/// Sends whatever it likes to every handler that the running game has, so a new message is covered by itself.
/// STRESS_SEED picks the random bodies and STRESS_BODIES says how many each id gets.
class HostileServer : public StressJourney {
public:
    void attack(uint16_t id)
    {
        // Printed first, so that it stands above a crash.
        std::printf("message %u, STRESS_SEED=%llu\n", id, static_cast<unsigned long long>(m_seed));
        std::fflush(stdout);
        m_random.seed(m_seed * 65536 + id);

        const std::string sample = sampleBody(id);
        for (size_t length = 0; length <= sample.size(); ++length)
            send(id, sample.substr(0, length));
        for (size_t offset = 0; offset < std::min(sample.size(), kPatchedBytes); ++offset) {
            for (const std::string_view extreme : {"\xff\xff\xff\xff", "\xff\xff\xff\x7f"})
                send(id, std::string(sample).replace(offset, extreme.size(), extreme));
        }
        for (uint64_t left = setting("STRESS_BODIES", 40); left > 0; --left)
            send(id, left % 2 ? randomBody() : mutated(sample));

        advance(2s);
        UIManager::singleton()->closeAllAutoCloseDialog(false);
        recover();
    }

    uint64_t framesSent = 0;

private:
    void send(uint16_t id, const std::string& body)
    {
        deliver(sandbox::makeFrame(id, body));
        if (++framesSent % kFramesPerStep == 0)
            step();
    }

    /// Mostly small numbers, since those get past a handler's first checks.
    std::string randomField()
    {
        const uint64_t choices[] = {0,         m_random() % 4, m_random() % 64, 1001 + m_random() % 8, ~uint64_t{0},
                                    m_random()};
        const uint64_t value = choices[m_random() % std::size(choices)];
        return {reinterpret_cast<const char*>(&value), size_t{1} << m_random() % 4};
    }

    std::string randomBody()
    {
        std::string body;
        for (auto fields = m_random() % 32; fields > 0; --fields)
            body += randomField();
        return body;
    }

    std::string mutated(std::string body)
    {
        for (auto changes = 1 + m_random() % 4; changes > 0 && !body.empty(); --changes) {
            const std::string field = randomField();
            body.replace(m_random() % body.size(), field.size(), field);
        }
        return body;
    }

    const uint64_t m_seed = setting("STRESS_SEED", 1);
    std::mt19937_64 m_random;
};

} // namespace

namespace {

/// The screens that every handled id is sent to while they are open.
enum class Screen { City, Map, Video, League, Mailbox, Chat, Tutorial };

struct ScreenCase {
    Screen screen;
    const char* name;
};

constexpr ScreenCase kScreens[] = {
    {Screen::City, "City"},       {Screen::Map, "Map"},   {Screen::Video, "Video"},       {Screen::League, "League"},
    {Screen::Mailbox, "Mailbox"}, {Screen::Chat, "Chat"}, {Screen::Tutorial, "Tutorial"},
};

/// Every handled id, shared out among tests that run side by side, with one screen open. The screen is opened again
/// before each id, since a frame may have closed it or left the city, and the ids are those handled once it is open,
/// so that its own handlers are among them. A new player's tutorial starts again whenever a frame has ended it.
class HostileServerOnAScreen : public HostileServer, public testing::WithParamInterface<std::tuple<ScreenCase, int>> {
public:
    void enter(Screen screen)
    {
        if (screen == Screen::Tutorial)
            enterWithTheTutorial();
        else
            enterCity();
    }

    bool open(Screen screen)
    {
        switch (screen) {
        case Screen::City:
            return isOpen<CMainCityUI>() && !RurerevMap::getInstance()->isVisible();
        case Screen::Map:
            return openTheMap();
        case Screen::Video:
            return playAVideo();
        case Screen::League:
            return openTheLeague();
        case Screen::Mailbox:
            openMailScreens();
            return isOpen<CMailAllUI>();
        case Screen::Chat:
            openChatAndShare();
            advance(0.5s);
            return isOpen<ChatMainUI>();
        case Screen::Tutorial:
            keepTheTutorialRunning();
            return CTutorialManager::singleton()->isInAnyTutorial();
        }
        return false;
    }
};

} // namespace

TEST_P(HostileServerOnAScreen, NoFrameCrashesOrHangsTheGame)
{
    engine::setLogSink([](std::string_view) {});
    const auto& [screen, share] = GetParam();
    enter(screen.screen);
    ASSERT_TRUE(open(screen.screen)) << screen.name;
    const std::vector<uint16_t> ids = MessageSubject::singleton()->handledIds();
    ASSERT_GT(ids.size(), size_t{kShares});
    const uint64_t onlyId = setting("STRESS_ID", 0);
    int attacked = 0;
    int attackedOpen = 0;
    for (size_t i = static_cast<size_t>(share); i < ids.size(); i += kShares) {
        if (onlyId != 0 && onlyId != ids[i])
            continue;
        ++attacked;
        attackedOpen += open(screen.screen) ? 1 : 0;
        attack(ids[i]);
    }
    VideoBattleManager::singleton()->exitPlay();
    restart();
    std::printf("%s: %llu frames, %d of %d ids sent with it open\n", screen.name,
                static_cast<unsigned long long>(framesSent), attackedOpen, attacked);
    EXPECT_EQ(attackedOpen, attacked) << screen.name;
    // Made-up ids name pictures and texts that do not exist.
    engine::MissingResources::take();
}

INSTANTIATE_TEST_SUITE_P(Share, HostileServerOnAScreen,
                         testing::Combine(testing::ValuesIn(kScreens), testing::Range(0, kShares)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::to_string(std::get<1>(info.param));
                         });

// The handlers that screens hold while they are open, each attacked with its screen open again.
TEST_F(HostileServer, NoFrameCrashesAnOpenScreen)
{
    engine::setLogSink([](std::string_view) {});
    enterCity();
    const std::vector<uint16_t> ids = openListeningScreens();
    ASSERT_FALSE(ids.empty());
    for (const uint16_t id : ids) {
        openListeningScreens();
        attack(id);
    }
    std::printf("%llu frames\n", static_cast<unsigned long long>(framesSent));
    engine::MissingResources::take();
}

// An answer that only an open screen hears may come after the player has closed it: with nobody left to hear it, it
// is dropped without being taken for a message that the game forgot to handle.
TEST_F(HostileServer, AnAnswerThatComesAfterItsScreenClosedIsDroppedQuietly)
{
    engine::setLogSink([](std::string_view) {});
    enterCity();
    const std::vector<uint16_t> own = openListeningScreens();
    ASSERT_FALSE(own.empty());
    advance(1s);
    std::vector<std::string> samples;
    for (const uint16_t id : own)
        samples.push_back(sampleBody(id));
    UIManager::singleton()->closeAllAutoCloseDialog(false);
    advance(1s);
    ASSERT_THAT(engine::MissingResources::take(), testing::IsEmpty());
    const std::vector<uint16_t> heard = MessageSubject::singleton()->handledIds();
    int unheard = 0;
    for (size_t i = 0; i < own.size(); ++i) {
        if (std::find(heard.begin(), heard.end(), own[i]) != heard.end())
            continue;
        ++unheard;
        deliver(sandbox::makeFrame(own[i], samples[i]));
    }
    advance(1s);
    EXPECT_GT(unheard, 20);
    EXPECT_THAT(engine::MissingResources::take(), testing::IsEmpty());
}

namespace {

/// The handlers that exist only while their dialog is open, attacked with every dialog open that hears them.
class HostileServerToOpenDialogs : public HostileServer {
public:
    static void openDialogs()
    {
        CServerMapMainUI::showUI();
        CServerMapBanner::showUI(false, {.serverId = 1});
        CServerMapChangeCountryName::showUI(false);
        CServerMigrationUI::showUI(false, {.serverId = 2});
    }
};

} // namespace

TEST_F(HostileServerToOpenDialogs, NoFrameCrashesTheServerMapOrItsDialogs)
{
    engine::setLogSink([](std::string_view) {});
    enterCity();
    for (const uint16_t id :
         {CMSG_SYNC_LAND_BATTLE::kId, CMSG_MIGRATE_ITEM_COST_RETURN::kId, CMSG_SYNC_SERVER_INFO_LIST::kId}) {
        openDialogs();
        advance(0.5s);
        ASSERT_TRUE(CServerMapUI::_getDialog());
        ASSERT_TRUE(CServerMigrationUI::_getDialog());
        attack(id);
        // The server list that was just attacked is drawn by the next map.
        openDialogs();
        advance(0.5s);
        CServerMapMainUI::closeUI();
        advance(0.5s);
        recover();
    }
    restart();
    engine::MissingResources::take();
}

// The league's screens hear lists, replies and the league itself while they are open: attack those with them open.
TEST_F(HostileServer, NoFrameCrashesTheLeagueScreens)
{
    engine::setLogSink([](std::string_view) {});
    enterCity();
    for (const uint16_t id :
         {CMSG_RESP_LEAGUE_INFO_LIST::kId, CMSG_NOTIFY_OWNER_LEAGUE_INFO::kId, CMSG_LEAGUE_ERROR::kId,
          CMSG_SYNC_OTHER_LEAGUE_INFO::kId, CMSG_RESP_LEAGUE_INVITE_LIST::kId, CMSG_LEAGUE_RANK_RESPONSE::kId,
          CMSG_LEAGUE_SET_COLOR_RETURN::kId, CMSG_RANK_INFO_RETURN::kId, CMSG_LEAGUE_LATEST_RETURN::kId,
          CMSG_SYNC_LEAGUE_HELP::kId, CMSG_SYNC_OWNER_LEAGUE_QUEST_INFO::kId, CMSG_SYNC_LEAGUE_STRING_VALUE::kId}) {
        LeagueMainUI::showUI();
        LeagueManageUI::showUI();
        LeagueInfoChangeUI::showUI();
        LeagueFlagChangeUI::showUI();
        LeagueScrollMsgUI::showUI();
        LeagueInviteUI::showUI();
        CLeagueHelpUI::showUI();
        LeagueInfoUI::showUI();
        LeagueJoinSearchUI::showUI();
        advance(0.5s);
        ASSERT_TRUE(isOpen<LeagueMainUI>() && isOpen<LeagueJoinSearchUI>());
        attack(id);
        recover();
    }
    restart();
    engine::MissingResources::take();
}

// The technology, quest and contribution screens hear the league's technologies, donations, quests and rankings
// while they are open, each quest tab once it has been shown: attack those with all of them open.
TEST_F(HostileServer, NoFrameCrashesTheTechnologyQuestOrContributionScreens)
{
    engine::setLogSink([](std::string_view) {});
    enterCity();
    for (const uint16_t id :
         {CMSG_LEAGUE_SCIENCE_INFO::kId, CMSG_LEAGUE_SCIENCE_PLAYER_INFO::kId, CMSG_LEAGUE_SCIENCE_ERROR::kId,
          CMSG_LEAGUE_SCIENCE_BROADCAST_UPGRADE_START::kId, CMSG_LEAGUE_SCIENCE_BROADCAST_UPGRADE_COMPLETE::kId,
          CMSG_SYNC_LEAGUE_DONATE_CRIT::kId, CMSG_SYN_EXTRA_ATTRIBUTE_CHANGE::kId, CMSG_SYNC_LEAGUE_NUMBER_VALUE::kId,
          CMSG_SYNC_OWNER_LEAGUE_QUEST_INFO::kId, CMSG_RESPONSE_LEAGUE_QUEST_LIST_INFO::kId,
          CMSG_RESPONSE_LEAGUE_QUEST_AWARD_INFO::kId, CMSG_SYNC_LEAGUE_QUEST_VERSION::kId,
          CMSG_SYNC_LEAGUE_QUEST_AWARD_VERSION::kId, CMSG_SYNC_LEAGUE_QUEST_COMPELETE_COUNT::kId,
          CMSG_RESPONSE_LEAGUE_QUEST_RANK_VALUE::kId, CMSG_RESPONSE_LEAGUE_MEMBER_QUEST_INFO::kId,
          CMSG_LEAGUE_LATEST_RETURN::kId, CMSG_LEAGUE_CONTRIBUTE_INFO_RETURN::kId, CMSG_SYNC_LEAGUE_MEMBER::kId}) {
        openLeagueTechnologyAndQuests();
        advance(0.5s);
        ASSERT_TRUE(isOpen<CLeagueTechUI>() && isOpen<LeagueRecruitUI>() && isOpen<GuildContributionRankUI>());
        attack(id);
        recover();
    }
    restart();
    engine::MissingResources::take();
}

// The war screens hear territories, building work, rallies, their marches' times, records and the embassy while they
// are open: attack those with all of them open.
TEST_F(HostileServer, NoFrameCrashesTheWarScreens)
{
    engine::setLogSink([](std::string_view) {});
    enterCity();
    LeagueDataManager::singleton()->reqBattleInfo(0);
    awaitReplies();
    for (const uint16_t id :
         {CMSG_SYNC_DOMINION_INFO::kId, CMSG_DOMINION_BUILD_INFO::kId, CMSG_DOMINION_BUILD_PLAYER_INFO::kId,
          CMSG_SYNC_LEAGUE_MEMBER::kId, CMSG_SYNC_LEAGUE_BATTLE_INFO::kId, CMSG_SYNC_LEAGUE_HALF_BATTLE_INFO::kId,
          CMSG_SYNC_LEAGUE_BATTLE_COUNT::kId, CMSG_RESPONSE_BUILDUP_BATTLE_MOVE_TIME::kId,
          CMSG_SYNC_DEFEND_HERO_INFO::kId, CMSG_SYNC_DEFEND_VERSION::kId, CMSG_SYNC_LEAGUE_BATTLE_RECORD::kId,
          CMSG_ANSWER_USE_SPECIAL_ITEM::kId, CMSG_SYNC_DOMINION_DETAIL_INFO::kId, CMSG_SYNC_DOMINION_SPECIALTY::kId}) {
        openWarScreens();
        advance(0.5s);
        ASSERT_TRUE(isOpen<LeagueDominionInfoUI>() && isOpen<LeagueWarRallyUI>() && isOpen<LeagueWarRecordUI>());
        attack(id);
        recover();
    }
    restart();
    engine::MissingResources::take();
}

// The member screens hear the league's members, another league's list, office cool-downs and a player's card while
// they are open: attack those with all of them open.
TEST_F(HostileServer, NoFrameCrashesTheMemberScreens)
{
    engine::setLogSink([](std::string_view) {});
    enterCity();
    for (const uint16_t id :
         {CMSG_SYNC_LEAGUE_MEMBER::kId, CMSG_NOTIFY_LEAGUE_MEMBER_LEAVE::kId, CMSG_NOTIFY_OWNER_LEAGUE_INFO::kId,
          CMSG_SYNC_OTHER_LEAGUE_MEMBER::kId, CMSG_HANDLE_APPLY_ENTER_LEAGUE_REPLY_EX::kId,
          CMSG_RESPONSE_OFFICIAL_COOLDOWN::kId, CMSG_RESPONSE_PLAYER_INFO::kId, CMSG_SYNC_OWNER_DOMINION_ID::kId}) {
        const LeagueDataManager& league = *LeagueDataManager::singleton();
        const SLeagueMemberSynInfo* applicant = league.getMember(5'008);
        const SLeagueMemberSynInfo* member = league.getMember(5'003);
        LeagueMemberUI::showUI(false);
        LeagueOtherMemberUI::showUI(false, {.leagueId = 7'002});
        LeagueMemberPowerListUI::showUI(false);
        if (member)
            LeagueViewMemberUI::showUI(false, {.member = *member, .leagueId = league.getLeagueId()});
        if (applicant)
            LeagueViewNewMemberUI::showUI(false, {.member = *applicant});
        LeagueLevelAwardUI::showUI(false, {.playerId = 5'003});
        LeagueOfficalUI::showUI(false, {.playerId = 1'001});
        advance(0.5s);
        ASSERT_TRUE(isOpen<LeagueMemberUI>() && isOpen<LeagueOfficalUI>());
        attack(id);
        recover();
    }
    restart();
    engine::MissingResources::take();
}

// The territory screens and the world trend hear their lists and replies while they are open: attack those with
// all of them open.
TEST_F(HostileServer, NoFrameCrashesTheTerritoryScreens)
{
    engine::setLogSink([](std::string_view) {});
    enterCity();
    for (const uint16_t id :
         {CMSG_SYNC_ALL_DOMINION_BATTLE::kId, CMSG_LEAGUE_RANK_RETURN::kId, CMSG_SYNC_DOMINION_DEFEND_INFO::kId,
          CMSG_SYNC_DOMINION_DEFEND_VERSION::kId, CMSG_SYNC_DOMINION_DETAIL_INFO::kId,
          CMSG_SYNC_DOMINION_SIMPLE_BATTLE_INFO::kId, CMSG_SYNC_DOMINION_OFFICIAL_INFO::kId,
          CMSG_SET_DOMINION_OFFICIAL_RESULT::kId, CMSG_DOMINION_LATEST_RETURN::kId, CMSG_SYNC_LEAGUE_MEMBER::kId}) {
        CWorldTrendUI::showUI(false);
        DominionInfomationUI::showUI(false);
        DominionDefenceUI::showUI(false, {.dominionId = 1});
        DominionInfoUI::showUI(false, {.dominionId = 1});
        CDominionMembersUI::showUI(false);
        advance(0.5s);
        ASSERT_TRUE(isOpen<CWorldTrendUI>() && isOpen<DominionDefenceUI>() && isOpen<CDominionMembersUI>());
        attack(id);
        recover();
    }
    restart();
    engine::MissingResources::take();
}

// The bag and the shops hear items, attributes and purchases through their managers: attack those with them open.
TEST_F(HostileServer, NoFrameCrashesTheBagOrTheShops)
{
    engine::setLogSink([](std::string_view) {});
    enterCity();
    for (const uint16_t id : bagAndShopIds()) {
        openBagAndShops();
        advance(0.5s);
        ASSERT_TRUE(AllBagShopUI::_getDialog());
        ASSERT_TRUE(CBuyResourceUI::_getDialog());
        attack(id);
        recover();
    }
    restart();
    engine::MissingResources::take();
}

// The campaign's map, a stage, its heroes, its sweep and a sweep's rewards follow the campaign's progress, the fight
// results, the heroes and the energy: attack those with them open.
TEST_F(HostileServer, NoFrameCrashesTheCampaignScreens)
{
    engine::setLogSink([](std::string_view) {});
    enterCity();
    for (const uint16_t id : campaignIds()) {
        openCampaignScreens();
        advance(0.5s);
        ASSERT_TRUE(isOpen<CPveMainUI>() && isOpen<CPveAttackUI>() && isOpen<CPveAutoFightUI>() &&
                    isOpen<CPveHeroExpeditionUI>());
        attack(id);
        recover();
    }
    restart();
    engine::MissingResources::take();
}

// The troop, trap, offering and defence screens are refreshed by the managers of troops, traps, heroes, boosts, fires
// and marches: attack those with them open.
TEST_F(HostileServer, NoFrameCrashesTheTroopOrDefenceScreens)
{
    engine::setLogSink([](std::string_view) {});
    enterCity();
    for (const uint16_t id :
         {CMSG_SYN_ATTRIBUTE_CHANGE::kId, CMSG_SYN_EXTRA_ATTRIBUTE_CHANGE::kId, CMSG_HERO_INFO::kId,
          CMSG_HERO_AUTO_RECRUIT_AT_DEFEND_FLAG::kId, CMSG_PRODUCE_CHANGE::kId, CMSG_SYN_FAIRY_NUM::kId,
          CMSG_NORMAL_CURE_RETURN::kId, CMSG_CURE_CHANGE::kId, CMSG_SYN_INJURED_NUM::kId,
          CMSG_TRAP_CONSTRUCTOR_INFO::kId, CMSG_TRAP_DESTROY_RETURN::kId, CMSG_SYN_OFFER_REWARD::kId,
          CMSG_SYN_FIRE_TIME::kId, CMSG_SYN_MARCH_ON_ME::kId, CMSG_STATUS_INFO::kId, CMSG_STATUS_EXTRA_INFO::kId}) {
        WallUI::showUI();
        CWatchTowerUI::showUI();
        CCityPlusUI::showUI();
        CCityDurableUI::showUI();
        CFariyProduceUI::showUI(false, {.slot = kTrainingSlot, .troopKind = 12});
        CFariyReliveUI::showUI();
        CreateTrapPageDetailUI::showUI();
        CSacrificeUI::showUI();
        advance(0.5s);
        ASSERT_TRUE(isOpen<WallUI>() && isOpen<CWatchTowerUI>() && isOpen<CCityPlusUI>() && isOpen<CCityDurableUI>() &&
                    isOpen<CFariyProduceUI>() && isOpen<CFariyReliveUI>() && isOpen<CreateTrapPageDetailUI>() &&
                    isOpen<CSacrificeUI>());
        attack(id);
        recover();
    }
    restart();
    engine::MissingResources::take();
}

// The token store, the chip exchange, the market and the wishing pool redraw from their managers' messages, the
// items and the attributes: attack those with them open.
TEST_F(HostileServer, NoFrameCrashesTheTokenStoreTheMarketOrTheWishingPool)
{
    engine::setLogSink([](std::string_view) {});
    enterCity();
    for (const uint16_t id :
         {CMSG_SPECIAL_STORE_INFO::kId, CMSG_SPECIAL_STORE_BOUGHT::kId, CMSG_SPECIAL_STORE_SOLD::kId,
          CMSG_WISHING_RETURN::kId, CMSG_WISHINGPOOL_INFO::kId, CMSG_ITEM_INFO::kId, CMSG_SYN_ATTRIBUTE_CHANGE::kId}) {
        CTokenShopItemUI::showUI();
        CTokenHeroExChange::showUI();
        if (CTokenHeroExChange* exchange = CTokenHeroExChange::_getDialog()) {
            exchange->onClickQuality(CTokenHeroExChange::kAllQualities);
            exchange->onClickQuality(2);
        }
        CTradeUI::showUI(false, {.playerId = 5'002});
        CWishPoolUI::showUI(false, 3);
        advance(0.5s);
        attack(id);
        recover();
    }
    restart();
    engine::MissingResources::take();
}

// The gift pack screens redraw whenever the offers, the monthly cards or the pending purchases change, the purchase
// result opens from a charge outcome, and the VIP screens follow the player's attributes: attack them all open.
TEST_F(HostileServer, NoFrameCrashesTheGiftPacksOrTheVipScreens)
{
    engine::setLogSink([](std::string_view) {});
    enterCity();
    for (const uint16_t id :
         {CMSG_GIFTPACK_INFO::kId, CMSG_CHARGE_INFO::kId, CMSG_MONTH_CARD_INFO::kId, CMSG_GIFTPACK_POP::kId,
          CMSG_VIP_LOGIN_INFO::kId, CMSG_ITEM_INFO::kId, CMSG_SYN_ATTRIBUTE_CHANGE::kId}) {
        CGiftPackUI::showUI(false);
        const auto& offers = CGiftPackManager::singleton()->getAllInfo();
        if (!offers.empty())
            CGiftPackDetailUI::showUI(false, {.categoryId = static_cast<int>(offers.rbegin()->second)});
        CVipUI::showUI(false);
        VipLvUpUI::showUI(false);
        advance(0.5s);
        attack(id);
        recover();
    }
    restart();
    engine::MissingResources::take();
}

// The events, the newcomers' dialogs, the month's sign-in, the daily tasks and the quests redraw from their managers'
// messages while they are open: attack those with them all open.
TEST_F(HostileServer, NoFrameCrashesTheEventDailyOrQuestScreens)
{
    engine::setLogSink([](std::string_view) {});
    enterCity();
    for (const uint16_t id :
         {CMSG_SYNC_CYCLE_ACTION_ID::kId,   CMSG_SYNC_CYCLE_ACTION::kId,     CMSG_SYN_NEWBIE_CHARGE::kId,
          CMSG_NEWBIE_CHARGE_REWARDED::kId, CMSG_SYN_NEWBIE_INVEST::kId,     CMSG_NEWBIE_INVEST_REWARDED::kId,
          CMSG_NEWBIE_INVEST_JOINED::kId,   CMSG_SYN_NEWBIE_SIGN::kId,       CMSG_SYN_NEWBIE_FLOWER::kId,
          CMSG_SYN_ALL_QUEST::kId,          CMSG_SYN_ONE_QUEST::kId,         CMSG_REMOVE_QUEST::kId,
          CMSG_GAIN_REWARD_RETURN::kId,     CMSG_NEWBIE_QUEST_VALUE::kId,    CMSG_NEWBIE_QUEST_TIME::kId,
          CMSG_SYN_MORE_QUEST::kId,         CMSG_SYN_QUEST_DATA::kId,        CMSG_SYN_SIGN_CONFIG::kId,
          CMSG_SYN_SIGN_INFO::kId,          CMSG_SIGN_SUCCESS::kId,          CMSG_SYN_ONLINE_CONFIG::kId,
          CMSG_SYN_ONLINE_REWARD::kId,      CMSG_ONLINE_REWARD_SUCCESS::kId, CMSG_SYN_ALL_DAILY::kId,
          CMSG_UPDATE_ONE_DAILY::kId,       CMSG_SYN_ATTRIBUTE_CHANGE::kId}) {
        ActivityUI::showUI(false, {.activeFlag = 1});
        ActivityRandDetailUI::showUI(false);
        NewBieChargeUI::showUI(false);
        NewBieInvestUI::showUI(false);
        NewBieSignUI::showUI(false);
        NewBieFlowerUI::showUI(false);
        NewBieTaskUI::showUI(false);
        CDailyMainUI::showUI(false);
        DailyActivityUI::showUI(false);
        TaskUI::showUI(false);
        advance(0.5s);
        ASSERT_TRUE(isOpen<ActivityUI>() && isOpen<ActivityRandDetailUI>() && isOpen<NewBieTaskUI>() &&
                    isOpen<CDailyMainUI>() && isOpen<DailyActivityUI>() && isOpen<TaskUI>());
        attack(id);
        recover();
    }
    restart();
    engine::MissingResources::take();
}

// The chat's messages reach the open chat and its rows through the chat manager, and the share cool-downs the share
// pop-up: attack those with both open, the chat on each of its tabs, and a private conversation over it.
TEST_F(HostileServer, NoFrameCrashesTheChatOrTheSharePopUp)
{
    engine::setLogSink([](std::string_view) {});
    enterCity();
    const ChatChannel tabs[] = {ChatChannel::World, ChatChannel::League, ChatChannel::OwnLanguage};
    size_t tab = 0;
    for (const uint16_t id : {CMSG_CHAT_HISTORY::kId, CMSG_CHAT_SEND_RETURN::kId, CMSG_CHAT_ERROR::kId,
                              CMSG_CHAT_BLOCK::kId, CMSG_SHARE_COOL_DOWN::kId}) {
        DominionInfomationShareUI::showUI(
            false, {.kind = 0, .mode = 1, .write = [](MyEnumShareType, std::string& text) { text = "{}"; }});
        ChatMainUI::showUI(false, {.channel = tabs[tab++ % std::size(tabs)]});
        ChatTwoPersonUI::showUI(false, {.kind = 1, .playerId = 90'001, .serverId = 1, .closeCallback = {}});
        advance(0.5s);
        ASSERT_TRUE(ChatMainUI::_getDialog() && ChatTwoPersonUI::_getDialog());
        attack(id);
        recover();
    }
    restart();
    engine::MissingResources::take();
}

// The profile, its rename and portrait choice, the rankings and another lord's card hear the details, renames,
// rankings and attributes: attack those with them all open.
TEST_F(HostileServer, NoFrameCrashesTheProfileOrTheRankings)
{
    engine::setLogSink([](std::string_view) {});
    enterCity();
    for (const uint16_t id : profileIds()) {
        openProfileAndRankings();
        advance(0.5s);
        ASSERT_TRUE(CRoleUI::_getDialog());
        ASSERT_TRUE(RankUI::_getDialog());
        attack(id);
        recover();
    }
    restart();
    engine::MissingResources::take();
}

// The league board merges the board's replies and hears its posts, the message to all members, the conversation list
// and the block list hear the chat through the chat manager: attack those with all of them open.
TEST_F(HostileServer, NoFrameCrashesTheBoardOrTheChatLists)
{
    engine::setLogSink([](std::string_view) {});
    enterCity();
    for (const uint16_t id : chatBoardIds()) {
        openChatBoards();
        advance(0.5s);
        ASSERT_TRUE(CLeagueBoard::_getDialog());
        ASSERT_TRUE(ChatMailUI::_getDialog());
        attack(id);
        recover();
    }
    restart();
    engine::MissingResources::take();
}

namespace {

/// Frames that the fuzz target once found to do harm, kept so that the harm stays mended.
struct Finding {
    const char* what;
    uint16_t id;
    std::string body;
};

class FoundByFuzzing : public StressJourney {};

} // namespace

TEST_F(FoundByFuzzing, FramesStayHarmless)
{
    engine::setLogSink([](std::string_view) {});
    const Finding findings[] = {
        {"gift pack times whose period overflows", 780,
         std::string(69, 'Y') + bytesOf("616d654c6f67696e 00000001 0001 000000")},
        {"online reward seconds that overflow as milliseconds", 653,
         bytesOf("5f7042746e48656c70 0c2c0001 00000800 0000")},
        {"a trap job whose whole time is the smallest number", 330,
         bytesOf("01000000 01000000 4e377361 6e64 62696c426f784501000000 01000000")},
        {"a shield whose whole time is the smallest number", 740, bytesOf("0100 01000000 00000080 51010000 00000000")},
        {"eighteen thousand reinforcements of one queue, each of which built a row", 525,
         bytesOf("0047 0081 0081 000000")},
    };
    enterCity();
    for (const Finding& finding : findings) {
        SCOPED_TRACE(finding.what);
        deliver(sandbox::makeFrame(finding.id, finding.body));
        advance(2s);
        recover();
    }
    engine::MissingResources::take();
}

TEST_F(FoundByFuzzing, FramesStayHarmlessOnTheBoard)
{
    engine::setLogSink([](std::string_view) {});
    enterCity();
    openChatBoards();
    settle();
    // A post whose time is the smallest number, shown as how long ago it was.
    deliver(sandbox::makeFrame(
        681, bytesOf("7c7c7c7c7c7c7c7c7c7c7c7c000000000000000000000000000000000000000000000080000000000000000000670000"
                     "00000100000000000000000000000004004d697261030046454e02dc00000110e002000000000000935f010000000000"
                     "0000000000000000042400546f20616c6c206d656d626572733a2077617220636f756e63696c206174206475736b2e58"
                     "9f87670000000001000000280000000000000000060054656f646f7203004f414b0401000000")));
    advance(2s);
    recover();
    engine::MissingResources::take();
}

TEST_F(FoundByFuzzing, FramesStayHarmlessOnTheMap)
{
    engine::setLogSink([](std::string_view) {});
    const Finding findings[] = {
        {"objects so far from a new centre that their squared distance overflowed", 61,
         bytesOf("00000001 00000001 00000001 00000001 00000000 fffc00")},
    };
    enterCity();
    tap("m_pLayerMap");
    awaitReplies();
    advance(3s);
    const std::string sync = bytesOf("01000000 01000000 01000000 01000000 01000000 01000000 00000000 00020000 005d0000"
                                     "00020001 00002300 28000000");
    for (const Finding& finding : findings) {
        SCOPED_TRACE(finding.what);
        for (int round = 0; round < 2; ++round) {
            deliver(sandbox::makeFrame(681, sync));
            deliver(sandbox::makeFrame(34, ""));
            deliver(sandbox::makeFrame(finding.id, finding.body));
        }
        advance(2s);
        recover();
    }
    engine::MissingResources::take();
}

// The settings and the dialogs that they lead to show the notice switches, the player and the castle: attack what
// those hear with all of them open.
TEST_F(HostileServer, NoFrameCrashesTheSettingsScreens)
{
    engine::setLogSink([](std::string_view) {});
    enterCity();
    for (const uint16_t id : settingsIds()) {
        openSettingsScreens();
        advance(0.5s);
        ASSERT_TRUE(isOpen<CSetingUI>() && isOpen<NotifySettingUI>() && isOpen<CAccountUI>());
        attack(id);
        recover();
    }
    restart();
    engine::MissingResources::take();
}

// The expedition screens hear the expedition manager's events and the waiting indicator's replies while they are
// open: attack those with all of them open.
TEST_F(HostileServer, NoFrameCrashesTheExpeditionScreens)
{
    engine::setLogSink([](std::string_view) {});
    enterCity();
    for (const uint16_t id : expeditionIds()) {
        openExpeditionScreens();
        ASSERT_TRUE(isOpen<CExpeditionUI>() && isOpen<CExpeditionRevengeUI>() && isOpen<CLeagueExpeditionUI>() &&
                    isOpen<CLeagueExpeditionRecordUI>());
        attack(id);
        recover();
    }
    restart();
    engine::MissingResources::take();
}

// The mailbox and the single-mail window hear the mail manager's lists, bodies and detail files while they are open:
// attack those with both open, the mailbox on a list of reports.
TEST_F(HostileServer, NoFrameCrashesTheMailScreens)
{
    engine::setLogSink([](std::string_view) {});
    enterCity();
    advance(3s);
    for (const uint16_t id : mailIds()) {
        openMailScreens();
        ASSERT_TRUE(isOpen<CMailAllUI>() && isOpen<CMailOtherUI>());
        attack(id);
        recover();
    }
    restart();
    engine::MissingResources::take();
}

namespace {

/// The same with the mail screens on each of the other report pages, which run side by side.
class HostileServerToMailPages : public HostileServer, public testing::WithParamInterface<int> {
public:
    static constexpr StressJourney::MailPage kPages[] = {MailPage::Scout, MailPage::Notice, MailPage::Gathering,
                                                         MailPage::Monsters};
};

} // namespace

TEST_P(HostileServerToMailPages, NoFrameCrashesAReportPage)
{
    engine::setLogSink([](std::string_view) {});
    const MailPage page = kPages[GetParam()];
    const bool oneMail = page == MailPage::Scout || page == MailPage::Notice;
    enterCity();
    advance(3s);
    for (const uint16_t id : mailIds()) {
        openMailScreens(page);
        ASSERT_TRUE(isOpen<CMailAllUI>());
        ASSERT_EQ(CMailAllUI::_getDialog()->getCurLevel(), oneMail ? 2 : 1);
        ASSERT_EQ(isOpen<CMailOtherUI>(), oneMail);
        attack(id);
        recover();
    }
    restart();
    engine::MissingResources::take();
}

INSTANTIATE_TEST_SUITE_P(Page, HostileServerToMailPages, testing::Range(0, 4));
