/*
 * Plays the client's start against a sandbox server, from launch through login and loading into
 * the game, with the refusals, time-outs, maintenance, updates and soft restarts that can come
 * between. A test first arranges the server, the host, the switches or the saved files, since
 * these have to stand before the client reaches the step that reads them. It then runs the client
 * until a box or the game appears. The outcome is judged by the texts on screen, the messages the
 * server received and the files left in the writable directory.
 */
#include "Engine/core/Clock.h"
#include "Engine/core/Log.h"
#include "Engine/io/FileSystem.h"
#include "Sandbox/server/features/Login.h"
#include "Tests/support/game/Journey.h"
#include "app/host/HostEvents.h"
#include "app/load/CGameLoad.h"
#include "app/logic/CGameLogic.h"
#include "app/screens/CBulletinUI.h"
#include "app/screens/CUpdateWebUI.h"
#include "app/screens/LoginUI.h"
#include "app/settings/CSystemEnvironment.h"
#include "base/Formatting.h"
#include "base/OperatorSettings.h"
#include "config/settings/CUrlConfig.h"
#include "data/player/PlayerUser.h"
#include "net/CNetClient.h"
#include "net/MessageSubject.h"
#include "net/messages/session.h"

#include <gmock/gmock.h>

namespace {

using engine::FileSystem;
using sandbox::Gate;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr const char* kMaintenance = "<isMaintain>1</isMaintain><end_time>2025-01-15 14:00:00</end_time>";

struct Login : Journey {
    // A file that is not there reads as an empty string, so a comparison with expected content
    // fails rather than throws.
    static std::string savedFile(const std::string& name)
    {
        return FileSystem::readFile(FileSystem::instance().writableDir() + name).value_or("");
    }
    static void saveFile(const std::string& name, std::string_view bytes)
    {
        FileSystem::write(FileSystem::instance().writableDir() + name, bytes);
    }

    // The limit starts only after the fixed two seconds, so the default allows about seven in all.
    // The result of stepUntil is dropped because the closing look at the screen gives the answer.
    testing::AssertionResult comesToShow(const char* textId, Seconds limit = 5s)
    {
        launch();
        advance(2s);
        (void)stepUntil([&] { return bool(shows(text(textId))); }, limit);
        return shows(text(textId));
    }

    std::vector<std::string> clientLogs() const
    {
        std::vector<std::string> logs;
        for (const auto& log : server.all<CMSG_CLIENT_LOG>())
            logs.push_back(log.text);
        return logs;
    }

    // Changes made through this reference decide how the server answers later requests. Left
    // alone, it lets the player in.
    Gate& gate = server.state<Gate>();
    CGameLogic& logic = *CGameLogic::singleton();
};

// Several witnesses may share one string, which shows the order of calls across listeners: states
// are written as digits, finished loads as the witness's mark. The string is held by reference and
// has to outlive the witness.
struct Witness : IGameLogicListener, IGameLoadListener, CallbackOwner {
    Witness(std::string& sharedLog, char ownMark) : log(sharedLog), mark(ownMark) {}
    void onGameStateChange(E_Game_State, E_Game_State state) override { log += std::to_string(int(state)); }
    void onComplete() override { log += mark; }

