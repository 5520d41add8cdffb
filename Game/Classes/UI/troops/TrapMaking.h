#pragma once

#include "config/enums/AttributeNumber.h"

#include <cstdint>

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
