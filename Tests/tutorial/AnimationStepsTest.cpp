/*
 * Plays short tutorial scripts and checks what their steps do to the overlay, its controls and the
 * order in which steps start. `Record` steps serve as markers: reaching one puts its tag into
 * `recorder().started`, and the tutorial stays there until `finishRecordedStep`, so a test can
 * look at the overlay between two steps. A step that goes on too early, or not at all, shows as an
 * extra or a missing tag. Where a result depends on time, the test lets it pass with `advance`.
 */
#include "Engine/core/Log.h"
#include "Engine/core/MissingResources.h"
#include "Engine/io/FileSystem.h"
#include "Engine/render/Label.h"
#include "Engine/widgets/Text.h"
#include "Tests/tutorial/TutorialScript.h"
#include "UI/framework/text/BBRichText.h"
#include "tutorial/CTutorialOverlay.h"
#include "tutorial/CTutorialUI.h"

#include <gmock/gmock.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

struct AnimationSteps : TutorialScript {
    static CTutorialOverlay* overlay() { return CTutorialOverlay::_getDialog(); }
    // Neither pointer is checked: the overlay must be open, with a file in place 0 that holds a
    // control of this name.
    static engine::Node& talkControl(const char* name) { return *overlay()->getFileRoot(0)->findDescendant(name); }
    /// A tap on the overlay, away from anything of the talk file.
    void tapOverlay() { tapAt({384, 700}); }
};

TEST_F(AnimationSteps, AFileWaitsForATapOnceItsChangesAreMade)
{
    // The first two changes are complete and must show. The last three are not: a `SetVisible`
    // without `visible` must leave the name shown, a `SetText` without `tid` must not wipe the
    // welcome text set before it, and the unknown `Wobble` must not stop the step.
    play(R"(<Script><Tutorial id="1" cond="always">
              <Step func="LoadFile" file="ui/tutorial_talk.csb"/>
              <Next func="Delay" time="0.1"/>
              <Next func="PlayFile" timeline="talk" wait_for_touch="1">
                <SetText ctrl="m_pTextTalk" tid="tutorial_talk_welcome"/>
                <SetVisible ctrl="m_pTextTap" visible="0"/>
                <SetVisible ctrl="m_pTextName"/>
                <SetText ctrl="m_pTextTalk"/>
                <Wobble ctrl="m_pTextTalk"/>
              </Next>
              <Next func="Record" tag="after the tap"/>
            </Tutorial></Script>)");
    // One second is well past the delay of 0.1, so the file's changes are made and only the tap is
    // still awaited.
    advance(1s);
    ASSERT_NE(overlay(), nullptr);
    EXPECT_EQ(textOf(&talkControl("m_pTextTalk")), text("tutorial_talk_welcome"));
    EXPECT_FALSE(talkControl("m_pTextTap").isVisible());
    EXPECT_TRUE(talkControl("m_pTextName").isVisible());
    shot("tutorial-talk");
    EXPECT_TRUE(recorder().started.empty());

    // `tap` fails the test on a control that is disabled or covered, so this also checks that the
    // overlay takes touches while the step waits. Once the step has ended it must take none.
    tap(overlay());
    passes();
    EXPECT_THAT(recorder().started, ElementsAre("after the tap"));
    EXPECT_FALSE(overlay()->isTouchEnabled());
}

