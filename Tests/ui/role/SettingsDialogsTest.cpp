/*
 * Opens the settings window and the dialogs reached from it, and compares what they show with the
 * configuration and the state of the app. Tests that need other content write their own asset
 * files first, because the windows must find them when they open. Language, server time and audio
 * volumes are app-wide state, so a test sets those it relies on before opening a dialog. After
 * showUI a step runs before the controls are read.
 */
#include "Engine/io/FileSystem.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/CheckBox.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Slider.h"
#include "Tests/support/TestFiles.h"
#include "Tests/support/game/ScriptedHost.h"
#include "Tests/support/game/UiTest.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/role/CButtonListUI.h"
#include "UI/role/CLanguagCell.h"
#include "UI/role/CLanguageUI.h"
#include "UI/role/CSetingUI.h"
#include "UI/role/MusicUI.h"
#include "UI/role/NotifySettingUI.h"
#include "UI/role/account/CAccountWeChatUI.h"
#include "app/audio/AudioManager.h"
#include "app/settings/CSystemEnvironment.h"
#include "base/Formatting.h"
#include "base/SSTimer.h"
#include "config/settings/CUrlConfig.h"
#include "config/text/CLanguageConfig.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

using Language = E_LANGUAGE_TYPE;

class SettingsDialogs : public UiTest {
protected:
    // Collects the texts of all nodes that match the path, in the order in which they are found.
    // The tests compare this order with that of the rows.
    static std::vector<std::string> texts(std::string_view path)
    {
        std::vector<std::string> shown;
        for (engine::Node* node : findAll(path))
            shown.push_back(textOf(node));
        return shown;
    }

    // Replaces the whole button table, so only the entries passed in are left. It has to run
    // before the settings window opens.
    static void useSettingsTable(const std::string& buttons)
    {
        TestFiles::putAsset("resource/xml/settingUI.xml", "<Settings>" + buttons + "</Settings>");
    }

    ScriptedHost host;
};

TEST_F(SettingsDialogs, TheLiveChatIsOfferedInEnglishOnly)
{
    for (const Language language : {Language::English, Language::NotChosen, Language::French}) {
        CSystemEnvironment::singleton()->setCurLanguage(language);
        // Every id is tried, so the test also shows that no entry other than 11 depends on the
        // language. With no language chosen the result is the same as in English.
        for (int id = 0; id <= 14; ++id)
            EXPECT_EQ(CSetingUI::isCanShow(id), id != 11 || language != Language::French) << id;
    }
}

/// The mainland-China edition, which the version file names.
class ChinaEdition : public SettingsDialogs {
public:
    // Written in the constructor, which GoogleTest runs before SetUp, so the version file is in
    // place when the fixture is set up.
    ChinaEdition() { TestFiles::putAsset("resource/local/verson.xml", R"(<Version version="1.0.0" Area="1"/>)"); }
};

TEST_F(ChinaEdition, OffersNeitherLanguageNorLiveChatNorTheSocialPageAndBindsWeChat)
{
    // If the version file had not taken effect, the checks below would be testing the ordinary
    // edition, so the test stops here.
    ASSERT_TRUE(CUrlConfig::singleton()->isGameVersonInChina());
    // English would offer the live chat elsewhere, so its absence here can only come from the
    // edition.
    CSystemEnvironment::singleton()->setCurLanguage(Language::English);
    // Gathering the hidden ids and comparing them once makes a failure show the whole list.
    std::vector<int> hidden;
    for (int id = 0; id <= 14; ++id) {
        if (!CSetingUI::isCanShow(id))
            hidden.push_back(id);
    }
    EXPECT_THAT(hidden, ElementsAre(2, 11, 12));
    CSetingUI::showUI(false);
    step();
    EXPECT_FALSE(isButtonBright(&control<engine::Button>("m_pBtnSystem_info_2")));
    // The first button of the first row is the account entry, which in this edition leads to the
    // WeChat dialog.
    tap(findAll("m_Btn_0").front());
    EXPECT_TRUE(isOpen<CAccountWeChatUI>());
}

