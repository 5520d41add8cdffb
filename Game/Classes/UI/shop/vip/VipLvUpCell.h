#pragma once

#include "UI/framework/component/IBaseUIComponent.h"
#include "base/SSString.h"

/// One buff of a new VIP level, beside what the level below granted of its kind.
class VipLvUpCell : public IBaseUIComponent {
public:
    static VipLvUpCell* createCell();

    void initData(int buffId);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    engine::Text* m_pTextOne = nullptr;
    engine::Text* m_pTextBefore = nullptr;
    engine::Text* m_pTextVipAdd = nullptr;
    engine::Widget* m_pPanel_New = nullptr;
    engine::ImageView* m_pImgProps_One = nullptr;
    engine::ImageView* m_pImgUp_One = nullptr;
    SSString m_nameTextId;
};
