/*
 * Extends the coordinate panel, on the same layout, with a castle name that goes into its shares.
 * Name and tile have to be set before the share button is tapped, since onShare copies them then.
 */
#include "map/menu/MenuInfo_Castle.h"

#include "UI/dominion/DominionInfomationShareUI.h"
#include "data/chat/ChatShareWriter.h"
#include "map/world/RurerevMap.h"

MenuInfo_Castle* MenuInfo_Castle::create()
{
    return createFromFile<MenuInfo_Castle>("ui/building_text_1.csb");
}

void MenuInfo_Castle::setName(std::string_view name)
{
    m_castleName = name;
}

std::string MenuInfo_Castle::shareText() const
{
    return createFavoriteShareCastle(m_tileX, m_tileY, RurerevMap::getInstance()->getCurrentServer(), m_castleName);
}

void MenuInfo_Castle::onShare()
{
    // The writer holds copies and not the panel, so it still works once the menu has closed.
    DominionInfomationShareUI::showUI(
        false, {.kind = 0,
                .mode = 0,
                .write =
                    [x = m_tileX, y = m_tileY, name = m_castleName](MyEnumShareType, std::string& text) {
                        text = createFavoriteShareCastle(x, y, RurerevMap::getInstance()->getCurrentServer(), name);
                    },
                .x = 0,
                .y = 0});
}
