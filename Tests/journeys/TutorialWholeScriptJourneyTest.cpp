#include "Engine/io/FileSystem.h"
#include "Sandbox/server/features/City.h"
#include "Sandbox/server/features/Heroes.h"
#include "Sandbox/server/features/League.h"
#include "Sandbox/server/features/Tutorial.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/game/TutorialPlay.h"
#include "UI/city/building/CCreatePageNewBuildingUI.h"
#include "UI/city/main/CMainUI.h"
#include "UI/city/scene/CBuildingModel.h"
#include "UI/city/scene/CMainCityUI.h"
#include "app/logic/CGameLogic.h"
#include "data/city/CBuildingDataManager.h"
#include "data/city/CMainCityBuilding.h"
#include "data/daily/TaskDataManager.h"
#include "map/world/RurerevMap.h"
#include "net/messages/march.h"
#include "tutorial/CTutorialManager.h"
#include "tutorial/CTutorialUI.h"
#include "tutorial/ITutorialCondition.h"
#include "tutorial/ITutorialFunction.h"

#include <tinyxml.h>

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

/// The sample script from a new player's first tap to its end, then a login again; and a new player who skips.
struct TutorialWholeScript : TutorialPlay {
    using TutorialPlay::TutorialPlay;

    /// What a new player of the sample world has and the sample player has not: no league.
    void arrangeANewPlayer() { player().server().state<sandbox::SampleLeague>().members.erase(sample::kSelf); }

    /// The dock, which the expedition guide waits for, stands only once the town hall has reached level 10, where
    /// expeditions open: days after the first hour, to which the play leaps once the first hour's guides are done.
    void raiseTheCityToTheDock()
    {
        sandbox::standBuilding(player(), sample::kTownHallSlot, BuildingType::TownHall, 10);
        sandbox::standBuilding(player(), sample::kDockSlot, BuildingType::Expedition, 1);
        awaitReplies();
    }

    /// A picture of the screen that a tutorial played in order leaves the player on.
    void showAfter(int tutorial)
    {
        advance(2s);
        shot("tutorial-whole-script-after-" + std::to_string(tutorial));
    }

    /// The hunt's mail waits for the monster to fall: the player waits for the hunt's march to reach it.
    void awaitTheHuntsEnd()
    {
        for (int wait = 0; wait < 120 && runner().getCurrentId() != 11; ++wait) {
            EXPECT_EQ(runner().getCurrentId(), 0) << "a guide runs before the hunt ends";
            advance(5s);
            awaitReplies();
        }
    }

    /// A new player's first tap up to the hunt sent by the world map's tutorial, a picture after each tutorial.
    void playToTheHunt()
    {
        enterAsNewPlayer();
        // The welcome and the quests.
        beginPlay(1);
        hearOut("tutorial_talk_welcome");
        hearOut("tutorial_talk_quests");
        tapGuided("m_pBtnGuest");
        endPlay(1);
        showAfter(1);
        // The story, behind the clouds, from the province map to the world map and home.
        beginPlay(2);
        hearOut("tutorial_story_realm");
        hearOut("tutorial_story_war");
        hearOut("tutorial_story_march");
        hearOut("tutorial_story_home");
        awaitDone(2, 30s);
        showAfter(2);
        playTutorial3();
        showAfter(3);
        playTutorial4();
        showAfter(4);
        playTutorial5();
        showAfter(5);
        playTutorial6();
        showAfter(6);
        playTutorial7();
        showAfter(7);
        playTutorial8();
        showAfter(8);
        playTutorial9();
        showAfter(9);
        playTutorial10();
        showAfter(10);
    }

