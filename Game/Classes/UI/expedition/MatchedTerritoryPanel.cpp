/*
 * Fills the territory widgets from one message and the tile to measure from. bind comes first, as
 * it finds the widgets and creates the distance line. show looks up the territory's table row and
 * gives up before touching anything if there is none; otherwise it writes the name, distance,
 * pictures, specialties and league, and ends with showGoods. A refill needs no clear in between,
 * because show empties the list and the league lines itself and sets the visibility of each goods
 * slot.
 */
#include "UI/expedition/MatchedTerritoryPanel.h"

#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/expedition/ExpeditionDistance.h"
#include "UI/expedition/MatchedPlayerPanel.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/effects/IEffect.h"
#include "UI/framework/text/BBRichText.h"
#include "UI/league/war/LeagueDominionWareHouseIconCell.h"
#include "config/dominion/CDominionConfig.h"
#include "config/league/LeagueConfigManager.h"
#include "config/map/CHarborConfig.h"
#include "config/settings/CClientGlobalConfig.h"
#include "data/item/ItemManager.h"
#include "net/messages/expedition.h"

namespace {

/// The picture that stands for goods without a count of their own.
constexpr int kMoreGoodsIcon = 6;

// Id 0 stands for no territory and is answered with null without asking the table. Callers have to
// check for null in either case.
const DominionInfo* rowOf(const MSG_MATCH_DOMINION_INFO& territory)
{
    return territory.dominion_id == 0
               ? nullptr
               : CDominionConfig::singleton()->getConfig(static_cast<int>(territory.dominion_id));
}

// An id without an entry leaves the picture as it was.
void showCommonIcon(engine::ImageView* image, int id)
{
    if (const UICommonIcon* icon = CClientGlobalConfig::singleton()->getUICommonIcon(id))
        setPicture(image, icon->Icon);
}

} // namespace

// Without a row the name part is empty: a short name "ABC" then gives "(ABC)", and no short name
// gives an empty string.
std::string territoryName(const MSG_MATCH_DOMINION_INFO& territory)
{
    const DominionInfo* row = rowOf(territory);
    const std::string name = row ? TextConfigManager::singleton()->getText(row->TID).AsStdString() : std::string();
    return taggedName(territory.short_name, name);
}

void MatchedTerritoryPanel::bind(const Finder& find)
{
    find(m_pTextName, "m_pTextName");
    find(m_pTextTime, "m_pTextTime");
    find(m_pHerohead, "m_pHerohead");
    find(m_pImageLord_1, "m_pImageLord_1");
    find(m_pImageLord_2, "m_pImageLord_2");
    find(m_pImage_10, "Image_10");
    find(m_pNodeFlag, "m_pNodeFlag");
    find(m_pTextGuild, "m_pTextGuild");
    find(m_pTextGuildpower, "m_pTextGuildpower");
    find(m_pListViewItem, "m_pListViewItem");
    // Slot 0 writes to the second line: the lines are named in another order than the slots.
    static constexpr const char* kGoodsTexts[] = {"m_pTextNeed2", "m_pTextNeed1", "m_pTextNeed3", "m_pTextNeed4"};
    for (size_t i = 0; i < m_goodsPanels.size(); ++i) {
        // The panels are numbered from 3, so slot 0 is "Panel_3" and slot 3 is "Panel_6".
        find(m_goodsPanels[i], "Panel_" + std::to_string(i + 3));
        // Every slot has its own picture of one name.
        if (m_goodsPanels[i])
            m_goodsIcons[i] = m_goodsPanels[i]->find<engine::ImageView>("m_pImageIcon");
        // A missing panel leaves the picture null as well, so both cases are reported under the
        // picture's path.
        if (!m_goodsIcons[i])
            find.reportMissing("Panel_" + std::to_string(i + 3) + "/m_pImageIcon");
        find(m_goodsTexts[i], kGoodsTexts[i]);
    }
    // showGoods takes the look of each goods line from this one label, so the four lines match
    // whatever entries they carry in the layout.
    m_goodsTemplate = m_goodsTexts[0];
    m_distanceLine = createDistanceLine(m_pTextTime);
}

void MatchedTerritoryPanel::clearLeague()
{
    if (m_pNodeFlag)
        m_pNodeFlag->removeAllChildren();
    setString(m_pTextGuild, {});
    setString(m_pTextGuildpower, {});
}

