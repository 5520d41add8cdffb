// Who holds each territory: the areas tinted by their holders, fire and battle marks, banners and short names, and
// the own league's colour sample and preview.
#include "Engine/render/Sprite.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/effects/IEffect.h"
#include "base/SSTimer.h"
#include "config/dominion/CDominionConfig.h"
#include "config/dominion/CDominionNpcConfig.h"
#include "config/settings/CClientGlobalConfig.h"
#include "config/text/SSStringForUI.h"
#include "config/text/TextConfigManager.h"
#include "data/league/LeagueDataManager.h"
#include "map/province/ProvinceMap.h"
#include "net/MessageSubject.h"
#include "net/messages/dominion.h"
#include "net/messages/league.h"
#include "render/ScaleIndepentNode.h"

#include <cstdlib>
#include <unordered_map>

void ProvinceMap::reqDominionOccupyInfo()
{
    // The ranking reply fills m_mapLeagueColors, and the occupy handler reads that map while it
    // tints, so the colours are asked for first. An occupy list handled while the map is still
    // empty is drawn in the fallback colours, and a later ranking reply does not repaint it by
    // itself.
    sendMessage(CMSG_LEAGUE_RANK_REQUEST());
    sendMessage(CMSG_QUERY_ALL_DOMINION_OCCUPY());
}

void ProvinceMap::showOwnColorControls()
{
    safeVisible(m_pLayerBtnColor, true);
    safeVisible(m_pTextColor, true);
    safeVisible(m_pImgColor, true);
}

void ProvinceMap::onSyncAllDominionColor(const CMSG_LEAGUE_RANK_RESPONSE& reply)
{
    // Starting from an empty map drops leagues that no longer hold a colour; otherwise their areas
    // would keep the old tint on the next occupy list.
    m_mapLeagueColors.clear();
    const uint64_t ownLeague = LeagueDataManager::singleton()->getLeagueId();
    for (const auto& [colorId, leagueId] : reply.colorHolders) {
        // Colour 0 and ids without a configured colour leave no entry, so those leagues get a
        // fallback colour in onSyncAllDominionOccupy.
        const LeagueConfigManager::ColorInfo* color =
            colorId == 0 ? nullptr : LeagueConfigManager::singleton()->getDominonColor(static_cast<int>(colorId));
        if (!color)
            continue;
        m_mapLeagueColors[leagueId] = color;
        if (leagueId == ownLeague) {
            if (m_pImgColor) {
                setImageTexture(m_pImgColor, color->symbol);
                m_pImgColor->setVisible(true);
            }
            safeVisible(m_pTextColor, true);
            safeVisible(m_pLayerBtnColor, true);
        }
    }
    // While m_bReady is false the own league's entry is replaced by the preview colour, after the
    // loop so that it wins over the colour from the server. The pointer may be null; the occupy
    // handler tests it before use.
    if (!m_bReady)
        m_mapLeagueColors[ownLeague] = m_pPreviewColor;
}

void ProvinceMap::onSyncAllDominionOccupy(const CMSG_SYNC_ALL_DOMINION_OCCUPY& message)
{
    // Kept so that onSyncOccupyVersion can tell whether this picture is out of date.
    m_nOccupyVersion = message.version;
    const uint32_t now = SSTimer::getServerTime();
    const uint64_t ownLeague = LeagueDataManager::singleton()->getLeagueId();
    const bool inLeague = LeagueDataManager::singleton()->isSelfInLeague();
    const auto& config = CClientGlobalConfig::singleton()->ProvinceMap;
    // A territory is drawn once, from the last record that names it, however often a list repeats it.
    std::unordered_map<int32_t, const SDominionSimpleInfoBase*> latest;
    // The map points into message.infos, so it is good only during this call. Territories without
    // nodes never enter it, which makes the drawing loop pass over them too.
    for (const SDominionSimpleInfoBase& record : message.infos) {
        if (m_mapDominionNodes.contains(record.dominionId))
            latest[record.dominionId] = &record;
    }
    for (const SDominionSimpleInfoBase& record : message.infos) {
        // Records are compared by address, not by content. With territories 7, 9, 7 in the list,
        // the first 7 is skipped, 9 is drawn, and then the second 7 is drawn.
        if (const auto last = latest.find(record.dominionId); last == latest.end() || last->second != &record)
            continue;
        // League ids from kNpcLeagueBase upwards stand for computer-held territories; the id minus
        // the base is the key into the NPC table. The result stays null for player leagues.
        const DominionNpcConfigData* npc =
            record.leagueId >= SDominionSimpleInfoBase::kNpcLeagueBase
                ? CDominionNpcConfig::singleton()->getinfo(record.leagueId - SDominionSimpleInfoBase::kNpcLeagueBase)
                : nullptr;
        engine::Color color = engine::kWhite;
        int order = kHiddenArea;
        const auto known = m_mapLeagueColors.find(record.leagueId);
        // Nobody holds it: the area stays hidden whatever the colours say, also for a player without a league,
        // whose own league id 0 would otherwise match.
        if (record.leagueId == 0) {
            order = kHiddenArea;
        } else if (known != m_mapLeagueColors.end() && known->second) {
            // A colour from the ranking comes before every fallback below; only the draw order
            // still depends on whether the league is the own one.
            color = known->second->code;
            order = record.leagueId == ownLeague ? kOwnAreaOrder : kOtherAreaOrder;
        } else if (inLeague && record.leagueId == ownLeague) {
            // Reached when the own league has no colour entry or a null one. The ranking handler
            // may then not have shown the colour controls, so they are shown here.
            color = config.selfclr;
            showOwnColorControls();
            order = kOwnAreaOrder;
        } else if (npc) {
            color = npc->ForceColor;
            order = kOtherAreaOrder;
        } else {
            color = config.otherclr;
            order = kOtherAreaOrder;
        }
        // The NPC's short name comes from the text table and is appended to whatever the record
        // carries.
        std::string shortName = record.shortName;
        if (npc)
            shortName += TextConfigManager::singleton()->getText(npc->LeagueShortName).AsStdString();
        std::string banner;
        // An NPC's flag comes from its own row, and the record's flagId is then not looked at.
        // Without a flag path the string stays empty, and setDominionIcon leaves the banner bare.
        if (npc)
            banner = npc->FlagIcon;
        else if (const char* flag = LeagueConfigManager::singleton()->getFlagIconPath(record.flagId))
            banner = flag;
        setDominionIcon(static_cast<unsigned>(record.dominionId), color, order, record.inBattle != 0,
                        isDominionBurning(record.fireTime, now), shortName, banner);
    }
}

