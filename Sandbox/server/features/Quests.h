#pragma once

#include "Sandbox/server/Player.h"
#include "net/messages/quest.h"

namespace sandbox {

/// Hands the player a quest, or replaces the one held, and tells the game at once when the player is online.
void giveQuest(Player& player, const QuestData& quest);

} // namespace sandbox
