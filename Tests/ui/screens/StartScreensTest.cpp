/*
 * Runs the screens that come before the game itself: logo, login, update and maintenance notices
 * and web pages, together with the clouds of a scene change. Calls to the platform end in a
 * scripted host that records them, and callbacks add their names to a list whose order is then
 * compared. Time is virtual, so a test can pass a minute at once and check a countdown to the
 * second. Progress reaches the login screen through LoginProgress and not through the dialog.
 */
#include "Engine/core/Clock.h"
#include "Engine/widgets/LoadingBar.h"
#include "Engine/widgets/WebView.h"
#include "Tests/support/TestFiles.h"
#include "Tests/support/game/ScriptedHost.h"
#include "Tests/support/game/UiTest.h"
#include "app/logic/LoginProgress.h"
#include "app/reload/GameReloadManager.h"
#include "app/screens/CActiveWebUI.h"
#include "app/screens/CBulletinUI.h"
#include "app/screens/CLoadingUI.h"
#include "app/screens/CUpdateWebUI.h"
#include "app/screens/CWebUI.h"
#include "app/screens/LoginUI.h"
#include "app/screens/LogoUI.h"
#include "app/screens/SceneChangeUI.h"
#include "app/settings/CGlobalControl.h"
#include "config/settings/CUrlConfig.h"
#include "data/player/PlayerUser.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class StartScreens : public UiTest {
public:
    StartScreens()
    {
        // Ignored calls are still recorded, so the tests below can count how often the login or
        // the game configuration was asked for.
        host.ignore("autoLogin");
        host.ignore("requestGameConfig");
        // A version file that a test wants must be in place before this line; ChinaLogin arranges
        // that by the order of its bases.
        CUrlConfig::singleton()->init();
    }

    static std::string pageAddress()
    {
        // The web view is the last child of its layer, so a page must be open. The cast is to a
        // reference: another kind of node there throws and fails the test instead of passing for
        // an empty address.
        return dynamic_cast<engine::WebView&>(*control("m_pLayerWeb").getChildren().back()).getUrl();
    }

    /// The virtual clock starts at noon.
    static void showMaintenanceUntil(const char* end)
    {
        // The end is set before the notice is shown, so that the countdown knows it from the first
        // step.
        CGlobalControl::singleton()->setMaintainEndTime(end);
        CUpdateWebUI::showUI(false, {.kind = E_UPDATE_TYPE::Maintenance,
                                     .text = "The realm is being repaired.\\nThank you.",
                                     .time = engine::Clock::kVirtualStartDate});
    }

    ScriptedHost host;
    std::vector<std::string> events;
};

} // namespace

TEST_F(StartScreens, TheLogoHandsOverAtOnceAndFadesOverTheLoginScreen)
{
    LogoUI::showUI(false, {.onEnd = [] { LoginUI::showUI(); }});
    shot("logo");
    // The logo's onEnd opens the login screen while the logo still lies over it, so both are open
    // for a while and the login is already asked for behind the fade.
    step(4);
    EXPECT_TRUE(isOpen<LogoUI>() && isShown("m_pImgLoadingProgress"));
    EXPECT_EQ(host.count("autoLogin"), 1);
    advance(1.7s);
    EXPECT_FALSE(isOpen<LogoUI>());
}

