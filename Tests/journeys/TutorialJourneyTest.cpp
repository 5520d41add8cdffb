#include "Engine/core/Log.h"
#include "Engine/widgets/PageView.h"
#include "Sandbox/server/Server.h"
#include "Sandbox/server/features/Login.h"
#include "Sandbox/server/features/Tutorial.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/TestFiles.h"
#include "Tests/support/game/TutorialPlay.h"
#include "UI/city/main/CMainUI.h"
#include "UI/city/scene/CMainCityUI.h"
#include "UI/daily/TaskUI.h"
#include "app/logic/CGameLogic.h"
#include "app/screens/CLoadingUI.h"
#include "app/screens/SceneChangeUI.h"
#include "data/city/CBuildingDataManager.h"
#include "data/city/CMainCityBuilding.h"
#include "data/mail/CMail.h"
#include "data/mail/CMailGroup.h"
#include "data/mail/CMailManager.h"
#include "map/province/ProvinceMap.h"
#include "map/world/RurerevMap.h"
#include "net/messages/login.h"
#include "net/messages/map.h"
#include "net/messages/tutorial.h"
#include "tutorial/CTutorialManager.h"
#include "tutorial/CTutorialOverlay.h"
#include "tutorial/CTutorialUI.h"

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

/// The sample script's tutorials (the mark of progress that the town hall's sets among them), and those of them that
/// the player may skip in one go from the first.
constexpr int kTutorials = 21;
constexpr int kSkippedTogether = 18;

using TutorialJourney = TutorialPlay;

TEST_F(TutorialJourney, WithTheTutorialOffEachTutorialIsReportedPassedOverAndEveryButtonIsThere)
{
    enterCity();
    EXPECT_EQ(server.count<CMSG_COMPLETE_GUIDE_REQUEST>(), static_cast<size_t>(kTutorials));
    EXPECT_EQ(reported(1).size(), static_cast<size_t>(kTutorials));
    EXPECT_FALSE(runner().isInAnyTutorial());
    EXPECT_FALSE(mask());
    for (int id = 0; id <= 8; ++id)
        EXPECT_TRUE(CMainUI::_getDialog()->hasBottomButton(static_cast<BottomButton>(id))) << id;
}

TEST_F(TutorialJourney, WithAScriptThatCannotBeReadTheGameSaysWhichFileAndEveryButtonIsThere)
{
    // The buttons that the tutorials bring come again through the script's functions, once their tutorials are done.
    TestFiles::putAsset("resource/xml/tutorial.xml", "");
    // The sandbox server, which shares this process, reads the script too and says so in a line of its own.
    std::vector<std::string> lines;
    engine::setLogSink([&](std::string_view line) {
        if (line.find("tutorial.xml") != std::string_view::npos && line.starts_with("the tutorial script "))
            lines.emplace_back(line);
    });
    enterAsNewPlayer();
    engine::setLogSink({});
    ASSERT_EQ(lines.size(), 1U) << testing::PrintToString(lines);
    EXPECT_NE(lines.front().find("/assets/resource/xml/tutorial.xml could not be read: it is empty"), std::string::npos)
        << lines.front();
    EXPECT_FALSE(runner().isInAnyTutorial());
    EXPECT_FALSE(mask());
    for (int id = 0; id <= 8; ++id)
        EXPECT_TRUE(CMainUI::_getDialog()->hasBottomButton(static_cast<BottomButton>(id))) << id;
}

// A new player whom the guides lead finds the sample's reports in his mailbox dated from his first login on, where
// they told of battles fought an hour or days before he had begun to play.
TEST_F(TutorialJourney, ANewPlayersMailIsDatedNoEarlierThanHisFirstLogin)
{
    const int64_t start = sandbox::Server::now();
    enterAsNewPlayer();
    advance(3s);
    awaitReplies();
    int seen = 0;
    for (const MailType type : {MailType::BattleReport, MailType::ScoutReport, MailType::MonsterReport}) {
        const CMailGroup* const group = CMailManager::singleton()->getMailGroup(type, E_MAIL_SHOW_TYPE::Mailbox);
        ASSERT_NE(group, nullptr);
        for (size_t i = 0; i < group->getSize(); ++i, ++seen)
            EXPECT_GE(static_cast<int64_t>(group->getMailByIndex(i)->getData().time), start)
                << static_cast<int>(type) << " #" << i << ": " << group->getMailByIndex(i)->getData().title;
    }
    EXPECT_GT(seen, 0) << "the sample mailbox holds reports";
}

