#include "Tests/tutorial/TutorialScript.h"
#include "UI/bag/AllBagShopUI.h"
#include "UI/bag/ItemSelectedUI.h"
#include "UI/bag/PropBag.h"
#include "UI/city/building/CNewBuildingDetail.h"
#include "UI/city/scene/CMainCityUI.h"
#include "UI/city/science/CScienceMainUI.h"
#include "UI/common/batch/UsedItemInBatches.h"
#include "UI/common/item/ItemCellUI.h"
#include "UI/hero/HeroShowUI.h"
#include "UI/hero/growth/HeroSkillUpgread.h"
#include "UI/league/LeagueJoinSearchUI.h"
#include "UI/league/war/LeagueWarDeclareUI.h"
#include "UI/march/HeroExpeditionUI.h"
#include "app/frame/CContinualRunner.h"
#include "base/SSTimer.h"
#include "config/city/CBuildingLevelUpConfig.h"
#include "config/city/CClientBuildingConfigManager.h"
#include "config/enums/LeagueEnums.h"
#include "data/city/CBuildingDataManager.h"
#include "data/city/CMainCityBuilding.h"
#include "data/hero/HeroDataManager.h"
#include "data/item/ItemManager.h"
#include "data/league/LeagueDataManager.h"
#include "data/player/PlayerUser.h"
#include "data/science/CScienceManager.h"
#include "data/shop/CWishPoolManager.h"
#include "data/troops/CTrapManager.h"
#include "map/world/RurerevMap.h"
#include "net/MessageSubject.h"
#include "net/messages/city.h"
#include "net/messages/hero.h"
#include "net/messages/item.h"
#include "net/messages/league.h"
#include "net/messages/map.h"
#include "net/messages/science.h"
#include "net/messages/traps.h"
#include "net/messages/wishPool.h"
#include "tutorial/CTutorialManager.h"
#include "tutorial/CTutorialOverlay.h"

#include <tinyxml.h>

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;

constexpr int kField = 52;
constexpr int kSpeedUp = 5001;

/// A child step that runs until something advances the runner; it records its "tag".
class Mark : public ITutorialFunction {
public:
    void execute(const TiXmlElement* element) override { started.emplace_back(element->Attribute("tag")); }
    void clear() override {}

    std::vector<std::string> started;
};
Mark s_mark;

class Always : public ITutorialCondition {
public:
    int check(const TiXmlElement*) override { return 1; }
};

const bool kRegistered = [] {
    TutorialFunctions::Register("Mark", &s_mark);
    TutorialConditions::Register("always", [] { return new Always; });
    return true;
}();

/// Runs one guide as the only step of tutorial 1, followed by a step tagged "after".
std::string guide(const std::string& step, const std::string& children = "")
{
    return R"(<Script><Tutorial id="1" cond="always" skip="1"><Step )" + step + ">" + children +
           R"(</Step><Next func="Mark" tag="after"/></Tutorial>
              <Tutorial id="2" cond="always"><Step func="Mark" tag="later"/></Tutorial></Script>)";
}

