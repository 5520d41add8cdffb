/*
 * Starts the game against a scripted host and follows it from the logo to the login screen, then
 * through the background, the back key and the wait for an expansion file. Files and host answers
 * that the start depends on are set before launchGame(), and time is then advanced so that screens
 * change and the download is looked at again. The number of autoLogin calls tells whether the
 * login has begun.
 */
#include "Engine/audio/AudioEngine.h"
#include "Engine/core/MissingResources.h"
#include "Engine/io/FileSystem.h"
#include "Engine/platform/Application.h"
#include "Tests/support/TestFiles.h"
#include "Tests/support/game/ScriptedHost.h"
#include "Tests/support/game/UiTest.h"
#include "app/logic/CGameLogic.h"
#include "app/screens/LoginUI.h"
#include "app/screens/LogoUI.h"
#include "app/update/CDownLoadResource.h"
#include "config/settings/CUrlConfig.h"

#include <gmock/gmock.h>
#include <zip.h>

using namespace engine;

namespace {

/// The game up to its login screen; the account service never answers.
class LaunchTest : public UiTest {
protected:
    // Silences the login and launches nothing, so that a test can prepare files and answers before
    // it launches the game itself.
    void startGame() override { host.ignore("autoLogin"); }

    void launchToLoginScreen()
    {
        launchGame();
        advance(2s);
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(isOpen<LoginUI>());
    }

    /// Has the host announce an expansion file that holds "resource/extra.txt".
    void offerExpansionFile(bool downloaded)
    {
        const std::string path = FileSystem::instance().writableDir() + "main.obb";
        zip* archive = zip_open(path.c_str(), ZIP_CREATE, nullptr);
        // The text is a literal, so the last argument of zip_source_buffer is 0 to keep libzip
        // from freeing it. The archive is written in zip_close(), which therefore comes before the
        // host names the path.
        zip_file_add(archive, "resource/extra.txt", zip_source_buffer(archive, "new", 3, 0), 0);
        zip_close(archive);
        host.answer("getMainObbPath", path);
        host.answer("getOpenObb", true);
        host.answer("getDownloadFinished", downloaded);
    }

    ScriptedHost host;
};

TEST_F(LaunchTest, TheLogoLeadsToTheLoginScreen)
{
    launchGame();
    EXPECT_TRUE(isOpen<LogoUI>());
    EXPECT_FALSE(isOpen<LoginUI>());
    EXPECT_EQ(CGameLogic::singleton()->getGameState(), E_Game_State::Login);
    EXPECT_THAT(host.argumentsOf("setGameConfig").at(0),
                testing::StartsWith(CUrlConfig::singleton()->getGameInfo().gameIdText + ", "));

    advance(2s);
    EXPECT_FALSE(isOpen<LogoUI>());
    EXPECT_TRUE(isOpen<LoginUI>());
    EXPECT_EQ(host.count("autoLogin"), 1);
}

TEST_F(LaunchTest, ABrokenLogoDoesNotStopTheStart)
{
    TestFiles::putAsset("resource/ui/logo.layout", "<broken");
    launchGame();
    // The login screen is open at once, without the two seconds that the logo otherwise takes.
    EXPECT_TRUE(isOpen<LoginUI>());
    EXPECT_EQ(MissingResources::take().size(), 1U);
}

TEST_F(LaunchTest, InTheBackgroundTheGameIsStillAndSilent)
{
    launchToLoginScreen();
    int frames = 0;
    // An interval of 0 runs the counter in every frame, so five steps add 5 in the foreground and
    // nothing in the background.
    scene()->schedule("count", 0, [&](float) { ++frames; });

    Application::setInBackground(true);
    step(5);
    EXPECT_EQ(frames, 0);
    EXPECT_EQ(director().getFrameInterval(), 0.2);
    EXPECT_TRUE(AudioEngine::instance().isMusicPaused());

    Application::setInBackground(false);
    step(5);
    EXPECT_EQ(frames, 5);
    EXPECT_EQ(director().getFrameInterval(), 1.0 / 30);
    EXPECT_FALSE(AudioEngine::instance().isMusicPaused());
}

TEST_F(LaunchTest, TheBackKeyOffersToQuit)
{
    launchToLoginScreen();
    pressBack();
    settle();
    EXPECT_TRUE(shows(text("ui_msg_quit")));
    shot("quit-box");
    // Back closes the open box rather than confirming it, so a third press is needed to open it
    // again before the tap.
    pressBack();
    advance(1s);
    EXPECT_EQ(host.count("ExitGame"), 0);

    pressBack();
    tap("m_pButtonConfirm");
    EXPECT_EQ(host.count("ExitGame"), 1);
}

TEST_F(LaunchTest, TheLoginWaitsForTheExpansionFile)
{
    offerExpansionFile(false);
    launchToLoginScreen();
    EXPECT_TRUE(shows(text("tid_hint_state_idle")));

    host.answer("peekHasProgressInfo", true);
    // 900,000,000 of 2,000,000,000 is the 45% expected below. The first number times 100 is past
    // 32 bits, so the share cannot be worked out that way in 32-bit integers.
    host.answer("getProgressBarCurrent", 900'000'000);
    host.answer("getProgressBarMax", 2'000'000'000);
    host.answer("peekStateChanged", true);
    // The text is the same for all four codes, 99 and -1 included.
    for (const int state : {12, 15, 99, -1}) {
        host.answer("peekState", state);
        advance(3s);
        EXPECT_TRUE(shows(text("tid_hint_state_paused_roaming"))) << state;
    }
    // The share was read while there was progress to report, and it still shows after the reports
    // end.
    host.answer("peekHasProgressInfo", false);
    advance(4s);
    EXPECT_TRUE(shows("45%"));
    EXPECT_EQ(host.count("autoLogin"), 0);

    host.answer("getDownloadFinished", true);
    advance(10s);
    // The file is found without the resource/ that its name has in the archive.
    EXPECT_EQ(FileSystem::instance().read("extra.txt"), "new");
    // Ten seconds with the download finished open the archive once and log in once.
    EXPECT_EQ(host.count("getMainObbPath"), 1);
    EXPECT_EQ(host.count("autoLogin"), 1);
    EXPECT_EQ(CDownLoadResource::singleton()->checkObb(), 0);
}

TEST_F(LaunchTest, AnExpansionFileThatIsThereAlreadyIsOpenedAtOnce)
{
    offerExpansionFile(true);
    launchToLoginScreen();
    EXPECT_TRUE(FileSystem::instance().exists("extra.txt"));
    EXPECT_EQ(host.count("autoLogin"), 1);
}

} // namespace
