#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// One kind of city boost and the items that grant it.
class CCityPlusDetail : public UnbuiltDialog<CCityPlusDetail> {
public:
    struct ShowData {
        int type = 0;
        int secondsLeft = 0;
        int totalSeconds = 0;
    };

    /// What it shows now.
    ShowData getCityPlusDetailData() const;
    /// Draws the eye to the time left.
    void timeCellRunEffect();
};