    /// A new player's play of every tutorial that he meets without a skip, in the order that he meets them.
    void playEveryTutorial()
    {
        playToTheHunt();
        awaitTheHuntsEnd();
        playTutorial11();
        showAfter(11);
        playTutorial12();
        showAfter(12);
        playTutorial14();
        showAfter(14);
        playTutorial15();
        showAfter(15);
        playTutorial16();
        showAfter(16);
        playTutorial17();
        showAfter(17);
        // Sir Aldric, whom the second stage's guide picks, is still out gathering where the world map's guide sent
        // him; the stage is fought apart from the map.
        EXPECT_NE(player().state<sandbox::Heroes>().owned.at(sample::kHeroAldric).state, HeroInfo::kAtHome);
        playTutorial18();
        showAfter(18);
        tap("m_pBtnBack");
        advance(1s);
        raiseTheCityToTheDock();
        playTutorial13();
        showAfter(13);
        playTutorial20();
        showAfter(20);
    }

    void leadsHomeWithItsMarchesOut(const std::function<void()>& interrupt);
};

/// The world map's tutorial started again once its two marches are out, after `interrupt`: it leads the player
/// home and sends no other march, where it asked for another attack under "Your 2 march slots are all in use".
void TutorialWholeScript::leadsHomeWithItsMarchesOut(const std::function<void()>& interrupt)
{
    enterBefore(10);
    sendTheHunt();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(server.count<CMSG_START_MARCH>(), 2U);
    interrupt();
    beginPlay(10);
    shot("tutorial-whole-script-10-again");
    // From its first step: the world map, where both marches are found out, and home.
    if (!RurerevMap::getInstance()->isVisible())
        tapGuided("m_pLayerMap");
    tapGuided("m_pMainui");
    endPlay(10);
    EXPECT_EQ(server.count<CMSG_START_MARCH>(), 2U) << "another march was sent";
}

/// The names that a registry of the tutorial holds.
template <class Registry>
std::set<std::string> registered()
{
    std::set<std::string> names;
    for (const auto& entry : Registry::GetRegisterMap())
        names.insert(entry.first);
    return names;
}

TEST_F(TutorialWholeScript, TheScriptUsesEveryStepAndConditionThatTheGameOffers)
{
    TiXmlDocument script;
    const std::optional<std::string> file = engine::FileSystem::instance().read("xml/tutorial.xml");
    ASSERT_TRUE(file);
    script.Parse(file->c_str());
    ASSERT_TRUE(script.RootElement());
    std::set<std::string> steps;
    std::set<std::string> conditions;
    const auto collect = [&](const auto& self, const TiXmlElement* element) -> void {
        for (; element; element = element->NextSiblingElement()) {
            if (const char* name = element->Attribute("func"))
                steps.insert(name);
            // A condition expression joins names with "&", "," and "|", negates with "!" and groups with brackets.
            if (const char* expression = element->Attribute("cond")) {
                std::string name;
                for (const char* at = expression;; ++at) {
                    if (*at == '\0' || std::string_view("&,|!()").find(*at) != std::string_view::npos) {
                        if (!name.empty())
                            conditions.insert(name);
                        name.clear();
                        if (*at == '\0')
                            break;
                    } else {
                        name += *at;
                    }
                }
            }
            self(self, element->FirstChildElement());
        }
    };
    collect(collect, script.RootElement());
    EXPECT_EQ(steps, registered<TutorialFunctions>());
    EXPECT_EQ(conditions, registered<TutorialConditions>());
    EXPECT_EQ(steps.size(), 76);
    EXPECT_EQ(conditions.size(), 25);
}

