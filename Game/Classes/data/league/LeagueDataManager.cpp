/*
 * Keeps the core of the league's state: start-up and clearing, listeners, membership questions,
 * leaving, and the player's changes to the league's attributes. The league id, the own rank and
 * the member records are shared by the questions, and clear() resets them for a reload, a quick
 * login and leaving alike. Attribute changes go out through modify(); some are also written to the
 * local record first, and m_pendingAttribute notes which one awaits its echo. State is changed
 * before the matching event is sent, so listeners read the new values.
 */
#include "data/league/LeagueDataManager.h"

#include "UI/framework/tips/CSystemTip.h"
#include "UI/league/LeagueInfoUI.h"
#include "app/load/CGameLoad.h"
#include "app/logic/CGameLogic.h"
#include "config/league/LeagueConfigManager.h"
#include "data/dominion/CDominionMemberManager.h"
#include "data/league/LeagueHelpDataManager.h"
#include "data/player/CLogicStateManager.h"
#include "data/player/PlayerUser.h"
#include "net/MessageSubject.h"

namespace {

/// The league's time counter first runs this long after a load.
constexpr int kTimeCounterDelayMs = 10'000;

// Gives 0 while there is no main player, so callers need no null check before they look up a
// member.
uint64_t mainPlayerId()
{
    const PlayerUser* const player = GetMainPlayer();
    return player ? static_cast<uint64_t>(player->getJovID()) : 0;
}

} // namespace

void LeagueDataManager::init()
{
    listenToMembers();
    listenToInvites();
    listenToBattles();
    listenToResults();
    listenToDominions();
    listenToRewards();
    listenToQuests();

    CLogicStateManager::singleton()->addLogicState(this);
    CGameLogic::singleton()->RegListener(this);
    CGameLoad::singleton()->RegListener(this, 0);
    // The versions held start at -1 and the announced ones at 0, so both lists count as out of
    // date from the start.
    m_questList.version = kNoVersion;
    m_questRewards.version = kNoVersion;
}

void LeagueDataManager::registerListener(const CallbackOwner* owner, Listener listener)
{
    m_listeners.bind(owner, std::move(listener));
}

void LeagueDataManager::dispatchEvent(eEvent event) const
{
    dispatchEvent(event, EventData{});
}

void LeagueDataManager::dispatchEvent(eEvent event, const EventData& data) const
{
    m_listeners.notify(event, data);
}

// Sends no event; callers that need one send it afterwards. The invited players are kept here, and
// onComplete() decides whether to drop them.
void LeagueDataManager::clear()
{
    m_members.clear();
    m_rankTitles.clear();
    m_invites.clear();
    clearBattles();
    clearDominions();
    m_appliedLeagues.clear();
    // Resets the id alone. The record's other fields keep their old values, so check the id before
    // reading them.
    m_league.id = 0;
    m_selfRank = kLeagueRankNone;
    clearQuests();
    LeagueHelpDataManager::singlton()->clearData();
}

void LeagueDataManager::OnGameReloaded()
{
    clear();
}

void LeagueDataManager::onQuickLogin()
{
    // Comes before the event, so that listeners redraw from the emptied state.
    clear();
    dispatchEvent(eEvent::QuickLogin);
}

void LeagueDataManager::onComplete()
{
    // The players invited are remembered across soft restarts, but not into another account.
    if (m_invitingAccount.changed())
        m_invitedPlayers.clear();

    // The timer is created at the first load and restarted at each later one.
    if (!m_timeCounter)
        m_timeCounter = DelayCaller::create([this](int) { onTimeCounter(); });
    // Drops what was planned before this load, so that the first run does not announce it.
    m_timeCounterAction.reset();
    m_timeCounter->start(kTimeCounterDelayMs);
}

// Goes by the own rank, not by the own member record. After clear() the rank is kLeagueRankNone.
bool LeagueDataManager::hasPermission(ELeagueQualityType permission) const
{
    return LeagueConfigManager::getInstance()->checkPower(permission, m_selfRank);
}

// Needs a league id, the player's own record and a full member's rank. It is therefore false for
// an applicant, and also while the own record has not arrived.
bool LeagueDataManager::isSelfInLeague() const
{
    if (m_league.id == 0)
        return false;
    const SLeagueMemberSynInfo* const self = getMember(mainPlayerId());
    return self && isFullMemberRank(self->rank);
}

bool LeagueDataManager::isMember(uint64_t playerId) const
{
    const SLeagueMemberSynInfo* const member = getMember(playerId);
    return member && isFullMemberRank(member->rank);
}

// clear() empties the map behind this, so look a member up again after an event instead of keeping
// the pointer.
const SLeagueMemberSynInfo* LeagueDataManager::getMember(uint64_t playerId) const
{
    return findRow(m_members, playerId);
}

int LeagueDataManager::getPendingJoinRequests() const
{
    if (m_league.id == 0 || !hasPermission(ELeagueQualityType::Invite))
        return 0;
    int count = 0;
    // Applicants share the map with the members and differ by rank: of 12 records with 9 full
    // members, 3 are requests.
    for (const auto& [id, member] : m_members)
        count += isFullMemberRank(member.rank) ? 0 : 1;
    return count;
}

std::string LeagueDataManager::getMemberLevelName(uint8_t rankIndex) const
{
    return findRowOrEmpty(m_rankTitles, rankIndex);
}

