/*
 * Keeps the state of the expedition against a matched player, of the revenge list and of the
 * league's expedition against territories. Requests mostly just send a message; the handlers store
 * the answer and then dispatch an event, so listeners find the new state in place. Two pending
 * flags, set on a soft restart and cleared by the first full answer, decide whether opening a
 * dialog asks the server or uses what is held. Deleting revenge entries is different: the list
 * changes here at once and the server is told afterwards.
 */
#include "data/expedition/CLaunchExpedition.h"

#include "UI/common/reward/RewardEffect.h"
#include "UI/expedition/CExpeditionRevengeUI.h"
#include "UI/expedition/CExpeditionUI.h"
#include "UI/expedition/CLeagueExpeditionUI.h"
#include "UI/framework/tips/CSystemTip.h"
#include "UI/mail/CMailAllUI.h"
#include "app/load/CGameLoad.h"
#include "app/windows/CLoadingManager.h"
#include "base/ServerStores.h"
#include "config/dominion/CDominionConfig.h"
#include "config/enums/BuildingType.h"
#include "config/text/TextConfigManager.h"
#include "data/city/CBuildingDataManager.h"
#include "net/KeptTexts.h"
#include "net/MessageSubject.h"

#include <algorithm>

namespace {

/// Turns the id of a territory on the map, which the server sends, back into its table id.
constexpr uint32_t kMapIdToTableId = 1'981'384'352;
constexpr int kLowestExpeditionTownHall = 10;

/// "(TAG)Name", or the name alone.
std::string targetText(const std::string& shortName, const std::string& name)
{
    return shortName.empty() ? name : "(" + shortName + ")" + name;
}

} // namespace

void CLaunchExpedition::init()
{
    MessageSubject* const hub = MessageSubject::singleton();
    hub->registerListener(this, &CLaunchExpedition::onExpeditionInfo);
    hub->registerListener(this, &CLaunchExpedition::onMatchingFail);
    hub->registerListener(this, &CLaunchExpedition::onRevengeInfo);
    hub->registerListener(this, &CLaunchExpedition::onBuyBuffResult);
    hub->registerListener(this, &CLaunchExpedition::onAwardResult);
    hub->registerListener(this, &CLaunchExpedition::onAddRevengeInfo);
    hub->registerListener(this, &CLaunchExpedition::onDelExpiredRevenge);
    hub->registerListener(this, &CLaunchExpedition::onAwarditems);
    hub->registerListener(this, &CLaunchExpedition::onUpdateRevenge);
    hub->registerListener(this, &CLaunchExpedition::onDominionInfo);
    hub->registerListener(this, &CLaunchExpedition::onDominionTimes);
    hub->registerListener(this, &CLaunchExpedition::onDominionError);
    hub->registerListener(this, &CLaunchExpedition::onDominionExpeditionRecord);
    // Brings the call to onComplete, where state left over from another account is dropped.
    CGameLoad::singleton()->RegListener(this);
}

void CLaunchExpedition::OnGameReloaded()
{
    // With both flags set, the next opening of either dialog asks the server again instead of
    // showing the state cleared below.
    m_expeditionInfoPending = true;
    m_dominionInfoPending = true;
    m_resetTimes = 0;
    m_match = {};
    // Only the counters and the territory id are reset. The other fields stay until onDominionInfo
    // replaces the whole struct.
    m_dominionMatch.attack_times = 0;
    m_dominionMatch.search_times = 0;
    m_dominionMatch.dominion.dominion_id = 0;
    m_revengePoint = 0;
    m_rewardProgress = 0;
    m_revenges.clear();
}

void CLaunchExpedition::onComplete()
{
    // A soft restart keeps these until the server sends them again, which is fine for the same account only.
    if (m_account.changed()) {
        // The flag has to fall together with the target, since requestAddBuff sends the target's
        // id whenever the flag is set.
        m_revengeState = false;
        m_revengeTarget = {};
        m_playerCup = 0;
        m_records.clear();
    }
}

