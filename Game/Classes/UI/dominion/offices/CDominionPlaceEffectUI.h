#pragma once

#include "UI/framework/component/IBaseUIComponent.h"

/// One effect of an office: its name and value, on a background that alternates from row to row. The detail panel
/// fills one and clones it for each effect.
class CDominionPlaceEffectUI : public IBaseUIComponent {
public:
    static CDominionPlaceEffectUI* create();

    void showInfo(const std::string& nameTextId, const std::string& valueText, int index);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    IBaseUIComponent* createCloneInstance() const override;

private:
    engine::Text* m_pTextEffect = nullptr;
    SSString m_effectTextId;
    engine::Text* m_pTextEffect_value = nullptr;
    SSString m_valueTextId;
    engine::Node* m_pImageBg = nullptr;
};
