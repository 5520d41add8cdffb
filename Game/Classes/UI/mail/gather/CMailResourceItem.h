#pragma once

#include "UI/common/item/BagListCellView.h"
#include "UI/framework/component/IBaseUIComponent.h"
#include "config/text/TextInfo.h"

/// One thing that a gathering march brought back: a resource or the heroes' experience by its icon, or an item.
class CMailResourceItem : public IBaseUIComponent {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/mail_resource_cell1.csb";

    /// Without a layout: one of the two fills loads it.
    static CMailResourceItem* create();

    /// A null icon or name leaves that part as laid out.
    void initUI(const char* iconPath, const char* name, int count);
    void initUIByItem(int itemId, int count);

protected:
    void bindController(const Finder& find, const BindByName&, const BindByPtr&) override;

private:
    TextInfo m_text;
    engine::Text* m_pTextItemname = nullptr;
    engine::Text* m_pTextItemnum = nullptr;
    engine::Sprite* m_pSprite = nullptr;
    engine::ImageView* m_pIconResource = nullptr;
    /// An item's icon; its touch area holds it.
    BagListCellView m_item;
};