void CLaunchExpedition::requestExpeditionInfo()
{
    // The dialog opens first and shows a search while the answer is due. The flag is cleared by
    // the answer, not by the request, so opening the dialog again before then sends another
    // request.
    CExpeditionUI::showUI(false, {.searching = m_expeditionInfoPending});
    if (m_expeditionInfoPending)
        sendMessage(CMSG_EXPEDITION_INFO_REQUEST{});
}

void CLaunchExpedition::requestMatch()
{
    sendMessage(CMSG_RAID_PLAYER_REQUEST{});
}

void CLaunchExpedition::requestExpedition(const std::vector<int>& heroes)
{
    CMSG_EXPEDITION_BATTLE_REQUEST request;
    request.heroes.assign(heroes.begin(), heroes.end());
    sendMessage(request);
}

void CLaunchExpedition::requestExpeditionBuildup(const std::vector<int>& heroes, uint8_t option)
{
    CMSG_EXPEDITION_BUILDUP_REQUEST request;
    request.heroes.assign(heroes.begin(), heroes.end());
    request.option = option;
    sendMessage(request);
}

void CLaunchExpedition::requestAddBuff() const
{
    // Without a current revenge there is no target to strengthen. Otherwise the held buff_times
    // goes along, and onBuyBuffResult replaces the target, so the next purchase carries the new
    // count.
    if (!m_revengeState)
        return;
    CMSG_BUY_REVENGE_BUFF_REQUEST request;
    request.revenge_id = m_revengeTarget.revenge_id;
    request.buff_times = m_revengeTarget.buff_times;
    sendMessage(request);
}

void CLaunchExpedition::requestAward() const
{
    CMSG_GET_REVENGE_AWARD_REQUEST request;
    // Names the progress last reported by the server; it is not advanced here but by the messages
    // that follow.
    request.progress = m_rewardProgress;
    sendMessage(request);
}

void CLaunchExpedition::requestRevengePlayer(uint64_t mailId)
{
    CMSG_REVENGE_SCOUT_REQUEST request;
    request.mail_id = mailId;
    sendMessage(request);
    CExpeditionRevengeUI::closeUI();
    if (CMailAllUI* const mailbox = CMailAllUI::_getDialog())
        mailbox->closeDlg();
    // Searching is forced on, whatever the pending flag says, so that the dialog waits for the
    // scouted player instead of presenting the match held before.
    CExpeditionUI::showUI(false, {.searching = true});
}

// Removes the selected entries here and reports them by mail id. Entries past the end of the
// selection count as not selected. With mails 11, 12, 13 and only the second selected, 12 is
// reported and 11 and 13 stay in their order.
void CLaunchExpedition::deleteRevenge(const Selection& selected)
{
    if (m_revenges.empty())
        return;
    bool everyEntry = selected.all();
    // Finds out whether the single marks add up to the whole list. The flag turns true only when
    // the last entry is reached without a gap: three marks on three entries give 3 == 3, while a
    // selection of size two ends the loop at 2 == 3, still false.
    for (size_t i = 0; !everyEntry && i < m_revenges.size() && i < selected.size(); ++i) {
        if (!selected[i])
            break;
        everyEntry = i + 1 == m_revenges.size();
    }
    if (everyEntry) {
        m_revenges.clear();
        // The empty list is the request for deleting everything, so no ids need to be gathered.
        requestDelRevengeInfo({});
        dispathEvent(E_EXPEDITION_EVENT_REVENGE_LIST);
        return;
    }

    std::vector<uint64_t> deleted;
    std::vector<MSG_REVENGE_INFO> kept;
    for (size_t i = 0; i < m_revenges.size(); ++i) {
        if (i < selected.size() && selected[i])
            deleted.push_back(m_revenges[i].mail_id);
        else
            kept.push_back(std::move(m_revenges[i]));
    }
    // Kept entries were moved out of the old list, so it has to be put back before the early
    // return below, even when nothing was deleted.
    m_revenges = std::move(kept);
    // This return must stay: passing the empty list on would make requestDelRevengeInfo ask for
    // all entries to be deleted.
    if (deleted.empty())
        return;
    requestDelRevengeInfo(deleted);
    dispathEvent(E_EXPEDITION_EVENT_REVENGE_LIST);
}

