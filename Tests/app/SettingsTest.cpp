/*
 * Checks that settings kept for the device and for an account come back after being stored, and
 * that network log lines, deferred calls and version numbers follow fixed rules. The device tests
 * share a fixture: a file or asset is put in place, init() reads it, and the saved text or a
 * second environment shows the outcome. The account test works on a process-wide singleton, so it
 * sets the player's account and loads before it reads.
 */
#include "Engine/io/FileSystem.h"
#include "Engine/platform/Device.h"
#include "Engine/scene/Scheduler.h"
#include "Tests/support/TestFiles.h"
#include "Tests/support/game/ScriptedHost.h"
#include "app/audio/AudioManager.h"
#include "app/settings/CGlobalControl.h"
#include "app/settings/CSystemEnvironment.h"
#include "app/settings/CUserEnvironment.h"
#include "data/player/PlayerUser.h"

#include <gmock/gmock.h>

#include <thread>

namespace {

using engine::FileSystem;
using testing::HasSubstr;
using testing::Not;
using Language = E_LANGUAGE_TYPE;

struct DeviceSettings : testing::Test {
    void init()
    {
        environment.init([this](auto& key, auto& value) { borrowed[key] = value; },
                         [this](auto& key) { return borrowed[key]; });
    }
    std::string saved() const { return FileSystem::readFile(path).value_or(""); }

