/*
 * Turns the server's messages about members, league attributes, request results and invites into
 * stored state, tips and events. Member records go through storeMember, which also keeps the
 * player's own rank in step, and the handlers recount afterwards. Attributes come as numbers or as
 * texts in separate messages, but both end in onAttributeStored, which confirms the player's
 * pending change and tells the screens. Invites are kept newest first, an order that adding a
 * single one relies on.
 */
#include "data/league/LeagueDataManager.h"

#include "UI/city/main/CMainUI.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/tips/CSystemTip.h"
#include "app/analytics/CAfAppEvent.h"
#include "base/ServerStores.h"
#include "config/league/LeagueConfigManager.h"
#include "config/shop/CLeagueShopConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/chat/ChatManager.h"
#include "data/chat/ChatShareWriter.h"
#include "data/dominion/CDominionMemberManager.h"
#include "data/item/ItemManager.h"
#include "data/player/PlayerUser.h"
#include "net/KeptTexts.h"
#include "net/MessageSubject.h"

#include <algorithm>

namespace {

bool isMainPlayer(uint64_t playerId)
{
    // While there is no main player, no id counts as the player's own.
    const PlayerUser* const player = GetMainPlayer();
    return player && static_cast<uint64_t>(player->getJovID()) == playerId;
}

/// The tip that tells the player of a new rank; none when the rank has no row.
void showRankChange(uint32_t heldRank, uint32_t newRank)
{
    // Handing over the leadership is tested before the plain comparison, since both sides of it
    // have texts of their own: the old leader is caught here, the new one by the next test.
    if (heldRank == kLeagueRankLeader)
        return CSystemTip::showTid("guild_member_make_over_feedback_tip");
    if (newRank == kLeagueRankLeader)
        return CSystemTip::showTid("guild_member_make_over_notice_tip");
    const LeagueConfigManager::LvIconInfo* const row = LeagueConfigManager::getInstance()->getPowerLvIcon(newRank);
    if (!row)
        return;
    // A falling rank index is a downgrade: from 3 to 2 shows the downgrade text, from 2 to 3 the
    // upgrade one. Equal ranks would read as an upgrade, so onSyncLeagueMember calls this only
    // when the rank differs.
    const char* const textId = rankIndexOf(heldRank) > rankIndexOf(newRank) ? "guild_member_downgrade_notice_tip"
                                                                            : "guild_member_upgrade_notice_tip";
    CSystemTip::showTid(textId, tableText(row->tid));
}

} // namespace

void LeagueDataManager::listenToMembers()
{
    MessageSubject* const hub = MessageSubject::singleton();
    hub->registerListener(this, &LeagueDataManager::onSyncLeagueMember);
    hub->registerListener(this, &LeagueDataManager::onSyncLeagueOwnerInfo);
    hub->registerListener(this, &LeagueDataManager::onSyncLeagueMemberLeave);
    hub->registerListener(this, &LeagueDataManager::onSyncLeagueNumberValue);
    hub->registerListener(this, &LeagueDataManager::onSyncLeagueStringValue);
    hub->registerListener(this, &LeagueDataManager::onSyncLeagueMemberLvName);
}

void LeagueDataManager::listenToResults()
{
    MessageSubject* const hub = MessageSubject::singleton();
    hub->registerListener(this, &LeagueDataManager::onSyncLeagueShopRerturn);
    hub->registerListener(this, &LeagueDataManager::onLeagueError);
    hub->registerListener(this, &LeagueDataManager::onApplyEnterResult);
    hub->registerListener(this, &LeagueDataManager::onModifyLeagueValueError);
}

void LeagueDataManager::listenToInvites()
{
    MessageSubject* const hub = MessageSubject::singleton();
    hub->registerListener(this, &LeagueDataManager::onAddLeagueInvite);
    hub->registerListener(this, &LeagueDataManager::onSyncLeagueInvite);
    hub->registerListener(this, &LeagueDataManager::onInviteRefused);
}