TEST_F(TutorialJourney, ANewPlayerIsWelcomedLedToTheQuestsAndNotWelcomedAgain)
{
    enterAsNewPlayer();
    ASSERT_EQ(runner().getCurrentId(), 1);
    ASSERT_TRUE(overlay());
    EXPECT_TRUE(shows(text("tutorial_talk_welcome")));
    EXPECT_FALSE(CMainUI::_getDialog()->hasBottomButton(BottomButton::Tasks));
    // The city opens on its town hall, of which the words keep clear: every piece that it draws.
    advance(1s);
    const engine::Node* bubble = overlay()->findDescendant("m_pLayerTalk");
    ASSERT_TRUE(bubble && bubble->isVisible());
    buildingIn(sample::kTownHallSlot)->forEachDescendant([&](engine::Node& piece) {
        if (piece.isVisible() && piece.getDisplayedOpacity() > 0 && piece.getContentSize().width > 0 &&
            piece.getContentSize().height > 0) {
            EXPECT_TRUE(standApart(onScreen(*bubble), onScreen(piece)))
                << "the welcome covers " << piece.getName() << " of the town hall";
        }
    });
    shot("tutorial-welcome");

    // The city takes no touch while the guide speaks; a tap goes on.
    tapScreen(middleOf(*buildingIn(sample::kTownHallSlot)));
    EXPECT_FALSE(CMainCityUI::_getDialog()->getPopMenu());
    EXPECT_TRUE(shows(text("tutorial_talk_quests")));
    tapBubble();
    advance(1s);
    ASSERT_TRUE(CMainUI::_getDialog()->hasBottomButton(BottomButton::Tasks));
    ASSERT_TRUE(mask());
    shot("tutorial-click-quests");

    // A tap beside the button flashes the mask and does nothing else; a tap on it opens the quests.
    tapAt(middleOf(*buildingIn(sample::kTownHallSlot)));
    step(2);
    EXPECT_TRUE(flashing());
    shot("tutorial-click-flash");
    advance(1s);
    EXPECT_FALSE(isOpen<TaskUI>());
    EXPECT_FALSE(CMainCityUI::_getDialog()->getPopMenu());
    tapAt(middleOf(control("m_pBtnGuest")));
    advance(500ms);
    EXPECT_TRUE(isOpen<TaskUI>());
    advance(3s);
    EXPECT_FALSE(isOpen<TaskUI>());
    awaitReplies();
    ASSERT_EQ(reported(0), std::set<int>{1});
    EXPECT_TRUE(player().state<sandbox::TutorialsDone>().ids.contains(1));

    CGameLogic::singleton()->reloadGame();
    logIn();
    advance(2s);
    EXPECT_TRUE(runner().isTutorialDone(1));
    EXPECT_NE(runner().getCurrentId(), 1) << "a finished tutorial is not played again";
    EXPECT_EQ(reported(0), std::set<int>{1});
    EXPECT_TRUE(CMainUI::_getDialog()->hasBottomButton(BottomButton::Tasks)) << "its function brings the button";
}

TEST_F(TutorialJourney, SkippingEndsEverySkippableTutorialAndFreesTheCity)
{
    enterAsNewPlayer();
    ASSERT_EQ(runner().getCurrentId(), 1);
    ASSERT_TRUE(mask());
    advance(11s);
    tapBubble();
    shot("tutorial-skip");
    skipTheGuide();
    if (HasFatalFailure())
        return;
    std::set<int> skippable;
    for (int id = 1; id <= kSkippedTogether; ++id)
        skippable.insert(id);
    EXPECT_EQ(reported(1), skippable);
    EXPECT_EQ(server.count<CMSG_COMPLETE_GUIDE_REQUEST>(), skippable.size()) << "one report for each";
    EXPECT_TRUE(reported(0).empty());
    EXPECT_FALSE(mask());
    EXPECT_TRUE(runner().isSkipped());
    tapBuilding(sample::kTownHallSlot);
}

