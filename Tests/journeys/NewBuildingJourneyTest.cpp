/*
 * Plays through the page that offers new buildings for a free field, from opening it to the order
 * that reaches the server. The fixture opens land on the sandbox side before the city is entered,
 * and a derived fixture changes just how much. Tests open the page either by tapping the slot or
 * by calling showUI with a chosen list. They then compare three views of the same step: the page's
 * controls and getters, the requests the server recorded, and the city state after the replies.
 * Input is followed by settling or waiting, since the page and the replies need time to pass.
 */
#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/PageView.h"
#include "Sandbox/server/Server.h"
#include "Sandbox/server/features/City.h"
#include "Sandbox/server/features/Lord.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/game/Journey.h"
#include "UI/city/building/CCreatePageNewBuildingUI.h"
#include "UI/city/building/PageNewBuildingCell.h"
#include "UI/city/scene/CMainCityUI.h"
#include "config/city/CBuildingAreaConfig.h"
#include "config/city/CClientBuildingConfigManager.h"
#include "data/city/CBuildingDataManager.h"
#include "data/city/CMainCityBuilding.h"
#include "data/player/PlayerUser.h"
#include "net/messages/city.h"

using namespace sample;

namespace {

struct NewBuilding : Journey {
    void SetUp() override
    {
        Journey::SetUp();
        // Called from SetUp and not from a constructor, so the virtual call reaches an override: 1
        // here, 3 in FarLand. It comes before enterCity so that the city is entered with this land
        // already open.
        player().state<sandbox::City>().highestArea = openLand();
        enterCity();
        advance(3s);
    }

    /// The second ring of land lets the city have one more sawmill, farm and barracks.
    virtual int openLand() const { return 1; }
    // Dereferences the dialog without a null check, so use it only while the page is open. Tests
    // that open it by tapping assert isOpen first.
    static CCreatePageNewBuildingUI& chooser() { return *CCreatePageNewBuildingUI::_getDialog(); }
    // Takes the expected name from the building's level 1 row, so the checks follow the
    // configuration and not a fixed wording.
    static std::string name(BuildingType type)
    {
        return text(CClientBuildingConfigManager::singleton()->getInfo(type, 1)->name_tid);
    }
    // The button's name is a fixed "Button_0" with the slot appended, so slot 51 would be
    // "Button_051". The slot is brought into view before the tap.
    void tapSlot(int slot)
    {
        showSlot(slot);
        tap("Button_0" + std::to_string(slot));
        step();
        settle();
    }
};

/// Land far enough out for a silver mine, which needs a higher town hall than the city has.
struct FarLand : NewBuilding {
    int openLand() const override { return 3; }
};

} // namespace