TEST_F(AnimationSteps, AFileNamedOutsideTheContentFoldersIsRefusedAndNotRead)
{
    // A good layout beside the content's folder, which a path of the script reaches by climbing out of it or by its
    // full path.
    auto& files = engine::FileSystem::instance();
    // The file has to exist out there: otherwise an empty overlay could come from a missing file
    // instead of from the refusal.
    ASSERT_TRUE(engine::FileSystem::write(files.writableDir() + "outside.layout",
                                          files.read("ui/tutorial_talk.layout").value_or("")));
    // The runner is not reset between the two passes, so each plays a tutorial with an id of its
    // own, 1 and then 2.
    int id = 0;
    for (const std::string& path : {std::string("ui/../../../data/outside"), files.writableDir() + "outside"}) {
        SCOPED_TRACE(path);
        std::vector<std::string> lines;
        engine::setLogSink([&](std::string_view line) { lines.emplace_back(line); });
        const std::string script = R"(<Script><Tutorial id=")" + std::to_string(++id) +
                                   R"(" cond="always"><Step func="LoadFile" file=")" + path +
                                   R"(.csb"/><Next func="Record" tag="after"/></Tutorial></Script>)";
        play(script.c_str());
        // The sink writes into `lines`, which ends with this pass, so it has to be taken off
        // before then.
        engine::setLogSink({});
        EXPECT_THAT(recorder().started, ElementsAre("after"));
        // Either outcome will do: no overlay at all, or one without a file in place 0. The script
        // goes on to "after" all the same.
        EXPECT_TRUE(!overlay() || !overlay()->getFileRoot(0));
        EXPECT_THAT(
            lines,
            Contains("refused the path " + path +
                     ".layout, asked for by the layout loader, named by (given as text): it leads out of the content "
                     "folders"));
        // Exactly one entry is expected in each pass, so the first path must no longer be listed
        // when the second is checked.
        EXPECT_THAT(engine::MissingResources::take(), ElementsAre(HasSubstr(path)));
        recorder().started.clear();
    }
}

TEST_F(AnimationSteps, WaitingForBothTheEndAndATapEndsAtTheFirst)
{
    CTutorialUI::showUI(true);
    // Nothing taps in this test, so only the end of the animation can bring the first `PlayFile`
    // to its marker. The second one has neither wait.
    play(R"(<Script><Tutorial id="2" cond="always">
              <Step func="LoadFile" file="ui/tutorial_talk.csb"/>
              <Next func="PlayFile" timeline="talk" wait_for_touch="1" wait_for_done="1"/>
              <Next func="Record" tag="first"/>
              <Next func="PlayFile" timeline="talk"/>
              <Next func="Record" tag="second"/>
            </Tutorial></Script>)");
    advance(1s);
    ASSERT_THAT(recorder().started, ElementsAre("first"));
    // The animation ended the step: a tap no longer reaches it.
    EXPECT_FALSE(overlay()->isTouchEnabled());

    // Without a wait the step goes on as the animation starts.
    finishRecordedStep();
    // There is no `advance` before this check: "second" must be there without a second being given
    // to the animation.
    EXPECT_THAT(recorder().started, ElementsAre("first", "second"));
}

TEST_F(AnimationSteps, ControlsTakeColourOpacityAndPlaceAtOnceOrOverTime)
{
    // The values cover the odd cases too. An opacity of 300 keeps its low eight bits, 300 - 256 =
    // 44. The colour "80" fills red alone and leaves green and blue at 0. A `pos` of "5" lacks its
    // second number and is expected not to move the layer.
    play(R"(<Script><Tutorial id="3" cond="always">
              <Step func="LoadFile" file="ui/tutorial_talk.csb"/>
              <Next func="PlayFile">
                <SetControl ctrl="m_pTextName" color="FF0000" pos="100,200" time="0.5"/>
                <SetControl ctrl="m_pTextTap" opacity="300" color="80"/>
                <SetControl ctrl="m_pLayerTalk" pos="5"/>
              </Next>
              <Next func="Record"/>
            </Tutorial></Script>)");
    engine::Node& name = talkControl("m_pTextName");
    const engine::Vec2 talkPlace = talkControl("m_pLayerTalk").getPosition();
    // The change over 0.5 seconds must still be under way here; the full second that follows is
    // enough to finish it.
    EXPECT_NE(name.getPosition(), engine::Vec2(100, 200));
    advance(1s);
    EXPECT_EQ(name.getColor(), engine::Color(255, 0, 0));
    EXPECT_EQ(name.getPosition(), engine::Vec2(100, 200));
    EXPECT_EQ(talkControl("m_pTextTap").getOpacity(), 44);
    EXPECT_EQ(talkControl("m_pTextTap").getColor(), engine::Color(0x80, 0, 0));
    EXPECT_EQ(talkControl("m_pLayerTalk").getPosition(), talkPlace);
}