void LeagueDataManager::storeMember(const SLeagueMemberSynInfo& member)
{
    // The player's own record is kept whatever the server has sent before it.
    if (!isMainPlayer(member.playerId) && !takesRecord(m_members, member.playerId))
        return;
    // Creates the record or overwrites the one held, so a member sent twice still has one entry.
    SLeagueMemberSynInfo& kept = m_members[member.playerId];
    kept = member;
    // The message is const, so the texts are cut in the stored copy.
    cutTexts(kept);
    // The player's own record also feeds m_selfRank and the place manager. Writing to m_members
    // without going through here would leave those two behind.
    if (isMainPlayer(member.playerId)) {
        m_selfRank = member.rank;
        CDominionMemberManager::singleton()->synSelfPlace(static_cast<int>(member.dominionId),
                                                          static_cast<int>(member.placeId));
    }
}

void LeagueDataManager::onSyncLeagueOwnerInfo(const CMSG_NOTIFY_OWNER_LEAGUE_INFO& message)
{
    m_league = message.league;
    // The message carries the complete list, so members missing from it must not survive from an
    // earlier one.
    m_members.clear();
    for (const SLeagueMemberSynInfo& member : message.members)
        storeMember(member);
    // Zero is passed when the change is not about one member still in the list; a single update
    // passes that member's id instead.
    recalcMemberCount(0);
    // Sent only once the league, its members and the counts are in place, so that listeners read
    // the new state throughout.
    dispatchEvent(eEvent::LeagueInfo);
    CAfAppEvent::singleton()->onEvent(AF_EVENT::JoinGuild);
}

void LeagueDataManager::onSyncLeagueMember(const CMSG_SYNC_LEAGUE_MEMBER& message)
{
    const SLeagueMemberSynInfo& member = message.member;
    if (isMainPlayer(member.playerId)) {
        // The comparison has to come before storeMember, which overwrites the very record held
        // points to. On the first record of the player there is nothing to compare, and no tip is
        // shown.
        const SLeagueMemberSynInfo* const held = getMember(member.playerId);
        if (held && held->rank != member.rank)
            showRankChange(held->rank, member.rank);
    }
    storeMember(member);
    recalcMemberCount(member.playerId);
}

void LeagueDataManager::onSyncLeagueMemberLeave(const CMSG_NOTIFY_LEAGUE_MEMBER_LEAVE& message)
{
    // The player's own departure ends the whole membership, so it goes to leave() instead of
    // erasing one record.
    if (isMainPlayer(message.playerId))
        return leave();
    // An id that was not in the list changes nothing and causes no recount.
    if (m_members.erase(message.playerId) > 0)
        recalcMemberCount(0);
}

void LeagueDataManager::onSyncLeagueNumberValue(const CMSG_SYNC_LEAGUE_NUMBER_VALUE& message)
{
    const int64_t value = message.value;
    // Each number arrives as a 64-bit value, and narrower fields keep just its low bits: 300
    // stored through low8 would become 44. A new attribute therefore has to use the cast that fits
    // the width of its field.
    const auto low32 = static_cast<uint32_t>(value);
    const auto low8 = static_cast<uint8_t>(value);
    switch (message.type) {
    case ELeagueAttrType::LeaderId:
        m_league.leaderId = static_cast<uint64_t>(value);
        break;
    case ELeagueAttrType::LeaderHead:
        m_league.leaderHead = low8;
        break;
    case ELeagueAttrType::Language:
        m_league.language = low32;
        break;
    case ELeagueAttrType::Banner:
        m_league.banner = low32;
        break;
    case ELeagueAttrType::MemberLimit:
        m_league.memberLimit = low32;
        break;
    case ELeagueAttrType::MemberCount:
        m_league.memberCount = low32;
        break;
    case ELeagueAttrType::AutoEnter:
        m_league.autoEnter = low8;
        break;
    case ELeagueAttrType::Power:
        m_league.power = value;
        break;
    case ELeagueAttrType::Money:
        m_league.money = value;
        break;
    case ELeagueAttrType::ProtectPermission:
        m_league.protectPermission = low8;
        break;
    case ELeagueAttrType::MinBattlePower:
        m_league.minBattlePower = value;
        break;
    case ELeagueAttrType::Closed:
        m_league.closed = low8;
        break;
    case ELeagueAttrType::DominionAttacks:
        m_league.dominionAttacks = low32;
        break;
    case ELeagueAttrType::QuestPoints:
        m_league.questPoints = static_cast<uint64_t>(value);
        break;
    case ELeagueAttrType::QuestCount:
        m_league.questCount = low32;
        break;
    case ELeagueAttrType::Extra:
        m_league.extra = low32;
        break;
    // A type that has no number field here stores nothing, and must not reach onAttributeStored,
    // which would announce a change that did not take place.
    default:
        return;
    }
    onAttributeStored(message.type);
}