    ScriptedHost host;
    CSystemEnvironment environment;
    std::map<std::string, std::string> borrowed;
    const std::string path = FileSystem::instance().writableDir() + "user.tmp";
};

TEST_F(DeviceSettings, AreReadAndWrittenBack)
{
    FileSystem::write(path, R"(<List Language="1" CloseSound="1" MusicVolume="25" ParticleEnabled="1" ServerID="7"/>)");
    init();
    EXPECT_FALSE(AudioManager::singleton()->isMusicOn());
    EXPECT_TRUE(environment.isOpenParticleSyetem());
    EXPECT_EQ(environment.getRurerevMapZoom(), -1);

    // 0.555 is 55.5 percent and is saved as 55: the fraction is cut off, not rounded up.
    AudioManager::singleton()->setEffectsVolume(0.555f);
    borrowed["AutoRecruit"] = "1";
    environment.saveLocalFile();
    EXPECT_THAT(saved(), HasSubstr(R"(<List Language="1" CloseSound="1" CloseEffectSound="0" EffectVolume="55" )"
                                   R"(MusicVolume="25" ParticleEnabled="1" ServerID="7" AutoRecruit="1" )"
                                   R"(GoogleStarShow="" />)"));

    // No saveLocalFile() follows, so the setter itself has to store the zoom for the next
    // environment to find it.
    environment.setRurerevMapZoom(1.25f);
    CSystemEnvironment nextRun;
    EXPECT_TRUE(nextRun.openLacolFile({}));
    EXPECT_EQ(nextRun.getRurerevMapZoom(), 1.25f);
}

TEST_F(DeviceSettings, TheLanguageIsTheDevicesUnlessItHasNoTexts)
{
    engine::Device::setLocale({"fr", "FR"});
    init();
    EXPECT_EQ(environment.getLocalLanguage(), Language::French);
    EXPECT_EQ(environment.getCurLanguage(), Language::English);

    TestFiles::putAsset("resource/local/text/text_fr.xml", "<Texts/>");
    // Withdraws the English settled on by the first init(), so that the next one chooses again and
    // now finds French texts.
    environment.setCurLanguage(Language::NotChosen);
    init();
    EXPECT_EQ(environment.getCurLanguage(), Language::French);

    FileSystem::write(path, R"(<List Language="9"/>)");
    init();
    EXPECT_EQ(environment.getCurLanguage(), Language::English);
}

TEST_F(DeviceSettings, TheNetworkLogKeepsTheLatestTenWholeLines)
{
    const std::string longName(150, 'h');
    for (int error = 1; error <= 11; ++error)
        environment.saveNetError(longName.c_str(), 50'000, error, 0, 8);

    const std::string log = CSystemEnvironment::getFileContext(environment.getNetLogPath().c_str(), 99);
    EXPECT_THAT(log, testing::StartsWith("ip:" + longName + ", port:50000, error:11, type:0 ,step:8, time:"));
    // The comma matters: "error:1" alone would also match error:10 and error:11. Eleven records
    // went in, so the first is the one dropped.
    EXPECT_THAT(log, testing::AllOf(HasSubstr("error:2,"), Not(HasSubstr("error:1,")), testing::EndsWith("\r\n")));
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 10);
}

TEST_F(DeviceSettings, AHostNameCannotForgeOrSwellANetworkLogLine)
{
    environment.saveNetError("evil\r\nip:forged, port:1", 1, 2, 0, 8);
    environment.saveNetError(std::string(60'000, 'h').c_str(), 1, 3, 0, 8);

    const std::string log = CSystemEnvironment::getFileContext(environment.getNetLogPath().c_str(), 99);
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 2);
    // The line break in the name is written as visible escapes, so the forged text stays inside
    // the first record and two calls give two lines.
    EXPECT_THAT(log, HasSubstr("ip:evil\\x0D\\x0Aip:forged, port:1, port:1, error:2"));
    EXPECT_LT(log.size(), 1'000U);
}

TEST_F(DeviceSettings, WorkFromAnotherThreadRunsOncePerPendingKey)
{
    std::string calls;
    const auto post = [&](const char* key, char mark) {
        environment.postCallOnce([&calls, mark](float) { calls += mark; }, key);
    };
    std::thread([&] {
        post("login", 'a');
        post("login", 'x');
        post("config", 'b');
    }).join();
    EXPECT_EQ(calls, "");
    engine::Scheduler::instance().tick(0);
    // The tick has run 'a', so "login" can be posted again; 'x' was dropped because 'a' was still
    // waiting under that key.
    post("login", 'c');
    engine::Scheduler::instance().tick(0);
    EXPECT_EQ(calls, "abc");
}

TEST(Version, PartsWeighLikeDecimalFractions)
{
    // The second and third parts are read like digits after a decimal point, to three places. In
    // 2.10.15 the .10 gives 100,000 and the .15 gives 150, which makes 2,100,150, and 1.10 ranks
    // below 1.9. An empty part counts as 0; a fourth part and a trailing letter add nothing.
    const std::pair<const char*, int> cases[] = {{"", 0},
                                                 {"3", 3'000'000},
                                                 {"1.2.3.4", 1'200'300},
                                                 {"2.10.15", 2'100'150},
                                                 {"1.9.9", 1'900'900},
                                                 {"1..123b", 1'000'123}};
    for (const auto& [text, number] : cases)
        EXPECT_EQ(Version_StrToInt(text), number) << text;
}

TEST(UserSettings, BelongToOneAccountAndStayRemoved)
{
    CUserEnvironment& settings = *CUserEnvironment::getInstance();
    // The account has to be set before load(), which reads the settings of whichever account is
    // current.
    const auto switchTo = [&](int64_t account) {
        GetMainPlayer()->setJOVID(account);
        settings.load();
    };
    switchTo(5'000'000'001);
    settings.setUserValue("level", 4);
    switchTo(1002);
    EXPECT_EQ(settings.getUserValue("level", -1), -1);
    settings.setUserValue("shown", false);
    EXPECT_FALSE(settings.getUserValue("shown", true));

    switchTo(5'000'000'001);
    EXPECT_EQ(settings.getUserValue("level", -1), 4);
    EXPECT_TRUE(settings.removeUserValue("level"));
    settings.load();
    EXPECT_FALSE(settings.removeUserValue("level"));
}

TEST(GlobalControl, ReadsTheEndOfMaintenanceAsLocalTime)
{
    // The sign is reversed in this notation: UTC-8 is eight hours ahead of UTC, so 08:30 local
    // time is 00:30 UTC.
    setenv("TZ", "UTC-8", 1);
    const std::pair<const char*, int64_t> cases[] = {
        {"2016-07-01 08:30:00", 1'467'333'000}, {"2016-07-01", 0}, {"2016-07-01 08:30", 0}};
    CGlobalControl control;
    for (const auto& [text, seconds] : cases) {
        control.setMaintainEndTime(text);
        EXPECT_EQ(control.getMaintainEndTimeInt(), seconds) << text;
    }
}

} // namespace
