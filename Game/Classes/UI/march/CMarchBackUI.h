#pragma once

#include "unbuilt/UnbuiltDialog.h"

#include <cstdint>

/// Recalls a march with an item.
class CMarchBackUI : public UnbuiltDialog<CMarchBackUI> {
public:
    struct ShowData {
        uint32_t first = 0;
        uint32_t second = 0;
        uint64_t marchId = 0;
    };
};
