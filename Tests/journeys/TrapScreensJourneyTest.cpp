/*
 * Plays the trap works' pages from the building's ring: making traps over time or at once for
 * gold, speeding a batch up, destroying traps, and the layout on a tablet. The same ring entry
 * leads to the making page while the works are idle and to the speed-up page while a batch runs,
 * so the tests assert which one opened before they touch it. Button names such as m_pBtnBuild are
 * shared by both pages and act on the one that is open. Checks pair the message the server
 * received with the trap manager's state after its reply.
 */
#include "Engine/widgets/Button.h"
#include "Engine/widgets/PageView.h"
#include "Sandbox/server/features/Traps.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/game/Journey.h"
#include "UI/common/batch/UsedItemInBatches.h"
#include "UI/common/speedup/CItemSpeedUpUI.h"
#include "UI/troops/CreateTrapPageDetailUI.h"
#include "UI/troops/CreateTrapPageSpeedUI.h"
#include "UI/troops/TrapBatches.h"
#include "data/player/PlayerUser.h"
#include "data/troops/CTrapManager.h"
#include "net/messages/traps.h"

using namespace sample;

namespace {

constexpr int kSpikePit = 1;

/// The trap works' pages, reached from its ring.
struct TrapScreens : Journey {
    using Journey::Journey;

    void SetUp() override
    {
        Journey::SetUp();
        fillStores();
        enterCity();
        server.forgetReceived();
    }

    static CTrapManager& traps() { return *CTrapManager::singleton(); }
    static int64_t gold() { return GetMainPlayer()->getValue(AttributeNumber::Gold); }
    static bool enabled(std::string_view button) { return control<engine::Button>(button).isEnabled(); }
    static engine::PageView& pages() { return control<engine::PageView>("PageView_1"); }

    // Leaves the choice of page to the game: CreateTrapPageDetailUI with no batch running,
    // CreateTrapPageSpeedUI with one. Callers must assert the page they expect.
    void openTrapWorks()
    {
        tapBuilding(kTrapWorksSlot);
        tapMenu(BuildingOpearteType::OPERATE_BUILD_TRAPS);
        settle();
    }
    // Starts a batch of 20 and leaves it running, which is what brings up the speed-up page next
    // time. A failed ASSERT in here ends only this helper and not the test, so callers still check
    // the page they open afterwards.
    void makeTraps()
    {
        openTrapWorks();
        ASSERT_TRUE(isOpen<CreateTrapPageDetailUI>());
        typeInto("m_pTextField", "20");
        tap("m_pBtnBuild");
        awaitReplies();
    }
};

/// A wall of 1,000 traps that holds 950 already.
struct NearlyFullWall : TrapScreens {
    // kHeld and kRoom must add up to the wall's 1,000, since the test takes their sum as the full
    // wall.
    static constexpr int kHeld = 950;
    static constexpr int kRoom = 50;

    // Repeats the steps of TrapScreens::SetUp() instead of calling it, because that one enters the
    // city at once and the stock has to be in place before the login.
    void SetUp() override
    {
        Journey::SetUp();
        // Assigning replaces the whole stock, so other kinds hold none and the wall carries
        // exactly 950.
        player().state<sandbox::Traps>().stock = {{kSpikePit, kHeld}};
        fillStores();
        enterCity();
        server.forgetReceived();
    }
};

} // namespace

TEST_F(NearlyFullWall, WhileAProductionRunsTheMakingPageOffersOnlyTheRoomLeftBesideIt)
{
    openTrapWorks();
    ASSERT_TRUE(isOpen<CreateTrapPageDetailUI>());
    // The page opens at the largest count it allows: the 50 places left on the wall are fewer than
    // the 100 the works can hold, so the wall decides.
    EXPECT_EQ(CreateTrapPageDetailUI::_getDialog()->getCount(), kRoom);
    typeInto("m_pTextField", "20");
    tap("m_pBtnBuild");
    awaitReplies();
    ASSERT_EQ(traps().getNowCreateNum(), 20);

    // The main screen's trap row opens the page while the production runs.
    CreateTrapPageDetailUI::showUI(false);
    settle();
    ASSERT_TRUE(isOpen<CreateTrapPageDetailUI>());
    // Traps still being made already take up their places: 1,000 less 950 held less 20 in
    // production leaves 30.
    EXPECT_EQ(CreateTrapPageDetailUI::_getDialog()->getCount(), kRoom - 20);
    tap("m_pBtnBuild_now");
    ASSERT_TRUE(isShown("m_pButtonConfirm"));
    tap("m_pButtonConfirm");
    awaitReplies();
    // Adds held and running traps, because the 30 bought for gold are held at once while the batch
    // of 20 is still being made: 950 + 30 + 20 = 1,000.
    EXPECT_EQ(traps().getAllTrapNum() + traps().getNowCreateNum(), kHeld + kRoom) << "the wall is full, not past it";
}