struct Guides : TutorialTest {
    void SetUp() override
    {
        TutorialTest::SetUp();
        s_mark.started.clear();
    }
    void play(const std::string& script)
    {
        m_script = script;
        runner.useScript(m_script.c_str());
        runner.onComplete();
        passes();
    }
    /// Passes of the continual runner, where advances run.
    static void passes(int count = 3)
    {
        for (int i = 0; i < count; ++i)
            CContinualRunner::singleton()->run();
    }
    /// The running child has done its part, as a click step reports it.
    void childDone()
    {
        runner.Next(nullptr);
        passes();
    }
    template <class Message>
    static void receive(const Message& message)
    {
        const std::string frame = message.toFrame();
        MessageSubject::singleton()->dispatch(frame.data());
        passes();
    }
    static void build(int slot, BuildingType type, int16_t level, BuildingState state = BuildingState::Idle)
    {
        CBuildingDataManager::singleton();
        CMSG_BUILDING_INFO info;
        info.buildings = {{.slot = static_cast<int16_t>(slot), .type = type, .level = level, .state = state}};
        receive(info);
    }
    static void reply(BuildingRequest operation, int slot, int16_t level)
    {
        CMSG_BUILDING_OPERAT_RETURN message;
        message.operation = operation;
        message.building = {.slot = static_cast<int16_t>(slot), .type = BuildingType::Farm, .level = level};
        receive(message);
    }
    /// Whether the tutorial's overlay takes the touches, as words that wait for a tap make it.
    static bool overlayTakesTouches()
    {
        const CTutorialOverlay* overlay = CTutorialOverlay::_getDialog();
        return overlay && overlay->isTouchEnabled();
    }
    /// The build dialog of a farm in the field's slot, as the building menu opens it.
    static void openFarmBuildDialog()
    {
        CNewBuildingDetail::showUI(
            false, {.slot = kField,
                    .info = CClientBuildingConfigManager::singleton()->getInfo(BuildingType::Farm, 1),
                    .levelInfo = CBuildingLevelUpConfig::singleton()->getBuildInfo(BuildingType::Farm, 1)});
    }
    static void hold(int itemId, int count)
    {
        ItemManager::singleton();
        CMSG_ITEM_INFO info;
        info.items = {{.itemId = itemId, .count = count}};
        receive(info);
    }
    /// The bag open with three of the food held, and the item guide for the food started over it: its children
    /// mark "select" for the food's cell and "use" for its use button.
    void guideToTheFoodInTheOpenBag()
    {
        hold(1001, 3);
        AllBagShopUI::showUI(false);
        step();
        settle();
        play(guide(R"(func="UseItemOne" item="1001")",
                   R"(<ToSelect func="Mark" tag="select"/><ToUse func="Mark" tag="use"/>)"));
    }
    static void joinLeague(uint32_t rank = kLeagueRankLeader)
    {
        CMSG_NOTIFY_OWNER_LEAGUE_INFO info;
        info.league.id = 7;
        info.league.leaderId = static_cast<uint64_t>(GetMainPlayer()->getJovID());
        SLeagueMemberSynInfo self;
        self.playerId = static_cast<uint64_t>(GetMainPlayer()->getJovID());
        self.rank = rank;
        info.members = {self};
        LeagueDataManager::singleton();
        receive(info);
    }

    CTutorialManager& runner = *CTutorialManager::singleton();
    std::vector<std::string>& started = s_mark.started;

private:
    std::string m_script;
};

TEST(TutorialGuideSteps, AreRegisteredUnderTheirScriptNames)
{
    for (const char* name :
         {"DoAccelerate", "DoMakeTrap", "DoNewBuild", "DoTechResearch", "DoViewBuildInfo", "DoWishPool",
          "DoGuideHeroSoul", "DoOneDraw", "DoTenDraw", "DoActivateHero", "DoUpgradeHeroSkill", "DoUpgradeHeroTalent",
          "UseItem", "UseItemOne", "DoExpedition", "DominionAttack", "JoinLeague"})
        EXPECT_NE(TutorialFunctions::GetObj(name), nullptr) << name;
}

/// A guide whose task is done when it starts ends at once, without running a group.
struct FinishedTask {
    const char* name;
    std::string step;
    std::function<void(Guides&)> arrange;
};

struct GuidesWithTheirTaskDone : Guides, testing::WithParamInterface<FinishedTask> {};

TEST_P(GuidesWithTheirTaskDone, EndAtOnceAndTheTutorialGoesOn)
{
    GetParam().arrange(*this);
    play(guide(GetParam().step, R"(<AtFirst func="Mark" tag="first"/><AtMain func="Mark" tag="main"/>)"));
    passes();
    EXPECT_THAT(started, ElementsAre("after"));
}

