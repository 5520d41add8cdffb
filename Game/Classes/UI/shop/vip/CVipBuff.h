#pragma once

#include "UI/framework/component/IBaseUIComponent.h"
#include "base/SSString.h"

/// One buff of a VIP level's page, with its value and how it compares with the player's own level.
class CVipBuff : public IBaseUIComponent {
public:
    static CVipBuff* create();

    /// The buff `buffId` as page level `pageLevel` grants it.
    void initData(int pageLevel, int buffId);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    engine::Text* m_pTextOne = nullptr;
    engine::Text* m_pTextNum = nullptr;
    engine::ImageView* m_pImgUp_One = nullptr;
    engine::ImageView* m_pImgProps_One = nullptr;
    engine::Widget* m_pPanel_New = nullptr;
    SSString m_nameTextId;
};
