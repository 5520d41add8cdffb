/*
 * Follows dialogs from opening to closing: reuse of an open instance, stacking by level, the back
 * key, touches, mass closing and the resource bar. Small dialog classes stand on layouts that the
 * fixture writes, where a path ending in .csb is served by the .layout file of the same name.
 * Their handlers append to one shared list of events, and many tests compare that list, so the
 * order of calls counts as much as the calls themselves.
 */
#include "Engine/core/MissingResources.h"
#include "Engine/widgets/Text.h"
#include "Tests/support/TestFiles.h"
#include "Tests/support/game/UiTest.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/dialog/CUIDialogManager.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "app/reload/GameReloadManager.h"
#include "base/VectorRegister.h"
#include "base/core/DataStream.h"
#include "data/player/PlayerUser.h"

#include <gmock/gmock.h>
#include <memory>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Shared by the whole file, so the fixture clears it before each test; some tests clear it again
// once their dialogs are open.
std::vector<std::string> events;

class PageDialog : public IUniqueDialog<PageDialog> {
public:
    struct ShowData {
        int number = 0;
    };

    // The name holds a dot of its own: the dialog is later looked up as "test.page", so only the
    // last extension may be cut off.
    const char* getUIFilePath() const override { return "ui/test.page.csb"; }
    // Runs only for the show that creates the instance, and before initData, which runs for each
    // show. Showing 1 and then 2 gives "first 1", "data 1", "data 2".
    void handleCustomData(const ShowData& data) { events.push_back("first " + std::to_string(data.number)); }
    void initData(const ShowData& data) { events.push_back("data " + std::to_string(data.number)); }

private:
    void bindController(const Finder&, const BindByName& onClick, const BindByPtr&) override
    {
        onClick("m_pBtnGo", [] { events.push_back("go"); });
    }
    void onClose() override { events.push_back("closed"); }
};

class PopupDialog : public IUniqueDialog<PopupDialog> {
public:
    const char* getUIFilePath() const override { return "ui/test_popup.csb"; }
    UILevel getUILevel() const override { return UILevel::Detail; }
    // Makes closeAllAutoCloseDialog(true) spare this dialog; the same call with false still closes
    // it.
    bool isQuickLoginClose() const override { return false; }
};

class MainScreen : public IUniqueDialog<MainScreen> {
public:
    const char* getUIFilePath() const override { return "ui/test_bar.csb"; }
    UILevel getUILevel() const override { return UILevel::MainScreen; }
    // Keeps the main screen open in both forms of closeAllAutoCloseDialog, but not through a soft
    // restart.
    bool isAutoClosable() const override { return false; }
};

class StreamDialog : public IUniqueDialog<StreamDialog> {
public:
    const char* getUIFilePath() const override { return "ui/test_popup.csb"; }
    void initData(const Core::DataStream& stream) { stream.Read(number); }

    int32_t number = 0;
};

class BrokenDialog : public IUniqueDialog<BrokenDialog> {
public:
    const char* getUIFilePath() const override { return path; }
    void initData() { events.push_back("data"); }

    // Static, so that a test can choose the layout before the dialog exists. The value outlives a
    // test, so it has to be set before each show.
    static inline const char* path = "ui/nowhere.csb";

private:
    void bindController(const Finder& find, const BindByName&, const BindByPtr&) override
    {
        // The layout has a Button of this name, not a Text: find leaves the pointer null and
        // records the mismatch. The optional lookup of an absent control returns null and records
        // nothing.
        engine::Text* label = nullptr;
        find(label, "m_pBtnGo");
        EXPECT_EQ(label, nullptr);
        EXPECT_EQ(find.optional("m_pExtra"), nullptr);
    }
};

// Unlike the unique dialogs, which are shown through static calls, this one is an object on the
// test's stack, and the test owns it.
class ManagedBox : public CUIDialogManager {
public:
    const char* getUIFilePath() const override { return "ui/test_popup.csb"; }
    UILevel getUILevel() const override { return UILevel::MessageBox; }