TEST_F(StartScreens, TheLoginScreenShowsProgressAndTipsAndIsResetByEachShow)
{
    LoginUI::showUI();
    const auto& bar = control<engine::LoadingBar>("m_pImgLoadingProgress");
    advance(5.5s);
    EXPECT_EQ(textOf("m_pTextPer"), "5%");

    // The login and the load tell the screen; it does not hear of them from anyone who holds it.
    LoginProgress::showPercent(42.7f);
    // A value below the one shown must not pull the bar back, so 42.7 stays. The label drops the
    // fraction and reads 42%.
    LoginProgress::showPercent(42.2f);
    LoginProgress::showServerVersion("1.0.0");
    LoginProgress::rotateTips();
    advance(1s);
    EXPECT_FLOAT_EQ(bar.getPercent(), 42.7f);
    EXPECT_EQ(textOf("m_pTextPer"), "42%");
    EXPECT_EQ(textOf("m_pTextServer_Version_Num"), "1.0.0");
    EXPECT_NE(textOf("m_pTextLoading"), text("login_error_connect_device_info"));
    shot("login");

    LoginProgress::showTip("login_error_connect_gameserver");
    EXPECT_EQ(textOf("m_pTextLoading"), text("login_error_connect_gameserver"));
    LoginProgress::glideTo(98);
    // The bar glides to 98 over time and does not jump, so the label is read only after 3.2 s.
    advance(3.2s);
    EXPECT_EQ(textOf("m_pTextPer"), "98%");

    GameReloadManager::getInstance()->doReloaded();
    LoginUI::showUI();
    // The reference from the first show is read again here, so the second show must reset the same
    // bar and not build another. The first tip also has to stand after 6 s, which shows that the
    // earlier rotation has ended, and the login is not asked for a second time.
    EXPECT_EQ(bar.getPercent(), 0);
    advance(6s);
    EXPECT_EQ(textOf("m_pTextLoading"), text("login_error_connect_device_info"));
    EXPECT_EQ(host.count("autoLogin"), 1);
}

TEST_F(StartScreens, ALaterTimeOutReplacesAnEarlierOne)
{
    LoginUI::showUI();
    LoginProgress::armTimeOut(16);
    advance(10s);
    LoginProgress::armTimeOut(35);
    // This is 44 s after the first timer was armed and 34 s after the second. The one of 16 s
    // would have fired long ago; the one of 35 s fires within the next 2 s.
    advance(34s);
    EXPECT_FALSE(shows(text("login_error_tip_13")));
    advance(2s);
    EXPECT_TRUE(shows(text("login_error_tip_13")));
}

TEST_F(StartScreens, AStoppedTimeOutNeverFires)
{
    LoginUI::showUI();
    LoginProgress::armTimeOut(16);
    advance(10s);
    LoginProgress::stopTimeOut();
    // 6 s were left when the timer was stopped, and 60 s go well past them.
    advance(60s);
    EXPECT_FALSE(shows(text("login_error_tip_13")));
}

TEST_F(StartScreens, APlayersNameCannotChangeTheSupportAddress)
{
    // In an address, & and = would form a further parameter and # would cut off the rest, so they
    // must arrive percent-encoded. The é becomes the two bytes of its UTF-8 form, C3 and A9.
    GetMainPlayer()->setName("a&admin=1#é");
    LoginUI::showUI();
    tap("m_pBtnCustomer_Service");
    EXPECT_THAT(host.calls.back().describe(), HasSubstr("a%26admin%3D1%23%C3%A9"));
}

TEST_F(StartScreens, CloudsCloseWaitIfAskedAndOpen)
{
    const auto note = [this](const char* event) { return [this, event] { events.push_back(event); }; };
    SceneChangeUI::showUI(note("covered"), note("finished"), true);
    advance(0.3s);
    shot("clouds");
    EXPECT_TRUE(stepUntil([] { return !isOpen<SceneChangeUI>(); }));
    // The exchange takes the events out and leaves an empty list, so the next part starts from
    // nothing.
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("covered", "finished"));

    SceneChangeUI::showUI(note("covered"), note("finished"), false);
    // With the last argument false the clouds stay closed however long it takes. showEndUI then
    // opens them, and its callback takes the place of the finished one.
    advance(5s);
    EXPECT_TRUE(isOpen<SceneChangeUI>());
    SceneChangeUI::showEndUI(note("replaced"));
    EXPECT_TRUE(stepUntil([] { return !isOpen<SceneChangeUI>(); }));
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("covered", "replaced"));

    SceneChangeUI::showUI(note("covered"), note("finished"), true);
    // The reload comes before the clouds have covered the screen and drops the change, so neither
    // callback may run afterwards.
    GameReloadManager::getInstance()->doReloaded();
    advance(5s);
    EXPECT_THAT(events, ElementsAre());
}

