#include "playback/stage/VideoBattleManager.h"
#include "Engine/io/FileSystem.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "Tests/support/TestFiles.h"
#include "Tests/support/game/BesideTheFight.h"
#include "Tests/support/game/UiTest.h"
#include "UI/framework/effects/IEffect.h"
#include "app/screens/BattleLoadingUI.h"
#include "base/SSString.h"
#include "base/core/DancerManager.h"
#include "base/core/EventManager.h"
#include "battle/fight/CBattle.h"
#include "battle/record/BattleRecordPlayer.h"
#include "battle/units/CFightSide.h"
#include "playback/components/SceneCSBComponent.h"
#include "playback/events/PayloadStream.h"
#include "playback/events/PlaybackEvents.h"
#include "playback/events/ShowReport.h"
#include "playback/stage/DancerManagerChannel.h"
#include "playback/stage/PlaybackStage.h"
#include "playback/stage/VideoSession.h"
#include "playback/worker/BattleInterface.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <thread>

using namespace playback;

namespace {

/// Plays battles through the manager and the channel, with the frames on the virtual clock. The worker is a real
/// thread, so a frame may come before it has queued its batch; a video that has not ended within a few seconds of
/// real time hangs.
class Video : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        Core::DancerManager::singleton();
        Core::EventManager::singleton()->addNamedChannel(kPlaybackChannelID, DancerManagerChannel::singleton());
        manager()->onRegisterTutorialEvent(this, kShowResult, [this](const Core::DancerID&, Core::DataStream&) {
            ++m_results;
            return false;
        });
        manager()->onRegisterTutorialEvent(this, kRoundStart, [this](const Core::DancerID&, Core::DataStream& p) {
            m_rounds.push_back(readPayload<RoundStartPayload>(&p).round);
            if (m_pauseAtRound == m_rounds.back())
                manager()->onSetPush(true);
            return false;
        });
    }

    /// No worker may outlive the test's tables.
    /// Hooks are the owner's to remove: the next test in the process must not meet this one's.
    void TearDown() override
    {
        manager()->exitPlay();
        manager()->onUnregisterTutorialEvent(this, kShowResult);
        manager()->onUnregisterTutorialEvent(this, kRoundStart);
        UiTest::TearDown();
    }

    static VideoBattleManager* manager() { return VideoBattleManager::singleton(); }

    void beforeFrame() override { manager()->update(0); }

    static std::string record(const std::string& name)
    {
        return engine::FileSystem::instance().read("battles/" + name + ".json").value_or("");
    }

    /// Frames until `done`, giving the worker real time to reach each wait: a busy machine plays a long battle
    /// slowly, but a lost event never ends.
    bool runUntil(const std::function<bool()>& done) { return besidethefight::stepUntil(*this, done); }

    bool playToEnd(const std::string& name)
    {
        m_results = 0;
        m_rounds.clear();
        manager()->setRecordText(record(name));
        manager()->beginPlayVedio();
        return runUntil([this] { return m_results > 0 && !manager()->isWorkerRunning(); });
    }

    int m_results = 0;
    int m_pauseAtRound = 0;
    std::vector<int> m_rounds;
};

TEST_F(Video, EverySampleBattlePlaysToItsResult)
{
    const std::vector<std::string> records = TestFiles::sampleRecords();
    ASSERT_GE(records.size(), 4U);
    for (const std::string& name : records) {
        ASSERT_TRUE(playToEnd(name)) << name << " hangs";
        EXPECT_EQ(m_results, 1) << name;
        ASSERT_FALSE(m_rounds.empty()) << name;
        EXPECT_EQ(m_rounds.back(), static_cast<int>(m_rounds.size())) << name;
    }
}

