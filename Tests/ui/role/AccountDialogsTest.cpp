/*
 * Drives the account dialogs by tapping their buttons, with a scripted host standing in for the
 * platform's login services. loginKind() sets the account kind, the dialogs decide from it what to
 * show or allow, and the host records the calls that get through. Some buttons act at once, while
 * others first open a box that confirmBox() answers. Recorded calls add up within a test, so later
 * counts include the earlier ones.
 */
#include "Engine/core/MissingResources.h"
#include "Engine/io/FileSystem.h"
#include "Engine/widgets/ListView.h"
#include "Tests/support/TestFiles.h"
#include "Tests/support/game/ScriptedHost.h"
#include "Tests/support/game/UiTest.h"
#include "UI/role/CLanguageUI.h"
#include "UI/role/CSendUserQuestUI.h"
#include "UI/role/account/CAccountFaceBookUI.h"
#include "UI/role/account/CAccountIosUI.h"
#include "UI/role/account/CAccountMailUI.h"
#include "UI/role/account/CAccountUI.h"
#include "UI/role/account/CAccountWeChatUI.h"
#include "app/account/AuthManager.h"
#include "app/settings/CSystemEnvironment.h"
#include "data/player/PlayerUser.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Account kinds as the login callback takes them. The tests also pass 0 and 3 as bare numbers.
constexpr int kGuest = 1;
constexpr int kMail = 2;
constexpr int kFaceBook = 4;
constexpr int kWeChat = 5;

/// The account dialogs opened by hand, with the host's account kind set as its login callback sets it.
class AccountDialogs : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        GetMainPlayer()->setName("Edith");
        GetMainPlayer()->setServerId(3);
    }

    static void loginKind(int kind)
    {
        // Going through the login callback also sets the id "1001" and the mail address, both of
        // which the dialogs show.
        AuthManager::singleton()->onAutoLogin("1001", "key", false, kind, "lord@example.com");
    }

    // Answers the box that the tap before it opened, then lets two steps pass so that the next tap
    // meets the dialog again.
    void confirmBox()
    {
        tap("m_pButtonConfirm");
        step(2);
    }

    // GoogleTest builds a new fixture for each test, so calls recorded in one test do not reach
    // the next.
    ScriptedHost host;
};

TEST_F(AccountDialogs, TheLoginKindNamesTheAccountAndDecidesTheDeviceButton)
{
    // Kinds 0 and 1 share one login text and leave the device button disabled. For kinds 3 and 4
    // it is enabled and carries the other caption.
    const struct {
        int kind;
        const char* loginText;
        bool deviceEnabled;
        const char* deviceText;
    } cases[] = {
        {0, "setting_account_login_1", false, "setting_account_btn_fix_ok"},
        {kGuest, "setting_account_login_1", false, "setting_account_btn_fix_ok"},
        {3, "setting_account_login_3", true, "setting_account_btn_fix"},
        {kFaceBook, "setting_account_login_4", true, "setting_account_btn_fix"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.kind);
        loginKind(row.kind);
        CAccountUI::showUI(false);
        step();
        EXPECT_EQ(textOf("m_pTextSystem_login_list"), text(row.loginText));
        EXPECT_EQ(control("m_pBtnSystem_account_3").isEnabled(), row.deviceEnabled);
        EXPECT_EQ(textOf("m_pTextSystem_account_3"), text(row.deviceText));
        EXPECT_EQ(textOf("m_pTextSystem_mail_list"), "lord@example.com");
        // The dialog is closed and given two steps to go, so the next round opens it afresh under
        // its own account kind.
        CAccountUI::closeUI();
        step(2);
    }
}

TEST_F(AccountDialogs, TheBindButtonOpensTheMailAccountsUnlessBoundToOne)
{
    loginKind(3);
    CAccountUI::showUI(false);
    step();
    tap("m_pBtnSystem_account_1");
    ASSERT_TRUE(isOpen<CAccountMailUI>());
    CAccountMailUI::closeUI();
    step(2);

    // The account kind changes while the dialog stays open. The same button now gives a message,
    // so the kind is read at the tap and not kept from the opening.
    loginKind(kMail);
    tap("m_pBtnSystem_account_1");
    EXPECT_FALSE(isOpen<CAccountMailUI>());
    EXPECT_TRUE(shows(text("msg_setting_account_repeat")));
    confirmBox();

    loginKind(3);
    // The host's answer has to be set before the tap that makes the call.
    host.switchResult = 1;
    tap("m_pBtnSystem_account_3");
    EXPECT_FALSE(isOpen<CAccountUI>()) << "the device switch closes the dialog first";
    EXPECT_EQ(host.count("loginByDeviceInfo"), 1);
}

