#pragma once

#include <functional>
#include <optional>
#include <vector>

struct ItemCfgInfo;

/// What the composition panel offers for one product: the ingredient it is made of, how many of it one product takes,
/// and how many products the held ingredients make.
struct ComposeOffer {
    /// The product may differ from the item asked for: the lowest grade is made of nothing, so its panel shows the
    /// grade above it.
    int productId = 0;
    int ingredientId = 0;
    int perProduct = 0;
    int heldIngredients = 0;
    int most = 0;

    bool isShort() const { return heldIngredients < perProduct || most < 1; }
};

/// How many products the held ingredients make. A recipe that asks for no ingredient makes nothing.
int mostCompositions(int heldIngredients, int perProduct);

/// The held count of an item, or nothing when the player has no record of it.
using ComposeHeld = std::function<std::optional<int>(int itemId)>;

/// The offer for an item of a family in table order, or nothing when there is nothing to show: an item or
/// ingredient without a record, or a product made of nothing.
std::optional<ComposeOffer> composeOffer(int itemId, const std::vector<ItemCfgInfo>& family, const ComposeHeld& held);
