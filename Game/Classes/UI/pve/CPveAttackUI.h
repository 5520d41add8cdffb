#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// A campaign stage, before the attack.
class CPveAttackUI : public UnbuiltDialog<CPveAttackUI> {
public:
    /// The stage shown; 0 for none.
    int getStageId() const;
};