/// The story tells one tale: when it turns from the province map to the world map, each territory's seat there is
/// held by the league that the province map last named on it.
TEST_F(TutorialWholeScript, TheStorysWorldMapShowsEachSeatHeldByTheLeagueThatTheProvinceMapLastNamed)
{
    const auto parse = [](TiXmlDocument& document, const char* path) {
        const std::optional<std::string> file = engine::FileSystem::instance().read(path);
        ASSERT_TRUE(file) << path;
        document.Parse(file->c_str());
        ASSERT_TRUE(document.RootElement()) << path;
    };
    TiXmlDocument script;
    TiXmlDocument story;
    parse(script, "xml/tutorial.xml");
    parse(story, "xml/storymap.xml");
    ASSERT_FALSE(HasFatalFailure());
    const auto child = [](const TiXmlElement* parent, const char* kind, const char* id) -> const TiXmlElement* {
        for (const TiXmlElement* e = parent->FirstChildElement(kind); e; e = e->NextSiblingElement(kind))
            if (const char* own = e->Attribute("id"); own && std::string_view(own) == id)
                return e;
        return nullptr;
    };
    int worldMaps = 0;
    for (const TiXmlElement* tutorial = script.RootElement()->FirstChildElement("Tutorial"); tutorial;
         tutorial = tutorial->NextSiblingElement("Tutorial")) {
        std::map<std::string, std::string> holders; // territory id -> league named on it
        for (const TiXmlElement* step = tutorial->FirstChildElement(); step; step = step->NextSiblingElement()) {
            const std::string func = step->Attribute("func") ? step->Attribute("func") : "";
            if (func == "StoryShowProvinceMap" && step->Attribute("scene")) {
                const TiXmlElement* scene = child(story.RootElement(), "Scene", step->Attribute("scene"));
                ASSERT_TRUE(scene) << "scene " << step->Attribute("scene");
                for (const TiXmlElement* dom = scene->FirstChildElement("dom"); dom;
                     dom = dom->NextSiblingElement("dom"))
                    if (dom->Attribute("id") && dom->Attribute("shortname"))
                        holders[dom->Attribute("id")] = dom->Attribute("shortname");
            } else if (func == "StorySetProvinceMapName" && step->Attribute("id") && step->Attribute("shortname")) {
                holders[step->Attribute("id")] = step->Attribute("shortname");
            } else if (func == "StoryShowKindomMap" && step->Attribute("map")) {
                const TiXmlElement* map = child(story.RootElement(), "Map", step->Attribute("map"));
                ASSERT_TRUE(map) << "map " << step->Attribute("map");
                ++worldMaps;
                for (const TiXmlElement* obj = map->FirstChildElement("obj"); obj;
                     obj = obj->NextSiblingElement("obj")) {
                    const char* type = obj->Attribute("type");
                    const char* id = obj->Attribute("id");
                    if (!type || std::string_view(type) != "dominion" || !id || !holders.contains(id))
                        continue;
                    EXPECT_EQ(obj->Attribute("shortname") ? obj->Attribute("shortname") : "", holders[id])
                        << "territory " << id << " on world map " << step->Attribute("map");
                }
            }
        }
    }
    EXPECT_GT(worldMaps, 0);
}

TEST_F(TutorialWholeScript, ANewPlayerIsLedThroughEveryTutorialAndMeetsNoneAtTheNextLogin)
{
    arrangeANewPlayer();
    followTheSteps();
    playEveryTutorial();

    std::set<int> done = player().state<sandbox::TutorialsDone>().ids;
    for (int id = 1; id <= 18; ++id)
        EXPECT_TRUE(done.contains(id)) << id;
    EXPECT_FALSE(done.contains(19)) << "met only after a skip";
    // Every record the server holds came from the game's own report of a tutorial played, none passed over.
    EXPECT_EQ(reported(0), done);
    EXPECT_TRUE(reported(1).empty());

    logInAgain();
    EXPECT_EQ(runner().getCurrentId(), 0);
    EXPECT_FALSE(runner().isInAnyTutorial());
    EXPECT_FALSE(mask());
    for (int id = 0; id <= 8; ++id)
        EXPECT_TRUE(CMainUI::_getDialog()->hasBottomButton(static_cast<BottomButton>(id))) << id;
    shot("tutorial-whole-script-again");

    // The play ran every kind of step, each pictured as it first ran, and asked every condition but the one that the
    // tutorial met only after a skip asks once it knows of the skip.
    EXPECT_EQ(reach().steps(), registered<TutorialFunctions>());
    std::set<std::string> conditions = registered<TutorialConditions>();
    conditions.erase("ShowNewBuildUI");
    EXPECT_EQ(reach().conditionsAsked(), conditions);
}

