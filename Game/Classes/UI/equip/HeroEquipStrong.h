#pragma once

#include "unbuilt/UnbuiltDialog.h"

#include <cstdint>

/// Strengthens a worn piece of equipment.
class HeroEquipStrong : public UnbuiltDialog<HeroEquipStrong> {
public:
    struct ShowData {
        int32_t keyId = 0;
        int32_t heroId = 0;
    };
};
