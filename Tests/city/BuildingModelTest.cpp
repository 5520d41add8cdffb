/*
 * Checks that a building's model loads its display into a city slot, plays effects and countdowns
 * on it, and lets go of its nodes once the display leaves the scene. The fixture opens the city
 * first, because the slot comes from the open city dialog, and then points the model at the second
 * farm slot. The model belongs to the fixture and outlives both display and city, so it can still
 * be called after they are gone.
 */
#include "Engine/widgets/LoadingBar.h"
#include "Engine/widgets/Text.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/game/UiTest.h"
#include "UI/city/scene/CBuildingModel.h"
#include "UI/city/scene/CMainCityUI.h"

using namespace sample;

namespace {

constexpr const char* kFarm = "ui/building/farm.csb";
constexpr int kFinishEffect = 1005;
// An effect played in the root is found by its number plus 20000: 1005 becomes tag 21005.
constexpr int kRootEffectTag = kFinishEffect + 20000;

class BuildingModel : public UiTest {
public:
    void SetUp() override
    {
        UiTest::SetUp();
        CMainCityUI::showUI(true);
        step();
        model.setIndex(kSecondFarmSlot);
    }

    // Looked up through the dialog at each call, so the city has to be open.
    static engine::Widget* slot() { return CMainCityUI::_getDialog()->getBuildingLay(kSecondFarmSlot); }
    // Tells presence as 1 or 0, and answers 0 as well when the model has no root.
    int effectsOnRoot() const
    {
        engine::Node* root = model.getRootNode();
        return root && root->getChildByTag(kRootEffectTag) ? 1 : 0;
    }

    CBuildingModel model;
};

TEST_F(BuildingModel, LoadsItsLayoutOnceAndAgainAfterItLeftTheScene)
{
    ASSERT_TRUE(model.init(slot(), kFarm));
    engine::Node* root = model.getRootNode();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getParent(), slot());
    EXPECT_FALSE(model.init(slot(), kFarm)) << "the same file is kept";
    EXPECT_EQ(model.getRootNode(), root);

    // Once the display is taken away the model has no root, so the same file counts as new and
    // init loads it again.
    slot()->removeChildByTag(CBuildingModel::kDisplayTag);
    EXPECT_EQ(model.getRootNode(), nullptr);
    EXPECT_TRUE(model.init(slot(), kFarm));
}

// The display that was taken away with its slot must not be touched again, even where the city scene is still
// open (the world map's reply to a building request reaches the model while the city is gone, too).
TEST_F(BuildingModel, ForgetsEveryNodeWhenItsDisplayLeavesTheScene)
{
    ASSERT_TRUE(model.init(slot(), kFarm));
    model.playEffectInRoot(kFinishEffect);
    model.initFreeBtn("build_help_btn3", [] {});
    // Something else still holds the display, so it outlives its leaving.
    const engine::Ref<engine::Node> kept = model.getRootNode();
    engine::Node* tip = kept->findDescendant("m_pLayerTipIcon");
    slot()->removeChildByTag(CBuildingModel::kDisplayTag);
    step(2);

    EXPECT_EQ(model.getRootNode(), nullptr);
    EXPECT_EQ(model.getTipArea(), nullptr);
    EXPECT_EQ(model.getBuildingArea(), nullptr);
    // None of these calls may reach the old display. The reference in kept lets the test look at
    // the nodes they would have changed.
    model.playRemoveEffect();
    model.clearTipHandPoint();
    model.clearEffect(kFinishEffect);
    model.playResourceSpeedUp();
    model.updateFairTime(30, 70);
    advance(5s);
    EXPECT_NE(kept->getChildByTag(kRootEffectTag), nullptr) << "the effect on the display that left stays";
    EXPECT_EQ(tip->getChildrenCount(), 1) << "the bubble that was there, and nothing else";
    EXPECT_TRUE(tip->isVisible());
    EXPECT_EQ(kept->findDescendant("m_pTimeBar")->getChildrenCount(), 0);
}