TEST_F(Video, ShowsOneEventAFrameAndOnlyWhileTheWorkerWaits)
{
    manager()->setRecordText(record("duel"));
    manager()->beginPlayVedio();
    // Without frames, the worker stops after its first batch, the enter event alone.
    // A batch is ready once the worker waits for it.
    const auto queuedSoon = [](size_t count) {
        const auto ready = [count] { return manager()->isWorkerWaiting() && manager()->queuedEvents() == count; };
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!ready() && std::chrono::steady_clock::now() < end)
            std::this_thread::yield();
        return ready();
    };
    ASSERT_TRUE(queuedSoon(1));
    manager()->update(0);
    ASSERT_TRUE(queuedSoon(5));
    manager()->update(0);
    EXPECT_EQ(manager()->queuedEvents(), 4U);
}

TEST_F(Video, APauseHoldsTheVideoUntilItResumes)
{
    manager()->setRecordText(record("duel"));
    manager()->beginPlayVedio();
    ASSERT_TRUE(runUntil([this] { return !m_rounds.empty(); }));
    manager()->onSetPush(true);
    // The worker may still be queuing the batch that the pause came in.
    ASSERT_TRUE(runUntil([] { return manager()->isWorkerWaiting(); }));
    const size_t held = manager()->queuedEvents();
    for (int i = 0; i < 30; ++i)
        step();
    EXPECT_EQ(manager()->queuedEvents(), held);
    EXPECT_EQ(m_rounds.size(), 1U);
    manager()->onSetPush(false);
    ASSERT_TRUE(runUntil([this] { return m_results > 0 && !manager()->isWorkerRunning(); }));
}

TEST_F(Video, TutorialHooksAreAskedInTheOrderTheyCame)
{
    std::array<int, 3> owners{};
    std::vector<int> asked;
    for (const int index : {2, 0, 1})
        manager()->onRegisterTutorialEvent(&owners[index], kFightStart, [&asked, index](const auto&, auto&) {
            asked.push_back(index);
            return false;
        });
    // Registering again keeps the place.
    manager()->onRegisterTutorialEvent(&owners[2], kFightStart, [&asked](const auto&, auto&) {
        asked.push_back(20);
        return false;
    });
    EventParams params{kSceneID, kFightStart, Core::DataStream(), 0};
    EXPECT_FALSE(manager()->_checkTutorialFunc(params));
    EXPECT_THAT(asked, testing::ElementsAre(20, 0, 1));
    for (int& owner : owners)
        manager()->onUnregisterTutorialEvent(&owner, kFightStart);
}

TEST_F(Video, WhatAHoldingHookPutsOffRunsAfterItsFrame)
{
    // A hook that holds the first round and lets the record go, as the tutorial does with a result.
    int hooked = 0;
    manager()->onRegisterTutorialEvent(&hooked, kRoundStart, [&hooked](const auto&, auto&) {
        if (hooked++ == 0)
            manager()->onExitPlay();
        return true;
    });
    manager()->setRecordText(record("duel"));
    manager()->beginPlayVedio();
    ASSERT_TRUE(runUntil([&hooked] { return hooked > 0; }));
    step();
    EXPECT_EQ(manager()->getBattle(), nullptr);
    EXPECT_FALSE(manager()->isWorkerRunning());
    manager()->onUnregisterTutorialEvent(&hooked, kRoundStart);
}

TEST_F(Video, AHookThatDropsTheBatchItIsShownInLetsTheVideoGoOnToItsResult)
{
    // A hook that drops the batch while it hears the first round's banner, letting the banner through or holding it,
    // leaves the queue whole: the batch goes once the frame's event has been handled, and the worker goes on.
    for (const bool holds : {false, true}) {
        SCOPED_TRACE(holds ? "holding" : "letting through");
        int dropped = 0;
        manager()->onRegisterTutorialEvent(&dropped, kRoundStart, [&](const auto&, auto&) {
            if (dropped++ > 0)
                return false;
            manager()->onEndProgress();
            return holds;
        });
        m_results = 0;
        m_rounds.clear();
        manager()->setRecordText(record("melee"));
        manager()->beginPlayVedio();
        ASSERT_TRUE(runUntil([&dropped] { return dropped > 0; }));
        EXPECT_LT(manager()->queuedEvents(), 100U) << "a queue emptied under the event it was handling";
        ASSERT_TRUE(runUntil([this] { return m_results > 0 && !manager()->isWorkerRunning(); }));
        EXPECT_EQ(m_results, 1);
        EXPECT_EQ(m_rounds.back(), static_cast<int>(m_rounds.size())) << "a later round's banner went";
        manager()->onUnregisterTutorialEvent(&dropped, kRoundStart);
    }
}

