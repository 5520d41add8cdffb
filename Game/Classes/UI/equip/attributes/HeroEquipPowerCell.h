#pragma once

#include "UI/framework/component/IBaseUIComponent.h"

/// One attribute row of a piece of equipment with its value. It grows when its name needs more lines.
class HeroEquipPowerCell : public IBaseUIComponent {
public:
    /// Null when the cell cannot be made.
    static HeroEquipPowerCell* createCell();
    /// `inactive`: an exclusive attribute that the hero shown does not gain; `extra`: coloured by its quality.
    void initData(int extraBuffId, int level, bool inactive, bool extra);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    engine::Text* m_pName = nullptr;
    engine::Text* m_pValue = nullptr;
    engine::Widget* m_pPanel_Bg = nullptr;
};
