#include "UI/bag/AllBagShopUI.h"
#include "UI/bag/ItemSelectedUI.h"
#include "base/Unbuilt.h"

void AllBagShopUI::onClickDragonShop()
{
    UNBUILT();
}

void AllBagShopUI::onClickBagShop()
{
    UNBUILT();
}

ItemSelectedUI* ItemSelectedUI::createSelectedUI()
{
    UNBUILT();
    return nullptr;
}

void ItemSelectedUI::setItemID(int)
{
    UNBUILT();
}

void ItemSelectedUI::onUseButtonClicked()
{
    UNBUILT();
}
