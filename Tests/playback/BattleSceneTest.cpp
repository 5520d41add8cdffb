#include "Engine/core/MissingResources.h"
#include "Engine/io/FileSystem.h"
#include "Engine/scene/Director.h"
#include "Engine/widgets/LoadingBar.h"
#include "Tests/support/game/BesideTheFight.h"
#include "Tests/support/game/UiTest.h"
#include "UI/hero/CardHeroInfo.h"
#include "base/core/DancerManager.h"
#include "base/core/EventManager.h"
#include "playback/components/CardNoteUI.h"
#include "playback/components/SceneCSBComponent.h"
#include "playback/components/SceneCSBUI.h"
#include "playback/events/PlaybackEvents.h"
#include "playback/stage/DancerManagerChannel.h"
#include "playback/stage/PlaybackProperties.h"
#include "playback/stage/VideoBattleManager.h"

#include <chrono>

using namespace playback;

namespace {

/// Plays shipped battles on screen through the whole playback, as a player watches them. The battle runs on its
/// worker thread, so the frames wait for it in real time; a video that does not end within some seconds hangs.
class BattleScene : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        Core::DancerManager::singleton();
        Core::EventManager::singleton()->addNamedChannel(kPlaybackChannelID, DancerManagerChannel::singleton());
        video()->onRegisterTutorialEvent(this, kShowResult, [this](const Core::DancerID&, Core::DataStream&) {
            ++m_results;
            return false;
        });
    }

    void TearDown() override
    {
        video()->exitPlay();
        video()->onUnregisterTutorialEvent(this, kShowResult);
        UiTest::TearDown();
    }

    static VideoBattleManager* video() { return VideoBattleManager::singleton(); }
    void beforeFrame() override { video()->update(0); }

    void play(const std::string& battle)
    {
        video()->setRecordText(engine::FileSystem::instance().read("battles/" + battle + ".json").value_or(""));
        video()->beginPlayVedio();
    }

    bool runUntil(const std::function<bool()>& done) { return besidethefight::stepUntil(*this, done); }

    static Core::Dancer* scene() { return Core::DancerManager::singleton()->getSceneDancer(); }
    static SceneCSBComponent* hud()
    {
        Core::Dancer* const dancer = Core::DancerManager::singleton()->doesDancerExist(kSceneID);
        return dancer ? dynamic_cast<SceneCSBComponent*>(dancer->getComponent(7)) : nullptr;
    }
    static int round() { return get(Core::DancerManager::singleton()->doesDancerExist(kSceneID), prop::round); }
    static size_t effectsShown()
    {
        const engine::Node* const layer = Core::DancerManager::singleton()->effectNode;
        return layer ? layer->getChildren().size() : 0;
    }
    static bool valueShown()
    {
        const engine::Node* const layer = Core::DancerManager::singleton()->effectNode;
        return layer != nullptr && layer->findDescendant("number") != nullptr;
    }
    /// The cards on the battlefield, in no particular order.
    static std::vector<Core::Dancer*> cards()
    {
        std::vector<Core::Dancer*> out;
        Core::DancerManager::singleton()->forEatchDancer([&](Core::Dancer* dancer) {
            const int type = get(dancer, prop::dancerType, -1);
            if ((type == kAttackerCard || type == kDefenderCard) && get(dancer, prop::rootNode) != nullptr)
                out.push_back(dancer);
        });
        return out;
    }

    int m_results = 0;
};

TEST_F(BattleScene, PlaysAFightFromItsStartToItsResult)
{
    play("duel");
    ASSERT_TRUE(runUntil([] { return round() >= 1; })) << "the rounds never start";
    step(10);
    shot("battle-round-banner");
    ASSERT_TRUE(runUntil([] { return round() >= 1 && !cards().empty(); })) << "the scene never starts";
    EXPECT_TRUE(isOpen<SceneCSBUI>());
    EXPECT_EQ(SceneCSBUI::_getDialog()->getName(), "card_play");
    shot("battle-start");

    // A number popping up over a card, as a blow lands.
    ASSERT_TRUE(runUntil([] { return cards().size() >= 2 && valueShown(); })) << "no value is ever shown";
    step(3);
    shot("battle-mid-round");

    ASSERT_TRUE(runUntil([this] { return m_results > 0 && !video()->isWorkerRunning(); })) << "the video hangs";
    EXPECT_EQ(m_results, 1);
    advance(1s);
    shot("battle-result");
}

TEST_F(BattleScene, APauseLetsThePlayerLookAtCardsAndBuffsThenSkipsAndSpeedsUp)
{
    play("melee");
    // The field takes taps again once the round's banner has gone.
    ASSERT_TRUE(runUntil([] { return round() >= 1 && !cards().empty() && isShown("m_pPanelRound"); }));
    tap("Panel_1");
    EXPECT_TRUE(video()->isHeld());
    EXPECT_TRUE(isShown("m_pPanelInteraction"));
    advance(2s);
    // The worker runs in real time beside the frames: a busy machine may take longer than the frames did to bring it
    // to its stop.
    ASSERT_TRUE(runUntil([] { return video()->isWorkerParked(); }));
    shot("battle-paused");

    // A card's picture opens the hero's battle card while paused.
    Core::Dancer* const card = cards().front();
    tap(get(card, prop::rootNode)->findDescendant("m_pImageHero"));
    ASSERT_TRUE(isOpen<CardHeroInfo>());
    shot("battle-card-detail");
    CardHeroInfo::closeUI();
    step(2);

    tap("m_pButton_4");
    EXPECT_FALSE(video()->isHeld());
    EXPECT_FALSE(isShown("m_pPanelInteraction"));

    // The speed steps go round.
    EXPECT_EQ(engine::Director::instance().getActionSpeed(), 1.0F);
    tap("m_pButton_1");
    EXPECT_EQ(engine::Director::instance().getActionSpeed(), 2.0F);
    EXPECT_EQ(video()->getAnimSpeed(), 2.0F);
    tap("m_pButton_1");
    tap("m_pButton_1");
    EXPECT_EQ(engine::Director::instance().getActionSpeed(), 1.0F);

    const int before = round();
    tap("Panel_1");
    tap("m_pButton_2");
    EXPECT_FALSE(video()->isHeld()) << "a jump goes on by itself";
    ASSERT_TRUE(runUntil([before] { return round() > before && isShown("m_pPanelRound"); }))
        << "the next round never comes";

    tap("Panel_1");
    tap("m_pButton_3");
    ASSERT_TRUE(runUntil([this] { return m_results > 0; })) << "closing shows no result";
}

} // namespace
