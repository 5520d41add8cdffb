#pragma once

#include "UI/common/item/BagListCellView.h"
#include "UI/framework/component/IBaseUIComponent.h"

/// An item's icon in its quality frame, with its corner mark; a tap shows what the item is. It shows no count.
class ItemImage : public IBaseUIComponent {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/baglist.csb";

    /// Without a layout.
    static ItemImage* create();
    /// With its layout, centred on its position, and filled when the id is not 0.
    static ItemImage* create(int itemId);

    void initUI(int itemId, int count);

protected:
    void bindController(const Finder& find, const BindByName&, const BindByPtr&) override;

private:
    BagListCellView m_icon;
};
