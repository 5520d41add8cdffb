#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// Builds traps.
class CreateTrapPageDetailUI : public UnbuiltDialog<CreateTrapPageDetailUI> {
public:
    void initSlider();
    void onSilderChange();
    void refreshCellUI();
    void updateBtns();
    void setDestoryButton(bool enabled);
    void refreshNowNum();
};
