/*
 * Keeps a record of each item by storage and answers what the player has. The table is first run
 * through the same handler as the server's counts, with a count of 0, so that records exist before
 * the player owns anything. Each batch of counts updates the records, then the sorted id lists,
 * then the bag's tabs if the bag was touched, and then tells the listeners; each step reads what
 * the one before has made. Results of using an item are only shown and leave the counts alone.
 */
#include "data/item/ItemManager.h"

#include "UI/common/reward/RewardEffect.h"
#include "data/KnownRecords.h"
#include "net/MessageSubject.h"
#include "net/messages/item.h"

#include <algorithm>
#include <limits>

namespace {

constexpr size_t kReloadBatchSize = 51;

/// The results of one id, added up.
struct RewardResult {
    uint64_t amount = 0;
    CMSG_ITEM_USE_RESULT::Kind kind{};
};

// Guards the indexing of the per-storage arrays, both for callers' numbers and for the System
// value of a table row.
bool isStorage(int storage)
{
    return storage >= 0 && storage < kItemStorageCount;
}

// Compares the row's Value without a look at the item's type, so select the type first, as the
// callers here do through ownedOfType. The row must not be null, which insertAnItem ensures for
// stored records.
bool hasFunction(const ClientItem& item, ItemFunctionType function)
{
    return item.info->Value == static_cast<int>(function);
}

} // namespace

void ItemManager::init()
{
    MessageSubject* const hub = MessageSubject::singleton();
    hub->registerListener(this, &ItemManager::onCmsgItemInfo);
    hub->registerListener(this, &ItemManager::onCmsgItemUseResult);
    OnGameReloaded();
}

void ItemManager::OnGameReloaded()
{
    // With 120 rows the handler runs three times, for 51, 51 and 18 items. Each run sorts the
    // lists anew and notifies the listeners.
    CMSG_ITEM_INFO batch;
    for (const auto& [id, row] : ItemConfig::singleton()->getAllItemMap()) {
        batch.items.push_back({id, 0});
        if (batch.items.size() == kReloadBatchSize) {
            onCmsgItemInfo(batch);
            batch.items.clear();
        }
    }
    if (!batch.items.empty())
        onCmsgItemInfo(batch);
}

// A record also exists for an item that the player has none of, so a result that is not null does
// not mean that the item is owned; ask isOwned or the count.
const ClientItem* ItemManager::getItemByID(int id) const
{
    for (const Storage& storage : m_storages) {
        if (const ClientItem* const item = findRow(storage, id))
            return item;
    }
    return nullptr;
}

int ItemManager::getItemCount(int id) const
{
    const ClientItem* const item = getItemByID(id);
    return item ? item->count : 0;
}

bool ItemManager::isHaveItem(const std::vector<int>& ids) const
{
    // One owned item is enough; an empty list gives false.
    return std::any_of(ids.begin(), ids.end(), [this](int id) { return isHaveItem(id); });
}

const ClientItem* ItemManager::getItemByStorageTypeAndID(int storage, int id) const
{
    return isStorage(storage) ? findRow(m_storages[storage], id) : nullptr;
}

// Null for a number out of range. A storage without records gives an empty container instead.
const ItemManager::Storage* ItemManager::getItemListByStorage(int storage) const
{
    return isStorage(storage) ? &m_storages[storage] : nullptr;
}

const std::vector<int>* ItemManager::getItemIDListByStorage(int storage) const
{
    return isStorage(storage) ? &m_sortedIds[storage] : nullptr;
}

// Null until the tab has first been filled. Later the list can be empty but is still there,
// because _onPropBagDataChanged clears the lists without erasing them.
const std::vector<int>* ItemManager::getItemIDListItemUseType(ItemUseType tab) const
{
    return findRow(m_bagTabs, tab);
}

std::map<int, const ClientItem*> ItemManager::getHaveCountItem() const
{
    std::map<int, const ClientItem*> items;
    for (const Storage& storage : m_storages) {
        for (const auto& [id, item] : storage) {
            if (item.count != 0)
                items.emplace(id, &item);
        }
    }
    return items;
}

// The pointers lead to the stored records, not to copies. They come storage by storage, so callers
// that take the first match prefer the lower storage number.
std::vector<const ClientItem*> ItemManager::ownedOfType(ItemType type) const
{
    std::vector<const ClientItem*> items;
    for (const Storage& storage : m_storages) {
        for (const auto& [id, item] : storage) {
            if (item.isOwned() && item.info->Type == type)
                items.push_back(&item);
        }
    }
    return items;
}

std::vector<int> ItemManager::getItemByType(ItemType type) const
{
    std::vector<int> ids;
    for (const ClientItem* item : ownedOfType(type))
        ids.push_back(item->id);
    return ids;
}

const ClientItem* ItemManager::getItemByTypeAndFun(ItemType type, ItemFunctionType function) const
{
    for (const ClientItem* item : ownedOfType(type)) {
        if (hasFunction(*item, function))
            return item;
    }
    return nullptr;
}

bool ItemManager::haveItemByItemType(ItemType type, int& id) const
{
    const std::vector<const ClientItem*> items = ownedOfType(type);
    // The id is set in either case: 0 when nothing is owned, so that the caller's old value does
    // not linger.
    id = items.empty() ? 0 : items.front()->id;
    return !items.empty();
}