// Only the drawn distance goes; m_distance, and with it getDistance, keeps the value of the last
// successful show.
void MatchedTerritoryPanel::clear()
{
    if (m_distanceLine)
        m_distanceLine->setString("");
    setString(m_pTextName, {});
    clearLeague();
    for (engine::Widget* panel : m_goodsPanels)
        safeVisible(panel, false);
    if (m_pListViewItem)
        m_pListViewItem->removeAllItems();
    safeVisible(m_pHerohead, false);
    safeVisible(m_pImageLord_1, false);
}

bool MatchedTerritoryPanel::show(const MSG_MATCH_DOMINION_INFO& territory, engine::Vec2 from)
{
    const DominionInfo* row = rowOf(territory);
    // Leaving before the first change keeps the former territory whole on screen. The false result
    // tells the caller to leave its own texts alone too.
    if (!row)
        return false;
    fillText(m_pTextName, territoryName(territory));

    // The target tile comes from the table row, not from the message. The casts drop any fraction
    // of the starting tile.
    m_distance = CHarborConfig::singleton()->getExpeditionDistance(static_cast<int>(from.x), static_cast<int>(from.y),
                                                                   row->x, row->y);
    makeDistanceRichText(m_pTextTime, m_distance, m_distanceLine);

    safeVisible(m_pHerohead, true);
    setPicture(m_pHerohead, row->Icon);
    safeVisible(m_pImageLord_1, true);
    setPicture(m_pImageLord_2, row->Icon);

    // The list is emptied first, or a second show would append its specialties to the earlier
    // ones.
    if (m_pListViewItem) {
        m_pListViewItem->removeAllItems();
        for (const RewardThing64& specialty : row->Specialty) {
            LeagueDominionWareHouseIconCell* cell = LeagueDominionWareHouseIconCell::create();
            cell->initData(specialty.type, specialty.id);
            m_pListViewItem->pushBackItem(cell);
        }
    }

    // Nothing of the league shown before stays for a territory that no league holds.
    clearLeague();
    const bool held = !territory.league_name.empty();
    // m_pImage_10 is the counterpart of the flag: it shows only while no league holds the
    // territory.
    safeVisible(m_pImage_10, !held);
    if (held) {
        if (m_pNodeFlag)
            IEffect::createFromID(LeagueConfigManager::singleton()->getFlagEffID(territory.league_banner), m_pNodeFlag);
        fillText(m_pTextGuild, taggedName(territory.short_name, territory.league_name));
        fillText(m_pTextGuildpower, territory.league_power);
    }
    showGoods(territory);
    return true;
}

// Goods take the slots in message order, and the first slot left over says that there is more.
// With two goods, slots 0 and 1 show them, slot 2 shows the picture for more and slot 3 is hidden.
// With none, slot 0 shows that picture; with four or more, the first four fill the panel and
// nothing stands for the rest.
void MatchedTerritoryPanel::showGoods(const MSG_MATCH_DOMINION_INFO& territory)
{
    size_t shown = 0;
    const SSString look = ownTextId(m_goodsTemplate);
    for (const RewardThing64& goods : territory.thing) {
        if (shown >= m_goodsPanels.size())
            break;
        safeVisible(m_goodsPanels[shown], true);
        if (goods.type == RewardThing64::kItem) {
            // Every table item has a record, held or not: the picture needs no holding.
            if (const ClientItem* item = ItemManager::singleton()->getItemByID(goods.id); item && item->info)
                setPicture(m_goodsIcons[shown], item->info->IconFile);
        } else {
            // For goods that are not items the id is itself the number of a common icon.
            showCommonIcon(m_goodsIcons[shown], goods.id);
        }
        setText(m_goodsTexts[shown], look, goods.count);
        ++shown;
    }
    // shown is now the index of the first free slot; if it equals the number of slots, there is
    // none to use or hide.
    if (shown < m_goodsPanels.size()) {
        safeVisible(m_goodsPanels[shown], true);
        showCommonIcon(m_goodsIcons[shown], kMoreGoodsIcon);
        setText(m_goodsTexts[shown], "guild_total_anabasis_num4");
        for (size_t i = shown + 1; i < m_goodsPanels.size(); ++i)
            safeVisible(m_goodsPanels[i], false);
    }
}
