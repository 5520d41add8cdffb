#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// The newcomers' investment plan.
class NewBieInvestUI : public UnbuiltDialog<NewBieInvestUI> {
public:
    void refreshUI();
};
