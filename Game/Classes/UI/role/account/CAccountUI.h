#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// Shows the player's account and what it is bound to.
class CAccountUI : public UnbuiltDialog<CAccountUI> {
public:
    void initUI();
};
