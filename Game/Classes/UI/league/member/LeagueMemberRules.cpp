/*
 * Answers the questions of the member screens as plain functions that keep nothing between calls:
 * what they are not given, they read from the configuration singletons. Ranks are used in two
 * ways. Permissions are looked up with the rank value itself, while seniority is compared through
 * rankIndexOf, so that sub-ranks can share a level. The rank and office lists are both built as
 * OfficeEntry values, whose power field holds a rank in one and a place id in the other.
 */
#include "UI/league/member/LeagueMemberRules.h"

#include "config/dominion/CDominionConfig.h"
#include "config/dominion/CDominionPlaceConfig.h"
#include "config/enums/LeagueEnums.h"
#include "config/league/LeagueConfigManager.h"
#include "config/text/TextConfigManager.h"

#include <algorithm>

namespace {

bool holds(ELeagueQualityType permission, uint32_t rank)
{
    return LeagueConfigManager::singleton()->checkPower(permission, rank);
}

/// A sub-rank without a limit has seats for everyone.
constexpr int kUnlimitedSeats = 999;
/// From this many seats on, the list names no holders and always offers a seat.
constexpr int kListedHolders = 99;
constexpr int kOpenSeats = 100;

// Leaves name and holder empty, so the entry stands for a free seat until the caller fills them
// in. The background is chosen by rank, not by holder: every entry of the rank the target has now
// gets 1.
OfficeEntry rankEntry(const LeagueConfigManager::LvIconInfo& row, uint32_t targetRank)
{
    OfficeEntry entry;
    entry.titleId = row.tid;
    entry.hasTitle = TextConfigManager::singleton()->tryGetConfig(row.tid) != nullptr;
    entry.icon = row.icon;
    entry.power = row.id;
    entry.background = row.id == targetRank ? 1 : 0;
    return entry;
}

} // namespace

// The order of the push_back calls is the order of the buttons.
std::vector<MemberAction> memberActions(const MemberActionContext& context)
{
    if (!context.inOwnLeague)
        return {MemberAction::Write};
    std::vector<MemberAction> actions;
    if (!context.self)
        actions.push_back(MemberAction::ViewPlayer);
    // For an applicant the list ends here, with ViewPlayer alone, or with nothing if the viewer is
    // the target.
    if (context.targetRank <= kLeagueRankApplicant)
        return actions;
    if (!context.self) {
        actions.push_back(MemberAction::Write);
        if (context.hasMarket)
            actions.push_back(MemberAction::SendResources);
        if (context.viewerLeads)
            actions.push_back(MemberAction::HandOverLeadership);
    }
    // The comparison is strict: index 2 is outranked by index 3, but two members of index 3 cannot
    // change or expel each other.
    const bool outranked = !context.self && rankIndexOf(context.targetRank) < rankIndexOf(context.ownRank);
    if (outranked && holds(ELeagueQualityType::ChangeRank, context.viewerRank))
        actions.push_back(MemberAction::ChangeRank);
    // Outranking is not asked for here, so this is the one action a member of the league can get
    // on their own record. That is why mayOpenOwnPopup tests the same permission.
    if (holds(ELeagueQualityType::AppointOffice, context.viewerRank))
        actions.push_back(MemberAction::AppointOffice);
    if (outranked && holds(ELeagueQualityType::Expel, context.viewerRank))
        actions.push_back(MemberAction::Expel);
    return actions;
}

bool mayHandleApplicants(uint32_t rank)
{
    return holds(ELeagueQualityType::HandleApplicants, rank);
}

bool maySeeOnlineStatus(uint32_t rank)
{
    return holds(ELeagueQualityType::SeeOnlineStatus, rank);
}

bool mayOpenOwnPopup(uint32_t rank)
{
    return holds(ELeagueQualityType::AppointOffice, rank);
}

