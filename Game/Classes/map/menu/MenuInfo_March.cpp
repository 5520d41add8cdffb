/*
 * Fills the march panel with a target tile, a name and a purpose line that counts down.
 * bindController finds the labels for the last two, so it comes before their setters.
 */
#include "map/menu/MenuInfo_March.h"

#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "map/menu/MapMenuRules.h"

#include <cstdio>

MenuInfo_March* MenuInfo_March::create()
{
    return createFromFile<MenuInfo_March>("ui/building_text_2.csb");
}

void MenuInfo_March::bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr)
{
    MenuInfo_CoordOnly::bindController(find, onClick, onClickPtr);
    find(m_pTextExpedition, "m_pTextExpedition");
    find(m_pTextName, "m_pTextName");
    // Blanks the layout's own text until setExpedition starts a countdown.
    setString(m_pTextExpedition, "");
    safeVisible(m_pPanelShare, false);
}

void MenuInfo_March::setCoord(int x, int y)
{
    char coordinate[48];
    // Two ints of up to 11 characters, 11 fixed ones and the terminator make 34 bytes at most.
    std::snprintf(coordinate, sizeof coordinate, "To X: %d, Y: %d", x, y);
    setString(m_pTextCoordinate, coordinate);
}

void MenuInfo_March::setName(std::string_view name)
{
    setString(m_pTextName, SSString(std::string(name)));
}

void MenuInfo_March::setExpedition(const std::string& textId, int seconds)
{
    mapmenu::runPurposeCountdown(m_pTextExpedition, textId, static_cast<float>(seconds));
}
