/*
 * Keeps the player's bag and turns items into what they are worth: rewards, sale proceeds,
 * composed products or the effect of using them. Gains and losses in this code meet in
 * changeCounts, which updates the bag and tells the client the new totals. Taking is all or
 * nothing, so callers take first and give only once that has succeeded. Features register a
 * callback for an item type with onItemUse, and useItem finds it by the item's row; opening boxes
 * is registered here in the same way.
 */
#include "Sandbox/server/features/Items.h"

#include "Sandbox/server/Feature.h"
#include "Sandbox/server/Refuse.h"
#include "Sandbox/server/Server.h"
#include "Sandbox/server/features/Lord.h"
#include "base/ValueParsing.h"
#include "config/item/BoxConfig.h"
#include "config/item/ItemConfig.h"
#include "net/messages/item.h"
#include "net/messages/itemShop.h"

#include <algorithm>

namespace sandbox {
namespace {

/// Keeps every product of a request's count far from overflow.
constexpr int kMostPerRequest = 9'999;
// Fits in an int, so the cast in changeCounts loses nothing.
constexpr int64_t kLargestStack = 999'999'999;

struct ItemUses {
    std::map<ItemType, ItemUse> byType;

    /// Callbacks that the features install.
    static constexpr bool kKept = false;
};

const ItemCfgInfo* itemRow(int itemId)
{
    return ItemConfig::singleton()->getItemInofByID(itemId);
}

bool isFairCount(int count)
{
    return isCountWithin(count, kMostPerRequest);
}

// Sends the resulting totals, not the differences. A gain past the largest stack is cut off:
// 999,999,990 plus 20 stays at 999,999,999. The lower bound alone would hide a shortage, so
// takeItems checks that there is enough before it comes here.
void changeCounts(Player& player, const std::map<int, int64_t>& changes)
{
    CMSG_ITEM_INFO totals;
    for (const auto& [itemId, change] : changes) {
        int& count = player.state<Bag>().counts[itemId];
        count = static_cast<int>(std::clamp<int64_t>(count + change, 0, kLargestStack));
        // A count that has reached 0 is sent too, which is how the client learns that the item is
        // used up.
        totals.items.push_back({itemId, count});
    }
    if (!totals.items.empty())
        player.send(totals);
}

void sendBag(Player& player)
{
    CMSG_ITEM_INFO totals;
    for (const auto& [itemId, count] : player.state<Bag>().counts)
        totals.items.push_back({itemId, count});
    player.send(totals);
}

/// Gives what `count` boxes hold. The use's result (72) is told only when asked: a purchase that is used at once is
/// told by the purchase's reply alone.
void giveBoxContents(Player& player, const BoxConfigInfo& box, int itemId, int count, bool tellResult)
{
    std::vector<RewardThing64> contents;
    CMSG_ITEM_USE_RESULT shown;
    for (const auto& [type, id, each] : box.Fixed) {
        if (type == RewardThing64::kAttribute && id == static_cast<int>(AttributeNumber::VipTime)) {
            CMSG_VIP_ITEM_RESULT used;
            used.itemId = itemId;
            used.value = count;
            player.send(used);
            continue;
        }
        contents.push_back({type, id, each * count});
        shown.results.push_back({id, static_cast<CMSG_ITEM_USE_RESULT::Kind>(type), each * count});
    }
    giveRewards(player, contents);
    if (tellResult)
        player.send(shown);
}

void openBoxes(Player& player, const ItemCfgInfo& item, int count)
{
    const BoxConfigInfo* const box = BoxConfig::singleton()->getBoxInfoByID(item.Id);
    if (!box)
        return refuse(player, "the item is no box");
    giveBoxContents(player, *box, item.Id, count, true);
}

void sell(Player& player, const CMSG_ITEM_SELL& request)
{
    std::vector<NumberValue> goods;
    std::vector<RewardThing64> proceeds;
    for (const auto& [itemId, count] : request.items) {
        const ItemCfgInfo* const item = itemRow(itemId);
        // The rows are checked before anything is taken, so one item that cannot be sold refuses
        // the whole request and leaves the bag untouched.
        if (!item || item->sellValue <= 0)
            return refuse(player, "an item that cannot be sold");
        goods.push_back({itemId, count});
        // Three items at a sell value of 5 bring 15 of the item's sell type. A negative count gets
        // no further than takeItems, which refuses it before the proceeds are paid.
        proceeds.push_back({RewardThing64::kAttribute, item->sellType, int64_t{item->sellValue} * count});
    }
    if (!takeItems(player, goods))
        return refuse(player, "too few of the items to sell");
    giveRewards(player, proceeds);
}

void compose(Player& player, const CMSG_ITEM_MERGE_SCROLL& request)
{
    const ItemCfgInfo* const product = itemRow(request.productId);
    if (!product || !isFairCount(request.count))
        return refuse(player, "no such product, or a count out of range");
    std::vector<NumberValue> ingredients;
    convertSSStringToTypeValueVec(SSString(product->Compose), ingredients);
    // The recipe gives the ingredients of one product. For 4 products, a recipe of 2 and 3 pieces
    // takes 8 and 12.
    for (NumberValue& ingredient : ingredients)
        ingredient.second *= request.count;
    // takeItems succeeds on an empty list, so without the first test a product that has no recipe
    // would be made for nothing.
    if (ingredients.empty() || !takeItems(player, ingredients))
        return refuse(player, "the product is made of nothing, or too few ingredients");
    giveItem(player, product->Id, request.count);
}

void install(Server& server)
{
    server.onLogin(PushOrder::Items, sendBag);
    server.on<CMSG_ITEM_USE>(kOwnAlone, [](Player& player, const CMSG_ITEM_USE& request) {
        useItem(player, request.itemId, request.count);
    });
    server.on<CMSG_ITEM_SELL>(kOwnAlone, sell);
    server.on<CMSG_ITEM_MERGE_SCROLL>(kOwnAlone, compose);
    onItemUse(server, ItemType::Box, openBoxes);
}

const Feature kItems("items", install);

} // namespace

int itemCount(Player& player, int itemId)
{
    return findRowOrEmpty(player.state<Bag>().counts, itemId);
}

void giveItem(Player& player, int itemId, int count)
{
    changeCounts(player, {{itemId, count}});
}

void giveRewards(Player& player, const std::vector<RewardThing64>& rewards)
{
    std::map<int, int64_t> items;
    std::map<int, int64_t> attributes;
    // Entries for the same item or attribute are summed first, so each is changed once. Rewards of
    // any other type are passed over.
    for (const auto& [type, id, count] : rewards) {
        if (type == RewardThing64::kItem)
            items[id] += count;
        else if (type == RewardThing64::kAttribute)
            attributes[id] += count;
    }
    changeCounts(player, items);
    for (const auto& [number, amount] : attributes)
        addAttribute(player, static_cast<AttributeNumber>(number), amount);
}

bool takeItem(Player& player, int itemId, int count)
{
    // A single take must be of at least one, while takeItems lets a count of 0 through.
    return count > 0 && takeItems(player, {{itemId, count}});
}

// Either takes the whole list or changes nothing. Losses add up per item, so repeated entries are
// judged together: with 5 in the bag, two entries of 3 pass at -3 and fail at -6. A negative count
// is refused, as it would add items.
bool takeItems(Player& player, const std::vector<NumberValue>& idsAndCounts)
{
    std::map<int, int64_t> changes;
    for (const auto& [itemId, count] : idsAndCounts) {
        changes[itemId] -= count;
        if (count < 0 || itemCount(player, itemId) + changes[itemId] < 0)
            return false;
    }
    changeCounts(player, changes);
    return true;
}

void onItemUse(Server& server, ItemType type, ItemUse use)
{
    // One use is held for each type; a later registration for the same type replaces the earlier
    // one.
    server.state<ItemUses>().byType[type] = std::move(use);
}

// Boxes are opened straight from the purchase without entering the bag.
bool useBought(Player& player, int itemId, int count)
{
    const ItemCfgInfo* const item = itemRow(itemId);
    const BoxConfigInfo* const box =
        item && item->Type == ItemType::Box ? BoxConfig::singleton()->getBoxInfoByID(itemId) : nullptr;
    if (!box || !isFairCount(count)) {
        // Anything else passes through the bag, so that useItem has something to take. If the use
        // is refused, because the type has no use or the count is too large, say 20,000, the items
        // stay in the bag and the result is false.
        giveItem(player, itemId, count);
        return useItem(player, itemId, count);
    }
    giveBoxContents(player, *box, itemId, count, false);
    return true;
}

bool useItem(Player& player, int itemId, int count)
{
    const ItemCfgInfo* const item = itemRow(itemId);
    const ItemUse* const use = item ? findRow(player.server().state<ItemUses>().byType, item->Type) : nullptr;
    if (!use || !isFairCount(count)) {
        refuse(player, "an item that cannot be used, or a count out of range");
        return false;
    }
    // The items are gone before the callback runs, so a callback only brings the effect and must
    // not take them again.
    if (!takeItem(player, itemId, count)) {
        refuse(player, "too few of the items to use");
        return false;
    }
    (*use)(player, *item, count);
    return true;
}

} // namespace sandbox