TEST_F(Video, AJumpFromThePauseGoesOnAndAJumpPastTheEndStillShowsTheResult)
{
    // Paused as the round banner is shown, the last of its batch: the worker is left waiting with nothing to show,
    // and the jump alone must wake it.
    m_pauseAtRound = 1;
    manager()->setRecordText(record("melee"));
    manager()->beginPlayVedio();
    ASSERT_TRUE(runUntil([this] { return !m_rounds.empty(); }));
    for (int i = 0; i < 10; ++i)
        step();
    EXPECT_EQ(manager()->queuedEvents(), 0U);
    EXPECT_TRUE(manager()->isHeld());
    EXPECT_FALSE(manager()->JumpToRound(1)); // not ahead
    EXPECT_TRUE(manager()->JumpToRound(2));
    EXPECT_FALSE(manager()->isHeld());
    ASSERT_TRUE(runUntil([this] { return m_rounds.size() >= 2; }));
    EXPECT_EQ(m_rounds, (std::vector<int>{1, 2}));
    EXPECT_TRUE(manager()->JumpToRound(40));
    ASSERT_TRUE(runUntil([this] { return m_results > 0 && !manager()->isWorkerRunning(); }));
}

// Paused as the battle's result waits to be shown, the player taps the next round: the battle has ended, and the jump
// emptied the queue with the result in it, which left the video on a field that never ended. It is refused, and the
// result shows once the video resumes.
TEST_F(Video, AJumpAskedAsTheResultWaitsIsRefusedAndTheResultShows)
{
    int held = 0;
    manager()->onRegisterTutorialEvent(&held, kShowResult, [&held](const Core::DancerID&, Core::DataStream&) {
        if (held++ > 0)
            return false;
        manager()->onSetPush(true);
        return true;
    });
    manager()->setRecordText(record("melee"));
    manager()->beginPlayVedio();
    ASSERT_TRUE(runUntil([&held] { return held > 0; }));
    for (int i = 0; i < 10; ++i)
        step();
    ASSERT_TRUE(manager()->isHeld());
    ASSERT_EQ(manager()->queuedEvents(), 1U);
    EXPECT_FALSE(manager()->JumpToRound(m_rounds.back() + 1));
    manager()->onSetPush(false);
    EXPECT_TRUE(runUntil([&held] { return held > 1 && !manager()->isWorkerRunning(); })) << "the result never shows";
    manager()->onUnregisterTutorialEvent(&held, kShowResult);
}

TEST_F(Video, AStopOrARestartInTheMiddleEndsTheWorkerAndANewVideoStartsClean)
{
    manager()->setRecordText(record("siege"));
    manager()->beginPlayVedio();
    ASSERT_TRUE(runUntil([this] { return !m_rounds.empty(); }));
    manager()->onStopPlay();
    ASSERT_TRUE(runUntil([] { return !manager()->isWorkerRunning(); }));
    EXPECT_EQ(m_results, 0);

    // A new start while a worker still runs its battle waits for it first.
    manager()->beginPlayVedio();
    ASSERT_TRUE(runUntil([this] { return !m_rounds.empty(); }));
    manager()->beginPlayVedio();
    ASSERT_TRUE(runUntil([this] { return m_results > 0 && !manager()->isWorkerRunning(); }));

    m_results = 0;
    manager()->beginPlayVedio();
    ASSERT_TRUE(runUntil([] { return manager()->queuedEvents() > 0; }));
    manager()->OnGameReloaded();
    EXPECT_FALSE(manager()->isWorkerRunning());
    EXPECT_EQ(manager()->getBattle(), nullptr);
}