// Counts the records anew instead of adding or subtracting one, so repeated or reordered updates
// cannot make the number drift. Applicants are left out, so it can be lower than the size of
// getAllMembers(). Sends no event.
void LeagueDataManager::recountMembers()
{
    uint32_t count = 0;
    for (const auto& [id, member] : m_members)
        count += isFullMemberRank(member.rank) ? 1 : 0;
    m_league.memberCount = count;
}

// Use this one when listeners must hear of the change; the count is already right when they do.
void LeagueDataManager::recalcMemberCount(uint64_t changedPlayerId)
{
    recountMembers();
    EventData data;
    data.playerId = changedPlayerId;
    dispatchEvent(eEvent::MembersChanged, data);
}

// The order matters: the state is emptied first, so a listener to Left that calls isSelfInLeague()
// gets false. CLeagueTechManager resets its levels on that event.
void LeagueDataManager::leave()
{
    clear();
    CDominionMemberManager::singleton()->synSelfPlace(0, 0);
    dispatchEvent(eEvent::Left);
    // Without a league no territory building lends the player its effects.
    onChange();
}

void LeagueDataManager::doExit()
{
    sendMessage(CMSG_EXIT_LEAGUE{});
    // leave() resets no more of the league's record than its id, so these two are zeroed here.
    m_league.memberCount = 0;
    m_league.leaderId = 0;
    leave();
}

// Just sends. Setting m_pendingAttribute and updating the local record are left to the callers.
// Smaller integers convert to this overload, while a std::string takes the other.
void LeagueDataManager::modify(ELeagueAttrType type, int64_t value)
{
    CMSG_MODIFY_LEAGUE_NUMBER_VALUE request;
    request.type = type;
    request.value = value;
    sendMessage(request);
}

void LeagueDataManager::modify(ELeagueAttrType type, const std::string& value)
{
    CMSG_MODIFY_LEAGUE_STRING_VALUE request;
    request.type = type;
    request.value = value;
    sendMessage(request);
}

// The local record keeps the old name, unlike the declaration and the notice, which are stored
// before sending. One attribute can be pending at a time, so a further request replaces this one.
void LeagueDataManager::reqRename(const std::string& name)
{
    m_pendingAttribute = ELeagueAttrType::Name;
    modify(ELeagueAttrType::Name, name);
}

void LeagueDataManager::reqRenameShortName(const std::string& shortName)
{
    m_pendingAttribute = ELeagueAttrType::ShortName;
    modify(ELeagueAttrType::ShortName, shortName);
}

void LeagueDataManager::reqSendDeclaration(const std::string& text)
{
    // Unchanged text is not sent. As the record is updated below before sending, submitting the
    // same text twice in a row sends it once.
    if (text == m_league.declaration)
        return;
    m_league.declaration = text;
    m_pendingAttribute = ELeagueAttrType::Declaration;
    modify(ELeagueAttrType::Declaration, text);
}

void LeagueDataManager::reqSendNotice(const std::string& text)
{
    if (text == m_league.notice)
        return;
    m_league.notice = text;
    m_pendingAttribute = ELeagueAttrType::Notice;
    modify(ELeagueAttrType::Notice, text);
}

void LeagueDataManager::setLanguage(int32_t language)
{
    m_league.language = static_cast<uint32_t>(language);
    m_pendingAttribute = ELeagueAttrType::Language;
    modify(ELeagueAttrType::Language, language);
}

// The record's banner is not touched here, whereas setLanguage() stores its value at once.
void LeagueDataManager::setBanner(int32_t flagId)
{
    m_pendingAttribute = ELeagueAttrType::Banner;
    modify(ELeagueAttrType::Banner, flagId);
}

void LeagueDataManager::setLeagueAutoEnter(bool autoEnter)
{
    m_league.autoEnter = autoEnter ? 1 : 0;
    m_pendingAttribute = ELeagueAttrType::AutoEnter;
    // Sends the stored 1 or 0, so the record and the request agree.
    modify(ELeagueAttrType::AutoEnter, m_league.autoEnter);
}

void LeagueDataManager::setProtectPermission(bool permitted)
{
    m_league.protectPermission = permitted ? 1 : 0;
    m_pendingAttribute = ELeagueAttrType::ProtectPermission;
    modify(ELeagueAttrType::ProtectPermission, m_league.protectPermission);
}

// Stores the three conditions listed and sends any type, listed or not. m_pendingAttribute is left
// as it was, even for AutoEnter, which setLeagueAutoEnter() does mark as pending.
void LeagueDataManager::setLeagueNumberValue(ELeagueAttrType type, int64_t value)
{
    switch (type) {
    case ELeagueAttrType::AutoEnter:
        m_league.autoEnter = static_cast<uint8_t>(value);
        break;
    case ELeagueAttrType::Closed:
        m_league.closed = static_cast<uint8_t>(value);
        break;
    case ELeagueAttrType::MinBattlePower:
        m_league.minBattlePower = value;
        break;
    default:
        break;
    }
    modify(type, value);
}

void LeagueDataManager::requestOtherLeague(uint64_t leagueId)
{
    // Opened before the request goes out, so that the card is there when the reply comes.
    LeagueInfoUI::showUI(false);
    CMSG_QUERY_OTHER_LEAGUE_INFO request;
    request.leagueId = leagueId;
    sendMessage(request);
}
