/*
 * Shows a march's purpose and countdown in the coordinate label of a layout that the dominion
 * panel loads too.
 */
#include "map/menu/MenuInfo_MarchLine.h"

#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "map/menu/MapMenuRules.h"

MenuInfo_MarchLine* MenuInfo_MarchLine::create()
{
    return createFromFile<MenuInfo_MarchLine>("ui/building_text_1.csb");
}

void MenuInfo_MarchLine::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pTextCoordinate, "m_pTextCoordinate");
    // The line's panel is the coordinate panel's layout without its buttons.
    safeVisible(find.optional("m_pPanelShare"), false);
    safeVisible(find.optional("m_pLayerBtn"), false);
}

void MenuInfo_MarchLine::setInfo(const std::string& textId, float seconds)
{
    mapmenu::runPurposeCountdown(m_pTextCoordinate, textId, seconds);
}

void MenuInfo_MarchLine::initController()
{
    if (engine::Node* root = getRootNode())
        setContentSize(root->getContentSize());
    // Half the width and none of the height: the middle of the bottom edge sits on the panel's
    // position. The size is taken from the root first, if there is one.
    setAnchorPoint({0.5F, 0});
}
