#include "Engine/render/SkeletalModel.h"
#include "Engine/render/Sprite3D.h"
#include "Tests/tutorial/TutorialScript.h"
#include "UI/city/main/MainHelpUI.h"
#include "tutorial/CTutorialOverlay.h"

#include <tinyxml.h>

#include <gmock/gmock.h>

namespace {

constexpr const char* kTalk = "ui/tutorial_talk.csb";

struct Overlay : TutorialTest {
    void SetUp() override
    {
        TutorialTest::SetUp();
        CTutorialOverlay::showUI(true, {});
        step();
    }
    static CTutorialOverlay& overlay() { return *CTutorialOverlay::_getDialog(); }
    /// A model element as a script writes it.
    static TiXmlElement model(const char* xml)
    {
        TiXmlDocument document;
        document.Parse(xml);
        return *document.RootElement();
    }
    static engine::Node* guide() { return overlay().getFileRoot(0)->findDescendant("m_pNodeGuide"); }
    static engine::Node* modelOfGuide() { return guide()->getChildByTag(CTutorialOverlay::kModelTag); }
};

TEST_F(Overlay, FilesComeAndGoByIdAndTheLastOneClosesIt)
{
    overlay().loadFile(kTalk, 0);
    overlay().loadFile(kTalk, 1);
    engine::Node* first = overlay().getFileRoot(1);
    overlay().loadFile(kTalk, 1);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(overlay().getFileRoot(1)->getParent(), &overlay());
    EXPECT_EQ(overlay().getFileRoot(0)->getContentSize(), overlay().getContentSize());

    overlay().closePlay(1);
    step();
    ASSERT_TRUE(isOpen<CTutorialOverlay>());
    EXPECT_EQ(overlay().getFileCount(), 1U);
    overlay().closePlay(0);
    step();
    EXPECT_FALSE(isOpen<CTutorialOverlay>());
}

TEST_F(Overlay, PlayingAFileChangesItsControlsFirstAndTellsOfTheAnimationsEnd)
{
    overlay().loadFile(kTalk, 0);
    std::vector<std::string> changed;
    const CTutorialOverlay::UIParam::Apply note = [&](const std::string& name, const std::string& value,
                                                      engine::Node*) { changed.push_back(name + "=" + value); };
    int done = 0;
    overlay().playFile(
        "talk", {{"m_pTextTalk", "a", note}, {"m_pNoSuchControl", "b", note}, {"m_pTextTap", "c", note}},
        [&] { ++done; }, 0);
    EXPECT_THAT(changed, testing::ElementsAre("m_pTextTalk=a", "m_pTextTap=c"));
    advance(1s);
    EXPECT_EQ(done, 1);

    overlay().playFile(
        "talk", {}, [&] { ++done; }, 0);
    overlay().clearPlayDoneEvent(0);
    advance(1s);
    EXPECT_EQ(done, 1);
}

TEST_F(Overlay, AnIdNeverLoadedChangesNothingAndKeepsTheOverlayOpen)
{
    overlay().loadFile(kTalk, 0);
    bool done = false;
    overlay().playFile(
        "talk", {}, [&] { done = true; }, 7);
    overlay().closePlay(0);
    advance(1s);
    EXPECT_FALSE(done);
    EXPECT_TRUE(isOpen<CTutorialOverlay>());
    overlay().closePlay(7);
    step();
    EXPECT_FALSE(isOpen<CTutorialOverlay>());
}

TEST_F(Overlay, AFileMayBeClosedFromTheEndOfItsOwnAnimation)
{
    overlay().loadFile(kTalk, 3);
    overlay().playFile(
        "out", {}, [] { CTutorialOverlay::_getDialog()->closePlay(3); }, 3);
    advance(1s);
    EXPECT_FALSE(isOpen<CTutorialOverlay>());
}

TEST_F(Overlay, AThreeDModelStandsOnItsControlRotatedAndPlaysItsFrameRanges)
{
    overlay().loadFile(kTalk, 0);
    const TiXmlElement once = model(R"(<Model parent="m_pNodeGuide" file="model/villager.c3b" rot="0,30,0">
                                         <Timeline start="0" end="10" fps="30"/><Timeline start="10" end="20" fps="30"/>
                                         <Timeline start="5" fps="30"/></Model>)");
    overlay().loadModel(&once, 0);
    auto* sprite = dynamic_cast<engine::Sprite3D*>(modelOfGuide());
    ASSERT_NE(sprite, nullptr);
    EXPECT_FLOAT_EQ(sprite->getRotation3D().y, 30);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 1);
    advance(2s);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0);

    guide()->removeChildByTag(CTutorialOverlay::kModelTag);
    const TiXmlElement looped = model(R"(<Model parent="m_pNodeGuide" file="model/villager.c3b" rot="0,30" loop="1">
                                           <Timeline start="0" end="10" fps="30"/></Model>)");
    overlay().loadModel(&looped, 0);
    sprite = dynamic_cast<engine::Sprite3D*>(modelOfGuide());
    ASSERT_NE(sprite, nullptr);
    EXPECT_FLOAT_EQ(sprite->getRotation3D().y, 0);
    advance(2s);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 1);
    shot("tutorial-overlay-3d-model");
}

