/*
 * Fills one bookmark row from a copied Client_Favorite_Info and turns its clickable areas into a
 * map jump, a chat share and a confirmed delete. initData can run again on a live row, since it
 * only overwrites the copy and the widgets, and CFavoriteUI uses this to refresh a row in place.
 * The click handlers read that copy, so a row acts on the data it was given last. Share and delete
 * copy the tile out first, so their callbacks do not need the row to live on.
 */
#include "UI/march/CFavoriteCellUI.h"

#include "Engine/widgets/Text.h"
#include "UI/dominion/DominionInfomationShareUI.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "UI/march/CFavoriteUI.h"
#include "UI/march/FavoriteRules.h"
#include "data/chat/ChatShareWriter.h"
#include "data/march/CFavoriteManager.h"
#include "map/world/RurerevMap.h"

namespace {

constexpr const char* kMarks[] = {"m_pimglist_1", "m_pimglist_2", "m_pimglist_3"};

} // namespace

CFavoriteCellUI* CFavoriteCellUI::createCell()
{
    return createFromFile<CFavoriteCellUI>(SC_UI_FILE_PATH);
}

void CFavoriteCellUI::bindController(const Finder&, const BindByName& onClick, const BindByPtr&)
{
    onClick("Panel_2", [this] { onClickJumpToMap(); });
    onClick("m_pimgFavorite_1", [this] { onClickSharePosition(); });
    onClick("m_pimgFavorite_2", [this] { onClickDel(); });
}

void CFavoriteCellUI::initData(const Client_Favorite_Info& info)
{
    m_info = info;
    // A type for which favoriteMarkOf returns null leaves the three pictures as they are.
    // Otherwise the names are compared as text, not as pointers, and only the matching picture
    // stays visible.
    if (const char* shown = favoriteMarkOf(info.type))
        for (const char* mark : kMarks)
            safeVisible(findController<engine::Node>(mark), std::string_view(mark) == shown);
    fillText(findController<engine::Text>("m_pTextFavorite_list_1"), info.name);
    fillText(findController<engine::Text>("m_pTextFavorite_list_2"), info.serverId);
    fillText(findController<engine::Text>("m_pTextFavorite_list_3"), info.x, info.y);
}

void CFavoriteCellUI::onClickJumpToMap()
{
    RurerevMap* map = RurerevMap::getInstance();
    // onMapTileHit receives no kingdom, so the map has to be brought to the right one before the
    // tile is hit.
    map->focusFromUI(m_info.serverId, static_cast<float>(m_info.x), static_cast<float>(m_info.y), false);
    map->onMapTileHit(m_info.x, m_info.y);
}

void CFavoriteCellUI::onClickSharePosition()
{
    const int x = m_info.x;
    const int y = m_info.y;
    const int serverId = m_info.serverId;
    DominionInfomationShareUI::showUI(
        false,
        {.kind = 0,
         .mode = 2,
         .write = [x, y, serverId](MyEnumShareType, std::string& text) { text = createFavoriteShare(x, y, serverId); },
         .x = 0,
         .y = 0});
    // Closing the list can take this row with it, so nothing of the row is used after this.
    CFavoriteUI::closeUI(true);
}

void CFavoriteCellUI::onClickDel()
{
    const auto serverId = static_cast<uint32_t>(m_info.serverId);
    const auto x = static_cast<uint16_t>(m_info.x);
    const auto y = static_cast<uint16_t>(m_info.y);
    CMessageBoxMgr::singleton()->showConfirm(
        "msg_favorite_delete",
        [serverId, x, y](eMessageBoxEvent answer) {
            if (answer == eMessageBoxEvent::Confirm)
                CFavoriteManager::singleton()->sendMsgToDelFavoriteInfo(serverId, x, y);
        },
        "item_pop_btn_01");
}
