#pragma once

#include "base/NumberValue.h"
#include "config/enums/AttributeNumber.h"

#include <cstdint>
#include <functional>
#include <vector>

/// The gold prices that the game shows and that the server charges, in one place, so that the two cannot drift.

/// How long before its end a job (building work, a study) may be finished free: the settings' allowance and the
/// lord's free-finish effect on top.
int freeFinishSeconds(int freeFinishEffect);

/// The gold for what is lacking of each need: a stored resource is priced for its shortfall against what `owned`
/// says the player holds, any other kind (time) whole, each on its value-count curve.
int64_t goldForNeeds(const std::vector<NumberValue>& needs, const std::function<int64_t(AttributeNumber)>& owned);

/// The gold for a row of needs paid one after the other, each on its own: each is priced against what the ones
/// before it left in store. A fill sent as one request per hero is charged this, not the price of the needs summed.
int64_t goldForNeedsInTurn(const std::vector<std::vector<NumberValue>>& needs,
                           const std::function<int64_t(AttributeNumber)>& owned);

/// The gold for `seconds` of a job of a time kind, of which the last `freeSeconds` cost nothing.
int64_t goldForTime(AttributeNumber timeKind, int64_t seconds, int freeSeconds);
