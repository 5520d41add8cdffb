#include "Engine/widgets/Text.h"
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

#include <algorithm>
#include <gmock/gmock.h>
#include <string>
#include <utility>
#include <vector>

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

/// Whether the node draws anything: it and every node above it are shown, it has a size, and it is not wholly
/// transparent (as a card's flash is between two flashes).
bool drawsSomething(const engine::Node& node)
{
    for (const engine::Node* walk = &node; walk; walk = walk->getParent())
        if (!walk->isVisible())
            return false;
    return node.getContentSize().width > 0 && node.getContentSize().height > 0 && node.getDisplayedOpacity() > 0;
}

/// A new player whose tutorial is the first battle alone.
struct TutorialBattleJourney : TutorialPlay {
    using TutorialPlay::TutorialPlay;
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

/// A narrow phone (20:9, 768 x 1707 points), the harness's phone (16:9, 768 x 1366) and a tablet (3:4, 768 x 1024):
/// the shortest and tallest screens that the layouts are made for, and the one between. On the narrow phone the words
/// stand just above the player's cards, and on the tablet between the speed button and the cards, with less room on
/// either side than a blow moves the field: the words move with the field.
const ScreenShape kScreens[] = {
    {"NarrowPhone", SceneTest::kNarrowPhoneScreen},
    {"Phone", SceneTest::kPhoneScreen},
    {"Tablet", SceneTest::kTabletScreen},
};

/// The first battle on a screen of each shape.
struct TutorialBattleScreens : TutorialBattleJourney, testing::WithParamInterface<ScreenShape> {
    TutorialBattleScreens() : TutorialBattleJourney(Graphics::OnlyForShots, GetParam().pixels) {}
    static std::string shotName(const char* view) { return std::string("tutorial-3-") + view + "-" + GetParam().name; }
};

/// The sample script's first battle at the views it shows: held at Queen Isolde's cast, as a blow shakes the field
/// under the guide's words, while it plays on once released and over its result. The guide points at nothing in it; its
/// words and the skip button cover none of the cards, the round, the speed button, the result's stars or its
/// buttons, and nothing of the field or the result leaves the screen or its box.
TEST_P(TutorialBattleScreens, TheGuidesWordsKeepOffTheFieldAtEveryViewOfTheFirstBattle)
{
    enterBefore(3);
    ASSERT_TRUE(runUntil([] { return overlay() && overlay()->isTouchEnabled(); })) << "the guide never speaks";
    ASSERT_TRUE(video()->isHeld());
    ASSERT_TRUE(isOpen<SceneCSBUI>());
    const engine::Node& field = *SceneCSBUI::_getDialog();
    const engine::Rect screen({0, 0}, director().getWinSize());
    const auto pointsAtNothing = [](const std::string& where) {
        if (const CTutorialUI* shown = mask()) {
            EXPECT_EQ(shown->getFocusWidget(), nullptr) << where;
            EXPECT_EQ(shown->getEffectLayout(), nullptr) << where;
        }
    };
    // The guide's words and, once shown, the skip button stand apart from every drawn part of the named controls,
    // which stand on the screen.
    const auto guideOff = [&](const engine::Node& root, std::initializer_list<const char*> names,
                              const std::string& where) {
        std::vector<std::pair<const char*, engine::Rect>> guide;
        if (const engine::Node* bubble = overlay() ? overlay()->findDescendant("m_pLayerTalk") : nullptr;
            bubble && bubble->isVisible())
            guide.emplace_back("the words", onScreen(*bubble));
        if (const engine::Widget* skip = mask() ? mask()->getNextButton() : nullptr; skip && skip->isVisible())
            guide.emplace_back("the skip button", onScreen(*skip));
        for (const char* name : names) {
            engine::Node* control = root.findDescendant(name);
            ASSERT_NE(control, nullptr) << name;
            if (!control->isVisible())
                continue;
            control->forEachDescendant([&](engine::Node& part) {
                if (!drawsSomething(part))
                    return;
                for (const auto& [what, box] : guide) {
                    const engine::Rect shared = box.intersected(onScreen(part));
                    const float depth = shared.isEmpty() ? 0 : std::min(shared.size.width, shared.size.height);
                    EXPECT_TRUE(standApart(box, onScreen(part)))
                        << where << ": " << what << " cover " << part.getName() << " of " << name << " by " << depth;
                }
            });
        }
    };
    // At rest, every drawn part of the named controls stands on the screen.
    const auto inSight = [&](const engine::Node& root, std::initializer_list<const char*> names,
                             const std::string& where) {
        for (const char* name : names) {
            root.findDescendant(name)->forEachDescendant([&](engine::Node& part) {
                if (drawsSomething(part)) {
                    EXPECT_TRUE(standsInside(onScreen(part), screen))
                        << where << ": " << part.getName() << " of " << name << " leaves the screen";
                }
            });
        }
    };
    const std::initializer_list<const char*> kField = {"m_pPanelCardCell_1", "m_pNodeCard_1", "m_pPanelCardCell_2",
                                                       "m_pNodeCard_2",      "m_pPanelRound", "m_pButton_1"};

    // Held: the first round's cards come home and rest.
    for (int frame = 0; frame < 30 && !HasFailure(); ++frame) {
        pointsAtNothing("held");
        guideOff(field, kField, "held");
        step();
    }
    expectGuideClear("held");
    inSight(field, kField, "held");
    EXPECT_THAT(cutTexts(*scene()), testing::IsEmpty()) << "held";
    shot(shotName("held-at-rest"));

    // A blow shakes both sides' fields under the words, and the ground under them covers the screen all the while.
    const engine::Node& ground = *field.findDescendant("Image_31");
    const engine::Node& ownCards = *field.findDescendant("m_pNodeCard_1");
    const engine::Vec2 still = onScreen(ownCards).origin;
    const playback::PayloadStream blow;
    playback::writePayload(*blow.get(), playback::ShakePayload{.shakeId = 2});
    Core::EventManager::singleton()->sendEvent(Core::EventCategory(playback::kSceneID), playback::kShake, blow.get());
    bool shaken = false;
    for (int frame = 0; frame < 60; ++frame) {
        step();
        shaken = shaken || !isNear(onScreen(ownCards).origin, still, 0.5f);
        guideOff(field, kField, "shaken");
        EXPECT_TRUE(standsInside(screen, onScreen(ground))) << "the blow shows what lies beyond the ground";
        if (frame == 5)
            shot(shotName("held-shaken"));
    }
    EXPECT_TRUE(shaken) << "the blow shook nothing";
    EXPECT_TRUE(isNear(onScreen(ownCards).origin, still, 0.5f)) << "the field stays where the blow left it";

    // Released: the words go, and the field's own speed button takes a tap again while the battle plays on.
    tap(overlay());
    ASSERT_TRUE(runUntil([] { return !video()->isHeld() && overlay() == nullptr; })) << whereItStands();
    EXPECT_TRUE(isReachable(field.findDescendant("m_pButton_1"))) << "the tutorial holds the battle's buttons";
    const std::string result = text("tutorial_talk_result");
    bool playedShot = false;
    ASSERT_TRUE(runUntil([&] {
        pointsAtNothing("playing");
        // Once the result is up, the field lies under its card.
        if (!isOpen<CPveFightResult>())
            guideOff(field, kField, "playing");
        if (!playedShot && rounds.size() > 2) {
            shot(shotName("playing"));
            playedShot = true;
        }
        return overlay() && overlay()->isTouchEnabled() && shows(result);
    })) << "the result is not spoken of: "
        << whereItStands();

    // The result: its title, stars, conditions and buttons stay in sight beside the words and within the card.
    ASSERT_TRUE(isOpen<CPveFightResult>());
    ASSERT_TRUE(runUntil([] { return isShown("m_pButton_3"); }));
    advance(1s);
    pointsAtNothing("at the result");
    const engine::Node& card = *CPveFightResult::_getDialog();
    const engine::Node& frame = *card.findDescendant("m_pImageFrame");
    const std::initializer_list<const char*> kResult = {
        "Text_125",      "m_pPanelPveLight_1", "m_pPanelPveLight_2", "m_pPanelPveLight_3", "m_pTextStar_1",
        "m_pTextStar_2", "m_pTextStar_3",      "m_pButton_1",        "m_pButton_2",        "m_pButton_3"};
    guideOff(card, kResult, "at the result");
    expectGuideClear("at the result");
    inSight(card, kResult, "at the result");
    EXPECT_TRUE(standsInside(onScreen(frame), screen)) << "the card leaves the screen";
    EXPECT_THAT(cutTexts(card), testing::IsEmpty()) << "at the result";
    EXPECT_THAT(partsOutside(frame, frame), testing::IsEmpty()) << "at the result";
    shot(shotName("result-words"));
    tap(overlay());
    awaitDone(3);
}

/// The banner of each round's start slides in to the middle of the field and fades there, leaving the speed button
/// beside it to be seen and tapped at every frame, while the guide holds the battle and as it plays on to its end.
TEST_P(TutorialBattleScreens, TheRoundsBannerKeepsOffTheSpeedButton)
{
    enterBefore(3);
    int drawn = 0;
    const auto bannerOffSpeed = [&] {
        const SceneCSBUI* field = SceneCSBUI::_getDialog();
        const engine::Node* speed = field ? field->findDescendant("m_pButton_1") : nullptr;
        if (!speed || !drawsSomething(*speed))
            return;
        scene()->forEachDescendant([&](engine::Node& plate) {
            if (plate.getName() != "plate" || !drawsSomething(plate))
                return;
            if (++drawn == 30)
                shot(shotName("round-banner-fading"));
            EXPECT_TRUE(standApart(onScreen(plate), onScreen(*speed))) << "the round's banner covers the speed button";
            if (HasFailure() && drawn < 1000) {
                shot(shotName("round-banner-over-speed"));
                drawn += 1000;
            }
        });
    };
    ASSERT_TRUE(runUntil([&] {
        bannerOffSpeed();
        return overlay() && overlay()->isTouchEnabled();
    })) << "the guide never speaks";
    for (int frame = 0; frame < 90; ++frame) {
        step();
        bannerOffSpeed();
    }
    // The guide holds the battle before its first round: the rounds' banners come once it is let go.
    tap(overlay());
    ASSERT_TRUE(runUntil([&] {
        bannerOffSpeed();
        return isOpen<CPveFightResult>();
    })) << whereItStands();
    EXPECT_GT(drawn, 0) << "no round's banner was seen";
}

/// Every card on the field names its own hero under or over it, and no name stands on another's spot: cards of a full
/// row share a little of their width, never their place. Checked at every frame of the first battle, held and played.
TEST_P(TutorialBattleScreens, EachCardsNameStandsOnItsOwnCard)
{
    struct Label {
        std::string text;
        engine::Rect box;
    };
    int frames = 0;
    int checked = 0;
    // The first frame that fails is pictured and reported; the rest of the battle is played unchecked.
    const auto namesOnTheirCards = [&] {
        if (HasFailure())
            return;
        ++frames;
        std::vector<Label> labels;
        std::vector<Core::Dancer*> all;
        Core::DancerManager::singleton()->getAllDancers(all);
        for (Core::Dancer* dancer : all) {
            const int type = get(dancer, playback::prop::dancerType, -1);
            engine::Node* const root = get(dancer, playback::prop::rootNode, nullptr);
            if ((type != playback::kAttackerCard && type != playback::kDefenderCard) || root == nullptr)
                continue;
            const std::string own = video()->getPlayerName(dancer->getID());
            root->forEachDescendant([&](engine::Node& part) {
                if ((part.getName() != "m_pText_1" && part.getName() != "m_pText_2") || !drawsSomething(part))
                    return;
                const std::string shown = static_cast<engine::Text&>(part).getString();
                EXPECT_EQ(shown, own) << "a card shows another's name at frame " << frames;
                labels.push_back({shown, onScreen(part)});
            });
        }
        for (size_t a = 0; a < labels.size(); ++a)
            for (size_t b = a + 1; b < labels.size(); ++b) {
                const engine::Vec2 apart = labels[a].box.center() - labels[b].box.center();
                EXPECT_FALSE(std::abs(apart.x) < labels[a].box.size.width / 4 &&
                             std::abs(apart.y) < labels[a].box.size.height)
                    << labels[a].text << " and " << labels[b].text << " stand on one spot at frame " << frames;
            }
        checked += static_cast<int>(labels.size());
        if (HasFailure())
            shot(shotName("names-over-each-other"));
    };
    enterBefore(3);
    ASSERT_TRUE(runUntil([&] {
        namesOnTheirCards();
        return overlay() && overlay()->isTouchEnabled();
    })) << "the guide never speaks";
    for (int frame = 0; frame < 60; ++frame) {
        step();
        namesOnTheirCards();
    }
    tap(overlay());
    ASSERT_TRUE(runUntil([&] {
        namesOnTheirCards();
        return isOpen<CPveFightResult>();
    })) << whereItStands();
    EXPECT_GT(checked, 0) << "no card's name was seen";
}

INSTANTIATE_TEST_SUITE_P(Screens, TutorialBattleScreens, testing::ValuesIn(kScreens), ScreenShape::nameOf);

} // namespace