void CLaunchExpedition::requestDelRevengeInfo(const std::vector<uint64_t>& mailIds)
{
    CMSG_DEL_REVENGE_INFO_REQUEST request;
    // An empty list means all entries, not none; callers with nothing to delete must not call
    // this.
    request.delete_all = mailIds.empty();
    request.mail_ids = mailIds;
    sendMessage(request);
}

void CLaunchExpedition::requestDominionInfo()
{
    CLeagueExpeditionUI::showUI(false, {.searching = m_dominionInfoPending});
    // No answer will come when nothing is asked, so the event is dispatched here to let the dialog
    // fill itself from the held state.
    if (!m_dominionInfoPending)
        return dispathEvent(E_EXPEDITION_EVENT_DOMINION_INFO);
    sendMessage(CMSG_MATCH_DOMINION_INFO_REQUEST{});
}

void CLaunchExpedition::requestDominionMatch() const
{
    CMSG_DOMINION_RAID_REQUEST request;
    // Sends the search count as the server last gave it, through onDominionInfo or
    // onDominionTimes; it is not raised here.
    request.search_times = m_dominionMatch.search_times;
    sendMessage(request);
}

void CLaunchExpedition::requestDominionAttack(const std::vector<int>& heroes, uint8_t option)
{
    CMSG_DOMINION_BUILD_UP_REQUEST request;
    request.heroes.assign(heroes.begin(), heroes.end());
    request.option = option;
    sendMessage(request);
}

void CLaunchExpedition::requestDominionRecord()
{
    sendMessage(CMSG_QUERY_LEAGUE_EXPEDITION_RECORD{});
}

bool CLaunchExpedition::isCanExpedition()
{
    // The limit itself is enough: level 10 passes, level 9 does not.
    return CBuildingDataManager::singleton()->getHighestLvl(BuildingType::TownHall) >= kLowestExpeditionTownHall;
}

// The pointer leads into the held list, so it must not be kept across a message or deletion that
// changes the list. Null for an index past the end.
const MSG_REVENGE_INFO* CLaunchExpedition::getRevengeInfoByIndex(unsigned index) const
{
    return index < m_revenges.size() ? &m_revenges[index] : nullptr;
}

const MSG_REVENGE_INFO* CLaunchExpedition::getCurRevengeInfo(uint64_t mailId) const
{
    // Searches by mail id because positions shift when entries are deleted or expire. The result
    // is bound to the list just like that of getRevengeInfoByIndex.
    const auto found = std::find_if(m_revenges.begin(), m_revenges.end(),
                                    [mailId](const MSG_REVENGE_INFO& entry) { return entry.mail_id == mailId; });
    return found == m_revenges.end() ? nullptr : &*found;
}

const SLeagueExpeditionRecord* CLaunchExpedition::getDominionRcordInfoByIndex(unsigned index) const
{
    // Reads the list backwards: of five records, index 0 gives the last and index 4 the first. The
    // bound is tested first, as the unsigned subtraction would wrap for a larger index.
    return index < m_records.size() ? &m_records[m_records.size() - 1 - index] : nullptr;
}

void CLaunchExpedition::onExpeditionInfo(const CMSG_EXPEDITION_INFO_RETURN& message)
{
    if (message.march_state == CMSG_EXPEDITION_INFO_RETURN::kAttackStarted ||
        message.march_state == CMSG_EXPEDITION_INFO_RETURN::kRallyStarted) {
        // The march went out to the match held until now; the tutorial waits for this.
        CSystemTip::showTid("guild_anabasis_march", m_match.server_id, targetText(m_match.short_l_name, m_match.name));
        // Dispatched before the match is replaced, while the info event comes after all fields are
        // stored. Swapping the two would change what each listener finds.
        dispathEvent(E_EXPEDITION_EVENT_MARCH);
    }
    m_match = message.match;
    m_resetTimes = message.reset_times;
    m_expeditionInfoPending = false;
    // The flag and its target are stored together, so that requestAddBuff never pairs a set flag
    // with an older target.
    m_revengeState = message.revenge_flag;
    m_revengeTarget = message.revenge;
    m_playerCup = message.cup;
    dispathEvent(E_EXPEDITION_EVENT_INFO);
}

