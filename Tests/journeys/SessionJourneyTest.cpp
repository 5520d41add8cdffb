/*
 * Plays launches, logins, reconnects and session ends through the real client against a sandbox
 * server, and judges them by the messages the server counted and the windows on screen. Tests on
 * the Session fixture start in the city with the server's counts cleared, so a count of 1 means
 * one message since then. Tests on the bare Journey fixture mostly launch first and log in later,
 * because they register greeting windows before the load ends. Time passes through advance and
 * stepUntil, and several durations are chosen to fall just before or after a timer of the client.
 */
#include "Engine/core/Log.h"
#include "Engine/platform/Application.h"
#include "Sandbox/server/features/Login.h"
#include "Sandbox/server/features/Lord.h"
#include "Tests/support/Bytes.h"
#include "Tests/support/game/Journey.h"
#include "UI/daily/CDailyMainUI.h"
#include "UI/framework/tips/CSystemTip.h"
#include "UI/shop/vip/VipLoginUI.h"
#include "app/frame/Stage.h"
#include "app/logic/CGameLogic.h"
#include "app/logic/CKeepLive.h"
#include "app/screens/CLoadingUI.h"
#include "app/windows/CLoadingManager.h"
#include "app/windows/CLostReturn.h"
#include "app/windows/CPopWindowManager.h"
#include "data/player/PlayerUser.h"
#include "net/MessageSubject.h"
#include "net/messages/login.h"
#include "net/messages/session.h"

#include <gmock/gmock.h>

using testing::HasSubstr;

namespace {

struct Session : Journey, IGameLogicListener {
    // Set in the constructor, so the flag already holds when SetUp launches the game and enters
    // the city.
    Session() { m_watchdogs = true; }
    // The game logic was given a bare pointer to this fixture, so it must be taken back before the
    // fixture is gone.
    ~Session() override { logic.UnRegListener(this); }

    void SetUp() override
    {
        Journey::SetUp();
        enterCity();
        logic.RegListener(this);
        // Comes last, so the messages of the first login do not count; otherwise the single login
        // expected after a restart would be counted as two.
        server.forgetReceived();
    }
    // Counts reconnects begun, not attempts: a chain of several quick login requests adds one.
    void onQuickLogin() override { ++reconnectsBegun; }

    /// Confirms the box with this text, which must lead to exactly one new login.
    void expectRestartFromBox(const char* textId)
    {
        // A failed ASSERT leaves only this helper; the calling test goes on with its next line.
        ASSERT_TRUE(stepUntil([&] { return bool(shows(text(textId))); }, 30s)) << textId;
        EXPECT_FALSE(logic.isActiveState());
        tap("m_pButtonConfirm");
        logIn();
        // Leaves time for a surplus second login to reach the server before the count is read.
        advance(5s);
        EXPECT_EQ(server.count<CMSG_LOGIN>(), 1U);
        // The host's counts are not cleared in SetUp, so this is the login of SetUp plus the new
        // one, while the server counts only the new one.
        EXPECT_EQ(host.count("autoLogin"), 2);
        EXPECT_TRUE(logic.isActiveState());
    }