TEST_F(SettingsDialogs, TheGridFillsThreeToARowWithoutGapsAndAnUnknownEntryDoesNothing)
{
    // French hides entry 11, and the ones behind it move up: 4, 99 and 3 fill the first row and 5
    // starts the second. A gap would leave the middle column of the first row empty.
    useSettingsTable(R"(<Button Id="4" Tid="setting_info_btn_4" Icon="icon/setting/4.png"/>
                        <Button Id="11" Tid="setting_info_btn_11" Icon="icon/setting/11.png"/>
                        <Button Id="99" Tid="setting_info_btn_9" Icon="icon/setting/9.png"/>
                        <Button Id="3" Tid="setting_info_btn_3" Icon="icon/setting/3.png"/>
                        <Button Id="5" Tid="setting_info_btn_5" Icon="icon/setting/5.png"/>)");
    CSystemEnvironment::singleton()->setCurLanguage(Language::French);
    CSetingUI::showUI(false);
    step();
    ASSERT_EQ(control<engine::ListView>("m_playerSystemlist").getItemCount(), 2);
    EXPECT_THAT(texts("m_pText_0"), ElementsAre(text("setting_info_btn_4"), text("setting_info_btn_5")));
    EXPECT_THAT(texts("m_pText_1"), ElementsAre(text("setting_info_btn_9")));
    EXPECT_EQ(findAll("m_Btn_1").size(), 1U) << "the second row has one entry";
    shot("settings-grid");

    // The middle button belongs to entry 99, which has no action: the window stays and nothing
    // opens. The button next to it is entry 3 and opens the notice settings.
    tap(findAll("m_Btn_1").front());
    step();
    EXPECT_TRUE(isOpen<CSetingUI>());
    EXPECT_FALSE(isOpen<CLanguageUI>());
    tap(findAll("m_Btn_2").front());
    EXPECT_TRUE(isOpen<NotifySettingUI>());
}