TEST_F(AccountDialogs, TheMailAccountsSwitchToTheChosenOneOrTellThatThereAreNone)
{
    host.mailAddresses = {"a@example.com", "b@example.com"};
    host.switchResult = 1;
    CAccountMailUI::showUI(false, {.mode = E_ACCOUNT_MAIL_SWITCH});
    step();
    EXPECT_FALSE(isShown("m_pTextbinding_title"));
    EXPECT_TRUE(isShown("m_pTextchange_title"));
    // The first row is already chosen when the dialog opens. Tapping it must neither clear its
    // mark nor add a second one.
    tap(findAll("m_pLayerAccount").front());
    EXPECT_EQ(findAll("m_pimgHide").size(), 1U) << "the chosen row tapped again keeps its mark";
    tap("m_pBtncheck");
    // Confirming passes on the address of the chosen row, and the switch mode leads to a login
    // instead of a binding.
    EXPECT_THAT(host.argumentsOf("loginByGmail"), ElementsAre("a@example.com"));
    EXPECT_FALSE(isOpen<CAccountMailUI>());
    step(2);

    host.mailAddresses = {};
    // Mode 7 matches neither title, so both stay hidden. Together with the empty address list this
    // covers a dialog that has nothing to offer.
    CAccountMailUI::showUI(false, {.mode = static_cast<E_ACCOUNT_MAIL>(7)});
    step();
    EXPECT_TRUE(shows(text("msg_setting_account_no")));
    EXPECT_EQ(control<engine::ListView>("ListView_3").getItemCount(), 0);
    EXPECT_FALSE(isShown("m_pTextbinding_title"));
    EXPECT_FALSE(isShown("m_pTextchange_title"));
    tap("m_pBtncheck");
    EXPECT_FALSE(isOpen<CAccountMailUI>());
    // The one call is the login from the first half. Confirming an empty list closes the dialog
    // without asking the host for anything.
    EXPECT_EQ(host.count("loginByGmail") + host.count("bindToGooglePlay"), 1);
}

TEST_F(AccountDialogs, FacebookOffersTheWayBackOnlyWhileOnIt)
{
    host.switchResult = 1;
    // On a Facebook account binding and changing are hidden and only the way back is offered; the
    // guest account further down gets the reverse.
    loginKind(kFaceBook);
    CAccountFaceBookUI::showUI(false);
    step();
    EXPECT_FALSE(isShown("m_pBtnFbbangding"));
    EXPECT_FALSE(isShown("m_pBtnFbchange"));
    tap("m_pBtnFbExit");
    EXPECT_EQ(host.count("loginByDeviceInfo"), 1) << "at once, without a box";
    EXPECT_TRUE(isOpen<CAccountFaceBookUI>());
    CAccountFaceBookUI::closeUI();
    step(2);

    host.switchResult = 1;
    loginKind(kGuest);
    CAccountFaceBookUI::showUI(false);
    step();
    EXPECT_FALSE(isShown("m_pBtnFbExit"));
    shot("account-facebook");
    // Binding goes through a box: the tap alone must leave the count at 0, and the confirmation
    // raises it to 1.
    tap("m_pBtnFbbangding");
    EXPECT_EQ(host.count("bindFaceBook"), 0) << "not before the player confirms";
    confirmBox();
    EXPECT_EQ(host.count("bindFaceBook"), 1);
    tap("m_pBtnFbchange");
    confirmBox();
    EXPECT_EQ(host.count("loginByFaceBook"), 1);
}

TEST_F(AccountDialogs, TheWeChatEditionBindsAndSwitchesThroughItsBoxes)
{
    // The account is already a WeChat one, so the bind button only shows the repeat message, and
    // answering it must not reach the host.
    loginKind(kWeChat);
    CAccountWeChatUI::showUI(false);
    step();
    shot("account-wechat");
    tap("m_pBtnSystem_account_1");
    EXPECT_TRUE(shows(text("msg_setting_account_repeat")));
    confirmBox();
    EXPECT_EQ(host.count("bindToWeChat"), 0);
    // The total of all calls is compared, not the count of one name, so whatever the button might
    // ask of the host would show.
    const size_t calls = host.calls.size();
    tap("m_pBtnSystem_account_4");
    step();
    EXPECT_EQ(host.calls.size(), calls) << "this edition's fourth button does nothing";

    // The same open dialog now sees a guest, and the bind button that refused before leads to a
    // binding once its box is confirmed.
    loginKind(kGuest);
    tap("m_pBtnSystem_account_1");
    confirmBox();
    EXPECT_EQ(host.count("bindToWeChat"), 1);
    host.switchResult = 1;
    tap("m_pBtnSystem_account_2");
    confirmBox();
    EXPECT_EQ(host.count("loginByWeCaht"), 1);
}