// Works as a sorting predicate: two members that tie on all three tests yield false both ways
// round, as std::sort requires. Among offline members only power counts, not how long they have
// been away.
bool memberComesFirst(const SLeagueMemberSynInfo& a, const SLeagueMemberSynInfo& b, uint64_t selfId)
{
    if ((a.playerId == selfId) != (b.playerId == selfId))
        return a.playerId == selfId;
    if ((a.offlineSince == 0) != (b.offlineSince == 0))
        return a.offlineSince == 0;
    return static_cast<uint64_t>(a.power) > static_cast<uint64_t>(b.power);
}

OfflineText offlineText(uint32_t offlineSince, uint32_t now)
{
    // The subtraction is done in 64 signed bits, so a time later than now gives a negative value
    // instead of wrapping to a huge one, and ends in the default text.
    const int64_t away = static_cast<int64_t>(now) - offlineSince;
    if (offlineSince == 0 || away <= 0)
        return {};
    constexpr int64_t kHour = 3'600;
    constexpr int64_t kDay = 86'400;
    // Units are whole and rounded down: 59 seconds give 0 minutes, 7,200 give 2 hours, 86,399 give
    // 23 hours and 90,000 give 1 day.
    if (away < kHour)
        return {"guild_leaguer_time1", static_cast<uint32_t>(away / 60)};
    if (away < kDay)
        return {"guild_leaguer_time2", static_cast<uint32_t>(away / kHour)};
    return {"guild_leaguer_time3", static_cast<uint32_t>(away / kDay)};
}

bool showsMemberLimit(int limit)
{
    // 998 is still shown as a limit; 999, which kUnlimitedSeats also uses, is not.
    return limit != 0 && limit <= 998;
}

std::vector<uint32_t> rankChangeGroups(uint32_t viewerRank)
{
    if (viewerRank <= kLeagueRank1)
        return {};
    const LeagueConfigManager& table = *LeagueConfigManager::singleton();
    // A viewer of index 4 gets three groups. Indexes 1, 2 and 3 go to slots 2, 1 and 0, so the
    // highest comes first. An index without a top-level row leaves a 0 in its slot.
    const int count = rankIndexOf(viewerRank) - 1;
    std::vector<uint32_t> groups(static_cast<size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        for (uint32_t rank : table.rankIconIds) {
            const LeagueConfigManager::LvIconInfo* row = table.getPowerLvIcon(rank);
            if (row && row->parent == 0 && rankIndexOf(rank) == i + 1) {
                groups[static_cast<size_t>(count - 1 - i)] = rank;
                break;
            }
        }
    }
    return groups;
}

std::vector<OfficeEntry> rankChangeEntries(uint32_t groupRank, uint64_t targetId,
                                           const std::map<uint64_t, SLeagueMemberSynInfo>& members)
{
    return rankChangeEntries(groupRank, targetId, members, *LeagueConfigManager::singleton());
}

std::vector<OfficeEntry> rankChangeEntries(uint32_t groupRank, uint64_t targetId,
                                           const std::map<uint64_t, SLeagueMemberSynInfo>& members,
                                           const LeagueConfigManager& table)
{
    const LeagueConfigManager::LvIconInfo* row = table.getPowerLvIcon(groupRank);
    const auto target = members.find(targetId);
    if (!row || target == members.end())
        return {};
    const uint32_t targetRank = target->second.rank;
    std::vector<OfficeEntry> entries;
    // A rank without sub-ranks gives exactly one entry, whose holder is the target or nobody;
    // other members of that rank are not listed.
    if (row->children.empty()) {
        OfficeEntry& entry = entries.emplace_back(rankEntry(*row, targetRank));
        entry.holderId = targetRank == row->id ? targetId : 0;
        return entries;
    }
    for (uint32_t childRank : row->children) {
        const LeagueConfigManager::LvIconInfo* child = table.getPowerLvIcon(childRank);
        if (!child)
            continue;
        int seats = table.getPowerMemberCountLimit(childRank);
        if (seats < 1)
            seats = kUnlimitedSeats;
        // With a limit of 3 and two holders, two named entries are added and one seat remains.
        // Holders come in order of player id, as the map is sorted by it.
        if (seats <= kListedHolders) {
            for (const auto& [id, member] : members) {
                if (member.rank != childRank)
                    continue;
                OfficeEntry& entry = entries.emplace_back(rankEntry(*child, targetRank));
                entry.name = member.name;
                entry.holderId = id;
                --seats;
            }
        }
        // A remaining seat is offered only if the target is not already in this sub-rank. An
        // unlimited one counts 999 seats, so it passes the first test and gets its single open
        // entry even then.
        if (seats > kOpenSeats || (targetRank != childRank && seats >= 1))
            entries.push_back(rankEntry(*child, targetRank));
    }
    return entries;
}

