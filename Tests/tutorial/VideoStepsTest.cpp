/*
 * Plays tutorial scripts whose steps start, hold, resume and end a battle video, and checks when
 * each step lets the next one start. The recording step marks the progress: its tags tell how far
 * the runner has come. Some tests run a battle from a file and give its worker real time through
 * runUntil; others hand single events to the hooks with no battle at all. The fixture registers
 * hooks of its own beside the tutorial's, each keyed by an owner pointer and an event, and takes
 * them off in TearDown.
 */
#include "Tests/support/game/BesideTheFight.h"
#include "Tests/tutorial/TutorialScript.h"
#include "UI/framework/UIManager.h"
#include "UI/pve/CPveFightResult.h"
#include "app/screens/BattleLoadingUI.h"
#include "base/core/DancerManager.h"
#include "base/core/EventManager.h"
#include "data/pve/CPveManager.h"
#include "net/MessageSubject.h"
#include "net/messages/pve.h"
#include "playback/events/PlaybackEvents.h"
#include "playback/stage/DancerManagerChannel.h"
#include "playback/stage/VideoBattleManager.h"
#include "playback/stage/VideoSession.h"

#include <gmock/gmock.h>

#include <chrono>

namespace {

using namespace playback;
using testing::ElementsAre;

/// Runs tutorial scripts beside a real battle video, whose worker is a real thread.
struct VideoSteps : TutorialScript {
    void SetUp() override
    {
        TutorialScript::SetUp();
        Core::DancerManager::singleton();
        Core::EventManager::singleton()->addNamedChannel(kPlaybackChannelID, DancerManagerChannel::singleton());
        // Counts the rounds that start, however often a held start is asked about.
        video()->onRegisterTutorialEvent(this, kRoundStart, [this](const Core::DancerID& target, Core::DataStream& p) {
            const int round = readPayload<RoundStartPayload>(&p).round;
            // A held start comes by again with the same number, so a round is added only when it
            // differs from the last one: asks for 1, 1, 2, 2 leave {1, 2}. Starts aimed at a
            // target other than the scene are left out.
            if (target == kSceneID && (rounds.empty() || rounds.back() != round))
                rounds.push_back(round);
            // False means that this hook doesn't hold the event, so the counting leaves the
            // battle's course alone.
            return false;
        });
        video()->onRegisterTutorialEvent(this, kShowResult, [this](const Core::DancerID&, Core::DataStream&) {
            ++results;
            return false;
        });
    }
    // The hooks capture this fixture, so they have to be off before it is destroyed. The scene's
    // hook goes by the address of holdScene and is taken off here for every test, though a single
    // test registers it.
    void TearDown() override
    {
        video()->exitPlay();
        video()->onUnregisterTutorialEvent(this, kRoundStart);
        video()->onUnregisterTutorialEvent(this, kShowResult);
        video()->onUnregisterTutorialEvent(&holdScene, kCreateScene);
        TutorialScript::TearDown();
    }
    void beforeFrame() override { video()->update(0); }

    static VideoBattleManager* video() { return VideoBattleManager::singleton(); }

    /// Frames until `done`, with real time for the worker.
    bool runUntil(const std::function<bool()>& done) { return besidethefight::stepUntil(*this, done); }
    /// Asks the hooks about an event as the playback would, and answers whether they hold it.
    static bool offer(const Core::DancerID& target, VideoEvent event, Core::DataStream payload)
    {
        EventParams params{target, event, std::move(payload), 0};
        // The payload was moved into params, so each call needs a stream of its own, and what a
        // hook writes into it is lost to the caller.
        return video()->_checkTutorialFunc(params);
    }

