#pragma once

#include "config/enums/ItemSpeedUpType.h"
#include "unbuilt/UnbuiltDialog.h"

#include <functional>

/// Speeds up a job with items. It opens only for a player who owns such an item.
class CItemSpeedUpUI : public UnbuiltDialog<CItemSpeedUpUI> {
public:
    struct ShowData {
        /// The slot for building work, otherwise 0.
        int target = 0;
        bool flag = false;
        itemSpeedUpType job = itemSpeedUpType::None;
        /// Called in place of opening.
        std::function<void()> onNoItem = nullptr;
    };

    /// These two act only when the dialog shows that job.
    void updateUI(itemSpeedUpType job, int target, bool flag);
    void destoryCloseUI(itemSpeedUpType job, int target);
    /// Shows the league's help with the job anew.
    void updateHelpUI();
};
