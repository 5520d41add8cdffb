#pragma once

#include "net/messages/league.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

class LeagueConfigManager;

// The rules of the member screens that need no widget: who may do what to whom, the order of a rank's members,
// how long ago a member was online, and which entries the rank and office lists hold.

/// The buttons of a member's pop-up, in the order in which it lists them.
enum class MemberAction { ViewPlayer, Write, SendResources, HandOverLeadership, ChangeRank, AppointOffice, Expel };

/// Who looks at whom in the member pop-up.
struct MemberActionContext {
    /// The target is in the own league's member records; otherwise only Write is offered.
    bool inOwnLeague = false;
    bool self = false;
    uint32_t targetRank = 0;
    /// The viewer's rank as the viewer's own member record has it, which decides the permissions.
    uint32_t viewerRank = 0;
    /// The viewer's rank as the league data keep it, which decides who outranks whom.
    uint32_t ownRank = 0;
    bool viewerLeads = false;
    /// The player has a market, through which resources are sent.
    bool hasMarket = false;
};
std::vector<MemberAction> memberActions(const MemberActionContext& context);

/// Whether the rank may see and answer the applicants.
bool mayHandleApplicants(uint32_t rank);
/// Whether the rank sees when the members were last online.
bool maySeeOnlineStatus(uint32_t rank);
/// A tap on the player's own row opens the pop-up only for a rank that may appoint to offices.
bool mayOpenOwnPopup(uint32_t rank);

/// The order of a rank's members: the player first, then those online, then by power. Ties are left open.
bool memberComesFirst(const SLeagueMemberSynInfo& a, const SLeagueMemberSynInfo& b, uint64_t selfId);

/// How long ago a member went offline, as a text id and the number for its "{1}".
struct OfflineText {
    const char* textId = "guild_leaguer_time0";
    uint32_t number = 0;
};
OfflineText offlineText(uint32_t offlineSince, uint32_t now);

/// The count on a sub-rank's title: "count/limit" for a limit from 1 to 998, else the count alone.
bool showsMemberLimit(int limit);

/// One entry of the rank-change and office lists.
struct OfficeEntry {
    /// The text id of its title, and whether the text table has it.
    std::string titleId;
    bool hasTitle = false;
    /// Of the holder; empty for a free seat.
    std::string name;
    std::string icon;
    /// Server time until which the office may not be filled; 0 for none.
    uint32_t coolDownEnd = 0;
    /// 0 white, 1 yellow (the member's own), 2 green.
    int32_t background = 0;
    uint16_t dominionId = 0;
    /// The office's place id, or in the rank list a rank.
    uint32_t power = 0;
    uint64_t holderId = 0;
};

/// The ranks that an officer may hand out, highest first: each is the top-level rank of one rank index below the
/// officer's own. Empty for a viewer of the lowest rank, or none.
std::vector<uint32_t> rankChangeGroups(uint32_t viewerRank);

/// A rank group's entries for the member `targetId`: the rank itself, or each of its sub-ranks with their holders
/// and, where a seat is free, an empty one.
std::vector<OfficeEntry> rankChangeEntries(uint32_t groupRank, uint64_t targetId,
                                           const std::map<uint64_t, SLeagueMemberSynInfo>& members,
                                           const LeagueConfigManager& table);
std::vector<OfficeEntry> rankChangeEntries(uint32_t groupRank, uint64_t targetId,
                                           const std::map<uint64_t, SLeagueMemberSynInfo>& members);

/// What the office list shows for the member `memberId`.
struct OfficeGroups {
    /// Index g holds the offices of territories of level 4 - g.
    std::array<std::vector<OfficeEntry>, 4> groups;
    /// The member's own office among them; both 0 for none.
    uint16_t dominionId = 0;
    uint32_t placeId = 0;

    bool holdsOffice() const { return dominionId != 0 || placeId != 0; }
};
/// The key of an office in the cool-down table.
uint64_t officeKey(uint32_t dominionId, uint32_t placeId);
/// Territories without a row, without places or of a level outside 1 to 4 are left out. With `vacantOnly`, so are
/// offices that someone holds or that cool down.
OfficeGroups officeGroups(const std::set<uint32_t>& dominionIds,
                          const std::map<uint64_t, SLeagueMemberSynInfo>& members,
                          const std::map<uint64_t, uint32_t>& coolDownEnds, uint64_t memberId, bool vacantOnly);
