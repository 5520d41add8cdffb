#pragma once

#include "UI/bag/PropBag.h"
#include "UI/framework/TabBar.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "config/enums/AttributeNumber.h"
#include "config/enums/ItemShopType.h"

#include <array>
#include <optional>

enum class BagShopType : int32_t { Bag = 1, ItemShop = 2, DragonShop = 3, LeagueShop = 4 };

/// The bag and three shops on four tabs, each with four sub-tabs: the bag's grid of items, and the item shop (gold),
/// the dragon shop (dragon tokens) and the league shop (honour), whose rows are added one a frame. A line shows the
/// currency of the open tab, and a panel advertises the gift pack on offer.
///
///     AllBagShopUI::showUI();                                  // the bag, first sub-tab
///     AllBagShopUI::showUI(false, {.tab = BagShopType::DragonShop});
class AllBagShopUI : public IUniqueDialog<AllBagShopUI> {
public:
    static constexpr const char* SB_CSB_BAG_SHOP_FILE = "ui/bag.csb";

    AllBagShopUI();
    ~AllBagShopUI() override;

    struct ShowData {
        BagShopType tab = BagShopType::Bag;
    };

    const char* getUIFilePath() const override { return SB_CSB_BAG_SHOP_FILE; }

    using IUniqueDialog::initData;
    /// Turns to the asked tab; the bag is where every show starts.
    void initData(const ShowData& data);

    void onClickBag();
    void onClickBagShop();
    void onClickDragonShop();
    void onClickLeagueShop();
    void onClickSubTypeFirst() { selectSubType(0); }
    void onClickSubTypeSecond() { selectSubType(1); }
    void onClickSubTypeThird() { selectSubType(2); }
    void onClickSubTypeFourth() { selectSubType(3); }
    void onClickGiftPack();

    using IBaseDialog::onMainPlayerAttrChange;
    void onMainPlayerAttrChange(AttributeNumber attribute) override { changeGold(attribute); }
    void changeGold(AttributeNumber attribute);

    void update(float dt) override;
    /// Fills a shop list at once, rows numbered from 1, in place of the row a frame.
    void createShopCell(ITEM_SHOP_TYPE type, AttributeNumber currency);
    bool getWidgetAsync(const std::string& name, const WidgetCallback& callback) override;

    BagShopType getMainTab() const { return m_mainTab; }
    int getSubTab() const { return m_subTab; }
    PropBag& getBag() { return m_bag; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void initControls() override;

private:
    void selectMainTab(BagShopType tab);
    void selectSubType(int subTab);
    void fillGiftPack();
    void dealWithListLogic(ITEM_SHOP_TYPE type, AttributeNumber currency);
    /// The bag's grid on the bag tab, the shop list on the others.
    void clickLogic(BagShopType tab);
    /// The upper tabs choose the bag or a shop, the lower ones a part of it.
    struct MainTab {
        const char* button;
        const char* highlight;
        BagShopType tab;
    };
    struct SubTab {
        const char* button;
        const char* highlight;
        int subTab;
    };

    void hightLightLogic(BagShopType tab);
    void goldImageLogic(BagShopType tab);
    /// Marks sub-tab `number`, counted from 1.
    void subTypeLogic(int number);
    void createItemCell(int filter);

    engine::Text* m_pTextGold = nullptr;
    engine::Text* m_pTextChatText = nullptr;
    TabBar<MainTab> m_mainTabs;
    TabBar<SubTab> m_subTabs;
    std::array<engine::Text*, 4> m_subLabels{};
    std::array<engine::Text*, 4> m_tabLabels{};
    engine::Node* m_pLeagueGold = nullptr;
    engine::Node* m_pDragonGold = nullptr;
    engine::Text* m_pTextName = nullptr;
    engine::Text* m_pTextTime = nullptr;
    engine::Text* m_pTextExtra = nullptr;
    engine::Text* m_pTextTratio = nullptr;
    engine::ImageView* m_pImage22 = nullptr;
    engine::Node* m_pPanelRes = nullptr;
    engine::ListView* m_pListViewMall = nullptr;

    PropBag m_bag;
    BagShopType m_mainTab = BagShopType::Bag;
    int m_subTab = 0;
    /// The shop whose rows are still to be added; only the open shop's rows ever are.
    std::optional<BagShopType> m_pendingShop;
    bool m_clearPending = false;
    unsigned m_nextRow = 1;
    unsigned m_rowCount = 0;
};

/// The shop type of a shop tab's sub-tab (0 to 3); Other for the bag.
ITEM_SHOP_TYPE bagShopType(BagShopType tab, int subTab);
/// The currency that a tab shows and its shop is paid in.
AttributeNumber bagShopCurrency(BagShopType tab);
/// Rows of two entries that a shop type's entries on show take.
unsigned bagShopRows(ITEM_SHOP_TYPE type);
