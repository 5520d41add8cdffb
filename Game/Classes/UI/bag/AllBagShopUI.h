#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// The bag and the shops, on tabs.
class AllBagShopUI : public UnbuiltDialog<AllBagShopUI> {
public:
    void onClickDragonShop();
    void onClickBagShop();
};