void LeagueDataManager::onSyncLeagueStringValue(const CMSG_SYNC_LEAGUE_STRING_VALUE& sent)
{
    // The league's screens lay out what is kept: a text of a whole frame would cost them a frame's time each.
    CMSG_SYNC_LEAGUE_STRING_VALUE message = sent;
    // Works on a copy because the message is const, and cuts before the switch so that whichever
    // field is chosen gets the shortened text.
    cutTexts(message);
    switch (message.type) {
    case ELeagueAttrType::LeaderName:
        m_league.leaderName = message.value;
        break;
    case ELeagueAttrType::Name:
        m_league.name = message.value;
        break;
    case ELeagueAttrType::ShortName:
        m_league.shortName = message.value;
        break;
    case ELeagueAttrType::Declaration:
        m_league.declaration = message.value;
        break;
    case ELeagueAttrType::Notice:
        m_league.notice = message.value;
        break;
    default:
        return;
    }
    onAttributeStored(message.type);
}

void LeagueDataManager::onAttributeStored(ELeagueAttrType type) const
{
    // The pending type is never cleared: another officer's later change of it is confirmed as well.
    if (type == m_pendingAttribute) {
        // The tips for the name and the short name read m_league, so callers must store the value
        // before calling. Types without a case of their own are confirmed without a tip.
        switch (type) {
        case ELeagueAttrType::Banner:
            CSystemTip::showTid("msg_guildinfo_flag_ok");
            break;
        case ELeagueAttrType::Name:
            CSystemTip::showTid("msg_guildinfo_guildname_ok", m_league.name);
            break;
        case ELeagueAttrType::ShortName:
            CSystemTip::showTid("msg_guildinfo_abbreviation_ok", m_league.shortName);
            break;
        case ELeagueAttrType::Declaration:
            CSystemTip::showTid("msg_guildinfo_declaration_ok");
            break;
        default:
            break;
        }
    }
    // The event goes out for each stored attribute, whether or not the player asked for the
    // change.
    EventData data;
    data.attribute = type;
    dispatchEvent(eEvent::AttributeChanged, data);
}

void LeagueDataManager::onSyncLeagueMemberLvName(const CMSG_NOTIFY_LEAGUE_MEMBER_LEVEL_NAME& message)
{
    // Index zero gets its built-in title first; an entry for it in the message would overwrite
    // this in the loop.
    m_rankTitles[0] = tableText("guild_leaguer_type_0").c_str();
    for (const SLeagueLevelInfo& entry : message.titles) {
        // An empty title falls back to the built-in text for that index, so a rankIndex of 3 uses
        // guild_leaguer_type_3. Ranks the message does not mention keep the title they had.
        m_rankTitles[entry.rankIndex] =
            entry.title.empty()
                ? std::string(tableText("guild_leaguer_type_" + std::to_string(entry.rankIndex)).c_str())
                : entry.title;
    }
}

