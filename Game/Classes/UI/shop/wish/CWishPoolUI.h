#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// The wishing pool. A show after a wish carries the wish's multiplier.
class CWishPoolUI : public UnbuiltDialog<CWishPoolUI> {
public:
    using ShowData = int;
};
