/*
 * Opens the settings entries as a player would and checks what each changes on screen, in the
 * saved file, in messages to the server and in calls to the host. The fixture enters the city
 * first and offers helpers that read the opened pages, the saved file and the rows of a list.
 * Where a setting must last, a test reloads the game, logs in and looks again. Dialogs are also
 * shown a second time, to prove that their lists are emptied before they are filled.
 */
#include "Engine/io/FileSystem.h"
#include "Engine/widgets/CheckBox.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/WebView.h"
#include "Tests/support/TestFiles.h"
#include "Tests/support/game/Journey.h"
#include "UI/city/main/CMainUI.h"
#include "UI/role/CButtonListUI.h"
#include "UI/role/CLanguageUI.h"
#include "UI/role/CSendUserQuestUI.h"
#include "UI/role/CSetingUI.h"
#include "UI/role/MusicUI.h"
#include "UI/role/NotifySettingUI.h"
#include "UI/role/account/CAccountMailUI.h"
#include "UI/role/account/CAccountUI.h"
#include "app/audio/AudioManager.h"
#include "app/logic/CGameLogic.h"
#include "app/screens/CWebUI.h"
#include "app/settings/CSystemEnvironment.h"
#include "data/notify/NotifyMessage.h"
#include "data/player/PlayerUser.h"
#include "net/messages/login.h"
#include "net/messages/player.h"
#include "net/messages/session.h"

#include <gmock/gmock.h>

namespace {

using engine::FileSystem;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Must agree with three places: the enter request, the user information request and the Language
// value in the saved file.
constexpr int kFrenchLanguage = 4;

/// The settings, reached from the main screen as a player reaches them.
struct Settings : Journey {
    void SetUp() override
    {
        // A device whose name would end the query, or start another value in it, if put in as it is.
        const std::string device = "Phone&Co#2";
        // Given before Journey::SetUp, so the name is already in place if the game asks for it
        // while it starts.
        host.answer("getDeviceInfo", std::vector<uint8_t>(device.begin(), device.end()));
        Journey::SetUp();
        enterCity();
    }

    /// The addresses given to the browser, from the sandbox's page path on.
    std::vector<std::string> openedPages() const
    {
        std::vector<std::string> pages;
        for (const std::string& address : host.argumentsOf("openUrl")) {
            // Cuts off whatever precedes the page path, so expectations need not know the
            // sandbox's address. An address without that path is kept whole and so shows up in a
            // failed comparison.
            const size_t path = address.find("/pages/");
            pages.push_back(path == std::string::npos ? address : address.substr(path));
        }
        return pages;
    }

    static std::string savedSettings()
    {
        // Read from disk on each call, so it shows what was really written. A file that cannot be
        // read gives an empty text, on which the HasSubstr checks fail.
        return FileSystem::readFile(FileSystem::instance().writableDir() + "user.tmp").value_or("");
    }

    /// The rows of a list, each shown by its label.
    static std::vector<std::string> rowTexts(std::string_view list, std::string_view label)
    {
        std::vector<std::string> texts;
        // The list's name and the label's form a path, so labels of the same name in other lists
        // are left out.
        for (engine::Node* row : findAll(std::string(list) + "/" + std::string(label)))
            texts.push_back(textOf(row));
        return texts;
    }

    void confirmBox()
    {
        tap("m_pButtonConfirm");
        // Gives the game two steps to act on the answer before the test looks.
        step(2);
    }
};

} // namespace