/// A player who plays on after the quest tip's first reward, as new players did: the second stage opened when he likes,
/// the tip's other rewards claimed as they come, the quest list opened, and the city raised to the dock. Each of the
/// later tutorials starts once, where its conditions come to hold.
TEST_F(TutorialWholeScript, APlayerWhoClaimsTheTipsFirstRewardAndPlaysOnMeetsEachLaterTutorial)
{
    arrangeANewPlayer();
    std::vector<int> started;
    runner().registerListener(&started, [&started](CTutorialManager::eEvent event, const void*) {
        if (event == CTutorialManager::eEvent::eStarted)
            started.push_back(runner().getCurrentId());
    });
    playToTheHunt();
    awaitTheHuntsEnd();
    playTutorial11();
    playTutorial12();
    playTutorial14();
    playTutorial15();
    ASSERT_FALSE(HasFatalFailure());
    // The tip's first reward, and nothing more for now: the town hall's quest, whose other rewards wait, is not the
    // one under way, and neither the tip's guide nor the quest list's starts.
    closeGreetings();
    ASSERT_TRUE(isShown("m_pBtnDraw"));
    tap("m_pBtnDraw");
    awaitReplies();
    advance(2s);
    shot("tutorial-plays-on-first-reward");
    EXPECT_EQ(runner().getCurrentId(), 0);
    const ClientQuestInfo* underWay = TaskDataManager::singleton()->getCurrentRecommendQuest();
    ASSERT_NE(underWay, nullptr);
    EXPECT_NE(underWay->questId, 2);
    // The second stage, when he likes: its guide starts as he opens it.
    playTutorial18();
    if (isShown("m_pBtnBack"))
        tap("m_pBtnBack");
    advance(1s);
    // The rewards claimed as they come bring the town hall's quest under way, and the tip's guide; then the list's.
    playTutorial16();
    playTutorial17();
    advance(1s);
    // Days later the town hall stands at level 10 and the dock with it.
    raiseTheCityToTheDock();
    playTutorial13();
    playTutorial20();

    const std::vector<int> each{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 18, 16, 17, 13};
    EXPECT_EQ(started, each);
    const std::set<int> done = player().state<sandbox::TutorialsDone>().ids;
    for (const int id : each)
        EXPECT_TRUE(done.contains(id)) << id;
    EXPECT_TRUE(reported(1).empty()) << "a tutorial was passed over";
    // The social network hears of a guide at most once, also of those marked done before their last step (one that
    // its dialog's closing ends, as the mail's, it does not hear of).
    const std::vector<std::string> told = host.argumentsOf("CompletedTutorial");
    for (const int id : each)
        EXPECT_LE(std::ranges::count(told, std::to_string(id)), 1) << id;
    for (const int id : {5, 6, 15})
        EXPECT_EQ(std::ranges::count(told, std::to_string(id)), 1) << id;
    runner().unregisterListener(&started);
}

TEST_F(TutorialWholeScript, ANewPlayerWhoSkipsAtTheFirstChanceMeetsOnlyTheRingedBuildButton)
{
    arrangeANewPlayer();
    followTheSteps("tutorial-skipped-step-");
    enterAsNewPlayer();
    ASSERT_EQ(runner().getCurrentId(), 1);
    advance(11s);
    tapBubble();
    skipTheGuide();
    if (HasFatalFailure())
        return;
    std::set<int> skippable;
    for (int id = 1; id <= 18; ++id)
        skippable.insert(id);
    EXPECT_EQ(reported(1), skippable);
    EXPECT_FALSE(mask());
    for (int id = 0; id <= 8; ++id)
        EXPECT_TRUE(CMainUI::_getDialog()->hasBottomButton(static_cast<BottomButton>(id))) << id;

    playTutorial19();
    // Marked done by its id and then ended, the ring's tutorial is told once.
    EXPECT_EQ(std::ranges::count(host.argumentsOf("CompletedTutorial"), "19"), 1);
    playTutorial20();
    EXPECT_TRUE(reach().conditionsHeld().contains("Skip"));
    EXPECT_TRUE(reach().conditionsHeld().contains("ShowNewBuildUI"));
}

