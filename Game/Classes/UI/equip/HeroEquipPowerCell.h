#pragma once

#include "UI/framework/component/IBaseUIComponent.h"

/// One attribute row of a piece of equipment with its value.
class HeroEquipPowerCell : public IBaseUIComponent {
public:
    /// Null when the cell cannot be made.
    static HeroEquipPowerCell* createCell();
    void initData(int extraBuffId, int level, bool inactive, bool extra);
};
