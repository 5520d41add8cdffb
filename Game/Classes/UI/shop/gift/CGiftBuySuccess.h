#pragma once

#include "data/shop/CGiftPackManager.h"
#include "unbuilt/UnbuiltDialog.h"

/// A delivered purchase, or an offer with its buy button.
class CGiftBuySuccess : public UnbuiltDialog<CGiftBuySuccess> {
public:
    using ShowData = CGiftBuySuccessData;
};