INSTANTIATE_TEST_SUITE_P(
    Tutorial, GuidesWithTheirTaskDone,
    testing::Values(FinishedTask{"BuiltSlot", R"(func="DoNewBuild" buildid="52")",
                                 [](Guides&) { Guides::build(kField, BuildingType::Farm, 1); }},
                    // The academy studies one science at a time: while another runs, the one named cannot begin.
                    FinishedTask{"AnotherResearchRuns", R"(func="DoTechResearch" techid="102" techtype="1")",
                                 [](Guides&) {
                                     CScienceManager::singleton();
                                     CMSG_SCIENCE_INFO research;
                                     research.currentId = 301;
                                     research.remainingSeconds = 600;
                                     Guides::receive(research);
                                 }},
                    FinishedTask{"TrapsBeingBuilt", R"(func="DoMakeTrap")",
                                 [](Guides&) {
                                     CTrapManager::singleton();
                                     CMSG_TRAP_CONSTRUCTOR_INFO job;
                                     job.trapId = 1;
                                     job.secondsLeft = 60;
                                     job.count = 5;
                                     Guides::receive(job);
                                 }},
                    // These two used to stop without asking for the next step, and the tutorial stalled.
                    FinishedTask{"TenDrawWithTraps", R"(func="DoTenDraw")",
                                 [](Guides&) {
                                     CTrapManager::singleton();
                                     CMSG_TRAP_CONSTRUCTOR_INFO stock;
                                     stock.stock = {{.trapId = 1, .count = 3}};
                                     Guides::receive(stock);
                                 }},
                    FinishedTask{"OutsideALeague", R"(func="DominionAttack")", [](Guides&) {}},
                    FinishedTask{"InALeague", R"(func="JoinLeague")", [](Guides&) { Guides::joinLeague(); }},
                    // Without a building of the type there is nowhere to lead, though the player holds speed-ups.
                    FinishedTask{"NoSuchBuilding", R"(func="DoAccelerate" build="51" lv="3")",
                                 [](Guides&) { Guides::hold(kSpeedUp, 2); }},
                    // Without "lv" the level to pass is 0, and without "build" the type is none: neither
                    // guides on with a value the step never read.
                    FinishedTask{"NoLevelNamed", R"(func="DoAccelerate" build="52")",
                                 [](Guides&) {
                                     Guides::build(kField, BuildingType::Farm, 2, BuildingState::Upgrading);
                                     Guides::hold(kSpeedUp, 2);
                                 }},
                    FinishedTask{"NoTypeNamed", R"(func="DoAccelerate" lv="3")",
                                 [](Guides&) {
                                     Guides::build(kField, BuildingType::Farm, 2, BuildingState::Upgrading);
                                     Guides::hold(kSpeedUp, 2);
                                 }},
                    FinishedTask{
                        "NoSpeedUps", R"(func="DoAccelerate" build="51" lv="3")",
                        [](Guides&) { Guides::build(kField, BuildingType::Farm, 2, BuildingState::Upgrading); }},
                    FinishedTask{"NoSuchItem", R"(func="UseItemOne" item="1001")", [](Guides&) {}},
                    FinishedTask{"NoItemNamed", R"(func="UseItemOne")", [](Guides&) {}}),
    [](const testing::TestParamInfo<FinishedTask>& info) { return std::string(info.param.name); });

TEST_F(Guides, ABuildGuideEndsOnlyWithABuildOrItsEndInItsOwnSlot)
{
    build(kField, BuildingType::Farm, 0, BuildingState::Building);
    play(guide(R"(func="DoNewBuild" buildid="52")", R"(<AtFirst func="Mark" tag="first"/>)"));
    ASSERT_THAT(started, ElementsAre("first"));

    reply(BuildingRequest::Upgrade, kField, 0);
    reply(BuildingRequest::Build, kField + 1, 1);
    EXPECT_THAT(started, ElementsAre("first"));

    // The build has begun: the slot holds no finished building yet, so the guide leads on.
    reply(BuildingRequest::Build, kField, 0);
    EXPECT_THAT(started, ElementsAre("first", "first"));
    reply(BuildingRequest::FinishBuild, kField, 1);
    EXPECT_THAT(started, ElementsAre("first", "first", "after"));
}

TEST_F(Guides, TheSpeedUpGuideEndsWhenTheUpgradeItLeadsToEndsWithoutIt)
{
    build(kField, BuildingType::Farm, 3, BuildingState::Upgrading);
    hold(kSpeedUp, 2);
    play(guide(R"(func="DoAccelerate" build="52" lv="3")", R"(<AtMain func="Mark" tag="main"/>)"));
    ASSERT_THAT(started, ElementsAre("main"));
    reply(BuildingRequest::Upgrade, kField + 1, 4);
    reply(BuildingRequest::SpeedUpWithItems, kField, 3);
    EXPECT_THAT(started, ElementsAre("main"));

    // The upgrade ends by its own time while the guide points at the building: it stands above the level, and the
    // guide is over, where it kept pointing at the building under the news of its new level.
    reply(BuildingRequest::FinishUpgrade, kField, 4);
    EXPECT_THAT(started, ElementsAre("main", "after"));
}