TEST_F(TutorialJourney, ADroppedConnectionStartsTheTutorialAgainFromItsFirstStep)
{
    enterAsNewPlayer();
    ASSERT_EQ(runner().getCurrentId(), 1);
    ASSERT_TRUE(shows(text("tutorial_talk_welcome")));
    tapBubble();
    ASSERT_TRUE(shows(text("tutorial_talk_quests")));

    server.dropConnections();
    ASSERT_TRUE(stepUntil([] { return CGameLogic::singleton()->isQuickLogin(); }));
    advance(3s);
    awaitReplies();
    advance(1s);
    EXPECT_EQ(server.count<CMSG_QUICK_LOGIN_REQUEST>(), 1U) << "the game reconnected with its token";
    EXPECT_EQ(runner().getCurrentId(), 1);
    EXPECT_TRUE(shows(text("tutorial_talk_welcome"))) << "it begins again";
}

// The server answers the reconnect with the player's state but holds its end, the user info, back: within the
// reconnect's wait for an answer, and past it, when the game dials again and both answers come together. The tutorial
// starts only once the user info has come, and then from its first step.
TEST_F(TutorialJourney, AReconnectWhoseUserInfoComesLateStartsTheTutorialAgainWhenItComes)
{
    enterAsNewPlayer();
    ASSERT_EQ(runner().getCurrentId(), 1);
    tapBubble();
    ASSERT_TRUE(shows(text("tutorial_talk_quests")));

    for (const auto late : {2s, 8s}) {
        SCOPED_TRACE(testing::Message() << "user info " << late.count() << " s late");
        player().holdBack(CMSG_USERINFO_RETURN::kId);
        server.dropConnections();
        ASSERT_TRUE(stepUntil([] { return CGameLogic::singleton()->isQuickLogin(); }));
        advance(late);
        awaitReplies();
        ASSERT_GT(player().heldBackCount(), 0U) << "the game did not ask again";
        EXPECT_TRUE(CGameLogic::singleton()->isQuickLogin()) << "the wait stands until the player's state is whole";
        EXPECT_FALSE(runner().isInAnyTutorial());
        EXPECT_FALSE(mask() && mask()->isVisibleInTree());

        player().sendHeldBack();
        awaitReplies();
        advance(1s);
        EXPECT_FALSE(CGameLogic::singleton()->isQuickLogin());
        EXPECT_EQ(runner().getCurrentId(), 1);
        EXPECT_TRUE(shows(text("tutorial_talk_welcome"))) << "it begins again: " << whereItStands();
        EXPECT_TRUE(mask() && mask()->isVisibleInTree());
    }
}

// The server refuses the reconnect, and the game logs in again from the box: the new login's load waits for the
// user info that the server holds back, and the tutorial starts from its first step once the load has ended.
TEST_F(TutorialJourney, ANewLoginAfterARefusedReconnectStartsTheTutorialOnceItsLateUserInfoHasCome)
{
    enterAsNewPlayer();
    ASSERT_EQ(runner().getCurrentId(), 1);
    tapBubble();
    ASSERT_TRUE(shows(text("tutorial_talk_quests")));

    server.state<sandbox::Gate>().allowsReconnects = false;
    server.dropConnections();
    ASSERT_TRUE(stepUntil([this] { return bool(shows(text("login_error_tip_9"))); }, 30s));
    player().holdBack(CMSG_USERINFO_RETURN::kId);
    tap("m_pButtonConfirm");
    ASSERT_TRUE(stepUntil([this] { return player().heldBackCount() > 0; }, 30s)) << "the game did not log in again";
    advance(5s);
    awaitReplies();
    EXPECT_EQ(CGameLogic::singleton()->getGameState(), E_Game_State::Loading) << "the load waits for the user info";
    EXPECT_FALSE(runner().isLoaded());
    EXPECT_FALSE(runner().isInAnyTutorial());

    player().sendHeldBack();
    logIn();
    advance(2s);
    EXPECT_EQ(runner().getCurrentId(), 1);
    EXPECT_TRUE(shows(text("tutorial_talk_welcome"))) << "it begins again: " << whereItStands();
}