TEST_F(TutorialWholeScript, AConnectionDroppedInTheMiddleOfAGuideStartsItsTutorialAgainFromItsFirstStep)
{
    enterBefore(4);
    beginPlay(4);
    tapGuided("Button_058");
    ASSERT_TRUE(isOpen<CCreatePageNewBuildingUI>());
    ASSERT_NE(awaitFocus("m_pLayerPages"), nullptr);

    server.dropConnections();
    ASSERT_TRUE(stepUntil([] { return CGameLogic::singleton()->isQuickLogin(); }));
    advance(3s);
    awaitReplies();
    advance(1s);
    EXPECT_EQ(runner().getCurrentId(), 4);
    shot("tutorial-whole-script-reconnected");
    EXPECT_TRUE(reported(0).empty()) << "nothing is told done on the way";
    // From its first step the guide leads through the chooser again to the farm.
    playTutorial4();
}

TEST_F(TutorialWholeScript, AConnectionDroppedOnceTheHuntHasLeftLeadsHomeWithoutAnotherAttack)
{
    leadsHomeWithItsMarchesOut([this] {
        server.dropConnections();
        ASSERT_TRUE(stepUntil([] { return CGameLogic::singleton()->isQuickLogin(); }));
        advance(3s);
        awaitReplies();
    });
}

TEST_F(TutorialWholeScript, TheGameStartedAgainOnceTheHuntHasLeftLeadsHomeWithoutAnotherAttack)
{
    leadsHomeWithItsMarchesOut([this] { logInAgain(); });
}

TEST_F(TutorialWholeScript, AConnectionDroppedWhileTheFreeFinishIsMarkedLeadsOnToTheHeroes)
{
    enterBefore(5);
    speedUpTheTownHall();
    ASSERT_TRUE(stepUntil([] { return markedFreeFinish() != nullptr; }, 60s)) << whereItStands();
    server.dropConnections();
    ASSERT_TRUE(stepUntil([] { return CGameLogic::singleton()->isQuickLogin(); }));
    advance(3s);
    awaitReplies();
    // The Town Hall's tutorial was done before the wait, and is not led through again: the heroes' guide follows,
    // and the free finish stays the player's to take.
    EXPECT_TRUE(stepUntil([] { return runner().getCurrentId() == 6; })) << whereItStands();
    EXPECT_TRUE(reported(0).contains(5));
    EXPECT_EQ(markedFreeFinish(), nullptr);
    const CMainCityBuilding* townHall = CBuildingDataManager::singleton()->getBuilding(sample::kTownHallSlot);
    const engine::Node* offer = townHall->getModel().getTipArea()->findDescendant("m_playerFree");
    EXPECT_TRUE(offer && offer->isVisibleInTree()) << "the free finish is not offered";
    shot("tutorial-whole-script-reconnected-at-the-free-finish");
}