TEST_F(TrapScreens, TheCarouselShowsEveryKindAndTrapsAreMadeThenSpedUpWithItemsAndGold)
{
    openTrapWorks();
    ASSERT_TRUE(isOpen<CreateTrapPageDetailUI>());
    CreateTrapPageDetailUI& page = *CreateTrapPageDetailUI::_getDialog();
    EXPECT_EQ(pages().getPageCount(), 3);
    EXPECT_EQ(page.getCurrentId(), kSpikePit) << "the works make the first kind only";
    const int room = CTrapManager::getConfigMaxCapacity() - traps().getAllTrapNum();
    // The smaller limit wins. A wall of 1,000 holding 52, for instance, has 948 places free, and
    // the page would open at 100.
    EXPECT_EQ(page.getCount(), std::min(room, 100)) << "free room, at most what the works hold";
    EXPECT_TRUE(isShown("m_playerHide"));
    shot("traps-make");

    dragBy("PageView_1", {-300, 0});
    // The carousel needs time to come to rest on the next page before getCurrentId() is read.
    advance(1s);
    ASSERT_EQ(page.getCurrentId(), 2);
    EXPECT_FALSE(isShown("m_playerHide")) << "a locked kind shows no making";
    EXPECT_TRUE(isShown("m_pTextHide"));
    EXPECT_FALSE(enabled("m_pBtnBuild"));
    EXPECT_EQ(textOf("m_pTextOwn"), text("build_ui_pitfall_make_unlock_top"));
    shot("traps-make-locked");
    dragBy("PageView_1", {300, 0});
    advance(1s);
    ASSERT_EQ(page.getCurrentId(), kSpikePit);

    typeInto("m_pTextField", "20");
    tap("m_pBtnBuild");
    awaitReplies();
    ASSERT_EQ(server.count<CMSG_TRAP_BUILD>(), 1U);
    EXPECT_EQ(server.last<CMSG_TRAP_BUILD>().traps.trapId, kSpikePit);
    EXPECT_EQ(server.last<CMSG_TRAP_BUILD>().traps.count, 20);
    EXPECT_FALSE(isOpen<CreateTrapPageDetailUI>());
    const int full = traps().getRemainTime();
    // The batch must be longer than the minute that a single item takes off, or the speed-up page
    // would have nothing left to finish for gold below.
    ASSERT_GT(full, 60);

    openTrapWorks();
    ASSERT_TRUE(isOpen<CreateTrapPageSpeedUI>());
    EXPECT_TRUE(isShown("m_playerRemove_schedule"));
    EXPECT_TRUE(enabled("m_pBtnBuild_now")) << "finishing for gold needs no count";
    shot("traps-speed-up");

    tap("m_pBtnBuild");
    ASSERT_TRUE(isOpen<CItemSpeedUpUI>());
    settle();
    // Brings the dialog down to one item, whatever count it opened with, so that the batch is
    // shortened but not finished.
    while (CItemSpeedUpUI::_getDialog()->getCount() > 1)
        tap("m_pBtnLess");
    tap("m_pBtnTrue");
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_TRAP_ITEM_ACCELERATE>(), 1U);
    EXPECT_LT(traps().getRemainTime(), full);
    // Whether the dialog closed itself after the use is left open here; either way the speed-up
    // page behind it must be in front again.
    if (isOpen<CItemSpeedUpUI>())
        CItemSpeedUpUI::closeUI();
    advance(1s);
    ASSERT_TRUE(isOpen<CreateTrapPageSpeedUI>());

    // Read after the item was used and before the gold is confirmed, so the difference is the
    // price of finishing alone.
    const int64_t before = gold();
    tap("m_pBtnBuild_now");
    ASSERT_TRUE(isShown("m_pButtonConfirm"));
    tap("m_pButtonConfirm");
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_TRAP_GOLD_ACCELERATE>(), 1U);
    EXPECT_LT(gold(), before);
    EXPECT_EQ(traps().getRemainTime(), 0);
    advance(1s);
    EXPECT_FALSE(isOpen<CreateTrapPageSpeedUI>()) << "the page closes when the batch is done";
}

