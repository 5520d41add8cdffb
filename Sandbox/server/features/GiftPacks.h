#pragma once

#include "Sandbox/server/Player.h"

#include <cstdint>

namespace sandbox {

/// Hands over what a paid store product buys: the charge outcome, the gold and the pack's items. False, with the
/// reason in the log, for a product that no pack sells or a limited pack already bought.
bool deliverPurchase(Player& player, uint32_t productId);

} // namespace sandbox
