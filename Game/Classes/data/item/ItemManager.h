#pragma once

#include "app/logic/IGameLogicListener.h"
#include "base/CallbackList.h"
#include "data/Manager.h"
#include "data/item/ClientItem.h"

#include <array>
#include <map>
#include <vector>

struct CMSG_ITEM_INFO;
struct CMSG_ITEM_USE_RESULT;

/// The player's items. Every item of the table has a record, with count 0 when it is not owned, and a record keeps
/// its address for the whole run. Only the server changes a count.
///
/// "First" means by storage, then by id.
class ItemManager : public Manager<ItemManager>, public IGameReloaded, public IGameLogicListener {
public:
    using Storage = std::map<int, ClientItem>;
    /// The storage and the id of each item that a message has named, pairwise.
    using ItemCallback = std::function<void(const std::vector<int>& storages, const std::vector<int>& itemIds)>;

    /// Null only for an id that the table lacks.
    const ClientItem* getItemByID(int id) const;
    int getItemCount(int id) const;
    bool isHaveItem(int id) const { return getItemCount(id) > 0; }
    /// Whether any of them is owned.
    bool isHaveItem(const std::vector<int>& ids) const;

    /// These are null for a storage that does not exist.
    const ClientItem* getItemByStorageTypeAndID(int storage, int id) const;
    const Storage* getItemListByStorage(int storage) const;
    /// The owned items, in display order.
    const std::vector<int>* getItemIDListByStorage(int storage) const;
    /// The same for a tab of the bag; null for a tab without a list.
    const std::vector<int>* getItemIDListItemUseType(ItemUseType tab) const;
    /// Every record whose count is not 0, by id.
    std::map<int, const ClientItem*> getHaveCountItem() const;

    /// The ids of the owned items of a type.
    std::vector<int> getItemByType(ItemType type) const;
    /// The first owned one, or null.
    const ClientItem* getItemByTypeAndFun(ItemType type, ItemFunctionType function) const;
    /// These set `id` to the first owned such item, or to 0.
    bool haveItemByItemType(ItemType type, int& id) const;
    bool haveChangedNameItem(int& id) const;
    bool haveMoveCityCrossServerItem() const { return getMoveCityCrossServerItem() != nullptr; }
    const ClientItem* getMoveCityCrossServerItem() const;
    int getFreeDrawItemCountOne() const { return countFunctionItems(ItemFunctionType::DrawOneHero); }
    int getFreeDrawItemCountTen() const { return countFunctionItems(ItemFunctionType::DrawTenHeroes); }

    /// The callback hears every item list the server sends (and each batch of a reload), an empty one too; a use
    /// result, which changes no count, calls none. Replaces the owner's earlier callback.
    void bindItemUseResultCallback(const CallbackOwner* owner, ItemCallback callback);
    void unBindCallback(const CallbackOwner* owner) { m_callbacks.unbind(owner); }

    /// Sets every count to 0.
    void OnGameReloaded() override;
    /// Sets every count to 0, as `OnGameReloaded` does. The manager never adds itself to the game logic's listeners,
    /// so a quick reconnect keeps the bag as it was: this runs only for code that registers the manager itself.
    void onQuickLogin() override { OnGameReloaded(); }

private:
    void init() override;

    void onCmsgItemInfo(const CMSG_ITEM_INFO& message);
    void onCmsgItemUseResult(const CMSG_ITEM_USE_RESULT& message);

    /// Returns the record, or null for an item that no storage takes.
    const ClientItem* insertAnItem(int id, int count);
    void sortItemID();
    void _onPropBagDataChanged();
    std::vector<const ClientItem*> ownedOfType(ItemType type) const;
    int countFunctionItems(ItemFunctionType function) const;

    std::array<Storage, kItemStorageCount> m_storages;
    std::array<std::vector<int>, kItemStorageCount> m_sortedIds;
    std::map<ItemUseType, std::vector<int>> m_bagTabs;
    CallbackList<const std::vector<int>&, const std::vector<int>&> m_callbacks;
};
