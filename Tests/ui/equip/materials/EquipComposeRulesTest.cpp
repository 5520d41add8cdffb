#include "UI/equip/materials/EquipComposeRules.h"
#include "config/enums/ItemType.h"
#include "config/item/ItemConfig.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace {

/// The sample family of grades 15011 to 15015, each made of four of the grade below.
std::vector<ItemCfgInfo> family()
{
    return ItemConfig::singleton()->getItemByTypeAndSubType(ItemType::EquipMaterial, 1);
}

ComposeHeld heldIn(const std::map<int, int>& counts)
{
    return [counts](int id) -> std::optional<int> {
        const auto found = counts.find(id);
        return found == counts.end() ? std::nullopt : std::optional(found->second);
    };
}

TEST(EquipComposeRules, AProductNeedingNothingOrNothingHeldMakesNone)
{
    const std::vector<std::tuple<int, int, int>> cases{
        {9, 4, 2}, {8, 4, 2}, {3, 4, 0}, {0, 4, 0}, {-5, 4, 0}, {9, 0, 0}, {9, -1, 0},
    };
    for (const auto& [held, per, most] : cases) {
        EXPECT_EQ(mostCompositions(held, per), most) << held << " held, " << per << " each";
    }
}

TEST(EquipComposeRules, TheOfferNamesTheIngredientAndHowManyItMakes)
{
    const ComposeHeld held = heldIn({{15011, 22}, {15012, 6}, {15013, 0}, {15014, 0}, {15015, 0}});
    const std::optional<ComposeOffer> middle = composeOffer(15013, family(), held);
    ASSERT_TRUE(middle);
    EXPECT_EQ(middle->productId, 15013);
    EXPECT_EQ(middle->ingredientId, 15012);
    EXPECT_EQ(middle->perProduct, 4);
    EXPECT_EQ(middle->most, 1);
    EXPECT_FALSE(middle->isShort());

    // The lowest grade is made of nothing, so the grade above it is shown.
    const std::optional<ComposeOffer> lowest = composeOffer(15011, family(), held);
    ASSERT_TRUE(lowest);
    EXPECT_EQ(lowest->productId, 15012);
    EXPECT_EQ(lowest->most, 5);

    const std::optional<ComposeOffer> top = composeOffer(15015, family(), held);
    ASSERT_TRUE(top);
    EXPECT_EQ(top->most, 0);
    EXPECT_TRUE(top->isShort());

    // No record of the item or of its ingredient: there is nothing to show, so nothing may be sent.
    EXPECT_FALSE(composeOffer(15013, family(), heldIn({{15013, 1}})));
    EXPECT_FALSE(composeOffer(15013, family(), heldIn({{15012, 8}})));
    EXPECT_FALSE(composeOffer(99999, family(), held));
}

} // namespace
