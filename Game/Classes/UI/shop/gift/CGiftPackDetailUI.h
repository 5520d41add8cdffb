#pragma once

#include "UI/framework/TabBar.h"
#include "UI/framework/dialog/IUniqueDialog.h"

#include <map>
#include <string>
#include <vector>

/// The packs of one gift pack category, a tab for each of up to five that wait for no payment: the selected pack's
/// gold, bonus, limit, countdown, prices and rewards, and its buy button. A monthly card shows its own gold and the
/// days left instead. It closes itself once the category is gone or no pack is left to buy, and on closing brings
/// back the shop if offers remain. The gift pack manager rebuilds it whenever its offers change.
///
///     CGiftPackDetailUI::showUI(false, {.categoryId = 2});
class CGiftPackDetailUI : public IUniqueDialog<CGiftPackDetailUI> {
public:
    struct ShowData {
        int categoryId = 0;
    };

    static constexpr int kTabCount = 5;

    /// Chooses the layout by the category's display row; none for a row that names neither.
    void handleCustomData(const ShowData& data);
    const char* getUIFilePath() const override { return m_layout.c_str(); }
    void initData(const ShowData& data);

    void refeshUI() { initControls(); }
    void clickBtn(int tabIndex);
    void clickBuy();
    void initList();

    uint32_t getCurrentPack() const { return m_packId; }
    /// The packs that the tabs show, by tab.
    std::vector<uint32_t> getTabPacks() const;

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void initControls() override;
    void onClose() override;

private:
    struct TabEntry {
        uint32_t packId = 0;
        int index = 0;
        engine::Button* button = nullptr;
        engine::Text* price = nullptr;
        engine::Node* selection = nullptr;
    };

    void showMonthCard(const struct GiftPackConfigInfo& row);

    std::string m_layout;
    uint32_t m_categoryId = 0;
    uint32_t m_packId = 0;
    int m_tabsShown = 0;
    std::vector<engine::Button*> m_tabButtons;
    std::vector<engine::Text*> m_tabPrices;
    std::vector<engine::Node*> m_tabSelections;
    std::map<int, TabEntry> m_tabs;
    /// The tabs' places; which pack a place shows is in `m_tabs`.
    struct TabPlace {
        const char* button;
        const char* highlight;
        int index;
    };
    TabBar<TabPlace> m_tabBar;

    engine::Text* m_pTextTitle = nullptr;
    engine::Text* m_pTextTime = nullptr;
    engine::Node* m_pTextGold = nullptr;
    engine::Node* m_pTextGiftgold = nullptr;
    engine::Node* m_pTextGiftratio = nullptr;
    engine::Text* m_pTextLimit = nullptr;
    engine::Text* m_pTextInfo_gift = nullptr;
    engine::Text* m_pTextBe = nullptr;
    engine::Text* m_pTextAf = nullptr;
    engine::Node* m_pImagearrow = nullptr;
    engine::Text* m_pTextNoprice = nullptr;
    engine::Node* m_pImageIconTime = nullptr;
    engine::Text* m_pTextTime2 = nullptr;
    engine::ListView* m_pListViewAll = nullptr;
    engine::ImageView* m_pImageIcon = nullptr;
    engine::ImageView* m_pImageBg = nullptr;
    engine::Node* m_pPanelTime = nullptr;
    engine::Text* m_pTextMonth = nullptr;
    engine::Button* m_pButtonCost = nullptr;
};
