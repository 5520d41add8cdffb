/*
 * Opens the item speed-up dialog over a running farm upgrade and checks its page arrows and the
 * free finish of a nearly done job. The set-up fills the sample player's bag on the server, enters
 * the city, starts the upgrade and then forgets the requests sent so far, so the tests count their
 * own requests alone. Each test calls openSpeedUp first, because the static accessors read the
 * dialog that is open. A derived fixture changes the bag through fillsPages.
 */
#include "Engine/widgets/Button.h"
#include "Engine/widgets/PageView.h"
#include "Sandbox/server/features/Items.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/game/Journey.h"
#include "UI/common/speedup/CItemSpeedUpUI.h"
#include "config/item/CItemSpeedUpConfigManager.h"
#include "data/city/CBuildingDataManager.h"
#include "data/city/CMainCityBuilding.h"
#include "net/messages/city.h"

using namespace sample;

namespace {

/// The item speed-up dialog over the farm's upgrade.
struct SpeedUp : Journey {
    void SetUp() override
    {
        Journey::SetUp();
        // Two of every building speed-up, more than a page holds.
        if (fillsPages()) {
            // The bag is written before enterCity, so the client meets these counts at login. The
            // assignment sets the count to 2 and does not add to what the player had.
            for (const int id : CItemSpeedUpConfigManager::singleton()->getInfo(itemSpeedUpType::Building)->ItemId)
                player().state<sandbox::Bag>().counts[id] = 2;
        }
        enterCity();
        fillStores(10'000'000);
        awaitReplies();
        tapBuilding(kFarmSlot);
        tapMenu(BuildingOpearteType::OPERATE_UPGRADE);
        settle();
        tap("m_pBtnBuildonce");
        awaitReplies();
        // The free-finish test expects exactly one building request, so what starting the upgrade
        // sent must be dropped here.
        server.forgetReceived();
    }

    // Virtual because SetUp asks it before a test's body runs; by then it is too late to change
    // the bag.
    virtual bool fillsPages() const { return true; }

    void openSpeedUp()
    {
        tapBuilding(kFarmSlot);
        tapMenu(BuildingOpearteType::OPERATE_BUILD_ITEM_SPEEDUP);
        ASSERT_TRUE(isOpen<CItemSpeedUpUI>());
        settle();
    }
    static engine::PageView& pages() { return control<engine::PageView>("m_pPageView"); }
    static CItemSpeedUpUI& dialog() { return *CItemSpeedUpUI::_getDialog(); }
    // In seconds, and read from the building's data, so it follows the clock even when the dialog
    // has not redrawn.
    static int left() { return CBuildingDataManager::singleton()->getBuilding(kFarmSlot)->getBuildingRemainTime(); }
};

/// A job down to its free time, finished from "Use" (false) or from the bar (true).
struct SpeedUpFree : SpeedUp, testing::WithParamInterface<bool> {};

/// The sample player's own items, which fit one page.
struct SpeedUpOnePage : SpeedUp {
    bool fillsPages() const override { return false; }
};

bool isLive(std::string_view button)
{
    return UiTest::control<engine::Button>(button).isEnabled();
}

} // namespace

TEST_F(SpeedUpOnePage, BothArrowsAreGreyWithNoOtherPage)
{
    openSpeedUp();
    ASSERT_EQ(pages().getPageCount(), 1);
    EXPECT_FALSE(isLive("m_pBtnLeft"));
    EXPECT_FALSE(isLive("m_pBtnRight"));
}

TEST_F(SpeedUp, ThePageArrowsTurnThePagesWithoutWrapping)
{
    openSpeedUp();
    ASSERT_GE(pages().getPageCount(), 2);
    // Kept from before the turn, to show that turning a page moves the selection too.
    const int selected = dialog().getSelectedItem();
    EXPECT_FALSE(isLive("m_pBtnLeft")) << "nothing before the first page";
    EXPECT_TRUE(isLive("m_pBtnRight"));

    tap("m_pBtnRight");
    advance(1s);
    EXPECT_EQ(pages().getCurrentPageIndex(), 1);
    EXPECT_NE(dialog().getSelectedItem(), selected) << "the new page's first item is chosen";
    shot("speed-up-second-page");
    // The tap above has reached index 1. With 3 pages the loop runs once and ends at index 2; with
    // 2 pages it does not run.
    for (int page = 2; page < pages().getPageCount(); ++page) {
        tap("m_pBtnRight");
        advance(1s);
    }
    EXPECT_EQ(pages().getCurrentPageIndex(), pages().getPageCount() - 1);
    EXPECT_FALSE(isLive("m_pBtnRight")) << "nothing after the last page";
    tap("m_pBtnLeft");
    advance(1s);
    EXPECT_EQ(pages().getCurrentPageIndex(), pages().getPageCount() - 2);
}

TEST_P(SpeedUpFree, AJobAlreadyFreeIsOfferedNoItemsAndFinishesFreeFromUseOrFromItsBar)
{
    openSpeedUp();
    // The dialog redraws itself when the rest of the job becomes free.
    advance(std::chrono::seconds(left() - 58));
    // The advance above leaves 58 seconds: with 600 left it moves the clock by 542.
    awaitReplies();
    shot("speed-up-free");
    EXPECT_EQ(textOf("m_pTextTime"), text("build_use_item_free"));
    EXPECT_EQ(dialog().getMaxCount(), 0);
    tap("m_pBtnAdd");
    EXPECT_EQ(dialog().getCount(), 0) << "no item is spent on what is free";

    // Once said to be free, the job is finished from here, not only from its row on the main screen.
    EXPECT_EQ(textOf("m_pTextTrue"), text("ui_gold_free"));
    ASSERT_TRUE(isReachable("m_pPanelTime"));
    ASSERT_TRUE(isReachable("m_pBtnTrue"));
    const bool fromTheBar = GetParam();
    tap(fromTheBar ? "m_pPanelTime" : "m_pBtnTrue");
    awaitReplies();
    // Asserted before the request is read, so the checks below have one to look at and a doubled
    // request fails here.
    ASSERT_EQ(server.count<CMSG_BUILDING_OPERAT_REQUEST>(), 1U);
    const auto& finish = server.last<CMSG_BUILDING_OPERAT_REQUEST>();
    EXPECT_EQ(finish.slot, kFarmSlot);
    EXPECT_EQ(finish.operation, BuildingRequest::FinishUpgrade);
    EXPECT_FALSE(isOpen<CItemSpeedUpUI>()) << "the job is done, and its dialog with it";
    EXPECT_EQ(CBuildingDataManager::singleton()->getBuilding(kFarmSlot)->getNowStatus(), BuildingState::Idle);
}

// Bool() gives false and true, so the test runs twice, each time with a fresh fixture and a job of
// its own.
INSTANTIATE_TEST_SUITE_P(FromUseOrTheBar, SpeedUpFree, testing::Bool());
