#pragma once

#include "battle/record/BattleRecord.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace sandbox {

class Server;

/// One hero of a record with the soldiers it leads.
battle::BattleRecord::HeroArmy heroArmy(battle::FightCampType camp, uint64_t owner, uint32_t queue, int heroId,
                                        uint32_t level, uint8_t star, uint32_t soldier, uint32_t soldierLevel,
                                        uint32_t amount);
/// Adds a line-up of the campaign tables to the defenders: hero, level, star, skill level, soldier, soldier level,
/// amount.
void addLineUp(battle::BattleRecord::Group& group, uint32_t lineUpId);
/// Adds a line-up that a campaign stage lends to the attackers, as one of the owner's own heroes.
void addLentLineUp(battle::BattleRecord::Group& group, uint32_t lineUpId, uint64_t owner);

/// The record as the battle simulation reads it.
std::string recordText(const battle::BattleRecord& record);

/// The most fights and details kept for all players together; the oldest goes when a new one comes. A mail may keep
/// its report for longer, whose Replay button then finds nothing.
inline constexpr size_t kMostKeptReplays = 2'000;

/// How a stored replay reaches the game: in the answer to its request, or from the file service.
enum class ReplayDelivery { Download, Inline };

/// Keeps the record of a fight that the server resolved, for the battle-report request and the file service, and
/// answers its file name, drawn from random bytes: only the reports of those the fight names hold it. Stored replays
/// are kept with the saved world, the newest `kMostKeptReplays` of them.
std::string storeReplay(Server& server, const battle::BattleRecord& record, ReplayDelivery delivery);

/// Keeps the detail text of a fight that the server resolved, which `write` makes for the name it is kept under and
/// which comes inside the answer to its request; answers that name.
std::string storeDetail(Server& server, const std::function<std::string(const std::string& name)>& write);

struct StoredReplay {
    std::string text;
    ReplayDelivery delivery = ReplayDelivery::Download;
};
/// Finds a replay that the server stored; safe on the file service's thread. Made on the server's own thread.
using ReplayLookup = std::function<std::optional<StoredReplay>(const std::string& name)>;
ReplayLookup replayLookup(Server& server);

} // namespace sandbox