TEST_F(Overlay, AModelsKindComesFromItsExtensionInAnyCase)
{
    overlay().loadFile(kTalk, 0);
    const TiXmlElement layout =
        model(R"(<Model parent="m_pNodeGuide" file="ui/guide_talk.csb" scale="0.5" x="10" y="20"/>)");
    overlay().loadModel(&layout, 0);
    ASSERT_NE(modelOfGuide(), nullptr);
    EXPECT_NE(modelOfGuide()->findDescendant("m_pText_talk_1"), nullptr);
    EXPECT_FLOAT_EQ(modelOfGuide()->getScale(), 0.5F);
    EXPECT_EQ(modelOfGuide()->getPosition(), engine::Vec2(10, 20));

    guide()->removeChildByTag(CTutorialOverlay::kModelTag);
    const TiXmlElement figure = model(R"(<Model parent="m_pNodeGuide" file="model/portrait/1002.JSON" timescale="2">
                                           <Timeline name="animation"/></Model>)");
    overlay().loadModel(&figure, 0);
    auto* skeleton = dynamic_cast<engine::SkeletalModel*>(modelOfGuide());
    ASSERT_NE(skeleton, nullptr);
    EXPECT_FLOAT_EQ(skeleton->getTimeScale(), 2);
    EXPECT_EQ(skeleton->getAnimationName(0), "animation");

    for (const char* broken : {R"(<Model file="model/villager.c3b"/>)", R"(<Model parent="m_pNodeGuide"/>)",
                               R"(<Model parent="m_pNoSuchControl" file="model/villager.c3b"/>)",
                               R"(<Model parent="m_pNodeGuide" file="model"/>)"}) {
        guide()->removeChildByTag(CTutorialOverlay::kModelTag);
        const TiXmlElement element = model(broken);
        overlay().loadModel(&element, 0);
        EXPECT_EQ(modelOfGuide(), nullptr) << broken;
    }
}

TEST_F(Overlay, ASingleSkeletalAnimationStartsAgainAfterEachEnd)
{
    overlay().loadFile(kTalk, 0);
    const TiXmlElement figure = model(R"(<Model parent="m_pNodeGuide" file="model/portrait/1002.json" timescale="50">
                                           <Timeline name="animation"/></Model>)");
    overlay().loadModel(&figure, 0);
    auto* skeleton = dynamic_cast<engine::SkeletalModel*>(modelOfGuide());
    ASSERT_NE(skeleton, nullptr);
    bool restarted = false;
    for (int frame = 0; frame < 120 && !restarted; ++frame) {
        step();
        restarted = skeleton->isScheduled("playanim");
    }
    EXPECT_TRUE(restarted);
    step();
    EXPECT_FALSE(skeleton->isScheduled("playanim"));
    EXPECT_EQ(skeleton->getAnimationName(0), "animation");
}

TEST_F(Overlay, TakesTapsOnlyWhileAStepWaitsForOne)
{
    MainHelpUI::showUI(false);
    overlay().loadFile(kTalk, 0);
    settle();
    int taps = 0;
    overlay().setTouchUpFunc([&] { ++taps; });
    tapAt({384, 900});
    EXPECT_EQ(taps, 1);

    overlay().setTouchUpFunc(nullptr);
    tapAt({384, 900});
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(overlay().isTouchEnabled());
}

} // namespace
