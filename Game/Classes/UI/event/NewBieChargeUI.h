#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// The newcomers' top-up tiers.
class NewBieChargeUI : public UnbuiltDialog<NewBieChargeUI> {
public:
    void refreshUI();
};
