/*
 * Computes the ranking apart from the widgets: it joins a member's data with his figures, orders
 * the members and reads the row list. A plain list of ids carries the whole layout, since a detail
 * row is simply the same id again right after the member's row. ranked gives one id per entry;
 * rankOf and detailRows also understand the list after the dialog has added repeats.
 */
#include "UI/league/contribution/GuildContributionRules.h"

#include "base/Saturate.h"

#include <algorithm>

const std::vector<std::string> kContributionTypeTexts = {
    "guild_contribution_type_comprehensive_text",
    "guild_contribution_type_warfare_text",
    "guild_contribution_type_resource_text",
};
const std::vector<std::string> kContributionPeriodTexts = {
    "guild_contribution_time_all_text",
    "guild_contribution_time_week_text",
};

GuildContributInfo::GuildContributInfo(const SLeagueMemberSynInfo& member)
    : playerId(member.playerId), name(member.name), power(static_cast<uint64_t>(member.power)), head(member.head),
      level(member.level), rank(static_cast<int32_t>(member.rank)), dominionId(static_cast<int32_t>(member.dominionId)),
      placeId(static_cast<int32_t>(member.placeId))
{}

GuildContributInfo::GuildContributInfo(const SLeagueMemberSynInfo& member, const MSGC_CONTRIBUTE_DATA& figures)
{
    if (member.playerId != figures.playerId)
        return;
    *this = GuildContributInfo(member);
    // The assignment above sets all figures to zero, so they can be copied only after it.
    warfareAll = figures.warfareAll;
    resourceAll = figures.resourceAll;
    warfareWeek = figures.warfareWeek;
    resourceWeek = figures.resourceWeek;
    // The server's figures may be as large as their 64 bits hold; their sum stops at the limit.
    comprehensiveWeek = saturatingAdd(warfareWeek, resourceWeek);
    comprehensiveAll = saturatingAdd(warfareAll, resourceAll);
}

int64_t GuildContributInfo::figure(int type, int period) const
{
    switch (type) {
    case kContributionWarfare:
        return warfare(period);
    case kContributionResource:
        return resource(period);
    // Any other type counts as both together, just as the period getters treat anything but this
    // week as all time.
    default:
        return comprehensive(period);
    }
}

namespace league_contribution {

std::vector<uint64_t> ranked(const std::map<uint64_t, GuildContributInfo>& entries, int type, int period)
{
    std::vector<const GuildContributInfo*> order;
    for (const auto& [id, entry] : entries)
        order.push_back(&entry);
    const bool known = type >= kContributionComprehensive && type <= kContributionResource &&
                       (period == kContributionAllTime || period == kContributionThisWeek);
    // The map hands the entries over by ascending id and the sort is stable, so equal figures stay
    // in that order.
    if (known)
        std::stable_sort(order.begin(), order.end(),
                         [type, period](const GuildContributInfo* a, const GuildContributInfo* b) {
                             return a->figure(type, period) > b->figure(type, period);
                         });
    std::vector<uint64_t> ids;
    for (const GuildContributInfo* entry : order)
        ids.push_back(entry->playerId);
    return ids;
}

// Counts runs of equal ids, not rows: in 7, 7, 9 the second 7 adds nothing and 9 has rank 2.
int rankOf(const std::vector<uint64_t>& rows, uint64_t playerId)
{
    int rank = 0;
    uint64_t previous = 0;
    for (const uint64_t id : rows) {
        if (id != previous)
            ++rank;
        if (id == playerId)
            return rank;
        previous = id;
    }
    return 0;
}

std::vector<int> detailRows(const std::vector<uint64_t>& rows)
{
    std::vector<int> details;
    uint64_t previous = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        // For the rows 7, 7, 9 this holds at index 1 only.
        if (rows[i] == previous)
            details.push_back(static_cast<int>(i));
        previous = rows[i];
    }
    return details;
}

int64_t sharePercent(int64_t part, int64_t whole)
{
    if (whole <= 0)
        return 0;
    // Worked out in doubles, because multiplying by 100 first could overflow 64 bits and a
    // whole-number division would give 0 for any smaller part: 1 of 3 makes 33.3, returned as 33.
    return saturate<int64_t>(static_cast<double>(part) / static_cast<double>(whole) * 100.0);
}

} // namespace league_contribution