TEST_F(Guides, ASkippedSpeedUpGuideNoLongerHearsTheServer)
{
    build(kField, BuildingType::Farm, 3, BuildingState::Upgrading);
    hold(kSpeedUp, 2);
    play(guide(R"(func="DoAccelerate" build="52" lv="3")", R"(<AtMain func="Mark" tag="main"/>)"));
    ASSERT_THAT(started, ElementsAre("main"));
    runner.SkipAllStep();
    passes();
    ASSERT_THAT(started, ElementsAre("main", "later"));

    // The upgrade that the skipped guide waited for ends while the next tutorial runs: that one goes on only when
    // its own step has finished.
    reply(BuildingRequest::FinishUpgrade, kField, 4);
    EXPECT_FALSE(runner.isTutorialDone(2));
    EXPECT_TRUE(runner.isInAnyTutorial());
}

TEST_F(Guides, AWishEndsTheWishingGuideWhateverItShowsAndOnlyOnce)
{
    CWishPoolManager::singleton();
    play(guide(R"(func="DoWishPool")", R"(<AtFirst func="Mark" tag="first"/><AtFirst func="Mark" tag="second"/>)"));
    ASSERT_THAT(started, ElementsAre("first"));
    receive(CMSG_WISHING_RETURN{});
    EXPECT_THAT(started, ElementsAre("first", "after"));
    receive(CMSG_WISHING_RETURN{});
    EXPECT_THAT(started, ElementsAre("first", "after"));
}

struct CityGuides : Guides {
    void SetUp() override
    {
        Guides::SetUp();
        CMainCityUI::showUI(true);
        step();
        settle();
        // A storehouse holds no harvest, so that a tap opens its ring menu.
        build(kField, BuildingType::Storehouse, 1);
    }
    void openRing(int slot)
    {
        // As a tap on the building does, without the town hall that a tap needs.
        CBuildingDataManager::singleton()->getBuilding(slot)->realClick(false);
        step();
        passes();
    }
};

TEST_F(CityGuides, TheInformationGuideFollowsTheRingMenuOfItsBuilding)
{
    play(guide(R"(func="DoViewBuildInfo" buildid="52")",
               R"(<AtFirst func="Mark" tag="first"/><AtMenu func="Mark" tag="menu"/>)"));
    ASSERT_THAT(started, ElementsAre("first"));
    openRing(kField);
    ASSERT_EQ(CMainCityUI::_getDialog()->getSelectedBuilding(), kField);
    advance(0.4s);
    passes();
    EXPECT_THAT(started, ElementsAre("first", "menu"));

    // Another building's ring leads back to the first group.
    CMainCityUI::_getDialog()->closeMenu();
    advance(0.4s);
    passes();
    EXPECT_THAT(started, ElementsAre("first", "menu", "first"));
}

TEST_F(CityGuides, ASkippedGuideLeavesNoWatchThatEndsALaterStep)
{
    play(guide(R"(func="DoMakeTrap")", R"(<AtFirst func="Mark" tag="first"/>)"));
    ASSERT_THAT(started, ElementsAre("first"));
    runner.SkipAllStep();
    passes();
    ASSERT_THAT(started, ElementsAre("first", "later"));

    // The ring menu and the city's next opening were watched by the skipped guide.
    openRing(kField);
    CMainCityUI::_getDialog()->closeMenu();
    step();
    passes();
    EXPECT_FALSE(runner.isTutorialDone(2));
    EXPECT_TRUE(runner.isInAnyTutorial());
}

TEST_F(Guides, ASkippedLeagueGuideLeavesTheSearchDialogAlone)
{
    play(guide(R"(func="JoinLeague")", R"(<AtFirst func="Mark" tag="first"/><ToSelect func="Mark" tag="select"/>)"));
    ASSERT_THAT(started, ElementsAre("first"));
    LeagueJoinSearchUI::showUI(false);
    step();
    passes();
    ASSERT_THAT(started, ElementsAre("first", "select"));

    runner.SkipAllStep();
    passes();
    ASSERT_THAT(started, ElementsAre("first", "select", "later"));
    LeagueJoinSearchUI::closeUI();
    advance(1s);
    passes();
    EXPECT_FALSE(runner.isTutorialDone(2));
}

/// An hour into a war season of the sample league war cycle, which begins 2024-01-01 with two days of war a week.
constexpr uint32_t kWarSeason = 1'704'067'200 + 54 * 604'800 + 3'600;

