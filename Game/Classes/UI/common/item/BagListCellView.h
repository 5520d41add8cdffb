#pragma once

#include "UI/common/FittedSprite.h"
#include "UI/framework/reader/Binding.h"

#include <functional>

namespace engine {
class BitmapText;
class ImageView;
class Text;
class Widget;
} // namespace engine
struct ClientItem;
struct ItemCfgInfo;

/// The controls of the item icon layout "ui/baglist.csb", as the cells that show an item with it share them: quality
/// frame, icon, badge, count and scroll mark. Which count a cell shows, and what a tap does, stays with the cell.
/// Layouts that hold the same icon within a line of their own bind only its frame, icon, badge and touch area.
class BagListCellView {
public:
    /// Hides the third layer, which none of the cells shows.
    void bind(const Finder& find);
    /// The icon without the count and the scroll mark; also hides the third layer.
    void bindIcon(const Finder& find);

    /// Pictures the item of a table row; `item` gives the scroll mark.
    void showRow(const ItemCfgInfo& row, const ClientItem* item);
    /// Pictures a table item, whatever is held of it: a record is enough. Without one the frame, icon and badge are
    /// hidden and the count is left as it was. Answers whether there was a record.
    bool showItem(int itemId);
    /// Hides the frame, icon and badge.
    void showNothing() const;
    void hideQualityIcon() const { m_qualityFrame.setVisible(false); }

    engine::Text* count() const { return m_pTextCount; }
    engine::Node* icon() const;
    engine::Widget* touchArea() const { return m_pLayerBaglistback; }

private:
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

/// A tap on an item cell: the owner's action when one is set, else the item's information beside the cell.
void tapItemCell(const std::function<void()>& action, int itemId, engine::Widget* anchor);
