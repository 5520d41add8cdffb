#pragma once

#include "UI/common/item/BagListCellView.h"
#include "UI/framework/component/IBaseUIComponent.h"
#include "base/SSString.h"

#include <string>

/// An item icon for lists in which the player picks how many of an owned item to hand in: its count shows what is
/// owned, or what is chosen of it. The cell keeps no item of its own; its row answers the touches.
class CExchangeBagListCellItem : public IBaseUIComponent {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/baglist.csb";
    static constexpr int kClickEffect = 1064;

    static CExchangeBagListCellItem* createCell();

    void initData(const ItemCfgInfo& row);
    /// Nothing chosen shows the owned count in the layout's own words; else `textId` with the chosen and owned counts.
    void setMineItemNum(unsigned chosen, unsigned owned, const std::string& textId);
    void showClickEffect();

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    BagListCellView m_view;
    SSString m_countTextId;
};
