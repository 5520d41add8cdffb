#pragma once

#include "UI/framework/component/IBaseUIComponent.h"
#include "config/enums/AttributeNumber.h"
#include "data/player/IUserListener.h"

namespace engine {
class Button;
class ImageView;
class Text;
} // namespace engine

/// A requirement row of the learn-research dialog: one resource, what the next level needs and what the player
/// holds, and a button to buy more when that is short.
class ScienceResourceList : public IBaseUIComponent, public IUserListener {
public:
    static ScienceResourceList* createCell();

    void initData(AttributeNumber attribute, int64_t amount, int researchId);
    void refreshResourceInfo();
    void onClickAddResource();
    using IUserListener::onMainPlayerAttrChange;
    void onMainPlayerAttrChange(AttributeNumber attribute) override;

private:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;

    AttributeNumber m_attribute = AttributeNumber::Gold;
    int64_t m_amount = 0;
    int m_researchId = 0;
    engine::Button* m_pBtnScience_add = nullptr;
    engine::Text* m_pTextScience_need_num = nullptr;
    engine::Text* m_pTextScience_have_num = nullptr;
    engine::ImageView* m_pimgScience_resource = nullptr;
};
