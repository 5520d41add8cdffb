#pragma once

#include "UI/framework/TabBar.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "base/SSString.h"
#include "config/enums/AttributeNumber.h"
#include "config/enums/ItemShopType.h"

/// The item shop on its own, paid in gold: the hot entries and four shops on tabs, with the player's gold.
class CBagItemShopUI : public IUniqueDialog<CBagItemShopUI> {
public:
    CBagItemShopUI();
    ~CBagItemShopUI() override;

    const char* getUIFilePath() const override { return "ui/bag_itemshop.csb"; }

    /// Rebuilds the list for one shop type; Hot lists the hot entries.
    void createItemShopCell(ITEM_SHOP_TYPE type);

    void onClickHotSell() { showTab(ITEM_SHOP_TYPE::Hot); }
    void onClickResource() { showTab(ITEM_SHOP_TYPE::Resource); }
    void onClickFight() { showTab(ITEM_SHOP_TYPE::War); }
    void onClickBuff() { showTab(ITEM_SHOP_TYPE::Buff); }
    void onClickOther() { showTab(ITEM_SHOP_TYPE::Other); }

    using IBaseDialog::onMainPlayerAttrChange;
    void onMainPlayerAttrChange(AttributeNumber attribute) override;

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void initControls() override;

private:
    struct Tab {
        const char* button;
        const char* highlight;
        ITEM_SHOP_TYPE type;
    };

    void showTab(ITEM_SHOP_TYPE type);
    void showGold();

    engine::ListView* m_pListViewItemshopcell = nullptr;
    TabBar<Tab> m_tabs;
    engine::Text* m_pTextGoldnum = nullptr;
    SSString m_goldFormat;
};