TEST_F(AnimationSteps, AMarkedUpTextMovesTheControlsTextsToARichTextForGood)
{
    play(R"(<Script><Tutorial id="4" cond="always">
              <Step func="LoadFile" file="ui/tutorial_talk.csb"/>
              <Next func="PlayFile"><SetText ctrl="m_pTextTalk" tid="tutorial_talk_rich"/></Next>
              <Next func="Record" tag="marked up"/>
              <Next func="PlayFile"><SetText ctrl="m_pTextTalk" tid="tutorial_talk_welcome"/></Next>
              <Next func="Record" tag="plain"/>
            </Tutorial></Script>)");
    // The cast to a reference throws if the control is no `Text`, which ends the test here instead
    // of at a null pointer later.
    auto& talk = dynamic_cast<engine::Text&>(talkControl("m_pTextTalk"));
    ASSERT_THAT(recorder().started, ElementsAre("marked up"));
    auto* rich = dynamic_cast<BBRichText*>(talk.getChildByTag(CTutorialOverlay::kRichTextTag));
    ASSERT_NE(rich, nullptr);
    EXPECT_EQ(talk.getString(), "");
    EXPECT_TRUE(shows("Farm"));
    advance(1s);
    shot("tutorial-talk-rich");
    // Each run is drawn in its own colour: the label's ink passes on to nothing.
    const engine::Color ink = engine::Color(0x3b, 0x26, 0x13);
    std::map<std::string, engine::Color> drawn;
    // Maps each run's string to the colour it is drawn in: its text colour multiplied by the
    // colour the node displays. Alpha is set to 255 in that factor, so a fade does not change the
    // result.
    for (const auto& part : rich->getInternalChildren())
        if (const auto* run = dynamic_cast<const engine::Label*>(part.get()))
            drawn[run->getString()] = run->getTextColor() * run->getDisplayedColor().withAlpha(255);
    EXPECT_EQ(drawn["Farm"], engine::Color(0xb0, 0x3a, 0x2e));
    EXPECT_EQ(drawn[" first: it feeds your troops."], ink);

    finishRecordedStep();
    // The plain text must go into the same rich text, and the control's own string must stay
    // empty, or two texts would lie over each other.
    EXPECT_EQ(talk.getChildByTag(CTutorialOverlay::kRichTextTag), rich);
    EXPECT_EQ(talk.getString(), "");
    EXPECT_TRUE(shows(text("tutorial_talk_welcome")));
}

TEST_F(AnimationSteps, ModelsAreLoadedReplacedAndCleared)
{
    play(R"(<Script><Tutorial id="5" cond="always">
              <Step func="LoadFile" file="ui/tutorial_talk.csb">
                <Model parent="m_pNodeGuide" file="ui/guide_talk.csb"/>
              </Step>
              <Next func="Record" tag="loaded"/>
              <Next func="PlayFile"><LoadModel parent="m_pNodeGuide" file="model/villager.c3b"/></Next>
              <Next func="Record" tag="replaced"/>
              <Next func="PlayFile"><Clear ctrl="m_pNodeGuide"/></Next>
              <Next func="Record" tag="cleared"/>
            </Tutorial></Script>)");
    engine::Node& guide = talkControl("m_pNodeGuide");
    engine::Node* first = guide.getChildByTag(CTutorialOverlay::kModelTag);
    ASSERT_NE(first, nullptr);
    // This control comes from the guide's layout and the villager has none of that name, so it
    // tells the two models apart. Their addresses would not do, since a new node may be given the
    // place of a freed one.
    EXPECT_NE(first->findDescendant("m_pText_talk_1"), nullptr);

    finishRecordedStep();
    engine::Node* second = guide.getChildByTag(CTutorialOverlay::kModelTag);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->findDescendant("m_pText_talk_1"), nullptr);

    finishRecordedStep();
    EXPECT_THAT(recorder().started, ElementsAre("loaded", "replaced", "cleared"));
    EXPECT_EQ(guide.getChildByTag(CTutorialOverlay::kModelTag), nullptr);
}

