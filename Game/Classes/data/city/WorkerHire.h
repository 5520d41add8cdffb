#pragma once

#include <cstdint>
#include <functional>
#include <string>

/// The fewest periods that cover a shortfall, up to what one request can buy; 0 for a period that is not positive.
int hirePeriodsFor(uint64_t shortfall, int periodSeconds);

void sendHireWorker(int periods);

/// Offers to rent the second worker for long enough to do a job on the building named `nameTid`. On confirmation the
/// hire request goes out and `onHired` follows in the same frame. With `checkGold`, a player without the gold is
/// offered gold instead.
void offerLongerRent(uint64_t jobSeconds, uint64_t rentLeft, uint64_t shortfall, const std::string& nameTid,
                     std::function<void()> onHired = nullptr, bool checkGold = false);
