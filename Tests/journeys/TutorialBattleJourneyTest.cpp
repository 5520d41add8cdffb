#include "Tests/support/game/TutorialPlay.h"
#include "UI/pve/CPveFightResult.h"
#include "app/audio/AudioManager.h"
#include "base/core/DancerManager.h"
#include "base/core/EventManager.h"
#include "net/messages/tutorial.h"
#include "playback/components/SceneCSBUI.h"
#include "playback/events/PayloadStream.h"
#include "playback/events/PlaybackEvents.h"
#include "playback/stage/DancerManagerChannel.h"
#include "playback/stage/PlaybackProperties.h"
#include "playback/stage/VideoBattleManager.h"
#include "tutorial/CTutorialManager.h"
#include "tutorial/CTutorialOverlay.h"
#include "tutorial/CTutorialUI.h"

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

/// The sample script's first battle at the views it shows: held at its second round, as a blow shakes the field under
/// the guide's words, while it plays on once released and over its result. The guide points at nothing in it, and
/// its words cover none of the cards, the round, the speed button, the result's stars or its buttons.
TEST_F(TutorialBattleJourney, TheGuidesWordsKeepOffTheFieldAtEveryViewOfTheFirstBattle)
{
    enterBefore(3);
    ASSERT_TRUE(runUntil([] { return overlay() && overlay()->isTouchEnabled(); })) << "the guide never speaks";
    ASSERT_TRUE(video()->isHeld());
    ASSERT_TRUE(isOpen<SceneCSBUI>());
    const engine::Node& field = *SceneCSBUI::_getDialog();
    const auto pointsAtNothing = [](const std::string& where) {
        if (const CTutorialUI* shown = mask()) {
            EXPECT_EQ(shown->getFocusWidget(), nullptr) << where;
            EXPECT_EQ(shown->getEffectLayout(), nullptr) << where;
        }
    };
    const auto wordsOff = [](const engine::Node& root, std::initializer_list<const char*> names,
                             const std::string& where) {
        const engine::Node* bubble = overlay() ? overlay()->findDescendant("m_pLayerTalk") : nullptr;
        if (bubble == nullptr || !bubble->isVisible())
            return;
        for (const char* name : names) {
            engine::Node* control = root.findDescendant(name);
            ASSERT_NE(control, nullptr) << name;
            if (!control->isVisible())
                continue;
            control->forEachDescendant([&](engine::Node& part) {
                if (part.isVisible() && part.getContentSize().width > 0 && part.getContentSize().height > 0) {
                    EXPECT_TRUE(standApart(onScreen(*bubble), onScreen(part)))
                        << where << ": the words cover " << part.getName() << " of " << name;
                }
            });
        }
    };
    const std::initializer_list<const char*> kField = {"m_pPanelCardCell_1", "m_pNodeCard_1", "m_pPanelCardCell_2",
                                                       "m_pNodeCard_2",      "m_pPanelRound", "m_pButton_1"};

    // Held: the first round's cards come home and rest.
    for (int frame = 0; frame < 30 && !HasFailure(); ++frame) {
        pointsAtNothing("held");
        wordsOff(field, kField, "held");
        step();
    }
    shot("tutorial-3-held-at-rest");

    // A blow shakes both sides' fields under the words.
    const engine::Node& ownCards = *field.findDescendant("m_pNodeCard_1");
    const engine::Vec2 still = onScreen(ownCards).origin;
    const playback::PayloadStream blow;
    playback::writePayload(*blow.get(), playback::ShakePayload{.shakeId = 2});
    Core::EventManager::singleton()->sendEvent(Core::EventCategory(playback::kSceneID), playback::kShake, blow.get());
    bool shaken = false;
    for (int frame = 0; frame < 60 && !HasFailure(); ++frame) {
        step();
        shaken = shaken || !isNear(onScreen(ownCards).origin, still, 0.5f);
        wordsOff(field, kField, "shaken");
        if (frame == 5)
            shot("tutorial-3-held-shaken");
    }
    EXPECT_TRUE(shaken) << "the blow shook nothing";
    EXPECT_TRUE(isNear(onScreen(ownCards).origin, still, 0.5f)) << "the field stays where the blow left it";

    // Released: the words go, and the field's own speed button takes a tap again while the battle plays on.
    tap(overlay());
    ASSERT_TRUE(runUntil([] { return !video()->isHeld() && overlay() == nullptr; })) << whereItStands();
    EXPECT_TRUE(isReachable(field.findDescendant("m_pButton_1"))) << "the tutorial holds the battle's buttons";
    const std::string result = text("tutorial_talk_result");
    ASSERT_TRUE(runUntil([&] {
        pointsAtNothing("playing");
        wordsOff(field, kField, "playing");
        return overlay() && overlay()->isTouchEnabled() && shows(result);
    })) << "the result is not spoken of: "
        << whereItStands();

    // The result: its title, stars and buttons stay in sight beside the words.
    ASSERT_TRUE(isOpen<CPveFightResult>());
    ASSERT_TRUE(runUntil([] { return isShown("m_pButton_3"); }));
    advance(1s);
    pointsAtNothing("at the result");
    wordsOff(*CPveFightResult::_getDialog(),
             {"Text_125", "m_pPanelPveLight_1", "m_pPanelPveLight_2", "m_pPanelPveLight_3", "m_pTextStar_1",
              "m_pTextStar_2", "m_pTextStar_3", "m_pButton_1", "m_pButton_2", "m_pButton_3"},
             "at the result");
    shot("tutorial-3-result-words");
    tap(overlay());
    awaitDone(3);
}

} // namespace
