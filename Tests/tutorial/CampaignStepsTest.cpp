#include "Tests/tutorial/TutorialScript.h"
#include "UI/framework/UIManager.h"
#include "UI/pve/CPveAttackUI.h"
#include "UI/pve/CPveFightResult.h"
#include "UI/pve/CPveHeroExpeditionUI.h"
#include "UI/pve/CPveMainUI.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

/// The campaign's dialogs opened as the player would reach them; the guides' groups record which ran.
struct CampaignSteps : TutorialScript {
    static void openMap(int chapter = -1, int difficulty = 0)
    {
        CPveMainUI::showUI(false, {.chapterIndex = chapter, .difficultyIndex = difficulty});
    }
    /// The battle scene stands on the main layer under its name while a video plays.
    static engine::Node* showBattleScene()
    {
        auto* scene = engine::create<engine::Node>();
        scene->setName("card_play");
        UIManager::singleton()->getMainLayer()->addChild(scene);
        return scene;
    }
};

constexpr const char* kGuide = R"(<Script><Tutorial id="1" cond="always">
      <Step func="DoPVEGuide">
        <AtFirst func="Record" tag="first"/>
        <AtPVEMain func="Record" tag="map"/>
        <AtCardPlay func="Record" tag="battle"/>
      </Step>
      <Next func="Record" tag="after"/>
    </Tutorial></Script>)";

TEST_F(CampaignSteps, TheGuideFollowsThePlayerFromTheMainScreenThroughTheBattleToItsResult)
{
    play(kGuide);
    ASSERT_THAT(recorder().started, ElementsAre("first"));

    openMap();
    passes();
    ASSERT_THAT(recorder().started, ElementsAre("first", "map"));

    // The battle's hint runs once; later looks during the battle wait for the result.
    engine::Node* scene = showBattleScene();
    CPveMainUI::closeUI();
    step(2);
    passes();
    ASSERT_THAT(recorder().started, ElementsAre("first", "map", "battle"));
    runner.Next(nullptr);
    passes();
    EXPECT_THAT(recorder().started, ElementsAre("first", "map", "battle"));

    scene->removeFromParent();
    CPveFightResult::showUI(false, {.kind = CPveFightResult::Kind::Won, .done = {}, .replay = {}});
    passes();
    EXPECT_THAT(recorder().started, ElementsAre("first", "map", "battle", "after"));
}

TEST_F(CampaignSteps, AGuideForOneStageSendsTheResultOfAnotherBackToTheMap)
{
    CPveFightResult::showUI(false, {.kind = CPveFightResult::Kind::Lost, .done = {}, .replay = {}});
    play(R"(<Script><Tutorial id="2" cond="always">
              <Step func="DoPVEGuide" pveid="10003"><AtPVEMap func="Record" tag="back to the map"/></Step>
              <Next func="Record" tag="after"/>
            </Tutorial></Script>)");
    EXPECT_THAT(recorder().started, ElementsAre("back to the map"));
}

TEST_F(CampaignSteps, AGuideForOneStageEndsOnItsResultAfterThePlaybackHasLetItsRecordGo)
{
    play(R"(<Script><Tutorial id="2" cond="always">
              <Step func="DoPVEGuide" pveid="10101">
                <AtPVEMap func="Record" tag="stage"/><AtPVEAttack func="Record" tag="dispatch"/>
              </Step>
              <Next func="Record" tag="after"/>
            </Tutorial></Script>)");
    openMap();
    passes();
    CPveAttackUI::showUI(false, {.stageId = 10101, .state = E_FIGHT_STATE::Open});
    passes();
    CPveHeroExpeditionUI::showUI(
        false, {.npcHeroes = {}, .energy = 6, .stageId = 10101, .preselected = {}, .onMarch = {}, .tipFor = {}});
    passes();
    ASSERT_THAT(recorder().started, ElementsAre("stage", "dispatch"));

    // The march leaves both dialogs; the result comes when no record is loaded any longer.
    CPveHeroExpeditionUI::closeUI();
    CPveAttackUI::closeUI();
    CPveMainUI::closeUI();
    CPveFightResult::showUI(false, {.kind = CPveFightResult::Kind::FirstClear, .done = {}, .replay = {}});
    passes();
    EXPECT_THAT(recorder().started, ElementsAre("stage", "dispatch", "after"));
}

TEST_F(CampaignSteps, TheRewardGuideTurnsTheMapToItsChapterAndWaitsForTheReward)
{
    openMap(2, 0);
    play(R"(<Script><Tutorial id="3" cond="always">
              <Step func="DoPVEReward" ChapterIdx="4">
                <AtNextPVELevel func="Record" tag="next"/><AtPrevPVELevel func="Record" tag="previous"/>
                <AtMain func="Record" tag="main"/>
              </Step>
              <Next func="Record" tag="after"/>
            </Tutorial></Script>)");
    ASSERT_THAT(recorder().started, ElementsAre("next"));

    // Leaving the map sends the player back to it; the map shown again at a later chapter turns back.
    CPveMainUI::closeUI();
    step(2);
    passes();
    ASSERT_THAT(recorder().started, ElementsAre("next", "main"));
    openMap(6, 0);
    passes();
    ASSERT_THAT(recorder().started, ElementsAre("next", "main", "previous"));

    // The right chapter with no chest to open: the guide is over.
    CPveMainUI::closeUI();
    step(2);
    openMap(4, 0);
    passes();
    EXPECT_THAT(recorder().started, ElementsAre("next", "main", "previous", "main", "after"));
}

} // namespace