TEST_F(BuildingModel, DoesNothingOnceTheCityHasClosed)
{
    ASSERT_TRUE(model.init(slot(), kFarm));
    model.initFreeBtn("build_help_btn3", [] {});
    CMainCityUI::closeUI(true);
    step(3);
    ASSERT_FALSE(isOpen<CMainCityUI>());
    EXPECT_EQ(model.getRootNode(), nullptr);
    model.playRemoveEffect();
    model.clearTipHandPoint();
    model.clearEffect(kFinishEffect);
    model.playResourceSpeedUp();
    model.playFinish();
    model.updateRepair(10, 5, "ui/building/fences.csb");
    // With the city gone there is no slot to hand in, so init has to take null and answer false.
    EXPECT_FALSE(model.init(nullptr, kFarm));
    advance(5s);
}

TEST_F(BuildingModel, PlaysAnEffectOnTheBuildingOnceAtATime)
{
    ASSERT_TRUE(model.init(slot(), kFarm));
    model.playEffectInRoot(kFinishEffect);
    model.playEffectInRoot(kFinishEffect);
    EXPECT_EQ(effectsOnRoot(), 1);

    // Removing takes the node away but keeps the record that the effect was played, and the record
    // blocks the next play. clearEffectData drops the record, and clearEffect drops node and
    // record together.
    model.removeEffectInRoot(kFinishEffect);
    EXPECT_EQ(effectsOnRoot(), 0);
    model.playEffectInRoot(kFinishEffect);
    EXPECT_EQ(effectsOnRoot(), 0) << "a removed effect stays recorded";

    model.clearEffectData(kFinishEffect);
    model.playEffectInRoot(kFinishEffect);
    EXPECT_EQ(effectsOnRoot(), 1);
    model.clearEffect(kFinishEffect);
    EXPECT_EQ(effectsOnRoot(), 0);
    model.playEffectInRoot(kFinishEffect);
    EXPECT_EQ(effectsOnRoot(), 1);

    // An effect that runs out frees its record as well, so it can be played again without a clear.
    advance(10s);
    EXPECT_EQ(effectsOnRoot(), 0) << "the effect has ended";
    model.playEffectInRoot(kFinishEffect);
    EXPECT_EQ(effectsOnRoot(), 1);
}

TEST_F(BuildingModel, ACountdownFillsItsArcFromTheShareDoneAndCountsTheTimeLeft)
{
    ASSERT_TRUE(model.init(slot(), kFarm));
    model.updateFairTime(0, 0);
    EXPECT_FALSE(isShown("m_pTimeBar")) << "nothing to count";

    // The first number is the seconds left and the second those done: 70 of 100 fill 70 percent.
    // After 15 more seconds it is 85 of 100, with 15 left.
    model.updateFairTime(30, 70);
    step();
    EXPECT_TRUE(isShown("m_pTimeBar"));
    EXPECT_NEAR(control<engine::LoadingBar>("LoadingBar_1").getPercent(), 70, 1);
    EXPECT_EQ(textOf("m_pTextBuildtime"), "00:00:30");
    advance(15s);
    EXPECT_NEAR(control<engine::LoadingBar>("LoadingBar_1").getPercent(), 85, 2);
    EXPECT_EQ(textOf("m_pTextBuildtime"), "00:00:15");
    shot("building-countdown");
}

TEST_F(BuildingModel, ACountdownOfWeeksWaitsItsEndBeforeTheBuildingIsRedrawn)
{
    ASSERT_TRUE(model.init(slot(), kFarm));
    // Thirty days are more milliseconds than an int holds. The redraw at the end clears this slot, which has no
    // building; the countdown must still be there.
    model.updateFairTime(30 * 86'400, 0);
    // 30 * 86,400 seconds are 2,592,000,000 milliseconds, above the int limit of 2,147,483,647. A
    // delay that wrapped to a negative number could end within these two seconds and take the
    // countdown away.
    advance(2s);
    EXPECT_TRUE(isShown("m_pTimeBar"));
}

} // namespace
