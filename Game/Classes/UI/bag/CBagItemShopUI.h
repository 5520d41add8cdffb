#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"
#include "base/SSString.h"
#include "config/enums/AttributeNumber.h"
#include "config/enums/ItemShopType.h"

#include <array>

/// The item shop on its own, paid in gold: the hot entries and four shops on tabs, with the player's gold.
class CBagItemShopUI : public IUniqueDialog<CBagItemShopUI> {
public:
    CBagItemShopUI();
    ~CBagItemShopUI() override;

    const char* getUIFilePath() const override { return "ui/bag_itemshop.csb"; }

    /// Rebuilds the list for one shop type; Hot lists the hot entries.
    void createItemShopCell(ITEM_SHOP_TYPE type);

    void onClickHotSell();
    void onClickResource() { showTab(ITEM_SHOP_TYPE::Resource, 0); }
    void onClickFight() { showTab(ITEM_SHOP_TYPE::War, 1); }
    void onClickBuff() { showTab(ITEM_SHOP_TYPE::Buff, 2); }
    void onClickOther() { showTab(ITEM_SHOP_TYPE::Other, 3); }

    using IBaseDialog::onMainPlayerAttrChange;
    void onMainPlayerAttrChange(AttributeNumber attribute) override;

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void initControls() override;

private:
    void showTab(ITEM_SHOP_TYPE type, size_t highlight);
    void showGold();

    engine::ListView* m_pListViewItemshopcell = nullptr;
    std::array<engine::Node*, 4> m_highlights{};
    engine::Text* m_pTextGoldnum = nullptr;
    SSString m_goldFormat;
};
