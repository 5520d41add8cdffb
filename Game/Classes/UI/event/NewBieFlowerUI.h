#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// The newcomers' flowers of the day.
class NewBieFlowerUI : public UnbuiltDialog<NewBieFlowerUI> {
public:
    void onMsgRefresh();
};
