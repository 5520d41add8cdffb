/*
 * Checks that following a quest or a daily task takes the player to the right dialog, web page or
 * map. The fixture enters the city with the like quest's switches set and keeps the engine's log
 * lines. A test then hands over one quest on the sandbox server, waits for the client to hold it,
 * triggers the list's go-to and looks at what opened. Daily tasks skip the quest step and go
 * straight through goToDailyTask.
 */
#include "Engine/core/Log.h"
#include "Engine/widgets/ScrollView.h"
#include "Sandbox/server/features/Quests.h"
#include "Tests/support/game/Journey.h"
#include "UI/city/building/CCreatePageNewBuildingUI.h"
#include "UI/city/building/CNewBuildingDetail.h"
#include "UI/city/scene/CMainCityUI.h"
#include "UI/daily/DailyActivityUI.h"
#include "UI/daily/TaskUI.h"
#include "UI/hero/HeroCampsite.h"
#include "UI/hero/HeroDrawUI.h"
#include "UI/league/LeagueJoinSearchUI.h"
#include "UI/league/tech/CLeagueDonateUI.h"
#include "UI/league/war/LeagueWarRallyUI.h"
#include "UI/pve/CPveMainUI.h"
#include "UI/shop/gift/CGiftPackUI.h"
#include "UI/shop/wish/CWishPoolUI.h"
#include "UI/troops/CFariyProduceUI.h"
#include "UI/troops/CSacrificeUI.h"
#include "UI/troops/CreateTrapPageDetailUI.h"
#include "config/quest/QuestConfig.h"
#include "data/daily/TaskDataManager.h"
#include "map/world/RurerevMap.h"
#include "net/messages/quest.h"

#include <mutex>

namespace {

/// Where the quest list's and the daily tasks' go-to buttons lead, each destination once.
struct GoTo : Journey {
    void SetUp() override
    {
        Journey::SetUp();
        // The like quest is offered only with both of its switches on.
        setSwitches("<VideoOfferShowFlag>0</VideoOfferShowFlag><FbLikeShowFlag>1</FbLikeShowFlag>"
                    "<FbRewardFlag>1</FbRewardFlag>");
        enterCity();
        // Entering the city sends requests of its own; dropping them leaves the tests with what
        // the go-to sent.
        server.forgetReceived();
        // The sink captures this fixture and copies each line, since a string_view does not own
        // its text. The lock is shared with reachedUnbuilt, which reads the same list.
        engine::setLogSink([this](std::string_view line) {
            const std::lock_guard lock(m_mutex);
            m_lines.emplace_back(line);
        });
    }
    void TearDown() override
    {
        // The sink holds a pointer to this fixture, so it is removed before the fixture and its
        // m_lines are destroyed.
        engine::setLogSink({});
        Journey::TearDown();
    }

