#pragma once

#include "UI/framework/component/CellTemplate.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "base/SSString.h"

/// One of the token store's goods: its icon, quality, name and token price, and a buy button.
class CTokenItem : public CellTemplate<CTokenItem> {
public:
    /// Never null: a cell whose layout did not load is empty.
    static CTokenItem* createCell(int index, int itemId);

    /// Keeps the goods' place and item and fills the cell; returns 1.
    int initData(int index, int itemId);
    void initControls();
    void onClickBuy();
    const char* getUIFilePath() const { return "ui/trader_3_list_1.csb"; }
    const char* getFilePath() const override { return getUIFilePath(); }

    int getIndex() const { return m_index; }
    int getItemId() const { return m_itemId; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    int m_index = 0;
    int m_itemId = 0;
};

/// The token store: the player's tokens, the goods on offer with their prices, the cost of the next refresh and the
/// time until the store closes. The token store manager shows it again after a purchase or a refresh, and every show
/// rebuilds the goods from the manager's state.
class CTokenShopItemUI : public IUniqueDialog<CTokenShopItemUI> {
public:
    CTokenShopItemUI();
    ~CTokenShopItemUI() override;

    const char* getUIFilePath() const override { return "ui/trader_3.csb"; }

    void initData();
    void updateUIInfo();
    void setGoldNumDataText();
    void onClickResearch();
    void onClickItemExchange();
    void onClickBack();

    using IUniqueDialog::onMainPlayerAttrChange;
    void onMainPlayerAttrChange(AttributeNumber attribute) override;

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void initControls() override;

private:
    engine::Text* m_pTextGoldnum = nullptr;
    engine::Text* m_pTextGold = nullptr;
    engine::Text* m_pTextOff = nullptr;
    engine::Text* m_pTextOff_time = nullptr;
    engine::ListView* m_pListView = nullptr;
    SSString m_goldNumTextId;
    SSString m_goldTextId;
};
