#pragma once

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
    engine::Widget* m_pLayerBaglist_1 = nullptr;
    engine::Sprite* m_pBagBack = nullptr;
    engine::Widget* m_pLayerBaglist_2 = nullptr;
    engine::Sprite* m_pBagPicture = nullptr;
    engine::Widget* m_pLayerBaglist_3 = nullptr;
    engine::BitmapText* m_pEffectText = nullptr;
    engine::Sprite* m_pimgEffect = nullptr;
    engine::Text* m_pTextCount = nullptr;
    engine::Widget* m_pLayerBaglistback = nullptr;
};
