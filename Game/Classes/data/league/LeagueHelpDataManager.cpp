/*
 * Keeps the help requests in two lists, the player's own and everybody else's, and picks the list
 * by comparing the requester's id with the main player's. Server messages enter through the
 * handlers registered in init(), which change the lists before they refresh dialogs and tell
 * listeners. The send methods for giving help change the lists at once, without waiting for an
 * answer. Plain listeners hear only that something changed, while m_changed and m_removed pass on
 * the single request concerned.
 */
#include "data/league/LeagueHelpDataManager.h"

#include "UI/common/speedup/CItemSpeedUpUI.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/tips/CSystemTip.h"
#include "UI/framework/tips/CTipUIManager.h"
#include "UI/league/CLeagueHelpUI.h"
#include "config/city/CClientBuildingConfigManager.h"
#include "config/display/CImagePathConfig.h"
#include "config/league/CLeagueTechConfig.h"
#include "config/science/ScienceConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/city/CBuildingDataManager.h"
#include "data/league/LeagueDataManager.h"
#include "data/player/PlayerUser.h"
#include "net/MessageSubject.h"

#include <algorithm>

namespace {

// While there is no main player, no request counts as the player's own, so all of them fall to the
// others' list.
bool isOwnRequest(uint64_t requesterId)
{
    const PlayerUser* const player = GetMainPlayer();
    return player && static_cast<uint64_t>(player->getJovID()) == requesterId;
}

void refreshSpeedUp()
{
    if (CItemSpeedUpUI* const dialog = CItemSpeedUpUI::_getDialog())
        dialog->updateHelpUI();
}

void rebuildHelpDialog()
{
    if (CLeagueHelpUI* const dialog = CLeagueHelpUI::_getDialog())
        dialog->freshUI();
}

/// Tells the player what helping has earned: `helps` times the contribution of one.
void showContribution(int helps)
{
    // Filled in on a local copy, so the table's text keeps its placeholder for the next call.
    TextInfo text = TextConfigManager::singleton()->getConfig("guild_contribution_domain_value");
    text.text = text.filled(CLeagueTechConfig::singleton()->helpContribution(helps));
    const std::string& icon = CImagePathConfig::singleton()->getPath("aui_contribution");
    CTipUIManager::singleton()->showTip({TipInfoEx{icon.c_str(), &text}});
}

} // namespace

void LeagueHelpDataManager::init()
{
    MessageSubject* const hub = MessageSubject::singleton();
    hub->registerListener(this, &LeagueHelpDataManager::onMsgInfoUpdate);
    hub->registerListener(this, &LeagueHelpDataManager::onMsgDel);
    hub->registerListener(this, &LeagueHelpDataManager::onMsgCount);
    hub->registerListener(this, &LeagueHelpDataManager::onMsgTip);
    hub->registerListener(this, &LeagueHelpDataManager::onMsgFlag);
    hub->registerListener(this, &LeagueHelpDataManager::onMsgDelFlag);
    hub->registerListener(this, &LeagueHelpDataManager::onMsgUICount);
    hub->registerListener(this, &LeagueHelpDataManager::onMsgMyData);
    // On leaving, the lists are emptied before the buildings are refreshed, so that the refresh
    // does not run against requests of the league just left.
    LeagueDataManager::getInstance()->registerListener(this, [this](LeagueDataManager::eEvent event, const auto&) {
        if (event == LeagueDataManager::eEvent::Left)
            clearLeaveData();
        if (event == LeagueDataManager::eEvent::Left || event == LeagueDataManager::eEvent::LeagueInfo)
            CBuildingDataManager::singleton()->showHelpBuilding();
    });
}

void LeagueHelpDataManager::noticeListener() const
{
    m_listeners.notifyListeners(&LeagueHelpDataListener::onHelpDataChange);
}

int LeagueHelpDataManager::getCountUnDeal() const
{
    // The list is what the player sees and helps, so the count is the list's: a count the server sent of requests
    // the list does not hold would offer a help all that helps nobody and thanks him for it.
    if (!LeagueDataManager::getInstance()->isSelfInLeague())
        return 0;
    return static_cast<int>(m_othersRequests.size());
}

// The reference is to the live list: it changes with later messages, and pointers to its elements
// do not outlive an insertion or removal.
const std::vector<SLeagueHelpInfo>& LeagueHelpDataManager::getVecData(uint64_t playerId) const
{
    return isOwnRequest(playerId) ? m_ownRequests : m_othersRequests;
}

std::vector<SLeagueHelpInfo>& LeagueHelpDataManager::requestsOf(uint64_t playerId)
{
    return isOwnRequest(playerId) ? m_ownRequests : m_othersRequests;
}

