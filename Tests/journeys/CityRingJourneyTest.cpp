#include "Engine/widgets/ScrollView.h"
#include "Sandbox/server/features/City.h"
#include "Tests/support/game/Journey.h"
#include "UI/city/scene/CMainCityUI.h"
#include "UI/framework/menu/ModelPopMenu.h"
#include "UI/framework/touch/CUIWipeNode.h"
#include "data/city/CBuildingDataManager.h"
#include "net/messages/city.h"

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

} // namespace