    /// Hands the player the quest in progress and runs its go-to.
    void goToQuest(int questId)
    {
        sandbox::giveQuest(player(), {questId, 1, static_cast<int32_t>(EQuestState::InProgress), 0});
        // The quest is given on the server's side, so the client's TaskDataManager has it only
        // once the update has arrived.
        awaitReplies();
        // A failed ASSERT returns from this helper alone; the calling test runs on to its own
        // checks.
        ASSERT_NE(TaskDataManager::singleton()->getClientQuestInfo(questId), nullptr);
        TaskUI::onTaskClicked(questId);
        advance(std::chrono::seconds(3));
        settle();
    }
    /// Whether a stand-in for a feature not built yet was reached.
    bool reachedUnbuilt(std::string_view name)
    {
        const std::lock_guard lock(m_mutex);
        for (const std::string& line : m_lines) {
            // Both texts must stand in the same line; a line with just one of them does not count.
            if (line.find("not built yet") != std::string::npos && line.find(name) != std::string::npos)
                return true;
        }
        return false;
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_lines;
};

} // namespace

TEST_F(GoTo, AQuestsDialogDestinationOpensItsDialog)
{
    goToQuest(32);
    EXPECT_TRUE(isOpen<HeroCampsite>()) << "the hero camp";
    // The first dialog is closed and settled so that the second go-to starts from the city again.
    HeroCampsite::closeUI();
    settle();
    goToQuest(11);
    EXPECT_TRUE(isOpen<CFariyProduceUI>()) << "the training grounds' training";
}

TEST_F(GoTo, AQuestOfTheLeagueOrTheCampaignReachesTheirEntries)
{
    goToQuest(23);
    EXPECT_TRUE(isOpen<LeagueJoinSearchUI>()) << "the league search";
    LeagueJoinSearchUI::closeUI();
    settle();
    goToQuest(12);
    EXPECT_TRUE(isOpen<CPveMainUI>()) << "the campaign map";
}

TEST_F(GoTo, AWebQuestOpensItsPageAndReportsTheAction)
{
    goToQuest(42);
    // This is an ASSERT because back() on an empty list of calls below would be undefined.
    ASSERT_EQ(host.count("openUrl"), 1);
    EXPECT_TRUE(host.argumentsOf("openUrl").back().ends_with("/pages/en/community"));
    EXPECT_EQ(server.last<CMSG_UPDATE_QUEST_REQUEST>().questType, static_cast<int32_t>(QuestType::LikePage));
    // The quest was handed over as InProgress, so Awardable here means the report went out and the
    // server's answer came back.
    EXPECT_EQ(TaskDataManager::singleton()->getClientQuestInfo(42)->state, EQuestState::Awardable)
        << "the server counts the action";
}

TEST_F(GoTo, AWebQuestWhoseKeyHasNoAddressOpensNothing)
{
    // The address table lacks this key.
    const_cast<QuestCofigInfo*>(QuestConfig::singleton()->getQuestConfigInfo(42))->SkipWeb1 = "no_such_page";
    goToQuest(42);
    EXPECT_EQ(host.count("openUrl"), 0);
}

TEST_F(GoTo, AMonsterQuestEntersTheWorldMap)
{
    goToQuest(21);
    // These five seconds come on top of the three in goToQuest, giving the change from city to
    // world map eight in all.
    advance(std::chrono::seconds(5));
    settle();
    EXPECT_TRUE(RurerevMap::getInstance()->isVisible());
}

TEST_F(GoTo, ANewBuildingQuestOpensAFreeSlot)
{
    goToQuest(1);
    EXPECT_TRUE(isOpen<CNewBuildingDetail>() || isOpen<CCreatePageNewBuildingUI>())
        << "the free slot is clicked for a farm";
}

TEST_F(GoTo, AnUpgradeQuestWithNeitherTheBuildingNorRoomForItLeavesTheCityAsItIs)
{
    constexpr int kResearchQuest = 4;
    // No slot of the city takes this type.
    const_cast<QuestCofigInfo*>(QuestConfig::singleton()->getQuestConfigInfo(kResearchQuest))->SkipValue = 999;
    // The list is opened first, so that finding it closed afterwards proves the go-to closed it.
    TaskUI::showUI(false);
    settle();
    const engine::Node& city = *CMainCityUI::_getDialog()->getScrollView()->getContainer();
    // The position is copied, while city refers to the live node; comparing the two later shows
    // any scroll.
    const engine::Vec2 before = city.getPosition();
    goToQuest(kResearchQuest);
    EXPECT_FALSE(isOpen<TaskUI>()) << "the go-to still closes the list";
    EXPECT_EQ(city.getPosition(), before) << "no scroll";
    EXPECT_FALSE(isOpen<CNewBuildingDetail>() || isOpen<CCreatePageNewBuildingUI>()) << "no slot clicked";
}

TEST_F(GoTo, EveryDailyTaskKindLeadsToItsPlace)
{
    struct Case {
        int kind;
        // A function rather than a result, because the dialog has to be looked up after the go-to
        // has run.
        bool (*opened)();
    };
    const Case cases[] = {
        {1, [] { return isOpen<CFariyProduceUI>(); }}, {3, [] { return isOpen<CWishPoolUI>(); }},
        {4, [] { return isOpen<HeroDrawUI>(); }},      {5, [] { return isOpen<CreateTrapPageDetailUI>(); }},
        {7, [] { return isOpen<CSacrificeUI>(); }},    {9, [] { return isOpen<CGiftPackUI>(); }},
        {11, [] { return isOpen<CGiftPackUI>(); }},
    };
    for (const Case& each : cases) {
        EXPECT_TRUE(goToDailyTask(each.kind)) << each.kind;
        settle();
        EXPECT_TRUE(each.opened()) << "kind " << each.kind;
        // Every dialog of the table is closed after each case. Kinds 9 and 11 both expect
        // CGiftPackUI, so one left open by 9 would let 11 pass without opening anything.
        for (LayoutDialog* dialog : {static_cast<LayoutDialog*>(CFariyProduceUI::_getDialog()),
                                     static_cast<LayoutDialog*>(CWishPoolUI::_getDialog()),
                                     static_cast<LayoutDialog*>(HeroDrawUI::_getDialog()),
                                     static_cast<LayoutDialog*>(CreateTrapPageDetailUI::_getDialog()),
                                     static_cast<LayoutDialog*>(CSacrificeUI::_getDialog()),
                                     static_cast<LayoutDialog*>(CGiftPackUI::_getDialog())}) {
            if (dialog)
                dialog->_doClose(false);
        }
        settle();
    }
    EXPECT_TRUE(goToDailyTask(12));
    EXPECT_TRUE(isOpen<CLeagueDonateUI>()) << "in a league: its donations";
    CLeagueDonateUI::closeUI();
    settle();
    EXPECT_TRUE(goToDailyTask(13));
    EXPECT_TRUE(isOpen<LeagueWarRallyUI>()) << "in a league: its rallies";
    LeagueWarRallyUI::closeUI();
    settle();
    // The return value does not tell that something opened: kind 8 gives true as well.
    EXPECT_TRUE(goToDailyTask(8)) << "time online leads nowhere";
    // Kind 2 comes last because it leaves the city, where the other kinds are tried.
    EXPECT_TRUE(goToDailyTask(2));
    advance(std::chrono::seconds(5));
    settle();
    EXPECT_TRUE(RurerevMap::getInstance()->isVisible()) << "the world map";
}
