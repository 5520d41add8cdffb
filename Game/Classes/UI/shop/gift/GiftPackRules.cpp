/*
 * Holds the price, countdown and monthly card rules that the gift pack screens share. Both price
 * texts start from the product's currency and formatted price; the higher one also takes in the
 * bonus ratio. `showGiftPackPrices` puts the two on a pack's labels or shows the note in their
 * place.
 */
#include "UI/shop/gift/GiftPackRules.h"

#include "Engine/scene/Node.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/actions/CTimeTextCounterAction.h"
#include "UI/framework/tips/CSystemTip.h"
#include "app/host/ProductItem.h"
#include "base/Saturate.h"
#include "config/text/TextConfigManager.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

SSString giftPackPrice(const ProductItem& product)
{
    return SSString(product.currencyDisplay + " " + product.formattedPrice);
}

int64_t giftPackFullPrice(const std::string& formattedPrice, uint32_t giftRatio)
{
    // `strtod` reads the number at the start of the text and gives 0 where there is none. A price
    // of 9.99 with a ratio of 100 has the factor 2, so 19.98 becomes 19.
    const auto price = static_cast<float>(std::strtod(formattedPrice.c_str(), nullptr));
    const float factor = static_cast<float>(giftRatio) / 100.0F + 1.0F;
    return saturate<int64_t>(price * factor);
}

SSString giftPackFullPriceText(const ProductItem& product, uint32_t giftRatio)
{
    return SSString(product.currencyDisplay + " " +
                    std::to_string(giftPackFullPrice(product.formattedPrice, giftRatio)));
}

void showGiftPackPrices(const GiftPackPriceLabels& labels, const ProductItem* product, uint32_t giftRatio)
{
    if (product) {
        setText(labels.after, "package_info_btn_prime", giftPackPrice(*product));
        setText(labels.before, "package_info_btn_cost", giftPackFullPriceText(*product, giftRatio));
    }
    safeVisible(labels.before, product != nullptr);
    safeVisible(labels.after, product != nullptr);
    safeVisible(labels.arrow, product != nullptr);
    safeVisible(labels.noPrice, product == nullptr);
}

void runOfferCountdown(engine::Node* label, const char* textId, int64_t seconds)
{
    if (!label)
        return;
    const TextInfo& entry = TextConfigManager::singleton()->getConfig(textId);
    setStyledText(label, entry, SSString(entry.text));
    // Otherwise an earlier countdown would go on writing to the same label.
    label->stopAllActions();
    // The action counts in `int`: -5 becomes 0, and anything above 2,147,483,647 stays at that
    // limit, where a bare cast could turn it negative.
    const int from = static_cast<int>(std::clamp<int64_t>(seconds, 0, std::numeric_limits<int>::max()));
    label->runAction(CTimeTextCounterAction::create(SSString(entry.text), from, 0, kOfferTimeParts));
}

bool refuseMonthCardRebuy(bool monthCard, int secondsLeft)
{
    // Exactly 345,600 seconds still allow the purchase; 345,601 refuse it.
    if (!monthCard || secondsLeft <= kMonthCardRebuySeconds)
        return false;
    CSystemTip::showTid("package_month_warning");
    return true;
}
