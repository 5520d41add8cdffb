/*
 * Works out what a re-roll costs against what the player holds, and words and colours prices and
 * held amounts for labels. rerollPrice reads only the first cost pair and the first material pair
 * of a row. Its result is a snapshot, so it has to be worked out again once the player's holdings
 * change.
 */
#include "UI/equip/strengthen/EquipPrices.h"

#include "UI/framework/PriceColour.h"
#include "UI/framework/WidgetUtils.h"
#include "base/ClampToInt.h"
#include "config/equip/HeroEquipConfig.h"
#include "config/item/ItemConfig.h"
#include "data/item/ItemManager.h"
#include "data/player/PlayerUser.h"

std::optional<RerollPrice> rerollPrice(const Stu_Equip_Cfg& row, const PlayerUser& player)
{
    if (row.Extra_NeedCost.empty())
        return std::nullopt;
    RerollPrice price;
    const auto& [attribute, amount] = row.Extra_NeedCost.front();
    price.resource = static_cast<AttributeNumber>(attribute);
    price.amount = amount;
    price.held = player.getValue(price.resource);
    // Without a material the held count stays unset, so materialShort is false and the resource
    // alone decides whether the re-roll is affordable.
    if (row.Extra_NeedITem.empty())
        return price;
    int64_t gold = player.getResourceAndTimeCost({{attribute, amount}});
    const auto& [itemId, count] = row.Extra_NeedITem.front();
    price.materialId = itemId;
    price.materialCount = count;
    if (const ClientItem* const material = ItemManager::singleton()->getItemByID(itemId)) {
        price.materialHeld = material->count;
        if (price.materialShort())
            if (const ItemCfgInfo* const info = ItemConfig::singleton()->getItemInofByID(itemId))
                gold += info->Price;
    }
    price.gold = clampToInt(gold);
    return price;
}

void showEquipGoldPrice(engine::Node* label, int64_t price)
{
    // The label may still be red from an earlier price, so the colour is cleared before the free
    // text goes in.
    if (price == 0) {
        clearPriceColour(label);
        setText(label, "ui_gold_free");
        return;
    }
    showPriceText(label, AttributeNumber::Gold, price, "shop_resources_gold", "shop_resources_gold_red");
}

void showEquipHeldAmount(engine::Node* label, AttributeNumber currency, int64_t needed)
{
    showPriceText(label, currency, needed, "herouinew_equiplvup_title_have_value", "shop_resources_now_red",
                  PriceShown::Holding);
}

const char* heldMaterialTextId(int64_t held, int64_t needed)
{
    // Holding exactly the needed count is enough: 5 of 5 gets the plain text, 4 of 5 the red one.
    return held < needed ? "shop_resources_now_red" : "herouinew_equiplvup_title_have_value";
}
