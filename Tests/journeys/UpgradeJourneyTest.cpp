/*
 * Drives the building upgrade dialog through a sandbox server and checks both what the client
 * shows and which requests reach the server. The fixture enters the city once per test, and
 * openUpgrade goes through the building's own menu. Attributes are set on the server side, so
 * awaitReplies has to run before the client's dialog can show them. Tests that count requests
 * clear the server's record just before the tap they measure. The cases run from a fully paid
 * upgrade to shortages of wood, building level, builders and rented time.
 */
#include "Sandbox/server/Frame.h"
#include "Sandbox/server/Server.h"
#include "Sandbox/server/features/Items.h"
#include "Sandbox/server/features/Lord.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/game/Journey.h"
#include "UI/city/building/CNewBuildingDetail.h"
#include "UI/city/scene/CMainCityUI.h"
#include "UI/common/speedup/CItemSpeedUpUI.h"
#include "UI/shop/resource/CBuyResourceUI.h"
#include "data/city/CBuildingDataManager.h"
#include "data/city/CMainCityBuilding.h"
#include "data/city/COpeatorBuilding.h"
#include "data/city/CWorkerManger.h"
#include "net/messages/city.h"

#include <algorithm>

using namespace sample;

namespace {

/// The build dialog of the sample city, opened the way a building's menu opens it.
struct Upgrade : Journey {
    // The base set-up comes first, then the city. Clearing the record last keeps the traffic of
    // entering the city out of later counts.
    void SetUp() override
    {
        Journey::SetUp();
        enterCity();
        server.forgetReceived();
    }

    // A failed ASSERT here returns from this helper alone; the calling test runs on. Callers that
    // then use dialog() depend on the dialog having opened.
    void openUpgrade(int slot)
    {
        tapBuilding(slot);
        tapMenu(OPERATE_UPGRADE);
        ASSERT_TRUE(isOpen<CNewBuildingDetail>());
    }

    /// Sets both builders to work, on the farm and the field beside it.
    void busyBothBuilders()
    {
        // Awaiting the replies in each round lets the farm's work start before the dialog for slot
        // 52 opens, so the second request meets one builder already taken.
        for (const int slot : {kFarmSlot, 52}) {
            openUpgrade(slot);
            tap("m_pBtnBuildonce");
            awaitReplies();
        }
    }

    // Dereferences the dialog without a check, so call it only while the dialog is open; use
    // isOpen after a confirm.
    static CNewBuildingDetail& dialog() { return *CNewBuildingDetail::_getDialog(); }
    // Reads the client's building data, which follows the server only once its replies have been
    // handled.
    int levelOf(int slot) { return CBuildingDataManager::singleton()->getBuilding(slot)->getLevel(); }
};

} // namespace

TEST_F(Upgrade, AFarmWithEverythingItNeedsIsUpgradedToItsEnd)
{
    // With a million of each resource, no shortage can disable the plain confirm.
    sandbox::setAttribute(player(), AttributeNumber::Wood, 1'000'000);
    sandbox::setAttribute(player(), AttributeNumber::Food, 1'000'000);
    sandbox::setAttribute(player(), AttributeNumber::Iron, 1'000'000);
    awaitReplies();
    const int before = levelOf(kFarmSlot);
    openUpgrade(kFarmSlot);
    shot("build-dialog");
    EXPECT_TRUE(dialog().canConfirm());
    EXPECT_TRUE(isShown("m_pTextBuildinfo_1")) << "the next level's output";

    tap("m_pBtnBuildonce");
    awaitReplies();
    const auto request = server.last<CMSG_BUILDING_OPERAT_REQUEST>();
    EXPECT_EQ(request.operation, BuildingRequest::Upgrade);
    EXPECT_EQ(request.slot, kFarmSlot);
    EXPECT_EQ(request.value1, static_cast<int>(BuildingType::Farm));
    EXPECT_FALSE(isOpen<CNewBuildingDetail>());

    // Two hours must outlast the farm's work, since the new level arrives only when the work ends.
    advance(2h);
    awaitReplies();
    EXPECT_EQ(levelOf(kFarmSlot), before + 1);
    EXPECT_EQ(textOf(levelBadge(kFarmSlot)), std::to_string(before + 1)) << "the city shows the new level";
}

