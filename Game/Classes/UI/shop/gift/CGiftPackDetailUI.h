#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// The packs of one gift-pack category.
class CGiftPackDetailUI : public UnbuiltDialog<CGiftPackDetailUI> {
public:
    struct ShowData {
        int categoryId = 0;
    };

    void refeshUI();
};