TEST_F(NewBuilding, AFreeFieldOffersWhatTheLandStillAllowsAndBuildsTheChosenOne)
{
    tapSlot(kFreeField);
    ASSERT_TRUE(isOpen<CCreatePageNewBuildingUI>());
    // The order counts as well as the content: vectors compare element by element, and the pages
    // below rely on sawmill at index 0 and farm at index 1.
    const std::vector<BuildingType> offered = {BuildingType::Sawmill, BuildingType::Farm, BuildingType::TroopTraining};
    EXPECT_EQ(chooser().getOfferedTypes(), offered) << "the iron mine and the hospital are at their limit";
    EXPECT_EQ(control<engine::PageView>("PageView_1").getPageCount(), 3);
    EXPECT_EQ(textOf("m_pTextCreate_name"), name(BuildingType::Sawmill));
    EXPECT_EQ(textOf("m_pTextCreate_num"), "Built 2/3");
    EXPECT_GT(control<engine::ListView>("ListView_2").getItemCount(), 0);
    advance(1s);
    shot("new-building-chooser");
    // The page in the middle stands large and lit; its neighbour one page away smaller, fainter and higher.
    const auto cellOf = [](int page) {
        return dynamic_cast<PageNewBuildingCell*>(
            control<engine::PageView>("PageView_1").getPage(page)->getChildByName("PageNewBuildingCell"));
    };
    // The dynamic_cast gives null when the child is missing or of another class; asserting here
    // ends the test before the cell is dereferenced.
    ASSERT_NE(cellOf(0), nullptr);
    EXPECT_FLOAT_EQ(cellOf(0)->getInnerLayer()->getScale(), 1.0F);
    EXPECT_EQ(cellOf(0)->getIcon()->getOpacity(), 255);
    EXPECT_FLOAT_EQ(cellOf(0)->getPositionY(), -20);
    EXPECT_NEAR(cellOf(1)->getInnerLayer()->getScale(), 0.88F, 1e-5);
    // Opacity drops by 102 with each page from the middle: 255, then 153, then 51.
    EXPECT_EQ(cellOf(1)->getIcon()->getOpacity(), 153);
    EXPECT_FLOAT_EQ(cellOf(1)->getPositionY(), 40);
    EXPECT_EQ(cellOf(2)->getIcon()->getOpacity(), 51);

    // A drag to the left brings in the page on the right, so the current type moves from index 0,
    // the sawmill, to index 1, the farm.
    dragBy("PageView_1", {-220, 0});
    advance(1s);
    EXPECT_EQ(chooser().getCurrentInfo()->build_Type, BuildingType::Farm);
    EXPECT_EQ(textOf("m_pTextCreate_name"), name(BuildingType::Farm));
    shot("new-building-chooser-farm");

    ASSERT_TRUE(chooser().canBuild());
    tap("m_pBtnBuildonce");
    awaitReplies();
    const auto& request = server.last<CMSG_BUILDING_OPERAT_REQUEST>();
    EXPECT_EQ(request.operation, BuildingRequest::Build);
    EXPECT_EQ(request.slot, kFreeField);
    EXPECT_EQ(request.value1, static_cast<int32_t>(BuildingType::Farm));
    EXPECT_FALSE(isOpen<CCreatePageNewBuildingUI>());
    advance(1s);
    // Besides the request, the client's own data must show the farm after the reply, and as still
    // under construction, not finished.
    const CMainCityBuilding* built = CBuildingDataManager::singleton()->getBuilding(kFreeField);
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->getBuildTpye(), BuildingType::Farm);
    EXPECT_EQ(built->getNowStatus(), BuildingState::Building);
}

TEST_F(NewBuilding, TheChosenTypeComesFirstAndGoldBuildsItAtOnce)
{
    // The gold pays for the wood as well.
    GetMainPlayer()->setValue(AttributeNumber::Wood, 0);
    // The selected type is the last of the three, so a page that ignored the selection and opened
    // on the first would show the sawmill and fail.
    CCreatePageNewBuildingUI::showUI(false,
                                     {.types = {BuildingType::Sawmill, BuildingType::Farm, BuildingType::TroopTraining},
                                      .slot = kFreeField,
                                      .selected = BuildingType::TroopTraining});
    step();
    settle();
    EXPECT_EQ(chooser().getCurrentInfo()->build_Type, BuildingType::TroopTraining);
    EXPECT_EQ(textOf("m_pTextCreate_name"), name(BuildingType::TroopTraining));
    // The price must be above zero for the next check to mean anything: the label has to show
    // something other than the free text.
    ASSERT_GT(chooser().getGold(0), 0U);
    EXPECT_NE(textOf("m_pTextBuildgoldnum"), text("ui_gold_free"));
    // Building with gold takes two taps. This one leads to a confirmation, and the order is
    // expected after the second.
    tap("m_pBtnBuildnow");
    settle();
    shot("new-building-gold-confirm");
    tap("m_pButtonConfirm");
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_BUILDING_OPERAT_REQUEST>().operation, BuildingRequest::BuildWithGold);
    EXPECT_EQ(server.last<CMSG_BUILDING_OPERAT_REQUEST>().value1, static_cast<int32_t>(BuildingType::TroopTraining));
    EXPECT_FALSE(isOpen<CCreatePageNewBuildingUI>());
}

