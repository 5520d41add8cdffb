/*
 * Feeds the analytics classes what the game would tell them and checks what leaves for the
 * outside: calls recorded by the scripted host, or the addresses of HTTP requests. Milestones
 * reach CAfAppEvent by direct calls, by an attribute change sent through CUserManager, or by a
 * server message sent through MessageSubject. These classes and the HTTP client are singletons
 * that outlive a test, so the fixture resets the account and the transport. What was already sent
 * is recorded per account, which is why the milestone tests log in first.
 */
#include "Engine/io/FileSystem.h"
#include "Engine/platform/HttpClient.h"
#include "Tests/support/game/ScriptedHost.h"
#include "Tests/support/game/UiTest.h"
#include "app/analytics/CAfAppEvent.h"
#include "app/analytics/CFbAppEvent.h"
#include "app/analytics/CUserCollection.h"
#include "app/settings/CGlobalControl.h"
#include "base/OperatorSettings.h"
#include "config/settings/CUrlConfig.h"
#include "data/player/CUserManager.h"
#include "data/player/PlayerUser.h"
#include "net/MessageSubject.h"
#include "net/messages/player.h"

#include <gmock/gmock.h>

using engine::FileSystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class AnalyticsTest : public UiTest {
protected:
    // Each test begins with milestones that hold no account, as at a new start, and leaves no stand-in for the
    // statistics service to the tests after it.
    AnalyticsTest() { logIn(0); }
    ~AnalyticsTest() override { engine::HttpClient::instance().setTransport({}); }

    void logIn(int64_t accountId)
    {
        // The account must be set before init(), which takes up the record of the account that is
        // then current. In the other order the milestones would go on with the previous account's
        // record.
        GetMainPlayer()->setJOVID(accountId);
        milestones.init();
    }

    void reportOnlineTime(uint32_t seconds)
    {
        // The count travels as a framed message through the dispatcher, so a test that uses it
        // also depends on the milestones being subscribed there.
        CMSG_ATTRIBUTE_INFO message;
        message.onlineSeconds = seconds;
        MessageSubject::singleton()->dispatch(message.toFrame().data());
    }

    static void changeMight(int64_t from, int64_t to)
    {
        CUserManager::singleton()->dispathAttrChange(AttributeNumber::BattlePower, from, to);
    }

    /// The milestones sent since the last look.
    std::vector<std::string> sent()
    {
        // The arguments are copied out before the calls are cleared. Clearing drops the calls of
        // every method, not only of this one, so a second look finds nothing old.
        auto keys = host.argumentsOf("doEvent");
        host.calls.clear();
        return keys;
    }

    static std::string fileOf(int accountId)
    {
        return FileSystem::instance().writableDir() + std::to_string(accountId) + "_af.tmp";
    }

    ScriptedHost host;
    CAfAppEvent& milestones = *CAfAppEvent::singleton();
};

TEST_F(AnalyticsTest, MilestonesAreSentWhenTheirThresholdIsCrossed)
{
    logIn(1);
    // The first change passes 300,000 and 400,000 and ends on 500,000, where the second one
    // starts. That shared end is reported once, and reaching 600,000 adds nothing.
    changeMight(290'000, 500'000);
    changeMight(500'000, 600'000);
    EXPECT_THAT(sent(), ElementsAre("QJ_MIGHT_30W", "QJ_MIGHT_40W", "QJ_MIGHT_50W"));

    milestones.onHeroCountChanged(0, 12);
    // Going from 5 to 15 passes 10 again, but 10 went out with the change from 0 to 12, so only 15
    // is new.
    milestones.onHeroCountChanged(5, 15);
    EXPECT_THAT(sent(), ElementsAre("QJ_HERO_10", "QJ_HERO_15"));

    for (const int level : {2, 3, 3, 11})
        milestones.onTownLevelUp(level);
    milestones.onFirstKillMonster(10);
    milestones.onFirstKillHeroMonster(10);
    EXPECT_THAT(sent(), ElementsAre("QJ_CASTLE_LV3", "QJ_MONSTER_LV10", "QJ_HERO_MONSTER_LV10"));
}