const SLeagueHelpInfo* LeagueHelpDataManager::getMyLeagueHelpInfo(const LeagueHelpData& key) const
{
    // New requests are appended, so the search runs from the back: with matches at indexes 0 and
    // 3, the one at 3 is returned. The pointer holds only until the list next changes.
    const auto found = std::find_if(m_ownRequests.rbegin(), m_ownRequests.rend(),
                                    [&key](const SLeagueHelpInfo& request) { return compare(key, request); });
    return found == m_ownRequests.rend() ? nullptr : &*found;
}

void LeagueHelpDataManager::sendHandle(const LeagueHelpData& key)
{
    // The tip and the removal do not wait for the server. If it later reports the same request as
    // deleted, delHelpInfo() finds no match and erases nothing.
    showContribution(1);
    CMSG_HAND_LEAGUE_HELP request;
    request.request = key;
    sendMessage(request);
    delHelpInfo(key);
}

void LeagueHelpDataManager::sendHelpAll()
{
    // Taken before the list is cleared, because the tip needs it afterwards: with 7 requests held,
    // it shows the contribution of 7 helps.
    const int helped = getCountUnDeal();
    if (helped < 1)
        return;
    // No single request is filled in here, unlike in sendHandle().
    sendMessage(CMSG_HAND_LEAGUE_HELP{});
    CSystemTip::showTid("msg_guild_help_ok");
    // Clearing the whole list makes no m_removed calls; the dialogs and listeners learn of it from
    // the refreshes below, which must therefore come after it.
    m_othersRequests.clear();
    showContribution(helped);
    noticeListener();
    rebuildHelpDialog();
    refreshSpeedUp();
}

void LeagueHelpDataManager::snedBuildingHelp(int slot) const
{
    CMSG_BUILDING_HELP_REQUEST request;
    // The message carries 16 bits, so the slot must lie between 0 and 65535.
    request.slot = static_cast<uint16_t>(slot);
    sendMessage(request);
}

void LeagueHelpDataManager::sendScieceHelp() const
{
    sendMessage(CMSG_SCIENCE_HELP_REQUEST{});
}

void LeagueHelpDataManager::sendHealFair() const
{
    sendMessage(CMSG_CURE_FAIRY_HELP_REQUEST{});
}

void LeagueHelpDataManager::addHelpInfo(const SLeagueHelpInfo& request)
{
    std::vector<SLeagueHelpInfo>& requests = requestsOf(request.requesterId);
    // A request already held is overwritten where it stands, so a repeated message neither
    // lengthens the list nor changes its order.
    const auto held = std::find_if(requests.begin(), requests.end(),
                                   [&request](const SLeagueHelpInfo& other) { return other.isSameRequest(request); });
    if (held != requests.end()) {
        *held = request;
    } else {
        // Requests are appended, so the front is the oldest. With 200 held, the front goes and the
        // new one joins the back, which leaves 200. The callbacks get a reference into the list
        // and so must run before the erase.
        if (requests.size() >= kMostRequests) {
            m_removed.notify(requests.front());
            requests.erase(requests.begin());
        }
        requests.push_back(request);
    }

    // Only the player's own requests affect how the city's buildings are shown.
    if (!isOwnRequest(request.requesterId))
        return;
    CBuildingDataManager* const buildings = CBuildingDataManager::singleton();
    switch (request.job.type) {
    case EHelpType::Building:
        buildings->showBuildingInRepair();
        break;
    case EHelpType::Research:
        buildings->showbuildingByType(BuildingType::Research);
        break;
    case EHelpType::Healing:
        buildings->showbuildingByType(BuildingType::Hospital);
        break;
    }
}

void LeagueHelpDataManager::updateHelpInfo(const std::vector<SLeagueHelpInfo>& requests)
{
    // Going through addHelpInfo() one by one merges repeats within the message and applies the
    // size limit to each.
    for (const SLeagueHelpInfo& request : requests)
        addHelpInfo(request);
}

void LeagueHelpDataManager::delHelpInfo(const LeagueHelpData& key)
{
    std::vector<SLeagueHelpInfo>& requests = requestsOf(key.requesterId);
    // An empty list ends the call without any refresh, whereas a filled list without a match still
    // refreshes the dialog and tells the listeners.
    if (requests.empty())
        return;
    const auto found = std::find_if(requests.begin(), requests.end(),
                                    [&key](const SLeagueHelpInfo& request) { return compare(key, request); });
    if (found != requests.end()) {
        // The callbacks receive the element itself, so they run before it is erased. They must not
        // add or remove requests, since that would invalidate the iterator used next.
        m_removed.notify(*found);
        requests.erase(found);
    }
    refreshSpeedUp();
    noticeListener();
}