TEST_F(Settings, TheHubShowsTheClockTheAccountAndTheVersionOverItsEntries)
{
    openSettings();
    EXPECT_TRUE(shows("Account id  " + std::to_string(GetMainPlayer()->getJovID())));
    EXPECT_TRUE(shows("Version  1.0.0"));
    const std::string before = textOf("m_pTextSystem_time");
    EXPECT_THAT(before, HasSubstr("Server time  2025-01-15"));
    // The time is compared with an earlier reading, not with a fixed one, as the start-up takes
    // part of the clock's time.
    advance(1s);
    EXPECT_NE(textOf("m_pTextSystem_time"), before) << "the clock ticks";
    for (const char* entry : {"setting_info_btn_1", "setting_info_btn_4", "setting_info_btn_11", "setting_info_btn_13"})
        EXPECT_TRUE(shows(text(entry))) << entry;
    // Thirteen entries fill four rows of three and leave one for a fifth.
    EXPECT_EQ(control<engine::ListView>("m_playerSystemlist").getItemCount(), 5) << "thirteen entries, three to a row";
    shot("settings-hub");

    const bool particles = CSystemEnvironment::singleton()->isOpenParticleSyetem();
    // The first tap must turn the switch round and the second must turn it back, so the test works
    // from either state and leaves the setting as it was. Starting from on, it expects off and
    // then on.
    for (const bool on : {!particles, particles}) {
        tapSettingsEntry("setting_info_btn_10");
        EXPECT_EQ(CSystemEnvironment::singleton()->isOpenParticleSyetem(), on);
        EXPECT_TRUE(shows(text(on ? "setting_info_hd_on" : "setting_info_hd_off")));
        EXPECT_EQ(isShown("m_pimgHide_0"), !on) << "the particle entry's mark follows the switch";
        EXPECT_THAT(savedSettings(), HasSubstr(on ? "ParticleEnabled=\"1\"" : "ParticleEnabled=\"0\""));
    }
}

TEST_F(Settings, SoundSwitchedOffAndSavedIsKeptAcrossARestart)
{
    openSettings();
    tapSettingsEntry("setting_info_btn_4");
    ASSERT_TRUE(isOpen<MusicUI>());
    EXPECT_TRUE(control<engine::CheckBox>("m_pCheckSel_music").isSelected());
    shot("settings-sound");
    // Changes only the check box; the audio manager and the file follow when Save is tapped.
    tap("Panel_2");
    EXPECT_FALSE(control<engine::CheckBox>("m_pCheckSel_music").isSelected());
    EXPECT_TRUE(AudioManager::singleton()->isMusicOn()) << "nothing changes before Save";
    tap("m_pBtn_sound_2");
    EXPECT_FALSE(AudioManager::singleton()->isMusicOn());
    EXPECT_TRUE(shows(text("setting_sound_msg_save")));
    // The file stores the reverse of the check box: music off is saved as CloseSound 1, and the
    // effects, left on, as CloseEffectSound 0.
    EXPECT_THAT(savedSettings(), HasSubstr("CloseSound=\"1\""));
    EXPECT_THAT(savedSettings(), HasSubstr("CloseEffectSound=\"0\""));

    // The reload is what tests the file: the music must still be off after the new login, and the
    // reopened dialog must show it.
    CGameLogic::singleton()->reloadGame();
    logIn();
    EXPECT_FALSE(AudioManager::singleton()->isMusicOn());
    EXPECT_THAT(savedSettings(), HasSubstr("CloseSound=\"1\""));
    MusicUI::showUI(false);
    step();
    EXPECT_FALSE(control<engine::CheckBox>("m_pCheckSel_music").isSelected());

    // This button needs no Save: music is on again and the file holds the default volume of 70
    // after the one tap.
    tap("m_pBtn_sound_1");
    EXPECT_TRUE(AudioManager::singleton()->isMusicOn()) << "the defaults apply at once";
    EXPECT_THAT(savedSettings(), HasSubstr("CloseSound=\"0\""));
    EXPECT_THAT(savedSettings(), HasSubstr("MusicVolume=\"70\""));
}

