#pragma once

#include "Sandbox/server/Player.h"

#include <cstdint>
#include <string>

namespace sandbox {

/// Hands over what a paid store product buys: the charge outcome, the gold and the pack's items. False, with the
/// reason in the log, for a product that no pack sells or a limited pack already bought.
bool deliverPurchase(Player& player, uint32_t productId);

/// The secret that a store notice must carry, which the sandbox host holds: made anew for each server unless it is
/// given one, so that no other program on the machine can deliver purchases.
const std::string& storeSecret(Server& server);
void setStoreSecret(Server& server, std::string secret);

} // namespace sandbox
