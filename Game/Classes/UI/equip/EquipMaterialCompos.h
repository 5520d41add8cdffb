#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// Composes material items of one family into higher grades.
class EquipMaterialCompos : public UnbuiltDialog<EquipMaterialCompos> {
public:
    struct ShowData {
        int itemId = 0;
    };
};