TEST_F(StartScreens, OneWhoJoinsAChangeUnderWayRunsBeforeOrAfterTheFinishedCallbackInPlace)
{
    const auto note = [this](const char* event) { return [this, event] { events.push_back(event); }; };
    SceneChangeUI::showUI(note("covered"), note("finished"), false);
    advance(1s);
    // nullopt leaves a callback as the first show set it, and autoEnd releases the change that
    // this show had held. The joiner's own callback is put in front of the finished one.
    SceneChangeUI::IUniqueDialog::showUI(true, {.onCovered = std::nullopt,
                                                .onFinished = std::nullopt,
                                                .autoEnd = true,
                                                .beforeFinished = note("map"),
                                                .afterFinished = {}});
    EXPECT_TRUE(stepUntil([] { return !isOpen<SceneChangeUI>(); }));
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("covered", "map", "finished"));

    SceneChangeUI::showUI(note("covered"), note("finished"), false);
    advance(1s);
    // An empty Callback is a value, unlike nullopt, yet covered is still in the list because it
    // ran during the second before. This time the joiner's callback comes after the finished one.
    SceneChangeUI::IUniqueDialog::showUI(true, {.onCovered = SceneChangeUI::Callback{},
                                                .onFinished = std::nullopt,
                                                .autoEnd = true,
                                                .beforeFinished = {},
                                                .afterFinished = note("city")});
    EXPECT_TRUE(stepUntil([] { return !isOpen<SceneChangeUI>(); }));
    EXPECT_THAT(events, ElementsAre("covered", "finished", "city"));
}

TEST_F(StartScreens, TheWaitingLayerSwallowsTouches)
{
    CLoadingUI::showUI();
    settle();
    // No control lies at this point, so the topmost widget is the dialog itself and a touch there
    // goes no further.
    EXPECT_EQ(engine::Widget::topmostAt({100, 100}), CLoadingUI::_getDialog());
    shot("waiting");
}

TEST_F(StartScreens, WebPagesAndTheUrgentNoticeShowWhatTheyAreGiven)
{
    CWebUI::showUI(false, {.titleTextId = "sys_forum", .url = "http://localhost/forum"});
    // A second show with a null title and an empty address leaves the open page and its title as
    // they were.
    CWebUI::showUI(false, {.titleTextId = nullptr, .url = {}});
    EXPECT_EQ(pageAddress(), "http://localhost/forum");
    EXPECT_TRUE(shows("Forum"));
    EXPECT_TRUE(showsPicture("ui/theme/title_ribbon.png")) << "a title stands on its ribbon";
    shot("web-page-frame");
    tap("m_pBtnClose");

    GetMainPlayer()->setAccessKey("secret");
    CActiveWebUI::showUI();
    EXPECT_THAT(pageAddress(), HasSubstr("secret"));
    // The access key travels in the page's address, but no text on the screen may show it.
    EXPECT_FALSE(shows("secret"));
    shot("events-page-frame");
    tap("m_pBtnClose");

    // The text holds a backslash and an n as two characters, and the notice turns them into a real
    // line break.
    CBulletinUI::showUI(false, {.text = "Dear lords,\\nthe servers restart at noon."});
    EXPECT_EQ(textOf("m_pTextContent"), "Dear lords,\nthe servers restart at noon.");
    step(2);
    shot("urgent-notice");
}

