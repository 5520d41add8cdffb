#pragma once

#include "Sandbox/server/Player.h"
#include "net/messages/rank.h"

#include <string>
#include <vector>

namespace sandbox {

/// A lord of the sample realm other than the one who logs in: the league's members, the lords without a league
/// and the lords of the other leagues and kingdoms. Their profiles and rankings are made from these.
struct SampleLord {
    uint64_t id = 0;
    std::string name;
    uint8_t head = 0;
    int64_t power = 0;
    int32_t serverId = 1;
    uint64_t leagueId = 0;
    std::string leagueName;
    uint32_t leagueBanner = 0;
    int64_t leaguePower = 0;
    /// An office held: both 0 for none.
    uint32_t dominionId = 0;
    uint32_t placeId = 0;
    /// The Town Hall's level, which is the lord's level too.
    uint8_t townHall = 0;
    uint8_t vipLevel = 0;
};

std::vector<SampleLord> sampleLords(Player& player);
/// The enemy troops that a sample lord has defeated, as his card and the kill ranking both show them; made up from
/// his power, since the sample keeps no record of his fights.
int64_t sampleTroopsDefeated(const SampleLord& lord);
/// Null for a lord whom the sample does not have.
const SampleLord* findSampleLord(const std::vector<SampleLord>& lords, uint64_t id);

/// Fills a ranking of the lords, their heroes or their leagues, with the player among them; false for a ranking
/// that this part does not keep.
bool fillRanking(Player& player, RankType type, CMSG_RANK_INFO_RETURN& reply);

} // namespace sandbox