TEST_F(AccountDialogs, TheFacebookDevicesSwitchActsOnlyOnFacebook)
{
    // As a guest the button still brings up a box, but confirming it must not start a device
    // login. After the change to Facebook the same two taps make exactly one.
    loginKind(kGuest);
    CAccountIosUI::showUI(false);
    step();
    EXPECT_EQ(textOf("m_pTextSystem_id_list"), "1001");
    shot("account-facebook-device");
    tap("m_pBtnSystem_account_1");
    confirmBox();
    EXPECT_EQ(host.count("loginByDeviceInfo"), 0);

    loginKind(kFaceBook);
    host.switchResult = 1;
    tap("m_pBtnSystem_account_1");
    confirmBox();
    EXPECT_EQ(host.count("loginByDeviceInfo"), 1);
    tap("m_pBtnSystem_account_2");
    EXPECT_TRUE(isOpen<CAccountFaceBookUI>());
}

// Without a connection the log cannot go out: the player hears so, and the log stays for a later try.
TEST_F(AccountDialogs, TheNetworkLogIsKeptWhenThereIsNoConnectionToSendItOn)
{
    const std::string log = CSystemEnvironment::singleton()->getNetLogPath();
    // The log has to exist before the button is tapped, otherwise the check at the end could not
    // tell a kept file from one that never was.
    engine::FileSystem::write(log, "connect 127.0.0.1:1 failed\r\n");
    CSendUserQuestUI::showUI(false);
    step();
    tap("m_pBtntickling_btn_3");
    EXPECT_TRUE(shows(text("msg_setting_tickling_fail")));
    EXPECT_FALSE(shows(text("msg_setting_tickling_ok")));
    // readFile gives an optional, which is true only when the file could be read, so this shows
    // that the failed sending did not delete it.
    EXPECT_TRUE(engine::FileSystem::readFile(log));
}

// Layouts without the device button, the lists or a row's grounds: the dialogs skip them as they skip any other.
TEST_F(AccountDialogs, ControlsMissingFromTheLayoutsAreSkipped)
{
    // The cut-down layouts must be in place before the dialogs open. This one keeps the login text
    // and the bind button, so the test can show that the remaining controls still work.
    TestFiles::putAsset("resource/ui/system_account.layout", R"(<Popup title="setting_account_title">
        <Text name="m_pTextSystem_login_list" text="setting_account_login_value"/>
        <Button name="m_pBtnSystem_account_1" text="setting_account_btn_bind"/>
      </Popup>)");
    // Only the confirm button is left. Without the list no address can be chosen, so confirming
    // closes the dialog and binds nothing.
    TestFiles::putAsset("resource/ui/system_account_list.layout",
                        R"(<Popup><Button name="m_pBtncheck" text="setting_account_mail_confirm"/></Popup>)");
    TestFiles::putAsset("resource/ui/system_language.layout", R"(<Popup title="setting_lang_title"/>)");
    // The row keeps its touch panel and its text but has neither of the two ground images.
    TestFiles::putAsset(
        "resource/ui/system_language_list.layout",
        R"(<Panel size="716,64" name="Panel_1" touch="true"><Text name="m_pTextsetting_lang"/></Panel>)");

    loginKind(kGuest);
    CAccountUI::showUI(false);
    step();
    EXPECT_EQ(textOf("m_pTextSystem_login_list"), text("setting_account_login_1"));
    tap("m_pBtnSystem_account_1");
    ASSERT_TRUE(isOpen<CAccountMailUI>());
    tap("m_pBtncheck");
    EXPECT_FALSE(isOpen<CAccountMailUI>());
    EXPECT_EQ(host.count("bindToGooglePlay"), 0) << "without a list there is no address to choose";
    CAccountUI::closeUI();
    step(2);

    CLanguageUI::showUI(false);
    step();
    EXPECT_TRUE(isOpen<CLanguageUI>());
    // The device button and the address list must be reported as missing, while the two row
    // grounds must not appear in the report. Entries are matched by substring, so their exact
    // wording does not matter.
    const std::vector<std::string> missing = engine::MissingResources::take();
    for (const char* control : {"m_pimgsetting_lang_1", "m_pimgsetting_lang_2"})
        EXPECT_THAT(missing, testing::Not(testing::Contains(testing::HasSubstr(control))));
    EXPECT_THAT(missing, testing::Contains(testing::HasSubstr("m_pBtnSystem_account_3")));
    EXPECT_THAT(missing, testing::Contains(testing::HasSubstr("ListView_3")));
}

} // namespace