    // Bound once for each test and used across endSession and launchGame, so it relies on the
    // singleton staying the same object.
    CGameLogic& logic = *CGameLogic::singleton();
    int reconnectsBegun = 0;
};

TEST_F(Session, AHealthyConnectionIsTestedAndKeptAlive)
{
    // The first minute takes the client past its start, so that the next two show the steady
    // rhythm: 120 s hold 8 tests, one per 15 s, and 2 keep-alives, one per 60 s.
    advance(60s);
    server.forgetReceived();
    advance(60s);
    advance(60s);
    EXPECT_EQ(server.count<CMSG_KEEP_LIVE_TEST>(), 8U);
    EXPECT_EQ(server.count<CMSG_KEEPLIVE>(), 2U);
    EXPECT_EQ(CKeepLive::singleton()->getNetDelay(), 1);
    EXPECT_EQ(reconnectsBegun, 0);
}

TEST_F(Session, AGameLaunchedAgainInTheSameProcessTestsItsConnectionAsTheFirstDid)
{
    // The system closes the game, whose library stays loaded, and the player opens it again.
    logic.endSession();
    engine::Application::install(nullptr);
    EXPECT_EQ(logic.getGameState(), E_Game_State::NotStarted);
    // Longer than two test intervals of 15 s, and long enough for an unanswered test to turn into
    // a reconnect, so a timer left running would show in either count.
    advance(33s);
    EXPECT_EQ(server.count<CMSG_KEEP_LIVE_TEST>(), 0U) << "nothing is tested while no game runs";
    EXPECT_EQ(reconnectsBegun, 0);

    launchGame();
    logIn();
    const uint32_t entered = SSTimer::getTimeCountMS();
    ASSERT_TRUE(stepUntil([&] { return server.count<CMSG_KEEP_LIVE_TEST>() > 0; }, 16s));
    // The lower bound is under 15 s because the clock is read only after logIn returns, when part
    // of the wait may have passed. A timer left over from the first run could fire earlier than
    // this.
    EXPECT_GT(SSTimer::getTimeCountMS() - entered, 11'000U) << "the first test comes 15 s after the load, as at first";
    EXPECT_EQ(reconnectsBegun, 0);
}

// The first launch hears no closed connection before its load: a login server that never answers and then drops the
// connection ends in the time-out box. A launch after it in the same process ends there too, not in a reconnect's
// "connection lost" box that the ended game's connection watch would open.
TEST_F(Session, AGameLaunchedAgainInTheSameProcessWaitsForASilentLoginServerAsTheFirstDid)
{
    logic.endSession();
    engine::Application::install(nullptr);
    // Set between the two launches: the login in SetUp was answered, and only the second launch
    // meets the silence.
    server.setSilent(true);

    launchGame();
    ASSERT_TRUE(stepUntil([&] { return bool(shows(text("login_error_tip_13"))); }, 30s));
    EXPECT_FALSE(shows(text("login_error_tip_3")));
    EXPECT_EQ(reconnectsBegun, 0);
}

TEST_F(Session, TheClockIsSyncedAgainSoonerWhileRepliesAreSlow)
{
    // One sync falls within the first 7 s, and the next 20 s bring no other. This is the normal
    // pace that the slow reply below is measured against.
    advance(7s);
    EXPECT_EQ(server.count<CMSG_SYN_SERVER_TIME>(), 1U);
    advance(20s);
    EXPECT_EQ(server.count<CMSG_SYN_SERVER_TIME>(), 1U);

    CMSG_SYN_SERVER_TIME slow;
    // A reply stamped 4000 ms ago looks like a round trip of 4 s. Half of it is added to the
    // server's seconds: 2'000'000'000 + 2 gives the 2'000'000'002 expected below.
    slow.clientMillis = SSTimer::getTimeCountMS() - 4000;
    slow.serverSeconds = 2'000'000'000;
    push(slow);
    EXPECT_NEAR(SSTimer::getServerTime(), 2'000'000'002, 1);
    // With normal replies 20 s passed without a sync; after the slow one the second comes within
    // 11 s.
    advance(11s);
    EXPECT_EQ(server.count<CMSG_SYN_SERVER_TIME>(), 2U);
}

TEST_F(Session, ADroppedConnectionIsRestoredAndPlayGoesOn)
{
    // Opened only to show that the reconnect closes it; it must be gone once play goes on.
    CLostReturn::showUI();
    server.dropConnections();
    // Changed on the server after the drop, so the client can learn of 777 only from what it is
    // sent once the connection is restored.
    sandbox::setAttribute(player(), AttributeNumber::Gold, 777);
    ASSERT_TRUE(stepUntil([&] { return logic.isQuickLogin(); }));
    EXPECT_TRUE(isOpen<CLoadingUI>());

    advance(2s);
    awaitReplies();
    EXPECT_FALSE(isOpen<CLoadingUI>());
    EXPECT_FALSE(isOpen<CLostReturn>());
    EXPECT_EQ(GetMainPlayer()->getValue(AttributeNumber::Gold), 777);
    // The session was resumed by the quick login alone; a full login would have been counted here.
    EXPECT_EQ(server.count<CMSG_LOGIN>(), 0U);
    EXPECT_TRUE(logic.isActiveState());
}

TEST_F(Session, LoginRepliesThatNobodyAwaitsAreLoggedAndDropped)
{
    std::string engineLog;
    engine::setLogSink([&](std::string_view line) { engineLog += line; });
    CMSG_LOGIN_RETURN moved;
    moved.result = CMSG_LOGIN_RETURN::Result::Accepted;
    // Following this reply would take the client to another host and port, which the checks on
    // reconnects and on the enter request would reveal.
    moved.host = "elsewhere.invalid\r\n";
    moved.port = 1;
    moved.token = "stolen";
    push(moved);
    CMSG_ENTER_GAME_RETURN entered;
    entered.result = CMSG_ENTER_GAME_RETURN::Result::Accepted;
    push(entered);
    advance(20s);
    awaitReplies();
    // The sink writes to a local string by reference, so it is removed before that string goes out
    // of scope.
    engine::setLogSink(nullptr);

    EXPECT_TRUE(logic.isGameState());
    EXPECT_EQ(reconnectsBegun, 0) << "the connection stays where it is";
    EXPECT_EQ(server.count<CMSG_ENTER_GAME_REQUEST>(), 0U);
    EXPECT_THAT(engineLog, HasSubstr("dropped an unasked reply 12"));
    EXPECT_THAT(engineLog, HasSubstr("dropped an unasked reply 32"));
}

TEST_F(Session, AnUnansweredTestStartsAReconnect)
{
    server.ignore<CMSG_KEEP_LIVE_TEST>();
    // The first test leaves about 15 s after the load, so at 20 s one is unanswered but not yet
    // given up. The reconnect must begin in the 12 s that follow.
    advance(20s);
    EXPECT_EQ(reconnectsBegun, 0);
    advance(12s);
    EXPECT_EQ(server.count<CMSG_QUICK_LOGIN_REQUEST>(), 1U);
}

TEST_F(Session, ASilentServerIsNotTakenForARestoredConnection)
{
    // The server still takes connections but answers nothing, so an open connection alone must not
    // count as a restored session.
    server.setSilent(true);
    ASSERT_TRUE(stepUntil([&] { return logic.isQuickLogin(); }, 40s));
    advance(10s);
    EXPECT_GE(server.count<CMSG_QUICK_LOGIN_REQUEST>(), 1U);
    EXPECT_TRUE(isOpen<CLoadingUI>());
    EXPECT_EQ(reconnectsBegun, 1);
    EXPECT_TRUE(logic.isQuickLogin()) << "nothing else is sent while the server has not answered";

    // It wakes before the last attempt: the next one is answered, and play goes on where it was.
    server.setSilent(false);
    advance(10s);
    awaitReplies();
    EXPECT_FALSE(isOpen<CLoadingUI>());
    EXPECT_FALSE(logic.isQuickLogin());
    EXPECT_TRUE(logic.isActiveState());
    EXPECT_EQ(server.count<CMSG_LOGIN>(), 0U);
    EXPECT_EQ(reconnectsBegun, 1);
    EXPECT_FALSE(shows(text("login_error_tip_5")));
}

TEST_F(Session, OneChainOfAttemptsRunsAndTheLastCanStillSucceed)
{
    // Listening stops before the drop; the other way round, the client could be connected again at
    // once.
    server.stopListening();
    server.dropConnections();
    ASSERT_TRUE(stepUntil([&] { return logic.isQuickLogin(); }));
    // Asks for a reconnect while one is running. A second chain would show below as a second begin
    // or a second request.
    logic.quickLogin(0);
    // Close to the end of the chain: the next test shows it given up by 19 s, so at 17.5 s the
    // client must still be trying.
    advance(17.5s);
    EXPECT_TRUE(logic.isQuickLogin());

    server.listenAgain();
    advance(10s);
    // The attempts made while nobody listened never reached the server, so only the successful one
    // is counted.
    EXPECT_EQ(server.count<CMSG_QUICK_LOGIN_REQUEST>(), 1U);
    EXPECT_EQ(reconnectsBegun, 1);
    EXPECT_TRUE(logic.isActiveState());
}

TEST_F(Session, TwelveFailedAttemptsEndInANewLogin)
{
    server.stopListening();
    server.dropConnections();
    advance(19s);
    EXPECT_FALSE(isOpen<CLoadingUI>());
    // The server must listen again before the box is confirmed, since the new login needs it.
    server.listenAgain();
    expectRestartFromBox("login_error_tip_5");
}

TEST_F(Session, ARefusedReconnectEndsInANewLogin)
{
    // The server answers here but says no, so the box has its own text, not the one for attempts
    // that ran out.
    server.state<sandbox::Gate>().allowsReconnects = false;
    server.dropConnections();
    expectRestartFromBox("login_error_tip_9");
}

TEST_F(Session, HalfAnHourWithoutATouchEndsTheSession)
{
    uint32_t idleMs = 0;
    Stage::singleton()->registerMainUIEvent([&](uint32_t millis) { idleMs = millis; });
    advance(29min);
    // The touch sets the idle time back to zero: after 58 minutes in total the callback reports
    // about 29 * 60'000 = 1'740'000 ms.
    tapAt({760, 4});
    advance(29min);
    EXPECT_NEAR(idleMs, 29 * 60'000, 200);
    Stage::singleton()->unregisterMainUIEvent();
    EXPECT_EQ(server.count<CMSG_CLIENT_OFFLINE_PLAYER>(), 0U);

    // Brings the idle time to 29 min 55 s. The half hour then ends about 5 s into the helper's
    // wait of 30 s for the box.
    advance(55s);
    expectRestartFromBox("msg_operate_toolong");
    EXPECT_EQ(server.count<CMSG_CLIENT_OFFLINE_PLAYER>(), 1U);
}

TEST_F(Session, AMaintenanceStopLeavesOnlyTheExit)
{
    push(CMSG_SERVER_MAINTAIN());
    // Longer than the 32 s in which an unanswered test leads to a reconnect, so a connection watch
    // still at work would show in the count below.
    advance(40s);
    pressBack();
    EXPECT_TRUE(shows(text("ui_msg_restart")));
    EXPECT_EQ(reconnectsBegun, 0);
    EXPECT_FALSE(player().isOnline());
}

TEST_F(Session, ConfirmingAMaintenanceStopEndsTheProgram)
{
    push(CMSG_SERVER_MAINTAIN());
    tap("m_pButtonConfirm");
    // Unlike the other boxes, confirming this one leads to no new login: the director ends and the
    // host is told to exit once.
    EXPECT_TRUE(director().isEnding());
    EXPECT_EQ(host.count("ExitGame"), 1);
}

TEST_F(Session, OnlyASuccessfulMigrationRestarts)
{
    // Neither a frame without a body nor one with the body 01 counts as success, so both leave the
    // game running.
    server.pushFrame(frameOf(CMSG_PLAYER_MIGRATE_RESULT::kId));
    server.pushFrame(frameOf(CMSG_PLAYER_MIGRATE_RESULT::kId, "01"));
    awaitReplies();
    EXPECT_TRUE(logic.isGameState());

    // Leaves a wait for a quick login's answer pending, to show that the restart still reaches the
    // login state and is not taken for a reconnect.
    CLoadingManager::singleton()->setGlobalLoading(CMSG_QUICK_LOGIN_REQUEST::kId);
    push(CMSG_PLAYER_MIGRATE_RESULT());
    EXPECT_EQ(logic.getGameState(), E_Game_State::Login);
    EXPECT_FALSE(logic.isQuickLogin());
    logIn();
    EXPECT_EQ(server.count<CMSG_LOGIN>(), 1U);
}

TEST_F(Session, SystemMessagesAreShownAsTheirRowSays)
{
    CMSG_SYSTEM_MESSAGE message;
    message.parameters = "Harvest time,unused";
    // The ignored id goes first: after the tip of id 2 had opened, the check that 999 opens none
    // would fail.
    for (const int ignoredOrTip : {999, 2}) {
        message.boxId = ignoredOrTip;
        push(message);
        EXPECT_EQ(isOpen<CSystemTip>(), ignoredOrTip == 2);
    }
    // The parameters are split at the comma, and this row shows only the first part.
    EXPECT_TRUE(shows("Harvest time"));
    EXPECT_FALSE(isShown("m_pButtonConfirm"));

    message.boxId = 1;
    message.parameters = "The gates are open";
    push(message);
    EXPECT_TRUE(shows("The gates are open"));
    EXPECT_TRUE(isShown("m_pButtonConfirm"));
}

TEST_F(Session, ASpinnerStaysOverItsNodeUntilItsMessageArrives)
{
    auto* const panel = engine::create<engine::Node>();
    auto* const list = engine::create<engine::Node>();
    list->setContentSize({200, 100});
    list->setPosition({10, 20});
    scene()->addChild(panel);
    panel->addChild(list);

    CLoadingManager& waits = *CLoadingManager::singleton();
    // Only the spinner waits for these two; no manager handles them.
    MessageSubject::singleton()->ignoreMessage(60'001);
    MessageSubject::singleton()->ignoreMessage(60'002);
    waits.addListener(list, 60'001);
    waits.addListener(list, 60'002);
    // Two waits on one node share one spinner. It is added to the node's parent, so the panel
    // holds the list and the spinner.
    ASSERT_EQ(panel->getChildren().size(), 2U);
    // The spinner sits at the middle of the list: 10 + 200 / 2 = 110 and 20 + 100 / 2 = 70.
    EXPECT_TRUE(isNear(panel->getChildren().back()->getPosition(), {110, 70}));

    panel->getChildren().back()->removeFromParent();
    // The spinner was removed by hand while its waits stood; asking again for a message already
    // awaited must bring it back.
    waits.addListener(list, 60'001);
    server.pushFrame(frameOf(60'002));
    awaitReplies();
    // One of the two messages is still awaited, so the spinner stays until 60'001 arrives as well.
    EXPECT_EQ(panel->getChildren().size(), 2U);

    server.pushFrame(frameOf(60'001));
    awaitReplies();
    EXPECT_EQ(panel->getChildren().size(), 1U);
    EXPECT_FALSE(waits.isWaiting(list));
}

TEST_F(Journey, GreetingWindowsOpenOneAtATimeInTheirOrder)
{
    launch();
    CPopWindowManager& windows = *CPopWindowManager::singleton();
    std::string opened;
    // An observer returns true when it opened a window, which holds the queue until that window
    // closes. The comma expression notes the call and then returns true. Registering the same key
    // again replaces this one, so "replaced" must never appear.
    windows.regObserver(E_POP_WINDOW::EventsPage, [&] { return opened += "replaced", true; });
    windows.regObserver(E_POP_WINDOW::EventsPage, [&] { return opened += "events", true; });
    windows.regObserver(E_POP_WINDOW::ReturningPlayer, CPopWindowManager::showDialog<CLostReturn>);
    logIn();
    ASSERT_TRUE(isOpen<CLostReturn>());
    shot("welcome-back");
    EXPECT_EQ(opened, "");

    tap("m_Btnlost_return");
    EXPECT_FALSE(isOpen<CLostReturn>());
    // The day's first login shows its VIP points in between.
    ASSERT_TRUE(isOpen<VipLoginUI>());
    EXPECT_EQ(opened, "");
    VipLoginUI::closeUI();
    // Then the month's sign-in, which the sample player has not signed today.
    ASSERT_TRUE(isOpen<CDailyMainUI>());
    EXPECT_EQ(opened, "");
    CDailyMainUI::closeUI();
    EXPECT_EQ(opened, "events");
}

TEST_F(Journey, AGreetingWindowThatShowsNothingLetsTheNextOneOpen)
{
    launch();
    CPopWindowManager& windows = *CPopWindowManager::singleton();
    std::string opened;
    // Returning false means no window opened, so the queue goes on at once without waiting for a
    // close.
    windows.regObserver(E_POP_WINDOW::ReturningPlayer, [&] { return opened += "nothing ", false; });
    windows.regObserver(E_POP_WINDOW::EventsPage, [&] { return opened += "events", true; });
    logIn();
    // The day's first login shows its VIP points, which wait to be closed.
    ASSERT_TRUE(isOpen<VipLoginUI>());
    EXPECT_EQ(opened, "nothing ");
    VipLoginUI::closeUI();
    ASSERT_TRUE(isOpen<CDailyMainUI>());
    CDailyMainUI::closeUI();
    EXPECT_EQ(opened, "nothing events");
}

TEST_F(Journey, TheEndOfTheLoadOpensNoSecondWindowOverOneAlreadyOpen)
{
    launch();
    CPopWindowManager& windows = *CPopWindowManager::singleton();
    std::string opened;
    // The user information arrives before the load ends, and with it the queue is ready.
    windows.onUserInfoComplete();
    // The queue is ready, so this window opens as it is registered, and the second has to wait for
    // it.
    windows.regObserver(E_POP_WINDOW::ReturningPlayer, [&] { return opened += "first ", true; });
    windows.regObserver(E_POP_WINDOW::EventsPage, [&] { return opened += "second ", true; });
    // The load's end must not advance the queue while the first window is open; only onCloseWindow
    // does.
    windows.onComplete();
    EXPECT_EQ(opened, "first ");
    windows.onCloseWindow();
    EXPECT_EQ(opened, "first second ");
}

TEST_F(Journey, AWindowClosedDuringAReconnectLeavesTheQueueFreeAfterIt)
{
    enterCity();
    CPopWindowManager& windows = *CPopWindowManager::singleton();
    std::string opened;
    windows.regObserver(E_POP_WINDOW::ReturningPlayer, [&] { return opened += "first ", true; });
    windows.regObserver(E_POP_WINDOW::EventsPage, [&] { return opened += "second ", true; });
    EXPECT_EQ(opened, "first ");

    windows.onQuickLogin();
    // The close opens nothing now, but it must be remembered, or the queue would still count the
    // first window as open after the reconnect.
    windows.onCloseWindow();
    EXPECT_EQ(opened, "first ") << "nothing opens while the reconnect runs";
    windows.onUserInfoComplete();
    // Opens as soon as it is registered. The second window, which was waiting when the reconnect
    // began, has not opened by then.
    windows.regObserver(E_POP_WINDOW::VipLogin, [&] { return opened += "third ", true; });
    EXPECT_EQ(opened, "first third ") << "the first window has closed, so the next may open";
}

} // namespace