    std::string& log;
    char mark;
};

TEST_F(Login, GoesFromTheLogoIntoTheGame)
{
    std::string log;
    Witness late(log, 'L');
    Witness early(log, 'E');
    logic.RegListener(&early);
    CGameLoad::singleton()->RegListener(&late, CGameLoad::kTutorialPriority);
    CGameLoad::singleton()->RegListener(&early);
    setSwitches("<recommend>3:0,9,7:5</recommend>");
    enterCity();

    // The late witness registers first but with the tutorial priority, so E comes before L. Only
    // the early one hears states, hence each digit once, and state 3 follows when both load
    // listeners are done.
    EXPECT_EQ(log, "12EL3");
    EXPECT_FALSE(isOpen<LoginUI>());
    const auto request = server.last<CMSG_LOGIN>();
    EXPECT_EQ(request.accountId, 1001);
    EXPECT_EQ(request.accessKey, host.accessKey);
    // Of the switch's entries 3:0, 9 and 7:5, the request carries 7.
    EXPECT_EQ(request.recommendedServerId, 7U);
    EXPECT_EQ(server.last<CMSG_USERINFO_REQUEST>().gameId, 1001);
    EXPECT_STREQ(GetMainPlayer()->getName(), "Aldric");
    EXPECT_NEAR(SSTimer::getServerTime(), sandbox::Server::now(), 1);
    // A finished login leaves 100 here; one still waiting for the user info leaves 80, as the test
    // of the late reply shows.
    EXPECT_EQ(savedFile("step.tmp"), "100");
    EXPECT_THAT(savedFile("user.tmp"), HasSubstr(R"(ServerID="1")"));
    EXPECT_THAT(clientLogs(), ElementsAre());
}

TEST_F(Login, AClosedPortIsLoggedAndReportedAfterTheNextLogin)
{
    std::string engineLog;
    engine::setLogSink([&](std::string_view line) { engineLog += line; });
    server.stopListening();
    ASSERT_TRUE(comesToShow("login_error_tip_1"));
    shot("login-error");

    server.listenAgain();
    tap("m_pButtonConfirm");
    logIn();
    engine::setLogSink(nullptr);

    const std::string address = "ip:localhost, port:" + std::to_string(server.port());
    EXPECT_THAT(clientLogs(), ElementsAre(testing::StartsWith(address), "19"));
    // readFile gives an empty optional for a missing file, so this expects the net log to be gone
    // once its text has been reported.
    EXPECT_FALSE(FileSystem::readFile(CSystemEnvironment::singleton()->getNetLogPath()));
    for (const std::string& written :
         {engineLog, clientLogs().at(0), savedFile("user.tmp"), savedFile("loginData.tmp")})
        EXPECT_THAT(written, Not(HasSubstr(host.accessKey)));
}

// The box cannot be put aside: a tap beside it leaves it standing, and its close button quits the game rather than
// leave the player at a login that goes nowhere.
TEST_F(Login, TheLoginErrorBoxOffersOnlyReconnectingOrQuitting)
{
    server.stopListening();
    ASSERT_TRUE(comesToShow("login_error_tip_1"));
    settle();
    tapAt({384, 200});
    step(2);
    EXPECT_TRUE(shows(text("login_error_tip_1")));
    tap("m_pBtnClose");
    EXPECT_TRUE(director().isEnding());
    EXPECT_EQ(host.count("ExitGame"), 1);
}

// The arrange step is a plain function pointer, so its lambdas can capture nothing and work on the
// fixture they are handed.
struct Refusal {
    const char* name;
    void (*arrange)(Login&);
    const char* textId;
};

struct RefusedLogin : Login, testing::WithParamInterface<Refusal> {};

TEST_P(RefusedLogin, EndsInItsBoxAndNoLaterTimeOut)
{
    GetParam().arrange(*this);
    ASSERT_TRUE(comesToShow(GetParam().textId));
    // Forty seconds outlast the login time-out, so a timer left running behind the refusal would
    // show its own box here.
    advance(40s);
    EXPECT_FALSE(shows(text("login_error_tip_13")));
    EXPECT_EQ(logic.getGameState(), E_Game_State::Login);
}

using LoginResult = CMSG_LOGIN_RETURN::Result;
using EnterResult = CMSG_ENTER_GAME_RETURN::Result;

// The first three rows fail on what the host supplies, the next three on the login reply, and the
// last two on the later reply to entering the game. An empty server list and a well-formed one
// without servers lead to different boxes.
const Refusal kRefusals[] = {
    {"NoAccount", [](Login& test) { test.host.on("autoLogin", [](auto&) { host_events::autoLoginError(0); }); },
     "login_error_tip_11"},
    {"NoServerList", [](Login& test) { test.host.serverList = ""; }, "login_error_tip_10"},
    {"NoLoginServer", [](Login& test) { test.host.serverList = "<Config/>"; }, "login_error_tip_12"},
    {"Suspended", [](Login& test) { test.gate.login = LoginResult::Banned; }, "msg_account_failure"},
    {"NotInService", [](Login& test) { test.gate.login = LoginResult::NotInService; }, "login_error_tip_6"},
    {"UnknownResult", [](Login& test) { test.gate.login = LoginResult{77}; }, "login_error_tip_7"},
    {"Banned", [](Login& test) { test.gate.enterGame = EnterResult::Banned; }, "msg_account_prohibit"},
    {"TurnedAway", [](Login& test) { test.gate.enterGame = EnterResult::Failed; }, "login_error_tip_8"},
};
// The row's name becomes the end of the test's name, so GoogleTest needs it to be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(, RefusedLogin, testing::ValuesIn(kRefusals), [](auto& info) { return info.param.name; });

TEST_F(Login, ABannedPlayerCanContinueWithTheDevicesAccount)
{
    gate.login = LoginResult::Banned;
    ASSERT_TRUE(comesToShow("msg_account_failure"));
    shot("login-ban");

    // The gate and the account change before the tap, because the tap starts the next attempt,
    // which has to find both.
    gate.login = LoginResult::Accepted;
    host.accountId = "2002";
    tap("m_pBtn_2");
    logIn();
    EXPECT_EQ(server.last<CMSG_USERINFO_REQUEST>().accountId, 2002);
    EXPECT_FALSE(shows(text("msg_account_failure")));
    EXPECT_TRUE(logic.isActiveState());
}

TEST_F(Login, ASilentServerTimesOut)
{
    server.setSilent(true);
    // Two seconds plus thirteen pass without the box; the second call then gives it a further
    // seven at most.
    EXPECT_FALSE(comesToShow("login_error_tip_13", 13s));
    EXPECT_TRUE(comesToShow("login_error_tip_13"));
}

TEST_F(Login, AReplyThatComesAfterTheTimeOutTakesTheBoxAway)
{
    server.ignore<CMSG_USERINFO_REQUEST>();
    ASSERT_TRUE(comesToShow("login_error_tip_13", 40s));
    EXPECT_EQ(savedFile("step.tmp"), "80");

    // The answer is pushed by hand because the server ignored the request for it. The player's
    // state goes first, so that it is there when the return message ends the wait.
    server.pushState(player());
    server.push(CMSG_USERINFO_RETURN());
    logIn();
    EXPECT_FALSE(shows(text("login_error_tip_13")));
    EXPECT_TRUE(logic.isActiveState());
}

TEST_F(Login, MaintenanceStopsAllButTheWhiteList)
{
    setSwitches(kMaintenance);
    ASSERT_TRUE(comesToShow("sys_maintain_title"));
    EXPECT_TRUE(shows("The realm is closed for repairs."));
    EXPECT_EQ(server.count<CMSG_LOGIN>(), 0U);

    // The list contains 1001, the account that the host logs in with, so the refresh passes
    // although maintenance is still switched on.
    setSwitches(std::string(kMaintenance) + "<whitelist>7,1001</whitelist>");
    tap("m_pBtnRefresh");
    logIn();
    EXPECT_FALSE(isOpen<CUpdateWebUI>());
}

TEST_F(Login, AMaintenanceThatEndsSoonCountsDownAndRestartsTheGame)
{
    setSwitches("<isMaintain>1</isMaintain><end_time>" + FormateGmDate(engine::Clock::calendarSeconds() + 90) +
                "</end_time>");
    ASSERT_TRUE(comesToShow("sys_maintain_title"));
    EXPECT_EQ(server.count<CMSG_LOGIN>(), 0U);
    const std::string early = textOf("m_pTextSys_maintain_time");
    advance(10s);
    EXPECT_NE(textOf("m_pTextSys_maintain_time"), early) << "it counts down";
    shot("maintenance-countdown");
    // No button is tapped: with the two seconds or more of the start, 10 and 85 seconds add up to
    // at least 97, past the end set 90 seconds ahead.
    advance(85s);
    logIn();
    EXPECT_FALSE(isOpen<CUpdateWebUI>());
    EXPECT_EQ(server.count<CMSG_LOGIN>(), 1U);
}

TEST_F(Login, MaintenanceOfOneServerStopsOnlyItsPlayers)
{
    setSwitches("<server>4,1</server><end_time>2025-01-15 14:00:00</end_time>");
    logIn();
    // The same switches let the first login through. That login saves server 1 as the player's,
    // and 1 is in the list 4,1, so the next start is stopped.
    logic.reloadGame();
    EXPECT_TRUE(comesToShow("sys_maintain_title"));
}

TEST_F(Login, AForcedUpdateLeadsOnlyToTheStore)
{
    // The compelled version alone makes the update forced: 1.0.1 leaves no cancel button even with
    // a prompt version of 0.9, while 1.0.0 in the next test still lets the player skip.
    setSwitches("<version_prompt>0.9</version_prompt><version_compel>1.0.1</version_compel>"
                "<url>http://localhost/get?a=1&amp;b=2&amp;amp;c=3</url>");
    ASSERT_TRUE(comesToShow("sys_update_title"));
    EXPECT_TRUE(shows("This version is no longer supported."));
    EXPECT_FALSE(isShown("m_pBtnCancel"));
    // The address is unescaped until plain: the doubly escaped &amp;amp; before c becomes &amp;
    // and then &, like the singly escaped one before b.
    EXPECT_EQ(CUrlConfig::singleton()->getUpdateVersonUrl(), "http://localhost/get?a=1&b=2&c=3");
    EXPECT_EQ(server.count<CMSG_LOGIN>(), 0U);
}

TEST_F(Login, AnOfferedUpdateCanBeSkippedAndTheNoticeFollows)
{
    setSwitches("<version_prompt>1.1</version_prompt><version_compel>1.0.0</version_compel>"
                "<BulletinPageShowFlag>2</BulletinPageShowFlag>");
    ASSERT_TRUE(comesToShow("sys_update_title"));
    EXPECT_EQ(server.count<CMSG_LOGIN>(), 0U);
    tap("m_pBtnCancel");
    logIn();
    EXPECT_EQ(server.count<CMSG_LOGIN>(), 1U);
    EXPECT_TRUE(isOpen<CBulletinUI>());
    EXPECT_TRUE(shows("Welcome to the sandbox."));
}

TEST_F(Login, TheCachedServerListServesWhenTheHostsIsBroken)
{
    setSwitches("<translation>http://localhost/t?a=1&amp;b=2</translation>");
    logIn();
    // Overwriting the value proves that the reload reads it again; otherwise the one left in
    // memory would pass. Cutting the host's list to a third breaks its markup, which leaves the
    // cached copy as the source.
    CUrlConfig::singleton()->setTranslationUrl("forgotten");
    host.serverList.resize(host.serverList.size() / 3);
    logic.reloadGame();
    logIn();
    EXPECT_EQ(CUrlConfig::singleton()->getTranslationUrl(), "http://localhost/t?a=1&b=2");
}

TEST_F(Login, CorruptFilesDoNotStopTheStart)
{
    saveFile("user.tmp", R"(<?xml version="1.0"?><List Language="9" CloseSo)");
    saveFile("loginData.tmp", "<Config><LoginServer><Server><ip>");
    // The length is given because of the zero byte: 0xFF, the zero and the seven letters make nine
    // bytes, where a plain literal would end after the first.
    saveFile("step.tmp", std::string("\xFF\0garbage", 9));
    saveFile("user_1001.tmp", "\x01\x02");
    // With the host's list emptied, the damaged cache is all that remains, and the start has to
    // end in the same box as with no list.
    const std::string goodList = std::exchange(host.serverList, "");
    ASSERT_TRUE(comesToShow("login_error_tip_10"));

    host.serverList = goodList;
    tap("m_pButtonConfirm");
    logIn();
}

TEST_F(Login, ARunThatStoppedEarlyIsReportedByTheNext)
{
    saveFile("step.tmp", "20");
    logIn();
    EXPECT_THAT(clientLogs(), ElementsAre("20"));
}

TEST_F(Login, ADottedAddressIsDialledThroughTheNameTemplate)
{
    OperatorSettings::singleton().set(OperatorSettings::kHostNameTemplate, "{4}.{3}.{2}.{1}");
    const CNetClient& client = *MessageSubject::singleton()->getNetClient();
    EXPECT_TRUE(logic.connetSrv("1.0.0.127", server.port(), "", 1000));
    EXPECT_STREQ(client.getIp(), "127.0.0.1");
    EXPECT_TRUE(logic.connetSrv("127.0.1", server.port(), nullptr, 1000));
    EXPECT_STREQ(client.getIp(), "127.0.1");
}

TEST_F(Login, ASoftRestartAtAnyFrameOfTheLoadEndsInOneWorkingLogin)
{
    logIn();
    std::string states;
    Witness witness(states, '-');
    logic.RegListener(&witness);

    // Each pass restarts one frame deeper into the load, until the load finishes before the
    // restart is due.
    for (int frames = 0;; ++frames) {
        SCOPED_TRACE(frames);
        logic.reloadGame();
        ASSERT_TRUE(stepUntil([&] { return logic.getGameState() == E_Game_State::Loading; }));
        step(frames);
        if (logic.isGameState()) {
            // Ending at 11 or later means that frames 0 to 10 were each tried, so a load that
            // became too quick cannot hollow out the test.
            EXPECT_GE(frames, 11);
            break;
        }
        // Cleared just before the second restart, so the states and the login counted below belong
        // to that restart alone.
        states.clear();
        server.forgetReceived();
        logic.reloadGame();
        logIn();
        EXPECT_EQ(states, "123");
        EXPECT_EQ(server.count<CMSG_LOGIN>(), 1U);
    }
}

} // namespace
