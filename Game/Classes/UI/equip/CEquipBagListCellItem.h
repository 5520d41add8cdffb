#pragma once

#include "UI/common/FittedSprite.h"
#include "UI/framework/component/IBaseUIComponent.h"

#include <functional>

namespace engine {
class BitmapText;
class ImageView;
class Text;
class Widget;
} // namespace engine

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
    void onClickItem();

    int m_itemId = 0;
    int m_count = 0;
    std::function<void()> m_showMaterialFun;
    engine::Widget* m_pLayerBaglist_1 = nullptr;
    FittedSprite m_qualityFrame;
    engine::Widget* m_pLayerBaglist_2 = nullptr;
    FittedSprite m_icon;
    engine::Widget* m_pLayerBaglist_3 = nullptr;
    engine::BitmapText* m_pEffectText = nullptr;
    FittedSprite m_effect;
    engine::Text* m_pTextCount = nullptr;
    engine::ImageView* m_pImg_book = nullptr;
    engine::Widget* m_pLayerBaglistback = nullptr;
};
