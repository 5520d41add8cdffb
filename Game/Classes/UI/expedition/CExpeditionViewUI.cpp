/*
 * Shows a shared expedition target in the same layout as CExpeditionUI, with that dialog's own
 * actions hidden and one button that leads to the league's rallies. Data comes in through
 * initData, and showInfo draws it without asking CLaunchExpedition.
 */
#include "UI/expedition/CExpeditionViewUI.h"

#include "Engine/widgets/Button.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/league/war/LeagueWarRallyUI.h"

void CExpeditionViewUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pPanelMessage, "m_pPanelMessage");
    find(m_pPanel_2, "Panel_2");
    find(m_pListView_1, "ListView_1");
    find(m_pTextTitle, "m_pTextTitle");
    find(m_pTextTrophy, "m_pTextTrophy");
    m_target.bind(find);
    setText(find.get("m_pTextBtn5"), "guild_anabasis_btn_5");
    // These controls act on the player's own match, which a shared target is not, so they stay
    // hidden here.
    for (const char* hidden : {"m_pPanelTip", "m_pButtonAbbr", "m_pButtonAbbr_0", "m_pButtonAbbr_0_0", "m_pButtonShare",
                               "Button_1", "Image_11", "m_pImageRedbg"})
        safeVisible(find.get(hidden), false);
    safeVisible(find.get("m_pButtonAbbr_0_0_0"), true);
    onClick("m_pButtonAbbr_0_0_0", [this] { onBtnFightHome(); });
}

void CExpeditionViewUI::showInfo(const MSG_MATCH_PLAYER_INFO& target, int cup)
{
    safeVisible(m_pPanelMessage, true);
    safeVisible(m_pPanel_2, true);
    safeVisible(m_pListView_1, true);
    setText(m_pTextTitle, "guild_anabasis_title", target.server_id);
    fillText(m_pTextTrophy, cup);
    // Drawing the target also yields the distance that getDistance reports.
    m_distance = m_target.show(target);
}

void CExpeditionViewUI::onBtnFightHome()
{
    close();
    LeagueWarRallyUI::showUI(false);
}