    std::vector<int> rounds;
    int results = 0;
    /// While true, a hook of the test's own keeps the video's scene from being made.
    bool holdScene = false;
};

// The round hook and the pause stop the battle, and the recording step then keeps the tutorial
// from reaching ResumeVideoPlay until the test ends that step.
TEST_F(VideoSteps, ALocalBattleIsHeldAtTheStartOfItsSecondRoundAndReleased)
{
    play(R"(<Script><Tutorial id="1" cond="always">
              <Step func="PlayLocalBattleFile" file="battles/campaign.json"/>
              <Next func="VideoWaitInitDone"/>
              <Next func="PVERoundBegin" round="2"/>
              <Next func="PauseVideoPlay"/>
              <Next func="Record" tag="held"/>
              <Next func="ResumeVideoPlay"/>
              <Next func="WaitForPVEDone"/>
              <Next func="Record" tag="over"/>
            </Tutorial></Script>)");
    EXPECT_TRUE(isOpen<BattleLoadingUI>());
    ASSERT_TRUE(runUntil([this] { return !recorder().started.empty(); }));
    EXPECT_TRUE(video()->isHeld());
    // Held: the battle goes no further than the start of the second round.
    advance(3s);
    EXPECT_THAT(rounds, ElementsAre(1, 2));
    shot("tutorial-battle-held");

    finishRecordedStep();
    // Two rounds are on record during the hold, so a third entry proves that the battle went on
    // past it.
    ASSERT_TRUE(runUntil([this] { return rounds.size() > 2; }));
    EXPECT_FALSE(video()->isHeld());
}

// The script's skill number carries both id and level: 2003 is met by skill 2 at level 3. The
// first three casts each differ in one thing, the hero, the level or the skill, and none of them
// may be held.
TEST_F(VideoSteps, ASkillCastIsHeldOnlyForItsHeroAndSkill)
{
    play(R"(<Script><Tutorial id="2" cond="always">
              <Step func="CardCastSkill" skill="2003" hero="105"/><Next func="Record" tag="after"/>
            </Tutorial></Script>)");
    const auto cast = [](int skillId, int skillLevel) {
        CastSkillPayload payload;
        payload.skillId = skillId;
        payload.skillLevel = skillLevel;
        return makePayload(payload);
    };
    EXPECT_FALSE(offer({1, 104, 0}, kCastSkill, cast(2, 3)));
    EXPECT_FALSE(offer({1, 105, 0}, kCastSkill, cast(2, 4)));
    EXPECT_FALSE(offer({1, 105, 0}, kCastSkill, cast(20, 3)));
    passes();
    EXPECT_TRUE(recorder().started.empty());
    EXPECT_TRUE(offer({1, 105, 0}, kCastSkill, cast(2, 3)));
    // Asked again before a frame has passed, the hook still holds the cast: a match doesn't use it
    // up, and it goes only when the runner advances.
    EXPECT_TRUE(offer({1, 105, 0}, kCastSkill, cast(2, 3)));
    passes();
    EXPECT_THAT(recorder().started, ElementsAre("after"));
    // Cleared with its step: the cast goes on.
    EXPECT_FALSE(offer({1, 105, 0}, kCastSkill, cast(2, 3)));
}

TEST_F(VideoSteps, ARoundStartIsHeldOnlyWhenItIsTheScenesAndTheRoundNamed)
{
    play(R"(<Script><Tutorial id="3" cond="always">
              <Step func="PVERoundBegin" round="2"/><Next func="Record" tag="after"/>
            </Tutorial></Script>)");
    // The scene with round 1 and then a hero with round 2 are each half a match; target and round
    // have to fit together.
    EXPECT_FALSE(offer(kSceneID, kRoundStart, makePayload(RoundStartPayload{.round = 1})));
    EXPECT_FALSE(offer({1, 105, 0}, kRoundStart, makePayload(RoundStartPayload{.round = 2})));
    EXPECT_TRUE(offer(kSceneID, kRoundStart, makePayload(RoundStartPayload{.round = 2})));
    passes();
    EXPECT_THAT(recorder().started, ElementsAre("after"));
}

// LengthID has to be the stage of the battle played. The campaign file is stage 10204, as the
// guide's test below reads from getPVEID.
TEST_F(VideoSteps, TheResultOfTheStageNamedIsTakenOverAndEndsTheVideo)
{
    play(R"(<Script><Tutorial id="4" cond="always">
              <Step func="PlayLocalBattleFile" file="battles/campaign.json"/>
              <Next func="PVEBattleShowResult" LengthID="10204"/>
              <Next func="Record" tag="result"/>
            </Tutorial></Script>)");
    ASSERT_TRUE(runUntil([this] { return !recorder().started.empty(); }));
    // The record has gone, and with it the worker; the playback shows no result of its own.
    ASSERT_TRUE(runUntil([] { return !video()->isWorkerRunning() && video()->getBattle() == nullptr; }));
    // Ten more frames give a result that was still on its way the time to appear, so the checks
    // below don't pass merely by being early.
    step(10);
    EXPECT_EQ(video()->queuedEvents(), 0U);
    EXPECT_EQ(UIManager::singleton()->getMainLayer()->getChildByName("card_reward_win"), nullptr);
}

TEST_F(VideoSteps, TheResultOfAnotherStagePassesUnchanged)
{
    play(R"(<Script><Tutorial id="5" cond="always">
              <Step func="PVEBattleShowResult" LengthID="10101"/><Next func="Record" tag="never"/>
            </Tutorial></Script>)");
    Core::DataStream payload = makePayload(ShowResultPayload{.queued = 1});
    EventParams params{kPlaybackChannelID, kShowResult, payload, 0};
    EXPECT_FALSE(video()->_checkTutorialFunc(params));
    // A hook that doesn't take the result over has to leave the payload alone too: queued went in
    // as 1 and is still 1.
    EXPECT_EQ(readPayload<ShowResultPayload>(&params.payload).queued, 1);
    passes();
    EXPECT_TRUE(recorder().started.empty());
}

// No battle is started, so the waiting step has nothing to wait for and the pause is undone by the
// resume after it.
TEST_F(VideoSteps, PlainVideoStepsGoOnAtOnce)
{
    play(R"(<Script><Tutorial id="6" cond="always">
              <Step func="EnablePVEAutoNext"/><Next func="WaitForPVEDone"/><Next func="PauseVideoPlay"/>
              <Next func="ResumeVideoPlay"/><Next func="ExitPVEBattlePlay"/>
              <Next func="Record" tag="after"/>
            </Tutorial></Script>)");
    // Leaving the video draws the clouds of a scene change, which the next step waits out.
    advance(5s);
    EXPECT_THAT(recorder().started, ElementsAre("after"));
    EXPECT_FALSE(video()->isHeld());
}

// The stage counts as passed before the guide begins, and that must not end the guide. It has to
// wait through two gaps, first while the loading screen is open and then while the scene is still
// missing, before it starts its AtCardPlay step.
TEST_F(VideoSteps, AStagesGuideWaitsThroughItsBattlesLoadingForTheBattleAndItsResult)
{
    // The server passes the stage as it answers the fight, before anything of the battle shows.
    CPveManager& campaign = *CPveManager::singleton();
    CMSG_SYN_ONE_PVE passed;
    passed.stageId = 10204;
    passed.attackCount = 1;
    MessageSubject::singleton()->dispatch(passed.toFrame().data());
    ASSERT_TRUE(campaign.isPassPoint(10204));
    // The scene's making is held until the test lets it go, as a slow worker would hold it.
    holdScene = true;
    // The hook reads the flag each time it is asked, so clearing holdScene is enough to let the
    // scene be made.
    video()->onRegisterTutorialEvent(&holdScene, kCreateScene,
                                     [this](const Core::DancerID&, Core::DataStream&) { return holdScene; });
    play(R"(<Script><Tutorial id="7" cond="always">
              <Step func="PlayLocalBattleFile" file="battles/campaign.json"/>
              <Next func="DoPVEGuide" pveid="10204"><AtCardPlay func="Record" tag="battle"/></Next>
              <Next func="Record" tag="after"/>
            </Tutorial></Script>)");
    ASSERT_TRUE(runUntil([] { return video()->getPVEID() == 10204; }));
    passes();
    EXPECT_TRUE(isOpen<BattleLoadingUI>());
    EXPECT_TRUE(recorder().started.empty()) << "the guide ends on the stage's pass while its battle loads";
    // The loading screen goes before the scene has been made.
    ASSERT_TRUE(runUntil([this] { return !isOpen<BattleLoadingUI>(); }));
    passes();
    ASSERT_EQ(UIManager::singleton()->getMainLayer()->getChildByName("card_play"), nullptr);
    EXPECT_TRUE(recorder().started.empty()) << "the guide ends on the stage's pass before its battle shows";

    holdScene = false;
    ASSERT_TRUE(runUntil([] { return !recorder().started.empty(); }));
    EXPECT_THAT(recorder().started, ElementsAre("battle"));
    ASSERT_NE(UIManager::singleton()->getMainLayer()->getChildByName("card_play"), nullptr);
    finishRecordedStep();
    passes();
    // The end of the inner step isn't the end of the guide: "after" may not be on record until a
    // result shows.
    EXPECT_THAT(recorder().started, ElementsAre("battle"));
    // The result is opened by hand, which spares the test from playing the battle to its end.
    CPveFightResult::showUI(false, {.kind = CPveFightResult::Kind::FirstClear, .done = {}, .replay = {}});
    passes();
    EXPECT_THAT(recorder().started, ElementsAre("battle", "after"));
}

} // namespace
