#pragma once

#include "config/enums/AttributeNumber.h"
#include "config/text/TextInfo.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace engine {
class Text;
} // namespace engine

// What the pages that make traps show and check of a making, the making panel and the trap's own page alike.

/// Whether the trap works has room for one trap more; when it has none, a tip says so.
bool trapWorksHasRoom();
/// Writes one resource that the making takes into its label, red where the lord holds less; true when he holds
/// enough.
bool showTrapNeed(engine::Text* label, AttributeNumber resource, int64_t amount);
/// Writes the gold of making at once into its label, red where the lord holds less.
void showTrapGold(engine::Text* label, int64_t price);

/// What destroying traps of a kind asks of the player, on the making page and on the speed-up page alike: the title
/// that names the trap, the button's words, how many are held and what the count dialog's use does. Each page hands it
/// to its own count dialog, as each screen has its own; none when the tables do not know the trap.
struct TrapDestroying {
    TextInfo title;
    const TextInfo* button = nullptr;
    int held = 0;
    /// Greys the page's button and asks the server to destroy the count chosen; nothing while none is held.
    std::function<void(int item, int count)> onUse;
};
std::optional<TrapDestroying> trapDestroying(int trapId, std::function<void()> greyButton);
