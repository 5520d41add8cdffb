#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// Forges one piece of equipment, named by its equipment id, from materials and a scroll.
class MakeHeroEquip : public UnbuiltDialog<MakeHeroEquip> {
public:
    struct ShowData {
        int configId = 0;
    };

    void setHideReplaceVisibal();
};
