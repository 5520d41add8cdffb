#pragma once

#include <cstdint>

struct PveHeroInfo;

/// The soldiers that a hero leads into a campaign fight: his whole capacity at his level and stars, whatever he has
/// at home, since a campaign fight spends none. The stage's dispatch counts these and the server fights with them.
int campaignSoldiers(int heroId, int level, int star);

/// The power of a hero that a stage lends, as the stage's dispatch counts an own hero's: the hero at his level, stars
/// and first skill level, and the soldiers he fights with.
int64_t lentHeroPower(const PveHeroInfo& lent);
