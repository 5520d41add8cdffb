#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// The month's sign-in.
class CDailyMainUI : public UnbuiltDialog<CDailyMainUI> {
public:
    /// Rebuilds the calendar and the rows of buttons and texts.
    void initControls() override;
    void updateListView(int day);
    void updateAppednBtn();
    void updateDaysText();
    void updateSignBtn();
};