TEST_F(TutorialJourney, AConnectionDroppedAsTheStoryOpensItsMapPlaysTheStoryOnceTheConnectionIsBack)
{
    // The connection drops as the welcome ends and the story's map opens behind the clouds. The story starts again
    // once the player's state is back, not in the middle of the reconnect, whose end closes the screens it finds
    // open: the map went with them and the story waited on it for ever.
    enterAsNewPlayer();
    hearOut("tutorial_talk_welcome");
    hearOut("tutorial_talk_quests");
    tapGuided("m_pBtnGuest");
    ASSERT_TRUE(stepUntil([] { return runner().getCurrentId() == 2; }, 10s));
    server.dropConnections();
    ASSERT_TRUE(stepUntil([] { return CGameLogic::singleton()->isQuickLogin(); }));
    ASSERT_TRUE(stepUntil([] { return !CGameLogic::singleton()->isQuickLogin(); }, 20s));
    EXPECT_EQ(server.count<CMSG_QUICK_LOGIN_REQUEST>(), 1U);
    hearOut("tutorial_story_realm");
    hearOut("tutorial_story_war");
    hearOut("tutorial_story_march");
    hearOut("tutorial_story_home");
    awaitDone(2, 30s);
}

TEST_F(TutorialJourney, OnASecondDeviceTheWelcomeMailWaitsUnannouncedForTheGuideToBringTheMailbox)
{
    // Tutorials 1 to 3 were played on another device: this one's mail store is empty, so the login's mails are
    // fetched as new, the unread welcome among them.
    enterBefore(4);
    ASSERT_FALSE(CMainUI::_getDialog()->hasBottomButton(BottomButton::Mail));
    EXPECT_FALSE(stepUntil([this] { return isShown("m_pMainLayerMail"); }, 5s))
        << "no note sends the player to a mailbox that is not there";
    EXPECT_GT(CMailManager::singleton()->getUnreadCount(), 0);
}

/// A tutorial player whose game watches its connection as a phone does.
struct TutorialOnAFrozenServer : TutorialPlay {
    TutorialOnAFrozenServer() { m_watchdogs = true; }
};

TEST_F(TutorialOnAFrozenServer, ThePlayerWaitsBehindTheWaitAndIsToldWhenTheConnectionCannotBeRestored)
{
    enterAsNewPlayer();
    ASSERT_EQ(runner().getCurrentId(), 1);
    ASSERT_TRUE(shows(text("tutorial_talk_welcome")));

    // The server takes connections and requests and answers none, as a stopped process does.
    server.setSilent(true);
    ASSERT_TRUE(stepUntil([] { return CGameLogic::singleton()->isQuickLogin(); }, 40s));
    EXPECT_TRUE(isOpen<CLoadingUI>());
    advance(20s);
    EXPECT_GE(server.count<CMSG_QUICK_LOGIN_REQUEST>(), 2U) << "each attempt reaches the server";
    EXPECT_TRUE(isOpen<CLoadingUI>()) << "a connection that nobody answers is not a restored one";
    shot("tutorial-frozen-server-wait");

    ASSERT_TRUE(stepUntil([&] { return bool(shows(text("login_error_tip_5"))); }, 90s));
    EXPECT_FALSE(isOpen<CLoadingUI>());
    shot("tutorial-frozen-server-box");

    // The server comes back; the box's button starts the game again, and the tutorial from its first step.
    server.setSilent(false);
    tap("m_pButtonConfirm");
    logIn();
    advance(2s);
    EXPECT_EQ(runner().getCurrentId(), 1);
    EXPECT_TRUE(shows(text("tutorial_talk_welcome")));
}

TEST_F(TutorialOnAFrozenServer, AConnectionLostOnTheStoryMapBeginsTheStoryAgainAfterTheBox)
{
    player().state<sandbox::TutorialsDone>().ids.insert(1);
    enterAsNewPlayer();
    ASSERT_EQ(runner().getCurrentId(), 2);
    advance(3s);
    tapBubble();
    advance(5s);
    tapBubble();
    advance(4s);
    ASSERT_TRUE(RurerevMap::getInstance()->isVisible());

    server.setSilent(true);
    ASSERT_TRUE(stepUntil([] { return CGameLogic::singleton()->isQuickLogin(); }, 40s));
    ASSERT_TRUE(stepUntil([&] { return bool(shows(text("login_error_tip_5"))); }, 90s));
    server.setSilent(false);
    tap("m_pButtonConfirm");
    logIn();
    advance(3s);
    EXPECT_EQ(runner().getCurrentId(), 2);
    EXPECT_TRUE(isOpen<ProvinceMap>()) << "the story begins again on the province map";
    EXPECT_FALSE(RurerevMap::getInstance()->isVisible());
    shot("tutorial-frozen-server-story-again");
}