// The sample script's first battle, as a new player meets it at speed 1: the guide speaks within about a minute, of
// what stands on the field, and the fight ends within another minute. The battle is worked out on a thread of its own,
// for which each frame waits: the minutes are the game's own, the same on a busy machine as on a quiet one.
TEST_F(TutorialBattleJourney, TheSampleScriptsFirstBattleSpeaksWithinAMinuteAndEndsWithinAnother)
{
    constexpr int kFramesASecond = 30;
    enterBefore(3);
    int frames = 0;
    ASSERT_TRUE(runUntil([&] {
        ++frames;
        return overlay() && overlay()->isTouchEnabled();
    })) << "the guide never speaks";
    EXPECT_TRUE(shows(text("tutorial_talk_battle")));
    EXPECT_LE(frames, 70 * kFramesASecond) << "the guide's first words come " << frames / kFramesASecond << " s in";
    const int talk = frames;
    tap(overlay());
    ASSERT_TRUE(runUntil([&] {
        ++frames;
        return isOpen<CPveFightResult>();
    })) << "the battle never ends";
    EXPECT_LE(frames - talk, 60 * kFramesASecond) << "the fight goes on " << (frames - talk) / kFramesASecond << " s";
}

// The guide's words on the first battle bid the player watch Queen Isolde call down her Storm Ward: they come as she
// is about to, with the cast held until he taps, and no Storm Ward of hers is drawn before them.
TEST_F(TutorialBattleJourney, TheGuideBidsThePlayerWatchTheStormWardBeforeItComes)
{
    enterBefore(3);
    const std::string ward = text("skill_name_107");
    const auto wardShown = [&] { return std::ranges::count(visibleTexts(), ward) > 0; };
    bool early = false;
    ASSERT_TRUE(runUntil([&] {
        early = early || wardShown();
        return overlay() && overlay()->isTouchEnabled();
    })) << "the guide never speaks";
    ASSERT_TRUE(shows(text("tutorial_talk_battle")));
    EXPECT_FALSE(early) << "the Storm Ward was cast before the guide bade the player watch it";
    advance(2s);
    EXPECT_FALSE(wardShown()) << "the battle went on under the guide's words";
    tap(overlay());
    int frames = 0;
    ASSERT_TRUE(runUntil([&] { return ++frames > 90 || wardShown(); }));
    EXPECT_LE(frames, 90) << "no Storm Ward within 3 s of the tap";
    step(12);
    shot("tutorial-first-battle-storm-ward");
}

// The guide's words on the first battle's result speak of what its card shows: the game's own battle is fought on the
// device alone and brings no spoils, so the words promise none.
TEST_F(TutorialBattleJourney, TheWordsOnTheFirstBattlesResultPromiseNothingItsCardLacks)
{
    enterBefore(3);
    ASSERT_TRUE(runUntil([] { return overlay() && overlay()->isTouchEnabled(); })) << "the guide never speaks";
    tap(overlay());
    const std::string said = text("tutorial_talk_result");
    ASSERT_TRUE(runUntil([&] { return overlay() && overlay()->isTouchEnabled() && shows(said); }))
        << "the result is not spoken of: " << whereItStands();
    ASSERT_TRUE(isOpen<CPveFightResult>());
    shot("tutorial-first-battle-result-words");
    EXPECT_TRUE(shows(text("pve_result_no_rewards")));
    for (const char* promise : {"spoils", "reward", "loot", "plunder"})
        EXPECT_THAT(said, testing::Not(testing::HasSubstr(promise)));
}
