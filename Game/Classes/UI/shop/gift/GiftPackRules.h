#pragma once

#include "base/SSString.h"

#include <cstddef>
#include <cstdint>
#include <string>

struct ProductItem;

namespace engine {
class Node;
}

// What the gift pack screens share: prices with their crossed-out "before" price, the monthly card's limits and the
// time counters of an offer's window.

/// A monthly card with more than this left cannot be bought again.
inline constexpr int kMonthCardRebuySeconds = 345'600;
/// With less than this left, the card's cell says that it can be renewed.
inline constexpr int kMonthCardRenewSeconds = 432'000;
inline constexpr int kSecondsPerDay = 86'400;
/// Days, hours, minutes and seconds.
inline constexpr unsigned kOfferTimeParts = 4;
/// The most reward lines that a purchase result shows: far more than any pack holds, few enough to lay out at once.
inline constexpr size_t kMostRewardLines = 50;

/// "USD 4.99".
SSString giftPackPrice(const ProductItem& product);
/// The price as it would be without the bonus: the price times 1 + ratio / 100, in single precision, the fraction
/// dropped (4.99 at 50% gives 7).
int64_t giftPackFullPrice(const std::string& formattedPrice, uint32_t giftRatio);
/// "USD 7".
SSString giftPackFullPriceText(const ProductItem& product, uint32_t giftRatio);

/// The price labels of a pack: with a product the price and the higher price beside it, else the no-price note.
/// Any of them may be null.
struct GiftPackPriceLabels {
    engine::Node* before = nullptr;
    engine::Node* after = nullptr;
    engine::Node* arrow = nullptr;
    engine::Node* noPrice = nullptr;
};
void showGiftPackPrices(const GiftPackPriceLabels& labels, const ProductItem* product, uint32_t giftRatio);

/// Runs a countdown of `seconds` on the label in the text of `textId`, which it also takes the style of, after
/// stopping what ran there.
void runOfferCountdown(engine::Node* label, const char* textId, int64_t seconds);

/// True, after the warning tip, when a monthly card has too long left to be bought again.
bool refuseMonthCardRebuy(bool monthCard, int secondsLeft);
