#pragma once

#include "UI/framework/component/IBaseUIComponent.h"

/// One attribute row of a piece of equipment with its value and what the next level adds; next level 0 for none.
class HeroEquipPowerCellSecond : public IBaseUIComponent {
public:
    /// Null when the cell cannot be made.
    static HeroEquipPowerCellSecond* createCell();
    void initData(int extraBuffId, int level, int nextLevel, bool inactive, bool extra);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    engine::Text* m_pName = nullptr;
    engine::Text* m_pValue = nullptr;
    engine::Text* m_pTextNextBuff = nullptr;
    engine::Widget* m_pPanel_Bg = nullptr;
};