    engine::Widget* area = nullptr;

private:
    void bindController(const Finder&, const BindByName&, const BindByPtr&) override
    {
        // Links the member instead of just filling it, so the pointer goes back to null when the
        // controls are removed.
        FindControllerAndLinkPtr("touchclose", &area);
    }
    void initControls() override {}
    void onClose() override { events.push_back("box closed"); }
};

class Dialogs : public UiTest {
public:
    Dialogs()
    {
        events.clear();
        TestFiles::putAsset("resource/ui/test.page.layout", R"(<Node>
            <Button name="m_pBtnGo" size="200,80" pos="300,600"/>
            <Button name="m_pBtnClose" size="80,80" pos="700,1200"/></Node>)");
        TestFiles::putAsset("resource/ui/test_popup.layout",
                            R"(<Node><Node name="touchclose" size="100%,100%"/></Node>)");
        TestFiles::putAsset("resource/ui/test_bar.layout", R"(<Node><Row>
            <Text name="m_pTextMain_resource1"/><Text name="m_pTextMain_resource2"/><Text name="m_pBaseTxtGoldnum"/>
            <Image name="m_pImageMain_resource2" size="40,40"/><Node name="m_pimgMain_resource2" size="60,60"/>
            </Row></Node>)");
    }

    static size_t dialogsOnScreen() { return UIManager::singleton()->getMainLayer()->getChildren().size(); }
};

} // namespace

TEST_F(Dialogs, OneInstanceTakesEveryShowUntilItIsClosed)
{
    PageDialog::showUI(false, {1});
    PageDialog::showUI(false, {2});
    // A weak reference, so that the test does not keep the closed dialog alive and can see it go.
    const engine::WeakRef<PageDialog> first = PageDialog::_getDialog();
    EXPECT_EQ(dialogsOnScreen(), 1u);

    PageDialog::closeUI();
    EXPECT_FALSE(isOpen<PageDialog>());
    // Closing takes effect in two stages: isOpen is false at once, but the object can still be
    // found by name until a later frame. A show in between must create a new instance, hence
    // "first 3" in the events.
    EXPECT_EQ(_findDialog("test.page"), first.get());
    PageDialog::showUI(false, {3});
    step(2);

    EXPECT_EQ(first.get(), nullptr);
    EXPECT_TRUE(isOpen<PageDialog>());
    EXPECT_THAT(events, ElementsAre("first 1", "data 1", "data 2", "closed", "first 3", "data 3"));
}

TEST_F(Dialogs, AStreamIsRewoundForEachShow)
{
    Core::DataStream stream;
    stream.Write(int32_t{42});
    StreamDialog::showUIWithStream(false, stream);
    // Cleared so that 42 can only come from the second show. A stream left at its end by the first
    // read would have nothing more to give.
    StreamDialog::_getDialog()->number = 0;
    StreamDialog::showUIWithStream(false, stream);
    EXPECT_EQ(StreamDialog::_getDialog()->number, 42);
}

TEST_F(Dialogs, StackByLevelAndTheBackKeyClosesOnlyTheTopmost)
{
    int quitPrompts = 0;
    UIManager::setOnShowQuitDialog([&] { ++quitPrompts; });
    // The counter goes with this test; a test after it that presses back on the main screen must not reach it.
    const std::shared_ptr<void> forget(nullptr, [](void*) { UIManager::setOnShowQuitDialog(nullptr); });
    // The dialogs are opened from the topmost level down to the main screen, so the stack below
    // can only come from their levels, not from the order of the calls.
    ManagedBox box;
    box.showUI();
    PopupDialog::showUI();
    PageDialog::showUI(false, {1});
    MainScreen::showUI();
    EXPECT_TRUE(PageDialog::_getDialog()->isVisible()) << "a pop-up hides nothing";
    EXPECT_FALSE(MainScreen::_getDialog()->isVisible());

    pressBack();
    EXPECT_FALSE(box.isVisible());
    EXPECT_TRUE(isOpen<PopupDialog>());
    pressBack();
    EXPECT_FALSE(isOpen<PopupDialog>());
    EXPECT_TRUE(isOpen<PageDialog>());
    pressBack();
    // The main screen is checked one frame after the page above it was closed.
    step();
    EXPECT_TRUE(MainScreen::_getDialog()->isVisible());
    EXPECT_EQ(quitPrompts, 0);

    pressBack();
    // Only a press that finds nothing but the main screen asks to quit, and the screen itself
    // stays open.
    EXPECT_EQ(quitPrompts, 1);
    EXPECT_TRUE(isOpen<MainScreen>());
}

