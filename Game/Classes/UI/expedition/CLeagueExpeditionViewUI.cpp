/*
 * Fills the dialog for a shared expedition target from one territory message and a starting tile.
 * Binding and initControls leave it in a blank state with the general title. showInfo then lets
 * the territory panel fill itself and rewords the title only if that worked.
 */
#include "UI/expedition/CLeagueExpeditionViewUI.h"

#include "Engine/widgets/Button.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/league/war/LeagueWarRallyUI.h"
#include "data/player/CUserManager.h"

void CLeagueExpeditionViewUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pTextTitle, "m_pTextTitle");
    find(m_pTextNoguild, "m_pTextNoguild");
    m_territory.bind(find);
    find.get("Image_7");
    find.get("Image_7_0");
    find.get("m_pPanelLoading");
    // The league's own expedition dialog loads the same layout, so the buttons that have no use in
    // this view are hidden here.
    for (const char* hidden : {"m_pButtonAbbr_0", "m_pButtonAbbr", "m_pButtonShare", "m_pButtonInfo"})
        safeVisible(find.get(hidden), false);
    onClick("m_pButtonAbbr_0_0", [this] { onBtnJoin(); });
    setText(m_pTextTitle, "guild_total_anabasis_title_no");
}

void CLeagueExpeditionViewUI::initControls()
{
    m_territory.clear();
    safeVisible(m_pTextNoguild, false);
    setText(m_pTextTitle, "guild_total_anabasis_title_no");
}

void CLeagueExpeditionViewUI::showInfo(const MSG_MATCH_DOMINION_INFO& target, engine::Vec2 position)
{
    // A territory without a table row leaves the panel and the title as they were.
    if (!m_territory.show(target, position))
        return;
    const SServerInfo* server = CUserManager::singleton()->getServerInfo(target.server_id);
    // Server 12 named "Aster" gives "12 Aster"; with no record or an empty name it is just "12".
    const SSString serverPart = server && !server->serverName.empty()
                                    ? SSStringForUI(SSString("{1} {2}")).format(target.server_id, server->serverName)
                                    : SSString(std::to_string(target.server_id));
    setText(m_pTextTitle, "guild_total_anabasis_title", serverPart);
}

void CLeagueExpeditionViewUI::onBtnJoin()
{
    LeagueWarRallyUI::showUI(false);
    close();
}
