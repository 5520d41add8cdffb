#pragma once

#include "UI/framework/TabBar.h"
#include "UI/framework/component/IBaseUIComponent.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "base/SSString.h"
#include "config/enums/AttributeNumber.h"
#include "config/enums/ItemShopType.h"

#include <array>

struct ItemShopInfo;

/// One shop entry of the resource purchase (and of the shop lists that reuse it): the item, its price and a button
/// that uses the items owned or buys more with gold.
class CBuyResourceTypeCell : public IBaseUIComponent {
public:
    static CBuyResourceTypeCell* createCell(ITEM_SHOP_TYPE type, unsigned index);
    void initData(int ownedCount);
    /// Where the count picked for a resource box is shown before it is used: the purchase dialog's amount.
    void setPreview(std::function<void(int64_t amount)> preview) { m_preview = std::move(preview); }

    int getShopId() const { return m_shopId; }
    int getItemId() const { return m_itemId; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    void onClickBuyItem();
    void useOwned(const ItemShopInfo& entry) const;
    void buyWithGold(const ItemShopInfo& entry) const;
    void setRefreshUiInfo();

    ITEM_SHOP_TYPE m_type = ITEM_SHOP_TYPE::Other;
    unsigned m_index = 0;
    int m_shopId = 0;
    int m_itemId = 0;
    int m_ownedCount = 0;
    std::function<void(int64_t)> m_preview;

    engine::Text* m_pTextName = nullptr;
    engine::Text* m_pTextPoints = nullptr;
    engine::Text* m_pBtnText = nullptr;
    engine::Text* m_pTextBuyUse = nullptr;
    engine::Node* m_pImageStar = nullptr;
    engine::Node* m_pNodeItem = nullptr;
};

/// Where the player goes when an operation lacks wood, food or iron: a tab per resource listing the shop entries
/// that give it, the player's gold and resources, and what the operation needs beside what the player has.
class CBuyResourceUI : public IUniqueDialog<CBuyResourceUI> {
public:
    struct ShowData {
        AttributeNumber attribute;
    };

    CBuyResourceUI();
    ~CBuyResourceUI() override;

    const char* getUIFilePath() const override { return "ui/shop_resources.csb"; }

    /// Only the first show chooses the tab.
    void handleCustomData(const ShowData& data) { m_kind = data.attribute; }
    void initData(const ShowData&) {}

    /// Shows what the player would have with `extra` more of the chosen resource; 0 shows the plain amount.
    void updateTempAttributeValue(long long extra);

    using IBaseDialog::onMainPlayerAttrChange;
    void onMainPlayerAttrChange(AttributeNumber attribute) override;

    void update(float dt) override;

    AttributeNumber getResourceKind() const { return m_kind; }

    /// One resource's tab.
    struct Tab {
        const char* button;
        const char* highlight;
        AttributeNumber resource;
        ITEM_SHOP_TYPE shopType;
        /// Its place among the fill flags.
        size_t index;
    };

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void initControls() override;

private:
    void selectTab(const Tab& tab);
    void dealClickShopLogic(ITEM_SHOP_TYPE type);
    void onItemDataChanged();
    void onClickBack();
    void goldChange();
    void reFreshUIData();
    void clearFills() { m_fills = {}; }
    void appendCell(ITEM_SHOP_TYPE type, unsigned index, int owned);

    AttributeNumber m_kind = AttributeNumber::Wood;
    ITEM_SHOP_TYPE m_shopType = ITEM_SHOP_TYPE::Wood;
    size_t m_entryCount = 0;
    size_t m_nextEntry = 0;
    bool m_resetPending = false;
    /// Which tab the per-frame fill is filling: wood, food, iron.
    std::array<bool, 3> m_fills{};

    engine::Text* m_pTextGoldnum = nullptr;
    engine::Text* m_pTextWood = nullptr;
    engine::Text* m_pTextFood = nullptr;
    engine::Text* m_pTextIron = nullptr;
    engine::Text* m_pTextSiliver = nullptr;
    engine::ListView* m_pListViewAll = nullptr;
    TabBar<Tab> m_tabs;
    engine::Node* m_pPanelNeed = nullptr;
    engine::Text* m_pTextNeedText = nullptr;
    engine::Text* m_pTextNow = nullptr;
    engine::Text* m_pTextNeed = nullptr;
    SSString m_goldFormat;
    SSString m_woodFormat;
    SSString m_foodFormat;
    SSString m_ironFormat;
    SSString m_silverFormat;
    SSString m_needFormat;
};

/// Whether the resource purchase and the shop lists offer an entry: when the player owns its item, or when it has a
/// price and the town hall is high enough.
bool isListedShopEntry(const ItemShopInfo& entry, int ownedCount, int hallLevel);
/// How many the player's gold buys. A price below 1 counts as 1, so that no entry divides by zero.
int64_t affordableCount(int64_t gold, int64_t price);
/// Shows a shop entry's price in `currency`, red while the player holds less of it, as long as the label lives.
void showShopPrice(engine::Node* label, AttributeNumber currency, int64_t price);
/// What `count` entries at `price` cost, in 64 bits.
int64_t shopCost(int count, int64_t price);
/// The text id of an amount that the player would hold beside the need, red when below it.
const char* currentAmountTextId(int64_t current, int64_t need);
