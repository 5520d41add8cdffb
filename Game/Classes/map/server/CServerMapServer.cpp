/*
 * Fills one building from three sources: the server's record, the banner table and the map's
 * configuration. refreshUI may be called again with another server, so each part that depends on
 * the server is set anew or hidden. Its result tells the map whether to show the slot. The taps
 * act on m_server, the server of the latest refresh.
 */
#include "map/server/CServerMapServer.h"

#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "base/SSTimer.h"
#include "base/Saturate.h"
#include "config/display/BannerInfoConfig.h"
#include "config/map/CClientMapConfig.h"
#include "config/map/CServerMapConfigManager.h"
#include "data/player/CUserManager.h"
#include "data/player/PlayerUser.h"
#include "map/province/ProvinceMap.h"
#include "map/server/CServerMapBanner.h"
#include "map/server/CServerMapChangeCountryName.h"
#include "map/server/CServerMapMainUI.h"
#include "map/server/CServerMapUI.h"
#include "map/world/RurerevMap.h"

#include <cstring>

namespace {

constexpr int64_t kSecondsPerDay = 86'400;

} // namespace

// Worked example: opened at 1,000,000 with 7 days, the window ends at 1,604,800. At 1,500,000
// there are 104,800 seconds left, one full day and a part, which gives 2. At the very end the
// result is 0, and one second later it is -1.
int64_t migrationDaysLeft(int64_t openTime, int protectionDays, int64_t now)
{
    // In saturating steps: a server may send any open time, and a window that would end past the last second ends
    // there.
    const int64_t windowEnd = saturatingAdd(openTime, static_cast<int64_t>(protectionDays) * kSecondsPerDay);
    if (windowEnd < now)
        return -1;
    const int64_t left = saturatingSubtract(windowEnd, now);
    return left / kSecondsPerDay + (left % kSecondsPerDay != 0 ? 1 : 0);
}

CServerMapServer* CServerMapServer::create(int server)
{
    auto* building = createFromFile<CServerMapServer>("ui/map_server_build_1.csb");
    building->refreshUI(server);
    return building;
}

void CServerMapServer::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    onClick("m_pBtnRenamed", [this] { onClickChangeCountryName(); });
    onClick("m_pBtnBanner", [this] { onClickChangeCountryBanner(); });
    onClick("m_pBuilding", [this] { onClickChangeServer(); });
    find(m_pBtnRenamed, "m_pBtnRenamed");
    find(m_pBtnBanner, "m_pBtnBanner");
    for (const char* caption : {"m_pTextRenamed", "m_pTextBanner"}) {
        if (auto* label = find.get<engine::Text>(caption))
            localiseLayoutText(*label);
    }
    find(m_pImgBuilding, "m_pImgBuilding");
    find(m_pFileNode_effice, "m_pFileNode_effice");

    // The plate has to be read and hung before its labels can be looked up, and they are found
    // through a finder over the plate. If either node is missing, the plate's fields stay unset.
    engine::Node* hanging = find.get("m_pHanging");
    engine::Node* plate = m_plate.Read("ui/map_server_build_2.csb");
    if (!hanging || !plate)
        return;
    hanging->addChild(plate);
    const Finder findOnPlate(m_plate);
    findOnPlate(m_pTextCountry, "m_pTextCountry");
    findOnPlate(m_pTextCountryName, "m_pTextCountryName");
    findOnPlate(m_pImgFlag, "m_pImgFlag");
    m_pTextDay.initFromNode(findOnPlate.get("m_pTextDay"));
    m_pTextControl.initFromNode(findOnPlate.get("m_pTextControl"));
}

int CServerMapServer::refreshUI(int server)
{
    // Stored before the checks, so a tap refers to the requested server even when the refresh
    // stops early.
    m_server = server;
    const PlayerUser* player = GetMainPlayer();
    const SServerInfo* record = CUserManager::singleton()->getServerInfo(server);
    // Stops before any control changes, so a reused building keeps the previous server's texts;
    // the map hides the slot on 0.
    if (!player || !record)
        return 0;

    if (!record->serverName.empty())
        setText(m_pTextCountry, "servermap_server_new", server, record->serverName);
    else
        setText(m_pTextCountry, "servermap_server", server);
    if (!record->kingName.empty())
        setText(m_pTextCountryName, "servermap_king", record->kingName);
    else
        setText(m_pTextCountryName, "servermap_noking");
    // An unknown banner leaves the flag picture as it was.
    if (const Stu_Banner_Info_Cfg* banner = BannerInfoConfig::singleton()->getBannerInfoCfg(record->bannerId))
        setImageTexture(m_pImgFlag, banner->Icon);

    // Only the king may rename the kingdom or change its banner.
    const bool king = record->kingName == player->getName();
    safeVisible(m_pBtnRenamed, king);
    safeVisible(m_pBtnBanner, king);
    safeVisible(m_pFileNode_effice, server == player->getServerId());

    const ServerMapConfig* row = CServerMapConfigManager::singleton()->getServerMapConfig(server);
    // By now the texts and buttons are already set; only the picture and the migration note are
    // left out.
    if (!row)
        return 0;
    setImageTexture(m_pImgBuilding, row->icon);
    showMigrationNote(record->openTime);
    return 1;
}

void CServerMapServer::showMigrationNote(int64_t openTime)
{
    const int64_t daysLeft =
        migrationDaysLeft(openTime, CClientMapConfig::singleton()->ProtectionDay, SSTimer::getServerTime());
    // 0 still counts as open: it occurs only in the second in which the window ends. The second
    // label is switched back on here because an earlier refresh may have hidden it.
    if (daysLeft >= 0) {
        setText(m_pTextDay.label, "move_server_shift-in_note1", daysLeft);
        setText(m_pTextControl.label, "move_server_shift-in_note2");
        safeVisible(m_pTextControl.label, true);
    } else {
        setText(m_pTextDay.label, "move_server_shift-in_note3");
        safeVisible(m_pTextControl.label, false);
    }
}

void CServerMapServer::onClickChangeServer()
{
    // Goes to the player's own coordinates, but on the tapped server. This comes before the
    // closing calls, because m_server is needed and closing the map may take this building with
    // it.
    RurerevMap::getInstance()->focusPos(m_server, RurerevMap::getSelfPos());
    ProvinceMap::closeUI(true);
    CServerMapMainUI::closeUI(true);
    CServerMapUI::closeUI(true);
}

void CServerMapServer::onClickChangeCountryName()
{
    CServerMapChangeCountryName::showUI(false);
}

void CServerMapServer::onClickChangeCountryBanner()
{
    CServerMapBanner::showUI(false, {.serverId = m_server});
}
