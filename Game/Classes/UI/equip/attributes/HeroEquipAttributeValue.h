#pragma once

#include "UI/framework/component/IBaseUIComponent.h"

/// One attribute of a piece of equipment: its name, which wraps and makes the cell taller, and its value at a
/// level.
class HeroEquipAttributeValue : public IBaseUIComponent {
public:
    static HeroEquipAttributeValue* createCell();

    /// An inactive attribute is greyed; an extra one takes the colour of its quality. Level 0, or one beyond the
    /// row's values, shows the first value.
    void initData(int extraBuffId, int level, bool inactive, bool extra);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& byPtr) override;

private:
    engine::Text* m_pTextAttributes = nullptr;
    engine::Text* m_pTextAttributes_num = nullptr;
    engine::Text* m_pTextNextBuff = nullptr;
    engine::Widget* m_pPanel_Bg = nullptr;
};
