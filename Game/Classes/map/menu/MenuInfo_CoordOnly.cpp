/*
 * Shows a tile's coordinates and passes that tile on to the bookmark and share dialogs. setCoord
 * has to run before either button is of use, since it stores the tile for sharing and gives the
 * bookmark its handler. Buttons that are found also go into the list of tappable widgets.
 */
#include "map/menu/MenuInfo_CoordOnly.h"

#include "Engine/widgets/Text.h"
#include "UI/dominion/DominionInfomationShareUISecond.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/march/CFavoriteRefreshUI.h"
#include "data/chat/ChatShareWriter.h"
#include "map/world/RurerevMap.h"

#include <cstdio>

MenuInfo_CoordOnly* MenuInfo_CoordOnly::create()
{
    return createFromFile<MenuInfo_CoordOnly>("ui/building_text_1.csb");
}

void MenuInfo_CoordOnly::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pTextCoordinate, "m_pTextCoordinate");
    find(m_pPanelShare, "m_pPanelShare");
    if (m_pPanelShare) {
        onClick("m_pPanelShare", [this] { onShare(); });
        m_tappable.push_back(m_pPanelShare);
    }
}

void MenuInfo_CoordOnly::setCoord(int x, int y)
{
    m_tileX = x;
    m_tileY = y;
    // Two ints of up to 11 characters, 8 fixed ones and the end mark need 31 bytes, so 48 hold any
    // tile.
    char coordinate[48];
    std::snprintf(coordinate, sizeof coordinate, "X: %d, Y: %d", x, y);
    setString(m_pTextCoordinate, coordinate);
    if (auto* bookmark = findController<engine::Widget>("m_pLayerBtn")) {
        // The tile is captured by value, while the realm is looked up at the tap.
        bookmark->onClick([x, y] {
            CFavoriteRefreshUI::showUI(
                false, {.x = x, .y = y, .name = {}, .serverId = RurerevMap::getInstance()->getCurrentServer()});
        });
        m_tappable.push_back(bookmark);
    }
}

std::string MenuInfo_CoordOnly::shareText() const
{
    return createFavoriteShare(m_tileX, m_tileY, RurerevMap::getInstance()->getCurrentServer());
}

void MenuInfo_CoordOnly::onShare()
{
    // Local copies let the writer keep the tile without the panel, which may be gone when the
    // dialog asks for the text.
    const int x = m_tileX;
    const int y = m_tileY;
    DominionInfomationShareUISecond::showUI(false, {.kind = 0,
                                                    .mode = 2,
                                                    .write =
                                                        [x, y](MyEnumShareType, std::string& text) {
                                                            text = createFavoriteShare(
                                                                x, y, RurerevMap::getInstance()->getCurrentServer());
                                                        },
                                                    .x = x,
                                                    .y = y});
}

void MenuInfo_CoordOnly::initController()
{
    if (engine::Node* root = getRootNode())
        setContentSize(root->getContentSize());
    // With the anchor in the middle of the lower edge, the panel extends upwards from its position
    // and equally to both sides, by the size taken from the layout's root.
    setAnchorPoint({0.5F, 0});
}