TEST_F(Settings, ANoticeSwitchedOffIsToldToTheServerAndShownOnceOnTheNextShow)
{
    openSettings();
    tapSettingsEntry("setting_info_btn_3");
    ASSERT_TRUE(isOpen<NotifySettingUI>());
    EXPECT_THAT(rowTexts("m_pListViewAll", "m_pTextPush"),
                ElementsAre(text("push_type_1"), text("push_type_2"), text("push_type_3"), text("push_type_4")));
    // The first switch belongs to the first row, push type 1, which is the type the request must
    // carry.
    tap(findAll("m_pCheckBoxCheck").front());
    awaitReplies();
    ASSERT_EQ(server.count<CMSG_CHANGE_PUSH_REQUEST>(), 1U);
    EXPECT_EQ(server.last<CMSG_CHANGE_PUSH_REQUEST>().pushType, 1);
    // The request says whether the notice is closed, the reverse of the check box: switched off
    // means true.
    EXPECT_TRUE(server.last<CMSG_CHANGE_PUSH_REQUEST>().closed);
    shot("settings-notices");

    // Shown again while still open. If the rows were added to the old ones, there would be 8
    // switches and not 4.
    NotifySettingUI::showUI(false);
    step();
    const auto switches = findAll("m_pCheckBoxCheck");
    ASSERT_EQ(switches.size(), 4U) << "the list is emptied before it is filled again";
    EXPECT_FALSE(dynamic_cast<engine::CheckBox*>(switches[0])->isSelected());
    // The second switch must stay on, which shows that only the tapped type was changed.
    EXPECT_TRUE(dynamic_cast<engine::CheckBox*>(switches[1])->isSelected());

    CGameLogic::singleton()->reloadGame();
    logIn();
    NotifySettingUI::showUI(false);
    step();
    EXPECT_FALSE(dynamic_cast<engine::CheckBox*>(findAll("m_pCheckBoxCheck").front())->isSelected())
        << "the server's list at login switches it off again";
}

TEST_F(Settings, ATypeOutsideThePushTableIsOffUntilSwitchedOn)
{
    constexpr int kUnlisted = 99;
    NotifyMessage& notices = *NotifyMessage::singleton();
    // A type the table does not list counts as off, so only switching it on is a change worth
    // telling the server.
    EXPECT_FALSE(notices.isPushTypeOn(kUnlisted));
    // Setting a type to the state it already has must send nothing; the count stays 0 until the
    // real change below.
    notices.onFlagChanged(kUnlisted, false);
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_CHANGE_PUSH_REQUEST>(), 0U) << "it was off already";
    notices.onFlagChanged(kUnlisted, true);
    awaitReplies();
    ASSERT_EQ(server.count<CMSG_CHANGE_PUSH_REQUEST>(), 1U);
    EXPECT_EQ(server.last<CMSG_CHANGE_PUSH_REQUEST>().pushType, kUnlisted);
    // Switching on is sent as not closed.
    EXPECT_FALSE(server.last<CMSG_CHANGE_PUSH_REQUEST>().closed);
    EXPECT_TRUE(notices.isPushTypeOn(kUnlisted));
}

TEST_F(Settings, AConfirmedLanguageRestartsTheGameAndLogsInWithIt)
{
    // The sample holds French login texts only; this content holds the game's texts in both.
    TestFiles::putMarkedLanguage("fr", "FR ");
    openSettings();
    tapSettingsEntry("setting_info_btn_2");
    ASSERT_TRUE(isOpen<CLanguageUI>());
    EXPECT_TRUE(shows("In use: English"));
    shot("settings-language");
    // The label itself is not the button; its parent, the row, takes the tap. The first row is
    // English, the language in use, and the last is French.
    tap(findAll("m_pTextsetting_lang").front()->getParent());
    EXPECT_FALSE(shows(text("msg_setting_lang_modify"))) << "the row of the language in use does nothing";

    // Noted before the restart, because the login in SetUp has already sent such requests; only an
    // increase proves a new one.
    const size_t enterings = server.count<CMSG_ENTER_GAME_REQUEST>();
    tap(findAll("m_pTextsetting_lang").back()->getParent());
    ASSERT_TRUE(shows("Switch the language to French? The game will restart."));
    confirmBox();
    EXPECT_EQ(host.count("switchLanguage"), 1);
    // The restart leads back through the login, so the city has to be entered again before the
    // main screen can be read.
    enterCity();
    EXPECT_GT(server.count<CMSG_ENTER_GAME_REQUEST>(), enterings);
    EXPECT_EQ(server.last<CMSG_ENTER_GAME_REQUEST>().language, kFrenchLanguage);
    // The language goes out twice, on entering the game and when the user information is asked
    // for, and both must carry the new one.
    EXPECT_EQ(server.last<CMSG_USERINFO_REQUEST>().language, kFrenchLanguage);
    EXPECT_THAT(savedSettings(), HasSubstr("Language=\"4\""));
    EXPECT_TRUE(shows("FR Heroes")) << "the main screen reads the French table";
    // A text left over from the English table would appear without the FR mark.
    EXPECT_THAT(visibleTexts(), Not(Contains("Heroes")));
    openSettings();
    tapSettingsEntry("setting_info_btn_2");
    // Both the sentence and the language's name inside it carry the mark, so both come from the
    // French table.
    EXPECT_TRUE(shows("FR In use: FR French"));
    shot("settings-language-french");
}