TEST_F(AnimationSteps, ADelayGoesOnAfterItsTimeUnlessItWasDroppedFirst)
{
    // Both delays last 2 seconds. The first tutorial is dropped after 1 second, and the delay of
    // the second begins about then.
    play(R"(<Script>
              <Tutorial id="6" cond="always"><Step func="Delay" time="2"/><Next func="Record" tag="late"/></Tutorial>
              <Tutorial id="7" cond="always"><Step func="Delay" time="2"/><Next func="Record" tag="on time"/></Tutorial>
            </Script>)");
    ASSERT_NE(s_tutorialUI, nullptr);
    advance(1s);
    runner.SkipStep(0);
    passes();
    EXPECT_TRUE(runner.isTutorialDone(6));
    // About 2.5 seconds after the start, the dropped delay would have run out and recorded "late",
    // while the second has had only about 1.5 of its 2 seconds. One more second takes it past its
    // end.
    advance(1500ms);
    EXPECT_TRUE(recorder().started.empty());
    advance(1s);
    EXPECT_THAT(recorder().started, ElementsAre("on time"));
}

TEST_F(AnimationSteps, ClosingTheLastFileClosesTheOverlayAndGoesOn)
{
    play(R"(<Script><Tutorial id="8" cond="always">
              <Step func="LoadFile" file="ui/tutorial_talk.csb" id="1"/>
              <Next func="LoadFile" file="ui/tutorial_talk.csb" id="2"/>
              <Next func="ClosePlay" id="2" timeline="out"/>
              <Next func="Record" tag="one left"/>
              <Next func="ClosePlay" id="1"/>
              <Next func="Record" tag="none left"/>
            </Tutorial></Script>)");
    advance(1s);
    ASSERT_THAT(recorder().started, ElementsAre("one left"));
    ASSERT_NE(overlay(), nullptr);
    // The overlay must outlive its second file as long as the first is still loaded.
    EXPECT_EQ(overlay()->getFileCount(), 1U);

    finishRecordedStep();
    EXPECT_THAT(recorder().started, ElementsAre("one left", "none left"));
    // The overlay is gone by now, yet "none left" has started: the step must go on even though it
    // closed the dialog it worked on.
    EXPECT_EQ(overlay(), nullptr);
}

TEST_F(AnimationSteps, StepsWithoutTheirAttributesNeverGoOn)
{
    for (const char* step : {R"(<Step func="LoadFile"/>)", R"(<Step func="Delay"/>)"}) {
        const std::string script = std::string(R"(<Script><Tutorial id="9" cond="always">)") + step +
                                   R"(<Next func="Record"/></Tutorial></Script>)";
        // Both passes use id 9, so the runner must forget the first before it plays the second.
        runner.Reset();
        play(script.c_str());
        // A missing time must not count as a delay of zero, nor a missing file as one already
        // loaded: either would reach the marker within these 3 seconds.
        advance(3s);
        EXPECT_TRUE(recorder().started.empty()) << step;
    }
}

TEST_F(AnimationSteps, ADroppedStepsTapGoesOnWithNothing)
{
    CTutorialUI::showUI(true);
    // Tutorial 10 stops at a wait for a tap and is dropped there, which lets tutorial 11 start and
    // stop at its first marker.
    play(R"(<Script>
              <Tutorial id="10" cond="always" skip="1">
                <Step func="LoadFile" file="ui/tutorial_talk.csb"/><Next func="PlayFile" wait_for_touch="1"/>
                <Next func="Record" tag="never"/>
              </Tutorial>
              <Tutorial id="11" cond="always">
                <Step func="LoadFile" file="ui/tutorial_talk.csb"/><Next func="Record" tag="next tutorial"/>
                <Next func="Record" tag="after"/>
              </Tutorial>
            </Script>)");
    ASSERT_TRUE(overlay()->isTouchEnabled());
    runner.SkipStep(10);
    passes();
    ASSERT_THAT(recorder().started, ElementsAre("next tutorial"));
    EXPECT_FALSE(overlay()->isTouchEnabled());
    // `tap` would fail the test on an overlay that takes no touches, so this one goes to a bare
    // point of the screen. A wait left over from tutorial 10 would show as "never" or "after".
    tapOverlay();
    passes();
    EXPECT_THAT(recorder().started, ElementsAre("next tutorial"));
}

} // namespace
