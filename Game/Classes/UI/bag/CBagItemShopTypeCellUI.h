#pragma once

#include "UI/bag/ShopEntryControls.h"
#include "UI/framework/component/IBaseUIComponent.h"
#include "config/enums/AttributeNumber.h"
#include "config/enums/ItemShopType.h"
#include "config/shop/CItemShopConfig.h"
#include "data/player/IUserListener.h"

#include <array>

/// A row of two shop entries, each with its icon, name, price and buy button. It serves the item shop (gold), the
/// dragon shop (dragon tokens) and the league shop (honour) alike, and carries their buying: how many the player
/// can afford, what a shortage says, the count dialog, the question before gold is spent, and the request.
class CBagItemShopTypeCellUI : public IBaseUIComponent, public IUserListener {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/bag_itemshop_cell.csb";

    CBagItemShopTypeCellUI();
    ~CBagItemShopTypeCellUI() override;

    static CBagItemShopTypeCellUI* createCell();
    /// Rows are counted from 1; the row shows entries 2 * row - 1 and 2 * row.
    void initData(ITEM_SHOP_TYPE shopType, unsigned row, AttributeNumber currency);

    void onClickItemFirst() { onClickItem(0); }
    void onClickItemSecond() { onClickItem(1); }
    void onClickBuyItemFirst() const { onClickBuy(0); }
    void onClickBuyItemSecond() const { onClickBuy(1); }
    void buyItemLogic(int shopId, int itemId) const;
    static void itemShopLogic(int shopId, int itemId);
    static void dragonShopLogic(int shopId, int itemId);
    static void leagueShopLogic(int shopId, int itemId);
    void goldChange();

    void onMainPlayerAttrChange(AttributeNumber attribute) override;

    ITEM_SHOP_TYPE getShopType() const { return m_shopType; }
    AttributeNumber getCurrency() const { return m_currency; }
    int getFirstItemId() const { return m_items[0]; }
    int getSecondItemId() const { return m_items[1]; }
    bool hasSecond() const { return m_hasSecond; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    /// The controls of one of the two entries.
    struct Entry : ShopEntryControls {
        engine::Node* dragonMark = nullptr;
        engine::Node* leagueMark = nullptr;
    };

    void fillEntry(size_t index);
    void onClickItem(size_t index);
    void onClickBuy(size_t index) const;

    ITEM_SHOP_TYPE m_shopType = ITEM_SHOP_TYPE::Other;
    AttributeNumber m_currency = AttributeNumber::Gold;
    unsigned m_row = 0;
    std::array<int, 2> m_items{};
    std::array<Entry, 2> m_controls{};
    std::array<ItemShopInfo, 2> m_entries{};
    bool m_hasSecond = true;
};
