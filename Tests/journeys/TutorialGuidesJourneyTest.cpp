#include "Sandbox/server/features/Tutorial.h"
#include "Tests/support/game/TutorialPlay.h"
#include "UI/city/building/CNewBuildingDetail.h"
#include "UI/city/scene/CMainCityUI.h"
#include "data/city/CBuildingDataManager.h"
#include "data/city/CMainCityBuilding.h"
#include "net/messages/city.h"
#include "net/messages/tutorial.h"
#include "tutorial/CTutorialManager.h"
#include "tutorial/CTutorialUI.h"

namespace {

/// The token shop's plot, empty in the sample city; a tap on it offers the one building it takes.
constexpr int kShopSlot = 7;
constexpr int kBuildTutorial = 101;
constexpr int kNextTutorial = 102;

/// A build guide that points at the plot and then at the build button, and a tutorial that waits for the building.
constexpr const char* kScript = R"(<Tutorials skiptime="10000">
  <Tutorial id="101" cond="start" skip="1">
    <Step func="DoNewBuild" buildid="7">
      <AtFirst func="Click" ui="maincity" node="Button_07" file="ui/guide_finger.csb"/>
      <AtBuilding func="Click" ui="building" node="m_pBtnBuildonce" file="ui/guide_finger.csb"/>
    </Step>
  </Tutorial>
  <Tutorial id="102" cond="BuildLV" build="7" lv="1" skip="1">
    <Step func="Click" ui="maincity" node="7"/>
  </Tutorial>
</Tutorials>)";

struct TutorialGuides : TutorialPlay {
    void SetUp() override
    {
        Journey::SetUp();
        setSwitches("<VideoOfferShowFlag>1</VideoOfferShowFlag>");
        useScript(kScript);
        enterCity();
        advance(1s);
    }
};

TEST_F(TutorialGuides, ABuildGuideLeadsTapByTapToTheNewBuildingAndTheNextTutorialStartsByItself)
{
    ASSERT_EQ(runner().getCurrentId(), kBuildTutorial);
    ASSERT_NE(s_tutorialUI, nullptr);
    showSlot(kShopSlot);
    step();
    shot("guide-build-plot");

    tap("Button_07");
    step();
    settle();
    ASSERT_TRUE(isOpen<CNewBuildingDetail>());
    EXPECT_EQ(CNewBuildingDetail::_getDialog()->getIndex(), kShopSlot);
    advance(1s);
    shot("guide-build-dialog");

    tap("m_pBtnBuildonce");
    awaitReplies();
    advance(1s);
    const auto& request = server.last<CMSG_BUILDING_OPERAT_REQUEST>();
    EXPECT_EQ(request.operation, BuildingRequest::Build);
    EXPECT_EQ(request.slot, kShopSlot);
    // The slot holds the building from its first level's start on: the guide is done and told.
    EXPECT_TRUE(runner().isTutorialDone(kBuildTutorial));
    EXPECT_TRUE(player().state<sandbox::TutorialsDone>().ids.contains(kBuildTutorial));
    EXPECT_EQ(server.last<CMSG_COMPLETE_GUIDE_REQUEST>().guideId, kBuildTutorial);
    EXPECT_EQ(server.last<CMSG_COMPLETE_GUIDE_REQUEST>().isSkip, 0);
    EXPECT_NE(runner().getCurrentId(), kNextTutorial) << "the next waits for the building to stand";

    advance(60s);
    awaitReplies();
    const CMainCityBuilding* built = CBuildingDataManager::singleton()->getBuilding(kShopSlot);
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->getNowStatus(), BuildingState::Idle);
    advance(1s);
    EXPECT_EQ(runner().getCurrentId(), kNextTutorial);
    EXPECT_TRUE(runner().isInAnyTutorial());
    shot("guide-build-done");
}

} // namespace
