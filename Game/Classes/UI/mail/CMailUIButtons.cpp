/*
 * Carries out the taps of the open report page and the jumps from a mail to the map. The detail,
 * replay and revenge taps work from the ids that the page builders left in the dialog's members,
 * so a page has to set them before its buttons are used.
 */
#include "UI/mail/CMailUI.h"

#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "UI/mail/CMailFavoriteUI.h"
#include "app/screens/BattleLoadingUI.h"
#include "config/expedition/CRevengeConfig.h"
#include "data/expedition/CLaunchExpedition.h"
#include "data/mail/CMailManager.h"
#include "data/player/PlayerUser.h"
#include "map/world/RurerevMap.h"

void CMailUI::onBtnDetail()
{
    CMailManager::singleton()->requestDetailBattle(m_detailId.c_str(), 0);
}

void CMailUI::onBtnRecord()
{
    BattleLoadingUI::showUI({}, {}, true);
    CMailManager::singleton()->requestBattleReport(m_replayId.c_str(), BattleReportFileType::Video);
}

void CMailUI::onBtnRevenge()
{
    // A zero target skips straight to closing. The two early returns below leave the dialog open
    // instead.
    if (m_revengeTarget != 0) {
        const PlayerUser* const player = GetMainPlayer();
        if (!player)
            return;
        // Exactly the cost is enough: at a price of 100, holding 100 launches and 99 offers the
        // purchase.
        const NumberValue& cost = CRevengeConfig::singleton()->getResourceCost();
        const auto attribute = static_cast<AttributeNumber>(cost.first);
        if (player->getValue(attribute) < cost.second) {
            CMessageBoxMgr::singleton()->buyResource(attribute);
            return;
        }
        CLaunchExpedition::singleton()->requestRevengePlayer(m_revengeTarget);
    }
    closeDlg();
}

void CMailUI::onBtnFavorite()
{
    // Every show of the favourites starts on their group list.
    CMailFavoriteUI::showUI(false);
}

void CMailUI::onMapFocus(float x, float y, int serverId)
{
    if (serverId == 0) {
        const PlayerUser* const player = GetMainPlayer();
        serverId = player ? player->getServerId() : 0;
    }
    RurerevMap::getInstance()->focusFromUI(serverId, x, y, false);
}