// A fallen card fades out over a few frames and leaves the field at the end of its fade. A stop (the close button)
// that comes during the fade lets the worker fight on to the end, so the card's leaving may meet a running worker:
// its side must not be formed anew from the battle then. The stopped worker takes no lock on its way to the end, so
// the cards leave at once after the stop, video after video, until one of them has met it running.
TEST_F(Video, ACardThatLeavesAfterAStopLeavesTheRunningBattleAlone)
{
    bool stopped = false;
    int metRunning = 0;
    manager()->onRegisterTutorialEvent(&stopped, kRoundStart, [&](const auto&, auto&) {
        if (stopped)
            return false;
        stopped = true;
        manager()->onStopPlay();
        metRunning += manager()->isWorkerParked() ? 0 : 1;
        for (const int32_t side : {kAttackerCard, kDefenderCard})
            sendEvent<kDancerClearup>(kPlaybackChannelID, DancerClearupPayload{{}, side});
        return false;
    });
    manager()->setRecordText(record("siege"));
    for (int video = 0; video < 50 && metRunning == 0; ++video) {
        stopped = false;
        manager()->beginPlayVedio();
        ASSERT_TRUE(runUntil([&stopped] { return stopped; }));
        ASSERT_TRUE(runUntil([] { return !manager()->isWorkerRunning(); }));
        EXPECT_NE(manager()->getBattle(), nullptr);
    }
    EXPECT_GT(metRunning, 0) << "no card left while the worker still fought";
    manager()->onUnregisterTutorialEvent(&stopped, kRoundStart);
}

TEST_F(Video, AReplayPlaysOnTheStageBeforeItAndAReleaseInTheMiddleLeavesNothingOfTheVideo)
{
    Core::DancerManager& dancers = *Core::DancerManager::singleton();
    const auto actors = [&dancers] {
        std::vector<Core::DancerID> ids;
        dancers.getAllDancersID(ids);
        return ids.size();
    };
    manager()->setRecordText(record("siege"));
    manager()->beginPlayVedio();
    ASSERT_TRUE(runUntil([this] { return !m_rounds.empty(); }));
    const Core::Dancer* const scene = dancers.doesDancerExist(kSceneID);
    ASSERT_NE(scene, nullptr);

    // Started again in the middle, as the result's replay does, the video plays on the same scene.
    m_rounds.clear();
    manager()->beginPlayVedio();
    EXPECT_EQ(dancers.doesDancerExist(kSceneID), scene);
    ASSERT_TRUE(runUntil([this] { return !m_rounds.empty() && manager()->queuedEvents() > 0; }));
    ASSERT_TRUE(manager()->isWorkerRunning());
    ASSERT_GT(actors(), 1U);

    // Released in the middle of a batch, with no exit event, it takes its worker, queue, record and actors along.
    manager()->exitPlay();
    EXPECT_FALSE(manager()->isWorkerRunning());
    EXPECT_EQ(manager()->queuedEvents(), 0U);
    EXPECT_EQ(manager()->pendingReports(), 0);
    EXPECT_EQ(manager()->getBattle(), nullptr);
    EXPECT_EQ(manager()->translator(), nullptr);
    EXPECT_EQ(actors(), 0U);
    EXPECT_FALSE(DancerManagerChannel::singleton()->isSceneFlag());
    manager()->exitPlay(); // a second release finds nothing to release

    EXPECT_TRUE(playToEnd("duel")) << "the next video starts from nothing of the one before";
}

