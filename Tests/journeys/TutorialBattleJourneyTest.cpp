#include "Tests/support/game/TutorialPlay.h"
#include "app/audio/AudioManager.h"
#include "base/core/DancerManager.h"
#include "net/messages/tutorial.h"
#include "playback/events/PlaybackEvents.h"
#include "playback/stage/DancerManagerChannel.h"
#include "playback/stage/PlaybackProperties.h"
#include "playback/stage/VideoBattleManager.h"
#include "tutorial/CTutorialManager.h"
#include "tutorial/CTutorialOverlay.h"

#include <string>

namespace {

/// The tutorial's first battle, played from a battle file of the game's own: it stops as its second round begins
/// while the guide explains it, and goes on with a tap.
std::string firstBattleScript(const std::string& file)
{
    return R"(<Script>
  <Tutorial id="5001" cond="!false">
    <Step func="PlayLocalBattleFile" file=")" +
           file + R"("/>
    <Next func="VideoWaitInitDone"/>
    <Next func="PVERoundBegin" round="2"/>
    <Next func="PauseVideoPlay"/>
    <Next func="LoadFile" file="ui/tutorial_talk.csb"/>
    <Next func="Delay" time="0.5"/>
    <Next func="PlayFile" timeline="talk" wait_for_touch="1">
      <SetText ctrl="m_pTextTalk" tid="tutorial_talk_round"/>
    </Next>
    <Next func="ClosePlay" timeline="out"/>
    <Next func="ResumeVideoPlay"/>
    <Next func="WaitForPVEDone"/>
  </Tutorial>
</Script>)";
}

/// A campaign record's battle.
const std::string kFirstBattle = firstBattleScript("battles/campaign.json");
/// The sample script's battle, in which each side plays a cast trump in the first round.
const std::string kMeleeBattle = firstBattleScript("battles/melee.json");

/// The cells of a side's cast trump that stand on the field without a card; 0 when the trump is not on the field.
int emptyCastTrumpCells(const Core::DancerID& trump)
{
    const Core::Dancer* const dancer = Core::DancerManager::singleton()->doesDancerExist(trump);
    const engine::Node* const panel = dancer != nullptr ? get(dancer, playback::prop::rootNode) : nullptr;
    if (panel == nullptr || panel->getParent() == nullptr)
        return 0;
    int empty = 0;
    for (const char* cell : {"m_pNodeCardcell_1", "m_pNodeCardcell_2", "m_pNodeCardcell_3"}) {
        const engine::Node* const node = panel->findDescendant(cell);
        empty += node != nullptr && node->getChildren().empty() ? 1 : 0;
    }
    return empty;
}

/// A new player whose tutorial is the first battle alone.
struct TutorialBattleJourney : TutorialPlay {
    void enterWithScript(const char* script)
    {
        setSwitches("<VideoOfferShowFlag>1</VideoOfferShowFlag>");
        CTutorialManager::singleton()->useScript(script);
        enterCity();
        countResults();
        rounds.clear();
        video()->onRegisterTutorialEvent(this, playback::kRoundStart, [this](const auto&, Core::DataStream& payload) {
            const int round = playback::readPayload<playback::RoundStartPayload>(&payload).round;
            if (rounds.empty() || rounds.back() != round)
                rounds.push_back(round);
            return false;
        });
    }
    void TearDown() override
    {
        video()->onUnregisterTutorialEvent(this, playback::kRoundStart);
        VideoJourney::TearDown();
    }

    std::vector<int> rounds;
};

TEST_F(TutorialBattleJourney, TheFirstBattleStopsAtItsSecondRoundWhileTheGuideSpeaks)
{
    enterWithScript(kFirstBattle.c_str());
    ASSERT_TRUE(runUntil([] { return overlay() && overlay()->isTouchEnabled(); })) << "the guide never speaks";
    EXPECT_TRUE(video()->isHeld());
    advance(2s);
    EXPECT_EQ(rounds, std::vector<int>({1, 2}));
    EXPECT_TRUE(shows(text("tutorial_talk_round")));
    shot("tutorial-first-battle-held");

    tap(overlay());
    ASSERT_TRUE(runUntil([this] { return rounds.size() > 2; })) << "the battle stays held";
    EXPECT_FALSE(video()->isHeld());
    EXPECT_EQ(overlay(), nullptr);

    ASSERT_TRUE(playedToTheEnd(1)) << "the video hangs";
    // The result's done button leaves the video.
    DancerManagerChannel::singleton()->onEvent(playback::kExitVideo, nullptr);
    ASSERT_TRUE(runUntil([this] { return server.count<CMSG_COMPLETE_GUIDE_REQUEST>() > 0; }));
    EXPECT_EQ(server.last<CMSG_COMPLETE_GUIDE_REQUEST>().guideId, 5001);
    EXPECT_EQ(server.last<CMSG_COMPLETE_GUIDE_REQUEST>().isSkip, 0);
}

TEST_F(TutorialBattleJourney, ACastTrumpLeavesTheFieldWithTheCardsOfItsStep)
{
    enterWithScript(kMeleeBattle.c_str());
    bool played[2] = {false, false};
    ASSERT_TRUE(runUntil([&] {
        played[0] = played[0] || Core::DancerManager::singleton()->doesDancerExist(playback::kAttackerCastTrumpID);
        played[1] = played[1] || Core::DancerManager::singleton()->doesDancerExist(playback::kDefenderCastTrumpID);
        return overlay() && overlay()->isTouchEnabled();
    })) << "the guide never speaks";
    ASSERT_TRUE(played[0] && played[1]) << "the first round plays a cast trump for each side";
    // The first round's steps are over: neither panel stands there empty or with a card that went back.
    EXPECT_EQ(emptyCastTrumpCells(playback::kAttackerCastTrumpID), 0);
    EXPECT_EQ(emptyCastTrumpCells(playback::kDefenderCastTrumpID), 0);
    shot("tutorial-first-battle-cast-trumps-gone");

    tap(overlay());
    ASSERT_TRUE(playedToTheEnd(1)) << "the video hangs";
    EXPECT_EQ(emptyCastTrumpCells(playback::kAttackerCastTrumpID), 0);
    EXPECT_EQ(emptyCastTrumpCells(playback::kDefenderCastTrumpID), 0);
}

TEST_F(TutorialBattleJourney, WaitsForTheCityThatIsShownAlreadyGoOnAtOnce)
{
    enterWithScript(R"(<Script><Tutorial id="5002" cond="!false">
        <Step func="WaitForEnterCity"/><Next func="WaitForUI" ui="bag,maincity"/><Next func="WaitForUIClose" ui="bag"/>
        <Next func="CloseCityMenu"/><Next func="BGM"/>
      </Tutorial></Script>)");
    ASSERT_TRUE(runUntil([this] { return server.count<CMSG_COMPLETE_GUIDE_REQUEST>() > 0; })) << "a wait stalls";
    EXPECT_EQ(server.last<CMSG_COMPLETE_GUIDE_REQUEST>().guideId, 5002);
    // A tune without an id stops the music.
    EXPECT_EQ(AudioManager::singleton()->getCurrentMusicId(), 0);
}

} // namespace
