#pragma once

#include "net/messages/leagueBattle.h"

#include <cstdint>
#include <vector>

namespace sandbox {

class Player;

/// Calls the player's march of that queue home from the territory's garrison; false when none stands there.
bool recallFromGarrison(Player& player, uint16_t queueId);
/// The queues of the player's own marches that stand in the sample territory's garrison, for his march panel.
std::vector<uint16_t> ownGarrisonQueues(Player& player);
/// Who stands in the sample territory's garrison now, a row a march, as the territory's detail lists them.
std::vector<SLeagueBattlePlayerInfo> garrisonedMarches(Player& player);

} // namespace sandbox
