#pragma once

#include <cstdint>

/// The seconds that one donation takes off a territory's upgrade: the league settings' factor for a normal or a
/// critical donation times the donor's embassy's donation time at its level (the first level's when he has none).
/// The speed-up dialog shows it and the server takes it off, so that the time a donation is said to save is the time
/// it saves.
int32_t territoryDonationSeconds(bool critical, int embassyLevel);