TEST_F(StartScreens, DecliningAnUpdateLeadsToMaintenanceOnceAndThenToTheLogin)
{
    CUpdateWebUI::showUI(false, {.kind = E_UPDATE_TYPE::Compulsory, .text = "Please update."});
    EXPECT_FALSE(isShown("m_pBtnCancel"));

    CUpdateWebUI::showUI(false, {.kind = E_UPDATE_TYPE::Optional,
                                 .text = "A new version brings new heroes.",
                                 .maintenanceApplies = true,
                                 .onMaintain = [this] { events.push_back("maintenance"); }});
    shot("update-notice");
    // The first refusal leads to maintenance and keeps the dialog open. The second one closes it
    // and asks the host for the game configuration, and onMaintain has still run just once.
    tap("m_pBtnCancel");
    EXPECT_TRUE(isOpen<CUpdateWebUI>());
    tap("m_pBtnCancel");
    EXPECT_FALSE(isOpen<CUpdateWebUI>());
    EXPECT_THAT(events, ElementsAre("maintenance"));
    EXPECT_EQ(host.count("requestGameConfig"), 1);
}

TEST_F(StartScreens, MaintenanceCountsDownOnTheLocalClockAndThenRestarts)
{
    showMaintenanceUntil("2025-01-15 12:01:30");
    step();
    shot("maintenance-notice");
    EXPECT_FALSE(isShown("m_pBtnUpdate_Refresh"));

    // The clock moves on without any steps, as it does while the game is in the background, and
    // updateFromBackground makes the notice count from the new time. Of the 90 s after noon, 30 +
    // 58 = 88 are over at the next check and 91 after the last advance.
    engine::Clock::advanceMillis(30'000);
    CUpdateWebUI::_getDialog()->updateFromBackground();
    advance(58s);
    EXPECT_TRUE(isOpen<CUpdateWebUI>());
    advance(3s);
    EXPECT_FALSE(isOpen<CUpdateWebUI>());
    EXPECT_TRUE(isOpen<LoginUI>());
}

TEST_F(StartScreens, MaintenanceThatIsOverGoesOnToTheLogin)
{
    // The end lies an hour before the clock's noon, so nothing is left to count and the notice
    // closes within two steps.
    showMaintenanceUntil("2025-01-15 11:00:00");
    step(2);
    EXPECT_FALSE(isOpen<CUpdateWebUI>());
    EXPECT_EQ(host.count("requestGameConfig"), 1);
}

namespace {

/// The mainland-China edition, which the version file names: the file is read when the settings are first asked.
struct ChinaVersionFile {
    ChinaVersionFile() { TestFiles::putAsset("resource/local/verson.xml", R"(<Version version="1.0.0" Area="1"/>)"); }
};

// Bases are constructed in the order in which they are listed, so the version file is in place
// before the constructor of StartScreens initialises CUrlConfig. With the two swapped, the
// settings would be initialised without it.
class ChinaLogin : private ChinaVersionFile, public StartScreens {};

TEST_F(StartScreens, TheLicenceAndHealthNoticeStayHiddenOutsideTheMainlandChinaEdition)
{
    LoginUI::showUI();
    EXPECT_FALSE(isShown("m_pTextlicense"));
    EXPECT_FALSE(isShown("m_pTextnotice"));
}

TEST_F(ChinaLogin, ShowsTheLicenceAndHealthNoticeAndWantsAnAccountBeforeItConnects)
{
    ASSERT_TRUE(CUrlConfig::singleton()->isGameVersonInChina());
    LoginUI::showUI();
    step();
    EXPECT_TRUE(isShown("m_pTextlicense"));
    EXPECT_EQ(textOf("m_pTextlicense"), text("login_license"));
    EXPECT_EQ(textOf("m_pTextnotice"), text("login_health_notice"));
    EXPECT_EQ(host.count("autoLogin"), 1);
    // The show itself has made the one call counted above. This further attempt stops at the empty
    // account field with a message and does not reach the host.
    LoginUI::_getDialog()->autoConnect();
    step();
    EXPECT_TRUE(shows(text("msg_login_noaccount")));
    EXPECT_EQ(host.count("autoLogin"), 1) << "an empty account field does not connect";
}

} // namespace
