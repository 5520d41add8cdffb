#pragma once

#include "Engine/widgets/TableView.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "UI/hero/growth/ItemFeedGrid.h"
#include "data/hero/HeroDataManager.h"
#include "data/item/ItemManager.h"
#include "net/MessageSubject.h"

#include <string>
#include <vector>

/// What the two dialogs `T` that feed items to a hero share: the grid of item cells as the table's rows, the
/// selection of picks, the tutorial's look-up of a cell by "idx/<slot>/<control>", putting picks back, and starting
/// over when an item of the grid is used up. How a pick is judged and what it previews is each dialog's own:
/// `T` supplies `_initializeItemList`, `onAddItemClicked` and `_showChanged`.
template <class T>
class ItemFeedDialog : public IUniqueDialog<T>, public engine::TableViewDataSource {
public:
    static constexpr int TABLE_CELL_TOUCH_PANL_TAG = 1024;

    enum class ChangedType { Added = 0, Reduced = 1 };

    bool getWidgetAsync(const std::string& name, const IBaseDialog::WidgetCallback& callback) override
    {
        if (!name.starts_with("idx/"))
            return IBaseDialog::getWidgetAsync(name, callback);
        engine::Widget* const found = m_grid.showInCell(name);
        if (found && callback)
            callback(found);
        return found != nullptr;
    }

    bool onLessItemClicked(int itemId, int count)
    {
        if (!reducePick(m_selection, itemId, count))
            return false;
        self()._showChanged(ChangedType::Reduced);
        return true;
    }

    /// Counts that merely drop change nothing here: each cell redraws itself.
    void onItemDataChanged(const std::vector<int>&, const std::vector<int>& itemIds)
    {
        if (!m_grid.anyUsedUp(itemIds))
            return;
        self()._initializeItemList();
        m_selection.clear();
        m_grid.reloadInPlace();
        safeVisible(m_emptyHint, m_grid.itemIds().empty());
    }

    int numberOfCellsInTableView(engine::TableView*) override { return m_grid.rows(); }
    engine::Size tableCellSizeForIndex(engine::TableView*, int) override { return m_grid.rowSize(); }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override
    {
        return m_grid.fillRow(
            table, index, m_heroId, m_selection,
            [this](int itemId, int& count) { return self().onAddItemClicked(itemId, count); },
            [this](int itemId, int count) { return onLessItemClicked(itemId, count); });
    }

    const ItemFeedGrid& grid() const { return m_grid; }
    const ItemFeedGrid::Selection& selection() const { return m_selection; }
    GrowthPoint preview() const { return m_preview; }

protected:
    void listenToChanges()
    {
        ItemManager::singleton()->bindItemUseResultCallback(
            this, [this](const std::vector<int>& storages, const std::vector<int>& itemIds) {
                onItemDataChanged(storages, itemIds);
            });
        HeroDataManager::singleton()->registerHeroDataChangedCallback(
            this, [this](const HeroDataManager::HeroIds& heroIds) { self().onHeroDataChanged(heroIds); });
    }
    void onClose() override
    {
        ItemManager::singleton()->unBindCallback(this);
        HeroDataManager::singleton()->unregisterHeroDataChangedCallback(this);
    }
    /// Measures a cell for the grid's columns, then lists the items.
    void buildGrid()
    {
        m_grid.measure();
        self()._initializeItemList();
        m_grid.reload();
    }
    /// Sends the picks, those trimmed to nothing too; the hero's next update is the answer, and plays the effect.
    template <class Request>
    void sendSelection()
    {
        if (m_selection.empty())
            return;
        Request request;
        request.heroId = m_heroId;
        for (const auto& [itemId, count] : m_selection)
            request.items.push_back({.itemId = itemId, .count = count});
        sendMessage(request);
        m_selection.clear();
        m_effectPending = true;
    }

    ItemFeedGrid m_grid;
    /// Shown while the grid has no slots at all.
    engine::Node* m_emptyHint = nullptr;
    int m_heroId = 0;
    ItemFeedGrid::Selection m_selection;
    GrowthPoint m_preview;
    bool m_effectPending = false;
    /// The level and experience when the dialog last drew from the hero's record.
    GrowthPoint m_shown;

private:
    T& self() { return static_cast<T&>(*this); }
};
