/*
 * Draws one row of the force ranking, for a player league or a computer one. refreshUI first
 * undoes what an earlier force may have hidden, then lets showLeague or showNpc fill in the
 * identity, and last sets the counts and the rank, which both kinds share.
 */
#include "UI/dominion/trend/CWorldTrendRankCell.h"

#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/effects/IEffect.h"
#include "config/display/CLordHeadConfig.h"
#include "config/dominion/CDominionNpcConfig.h"
#include "config/dominion/CDominionPlaceConfig.h"
#include "config/league/LeagueConfigManager.h"
#include "config/settings/CClientGlobalConfig.h"
#include "net/messages/worldTrend.h"

namespace {

/// Ranks above this show their number rather than a badge.
constexpr int kBadgeRanks = 3;

} // namespace

// The cell is filled before it is returned, so a default-constructed force must be accepted too:
// the trend dialog passes one for its table template and to measure the row height.
CWorldTrendRankCell* CWorldTrendRankCell::createCell(const LeagueForce& force, int rank)
{
    auto* cell = createFromFile<CWorldTrendRankCell>("ui/ui5_world_trend_3.csb");
    cell->refreshUI(force, rank);
    return cell;
}

void CWorldTrendRankCell::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    // These two captions are fixed, so they are filled once here and not kept as members.
    for (const char* caption : {"m_pTextTerritory_Have", "m_pTextLord_Have"})
        fillText(find.get<engine::Text>(caption));
    find(m_pLayerPlag, "m_pLayerPlag");
    find(m_pTextArmy, "m_pTextArmy");
    find(m_pTextTerritory_Num, "m_pTextTerritory_Num");
    find(m_pTextLord_Num, "m_pTextLord_Num");
    find(m_pBitmapFontLabel, "m_pBitmapFontLabel");
    find(m_pImageHeroicon, "m_pImageHeroicon");
    find(m_pImgGrade, "m_pImgGrade");
    find(m_pTextName, "m_pTextName");
    find(m_pImgOffice, "m_pImgOffice");
    find(m_pTextLord, "m_pTextLord");
}

void CWorldTrendRankCell::refreshUI(const LeagueForce& force, int rank)
{
    // showLeague hides both office widgets for a leader without an office. Showing them first
    // keeps that from carrying over to the next force in a reused cell.
    safeVisible(m_pImgOffice, true);
    safeVisible(m_pTextLord, true);
    if (force.isNpc())
        showNpc(force);
    else
        showLeague(force);
    runShowLongTextAction(m_pTextName);
    runShowLongTextAction(m_pTextLord);

    setText(m_pTextTerritory_Num, "have_territory_number", force.dominionCount);
    setText(m_pTextLord_Num, "own_member_value", force.memberCount);
    setText(m_pBitmapFontLabel, "rank_list_rank", rank);
    // Badge and number exclude each other: rank 3 shows a badge, rank 4 its number. A rank of 0 or
    // below also falls to the number, so the picture is looked up only for ranks 1 to 3.
    const bool badge = rank >= 1 && rank <= kBadgeRanks;
    safeVisible(m_pImgGrade, badge);
    safeVisible(m_pBitmapFontLabel, !badge);
    if (badge)
        setPicture(m_pImgGrade, CClientGlobalConfig::singleton()->getRankBackgroundImage(rank));
}

void CWorldTrendRankCell::showLeague(const LeagueForce& force)
{
    if (m_pLayerPlag) {
        // The flag is added as a child effect, so without clearing the layer a reused cell would
        // pile up the flags of earlier forces.
        m_pLayerPlag->removeAllChildren();
        IEffect::createFromID(LeagueConfigManager::singleton()->getFlagEffID(static_cast<int>(force.flag)),
                              m_pLayerPlag);
    }
    setText(m_pTextName, "leader_name", force.leaderName);
    // An office is identified by territory and place together. If the pair has no config row, the
    // leader counts as holding none and both widgets are hidden.
    if (const DominionPlace* place = CDominionPlaceConfig::singleton()->getPlaceInfo(
            static_cast<int>(force.officeDominion), static_cast<int>(force.officePlace))) {
        setPicture(m_pImgOffice, place->Icon);
        setText(m_pTextLord, "leader_official", tableText(place->TID));
    } else {
        safeVisible(m_pImgOffice, false);
        safeVisible(m_pTextLord, false);
    }
    setText(m_pTextArmy, "alliance_name_text", force.leagueName);
    if (const LordHeadInfo* head = CLordHeadConfig::singleton()->getHeadInfo(static_cast<int>(force.leaderHead)))
        setPicture(m_pImageHeroicon, head->smallIcon);
}

// Expects a force for which isNpc holds, since the key is its id less the offset. Names, office
// and pictures come from the config row instead of the message. If there is no row this returns
// early, and refreshUI still sets the counts and the rank.
void CWorldTrendRankCell::showNpc(const LeagueForce& force)
{
    const DominionNpcConfigData* npc =
        CDominionNpcConfig::singleton()->getinfo(force.forceId - LeagueForce::kNpcForceOffset);
    if (!npc)
        return;
    if (m_pLayerPlag) {
        m_pLayerPlag->removeAllChildren();
        IEffect::createFromID(LeagueConfigManager::singleton()->getFlagEffID(npc->FlagId), m_pLayerPlag);
    }
    setText(m_pTextName, "leader_name", tableText(npc->LeagueLeader));
    setPicture(m_pImgOffice, npc->OfficeIcon);
    setText(m_pTextArmy, "alliance_name_text", tableText(npc->LeagueName));
    setText(m_pTextLord, "leader_official", tableText(npc->Office));
    setPicture(m_pImageHeroicon, npc->LeagueLeaderSmallIcon);
}