uint64_t officeKey(uint32_t dominionId, uint32_t placeId)
{
    // The cast must come before the shift, or the territory id would be shifted out of 32 bits.
    // Territory 2 with place 5 gives 8,589,934,597.
    return (static_cast<uint64_t>(dominionId) << 32) | placeId;
}

OfficeGroups officeGroups(const std::set<uint32_t>& dominionIds,
                          const std::map<uint64_t, SLeagueMemberSynInfo>& members,
                          const std::map<uint64_t, uint32_t>& coolDownEnds, uint64_t memberId, bool vacantOnly)
{
    // Turns the member records round, from office to holder, so that each place needs one lookup.
    // If two records name the same office, the higher player id wins.
    std::map<uint64_t, uint64_t> holders;
    for (const auto& [id, member] : members)
        if (member.dominionId != 0 && member.placeId != 0)
            holders[officeKey(member.dominionId, member.placeId)] = id;

    OfficeGroups result;
    for (uint32_t dominionId : dominionIds) {
        const auto* dominion = CDominionConfig::singleton()->getConfig(static_cast<int>(dominionId));
        const auto* places = CDominionPlaceConfig::singleton()->getPlaceInfoMap(static_cast<int>(dominionId));
        // A level outside the four groups has nowhere to go.
        if (!dominion || !places || dominion->Lv < 1 || dominion->Lv > 4)
            continue;
        for (const auto& [placeId, place] : *places) {
            const uint64_t key = officeKey(dominionId, static_cast<uint32_t>(placeId));
            const auto held = holders.find(key);
            const uint64_t holderId = held != holders.end() ? held->second : 0;
            const auto coolDown = coolDownEnds.find(key);
            const uint32_t coolDownEnd = coolDown != coolDownEnds.end() ? coolDown->second : 0;
            // Any non-zero end counts as cooling down, as no clock is consulted here.
            if (vacantOnly && (holderId != 0 || coolDownEnd != 0))
                continue;
            // Level 4 goes to group 0 and level 1 to group 3; the level check above keeps the
            // index within the array.
            OfficeEntry& entry = result.groups[static_cast<size_t>(4 - dominion->Lv)].emplace_back();
            entry.titleId = place.TID;
            entry.hasTitle = TextConfigManager::singleton()->tryGetConfig(place.TID) != nullptr;
            entry.icon = place.Icon;
            entry.coolDownEnd = coolDownEnd;
            entry.dominionId = static_cast<uint16_t>(dominionId);
            entry.power = static_cast<uint32_t>(placeId);
            entry.holderId = holderId;
            if (const auto holder = members.find(holderId); holderId != 0 && holder != members.end())
                entry.name = holder->second.name;
            // The test for 0 keeps a vacant office from matching a memberId of 0. With vacantOnly,
            // held offices are skipped earlier, so the result then reports no office for the
            // member.
            if (holderId != 0 && holderId == memberId) {
                entry.background = 1;
                result.dominionId = entry.dominionId;
                result.placeId = entry.power;
            }
        }
    }
    // The sort is by place id. Being stable, it leaves equal places of different territories in
    // ascending order of territory id, the order of the set.
    for (auto& group : result.groups)
        std::stable_sort(group.begin(), group.end(),
                         [](const OfficeEntry& a, const OfficeEntry& b) { return a.power < b.power; });
    return result;
}
