#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// The newcomers' quests, by day.
class NewBieTaskUI : public UnbuiltDialog<NewBieTaskUI> {
public:
    void refreshTipUI();
};
