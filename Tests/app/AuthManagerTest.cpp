/*
 * Drives AuthManager's logins, account switches and bindings against a scripted host, and checks
 * the player's data, the texts on the screen and the outcome given to the completion. A request
 * goes to the host and the answer comes back as an event, so the tests step frames between a
 * request and its checks to let the answer arrive. A completion is not certain to be called: a
 * refused device leaves it silent.
 */
#include "app/account/AuthManager.h"
#include "Tests/support/game/ScriptedHost.h"
#include "Tests/support/game/UiTest.h"
#include "app/host/HostEvents.h"
#include "data/player/PlayerUser.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class AuthManagerTest : public UiTest {
protected:
    // Notes every call of the completion in order, so an empty list means that it was not called,
    // which a single flag could not tell from a failure.
    AuthManager::Completion record()
    {
        return [this](bool success) { outcomes.push_back(success); };
    }

    ScriptedHost host;
    AuthManager& accounts = *AuthManager::singleton();
    std::vector<bool> outcomes;
};

TEST_F(AuthManagerTest, AGuestLoginFillsInThePlayer)
{
    // The id comes as text and is past 32 bits, so it has to be kept as a 64-bit number to compare
    // equal below.
    host.accountId = "5000000001";
    host.accountName = "zoe@example.com";
    host.bound = true;
    host.loginType = 4;
    EXPECT_EQ(accounts.getLoginType(), 1);
    accounts.requestJOVIDByGuest(record());
    step();

    EXPECT_THAT(outcomes, ElementsAre(true));
    EXPECT_EQ(GetMainPlayer()->getJovID(), 5'000'000'001);
    EXPECT_EQ(GetMainPlayer()->getAccessKey(), host.accessKey);
    EXPECT_EQ(GetMainPlayer()->getAccount(), host.accountName);
    EXPECT_TRUE(GetMainPlayer()->isBind());
    EXPECT_EQ(accounts.getLoginType(), 4);
}

TEST_F(AuthManagerTest, AFailingAccountServiceIsAskedThreeTimes)
{
    host.on("autoLogin", [](auto&) { host_events::autoLoginError(1); });
    accounts.requestJOVIDByGuest(record());
    // Ten frames leave room for more than three attempts, so the count shows that the asking
    // stops. The three failures give one outcome, not three.
    step(10);
    EXPECT_EQ(host.count("autoLogin"), 3);
    EXPECT_THAT(outcomes, ElementsAre(false));
}

TEST_F(AuthManagerTest, ARefusedDeviceGetsTheBanBoxAndNoCompletion)
{
    host.on("autoLogin", [](auto&) { host_events::autoLoginError(2); });
    accounts.requestJOVIDByGuest(record());
    step(2);
    EXPECT_TRUE(shows(text("msg_account_failure")));
    EXPECT_THAT(outcomes, IsEmpty());
}

TEST_F(AuthManagerTest, ASwitchReportsItsOutcome)
{
    accounts.switchGmailLogin(accounts.getGoogleAcountLst().at(0).c_str(), record());
    step();
    // Checked before the second switch, because that one fails and puts a message on the screen.
    EXPECT_THAT(visibleTexts(), IsEmpty());
    host.switchResult = 9;
    accounts.switchDeviceLogin(record());
    step();

    EXPECT_THAT(host.argumentsOf("loginByGmail"), ElementsAre("player@example.com"));
    EXPECT_THAT(outcomes, ElementsAre(true, false));
    EXPECT_TRUE(shows(text("msg_setting_account_info_fail")));
}

TEST_F(AuthManagerTest, BindingResults)
{
    // The rows of the table hold references to these three functions, so they must live as long as
    // the table.
    const std::function<void()> google = [this] { accounts.bindGooglePlay("zoe@example.com"); };
    const std::function<void()> weChat = [this] { accounts.bindWeChat(); };
    const std::function<void()> faceBook = [this] { accounts.bindFaceBook(); };
    // A null textId means that nothing may be shown. The same code differs by service: 1 gives a
    // text for Google and Facebook but none for WeChat, and 0 from Facebook shows the success text
    // yet leaves the player unbound.
    const struct {
        const std::function<void()>& bind;
        int code;
        const char* textId;
        bool bound;
    } cases[] = {
        {google, 0, "msg_setting_account_binding_ok", true},
        {google, 1, "msg_setting_account_repeat", false},
        {google, 3, nullptr, false},
        {weChat, 0, nullptr, true},
        {weChat, 1, nullptr, false},
        {weChat, 3, "msg_setting_account_wechat_not", false},
        {faceBook, 0, "msg_setting_account_binding_ok", false},
        {faceBook, 7, "msg_setting_account_binding_fail", false},
        {faceBook, 1, "msg_ios_account_fb_binding", false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        // Lets the text of the row before go away; the third row expects an empty screen right
        // after a row that shows a text. The bound mark is cleared as well, or the success of the
        // first row would carry over to the second.
        advance(5s);
        GetMainPlayer()->setBind(false);
        host.bindResult = row.code;
        row.bind();
        step(2);
        EXPECT_EQ(GetMainPlayer()->isBind(), row.bound);
        if (row.textId)
            EXPECT_TRUE(shows(text(row.textId)));
        else
            EXPECT_THAT(visibleTexts(), IsEmpty());
    }
    EXPECT_STREQ(GetMainPlayer()->getAccount(), "zoe@example.com");
}

} // namespace