TEST_F(Video, AHookHoldsItsEventBackWhileItAnswersYes)
{
    bool hold = true;
    int asked = 0;
    int other = 0;
    manager()->onRegisterTutorialEvent(&hold, kRoundStart, [&](const Core::DancerID&, Core::DataStream&) {
        ++asked;
        return hold;
    });
    manager()->onRegisterTutorialEvent(&other, kRoundStart, [&](const Core::DancerID&, Core::DataStream&) {
        ++other;
        return false;
    });
    manager()->setRecordText(record("duel"));
    manager()->beginPlayVedio();
    ASSERT_TRUE(runUntil([&] { return asked >= 3; }));
    EXPECT_TRUE(m_rounds.empty() || asked == other);
    EXPECT_EQ(asked, other); // every hook hears it, also after one said yes
    hold = false;
    manager()->onUnregisterTutorialEvent(&hold, kRoundStart);
    ASSERT_TRUE(runUntil([this] { return m_results > 0 && !manager()->isWorkerRunning(); }));
    manager()->onUnregisterTutorialEvent(&other, kRoundStart);
}

TEST_F(Video, HooksAreAskedInTheOrderTheyCameWhateverTheirOwnersAddresses)
{
    // The later owner lies lower in memory, where an order by address would ask it first.
    int owners[3] = {};
    std::vector<int> asked;
    for (int owner : {2, 0, 1}) {
        manager()->onRegisterTutorialEvent(&owners[owner], kRoundStart,
                                           [&asked, owner](const Core::DancerID&, Core::DataStream&) {
                                               asked.push_back(owner);
                                               return false;
                                           });
    }
    // A second registration replaces the hook and keeps its place.
    manager()->onRegisterTutorialEvent(&owners[2], kRoundStart, [&asked](const Core::DancerID&, Core::DataStream&) {
        asked.push_back(20);
        return false;
    });
    EventParams round{kSceneID, kRoundStart, makeEventPayload<kRoundStart>({.round = 1, .report = 0})};
    EXPECT_FALSE(manager()->_checkTutorialFunc(round));
    EXPECT_EQ(asked, (std::vector<int>{20, 0, 1}));

    manager()->onUnregisterTutorialEvent(&owners[0], kRoundStart);
    asked.clear();
    EXPECT_FALSE(manager()->_checkTutorialFunc(round));
    EXPECT_EQ(asked, (std::vector<int>{20, 1}));
    for (int& owner : owners)
        manager()->onUnregisterTutorialEvent(&owner, kRoundStart);
}

TEST_F(Video, RecordQueriesNameTheSides)
{
    EXPECT_EQ(manager()->getPVEID(), VideoBattleManager::INVALID_PVE_ID);
    std::string name;
    std::string league;
    manager()->getPlayerName(VideoBattleManager::kAttacker, name, league);
    EXPECT_EQ(name, "");
    manager()->setRecordText(record("siege"));
    manager()->beginPlayVedio();
    manager()->getPlayerName(VideoBattleManager::kAttacker, name, league);
    EXPECT_EQ(name, "(OAK)Rowan");
    EXPECT_EQ(league, "OAK");
    manager()->getPlayerName(VideoBattleManager::kDefender, name, league);
    EXPECT_EQ(name, "(ASH)Isolde");
    EXPECT_EQ(manager()->getMaxRound(), 12U);
    EXPECT_EQ(manager()->getMonsterID(), -1);
    EXPECT_TRUE(manager()->getOwnerHoerIDByAttackMonster().empty());

    manager()->setRecordText(record("campaign"));
    manager()->beginPlayVedio();
    EXPECT_EQ(manager()->getPVEID(), 10204);
    manager()->getPlayerName(VideoBattleManager::kDefender, name, league);
    EXPECT_EQ(name, SSString(text("pve_ui_info_title").c_str())
                        .format(2, 4, SSString(text("pve_ui_chapter_section_1").c_str()))
                        .AsStdString());
    manager()->onStopPlay();
}

TEST_F(Video, AShippedBattlePlaysBehindTheLoadingScreen)
{
    manager()->playLocalJsonFile("battles/duel.json");
    EXPECT_TRUE(isOpen<BattleLoadingUI>());
    ASSERT_TRUE(runUntil([this] { return m_results > 0 && !manager()->isWorkerRunning(); }));
    EXPECT_FALSE(isOpen<BattleLoadingUI>());
}

} // namespace

