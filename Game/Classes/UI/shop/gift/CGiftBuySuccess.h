#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"
#include "data/shop/CGiftPackManager.h"

#include <string>

/// A gift pack with its gold, bonus, price and rewards: either a delivered purchase, with a thank-you text, or an
/// offer that pops up, with a buy button. Results queue behind an open one in the gift pack manager, and each close
/// shows the next.
///
///     CGiftBuySuccess::showUI(false, {.type = GiftBuySuccessType::Offer, .info = offer});
class CGiftBuySuccess : public IUniqueDialog<CGiftBuySuccess> {
public:
    using ShowData = CGiftBuySuccessData;

    const char* getUIFilePath() const override { return m_layout.c_str(); }
    /// Chooses the layout by the category's display row.
    void handleCustomData(const ShowData& data);
    void initData(const ShowData& data);

    void refreshUI();
    void initList();
    void onClickBtn();
    void setType(GiftBuySuccessType type);

    const CGiftBuySuccessData& getData() const { return m_data; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void onClose() override;

private:
    std::string m_layout = "ui/gift_shop_buy.csb";
    CGiftBuySuccessData m_data;

    engine::Text* m_pTextTitle = nullptr;
    engine::Text* m_pTextTime = nullptr;
    engine::Node* m_pBitmapFontLabelNum = nullptr;
    engine::Node* m_pTextGold = nullptr;
    engine::Node* m_pTextGiftgold = nullptr;
    engine::Text* m_pTextBe = nullptr;
    engine::Text* m_pTextAf = nullptr;
    engine::Node* m_pPanelTime = nullptr;
    engine::ListView* m_pListViewAll = nullptr;
    engine::Text* m_pTextMonth = nullptr;
    engine::Node* m_pImagearrow = nullptr;
    engine::Button* m_pButtonCost = nullptr;
    engine::Text* m_pTextCostok = nullptr;
    engine::Text* m_pTextNoprice = nullptr;
};