TEST_F(Dialogs, TouchesReachOnlyTheTopmostAndNotInItsFirstMoment)
{
    PageDialog::showUI(false, {1});
    // Drops the events of the opening, so that the empty list below speaks for the tap alone.
    events.clear();
    tapOn(findControl("m_pBtnGo"));
    EXPECT_THAT(events, ElementsAre());

    PopupDialog::showUI();
    settle();
    // Aims at the page's button, but the pop-up's full-screen "touchclose" area lies above it and
    // takes the touch. The pop-up closes and the button hears nothing, as the final list with a
    // single "go" confirms.
    tapOn(findControl("m_pBtnGo"));
    EXPECT_FALSE(isOpen<PopupDialog>());
    step();

    tap("m_pBtnGo");
    tap("m_pBtnClose");
    EXPECT_THAT(events, ElementsAre("go", "closed"));
}

TEST_F(Dialogs, CloseAllSparesWhatAsksToStayAndASoftRestartDoesNot)
{
    ManagedBox box;
    box.showUI();
    MainScreen::showUI();
    PopupDialog::showUI();
    PageDialog::showUI(false, {1});
    events.clear();

    UIManager::singleton()->closeAllAutoCloseDialog(true);
    EXPECT_TRUE(isOpen<PopupDialog>());
    UIManager::singleton()->closeAllAutoCloseDialog(false);
    EXPECT_FALSE(isOpen<PopupDialog>());
    EXPECT_TRUE(isOpen<MainScreen>() && box.isVisible());

    GameReloadManager::getInstance()->doReloaded();
    // The second restart finds nothing left to close: each dialog's closing event may appear only
    // once in the list below.
    GameReloadManager::getInstance()->doReloaded();
    step(2);
    EXPECT_EQ(dialogsOnScreen(), 0u);
    EXPECT_THAT(events, ElementsAre("closed", "box closed"));
}

TEST_F(Dialogs, AMissingLayoutOpensNothingAndAControlOfTheWrongTypeIsRecorded)
{
    BrokenDialog::path = "ui/nowhere.csb";
    BrokenDialog::showUI();
    EXPECT_FALSE(isOpen<BrokenDialog>());
    EXPECT_THAT(events, ElementsAre());
    // Taking the entries also empties the ledger. The second half then sees only its own entry,
    // and none is left over to fail the test.
    EXPECT_THAT(engine::MissingResources::take(), ElementsAre(HasSubstr("nowhere")));

    BrokenDialog::path = "ui/test.page.csb";
    BrokenDialog::showUI();
    // A control of the wrong type does not stop the dialog: its data still arrives.
    EXPECT_THAT(events, ElementsAre("data"));
    EXPECT_THAT(engine::MissingResources::take(), ElementsAre("control: m_pBtnGo in ui/test.page.csb"));
}