TEST_F(SettingsDialogs, AnEmptyTableGivesAnEmptyListAndTheClockTicksEverySecond)
{
    useSettingsTable("");
    SSTimer::initServerTime(1'736'942'400);
    // The time is read back and not taken from the number above, so the expected text starts from
    // the clock the window uses.
    const uint32_t opened = SSTimer::getServerTime();
    CSetingUI::showUI(false);
    step();
    EXPECT_EQ(control<engine::ListView>("m_playerSystemlist").getItemCount(), 0);
    EXPECT_EQ(textOf("m_pTextSystem_time"), tableText("setting_info_time", FormateGmDate(opened)).AsStdString());
    // Half a second beyond the third tick keeps the check away from the moment when the text
    // changes, so exactly three seconds are expected.
    advance(3.5s);
    EXPECT_EQ(textOf("m_pTextSystem_time"), tableText("setting_info_time", FormateGmDate(opened + 3)).AsStdString());
}

TEST_F(SettingsDialogs, SoundKeepsTheAudiosVolumeUntilSavedAndClosingDiscardsAChange)
{
    AudioManager* audio = AudioManager::singleton();
    // 0.456 does not fit a slider of whole percents, which shows 45. Had saving written the
    // slider's value back, the volume would have dropped to 0.45; the file holds the whole
    // percents.
    audio->setBackgroundMusicVolume(0.456f);
    audio->setEffectsVolume(0.2f);
    MusicUI::showUI(false);
    step();
    EXPECT_EQ(control<engine::Slider>("Slider_1").getPercent(), 45);
    EXPECT_EQ(control<engine::Slider>("Slider_2").getPercent(), 20);
    tap("m_pBtn_sound_2");
    EXPECT_FLOAT_EQ(audio->getBackgroundMusicVolume(), 0.456f) << "the slider reported nothing, so the volume stays";
    const std::string saved =
        engine::FileSystem::readFile(engine::FileSystem::instance().writableDir() + "user.tmp").value_or("");
    EXPECT_THAT(saved, testing::HasSubstr("MusicVolume=\"45\""));
    EXPECT_THAT(saved, testing::HasSubstr("EffectVolume=\"20\""));

    auto& slider = control<engine::Slider>("Slider_2");
    slider.setPercent(90);
    // The change is reported by calling the slider's own callback, as moving it by hand would do.
    // The dialog then closes without the save button, so 90 is dropped and the volume is 0.2
    // again.
    slider.getEventCallback()(&slider, engine::Slider::Event::PercentChanged);
    tap("Panel_3");
    MusicUI::closeUI();
    step(2);
    EXPECT_FLOAT_EQ(audio->getEffectsVolume(), 0.2f);
    EXPECT_TRUE(audio->isEffectOn());
}

TEST_F(SettingsDialogs, OnlyTheLanguagesWhoseTextsTheContentHoldsAreOffered)
{
    CSystemEnvironment::singleton()->setCurLanguage(Language::English);
    // French is known to the configuration, so its absence from the list below must come from its
    // texts and not from a missing entry.
    ASSERT_TRUE(CLanguageConfig::singleton()->getLanguageInfo(Language::French)) << "leagues may name it";
    // Opens the dialog anew on each call, so the list is built from the content present at that
    // moment, and closes it again before returning.
    const auto offered = [this] {
        CLanguageUI::showUI(false);
        step();
        std::vector<Language> languages;
        for (const auto& row : control<engine::ListView>("ListView_1").getItems())
            languages.push_back(dynamic_cast<CLanguagCell&>(*row).language()->key);
        CLanguageUI::closeUI();
        step(2);
        return languages;
    };
    EXPECT_THAT(offered(), ElementsAre(Language::English)) << "the sample holds French login texts only";
    TestFiles::putMarkedLanguage("fr", "FR ");
    EXPECT_THAT(offered(), ElementsAre(Language::English, Language::French));
}

TEST_F(SettingsDialogs, TheLanguageInUseIsMarkedAndItsRowDoesNothing)
{
    // Gives French a full set of texts, so there is a second row beside the language in use. The
    // lower part of the test needs rows[1].
    TestFiles::putMarkedLanguage("fr", "FR ");
    CSystemEnvironment::singleton()->setCurLanguage(Language::English);
    CLanguageUI::showUI(false);
    step();
    const auto rows = control<engine::ListView>("ListView_1").getItems();
    ASSERT_EQ(rows.size(), CLanguageConfig::singleton()->getAllData().size());
    // What is expected is worked out from each row's language and compared with the check boxes
    // and the marks as whole lists. A second marked row would therefore fail as surely as a
    // missing one.
    std::vector<bool> current, even;
    for (const auto& row : rows) {
        auto* cell = dynamic_cast<CLanguagCell*>(row.get());
        ASSERT_TRUE(cell);
        current.push_back(cell->language()->key == Language::English);
    }
    std::vector<bool> checked, marked;
    // The path keeps the search inside the list. The boxes have to come in row order, as they are
    // compared with the rows by position.
    for (engine::Node* box : findAll("ListView_1/m_pCheckSel"))
        checked.push_back(dynamic_cast<engine::CheckBox*>(box)->isSelected());
    for (const auto& row : rows)
        marked.push_back(row->findDescendant("m_pimgsetting_lang_3")->isVisible());
    for (size_t index = 0; index < rows.size(); ++index)
        even.push_back(rows[index]->findDescendant("m_pimgsetting_lang_1")->isVisible());
    EXPECT_EQ(checked, current);
    EXPECT_EQ(marked, current);
    for (size_t index = 0; index < even.size(); ++index)
        EXPECT_EQ(even[index], index % 2 == 0) << "the grounds alternate from the first row on";
    EXPECT_EQ(textOf("m_pTextlanguage"), "In use: English");

    auto* chosen = dynamic_cast<CLanguagCell*>(rows[1].get());
    const Language shown = chosen->language()->key;
    int picks = 0;
    chosen->setBtnEvent([&](const LanguageData*) { ++picks; });
    // Sets the row up again without a language and with both flags off. The row must keep the
    // language it had, and the tap below must not reach the counter.
    chosen->initUI(1, nullptr, false, false);
    EXPECT_EQ(chosen->language()->key, shown) << "null keeps the row's language";
    tap(chosen->findDescendant("Panel_1"));
    EXPECT_EQ(picks, 0) << "a row that is not enabled ignores touches";

    // A cell that was never given a language returns null, so a caller has to allow for that.
    CLanguagCell* empty = CLanguagCell::create();
    empty->initUI(0, nullptr, true, true);
    EXPECT_EQ(empty->language(), nullptr);
}

TEST_F(SettingsDialogs, NoticeKindsAreListedInOrderOfTheirIds)
{
    // Type 12 stands first in the file and has the smaller IdSet, yet type 3 must be listed first.
    // The order therefore follows the type, compared as a number: as text, "12" would come before
    // "3".
    TestFiles::putAsset("resource/xml/push.xml", R"(<Push Disabletime="79200,28800" Offspacetime="86400"
        Newsspacetime="600"><SetPush><List Type="12" IdSet="1" Txt="push_type_2"/>
        <List Type="3" IdSet="2" Txt="push_type_1"/></SetPush></Push>)");
    NotifySettingUI::showUI(false);
    step();
    EXPECT_THAT(texts("m_pTextPush"), ElementsAre(text("push_type_1"), text("push_type_2")));
    NotifySettingUI::closeUI();
    step(2);

    // The bare window that nothing opens.
    CNotifyUI::showUI(false);
    step();
    EXPECT_TRUE(isOpen<CNotifyUI>());
    shot("settings-bare-notice-window");
}

TEST_F(SettingsDialogs, TheLinkListPutsThreeEntriesToARow)
{
    CButtonListUI::showUI(false, {});
    step();
    CButtonListUI* links = CButtonListUI::_getDialog();
    // Both entries are added before the single refresh, which builds the rows for them together.
    links->addBtn(1);
    links->addBtn(0);
    links->reflashUI();
    step();
    // The refresh adds its rows behind the one already there. Four entries make a row of three and
    // a row of one, so the list holds 1 + 2 = 3 rows.
    EXPECT_EQ(control<engine::ListView>("ListView_3").getItemCount(), 3) << "one row before, two rows for four";
    EXPECT_EQ(findAll("m_Btn_0").size(), 3U);
    // The second column is filled in the row from the opening and in the first new row; the last
    // row has a single entry.
    EXPECT_EQ(findAll("m_Btn_1").size(), 2U);
}

} // namespace
