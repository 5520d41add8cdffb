#pragma once

#include "unbuilt/UnbuiltDialog.h"

#include <cstdint>

/// One row of the award pop-up.
struct AwardUIItemInfo {
    static constexpr int32_t kResource = 1;

    /// kResource for a resource shown by its common icon; anything else is an item.
    int32_t kind = 0;
    int32_t id = 0;
    int64_t count = 0;
};

/// Lists rewards. Rows pushed while it is not open are lost.
class CAwardItemUI : public UnbuiltDialog<CAwardItemUI> {
public:
    void pushItemInfo(const AwardUIItemInfo& info);
    /// Rebuilds the list from the rows pushed so far.
    void updateDlg();
};
