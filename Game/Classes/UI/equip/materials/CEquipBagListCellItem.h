#pragma once

#include "UI/common/item/BagListCellView.h"
#include "UI/framework/component/IBaseUIComponent.h"

#include <functional>

/// A material or scroll icon for the equipment dialogs: its held or needed count, shown or not, and a tap that runs
/// the owner's action or else opens the item's information.
class CEquipBagListCellItem : public IBaseUIComponent {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/baglist.csb";

    static CEquipBagListCellItem* createCell();

    void initData(int itemId, int count, bool showCount);
    /// Replaces an earlier action.
    void setShowMaterialFun(std::function<void()> action) { m_showMaterialFun = std::move(action); }
    void setHideQualityIcon();

    int getItemId() const { return m_itemId; }
    int getCount() const { return m_count; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    int m_itemId = 0;
    int m_count = 0;
    std::function<void()> m_showMaterialFun;
    BagListCellView m_view;
};