/// A tutorial player whose server is slow to answer: while `held`, it reads nothing of what the game sends.
struct TutorialOnASlowServer : TutorialPlay {
    void asServer(const std::function<void()>& work) override
    {
        if (!held)
            work();
    }
    bool held = false;
};

// The farm's build is asked for from the field's chooser, and the build guide begins before the server has answered:
// it points at the field. The answer ends the guide, which took its hand and hole with it only when it ended on a
// step of the runner's: on the server's answer they stayed on the field, over the farm, and the mask kept the city's
// touches once the tutorial was done.
TEST_F(TutorialOnASlowServer, ABuildGuideEndedByTheServersAnswerTakesItsHandAway)
{
    enterBefore(4);
    beginPlay(4);
    tapGuided("Button_058");
    settle();
    auto& pages = control<engine::PageView>("PageView_1");
    ASSERT_NE(awaitFocus("m_pLayerPages"), nullptr);
    const engine::Vec2 middle = onScreen(pages).center();
    for (int turns = 0; turns < 4 && pages.getCurrentPageIndex() != 1; ++turns) {
        drag(middle, middle + engine::Vec2{pages.getCurrentPageIndex() < 1 ? -220.f : 220.f, 0});
        advance(1s);
    }
    ASSERT_EQ(pages.getCurrentPageIndex(), 1);

    held = true;
    tapGuided("m_pBtnBuildonce");
    ASSERT_NE(awaitFocus("Button_058"), nullptr) << "the build guide does not begin: " << whereItStands();
    held = false;
    awaitReplies();
    advance(1s);
    EXPECT_FALSE(mask() && mask()->isHoleActive() && mask()->getFocusWidget())
        << "the guide still points at " << mask()->getFocusWidget()->getName() << " in " << whereItStands();
    shot("tutorial-4-slow-server-building");

    for (int wait = 0; wait < 20 && !runner().isTutorialDone(4); ++wait) {
        advance(30s);
        awaitReplies();
    }
    ASSERT_TRUE(runner().isTutorialDone(4)) << whereItStands();
    EXPECT_EQ(CBuildingDataManager::singleton()->getBuilding(sample::kFreeField)->getBuildTpye(), BuildingType::Farm);
    // The next guide leads on from the storehouse, with nothing of the last one left over the city.
    tapGuided("m_pLayerBuilding");
    EXPECT_EQ(city().getSelectedBuilding(), sample::kStorehouseSlot);
}

} // namespace

