#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// Lists where a material or scroll can be had.
class HeroBoolMateril : public UnbuiltDialog<HeroBoolMateril> {
public:
    struct ShowData {
        int itemId = 0;
    };
};