void CLaunchExpedition::onMatchingFail(const CMSG_RAID_PLAYER_ERROR_RETURN& message)
{
    if (message.endsMatch()) {
        // Emptied before the event, so that listeners draw no match. The pending flag stays as it
        // is, since this message carries no full state.
        m_match = {};
        dispathEvent(E_EXPEDITION_EVENT_INFO);
    }
    CSystemTip::showTid("guild_anabasis_error");
    // The dialog's search waits for a match that will not come.
    CLoadingManager::singleton()->onMsg(CMSG_EXPEDITION_INFO_RETURN::kId);
    // A match that the failure leaves held is shown again, with its buttons.
    if (!message.endsMatch())
        if (CExpeditionUI* const dialog = CExpeditionUI::_getDialog())
            dialog->refreshHeldMatch();
}

void CLaunchExpedition::onRevengeInfo(const CMSG_REVENGE_INFO& message)
{
    m_revengePoint = message.points;
    m_rewardProgress = message.progress;
    // Replaces the list as a whole, which ends the use of pointers handed out earlier.
    m_revenges = message.entries;
    dispathEvent(E_EXPEDITION_EVENT_REVENGE_LIST);
}

void CLaunchExpedition::onAddRevengeInfo(const CMSG_ADD_REVENGE_INFO& message)
{
    // A full list drops the new entry and keeps the old ones. The event is dispatched in either
    // case.
    if (m_revenges.size() < kMostServerRecords) {
        m_revenges.push_back(message.entry);
        // Cuts the stored copy, since the message is const.
        cutTexts(m_revenges.back());
    }
    dispathEvent(E_EXPEDITION_EVENT_REVENGE_LIST);
}

void CLaunchExpedition::onUpdateRevenge(const CMSG_UPDATE_REVENGE_INFO& message)
{
    const auto found = std::find_if(m_revenges.begin(), m_revenges.end(), [&message](const MSG_REVENGE_INFO& entry) {
        return entry.mail_id == message.entry.mail_id;
    });
    // An update for an unknown mail id is ignored, not added as a new entry; deleteRevenge may
    // have removed it already.
    if (found != m_revenges.end()) {
        *found = message.entry;
        cutTexts(*found);
    }
    dispathEvent(E_EXPEDITION_EVENT_REVENGE_LIST);
}

void CLaunchExpedition::onDelExpiredRevenge(const CMSG_DEL_EXPIRED_REVENGE_INFO& message)
{
    const auto found = std::find_if(m_revenges.begin(), m_revenges.end(), [&message](const MSG_REVENGE_INFO& entry) {
        return entry.mail_id == message.mail_id;
    });
    // The entry can be gone before the server reports it expired, because deleteRevenge does not
    // wait for an answer. Erasing end() would be undefined.
    if (found != m_revenges.end())
        m_revenges.erase(found);
    dispathEvent(E_EXPEDITION_EVENT_REVENGE_LIST);
}

void CLaunchExpedition::onBuyBuffResult(const CMSG_BUY_REVENGE_BUFF_RETURN& message)
{
    // Replaces the target only; whether a revenge is current stays as onExpeditionInfo set it.
    m_revengeTarget = message.revenge;
    dispathEvent(E_EXPEDITION_EVENT_REVENGE_BUFF);
}

