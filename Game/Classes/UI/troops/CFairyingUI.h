#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// The progress of training or healing.
class CFairyingUI : public UnbuiltDialog<CFairyingUI> {
public:
    enum class View { Training = 0, Healing = 1 };

    struct ShowData {
        View view = View::Training;
    };

    void refreshUI();
};
