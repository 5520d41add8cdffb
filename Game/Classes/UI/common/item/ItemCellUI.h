#pragma once

#include "UI/common/FittedSprite.h"
#include "UI/common/item/IbaseBagList.h"
#include "base/SSString.h"

struct RewardThing64;

/// The item icon of the bag, the shops, the reward lists and the item pop-ups: picture, quality frame, owned count,
/// an optional badge and a selection frame. A tap opens the item's information unless the holder set a handler.
/// It can also show a player attribute (`setAttrID`); it then holds minus the attribute's id.
class ItemCellUI : public IbaseBagList {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/baglist.csb";
    static constexpr int kNoItem = -1;

    /// A reset icon, for the caller to add to a node.
    static ItemCellUI* createItemCell();

    /// No item, no handler, and everything but the pictures hidden.
    void reset();

    void setItemID(int id) override;
    /// A count below 1 hides the count.
    void setItemCount(int count) override;
    void setClickedFun(ClickHandler handler) override { m_onClick = std::move(handler); }
    std::string getName() override;

    void hideItemCount();
    void setSelected(bool selected);
    void activeClickZoom(bool zoom);
    /// The effect of a used item: the icon itself does not change, and `done` runs at once.
    void activeUsedAction(const std::function<void()>& done);

    void setAttrID(int attribute, int64_t count);
    /// Kind 2 an item, kind 1 an attribute; other kinds change nothing.
    void setReward(const RewardThing64& reward);

    int getItemID() const { return m_itemId; }
    /// What holders add to their own nodes.
    engine::Node* getDisplayNode() const { return m_displayNode; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    void onIconTapped();
    void hideAll();
    /// Shows the count, grouped, in the layout's format.
    void showCount(int64_t count);

    engine::Node* m_displayNode = nullptr;
    engine::Widget* m_pLayerBaglist_1 = nullptr;
    FittedSprite m_qualityFrame;
    engine::Widget* m_pLayerBaglist_2 = nullptr;
    FittedSprite m_icon;
    engine::ImageView* m_pImg_book = nullptr;
    engine::Widget* m_pLayerBaglist_3 = nullptr;
    engine::Text* m_pTextCount = nullptr;
    engine::BitmapText* m_pEffectText = nullptr;
    FittedSprite m_effect;
    engine::Button* m_pLayerBaglistback = nullptr;
    SSString m_countFormat;
    int m_itemId = kNoItem;
    ClickHandler m_onClick;
};

/// The attribute (resource) icon: the attribute's picture with an amount. A tap shows what the attribute is, unless
/// the holder set a handler, which is then called with 0.
class CBagListAttribute : public IbaseBagList {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/baglist_0.csb";

    static CBagListAttribute* createCell();

    void setItemID(int attribute) override;
    void setItemCount(int count) override;
    void setClickedFun(ClickHandler handler) override { m_onClick = std::move(handler); }
    std::string getName() override;

    int getAttributeID() const { return m_attribute; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    void onIconTapped();

    FittedSprite m_picture;
    engine::Text* m_pTextCount = nullptr;
    engine::Button* m_pLayerBaglistback = nullptr;
    SSString m_countFormat;
    ClickHandler m_onClick;
    int m_attribute = 0;
};
