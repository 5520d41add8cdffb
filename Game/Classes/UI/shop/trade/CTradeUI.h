#pragma once

#include "unbuilt/UnbuiltDialog.h"

#include <cstdint>

/// Sends resources from the market to a league mate.
class CTradeUI : public UnbuiltDialog<CTradeUI> {
public:
    struct ShowData {
        uint64_t playerId = 0;
    };
};