TEST_F(Guides, TheDominionGuideEndsWhenTheMarchQueueOpensAfterTheWarDeclaration)
{
    SSTimer::initServerTime(kWarSeason);
    joinLeague();
    ASSERT_TRUE(LeagueDataManager::singleton()->isSelfInLeague());
    LeagueWarDeclareParam declaration;
    declaration.dominionId = 1;
    LeagueWarDeclareUI::showUI(false, declaration);
    step();
    play(guide(R"(func="DominionAttack")", R"(<AtSelectTime func="Mark" tag="time"/>)"));
    ASSERT_THAT(started, ElementsAre("time"));

    // The declaration's confirm closes it and opens the march queue.
    HeroExpeditionUI::showUI(false, {});
    LeagueWarDeclareUI::closeUI();
    advance(1s);
    passes();
    EXPECT_THAT(started, ElementsAre("time", "after"));
}

TEST_F(Guides, ASkippedDominionGuideLeavesTheWorldMapsAnswerAlone)
{
    SSTimer::initServerTime(kWarSeason);
    joinLeague();
    RurerevMap::getInstance();
    play(guide(R"(func="DominionAttack")", R"(<AtMain func="Mark" tag="main"/>)"));
    ASSERT_THAT(started, ElementsAre("main")) << "the guide waits for the map's answer";
    runner.SkipAllStep();
    passes();
    ASSERT_THAT(started, ElementsAre("main", "later"));

    // The answer the skipped guide waited for comes now.
    receive(CMSG_QUERY_MAP_RESULT{});
    EXPECT_FALSE(runner.isTutorialDone(2)) << "the skipped guide's watch ended a later step";
}

