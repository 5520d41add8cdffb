#include "Engine/widgets/ScrollView.h"
#include "Sandbox/server/features/City.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/game/Journey.h"
#include "UI/city/building/CNewBuildingDetail.h"
#include "UI/city/main/CMainUI.h"
#include "UI/city/scene/CBuildingModel.h"
#include "UI/city/scene/CMainCityUI.h"
#include "UI/framework/menu/ModelPopMenu.h"
#include "UI/framework/touch/CUIWipeNode.h"
#include "data/city/CBuildingDataManager.h"
#include "net/messages/city.h"

using namespace sample;

namespace {

/// Its ring lies over the harvest bubbles of the fields below it.
constexpr int kSkyTroopsSlot = 30;

struct CityRing : Journey {
    static CMainCityUI& city() { return *CMainCityUI::_getDialog(); }
    static engine::Node* buildingIn(int slot)
    {
        engine::Widget* layer = city().getBuildingLay(slot);
        return layer ? layer->findDescendant("m_pLayerBuilding") : nullptr;
    }
    void showSlot(int slot)
    {
        city().moveScrollViewToBuidlingWithOutAction(slot);
        step();
    }
    /// The buttons of the open ring, without the layer behind it.
    static std::vector<engine::Widget*> ringButtons()
    {
        std::vector<engine::Widget*> buttons;
        if (ModelPopMenu* menu = city().getPopMenu()) {
            for (engine::Widget* widget : menu->getAllWidgetHasFunction()) {
                if (widget->getName() != "m_pBackLayer")
                    buttons.push_back(widget);
            }
        }
        return buttons;
    }
};

TEST_F(CityRing, AnOpenRingTakesTheTapsThatLandOnItsButtons)
{
    sandbox::Building& skyTroops = player().state<sandbox::City>().buildings[kSkyTroopsSlot];
    skyTroops.type = BuildingType::SkyTroops;
    enterCity();
    advance(3s);
    showSlot(kSkyTroopsSlot);
    tap(buildingIn(kSkyTroopsSlot));
    advance(1s);
    engine::Widget* overBubble = nullptr;
    for (engine::Widget* button : ringButtons()) {
        const engine::Vec2 middle = button->convertToWorldSpace(button->getAnchorPointInPoints());
        for (CUIWipeNode* bubble : CUIWipeNode::allNodes()) {
            if (bubble->isRunning() && bubble->acceptsTouchAt(middle))
                overBubble = button;
        }
    }
    ASSERT_NE(overBubble, nullptr) << "a button of the ring lies over a field's harvest";
    shot("city-ring-over-harvest");
    const size_t requests = server.count<CMSG_BUILDING_OPERAT_REQUEST>();
    tap(overBubble);
    awaitReplies();
    if (server.count<CMSG_BUILDING_OPERAT_REQUEST>() != requests) {
        EXPECT_NE(server.last<CMSG_BUILDING_OPERAT_REQUEST>().operation, BuildingRequest::Collect);
    }
    EXPECT_EQ(city().getPopMenu(), nullptr) << "the ring's own button took the tap";
}

/// Every building of the sample city, at the smallest, the first and the largest zoom, opens its ring wholly in sight:
/// on screen, below the top bar and above the panels along the bottom, and a tap on each of its buttons lands on it.
/// The expedition dock stands in the city's lower right corner, where the view cannot scroll it clear of the bars.
TEST_F(CityRing, EveryRingOpensInSightOfThePlayer)
{
    sandbox::Building& dock = player().state<sandbox::City>().buildings[kDockSlot];
    dock.type = BuildingType::Expedition;
    dock.level = 1;
    enterCity();
    advance(3s);
    engine::ScrollView& view = *city().getScrollView();
    const std::vector<int> slots = [] {
        std::vector<int> built;
        for (const auto& [slot, building] : CBuildingDataManager::singleton()->getAllBuildings())
            built.push_back(slot);
        return built;
    }();
    ASSERT_GT(slots.size(), 10U);
    for (const float zoom : {view.getMinScale(), view.getZoomScale(), view.getMaxScale()}) {
        for (const int slot : slots) {
            view.setZoomScale(zoom);
            showSlot(slot);
            tap(buildingIn(slot));
            awaitReplies();
            if (!city().getPopMenu())
                tap(buildingIn(slot)); // the first tap took in a harvest
            advance(2s);
            ASSERT_NE(city().getPopMenu(), nullptr) << slot;
            const engine::Rect sight = CMainUI::_getDialog()->getUncoveredArea();
            const engine::Rect ring = city().getPopMenu()->getCellsBox();
            EXPECT_TRUE(sight.contains(ring.origin) && sight.contains({ring.maxX(), ring.maxY()}))
                << "slot " << slot << " at zoom " << zoom << " ring " << testing::PrintToString(ring) << " sight "
                << testing::PrintToString(sight);
            for (engine::Widget* button : ringButtons())
                EXPECT_TRUE(isReachable(button)) << "slot " << slot << " at zoom " << zoom << ": " << button->getName();
            // The ring's name plate stands on the building, not on the plot above it.
            const engine::Node* info = city().getPopMenu()->getInfoNode();
            if (info && !info->getChildren().empty()) {
                const engine::Vec2 plate = info->getChildren().front()->getWorldBoundingBox().center();
                EXPECT_TRUE(buildingIn(slot)->getWorldBoundingBox().contains(plate))
                    << "slot " << slot << " at zoom " << zoom << ": its name stands off the building";
            }
            if ((slot == kWallSlot || slot == kDockSlot) && zoom == view.getMaxScale())
                shot(slot == kWallSlot ? "city-wall-ring" : "city-dock-ring");
            city().closeMenu();
            advance(1s);
        }
    }
}

/// A building's bubbles, such as "Free" or a harvest, stand above it; brought into view, none lies under the top bar.
TEST_F(CityRing, EveryBuildingsBubblesComeIntoSight)
{
    enterCity();
    advance(3s);
    for (const auto& [slot, building] : CBuildingDataManager::singleton()->getAllBuildings()) {
        showSlot(slot);
        const engine::Widget* tips = building.getModel().getTipArea();
        ASSERT_NE(tips, nullptr) << slot;
        const engine::Rect sight = CMainUI::_getDialog()->getUncoveredArea();
        EXPECT_LE(tips->getWorldBoundingBox().maxY(), sight.maxY()) << slot;
        EXPECT_GE(tips->getWorldBoundingBox().minY(), sight.minY()) << slot;
    }
}

TEST_F(CityRing, TheWallIsUpgradedThroughItsRing)
{
    enterCity();
    advance(3s);
    showSlot(kWallSlot);
    tap(buildingIn(kWallSlot));
    engine::Widget* upgrade = nullptr;
    ASSERT_TRUE(city().getWidgetAsync("menu_operate/upgrade", [&](engine::Widget* button) { upgrade = button; }));
    advance(2s);
    tap(upgrade);
    ASSERT_TRUE(isOpen<CNewBuildingDetail>());
    settle();
    tap("m_pBtnBuildonce");
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_BUILDING_OPERAT_REQUEST>().slot, kWallSlot);
    EXPECT_EQ(player().state<sandbox::City>().buildings.at(kWallSlot).state, BuildingState::Upgrading);
}

// The back key closes what lies on top first: an open ring, and only then asks whether to leave the game.
TEST_F(CityRing, TheBackKeyClosesAnOpenRingBeforeItAsksToLeaveTheGame)
{
    enterCity();
    advance(3s);
    showSlot(kWallSlot);
    tap(buildingIn(kWallSlot));
    advance(1s);
    ASSERT_NE(city().getPopMenu(), nullptr);
    pressBack();
    step();
    EXPECT_EQ(city().getPopMenu(), nullptr);
    EXPECT_EQ(city().getSelectedBuilding(), 0);
    EXPECT_FALSE(shows(text("ui_msg_quit"))) << "the back key closed the ring, not the game";

    pressBack();
    step();
    EXPECT_TRUE(shows(text("ui_msg_quit"))) << "with nothing open it asks to leave the game";
}

} // namespace
