#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// The gift-pack shop.
class CGiftPackUI : public UnbuiltDialog<CGiftPackUI> {
public:
    /// Rebuilds the list from the gift pack manager.
    void refeshUI();
};