void LeagueDataManager::onLeagueError(const CMSG_LEAGUE_ERROR& message)
{
    switch (message.error) {
    case LeagueError::NameTaken:
        CSystemTip::showTid("guild_create_repeat");
        break;
    case LeagueError::CannotAfford:
        CSystemTip::showTid("ui_msg_nocost");
        break;
    case LeagueError::CreationFailed:
        CSystemTip::showTid("guild_create_failure");
        break;
    case LeagueError::CityLevelTooLow:
        CSystemTip::showTid("guild_create_citylv");
        break;
    // This value is no failure: it makes the client post an invitation to join in world chat. The
    // text is built from m_league, so it names the league held at that moment.
    case LeagueError::AnnounceInWorldChat:
        ChatManager::getInstance()->sendChatMessageWithChatCD(ChatChannel::World, {}, 0, 0,
                                                              createJoinLeague(m_league.id, m_league.name));
        break;
    default:
        break;
    }
}

void LeagueDataManager::onApplyEnterResult(const CMSG_NOTIFY_APPLY_ENTER_LEAGUE_RESULT& message)
{
    using Result = CMSG_NOTIFY_APPLY_ENTER_LEAGUE_RESULT::Result;
    switch (message.result) {
    case Result::Joined:
        CSystemTip::showTid("guild_check_msg_join");
        break;
    case Result::Applied:
        CSystemTip::showTid("guild_check_msg_apply");
        break;
    case Result::AlreadyApplied:
        CSystemTip::showTid("guild_check_msg_alreadyapply");
        break;
    }
}

void LeagueDataManager::onModifyLeagueValueError(const CMSG_NOTIFY_MODIFY_LEAGUE_VALUE_RESULT& message)
{
    using Result = CMSG_NOTIFY_MODIFY_LEAGUE_VALUE_RESULT::Result;
    switch (message.result) {
    case Result::CannotAfford:
        CSystemTip::showTid("ui_msg_nocost");
        break;
    case Result::Taken:
        CSystemTip::showTid("msg_guildinfo_guildname_repeat");
        break;
    case Result::Invalid:
        // Only the three texts a player types in have a failure tip of their own; an invalid value
        // of another type passes silently.
        if (message.type == ELeagueAttrType::Name)
            CSystemTip::showTid("msg_guildinfo_guildname_fail");
        else if (message.type == ELeagueAttrType::ShortName)
            CSystemTip::showTid("msg_guildinfo_abbreviation_fail");
        else if (message.type == ELeagueAttrType::Declaration)
            CSystemTip::showTid("msg_guildinfo_declaration_fail");
        break;
    default:
        break;
    }
}

void LeagueDataManager::onSyncLeagueShopRerturn(const CMSG_LEAGUE_SHOP_BUY_RETURN& message)
{
    // The entry leads to the item, and the item to its name. If either is missing the tip is left
    // out, and nothing else depends on it, as the purchase is not booked here.
    const LeagueShop* const entry = CLeagueShopConfig::singleton()->getShop(message.entryId);
    if (!entry)
        return;
    const ClientItem* const item = ItemManager::singleton()->getItemByID(entry->Item.first);
    if (!item)
        return;
    CSystemTip::showTid("guild_msg_shop", tableText(item->info->NameID), entry->Item.second);
}

// The pointer leads into m_invites and is good only until the list is next added to, sorted or
// cleared; use it at once.
ClientLeagueInviteInfo* LeagueDataManager::findInvite(uint64_t leagueId)
{
    const auto found =
        std::find_if(m_invites.begin(), m_invites.end(),
                     [leagueId](const ClientLeagueInviteInfo& invite) { return invite.leagueId == leagueId; });
    return found == m_invites.end() ? nullptr : &*found;
}