TEST_F(TutorialWholeScript, WhileTheFreeFinishIsAwaitedThePlayerUsesTheCityAndTheMarkStaysOne)
{
    enterBefore(5);
    speedUpTheTownHall();
    // Before the offer and after it, the player's taps reach the city and its screens, and nothing of them leads the
    // guide to mark the offer again.
    tapAtRest("m_pLayerBag");
    ASSERT_TRUE(stepUntil([] { return _findDialog("bag") != nullptr; })) << "the bag does not open under the guide";
    tapAtRest("m_pBtnClose");
    ASSERT_TRUE(stepUntil([] { return markedFreeFinish() != nullptr; }, 60s)) << whereItStands();
    // Another building in sight, whose ring opens.
    int other = 0;
    for (int slot : {sample::kPoolSlot, sample::kTavernSlot, sample::kStorehouseSlot, sample::kAcademySlot}) {
        if (isReachable(CBuildingDataManager::singleton()->getBuilding(slot)->getModel().getBuildingArea())) {
            other = slot;
            break;
        }
    }
    ASSERT_NE(other, 0) << "no other building in sight";
    tap(CBuildingDataManager::singleton()->getBuilding(other)->getModel().getBuildingArea());
    EXPECT_TRUE(stepUntil([&] { return city().getSelectedBuilding() == other; }));
    tapAtRest("m_pLayerBag");
    ASSERT_TRUE(stepUntil([] { return _findDialog("bag") != nullptr; }));
    tapAtRest("m_pBtnClose");
    advance(2s);
    engine::Node* freeFinish = markedFreeFinish();
    ASSERT_NE(freeFinish, nullptr) << "the mark goes with the player's taps";
    int marks = 0;
    for (const auto& child : freeFinish->getChildren())
        marks += child->getName() == "__focus_node" ? 1 : 0;
    EXPECT_EQ(marks, 1);
    EXPECT_EQ(runner().getCurrentId(), 5) << whereItStands();
    shot("tutorial-whole-script-free-finish-awaited");
}

} // namespace

namespace {

/// The whole script played on the harness's phone and on a tablet, the shortest screen that the layouts are made for.
struct TutorialSkipAtEachStep : TutorialWholeScript, testing::WithParamInterface<ScreenShape> {
    TutorialSkipAtEachStep() : TutorialWholeScript(Graphics::OnlyForShots, GetParam().pixels)
    {
        setShotSuffix(std::string("-") + GetParam().name);
    }
};

/// The kinds of step that the sample script's tutorials that may be skipped hold.
std::set<std::string> stepsOfSkippableTutorials()
{
    std::set<std::string> steps;
    TiXmlDocument script;
    const std::optional<std::string> file = engine::FileSystem::instance().read("xml/tutorial.xml");
    if (!file)
        return steps;
    script.Parse(file->c_str());
    for (const TiXmlElement* tutorial = script.RootElement() ? script.RootElement()->FirstChildElement("Tutorial")
                                                             : nullptr;
         tutorial; tutorial = tutorial->NextSiblingElement("Tutorial")) {
        int skippable = 0;
        if (tutorial->QueryIntAttribute("skip", &skippable) != TIXML_SUCCESS || skippable != 1)
            continue;
        for (const TiXmlElement* step = tutorial->FirstChildElement("Step"); step;
             step = step->NextSiblingElement("Step"))
            if (const char* func = step->Attribute("func"))
                steps.insert(func);
    }
    return steps;
}

} // namespace

// At every step of the script that the new player meets, once it has settled, the skip button that a player who
// waits is shown stands over no words and no button of the screens below, wherever they come.
TEST_P(TutorialSkipAtEachStep, TheSkipButtonHidesNoWordsNorButtonAtAnyStep)
{
    arrangeANewPlayer();
    followTheSteps();
    checkTheSkipButtonAtEachStep();
    playEveryTutorial();
    int checks = 0;
    std::set<std::string> checked;
    for (const auto& [func, count] : skipButtonChecks()) {
        checks += count;
        checked.insert(func);
    }
    std::cout << "skip button checked at " << checks << " steps of " << checked.size() << " kinds" << std::endl;
    // Each kind of step of a tutorial that may be skipped which the play ran long enough for a player to wait at.
    std::set<std::string> expected;
    std::ranges::set_intersection(stepsOfSkippableTutorials(), reach().steps(),
                                  std::inserter(expected, expected.end()));
    std::set<std::string> unchecked;
    std::ranges::set_difference(expected, checked, std::inserter(unchecked, unchecked.end()));
    std::cout << "passed by too soon or without the mask: " << testing::PrintToString(unchecked) << std::endl;
    EXPECT_GT(checks, 50);
}

INSTANTIATE_TEST_SUITE_P(, TutorialSkipAtEachStep,
                         testing::Values(ScreenShape{"Phone", SceneTest::kPhoneScreen},
                                         ScreenShape{"Tablet", SceneTest::kTabletScreen}),
                         ScreenShape::nameOf);