TEST_F(TrapScreens, TrapsAreDestroyedInAChosenCountForARefund)
{
    const int owned = traps().getTrapNum(kSpikePit);
    // More than five are needed so that some are left afterwards; with none left the destroy
    // button would stay disabled.
    ASSERT_GT(owned, 5);
    openTrapWorks();
    ASSERT_TRUE(isOpen<CreateTrapPageDetailUI>());
    tap("m_pBtnRemove");
    ASSERT_TRUE(isOpen<TrapBatches>());
    EXPECT_EQ(TrapBatches::_getDialog()->getMaxCount(), owned);
    typeInto("m_pTextField", "5");
    shot("traps-destroy");
    tap("m_pBtntrap_list");
    // Checked before awaitReplies(): the dialog closes on the tap itself, without waiting for the
    // server's answer.
    EXPECT_FALSE(isOpen<TrapBatches>());
    awaitReplies();
    ASSERT_EQ(server.count<CMSG_TRAP_DESTROY>(), 1U);
    EXPECT_EQ(server.last<CMSG_TRAP_DESTROY>().traps.count, 5);
    EXPECT_EQ(traps().getTrapNum(kSpikePit), owned - 5);
    EXPECT_TRUE(enabled("m_pBtnRemove"));
    EXPECT_EQ(textOf("m_pTextOwn"), "Owned: " + std::to_string(owned - 5));
    // A pit costs 20 wood and 10 food, so five cost 100 and 50, and half of that is 50 wood and 25
    // food.
    EXPECT_TRUE(shows("Salvaged 25 food and 50 wood.")) << "half of what five cost";
}

TEST_F(TrapScreens, MakingAtOnceSendsWhatWasPricedAndACancelledBoxOrNoneSendsNothing)
{
    const int owned = traps().getTrapNum(kSpikePit);
    openTrapWorks();
    ASSERT_TRUE(isOpen<CreateTrapPageDetailUI>());
    typeInto("m_pTextField", "3");

    tap("m_pBtnBuild_now");
    ASSERT_TRUE(isShown("m_pButtonConfirm"));
    shot("traps-make-gold-box");
    // Closing the confirm box is the cancel path. The page and its typed count stay, and no order
    // goes out.
    tap("m_pBtnClose");
    EXPECT_EQ(server.count<CMSG_TRAP_BUILD>(), 0U);

    typeInto("m_pTextField", "0");
    EXPECT_FALSE(enabled("m_pBtnBuild_now"));
    // With a count of 0 the gold button is disabled, while the timed order is tapped all the same
    // and must send nothing and leave the page open.
    tap("m_pBtnBuild");
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_TRAP_BUILD>(), 0U) << "none to make";
    ASSERT_TRUE(isOpen<CreateTrapPageDetailUI>());

    typeInto("m_pTextField", "3");
    tap("m_pBtnBuild_now");
    // A change behind the box does not change what was priced.
    CreateTrapPageDetailUI::_getDialog()->decSliderPercent(0);
    // The page now stands at 2 while the open box was priced for 3. The order below must carry 3,
    // or the player would get something other than what was confirmed.
    EXPECT_EQ(CreateTrapPageDetailUI::_getDialog()->getCount(), 2);
    tap("m_pButtonConfirm");
    awaitReplies();
    ASSERT_EQ(server.count<CMSG_TRAP_BUILD>(), 1U);
    EXPECT_EQ(server.last<CMSG_TRAP_BUILD>().mode, CMSG_TRAP_BUILD::Mode::AtOnceForGold);
    EXPECT_EQ(server.last<CMSG_TRAP_BUILD>().traps.count, 3);
    // Traps made at once are held as soon as the reply is in; there is no batch to wait for or to
    // collect.
    EXPECT_EQ(traps().getTrapNum(kSpikePit), owned + 3);
    EXPECT_FALSE(isOpen<CreateTrapPageDetailUI>());
}

TEST_F(TrapScreens, TheSpeedUpPageDestroysTrapsTooAndGetsItsButtonBack)
{
    makeTraps();
    openTrapWorks();
    ASSERT_TRUE(isOpen<CreateTrapPageSpeedUI>());
    const int owned = traps().getTrapNum(kSpikePit);
    tap("m_pBtnRemove");
    ASSERT_TRUE(isOpen<UsedItemInBatches>());
    // Confirmed without typing a count, so the order carries the 1 that the dialog starts with.
    // From this page the dialog is UsedItemInBatches, not the TrapBatches of the making page.
    tap("m_pBtnItemcheck");
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_TRAP_DESTROY>().traps.count, 1);
    EXPECT_EQ(traps().getTrapNum(kSpikePit), owned - 1);
    EXPECT_TRUE(enabled("m_pBtnRemove")) << "the answer gives the button back";

    // Twice the 300 of a single turn, so the carousel moves two pages, from kind 1 to kind 3. The
    // drag back by 600 returns to kind 1.
    dragBy("PageView_1", {-600, 0});
    advance(1s);
    ASSERT_EQ(CreateTrapPageSpeedUI::_getDialog()->getCurrentId(), 3);
    // A precondition for the next check: the button can only be expected off if the account really
    // holds none of kind 3.
    ASSERT_EQ(traps().getTrapNum(3), 0);
    EXPECT_FALSE(enabled("m_pBtnRemove")) << "none held, none to destroy";
    shot("traps-speed-up-none-held");
    dragBy("PageView_1", {600, 0});
    advance(1s);
    EXPECT_TRUE(enabled("m_pBtnRemove")) << "the kind held has its button again";
}