// What counts is a missing answer, not isRead: an invite that was opened but not answered is still
// included. Inside a league the count is zero, though the list itself is kept.
int LeagueDataManager::getUnreadInvites() const
{
    if (m_league.id != 0)
        return 0;
    return static_cast<int>(std::count_if(m_invites.begin(), m_invites.end(), [](const ClientLeagueInviteInfo& invite) {
        return invite.answer == ClientLeagueInviteInfo::Answer::None;
    }));
}

void LeagueDataManager::reqInviteReaded(uint64_t leagueId)
{
    // The mark is set without waiting for the server. The request is sent even when the invite is
    // no longer in the list.
    if (ClientLeagueInviteInfo* const invite = findInvite(leagueId))
        invite->isRead = true;
    CMSG_READ_LEAGUE_INVITE request;
    request.leagueId = leagueId;
    sendMessage(request);
    tellCountsChanged();
}

void LeagueDataManager::sendInviteResult(uint64_t leagueId, bool accept)
{
    CMSG_HANDLE_INVITE_ENTER_LEAGUE request;
    request.leagueId = leagueId;
    request.accept = accept;
    sendMessage(request);
    // The answer is recorded at once and the invite stays in the list; getUnreadInvites stops
    // counting it from here on, which is why the counts are told last.
    if (ClientLeagueInviteInfo* const invite = findInvite(leagueId))
        invite->answer = accept ? ClientLeagueInviteInfo::Answer::Accepted : ClientLeagueInviteInfo::Answer::Refused;
    tellCountsChanged();
}

void LeagueDataManager::resortInvites()
{
    // Newest first. The sort is stable, so invites of the same time keep the order in which they
    // were received, matching where onAddLeagueInvite puts a new one.
    std::stable_sort(m_invites.begin(), m_invites.end(),
                     [](const ClientLeagueInviteInfo& a, const ClientLeagueInviteInfo& b) { return a.time > b.time; });
}

void LeagueDataManager::onAddLeagueInvite(const CMSG_ADD_LEAGUE_INVITE& message)
{
    ClientLeagueInviteInfo added;
    static_cast<SLeagueInviteSyncInfo&>(added) = message.invite;
    cutTexts(added);
    // Where sorting the whole list again would put it: after those of its time.
    const auto place = std::upper_bound(
        m_invites.begin(), m_invites.end(), added,
        [](const ClientLeagueInviteInfo& a, const ClientLeagueInviteInfo& b) { return a.time > b.time; });
    // Taken as an index before inserting, because the insertion can invalidate the iterator. With
    // times 50, 40, 40 and 30, a new invite of 40 gets position 3, behind its equals.
    const auto position = static_cast<size_t>(place - m_invites.begin());
    m_invites.insert(place, added);
    bool kept = true;
    if (m_invites.size() > kMostInvites) {
        // The last invite is dropped when the list is over its limit, and that may be the new one
        // itself. With a limit of 3 the list is now 4 long: position 2 survives, position 3 does
        // not.
        kept = position + 1 < m_invites.size();
        m_invites.pop_back();
    }
    // Listeners get null when the new invite was dropped straight away, so they must test the
    // pointer before using it.
    m_inviteAdded.notify(kept ? &m_invites[position] : nullptr);
    tellCountsChanged();
}

void LeagueDataManager::onSyncLeagueInvite(const CMSG_SYNC_LEAGUE_INVITE& message)
{
    m_invites.clear();
    for (const SLeagueInviteSyncInfo& received : message.invites) {
        ClientLeagueInviteInfo& invite = m_invites.emplace_back();
        // Only the server's part is copied; the fields ClientLeagueInviteInfo adds start from
        // their defaults in the new entry.
        static_cast<SLeagueInviteSyncInfo&>(invite) = received;
    }
    // onAddLeagueInvite finds its place by binary search, which works only on a list already in
    // this order.
    resortInvites();
    tellCountsChanged();
}

void LeagueDataManager::onInviteRefused(const CMSG_NOTIFY_REFUSE_INVITE& message)
{
    // A refusal from a player who is not in the collection changes nothing.
    m_invitedPlayers.erase(message.playerId);
}