namespace {

// The field's chooser: the guide's hand sweeps over the building in view, the way to swipe. A tap where it points
// turns nothing, and the swipe it shows turns the buildings to the farm, whose build button the guide leads to.
TEST_F(TutorialJourney, TheSwipeThatTheHandShowsTurnsTheBuildingsWhereATapTurnsNothing)
{
    enterBefore(4);
    beginPlay(4);
    tapGuided("Button_058");
    settle();
    auto& pages = control<engine::PageView>("PageView_1");
    ASSERT_NE(awaitFocus("m_pLayerPages"), nullptr);
    ASSERT_EQ(pages.getCurrentPageIndex(), 0);
    const engine::Rect sweep = handSweep();
    ASSERT_TRUE(onScreen(*pages.getPage(0)).contains(sweep.center())) << "the hand points off the building in view";
    shot("tutorial-4-swiping-hand");

    tapScreen(sweep.center());
    advance(1s);
    EXPECT_EQ(pages.getCurrentPageIndex(), 0) << "a tap turns the list";
    const engine::Vec2 middle = onScreen(pages).center();
    drag(middle, middle + engine::Vec2{-220, 0});
    advance(1s);
    EXPECT_EQ(pages.getCurrentPageIndex(), 1);
    EXPECT_NE(awaitFocus("m_pBtnBuildonce"), nullptr) << whereItStands();
}

TEST_F(TutorialJourney, TheStoryShowsTheRealmItsLeaguesAndTheirMarchesAndComesHome)
{
    player().state<sandbox::TutorialsDone>().ids.insert(1);
    enterAsNewPlayer();
    ASSERT_EQ(runner().getCurrentId(), 2);
    std::vector<std::string> refusals;
    engine::setLogSink([&](std::string_view line) {
        if (line.find("refused") != std::string_view::npos)
            refusals.emplace_back(line);
    });
    advance(3s);
    ASSERT_TRUE(isOpen<ProvinceMap>());
    ASSERT_TRUE(mask());
    ASSERT_TRUE(stepUntil([] { return overlay() != nullptr; }));
    EXPECT_TRUE(shows(text("tutorial_story_realm")));
    shot("tutorial-story-province");
    tapBubble();

    advance(5s);
    EXPECT_TRUE(shows(text("tutorial_story_war")));
    const ProvinceMap::DominionNodeInfo& heart = ProvinceMap::_getDialog()->getDominionNodes().at(6);
    EXPECT_EQ(heart.banner->getChildren().size(), 1U) << "the new banner in place of the old";
    shot("tutorial-story-banner");
    tapBubble();

    advance(4s);
    ASSERT_TRUE(RurerevMap::getInstance()->isVisible());
    EXPECT_FALSE(isOpen<ProvinceMap>());
    EXPECT_TRUE(RurerevMap::getInstance()->getObject(9'000'001));
    EXPECT_TRUE(RurerevMap::getInstance()->getMarchById(static_cast<uint64_t>(-101)));
    // The story map asks for the place it shows without turning the world's view on: the server neither refuses
    // the query nor sends the world's castles, monsters and marches over the story's own.
    ASSERT_GT(server.count<CMSG_QUERY_MAP>(), 0U);
    EXPECT_EQ(server.count<CMSG_ENABLE_VIEW>(), 0U);
    EXPECT_TRUE(RurerevMap::getInstance()->getObject(9'000'001));
    for (const auto& [id, march] : RurerevMap::getInstance()->getMarches()->entries())
        EXPECT_LT(static_cast<int64_t>(id), 0) << "a march of the world over the story's own: " << id;
    EXPECT_TRUE(refusals.empty()) << refusals.front();
    EXPECT_TRUE(shows(text("tutorial_story_march")));
    shot("tutorial-story-kingdom");
    // A player reads the words about the marches while they march: their lines stay on the map meanwhile.
    advance(20s);
    for (const int64_t march : {-101, -102, -103})
        EXPECT_TRUE(RurerevMap::getInstance()->getMarchById(static_cast<uint64_t>(march))) << march;
    EXPECT_TRUE(shows(text("tutorial_story_march")));
    tapBubble();
    advance(2s);
    EXPECT_TRUE(shows(text("tutorial_story_home")));
    tapBubble();

    // The story ends in the city, where the first battle's guide takes the player on at once: the city is looked at
    // as the story is done, before that battle's loading screen comes over it.
    bool home = false;
    ASSERT_TRUE(stepUntil(
        [&] {
            home = isOpen<CMainCityUI>() && !RurerevMap::getInstance()->isVisible();
            return CTutorialManager::singleton()->isTutorialDone(2);
        },
        20s));
    EXPECT_TRUE(home) << whereItStands();
    shot("tutorial-story-home");
    awaitReplies();
    EXPECT_FALSE(RurerevMap::getInstance()->isVisible());
    EXPECT_EQ(reported(0), (std::set<int>{2}));
    EXPECT_TRUE(refusals.empty()) << refusals.front();
    engine::setLogSink({});

    // The first battle follows at once.
    playTutorial3();
}

// The player taps the Town Hall's upgrade and, before the server has answered, the hall itself, where the speed-up's
// guide points: its ring opens without a speed-up, since the hall is not rising yet. The guide lets that ring go and
// points at the hall again, and once the answer has come leads the player through the hall's new ring to the
// speed-up; it pointed at nothing over the old ring, which stayed open, with only the skip button left.
TEST_F(TutorialOnASlowServer, TheSpeedUpsGuideLeadsOnWhenTheRingOpenedBeforeTheUpgradeWasAnswered)
{
    enterBefore(5);
    openTheHallsUpgrade();
    held = true;
    tapGuided("m_pBtnBuildonce");
    tapGuided("m_pLayerBuilding");
    held = false;
    awaitReplies();
    advance(1s);
    shot("tutorial-5-ring-before-the-upgrades-answer");
    tapGuided("m_pLayerBuilding");
    tapGuided("button");
    EXPECT_TRUE(_findDialog("props_accelerate")) << whereItStands();
}

} // namespace
