#pragma once

#include "UI/bag/ShopEntryControls.h"
#include "UI/framework/TabBar.h"
#include "UI/framework/component/IBaseUIComponent.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "base/SSString.h"
#include "config/enums/ItemShopType.h"
#include "data/player/IUserListener.h"

#include <array>

/// The 1-based entry numbers that a 1-based row of two shows.
void calculateDragonIndex(unsigned cell, unsigned& first, unsigned& second);
/// Rows of two that a shop type's entries on show take.
unsigned calculateDragonCellAmount(ITEM_SHOP_TYPE type);

/// A row of the dragon shop: two entries with icon, name and price in tokens, and a buy button each.
class CDragonShopCellUI : public IBaseUIComponent, public IUserListener {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/dragon_shop_cell.csb";

    CDragonShopCellUI();
    ~CDragonShopCellUI() override;

    static CDragonShopCellUI* createCell();
    void initData(ITEM_SHOP_TYPE type, unsigned cell);

    void onClickItemFirtst() { showItem(0); }
    void onClickItemSecond() { showItem(1); }
    void onClickBuyItemFirst(int shopId, int itemId) { buyItemLogic(shopId, itemId); }
    void onClickBuyItemSecond(int shopId, int itemId) { buyItemLogic(shopId, itemId); }
    static void buyItemLogic(int shopId, int itemId);

    void onMainPlayerAttrChange(AttributeNumber attribute) override;

    int getItemId(size_t side) const { return side < 2 ? m_items[side] : 0; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    struct Side : ShopEntryControls {
        engine::Text* value = nullptr;
        SSString valueFormat;
    };

    void fillSide(size_t side, int shopId, int itemId, int64_t price, int64_t goods);
    void showItem(size_t side);

    ITEM_SHOP_TYPE m_type = ITEM_SHOP_TYPE::DragonTab1;
    unsigned m_cell = 0;
    std::array<int, 2> m_items{};
    std::array<int, 2> m_shopIds{};
    std::array<Side, 2> m_sides{};
};

/// The dragon shop on its own: four tabs of entries sold for dragon tokens, two to a row, and the player's tokens.
/// Nothing in the game opens it: the bag's dragon tab sells the same entries the same way.
class CDragonShopUI : public IUniqueDialog<CDragonShopUI> {
public:
    CDragonShopUI();
    ~CDragonShopUI() override;

    const char* getUIFilePath() const override { return "ui/dragon_shop.csb"; }

    void onClickDragonFirst() { showTab(0); }
    void onClickDragonSecond() { showTab(1); }
    void onClickDragonThird() { showTab(2); }
    void onClickDragonFourth() { showTab(3); }
    void createItemShopCell(ITEM_SHOP_TYPE type);
    void buySuccessBack();

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void initControls() override;

private:
    struct Tab {
        const char* button;
        const char* highlight;
        ITEM_SHOP_TYPE type;
    };

    void showTab(size_t tab);

    TabBar<Tab> m_tabs;
    engine::Text* m_pTextTokennum = nullptr;
    engine::ListView* m_pListViewAll = nullptr;
    SSString m_tokenTextId;
};
