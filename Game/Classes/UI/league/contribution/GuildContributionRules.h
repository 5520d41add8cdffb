#pragma once

#include "net/messages/league.h"
#include "net/messages/leagueContribution.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

enum GuildContributRankType { kContributionComprehensive = 0, kContributionWarfare = 1, kContributionResource = 2 };
enum GuildContributRankTimelimit { kContributionAllTime = 0, kContributionThisWeek = 1 };

/// The menu texts of the three types and of the two periods, in their order.
extern const std::vector<std::string> kContributionTypeTexts;
extern const std::vector<std::string> kContributionPeriodTexts;

/// One member of the contribution ranking: who, and what he has given in war and in resources.
struct GuildContributInfo {
    GuildContributInfo() = default;
    explicit GuildContributInfo(const SLeagueMemberSynInfo& member);
    /// Empty unless both are of the same player.
    GuildContributInfo(const SLeagueMemberSynInfo& member, const MSGC_CONTRIBUTE_DATA& figures);

    uint64_t playerId = 0;
    std::string name;
    uint64_t power = 0;
    uint8_t head = 0;
    uint8_t level = 0;
    int32_t rank = 0;
    int32_t dominionId = 0;
    int32_t placeId = 0;
    int64_t warfareAll = 0;
    int64_t resourceAll = 0;
    int64_t warfareWeek = 0;
    int64_t resourceWeek = 0;
    int64_t comprehensiveWeek = 0;
    int64_t comprehensiveAll = 0;

    /// The figure that ranks by a type in a period.
    int64_t figure(int type, int period) const;
    int64_t warfare(int period) const { return period == kContributionThisWeek ? warfareWeek : warfareAll; }
    int64_t resource(int period) const { return period == kContributionThisWeek ? resourceWeek : resourceAll; }
    int64_t comprehensive(int period) const
    {
        return period == kContributionThisWeek ? comprehensiveWeek : comprehensiveAll;
    }
};

namespace league_contribution {

/// The ids of the entries from the highest figure down; ties come in no set order. Another type or period keeps
/// the ids' order.
std::vector<uint64_t> ranked(const std::map<uint64_t, GuildContributInfo>& entries, int type, int period);

/// The member's place among the rows, a detail row (the same id twice in a row) not counted; 0 if absent.
int rankOf(const std::vector<uint64_t>& rows, uint64_t playerId);
/// The rows that are a member's detail row: those whose id is that of the row before.
std::vector<int> detailRows(const std::vector<uint64_t>& rows);
/// A part of the whole in whole percent, truncated; 0 unless the whole is above 0.
int64_t sharePercent(int64_t part, int64_t whole);

} // namespace league_contribution
