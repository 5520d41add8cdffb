#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// Presents a piece that has just been forged.
class NewEquipGet : public UnbuiltDialog<NewEquipGet> {
public:
    struct ShowData {
        int keyId = 0;
    };
};
