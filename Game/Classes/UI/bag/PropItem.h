#pragma once

#include "UI/framework/component/CellTemplate.h"

#include <functional>
#include <vector>

class ItemCellUI;

/// One row of the bag's grid: as many item icons as the row's layout holds, each tap handed on with the row's index.
class PropItem : public CellTemplate<PropItem> {
public:
    using ClickCallback = std::function<void(int row, int itemId)>;

    /// Icons per row, as the row layout says; never below 1, so that the grid can divide by it.
    static int PropCellItemMaxCount;

    bool initialize() override;
    const char* getFilePath() const override { return "ui/baglistback.csb"; }

    void bindItemClickedCallback(const void* owner, ClickCallback callback);
    void setCellIndex(int row) { m_row = row; }
    int getCellIndex() const { return m_row; }
    /// Shows the ids, the one selected framed (-1 for none), and hands back the row's previous ids in `ids`.
    void setItemIndex(std::vector<int>& ids, int selectedId);
    /// The used-item effect of a column; `done` runs at once.
    void activeItemCellUsedAction(int column, const std::function<void()>& done);

    const std::vector<ItemCellUI*>& getIcons() const { return m_icons; }
    const std::vector<int>& getItemIds() const { return m_itemIds; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    void onItemCellClicked(int itemId);

    const void* m_owner = nullptr;
    ClickCallback m_onClicked;
    int m_row = -1;
    std::vector<int> m_itemIds;
    std::vector<ItemCellUI*> m_icons;
    std::vector<engine::Node*> m_holders;
};
