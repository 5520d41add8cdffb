#pragma once

#include "net/messages/rank.h"

#include <cstdint>
#include <string>
#include <vector>

/// The own place of a ranking whose reply has not come yet.
constexpr int32_t kRankNotReceived = -1;
/// The own place of a player who is not ranked.
constexpr int32_t kRankNotRanked = 0;

/// Orders the league's donations from the largest down, and answers the player's own 1-based place in that order;
/// `ownPosition` when the player is not among them.
int32_t sortDonations(std::vector<RankInfo>& entries, uint64_t ownId, int32_t ownPosition);

/// The member level whose name a donation row shows, from the member's league rank: 0 and 1 give 0, 2 gives 1, 4
/// gives 2, 8 gives 3, 32 gives 5, and every other rank 4.
uint8_t memberLevelOfRank(uint32_t leagueRank);

/// What a ranking row pictures.
enum class RankPicture { Hero, Portrait, Flag };
RankPicture rankPictureOf(int rankType);
/// Rows of leagues open a league's card when tapped; all others a player's profile.
bool isLeagueRanking(int rankType);

/// The two lines of a row: each a text id (empty for the line's own) and the text put in its "{1}".
struct RankRowTexts {
    std::string nameId;
    std::string nameText;
    std::string allianceId;
    std::string allianceText;
};
/// `memberLevelName` is asked only for donation rows.
RankRowTexts rankRowTexts(int rankType, const RankInfo& entry, std::string (*memberLevelName)(uint8_t level));