void LeagueHelpDataManager::updateHelpInfo(const LeagueCountData& count)
{
    std::vector<SLeagueHelpInfo>& requests = requestsOf(count.request.requesterId);
    const auto found = std::find_if(requests.begin(), requests.end(), [&count](const SLeagueHelpInfo& request) {
        return compare(count.request, request);
    });
    // A count for a request that is not held is dropped; no entry is made from it. Plain listeners
    // are not told of count changes, only those bound to m_changed.
    if (found != requests.end()) {
        found->helpsReceived = count.helpsReceived;
        m_changed.notify(*found);
    }
    refreshSpeedUp();
}

void LeagueHelpDataManager::updateHelpFlag(const std::vector<SLeagueHelpFlagInfo>& flags)
{
    // A single flag is added to those held, while several replace them all: with 3 held, a message
    // of one gives 4 and a message of two gives 2. An empty message changes nothing.
    if (flags.size() == 1)
        m_flags.push_back(flags.front());
    else if (flags.size() > 1)
        m_flags = flags;
}

void LeagueHelpDataManager::delHelpFlag(const SLeagueHelpFlagInfo& flag)
{
    const auto found = std::find(m_flags.begin(), m_flags.end(), flag);
    if (found != m_flags.end())
        m_flags.erase(found);
}

void LeagueHelpDataManager::clearData()
{
    clearLeaveData();
    m_flags.clear();
}

// Works silently: neither the callbacks nor the listeners are told, so the caller has to refresh
// what shows the requests.
void LeagueHelpDataManager::clearLeaveData()
{
    m_othersRequests.clear();
    m_ownRequests.clear();
}

void LeagueHelpDataManager::onMsgInfoUpdate(const CMSG_SYNC_LEAGUE_HELP& message)
{
    updateHelpInfo(message.requests);
    // A lone request is announced by itself through m_changed; any other number, zero included,
    // rebuilds the dialog instead.
    if (message.requests.size() == 1)
        m_changed.notify(message.requests.front());
    else
        rebuildHelpDialog();
    refreshSpeedUp();
    noticeListener();
}

void LeagueHelpDataManager::onMsgDel(const CMSG_DEL_LEAGUE_HELP& message)
{
    delHelpInfo(message.request);
}

void LeagueHelpDataManager::onMsgCount(const CMSG_SYNC_LEAGUE_HELP_COUNT& message)
{
    updateHelpInfo(message.count);
}

void LeagueHelpDataManager::onMsgTip(const CMSG_NOTIFY_BE_LEAGUE_HELP& message)
{
    // The building and research tips need a table row and are skipped without one, but the count
    // below is updated all the same. Both show the level plus one, so a message with level 4 reads
    // as 5.
    switch (message.job.type) {
    case EHelpType::Building:
        if (const auto* building = CClientBuildingConfigManager::singleton()->getInfo(
                static_cast<BuildingType>(message.job.targetKind), message.level))
            CSystemTip::showTid("guild_msg_help2", message.helperName, tableText(building->name_tid),
                                message.level + 1);
        break;
    case EHelpType::Research:
        if (const auto* science = ScienceConfig::singleton()->getScienceInfoByScienceId(message.job.targetId))
            CSystemTip::showTid("guild_msg_help1", message.helperName, tableText(science->Tid), message.level + 1);
        break;
    case EHelpType::Healing:
        CSystemTip::showTid("guild_msg_help3", message.helperName);
        break;
    }
    const PlayerUser* const player = GetMainPlayer();
    LeagueCountData count;
    // The message names the helper but not the requester, who is the player; the id is filled in
    // here so that updateHelpInfo() searches the player's own list.
    count.request.requesterId = player ? static_cast<uint64_t>(player->getJovID()) : 0;
    count.request.job = message.job;
    count.helpsReceived = message.helpsReceived;
    updateHelpInfo(count);
    refreshSpeedUp();
}

void LeagueHelpDataManager::onMsgFlag(const CMSG_SYNC_LEAGUE_HELP_FLAG& message)
{
    updateHelpFlag(message.flags);
}

void LeagueHelpDataManager::onMsgDelFlag(const CMSG_DEL_LEAGUE_HELP_FLAG& message)
{
    delHelpFlag(message.flag);
}

void LeagueHelpDataManager::onMsgUICount(const CMSG_SYNC_LEAGUE_HELP_UNDEALT&)
{
    // The server's count tells that the requests changed; what is left to help is read from the list.
    noticeListener();
}

void LeagueHelpDataManager::onMsgMyData(const CMSG_SYNC_OWNER_LEAGUE_HELP& message)
{
    // Replaces the list without going through addHelpInfo(), so neither m_changed nor m_removed is
    // called and no building is refreshed. The notices follow the assignment so that whoever reads
    // the list gets the new one.
    m_ownRequests = message.requests;
    noticeListener();
    refreshSpeedUp();
    rebuildHelpDialog();
}
