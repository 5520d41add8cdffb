#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// The newcomers' own sign-in.
class NewBieSignUI : public UnbuiltDialog<NewBieSignUI> {
public:
    void refreshUI();
};
