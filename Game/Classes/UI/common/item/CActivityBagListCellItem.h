#pragma once

#include "UI/common/item/BagListCellView.h"
#include "UI/common/item/IbaseBagList.h"

/// An item icon with a given count, for rewards and costs rather than the bag: the count shown is the one given, not
/// the one owned. A tap opens the item's information, or runs the holder's own action.
class CActivityBagListCellItem : public IbaseBagList {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/baglist.csb";

    static CActivityBagListCellItem* createCell();

    /// A count below 1 is not shown.
    void initData(int itemId, int count);
    /// Runs in place of the item's information on a tap.
    void setShowMaterialFun(std::function<void()> action) { m_showMaterialFun = std::move(action); }
    void setHideQualityIcon();

    // The holder sets the item through initData: these three do nothing.
    void setItemID(int) override {}
    void setItemCount(int) override {}
    void setClickedFun(ClickHandler) override {}
    std::string getName() override;

    int getItemId() const { return m_itemId; }
    int getItemCount() const { return m_itemCount; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    int m_itemId = 0;
    int m_itemCount = 0;
    std::function<void()> m_showMaterialFun;
    BagListCellView m_view;
};
