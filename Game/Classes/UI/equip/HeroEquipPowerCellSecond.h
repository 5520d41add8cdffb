#pragma once

#include "UI/framework/component/IBaseUIComponent.h"

/// One attribute row of a piece of equipment with its value and what the next level adds; next level 0 for none.
class HeroEquipPowerCellSecond : public IBaseUIComponent {
public:
    /// Null when the cell cannot be made.
    static HeroEquipPowerCellSecond* createCell();
    void initData(int extraBuffId, int level, int nextLevel, bool inactive, bool extra);
};
