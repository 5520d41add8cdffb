#pragma once

#include "Sandbox/server/Player.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace sandbox {

/// Why the server turns down a store's notice of a paid purchase. For each the store gives the money back, so that a
/// player pays only for what the server delivered and kept.
enum class PurchaseRefusal : uint8_t {
    MalformedNotice,
    WithoutTheSecret,
    NoSuchAccount,
    NoPackSellsIt,
    SoldOut,
};

/// One reason as the store hears it: the answer's status and its "refused" field, and the line the log counts.
struct PurchaseRefusalRow {
    PurchaseRefusal reason;
    int status;
    const char* name;
    const char* logged;
};
/// Every reason, once, in the order of the enumeration.
std::span<const PurchaseRefusalRow> purchaseRefusals();
const PurchaseRefusalRow& purchaseRefusal(PurchaseRefusal reason);

/// What the store's notice is answered, in its "result" field: delivered and kept; heard, not yet kept, so that the
/// store tells again; or refused, so that the store gives the money back.
enum class StoreResult : uint8_t { Kept = 0, TellAgain = 1, Refused = 2 };

/// Hands over what a paid store product buys: the charge outcome, the gold and the pack's items. The reason for a
/// product that no pack sells or a limited pack already bought; then nothing moves.
std::optional<PurchaseRefusal> deliverPurchase(Player& player, uint32_t productId);

/// The secret that a store notice must carry, which the sandbox host holds: made anew for each server unless it is
/// given one, so that no other program on the machine can deliver purchases.
const std::string& storeSecret(Server& server);
void setStoreSecret(Server& server, std::string secret);

} // namespace sandbox
