/*
 * Asks for the server list, reads it and decides how the login goes on. A reply enters through
 * finishRequestSrvInfo, and the copy cached on disk takes its place when the reply cannot be
 * parsed. Both sources pass through analyzeServerConfig, which stores the servers, version and
 * notice, and then lets actOnServerList open an update or maintenance page or connect. Only a
 * document from a reply is kept in m_serverConfig, where it waits for saveServerConfig to write it
 * to the cache.
 */
#include "app/logic/CGameLogic.h"

#include "Engine/io/ContentLoaders.h"
#include "Engine/io/FileSystem.h"
#include "app/host/PlatformImpl.h"
#include "app/logic/LoginProgress.h"
#include "app/logic/ServerList.h"
#include "app/screens/CActiveWebUI.h"
#include "app/screens/CBulletinUI.h"
#include "app/screens/CUpdateWebUI.h"
#include "app/settings/CGlobalControl.h"
#include "app/settings/CSystemEnvironment.h"
#include "app/windows/CPopWindowManager.h"
#include "base/Tinyxml_loader.h"
#include "config/settings/CUrlConfig.h"
#include "data/player/PlayerUser.h"

#include <tinyxml.h>

#include <cstdlib>

namespace {

std::string cachePath()
{
    return engine::FileSystem::instance().writableDir() + "loginData.tmp";
}

// Loading the copy runs all of readServerConfig, so it also adds servers and may open a page or
// start connecting.
const engine::ContentLoaders::Registration serverList({
    .name = "the server list's copy",
    .file = cachePath,
    .load = [] { CGameLogic::singleton()->readServerConfig(); },
});

} // namespace

void CGameLogic::requestSrvInfo()
{
    LoginProgress::showTip("login_error_connect_services_info");
    PlatformImpl::requestGameConfig();
    LoginProgress::reach(LoginStep::kServerListRequested);
}

void CGameLogic::refreshSrvInfo()
{
    // analyzeServerConfig appends to this list, so without the clearing the servers of the earlier
    // list would stay in it.
    m_loginServers.clear();
    requestSrvInfo();
}

void CGameLogic::finishRequestSrvInfo(const char* xml)
{
    // True means that a document was read, even if it led to a maintenance page. The prompt below
    // is for the case where neither the reply nor the cache could be parsed.
    if (analyzeServerConfig(xml, false) || readServerConfig())
        return;
    LoginProgress::showTip("login_error_connect_loginserver_info_failed");
    errorReconnetConfirm("login_error_tip_10");
}

bool CGameLogic::readServerConfig()
{
    return analyzeServerConfig(cachePath().c_str(), true);
}

void CGameLogic::saveServerConfig()
{
    // Moving the document out empties the member, so a second call without a new reply in between
    // writes nothing.
    if (const auto document = std::move(m_serverConfig))
        Tinyxml_loader::save(*document, cachePath());
}

bool CGameLogic::analyzeServerConfig(const char* textOrPath, bool fromFile)
{
    auto document =
        fromFile ? Tinyxml_loader::loadOwnFile(textOrPath) : Tinyxml_loader::LoadTiXmlCodumentOnData(textOrPath);
    // Fails before any member has changed, so the caller can go on to another source.
    if (!document || document->Error() || document->RootElement() == nullptr)
        return false;

    const int clientVersion = Version_StrToInt(CUrlConfig::singleton()->getGameInfo().version.c_str());
    const ServerList list = ServerList::read(*document->RootElement(), clientVersion);
    m_loginServers.insert(m_loginServers.end(), list.loginServers.begin(), list.loginServers.end());
    // A list without a version or notice keeps the value of an earlier one.
    m_serverVersion = list.version.value_or(m_serverVersion);
    m_noticeText = list.noticeText.value_or(m_noticeText);
    // Each recommendation list makes its own draw, and a later successful draw replaces the result
    // of an earlier one.
    for (const std::vector<SSString>& items : list.recommendations)
        calculateServerID(items);
    LoginProgress::showServerVersion(m_serverVersion.c_str());
    // The list holds its own copies of the texts, so the document can be moved away before the
    // list is acted on. One that came from the cache is not kept, as it would only be written
    // back.
    if (!fromFile)
        m_serverConfig = std::move(document);

    actOnServerList(list);
    return true;
}

// The first case that applies wins: a forced update, an offered one, maintenance, then the normal
// login.
void CGameLogic::actOnServerList(const ServerList& list)
{
    const PlayerUser& player = *GetMainPlayer();
    // Copies the text because the optional update page keeps this callback, while the list is a
    // local of analyzeServerConfig.
    const auto showMaintenance = [this, text = list.maintenanceText] {
        CUpdateWebUI::showUI(false, {.kind = E_UPDATE_TYPE::Maintenance, .text = text, .time = m_serverConfigTime});
    };

    if (list.updateForced) {
        CUpdateWebUI::showUI(false, {.kind = E_UPDATE_TYPE::Compulsory, .text = list.forcedUpdateText});
    } else if (list.updateOffered) {
        CUpdateWebUI::showUI(false, {.kind = E_UPDATE_TYPE::Optional,
                                     .text = list.offeredUpdateText,
                                     .maintenanceApplies = list.isWholeGameClosedTo(player.getJovID()),
                                     .onMaintain = showMaintenance});
    } else if (list.isClosedTo(player.getJovID(), player.getServerId())) {
        showMaintenance();
    } else {
        CUpdateWebUI::closeUI();
        if (m_loginServers.empty())
            errorReconnetConfirm("login_error_tip_12");
        else
            connectAnyLoginSrv();
        showLoginPages();
    }
}

// The two flags are set while ServerList::read goes through the document, so the list must be read
// first.
void CGameLogic::showLoginPages()
{
    if (CGlobalControl::singleton()->getBulletinShowFlag()) {
        CBulletinUI::showUI(false, {.text = m_noticeText});
    }
    if (CGlobalControl::singleton()->getEventShowFlag())
        CPopWindowManager::singleton()->regObserver(E_POP_WINDOW::EventsPage,
                                                    CPopWindowManager::showDialog<CActiveWebUI>);
}

// Draws a server with a chance in proportion to its weight. With "1:30" and "2:70" the running
// totals are 30 and 100; a draw of 45 passes over 30 and picks server 2. Items with fewer than two
// numbers are left out, and a weight of 0 is never picked.
void CGameLogic::calculateServerID(const std::vector<SSString>& items)
{
    std::vector<std::pair<int, int64_t>> runningTotals;
    int64_t total = 0;
    for (const SSString& item : items) {
        std::vector<int> numbers;
        item.splitTo(numbers, ':');
        if (numbers.size() >= 2)
            runningTotals.emplace_back(numbers[0], total += numbers[1]);
    }
    if (runningTotals.empty())
        return;

    // If all weights are 0 the divisor becomes 1, the draw is 0 and no total exceeds it, so the
    // earlier recommendation stays.
    const int64_t drawn = lrand48() % (total != 0 ? total : 1);
    for (const auto& [serverId, runningTotal] : runningTotals) {
        if (runningTotal > drawn) {
            m_recommendedServerId = serverId;
            return;
        }
    }
}