namespace {

TEST(ShowReports, ReportOnceForAllCopiesAndNeverIntoALaterBatch)
{
    VideoBattleManager* const video = VideoBattleManager::singleton();
    // A promise belongs to the batch that the worker waits for.
    const auto soon = [&](int pending) {
        const auto ready = [&] { return video->isWorkerWaiting() && video->pendingReports() == pending; };
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!ready() && std::chrono::steady_clock::now() < end)
            std::this_thread::yield();
        return ready();
    };
    video->setRecordText(engine::FileSystem::instance().read("battles/duel.json").value_or(""));
    video->beginPlayVedio();
    // No frames: the worker waits for its first batch, the enter event alone.
    ASSERT_TRUE(soon(1));
    const ShowReport stale(1);
    const ShowReport report(1);
    const ShowReport copy = report;
    copy.done();
    report.done();
    EXPECT_FALSE(report.pending());
    // Reported once: the worker goes on to its next batch, the scene's five events (the first is still queued).
    ASSERT_TRUE(soon(6));
    stale.done();
    EXPECT_EQ(video->pendingReports(), 6);
    {
        // A promise that nobody keeps is kept when its last copy goes.
        const ShowReport forgotten(1);
    }
    EXPECT_EQ(video->pendingReports(), 5);
    EXPECT_FALSE(ShowReport(0).pending());
    video->exitPlay();
}

} // namespace

namespace {

TEST_F(Video, SidesOfSixOrMoreHeroesShowThreeCardsAndATrumpsPanel)
{
    manager()->setRecordText(record("melee"));
    manager()->beginPlayVedio();
    ASSERT_TRUE(runUntil([] { return DancerManagerChannel::singleton()->isSceneFlag(); }));
    Core::DancerManager* const dancers = Core::DancerManager::singleton();
    const auto typeOf = [&](const Core::DancerID& id) {
        const Core::Dancer* const dancer = dancers->doesDancerExist(id);
        int type = -1;
        if (dancer != nullptr)
            dancer->getPropertyValue<int>("dancer_type", type);
        return type;
    };
    EXPECT_EQ(typeOf(kAttackerTrumpsID), kAttackerTrumps);
    EXPECT_NE(dancers->doesDancerExist(kDefenderTrumpsID), nullptr);
    int attackerCards = 0;
    int defenderCards = 0;
    for (const auto& [id, dancer] : dancers->getAllDancers()) {
        attackerCards += typeOf(id) == kAttackerTrumpsCard ? 1 : 0;
        defenderCards += typeOf(id) == kDefenderTrumpsCard ? 1 : 0;
    }
    EXPECT_EQ(attackerCards, 3);
    EXPECT_EQ(defenderCards, 3);
    int count = 0;
    dancers->getSceneDancer()->getPropertyValue<int>("atk_team_count", count);
    EXPECT_EQ(count, 7);

    // A card that leaves the field, fallen or sent back, re-forms its side; through all the re-formings of the video
    // the panel keeps one handler of the side's cards.
    ASSERT_TRUE(runUntil([this] { return m_results > 0; }));
    const Core::Dancer* const panel = dancers->doesDancerExist(kAttackerTrumpsID);
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->getEvent(kSetCardIds), nullptr);
    EXPECT_EQ(panel->getEvent(kSetCardIds)->size(), 1U);
}

