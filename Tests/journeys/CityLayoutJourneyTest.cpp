/*
 * Plays the rearranging of city buildings from the player's side: a ring button puts the city into
 * edit status, two taps pick the buildings to swap, and a button or the back key ends it. The
 * fixture enters the city before each test and leads it into edit status. The tests then compare
 * what the building data holds, which display hangs in which plot and what the level badges say.
 * One test saves the swap and also looks at the server's record; the other abandons it twice and
 * expects no exchange request.
 */
#include "Engine/widgets/ScrollView.h"
#include "Sandbox/server/features/City.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/game/Journey.h"
#include "UI/city/scene/CBuildingModel.h"
#include "UI/city/scene/CMainCityUI.h"
#include "UI/framework/menu/ModelPopMenu.h"
#include "config/city/CClientBuildingConfigManager.h"
#include "data/city/CBuildingDataManager.h"
#include "net/messages/city.h"

using namespace sample;

namespace {

struct CityLayout : Journey {
    void SetUp() override
    {
        Journey::SetUp();
        enterCity();
        advance(3s);
    }

    static CBuildingDataManager& buildings() { return *CBuildingDataManager::singleton(); }
    // A badge that is missing, or hidden by itself or a parent, gives an empty string, so a
    // comparison with "2" fails rather than passing on text that nobody can see.
    static std::string levelShownAt(int slot)
    {
        engine::Node* badge = levelBadge(slot);
        return badge && badge->isVisibleInTree() ? textOf(badge) : std::string();
    }
    // The button comes through a callback, and the ten steps give the ring time before the tap. A
    // failed assertion here returns from this helper only; the calling test runs on.
    void tapRing(const std::string& button)
    {
        engine::Widget* found = nullptr;
        ASSERT_TRUE(city().getWidgetAsync("menu_operate/" + button, [&](engine::Widget* widget) { found = widget; }));
        step(10);
        tap(found);
    }
    // The town hall's ring holds the button that starts edit status. The view moves to the farm
    // last, so that the caller's next taps find their buildings in sight.
    void startRearranging()
    {
        showSlot(kTownHallSlot);
        tap(buildingIn(kTownHallSlot));
        tapRing("rearrange");
        ASSERT_TRUE(buildings().isInEditStatus());
        showSlot(kFarmSlot);
    }
    /// Whether the building's own display hangs in the slot.
    static bool drawnIn(int slot, BuildingType type)
    {
        // The type in the data is not enough: the model's root must also be a direct child of this
        // slot's layer, so a swap counts only when data and picture have both moved.
        const CMainCityBuilding* building = buildings().getBuilding(slot);
        return building && building->getBuildTpye() == type &&
               building->getModel().getRootNode()->getParent() == city().getBuildingLay(slot);
    }
};

TEST_F(CityLayout, TwoBuildingsSwappedKeepTheirLooksLevelsAndTaps)
{
    startRearranging();
    EXPECT_TRUE(isShown("m_pPanelSave"));
    EXPECT_FALSE(isShown("m_pPanelAll_ui"));
    EXPECT_TRUE(shows(text("main_edit_description")));
    // Searching for "rag" catches both "Drag" and "drag".
    EXPECT_EQ(text("main_edit_description").find("rag"), std::string::npos) << "buildings are tapped, not dragged";
    tap(buildingIn(kFarmSlot));
    tap(buildingIn(kSawmillSlot));
    step(10);
    shot("city-rearranging");
    tap("m_pBtnSave");
    awaitReplies();
    advance(1s);

    const sandbox::City& kept = player().state<sandbox::City>();
    EXPECT_EQ(kept.buildings.at(kFarmSlot).type, BuildingType::Sawmill);
    EXPECT_EQ(kept.buildings.at(kSawmillSlot).type, BuildingType::Farm);
    EXPECT_TRUE(drawnIn(kFarmSlot, BuildingType::Sawmill));
    EXPECT_TRUE(drawnIn(kSawmillSlot, BuildingType::Farm));
    // Levels travel with their buildings: the farm has level 2 and the sawmill level 1, so after
    // the swap the farm's old plot shows 1 and the sawmill's shows 2.
    EXPECT_EQ(levelShownAt(kFarmSlot), "1");
    EXPECT_EQ(levelShownAt(kSawmillSlot), "2");
    shot("city-rearranged");

    // The sawmill, now on the farm's old plot, answers a tap there with its own menu.
    tap(buildingIn(kFarmSlot));
    awaitReplies();
    if (!city().getPopMenu())
        tap(buildingIn(kFarmSlot)); // the first tap may have collected its harvest
    ASSERT_NE(city().getPopMenu(), nullptr);
    EXPECT_EQ(city().getSelectedBuilding(), kFarmSlot);
    const ClientBuildingInfo* sawmill = CClientBuildingConfigManager::singleton()->getInfo(BuildingType::Sawmill, 1);
    EXPECT_TRUE(shows(text(sawmill->name_tid), city().getPopMenu()));
    const engine::Widget* plot = city().getBuildingLay(kFarmSlot);
    // Both points are taken in world space, so the ring must open at the plot's anchor, give or
    // take 1.
    EXPECT_TRUE(isNear(city().getPopMenu()->convertToWorldSpace({0, 0}),
                       plot->convertToWorldSpace(plot->getAnchorPointInPoints()), 1));
}

TEST_F(CityLayout, RearrangingIsCancelledByItsButtonOrTheBackKey)
{
    startRearranging();
    tap(buildingIn(kFarmSlot));
    tap(buildingIn(kSawmillSlot));
    tap("m_pBtnCancel");
    step();
    EXPECT_FALSE(buildings().isInEditStatus());
    EXPECT_TRUE(isShown("m_pPanelAll_ui"));
    EXPECT_TRUE(drawnIn(kFarmSlot, BuildingType::Farm));
    EXPECT_TRUE(drawnIn(kSawmillSlot, BuildingType::Sawmill));

    // The second round starts from what the cancel left behind, which also shows that edit status
    // can be entered again.
    startRearranging();
    tap(buildingIn(kFarmSlot));
    tap(buildingIn(kSawmillSlot));
    pressBack();
    step();
    EXPECT_FALSE(shows(text("ui_msg_quit"))) << "the back key leaves rearranging, not the game";
    EXPECT_FALSE(buildings().isInEditStatus());
    EXPECT_FALSE(isShown("m_pPanelSave"));
    EXPECT_TRUE(drawnIn(kFarmSlot, BuildingType::Farm));
    EXPECT_TRUE(drawnIn(kSawmillSlot, BuildingType::Sawmill));
    EXPECT_EQ(levelShownAt(kFarmSlot), "2");
    awaitReplies();
    // Waiting first lets a request that was still under way arrive. The zero covers both abandoned
    // rounds.
    EXPECT_EQ(server.count<CMSG_EXCHANGE_BUILDING_REQUEST>(), 0U);

    pressBack();
    step();
    EXPECT_TRUE(shows(text("ui_msg_quit"))) << "outside rearranging it asks to leave the game";
}

} // namespace