TEST_F(AnalyticsTest, OnlineMilestonesFollowTheServersCountAndThenTheClock)
{
    logIn(1);
    // 700 seconds are past the 600 of ten minutes and 1100 short of the 1800 of thirty. So 1099
    // more reach 1799 and send nothing, and 2 more reach 1801. Nine hours on, at 34,201 seconds,
    // the marks at 3600, 10,800 and 28,800 have gone by, and they are sent in rising order.
    reportOnlineTime(700);
    EXPECT_THAT(sent(), ElementsAre("QJ_ONLINE_10M"));
    advance(1099s);
    EXPECT_THAT(sent(), IsEmpty());
    advance(2s);
    EXPECT_THAT(sent(), ElementsAre("QJ_ONLINE_30M"));
    advance(9h);
    EXPECT_THAT(sent(), ElementsAre("QJ_ONLINE_1H", "QJ_ONLINE_3H", "QJ_ONLINE_8H"));
}

TEST_F(AnalyticsTest, EachAccountHasItsOwnRecord)
{
    // Each digit is one milestone, counted from the right. The 1 in sixth place marks castle level
    // 3 as sent, so onTownLevelUp(3) is silent, and Online10Minutes sets the last digit. The short
    // value is written back filled up with zeros on the left to 39 digits.
    FileSystem::write(fileOf(1), R"(<event value="100000"/>)");
    logIn(1);
    milestones.onTownLevelUp(3);
    milestones.onEvent(AF_EVENT::Online10Minutes);
    changeMight(900'000, 950'000);
    EXPECT_THAT(sent(), ElementsAre("QJ_ONLINE_10M"));
    EXPECT_THAT(*FileSystem::readFile(fileOf(1)), HasSubstr("value=\"" + std::string(33, '0') + "100001\""));

    logIn(2);
    milestones.onTownLevelUp(3);
    changeMight(0, 300'000);
    EXPECT_THAT(sent(), ElementsAre("QJ_CASTLE_LV3", "QJ_MIGHT_30W"));

    // Coming back to account 1 reads its record again, where the ten minutes are already marked.
    logIn(1);
    milestones.onEvent(AF_EVENT::Online10Minutes);
    EXPECT_THAT(sent(), IsEmpty());
}

// A tutorial marked done in its middle is marked again at its end, and one marked by its id may end too: the social
// network hears of each tutorial once for an account, and of the same one again for another account.
TEST_F(AnalyticsTest, EachTutorialIsToldOnceForAnAccount)
{
    const auto told = [this] {
        auto steps = host.argumentsOf("CompletedTutorial");
        host.calls.clear();
        return steps;
    };
    logIn(1);
    for (const int tutorial : {5, 5, 6, 19, 6, 19})
        CFbAppEvent::CompletedTutorial(tutorial);
    EXPECT_THAT(told(), ElementsAre("5", "6", "19"));
    logIn(2);
    CFbAppEvent::CompletedTutorial(5);
    CFbAppEvent::CompletedTutorial(5);
    EXPECT_THAT(told(), ElementsAre("5"));
}

TEST_F(AnalyticsTest, LoginStepsAreReportedOnlyWhileTheServerAsksForThem)
{
    std::vector<std::string> addresses;
    // Takes the place of the network: it notes the address and answers with a default response. It
    // refers to a list local to this test, so the fixture's destructor has to take it out before
    // another test sends a request.
    engine::HttpClient::instance().setTransport([&](const engine::HttpRequest& request) {
        addresses.push_back(request.url);
        return engine::HttpResponse();
    });
    OperatorSettings::singleton().set("statistics_url", "http://stats.test");
    host.answer("getDeviceID", std::string("abc"));
    CUserCollection& statistics = *CUserCollection::singleton();

    // Sent before the flag is set, this step leaves no address. The timer of the two later steps
    // reads 0 and then 1500, the milliseconds by which the clock moves between them.
    statistics.sendStatisticsMessage(ENUM_GAMELADER::GuestIdRequested);
    CGlobalControl::singleton()->setLoginShowFlag(true);
    statistics.sendStatisticsMessage(ENUM_GAMELADER::ConnectingLoginServer);
    advance(1500ms);
    statistics.sendStatisticsMessage(ENUM_GAMELADER::NewPlayerLoaded, 1);

    // The session is the virtual start date in milliseconds, cut to 32 bits.
    const std::string prefix =
        "http://stats.test:8088?game_id=" + std::to_string(CUrlConfig::singleton()->getGameInfo().gameId) +
        "&cookie_id=900150983cd24fb0d6963f7d28e17f72&session_id=1775612416";
    EXPECT_THAT(addresses,
                ElementsAre(prefix + "&newbie=0&step=1003&timer=0", prefix + "&newbie=1&step=1006&timer=1500"));
}

} // namespace