TEST_F(Dialogs, TheResourceBarFollowsThePlayerForAsLongAsTheDialogLives)
{
    // The bar's hooks belong to the whole program: the tests after this one get back the player's own, not these.
    struct Restore {
        ~Restore()
        {
            IBaseDialog::setUserMangerInstance(nullptr);
            IBaseDialog::initAttrGetter([](AttributeNumber attribute) { return GetMainPlayer()->getValue(attribute); });
            IBaseDialog::initResourceFunc({});
        }
    } restore;
    VectorRegister<IUserListener> player;
    int64_t amount = 950;
    AttributeNumber clicked{};
    IBaseDialog::setUserMangerInstance(&player);
    // Answers with the same amount for each attribute, so one variable drives all the texts of the
    // bar.
    IBaseDialog::initAttrGetter([&](AttributeNumber) { return amount; });
    IBaseDialog::initResourceFunc([&](AttributeNumber attribute) { clicked = attribute; });

    MainScreen::showUI();
    EXPECT_EQ(textOf("m_pTextMain_resource1"), "950");
    // Too large for 32 bits. The gold text writes it out with separators, while the resource text
    // shortens it to millions.
    amount = 5'000'000'000;
    player.forEachListener([](IUserListener& listener) { listener.onMainPlayerAttrChange(AttributeNumber::Gold); });
    EXPECT_EQ(textOf("m_pBaseTxtGoldnum"), "5,000,000,000");
    EXPECT_THAT(textOf("m_pTextMain_resource2"), testing::EndsWith("M"));

    tap("m_pimgMain_resource2");
    EXPECT_EQ(clicked, AttributeNumber::Food);

    MainScreen::closeUI();
    step(2);
    // A listener left behind would have the player call into a dialog that no longer exists.
    EXPECT_EQ(player.listenerCount(), 0u);
}

TEST_F(Dialogs, WhatLiesBelowStaysVisibleWhileTheBuiltInAnimationsRun)
{
    MainScreen::showUI();
    PageDialog::showUI(false, {1});
    PageDialog::_getDialog()->playOpenUIAnimation();
    // Recomputes what is covered while the opening animation runs. The page does not hide the main
    // screen until the animation has ended, which the 0.4 seconds allow for.
    UIManager::refreshOrderVisible();
    EXPECT_TRUE(MainScreen::_getDialog()->isVisible());
    advance(0.4s);
    EXPECT_FALSE(MainScreen::_getDialog()->isVisible());
    tap("m_pBtnGo");

    // The closing animation closes the dialog itself when it ends; closeUI is not called here.
    PageDialog::_getDialog()->playCloseUIAnimation();
    advance(0.3s);
    EXPECT_FALSE(isOpen<PageDialog>());
    EXPECT_TRUE(MainScreen::_getDialog()->isVisible());
}

TEST_F(Dialogs, ObserversHearOfTheirDialogAndVideoCallbacksRunOnce)
{
    UIManager* manager = UIManager::singleton();
    int added = 0;
    CallbackOwner owner;
    // Observers are keyed by the layout's name without folder and extension, so opening the main
    // screen does not count. The owner is the handle for removing them later.
    manager->setOnAddUIEvent("test_popup", &owner, [&](engine::Node*) { ++added; });
    MainScreen::showUI();
    PopupDialog::showUI();
    EXPECT_EQ(added, 1);

    manager->setEnterExitVideoPlayEvent([] { events.push_back("enter"); }, [] { events.push_back("exit"); });
    manager->setExitVideoPlayEventForVideoBattleManager([] { events.push_back("battle"); });
    // The callbacks are dropped after their first run, so the second round adds no events.
    for (int round = 0; round < 2; ++round) {
        manager->onEnterVedioPlay();
        manager->onExitVedioPlay();
    }
    EXPECT_THAT(events, ElementsAre("enter", "exit", "battle"));
    // Playing a video closes the pop-up, even though it asks to stay in a quick login close.
    EXPECT_FALSE(isOpen<PopupDialog>());

    manager->removeEvent(&owner);
    PopupDialog::showUI();
    EXPECT_EQ(added, 1);
}

TEST_F(Dialogs, AManagedDialogForgetsARootThatSomebodyElseRemoved)
{
    ManagedBox box;
    box.showUI();
    // Showing it again reuses the root on screen rather than adding a second one.
    box.showUI();
    EXPECT_EQ(dialogsOnScreen(), 1u);
    ASSERT_NE(box.area, nullptr);

    // Takes the root away without telling the dialog, which must then report itself closed and
    // hold no pointer to the lost controls.
    UIManager::singleton()->getMainLayer()->removeAllChildren();
    EXPECT_EQ(box.area, nullptr);
    EXPECT_FALSE(box.isVisible() || box.isAvailable());
}