bool ItemManager::haveChangedNameItem(int& id) const
{
    const ClientItem* const item = getItemByTypeAndFun(ItemType::Function, ItemFunctionType::Rename);
    id = item ? item->id : 0;
    return item != nullptr;
}

const ClientItem* ItemManager::getMoveCityCrossServerItem() const
{
    return getItemByTypeAndFun(ItemType::Function, ItemFunctionType::MoveCityAcrossServers);
}

int ItemManager::countFunctionItems(ItemFunctionType function) const
{
    // Added in 64 bits and capped at the end: two stacks of 2'000'000'000 make 4'000'000'000,
    // which an int cannot hold, and 2'147'483'647 is returned.
    int64_t total = 0;
    for (const ClientItem* item : ownedOfType(ItemType::Function)) {
        if (hasFunction(*item, function))
            total += item->count;
    }
    return static_cast<int>(std::min<int64_t>(total, std::numeric_limits<int>::max()));
}

void ItemManager::bindItemUseResultCallback(const CallbackOwner* owner, ItemCallback callback)
{
    m_callbacks.bind(owner, std::move(callback));
}

void ItemManager::onCmsgItemInfo(const CMSG_ITEM_INFO& message)
{
    // Filled in step: the entries at one position of both vectors belong to the same item. A
    // storage is therefore listed once for each of its items. Items that insertAnItem refuses are
    // in neither.
    std::vector<int> storages;
    std::vector<int> ids;
    for (const auto& [id, count] : keptRecords(CMSG_ITEM_INFO::kId, IdKind::Item, message.items, &ItemCount::itemId)) {
        if (const ClientItem* const item = insertAnItem(id, count)) {
            storages.push_back(item->info->System);
            ids.push_back(id);
        }
    }
    // Must come before the tabs, which are built from the sorted ids, and before the listeners,
    // which may read either.
    sortItemID();
    if (std::find(storages.begin(), storages.end(), kBagStorage) != storages.end())
        _onPropBagDataChanged();
    m_callbacks.notify(storages, ids);
}

void ItemManager::onCmsgItemUseResult(const CMSG_ITEM_USE_RESULT& message)
{
    using Kind = CMSG_ITEM_USE_RESULT::Kind;
    if (message.results.empty())
        return;

    // Results with the same id become one line: amounts 3 and 5 of one id are shown as 8. The map
    // also puts the lines in order of id.
    std::map<int, RewardResult> lines;
    for (const CMSG_ITEM_USE_RESULT::Result& result : message.results) {
        RewardResult& line = lines[result.id];
        line.amount += static_cast<uint64_t>(result.amount);
        line.kind = result.kind;
    }

    std::vector<RewardInfo> rewards;
    for (const auto& [id, line] : lines) {
        // Other kinds add no line to the reward display.
        if (line.kind != Kind::Attribute && line.kind != Kind::Item)
            continue;
        const auto kind = line.kind == Kind::Item ? RewardInfo::Kind::Item : RewardInfo::Kind::Resource;
        rewards.push_back({.kind = kind, .id = id, .amount = static_cast<int64_t>(line.amount)});
    }
    RewardEffect::showReward(rewards);
}

// Replaces the item's record, also with a count of 0, so a used-up item keeps its record. For an
// unknown id, or a row whose storage is out of range, nothing is stored and null is returned. The
// result points to the stored record, not to the local one.
const ClientItem* ItemManager::insertAnItem(int id, int count)
{
    ClientItem item;
    const ItemCfgInfo* const row = item.setItemInfo(id, count);
    if (!row || !isStorage(row->System))
        return nullptr;
    return &(m_storages[row->System][id] = item);
}

// Rebuilds the list of owned ids for each storage. Pairs sort by TidyOrder and then by id, so (2,
// 9), (1, 30), (1, 12) give the ids 12, 30, 9, and equal orders do not change places between runs.
void ItemManager::sortItemID()
{
    for (int storage = 0; storage < kItemStorageCount; ++storage) {
        std::vector<std::pair<int, int>> ordersAndIds;
        for (const auto& [id, item] : m_storages[storage]) {
            if (item.isOwned())
                ordersAndIds.emplace_back(item.info->TidyOrder, id);
        }
        std::sort(ordersAndIds.begin(), ordersAndIds.end());

        m_sortedIds[storage].clear();
        for (const auto& [order, id] : ordersAndIds)
            m_sortedIds[storage].push_back(id);
    }
}

void ItemManager::_onPropBagDataChanged()
{
    // Emptied in place, because an open bag may be holding a tab's list.
    for (auto& [tab, ids] : m_bagTabs)
        ids.clear();

    // This tab takes the whole sorted list, so the loop below skips items whose own tab is All;
    // they would otherwise appear twice.
    m_bagTabs[ItemUseType::All] = m_sortedIds[kBagStorage];
    for (const int id : m_sortedIds[kBagStorage]) {
        // at() finds each id because sortItemID took the ids from this same storage. Running this
        // on a list that no longer matches would throw.
        const ItemUseType tab = m_storages[kBagStorage].at(id).info->Bag;
        if (tab != ItemUseType::All)
            m_bagTabs[tab].push_back(id);
    }
}
