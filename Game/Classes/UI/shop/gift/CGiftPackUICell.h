#pragma once

#include "UI/framework/component/IBaseUIComponent.h"

#include <cstdint>

/// One category's offer in the gift pack shop: its first pack with gold, bonus, limit, countdown and price, a buy
/// button and a way to its details. The pack is chosen when the cell is made and kept until the list is rebuilt.
class CGiftPackUICell : public IBaseUIComponent {
public:
    static CGiftPackUICell* create(uint32_t categoryId);

    uint32_t getPackTypeId() const { return m_categoryId; }
    uint32_t getPackId() const { return m_packId; }

    void refreshUI();
    void onClickBuy();
    void onClickMoreDetail();

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void initController() override {}

private:
    uint32_t m_categoryId = 0;
    uint32_t m_packId = 0;
    uint32_t m_productId = 0;

    engine::Text* m_pTextName = nullptr;
    engine::Text* m_pTextTime = nullptr;
    engine::Node* m_pTextGold = nullptr;
    engine::Node* m_pTextGiftgold = nullptr;
    engine::Node* m_pTextGiftratio = nullptr;
    engine::Text* m_pTextLimit = nullptr;
    engine::Text* m_pTextCost = nullptr;
    engine::Text* m_pTextBe = nullptr;
    engine::Text* m_pTextAf = nullptr;
    engine::Node* m_pImagearrow = nullptr;
    engine::Text* m_pTextNoprice = nullptr;
    engine::ImageView* m_pImageIcon = nullptr;
    engine::Node* m_pPanel_Hot = nullptr;
    engine::Node* m_pPanel_New = nullptr;
};
