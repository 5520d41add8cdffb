/*
 * Works out what a composition panel can offer from the item table and the caller's count of held
 * items, keeping no state of its own.
 */
#include "UI/equip/materials/EquipComposeRules.h"

#include "base/NumberValue.h"
#include "base/SSString.h"
#include "base/ValueParsing.h"
#include "config/item/ItemConfig.h"

int mostCompositions(int heldIngredients, int perProduct)
{
    // This also keeps a zero out of the division below, where 7 held at 3 each make 2 products.
    if (perProduct <= 0 || heldIngredients <= 0) {
        return 0;
    }
    return heldIngredients / perProduct;
}

std::optional<ComposeOffer> composeOffer(int itemId, const std::vector<ItemCfgInfo>& family, const ComposeHeld& held)
{
    const ItemConfig& items = *ItemConfig::singleton();
    const ItemCfgInfo* product = items.getItemInofByID(itemId);
    if (!product || !held(itemId)) {
        return std::nullopt;
    }
    if (product->Compose.empty() && family.size() > 1) {
        product = items.getItemInofByID(family[1].Id);
        if (!product || !held(product->Id)) {
            return std::nullopt;
        }
    }
    std::vector<NumberValue> pairs;
    convertSSStringToTypeValueVec(SSString(product->Compose), pairs);
    if (pairs.empty()) {
        return std::nullopt;
    }
    // Only the first pair of the recipe is used: its first number is the ingredient's id, its
    // second the amount for one product.
    const std::optional<int> ingredients = held(pairs.front().first);
    if (!ingredients) {
        return std::nullopt;
    }
    return ComposeOffer{
        .productId = product->Id,
        .ingredientId = pairs.front().first,
        .perProduct = pairs.front().second,
        .heldIngredients = *ingredients,
        .most = mostCompositions(*ingredients, pairs.front().second),
    };
}