TEST_F(TrapScreens, DestroyingEveryTrapOfAKindLeavesNoneToDestroy)
{
    const int owned = traps().getTrapNum(kSpikePit);
    ASSERT_GT(owned, 0);
    openTrapWorks();
    ASSERT_TRUE(isOpen<CreateTrapPageDetailUI>());
    tap("m_pBtnRemove");
    ASSERT_TRUE(isOpen<TrapBatches>());
    // Types the whole holding, which is the dialog's upper limit, to reach the edge case where the
    // reply leaves a count of zero.
    typeInto("m_pTextField", std::to_string(owned));
    tap("m_pBtntrap_list");
    awaitReplies();
    ASSERT_EQ(traps().getTrapNum(kSpikePit), 0);
    EXPECT_EQ(textOf("m_pTextOwn"), "Owned: 0");
    EXPECT_FALSE(enabled("m_pBtnRemove")) << "the answer gives the button back only while some are held";
    shot("traps-none-held");
}

namespace {

/// A tablet's screen, shorter than the phone's that the works' page is written for.
struct TrapScreensOnATablet : TrapScreens {
    // Relies on TrapScreens inheriting Journey's constructors, which lets the screen size be
    // passed through. The fixture's SetUp() is unchanged, so only the screen differs from the
    // tests above.
    TrapScreensOnATablet() : TrapScreens(Graphics::OnlyForShots, {768, 1024}) {}
};

} // namespace

TEST_F(TrapScreensOnATablet, TheCostsTheTimeAndTheDestroyLineStandApartOnTheScreen)
{
    openTrapWorks();
    ASSERT_TRUE(isOpen<CreateTrapPageDetailUI>());
    shot("trap-works-on-a-tablet");
    const engine::Rect screen({0, 0}, director().getWinSize());
    // Taken once as the box that the costs, the time, the slider and the build button must keep
    // clear of.
    const engine::Rect destroy = onScreen(control<engine::Node>("m_pTextRemove"));
    for (const char* name : {"m_pTextPutbuilding", "m_pSlider", "m_pTextFood", "m_pTextWood", "m_pTextmithril",
                             "m_pTextCrystal", "m_pTextTime", "m_pTextRemove", "m_pBtnRemove", "m_pBtnBuild"}) {
        const engine::Rect box = onScreen(control<engine::Node>(name));
        EXPECT_TRUE(standsInside(box, screen)) << name;
        // The destroy text and its button are themselves the destroy line, so they are only held
        // to the screen; the text would always meet its own box. The string_view makes this
        // compare characters, where two const char pointers would compare addresses.
        if (std::string_view(name) != "m_pTextRemove" && std::string_view(name) != "m_pBtnRemove") {
            EXPECT_TRUE(standApart(box, destroy)) << name << " meets the destroy line";
        }
    }
    EXPECT_TRUE(cutTexts(control<engine::Node>("m_playerHide")).empty());
}

TEST_F(TrapScreensOnATablet, TheSpeedUpPageShowsItsTimeAndTheDestroyLineOnTheScreen)
{
    // The speed-up page exists only while a batch runs, so one has to be started first.
    makeTraps();
    openTrapWorks();
    ASSERT_TRUE(isOpen<CreateTrapPageSpeedUI>());
    shot("trap-works-speed-up-on-a-tablet");
    const engine::Rect screen({0, 0}, director().getWinSize());
    const engine::Rect panel = onScreen(control<engine::Node>("m_playerRemove_schedule"));
    EXPECT_TRUE(standsInside(panel, screen));
    // The panel is measured against the button here, while the loop below keeps the panel's own
    // text, bar and time within its edges.
    EXPECT_TRUE(standApart(panel, onScreen(control<engine::Node>("m_pBtnRemove"))));
    for (const char* name : {"m_pTextRemove_now", "m_pImgLoadingProgress", "m_pTextRemove_time"})
        EXPECT_TRUE(standsInside(onScreen(control<engine::Node>(name)), panel)) << name << " leaves its panel";
}