TEST_F(NewBuilding, WithoutTheWoodOnlyGoldBuildsAndTheRowLeadsToThePurchase)
{
    // Written straight into the client's player, so no reply has to be awaited before the page
    // opens. With no wood the two checks part ways: canBuild is false while canBuildWithGold stays
    // true.
    GetMainPlayer()->setValue(AttributeNumber::Wood, 0);
    tapSlot(kFreeField);
    ASSERT_TRUE(isOpen<CCreatePageNewBuildingUI>());
    EXPECT_FALSE(chooser().canBuild());
    EXPECT_TRUE(chooser().canBuildWithGold());
    EXPECT_FALSE(control<engine::Button>("m_pBtnBuildonce").isEnabled());
    EXPECT_TRUE(isShown("m_pBtnBuildlist")) << "the short resource's row offers more";
    shot("new-building-short");
}

TEST_F(NewBuilding, ABusyBuilderComesFirstAndOnlyOneRefreshWaitsForIt)
{
    CBuildingDataManager::singleton()->sendBuild(51, BuildingType::Farm, 3);
    awaitReplies();
    // The rented builder's hire is over, so no builder is free.
    endRentIn(0);
    awaitReplies();
    advance(2s);

    tapSlot(kFreeField);
    ASSERT_TRUE(isOpen<CCreatePageNewBuildingUI>());
    // Gold makes up for missing wood but not for a missing builder, so both ways of building are
    // closed here.
    EXPECT_FALSE(chooser().canBuild());
    EXPECT_FALSE(chooser().canBuildWithGold());
    EXPECT_FALSE(control<engine::Button>("m_pBtnBuildnow").isEnabled());
    shot("new-building-builder-busy");
    // Three different gold values bring three changes to the open page. If each queued its own
    // refresh, the root node would run three or more actions; exactly one may be waiting.
    for (int gold = 1; gold <= 3; ++gold) {
        sandbox::setAttribute(player(), AttributeNumber::Gold, gold);
        awaitReplies();
    }
    EXPECT_EQ(chooser().getRootNode()->getNumberOfRunningActions(), 1);
}

// The longer hire costs gold, so a player without it is offered gold and nothing goes out.
TEST_F(NewBuilding, TheHireBoxChecksTheGoldBeforeItHiresAndBuilds)
{
    CBuildingDataManager::singleton()->sendBuild(51, BuildingType::Farm, 3);
    awaitReplies();
    // Unlike a hire ended at 0, this leaves the rented builder available for a short while, but
    // for less time than the new work takes. That is what brings up the message box.
    endRentIn(5);
    sandbox::setAttribute(player(), AttributeNumber::Gold, 0);
    awaitReplies();
    // Clears the record of the farm work ordered above, so that the zero counts at the end cover
    // only what the page sends.
    server.forgetReceived();

    tapSlot(kFreeField);
    ASSERT_TRUE(isOpen<CCreatePageNewBuildingUI>());
    tap("m_pBtnBuildonce");
    ASSERT_TRUE(isShown("messagebox_ok")) << "the rented builder's hire ends before the work would";
    tap("m_pButtonConfirm");
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_EMPLOY_WORKER_REQUEST>(), 0U);
    EXPECT_EQ(server.count<CMSG_BUILDING_OPERAT_REQUEST>(), 0U);
    EXPECT_TRUE(isOpen<CCreatePageNewBuildingUI>());
}

TEST_F(FarLand, AnUnmetBuildingLevelLeadsFromTheChooserToThatBuilding)
{
    // Passes the field's whole list from the configuration, so the silver mine can be selected
    // even though its town hall condition is unmet.
    CCreatePageNewBuildingUI::showUI(false, {.types = *CBuildingAreaConfig::singleton()->getBuildVec(kFreeField),
                                             .slot = kFreeField,
                                             .selected = BuildingType::SilverMine});
    step();
    settle();
    ASSERT_EQ(chooser().getCurrentInfo()->build_Type, BuildingType::SilverMine);
    EXPECT_FALSE(chooser().canBuild());
    EXPECT_FALSE(chooser().canBuildWithGold());
    shot("new-building-town-hall-too-low");
    // The same button serves the short resource in the wood test; here it closes the page and
    // leads to the building whose level is missing.
    tap("m_pBtnBuildlist");
    EXPECT_FALSE(isOpen<CCreatePageNewBuildingUI>());
    advance(3s);
    EXPECT_EQ(city().getSelectedBuilding(), 1) << "the town hall's menu is open";
    EXPECT_NE(city().getPopMenu(), nullptr);
}
