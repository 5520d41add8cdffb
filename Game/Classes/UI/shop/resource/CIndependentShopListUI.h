#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// The entries of one item shop on their own: energy, crystals, VIP points and VIP time.
class CIndependentShopListUI : public UnbuiltDialog<CIndependentShopListUI> {
public:
    struct ShowData {
        /// Which item shop's entries to list.
        int shopKind = 0;
    };
};