void CLaunchExpedition::onAwardResult(const CMSG_UPDATE_REVENGE_POINT& message)
{
    // The list is left alone, so a separate event lets listeners redraw just the points and
    // progress.
    m_revengePoint = message.points;
    m_rewardProgress = message.progress;
    dispathEvent(E_EXPEDITION_EVENT_REVENGE_POINT);
}

void CLaunchExpedition::onAwarditems(const CMSG_SYN_AWARD_INFO& message)
{
    std::vector<RewardInfo> rewards;
    for (const CMSG_SYN_AWARD_INFO::Award& award : message.awards) {
        RewardInfo reward;
        // Any type other than an item is shown as a resource.
        reward.kind = award.type == RewardThing64::kItem ? RewardInfo::Kind::Item : RewardInfo::Kind::Resource;
        reward.id = award.id;
        reward.amount = award.count;
        rewards.push_back(reward);
    }
    RewardEffect::showReward(rewards);
}

void CLaunchExpedition::onDominionInfo(const CMSG_MATCH_DOMINION_INFO& message)
{
    m_dominionMatch = message.match;
    // The unsigned sum is meant to wrap at 2^32: map id 2313582949 plus the constant is
    // 4294967301, which leaves table id 5. It starts from the message's id, not the held one, so a
    // repeated message does not shift the id twice.
    m_dominionMatch.dominion.dominion_id = static_cast<uint32_t>(message.match.dominion.dominion_id) + kMapIdToTableId;
    m_dominionInfoPending = false;
    dispathEvent(E_EXPEDITION_EVENT_DOMINION_INFO);
}

void CLaunchExpedition::onDominionError(const CMSG_DOMINION_MATCH_MODULE_ERROR& message)
{
    using Type = CMSG_DOMINION_MATCH_MODULE_ERROR::Type;
    switch (message.error_type) {
    case Type::NoMatch:
        CSystemTip::showTid("msg_guild_total_anabasis_error");
        break;
    case Type::Shielded:
        CSystemTip::showTid("msg_guild_total_anabasis_shield");
        break;
    case Type::MatchLost:
        CSystemTip::showTid("msg_guild_total_anabasis_error1");
        break;
    case Type::Marching: {
        const MSG_MATCH_DOMINION_INFO& dominion = m_dominionMatch.dominion;
        // The held id was already converted by onDominionInfo and can be looked up directly.
        // Without a row the tip gets an empty target instead of a tag with no name. Error types
        // not listed show no tip, yet the event still goes out.
        const DominionInfo* const row = CDominionConfig::singleton()->getConfig(static_cast<int>(dominion.dominion_id));
        const std::string name = row ? TextConfigManager::singleton()->getText(row->TID).c_str() : "";
        CSystemTip::showTid("msg_guild_total_anabasis_march", dominion.server_id,
                            row ? targetText(dominion.short_name, name) : std::string());
        break;
    }
    default:
        break;
    }
    dispathEvent(E_EXPEDITION_EVENT_DOMINION_ERROR);
}

void CLaunchExpedition::onDominionTimes(const CMSG_SYN_DOMINION_TIMES& message)
{
    using Kind = CMSG_SYN_DOMINION_TIMES::Kind;
    switch (message.times_kind) {
    // Declarations and attacks share one counter, so whichever message comes last sets it. The
    // value replaces the old count and is not added to it.
    case Kind::Declarations:
    case Kind::Attacks:
        m_dominionMatch.attack_times = message.times_value;
        break;
    case Kind::Searches:
        m_dominionMatch.search_times = message.times_value;
        break;
    default:
        // An unknown kind changes nothing, so it leaves without the event.
        return;
    }
    dispathEvent(E_EXPEDITION_EVENT_DOMINION_TIMES);
}

void CLaunchExpedition::onDominionExpeditionRecord(const CMSG_SYNC_LEAGUE_EXPEDITION_RECORD& message)
{
    // Kept in the order received; getDominionRcordInfoByIndex does the reversing, so sorting here
    // would upset what it returns.
    m_records = message.records;
    dispathEvent(E_EXPEDITION_EVENT_DOMINION_RECORD);
}