TEST_F(Guides, TheDominionGuidePassesOverAPlayerWhoMayNotDeclareAWarNow)
{
    const struct {
        uint32_t rank;
        bool warSeason;
        bool guided;
    } cases[] = {
        {kLeagueRankLeader, true, true},
        {kLeagueRank1, true, false},
        {kLeagueRankLeader, false, false},
    };
    for (const auto& [rank, warSeason, guided] : cases) {
        SSTimer::initServerTime(warSeason ? kWarSeason : kWarSeason + 3 * 86'400);
        joinLeague(rank);
        started.clear();
        if (rank == cases[0].rank && warSeason == cases[0].warSeason) {
            play(guide(R"(func="DominionAttack")", R"(<AtMain func="Mark" tag="main"/>)"));
        } else {
            runner.RunStep(1);
            passes();
        }
        if (guided)
            EXPECT_THAT(started, ElementsAre("main")) << rank;
        else
            EXPECT_THAT(started, ElementsAre("after")) << rank << (warSeason ? " in the war season" : "");
        runner.Reset();
    }
}

TEST_F(Guides, TheResearchGuideRunsTheGroupOfTheTypeShownAndLooksAgainAtAChange)
{
    CScienceMainUI::showUI(false, {.slot = 21, .info = nullptr});
    step();
    CScienceMainUI::_getDialog()->onClickScienceType(ScienceType::Military);
    play(guide(R"(func="DoTechResearch")", R"(<AtTechUI_Defend func="Mark" tag="third"/>
                                             <AtTechUI_Military func="Mark" tag="fourth"/>)"));
    ASSERT_THAT(started, ElementsAre("third")) << "the types are numbered as the script counts them";
    CScienceMainUI::_getDialog()->onClickScienceType(ScienceType::Defence);
    passes();
    EXPECT_THAT(started, ElementsAre("third", "fourth"));
}

TEST_F(Guides, TheResearchGuideOfATypeEndsOnAScienceOfThatTypeAndLeadsOnPastAnother)
{
    // The type is the research tree's index: 2 holds the sciences that the table's file writes under "Type" 3.
    CScienceManager::singleton();
    const auto learn = [](int16_t scienceId) {
        CMSG_SCIENCE_INFO research;
        research.learned = {{.scienceId = scienceId, .level = 1}};
        receive(research);
    };
    learn(201);
    play(guide(R"(func="DoTechResearch" techtype="2")", R"(<AtFirst func="Mark" tag="first"/>)"));
    ASSERT_THAT(started, ElementsAre("first")) << "a science of type 1 is no science of type 2";
    runner.Reset();

    started.clear();
    learn(301);
    runner.RunStep(1);
    passes();
    EXPECT_THAT(started, ElementsAre("after"));
}

// A guide's words that wait for a tap, left by the guide as it looks again or ends, take their tap with them: the
// overlay, armed for the tap, would hold every touch of the screen below and end nothing.
TEST_F(Guides, WordsThatAGuideLeavesWaitingForATapNoLongerHoldTheScreen)
{
    const char* const script = R"(<Script><Tutorial id="1" cond="always">
          <Step func="LoadFile" file="ui/tutorial_talk.csb"/>
          <Next func="DoNewBuild" buildid="52">
            <AtFirst func="PlayFile" timeline="talk" wait_for_touch="1"/>
            <AtBuilding func="Mark" tag="building"/>
          </Next>
          <Next func="PlayFile" timeline="talk"/><Next func="Mark" tag="after"/>
        </Tutorial></Script>)";

    // The guide looks again as the build dialog of its slot opens, and leads on there with no words.
    build(kField, BuildingType::Farm, 0, BuildingState::Building);
    play(script);
    ASSERT_TRUE(overlayTakesTouches()) << "the words wait for a tap";
    openFarmBuildDialog();
    step();
    passes();
    ASSERT_THAT(started, ElementsAre("building"));
    EXPECT_FALSE(overlayTakesTouches());
    CNewBuildingDetail::closeUI();
    step();
    runner.Reset();

    // The farm is finished while the words wait: the guide ends, and the words after it wait for nothing.
    started.clear();
    build(kField, BuildingType::Farm, 0, BuildingState::Building);
    runner.RunStep(1);
    passes();
    ASSERT_TRUE(overlayTakesTouches());
    reply(BuildingRequest::FinishBuild, kField, 1);
    ASSERT_THAT(started, ElementsAre("after"));
    EXPECT_FALSE(overlayTakesTouches());
}

// The same for words that a guide run inside another guide leaves waiting: the outer guide that looks again, or the
// runner that drops it, takes the tap with it at every depth.
TEST_F(Guides, WordsThatANestedGuideLeavesWaitingForATapNoLongerHoldTheScreen)
{
    const char* const script = R"(<Script><Tutorial id="1" cond="always">
          <Step func="LoadFile" file="ui/tutorial_talk.csb"/>
          <Next func="DoNewBuild" buildid="52">
            <AtFirst func="DoMakeTrap">
              <AtFirst func="PlayFile" timeline="talk" wait_for_touch="1"/>
            </AtFirst>
            <AtBuilding func="Mark" tag="building"/>
          </Next>
          <Next func="Mark" tag="after"/>
        </Tutorial></Script>)";

    build(kField, BuildingType::Farm, 0, BuildingState::Building);
    play(script);
    ASSERT_TRUE(overlayTakesTouches()) << "the inner guide's words wait for a tap";
    openFarmBuildDialog();
    step();
    passes();
    ASSERT_THAT(started, ElementsAre("building"));
    EXPECT_FALSE(overlayTakesTouches()) << "the outer guide looked again";
    CNewBuildingDetail::closeUI();
    step();
    runner.Reset();

    // The runner drops the tutorial while the inner words wait.
    started.clear();
    runner.RunStep(1);
    passes();
    ASSERT_TRUE(overlayTakesTouches());
    CTutorialOverlay* overlay = CTutorialOverlay::_getDialog();
    const engine::Ref<CTutorialOverlay> kept(overlay);
    runner.unwindCallStackTo(&runner);
    EXPECT_FALSE(overlay->isTouchEnabled()) << "the runner dropped the guides";
}

TEST_F(Guides, TheSkillGuideWaitsForTheConfirmToBeReadyAndThenPointsAtIt)
{
    constexpr int kHero = 1001;
    HeroDataManager::singleton();
    CMSG_HERO_INFO heroes;
    HeroInfo hero;
    hero.heroID = kHero;
    hero.star = 1;
    hero.level = 1;
    hero.skillLevel = 1;
    heroes.heroes = {hero};
    receive(heroes);
    HeroSkillUpgread::showUI(false, {.heroId = kHero});
    settle();
    auto& confirm = control<engine::Widget>("m_pBtnOk");
    ASSERT_FALSE(confirm.isEnabled()) << "nothing is chosen to feed the skill";

    play(guide(R"(func="DoUpgradeHeroSkill")",
               R"(<AtSkillUI func="Mark" tag="skill"/><AtButtonOK func="Mark" tag="ok"/>)"));
    ASSERT_THAT(started, ElementsAre("skill"));
    advance(0.3s);
    passes();
    EXPECT_THAT(started, ElementsAre("skill"));

    confirm.setEnabled(true);
    advance(0.2s);
    passes();
    EXPECT_THAT(started, ElementsAre("skill", "ok"));
    EXPECT_FALSE(confirm.isScheduled("tut_check"));
}

