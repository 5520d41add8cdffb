#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"

#include <string>

/// The gift pack shop. Its header recommends the first offer of the shop's order with a large picture, and a cell
/// below offers each other category's first pack; the offer of category 1 sits in a place of its own. Tapping the
/// header or a cell's details opens the offer's packs; a button opens the payment support page. The gift pack
/// manager rebuilds it whenever its offers change.
///
///     CGiftPackUI::showUI(false);
class CGiftPackUI : public IUniqueDialog<CGiftPackUI> {
public:
    /// The holder of category 1's cell keeps it under this tag.
    static constexpr int kFirstCategoryCellTag = 102'400;

    const char* getUIFilePath() const override { return "ui/gift_shop.csb"; }

    void initList();
    void initTitleImage(unsigned categoryId);
    /// Rebuilds the list from the gift pack manager.
    void refeshUI() { initList(); }
    /// Opens the payment support page in the device's browser.
    void onBtnLc();
    /// Buys the recommended offer's first pack, as its cell's button would.
    void onBuyHeaderPack();

    unsigned getHeaderCategory() const { return m_headerCategory; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void initControls() override;

private:
    engine::ListView* m_pListViewAll = nullptr;
    engine::Text* m_pTextName = nullptr;
    engine::Text* m_pTextTime = nullptr;
    engine::ImageView* m_pImageBg = nullptr;
    engine::Node* m_pTextGold = nullptr;
    engine::Node* m_pTextGoldNum = nullptr;
    engine::Node* m_pTextTratio = nullptr;
    engine::Text* m_pTextHot_cost = nullptr;
    engine::Node* m_pButtonHot = nullptr;
    engine::Text* m_pTextBe = nullptr;
    engine::Text* m_pTextAf = nullptr;
    engine::Node* m_pImagearrow = nullptr;
    engine::Text* m_pTextNoprice = nullptr;
    engine::Node* m_pTextExtra = nullptr;
    engine::Node* m_pNodeCell = nullptr;
    unsigned m_headerCategory = 0;
};

/// The payment support address with the player's values put into its placeholders, each percent-encoded; empty
/// without a pattern or a player.
std::string giftPackSupportAddress(const std::string& pattern);
