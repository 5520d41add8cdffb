#pragma once

/// The soldiers that a hero leads into a campaign fight: his whole capacity at his level and stars, whatever he has
/// at home, since a campaign fight spends none. The stage's dispatch counts these and the server fights with them.
int campaignSoldiers(int heroId, int level, int star);