TEST_F(Guides, AHeroShownAsNewEndsItsGuideBeforeTheRosterKnowsIt)
{
    HeroShowUI::showUI(false, {.heroId = 1001, .onClicked = nullptr});
    step();
    play(guide(R"(func="DoActivateHero" HeroID="1001")", R"(<AtMain func="Mark" tag="main"/>)"));
    EXPECT_THAT(started, ElementsAre("after"));
}

TEST_F(Guides, TheItemGuideLeadsToTheItemsCellAndItsUseButtonWhichKeepTheirOwnTaps)
{
    constexpr int kFood = 1001;
    hold(kFood, 3);
    play(guide(R"(func="UseItemOne" item="1001")", R"(<AtMain func="Mark" tag="main"/>
                                                  <ToSelect func="Mark" tag="select"/><ToUse func="Mark" tag="use"/>)"));
    ASSERT_THAT(started, ElementsAre("main"));
    AllBagShopUI::showUI(false);
    step();
    settle();
    passes();
    ASSERT_THAT(started, ElementsAre("main", "select"));

    PropBag& grid = AllBagShopUI::_getDialog()->getBag();
    engine::Widget* cell = grid.getItemCellByItemID(kFood)->findWidget("m_pLayerBaglistback");
    tap(cell);
    passes();
    EXPECT_EQ(grid.getSelectedItem(), kFood) << "the cell's own tap selected the item";
    ASSERT_THAT(started, ElementsAre("main", "select", "use"));

    engine::Widget* use = grid.getSelectedUI()->findWidget("m_pBtnItemuse");
    tap(use);
    passes();
    EXPECT_THAT(started, ElementsAre("main", "select", "use", "after"));
    EXPECT_TRUE(use->getClickCallback()) << "the button's own tap is back";
}

TEST_F(Guides, AnItemGuideEndedUnderTheBagLeavesNoWatchThatEndsALaterStep)
{
    // A skip, as a dropped connection does, ends the guide with the bag, the item's cell and its use button still
    // watched; the player then uses them under the next tutorial.
    constexpr int kFood = 1001;
    guideToTheFoodInTheOpenBag();
    PropBag& grid = AllBagShopUI::_getDialog()->getBag();
    tap(grid.getItemCellByItemID(kFood)->findWidget("m_pLayerBaglistback"));
    passes();
    ASSERT_THAT(started, ElementsAre("select", "use"));
    engine::Widget* use = grid.getSelectedUI()->findWidget("m_pBtnItemuse");
    runner.SkipAllStep();
    passes();
    ASSERT_THAT(started, ElementsAre("select", "use", "later"));
    // Asked before the tap: the item's use may lay the chosen item's panel out anew and let the button go.
    EXPECT_TRUE(use->getClickCallback()) << "the button's own tap is back";

    tap(use);
    passes();
    EXPECT_FALSE(runner.isTutorialDone(2)) << "the use button's watch advanced the next tutorial";
    AllBagShopUI::closeUI();
    advance(1s);
    passes();
    EXPECT_FALSE(runner.isTutorialDone(2)) << "the bag's watch advanced the next tutorial";
    EXPECT_TRUE(runner.isInAnyTutorial());
}

TEST_F(Guides, TheCountListOpeningFromTheChosenItemEndsTheItemGuideAsItsUse)
{
    constexpr int kFood = 1001;
    guideToTheFoodInTheOpenBag();
    ASSERT_THAT(started, ElementsAre("select"));
    tap(AllBagShopUI::_getDialog()->getBag().getItemCellByItemID(kFood)->findWidget("m_pLayerBaglistback"));
    passes();
    ASSERT_THAT(started, ElementsAre("select", "use"));

    // The list comes by another way than the wrapped button, as when the popup was laid out again under the guide.
    UsedItemInBatches::UseParams batch;
    batch.itemId = kFood;
    batch.maxCount = 3;
    UsedItemInBatches::showUI(false, batch);
    step();
    passes();
    EXPECT_THAT(started, ElementsAre("select", "use", "after")) << "the guide points at the use button again";
}

TEST_F(Guides, AnItemGuideWithoutItsItemEndsAtOnceWhateverTheGuideBeforeItLedTo)
{
    // One object serves every item guide: the second, which names no item, must not lead to the first one's.
    hold(1001, 1);
    play(R"(<Script><Tutorial id="1" cond="always"><Step func="UseItemOne" item="1001">
                <AtMain func="Mark" tag="first"/></Step></Tutorial>
              <Tutorial id="2" cond="TutorialDone&amp;ItemExist" tutorial_id="1" item="1001">
                <Step func="UseItemOne"><AtMain func="Mark" tag="second"/></Step>
                <Next func="Mark" tag="after"/></Tutorial></Script>)");
    ASSERT_THAT(started, ElementsAre("first"));
    hold(1001, 0);
    childDone();
    ASSERT_TRUE(runner.isTutorialDone(1));
    hold(1001, 3);
    passes();
    EXPECT_THAT(started, ElementsAre("first", "after"));
}

/// A guide's child with a "cond", which is one condition name, not an expression. A child whose condition fails
/// makes the guide report that it has finished, which the runner hears at its next advance.
struct ChildCondition {
    const char* name;
    const char* cond;
    std::vector<std::string> atStart;
    std::vector<std::string> afterAnAdvance;
};

struct GuideChildren : Guides, testing::WithParamInterface<ChildCondition> {};

TEST_P(GuideChildren, RunOnlyWhenTheirConditionHoldsAndOneThatFailsEndsTheGuide)
{
    hold(1001, 3);
    play(guide(R"(func="UseItemOne" item="1001")",
               std::string(R"(<AtMain func="Mark" tag="main" cond=")") + GetParam().cond + R"("/>)"));
    EXPECT_EQ(started, GetParam().atStart);
    childDone();
    EXPECT_EQ(started, GetParam().afterAnAdvance);
}

INSTANTIATE_TEST_SUITE_P(
    Tutorial, GuideChildren,
    testing::Values(
        ChildCondition{"Holds", "always", {"main"}, {"main", "main"}}, ChildCondition{"Fails", "false", {}, {"after"}},
        // Not read as "always" and "false": a name that is not registered, so the child runs as without one.
        ChildCondition{"IsOneName", "always&amp;false", {"main"}, {"main", "main"}}),
    [](const testing::TestParamInfo<ChildCondition>& info) { return std::string(info.param.name); });

TEST_F(Guides, TheBatchUseGuideEndsWithTheUseInTheListThatTheBagOpened)
{
    AllBagShopUI::showUI(false);
    step();
    play(guide(R"(func="UseItem" item="1001")", R"(<AtMain func="Mark" tag="main"/><ToDone func="Mark" tag="done"/>)"));
    EXPECT_TRUE(started.empty()) << "the bag is open: the guide waits";

    bool used = false;
    UsedItemInBatches::UseParams batch;
    batch.itemId = 1001;
    batch.onUse = [&](int, int) { used = true; };
    batch.maxCount = 5;
    UsedItemInBatches::showUI(false, batch);
    step();
    settle();
    passes();
    ASSERT_THAT(started, ElementsAre("done"));
    tap("m_pBtnItemcheck");
    advance(1s);
    passes();
    EXPECT_TRUE(used);
    if (isOpen<UsedItemInBatches>()) {
        UsedItemInBatches::closeUI();
        advance(1s);
        passes();
    }
    EXPECT_THAT(started, ElementsAre("done", "after"));
}

TEST_F(Guides, TheBatchUseGuideLeadsThroughAListOpenAlreadyAsItStarts)
{
    // As in the sample script, where the item guide's use button opened the list before this guide starts.
    AllBagShopUI::showUI(false);
    step();
    UsedItemInBatches::UseParams batch;
    batch.itemId = 1001;
    batch.maxCount = 5;
    UsedItemInBatches::showUI(false, batch);
    step();
    settle();
    play(guide(R"(func="UseItem" item="1001")", R"(<AtMain func="Mark" tag="main"/><ToDone func="Mark" tag="done"/>)"));
    ASSERT_THAT(started, ElementsAre("done")) << "the guide waits for the bag to close under the list";
    tap("m_pBtnItemcheck");
    advance(1s);
    passes();
    EXPECT_THAT(started, ElementsAre("done", "after"));
}

} // namespace