void ProvinceMap::onSyncOccupyVersion(const CMSG_SYNC_DOMINION_OCCUPY_VERSION& message)
{
    // Version 0 means that no full list has been taken yet, so there is nothing to refresh.
    // Otherwise any difference, not just a higher number, asks for the whole list again.
    if (m_nOccupyVersion != 0 && m_nOccupyVersion != message.version)
        sendMessage(CMSG_QUERY_ALL_DOMINION_OCCUPY());
}

void ProvinceMap::setDominionIcon(unsigned id, engine::Color color, int order, bool battle, bool fire,
                                  const std::string& shortName, const std::string& bannerPath)
{
    const auto found = m_mapDominionNodes.find(static_cast<int32_t>(id));
    if (found == m_mapDominionNodes.end())
        return;
    const DominionNodeInfo& nodes = found->second;
    // Either all four nodes are there or nothing is changed, so a territory is never left half
    // updated. A missing resIcon does not matter, as it is not touched here.
    if (!nodes.area || !nodes.banner || !nodes.effect || !nodes.name)
        return;
    // A negative order such as kHiddenArea only hides the area; marks, banner and name below are
    // still brought up to date.
    if (order >= 0) {
        nodes.area->setVisible(true);
        nodes.area->setColor(color);
        nodes.area->setLocalZOrder(order);
    } else {
        nodes.area->setVisible(false);
    }
    // Fire and battle marks share one tag and can both be present, while removeChildByTag takes
    // away one child per call, hence the loop. Without it, marks would pile up with every update.
    while (nodes.effect->getChildByTag(kMarkTag))
        nodes.effect->removeChildByTag(kMarkTag);
    for (const auto& [shown, effectId] : {std::pair{fire, kFireEffect}, std::pair{battle, kBattleEffect}})
        if (shown)
            if (IEffect* mark = IEffect::createFromID(effectId, nodes.effect))
                mark->setTag(kMarkTag);
    // The old flag goes even when there is no new one, so a territory that lost its holder does
    // not keep the former banner.
    nodes.banner->removeAllChildren();
    if (!bannerPath.empty())
        if (auto* flag = engine::create<engine::Sprite>(bannerPath))
            nodes.banner->addChild(flag);
    const DominionInfo* row = CDominionConfig::singleton()->getConfig(static_cast<int>(id));
    // The name is rebuilt from the table each time rather than read back from the node, so
    // prefixes do not add up. Short name ABC gives "(ABC)" directly followed by the territory's
    // name; an unknown id leaves only the prefix.
    std::string name = row ? TextConfigManager::singleton()->getText(row->TID).AsStdString() : std::string();
    if (!shortName.empty())
        name = SSStringForUI("({1})").format(shortName).AsStdString() + name;
    setString(nodes.name, name);
}

unsigned ProvinceMap::pickOwnTopDominion() const
{
    int topLevel = 0;
    std::vector<unsigned> top;
    for (const uint32_t id : LeagueDataManager::singleton()->getDominionIds()) {
        const DominionInfo* row = CDominionConfig::singleton()->getConfig(static_cast<int>(id));
        // Rows with a level below 1 never count, so the result can be 0 even when the league holds
        // territories.
        if (!row || row->Lv < 1 || row->Lv < topLevel)
            continue;
        // A higher level discards the candidates so far. Levels 2, 3, 3, 1 leave the two
        // territories of level 3, and the pick is made between those.
        if (row->Lv > topLevel) {
            topLevel = row->Lv;
            top.clear();
        }
        top.push_back(id);
    }
    // Which of several is cosmetic.
    return top.empty() ? 0 : top[static_cast<size_t>(lrand48()) % top.size()];
}

void ProvinceMap::initForPreviewColor(int colorId)
{
    // Must be set before the requests below, because the ranking reply puts this pointer into the
    // colour map.
    m_pPreviewColor = LeagueConfigManager::singleton()->getDominonColor(colorId);
    const unsigned id = pickOwnTopDominion();
    moveDominionToCenter(id, 0);
    if (engine::Node* icon = m_pIconLayer ? m_pIconLayer->getChildByTag(static_cast<int>(id)) : nullptr)
        runFadeInEffect(icon->convertToWorldSpace(icon->getAnchorPointInPoints()));
    // This makes onSyncAllDominionColor use the preview colour for the own league, so it is
    // cleared before the replies can arrive. The occupy reply then paints the territories with it.
    m_bReady = false;
    reqDominionOccupyInfo();
    safeVisible(m_pCursorHolder, false);
    safeVisible(m_pLineNode, false);
    safeVisible(m_pLayerBack2, true);
    safeVisible(m_pTextName, true);
    safeVisible(m_pPanel_1, false);
    setText(m_pTextName, "domain_color_settings_preview_title");
}
