#pragma once

#include "Sandbox/server/KeptFields.h"
#include "Sandbox/server/Player.h"
#include "base/NumberValue.h"
#include "config/enums/ItemType.h"
#include "config/item/RewardThing64.h"

#include <vector>

struct ItemCfgInfo;
struct ItemShopInfo;

namespace sandbox {

/// A player's items by id. Other features change them through the functions below, which tell the client. The minute
/// speed-ups cover the Town Hall's upgrade that the newcomers' guide speeds up, short of the free finish.
struct Bag {
    static constexpr KeptName kKeptName{"bag", 1};
    static constexpr NewcomerStart kNewcomerStart{Begins::AsTheSample, 1};
    std::map<int, int> counts = {
        {1001, 12}, {1002, 3},   {1004, 10}, {1005, 2},   {1007, 6},  {1010, 2},  {1011, 1},  {1101, 3},
        {1111, 2},  {1121, 1},   {1131, 4},  {1301, 1},   {2001, 2},  {2004, 1},  {2006, 1},  {3001, 1},
        {3003, 1},  {3006, 2},   {3007, 2},  {3009, 2},   {4001, 25}, {4002, 6},  {4003, 1},  {4101, 12},
        {4102, 3},  {4201, 30},  {4202, 8},  {5001, 60},  {5002, 8},  {5003, 2},  {5101, 3},  {7001, 2},
        {7002, 1},  {7101, 10},  {7102, 3},  {8001, 6},   {8004, 4},  {8005, 30}, {8006, 7},  {15011, 22},
        {15012, 6}, {15021, 14}, {15022, 4}, {15031, 16}, {15032, 5}, {16001, 1}, {16002, 1}, {17003, 12},
    };

    void fields(auto& io) { io(kept(counts)); }
};

int itemCount(Player& player, int itemId);
void giveItem(Player& player, int itemId, int count);
/// Gives attributes and items.
void giveRewards(Player& player, const std::vector<RewardThing64>& rewards);

/// These take nothing, and answer false, unless the player has it all.
bool takeItem(Player& player, int itemId, int count = 1);
bool takeItems(Player& player, const std::vector<NumberValue>& idsAndCounts);

/// Takes a shop entry's price `count` times and hands over nothing, for requests that buy and use in one go. Null,
/// with the reason in the log, for an unknown entry, a count out of range or a player who cannot pay.
const ItemShopInfo* payForShopEntry(Player& player, int shopId, int count = 1);

/// Says what using items of a type does. They are gone from the bag by then; an item of a type without a handler
/// stays there.
using ItemUse = std::function<void(Player&, const ItemCfgInfo&, int count)>;
void onItemUse(Server& server, ItemType type, ItemUse use);
/// Uses items that the player has.
bool useItem(Player& player, int itemId, int count);
/// Uses items that the player has just bought to use at once. Boxes give what they hold without passing through the
/// bag and without a use's result, as the purchase's reply tells it; other items go through the bag.
bool useBought(Player& player, int itemId, int count);

} // namespace sandbox
