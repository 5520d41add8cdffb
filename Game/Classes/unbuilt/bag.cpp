/*
 * Both shop click handlers log through UNBUILT() and open nothing.
 */
#include "UI/bag/AllBagShopUI.h"
#include "base/Unbuilt.h"

void AllBagShopUI::onClickDragonShop()
{
    UNBUILT();
}

void AllBagShopUI::onClickBagShop()
{
    UNBUILT();
}