TEST_F(Settings, BindingAMailAccountShowsTheBoundAddress)
{
    // These are the accounts the host reports. The third holds an ampersand, to show that an
    // address reaches the list, the host and the dialog unchanged.
    host.mailAddresses = {"first@example.com", "second@example.com", "third&co@example.com"};
    openSettings();
    tapSettingsEntry("setting_info_btn_1");
    ASSERT_TRUE(isOpen<CAccountUI>());
    EXPECT_TRUE(shows(text("setting_account_login_1")));
    EXPECT_FALSE(control("m_pBtnSystem_account_3").isEnabled()) << "already on the device's account";
    EXPECT_TRUE(shows(text("setting_account_btn_fix_ok")));
    shot("settings-account");

    tap("m_pBtnSystem_account_1");
    ASSERT_TRUE(isOpen<CAccountMailUI>());
    EXPECT_EQ(host.count("getGoogleEmails"), 1);
    EXPECT_THAT(rowTexts("ListView_3", "m_pTextaccount"),
                ElementsAre("first@example.com", "second@example.com", "third&co@example.com"));
    // The dialog serves both binding and changing an account; here nothing is bound yet, so only
    // the binding title may show.
    EXPECT_TRUE(isShown("m_pTextbinding_title"));
    EXPECT_FALSE(isShown("m_pTextchange_title"));
    ASSERT_EQ(findAll("m_pimgHide").size(), 1U) << "the first row is chosen";
    shot("settings-mail-accounts");
    // Chooses the last row, because the first is marked from the start and would not prove that
    // the choice is used.
    tap(findAll("m_pLayerAccount").back());
    tap("m_pBtncheck");
    EXPECT_FALSE(isOpen<CAccountMailUI>());
    EXPECT_THAT(host.argumentsOf("bindToGooglePlay"), ElementsAre("third&co@example.com"));
    // The account dialog is filled again after the host has answered, so it gets two steps first.
    step(2);
    EXPECT_TRUE(shows("third&co@example.com")) << "the open account dialog is filled again";
    EXPECT_TRUE(GetMainPlayer()->isBind());
    EXPECT_TRUE(shows(text("msg_setting_account_binding_ok")));
}

