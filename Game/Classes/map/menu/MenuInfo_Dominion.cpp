/*
 * Builds the share text of a dominion and opens the share dialog with it. setDominion stores the
 * name and id, while the tile coordinates are inherited. shareText and the dialog's callback both
 * go through one helper, so equal input gives equal text on either path.
 */
#include "map/menu/MenuInfo_Dominion.h"

#include "UI/dominion/DominionInfomationShareUI.h"
#include "config/dominion/CDominionConfig.h"
#include "data/chat/ChatShareWriter.h"
#include "map/world/RurerevMap.h"

namespace {

std::string dominionShare(int x, int y, const std::string& name, uint32_t dominionId)
{
    const DominionInfo* row = CDominionConfig::singleton()->getConfig(static_cast<int>(dominionId));
    if (!row)
        return {};
    return createFavoriteShareDominion(x, y, RurerevMap::getInstance()->getCurrentServer(), name, row->TID);
}

} // namespace

MenuInfo_Dominion* MenuInfo_Dominion::create()
{
    return createFromFile<MenuInfo_Dominion>("ui/building_text_1.csb");
}

void MenuInfo_Dominion::setDominion(const std::string& name, uint32_t dominionId)
{
    m_dominionName = name;
    m_dominionId = dominionId;
}

std::string MenuInfo_Dominion::shareText() const
{
    return dominionShare(m_tileX, m_tileY, m_dominionName, m_dominionId);
}

void MenuInfo_Dominion::onShare()
{
    // The callback copies the tile, name and id instead of holding the panel, so it shares what
    // was shown when the dialog opened and needs no live panel.
    DominionInfomationShareUI::showUI(false, {.kind = 0,
                                              .mode = 0,
                                              .write =
                                                  [x = m_tileX, y = m_tileY, name = m_dominionName,
                                                   id = m_dominionId](MyEnumShareType, std::string& text) {
                                                      const std::string share = dominionShare(x, y, name, id);
                                                      // Without a config row the share is empty, and the
                                                      // text passed in stays as it was.
                                                      if (!share.empty())
                                                          text = share;
                                                  },
                                              .x = 0,
                                              .y = 0});
}