TEST_F(Upgrade, ShortWoodLeavesOnlyGoldAndGoldPaysForIt)
{
    // Wood alone is emptied, so the plain confirm is refused while gold can still cover the gap.
    sandbox::setAttribute(player(), AttributeNumber::Wood, 0);
    sandbox::setAttribute(player(), AttributeNumber::Gold, 100'000);
    awaitReplies();
    const int before = levelOf(kFarmSlot);
    openUpgrade(kFarmSlot);
    shot("build-dialog-short");
    EXPECT_FALSE(dialog().canConfirm());
    EXPECT_TRUE(dialog().canConfirmWithGold());

    EXPECT_FALSE(control("m_pBtnBuildonce").isEnabled());
    // Paying with gold asks first; the request is expected after the message box is confirmed.
    tap("m_pBtnBuildnow");
    ASSERT_TRUE(isShown("messagebox_ok"));
    tap("m_pButtonConfirm");
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_BUILDING_OPERAT_REQUEST>().operation, BuildingRequest::UpgradeWithGold);
    // The exact price is left open: any amount below 100'000 shows that gold was spent.
    EXPECT_LT(sandbox::attribute(player(), AttributeNumber::Gold), 100'000);
    // No time is advanced here, so the paid upgrade has to finish at once, unlike the two hours of
    // the plain one.
    EXPECT_EQ(levelOf(kFarmSlot), before + 1);
}

TEST_F(Upgrade, ShowingAnotherBuildingFillsTheWholeDialogAnew)
{
    openUpgrade(kFarmSlot);
    const std::string farmTitle = textOf("m_pTextBuildTitle");
    // Another building's show while the dialog is open, as the tutorial and the speed-up dialog make it.
    COpeatorBuilding::singleton()->command(OPERATE_UPGRADE, kTownHallSlot);
    step();
    settle();
    EXPECT_NE(textOf("m_pTextBuildTitle"), farmTitle);
    // The title shows that the texts changed, the index that the dialog now stands for the other
    // slot.
    EXPECT_EQ(dialog().getIndex(), kTownHallSlot);
}

TEST_F(Upgrade, AnUnmetBuildingLevelStopsEveryConfirmAndItsGoToLeadsToThatBuilding)
{
    openUpgrade(kTownHallSlot);
    shot("build-dialog-needs");
    EXPECT_FALSE(dialog().canConfirm());
    // Unlike missing wood, a missing building level cannot be bought, so the gold confirm is
    // refused as well.
    EXPECT_FALSE(dialog().canConfirmWithGold());
    tap("m_pBtnBuildlist");
    EXPECT_FALSE(isOpen<CNewBuildingDetail>());
    advance(3s);
    ASSERT_NE(city().getPopMenu(), nullptr) << "the wall's menu";
}

TEST_F(Upgrade, WithEveryBuilderBusyTheBuilderRowLeadsAndOneRefreshWaitsForIt)
{
    // Full stores leave the busy builders as the obstacle under test.
    fillStores();
    awaitReplies();
    busyBothBuilders();
    openUpgrade(53);
    shot("build-dialog-builder-busy");
    EXPECT_FALSE(dialog().canConfirm());
    EXPECT_FALSE(dialog().canConfirmWithGold());

    // Every change of an attribute refreshes the dialog; only one refresh waits for the builder.
    for (int gold = 1; gold <= 3; ++gold) {
        sandbox::setAttribute(player(), AttributeNumber::Gold, gold);
        awaitReplies();
    }
    // Three changes of gold have come in; if each refresh queued its own wait, more than one
    // action would be running.
    EXPECT_EQ(dialog().getRootNode()->getNumberOfRunningActions(), 1);
}

TEST_F(Upgrade, TheHireBoxOffersGoldToAPlayerWhoCannotPayForTheRent)
{
    fillStores();
    awaitReplies();
    // The farm's work occupies one builder, so the next upgrade has to rely on the rented one.
    openUpgrade(kFarmSlot);
    tap("m_pBtnBuildonce");
    awaitReplies();
    // A minute of hire left, and the farm takes longer.
    endRentIn(60);
    sandbox::setAttribute(player(), AttributeNumber::Gold, 0);
    awaitReplies();

    openUpgrade(52);
    server.forgetReceived(); // the tap on the field collected its harvest
    tap("m_pBtnBuildonce");
    ASSERT_TRUE(isShown("messagebox_ok")) << "the rented builder's hire ends before the work would";
    tap("m_pButtonConfirm");
    awaitReplies();
    // With no gold, confirming the box must send neither the hire nor the work that depends on it.
    EXPECT_EQ(server.count<CMSG_EMPLOY_WORKER_REQUEST>(), 0U);
    EXPECT_EQ(server.count<CMSG_BUILDING_OPERAT_REQUEST>(), 0U);
}

TEST_F(Upgrade, TheItemConfirmStartsTheWorkAndOffersTheSpeedUpForIt)
{
    fillStores();
    sandbox::giveItem(player(), 5001, 3);
    awaitReplies();
    openUpgrade(kFarmSlot);
    tap("m_pBtnBuilditem");
    awaitReplies();
    // The item confirm sends the ordinary upgrade operation; the items come into play in the
    // speed-up dialog that opens over this one.
    EXPECT_EQ(server.last<CMSG_BUILDING_OPERAT_REQUEST>().operation, BuildingRequest::Upgrade);
    ASSERT_TRUE(isOpen<CItemSpeedUpUI>());
    EXPECT_TRUE(isOpen<CNewBuildingDetail>()) << "it closes with the speed-up";
    CItemSpeedUpUI::closeUI();
    step(2);
    EXPECT_FALSE(isOpen<CNewBuildingDetail>());
}

TEST_F(Upgrade, TheRentedBuilderIsHiredLongerFirstWhenTheWorkOutlastsItsHire)
{
    fillStores();
    sandbox::setAttribute(player(), AttributeNumber::Gold, 100'000);
    awaitReplies();
    openUpgrade(kFarmSlot);
    tap("m_pBtnBuildonce");
    awaitReplies();
    endRentIn(60);
    awaitReplies();

    openUpgrade(52);
    server.forgetReceived(); // the tap on the field collected its harvest
    tap("m_pBtnBuildonce");
    ASSERT_TRUE(isShown("messagebox_ok"));
    shot("build-dialog-hire");
    tap("m_pButtonConfirm");
    awaitReplies();
    // The count is asserted before the order is examined, so the search for the hire below is sure
    // to find it.
    ASSERT_EQ(server.count<CMSG_EMPLOY_WORKER_REQUEST>(), 1U);
    EXPECT_EQ(server.last<CMSG_EMPLOY_WORKER_REQUEST>().periods, 1);
    EXPECT_EQ(server.last<CMSG_BUILDING_OPERAT_REQUEST>().slot, 52);
    // Collects the message ids in the order the server received them, so that positions can be
    // compared.
    std::vector<uint16_t> order;
    for (const sandbox::Frame& frame : server.received())
        order.push_back(sandbox::frameId(frame));
    const auto hire = std::find(order.begin(), order.end(), CMSG_EMPLOY_WORKER_REQUEST::kId);
    const auto build = std::find(order.begin(), order.end(), CMSG_BUILDING_OPERAT_REQUEST::kId);
    EXPECT_LT(hire, build) << "the hire goes out before the work";
    EXPECT_FALSE(isOpen<CNewBuildingDetail>());
}

TEST_F(Upgrade, EachUnmetRowLeadsWhereItCanBeMet)
{
    // Wood short: its row offers the resource purchase for wood.
    sandbox::setAttribute(player(), AttributeNumber::Wood, 0);
    awaitReplies();
    openUpgrade(kFarmSlot);
    const std::vector<engine::Node*> buttons = findAll("m_pBtnBuildlist");
    // One button means one unmet row: wood is the sole shortage.
    ASSERT_EQ(buttons.size(), 1U);
    tap(buttons.front());
    EXPECT_TRUE(isOpen<CBuyResourceUI>());
    CBuyResourceUI::closeUI();
    CNewBuildingDetail::closeUI();
    step(2);

    // Both builders busy: the builder's row finishes, free, the work that ends first, which is within the free time.
    fillStores();
    awaitReplies();
    busyBothBuilders();
    openUpgrade(53);
    // Read before the tap, because finishing that work changes which worker ends first.
    const int endsFirst = CWorkerManger::singleton()->getShortestTimeWorker()->slot;
    // Setting both builders to work sent two requests of this same type; without clearing them the
    // count below would be 3 instead of 1.
    server.forgetReceived();
    // Several rows may carry this button; the builder's row comes first.
    tap(findAll("m_pBtnBuildlist").front());
    awaitReplies();
    ASSERT_EQ(server.count<CMSG_BUILDING_OPERAT_REQUEST>(), 1U);
    EXPECT_EQ(server.last<CMSG_BUILDING_OPERAT_REQUEST>().slot, endsFirst);
}