TEST_F(Settings, TheLogIsSentOnceAndTheFeedbackPageCarriesEncodedParticulars)
{
    const std::string log = CSystemEnvironment::singleton()->getNetLogPath();
    // There must be a log on disk before the feedback button is tapped, since sending reads this
    // file.
    FileSystem::write(log, "connect 127.0.0.1:1 failed\r\n");
    openSettings();
    tapSettingsEntry("setting_info_btn_9");
    ASSERT_TRUE(isOpen<CSendUserQuestUI>());
    shot("settings-feedback");
    tap("m_pBtntickling_btn_3");
    awaitReplies();
    ASSERT_EQ(server.count<CMSG_CLIENT_LOG>(), 1U);
    EXPECT_THAT(server.last<CMSG_CLIENT_LOG>().text, HasSubstr("connect 127.0.0.1:1 failed"));
    EXPECT_TRUE(shows(text("msg_setting_tickling_ok")));
    // Sending the log removes the file. The second tap therefore finds nothing to send: the
    // server's count stays 1 and the failure text appears.
    EXPECT_FALSE(FileSystem::readFile(log));
    tap("m_pBtntickling_btn_3");
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_CLIENT_LOG>(), 1U);
    EXPECT_TRUE(shows(text("msg_setting_tickling_fail")));

    tap("m_pBtntickling_btn_1");
    // The device name Phone&Co#2 must arrive as one value: & becomes %26 and # becomes %23. As
    // they are, the first would start a new parameter and the second would end the query.
    EXPECT_THAT(openedPages(), ElementsAre("/pages/en/feedback?key=" + host.accessKey +
                                           "&device=Phone%26Co%232"
                                           "&version=1.0.0&language=1"));
}

TEST_F(Settings, TheOutsidePagesOpenWithTheAccessKeyAndTheNameEncoded)
{
    // The name holds a space, an ampersand and a hash sign, which the support page's address must
    // carry as %20, %26 and %23.
    GetMainPlayer()->setName("Ann & Bo #1");
    openSettings();
    tapSettingsEntry("setting_info_btn_6");
    tapSettingsEntry("setting_info_btn_11");
    tapSettingsEntry("setting_info_btn_12");
    // Lists the three pages in the order of the taps. Only the forum and support pages get the
    // access key; the community page gets no parameters.
    EXPECT_THAT(openedPages(), ElementsAre("/pages/en/forum?key=" + host.accessKey,
                                           "/pages/en/support?key=" + host.accessKey +
                                               "&id=" + std::to_string(GetMainPlayer()->getJovID()) +
                                               "&name=Ann%20%26%20Bo%20%231&device=Phone%26Co%232",
                                           "/pages/en/community"));

    // This entry opens a window inside the game and not the browser, so it adds nothing to the
    // opened pages.
    tapSettingsEntry("setting_info_btn_7");
    ASSERT_TRUE(isOpen<CWebUI>());
    EXPECT_TRUE(shows(text("setting_info_btn_7")));
    // The web view is the last child of its layer. Casting to a reference throws if another node
    // is there, and the reference may be used only while the window is open.
    const auto& page = dynamic_cast<engine::WebView&>(*control("m_pLayerWeb").getChildren().back());
    EXPECT_TRUE(stepUntil([&] { return !page.isLoading() && page.getPage(); })) << "the terms are served";
    shot("settings-terms-page");
    pressBack();
    step(2);
    tapSettingsEntry("setting_info_btn_13");
    ASSERT_TRUE(isOpen<CWebUI>());
    // The same window serves this entry without its title, so the title shown for the terms must
    // not remain.
    EXPECT_FALSE(isShown("m_pTextSystem_webtitle"));
}

TEST_F(Settings, TheLinkListOpensTheCommunityPageAndTheForum)
{
    // Given an empty list, the dialog shows its own two entries, the community page and the forum.
    CButtonListUI::showUI(false, {});
    step();
    EXPECT_THAT(rowTexts("ListView_3", "m_pText_0"), ElementsAre(text("setting_info_btn_6_1")));
    EXPECT_FALSE(isShown("m_Btn_2")) << "two entries fill two slots";
    shot("settings-links");
    tap("m_Btn_0");
    tap("m_Btn_1");
    EXPECT_THAT(openedPages(), ElementsAre("/pages/en/community", "/pages/en/forum?key=" + host.accessKey));
    CButtonListUI::showUI(false, {});
    step();
    // Both entries share one row. A second show that did not empty the list first would leave two.
    EXPECT_EQ(control<engine::ListView>("ListView_3").getItemCount(), 1) << "a second show lists the entries afresh";
}