TEST_F(Video, ACastTrumpLeavesTheFieldWithTheCardsOfItsStep)
{
    manager()->setRecordText(record("melee"));
    manager()->beginPlayVedio();
    Core::DancerManager* const dancers = Core::DancerManager::singleton();
    const auto trumpOnField = [&] {
        return dancers->doesDancerExist(kAttackerCastTrumpID) != nullptr ||
               dancers->doesDancerExist(kDefenderCastTrumpID) != nullptr;
    };
    ASSERT_TRUE(runUntil(trumpOnField)) << "the melee's sides play trumps";
    ASSERT_TRUE(runUntil([&] { return !trumpOnField(); })) << "the panel stays over the field";
    // The cards that the panel showed went with it; every card left has its place on the screen.
    for (const auto& [id, dancer] : dancers->getAllDancers()) {
        int type = -1;
        dancer->getPropertyValue<int>("dancer_type", type);
        if (type != kAttackerCard && type != kDefenderCard)
            continue;
        engine::Node* root = nullptr;
        dancer->getPropertyValue<engine::Node*>("root_node", root);
        EXPECT_TRUE(root != nullptr && root->isRunning()) << "card " << id.ownerId << "/" << id.id << " is nowhere";
    }
}

TEST_F(Video, LoadingAVideoMakesReadyWhatItsRoundsShow)
{
    // Effects of the sample content: what a cast shows on its caster, what flies to each target, a number pop-up, and
    // the scene's two banners.
    constexpr int kPrecast = 2902;
    constexpr int kMissile = 2904;
    constexpr int kPopUp = 2910;
    // Counted before the video starts: a battle is built under the lock that the video's fight holds.
    size_t sideUnits = 0;
    {
        battle::BattleRecordPlayer alone;
        ASSERT_EQ(alone.init(record("melee")), 1);
        const battle::CBattle& battle = *alone.getBattle();
        sideUnits = std::max(battle.getSideOne()->getUnits().size(), battle.getSideTwo()->getUnits().size());
    }
    ASSERT_GT(sideUnits, 8U) << "more than the pop-ups of a hit";
    IEffect::clearIdle();
    manager()->setRecordText(record("melee"));
    manager()->beginPlayVedio();
    EXPECT_EQ(IEffect::idleCount(kPrecast), 2U);
    EXPECT_GE(IEffect::idleCount(kMissile), 7U) << "one for each of a side's seven heroes at once";
    EXPECT_EQ(IEffect::idleCount(SceneCSBComponent::kFightStartEffect), 1U);
    EXPECT_EQ(IEffect::idleCount(SceneCSBComponent::kRoundStartEffect), 1U);
    EXPECT_GE(PayloadStream::spareCount(), 16U);
    EXPECT_GE(IEffect::idleCount(kPopUp), sideUnits) << "a pop-up for each unit of a side that a buff reaches at once";

    // A waiting pop-up has been written with a number as wide as any, and with an icon. Made this frame, it waits
    // for the next.
    step();
    IEffect* const popUp = IEffect::createFromID(kPopUp);
    ASSERT_NE(popUp, nullptr);
    const auto* const text = popUp->findController<engine::Text>("Text_1");
    ASSERT_NE(text, nullptr);
    EXPECT_THAT(text->getString(), testing::HasSubstr("1,000,000,000"));
    const auto* const icon = popUp->findController<engine::ImageView>("Image_1");
    ASSERT_NE(icon, nullptr);
    EXPECT_THAT(icon->getPicture(), testing::StartsWith("icon/"));
    ASSERT_TRUE(runUntil([this] { return m_results > 0 && !manager()->isWorkerRunning(); }));
}

TEST(CardRows, StandSideBySideWhenTheyFitAndOverlapEvenlyWhenNot)
{
    const auto x = [](int count, int index) {
        return DancerManagerChannel::getCardPos({500, 200}, {100, 150}, {0.5F, 0.5F}, count, index).x;
    };
    EXPECT_FLOAT_EQ(x(3, 2), 350);
    EXPECT_FLOAT_EQ(DancerManagerChannel::getCardPos({500, 200}, {100, 150}, {0.5F, 0.5F}, 3, 2).y, 100);
    const float step = (500 - (100 - 500.0F / 6)) / 6;
    EXPECT_NEAR(x(6, 1) - x(6, 0), step, 0.001);
    EXPECT_NEAR(step, 80.56, 0.01);
}

} // namespace
