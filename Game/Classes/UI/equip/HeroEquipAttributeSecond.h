#pragma once

#include "UI/framework/component/IBaseUIComponent.h"

/// The heading of a group of attribute rows that show one value.
class HeroEquipAttributeSecond : public IBaseUIComponent {
public:
    static HeroEquipAttributeSecond* createCell();

    /// The exclusive heading names the hero; any other heading shows its text.
    void initData(const std::string& textId, int heroId);
    /// Marks the exclusive heading as belonging to another hero.
    void setOnlyHeroColor(int heroId);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& byPtr) override;

private:
    engine::Text* m_pTextAttributes = nullptr;
};
