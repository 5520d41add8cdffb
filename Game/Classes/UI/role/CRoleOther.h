#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// Another player's profile.
class CRoleOther : public UnbuiltDialog<CRoleOther> {
public:
    void updateUI();
};
