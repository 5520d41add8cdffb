/*
 * Maps an id to its icon class by the id's range, and gives back an icon already filled but not
 * yet added to a node.
 */
#include "UI/common/equip/HeroEquipIcon.h"
#include "UI/common/item/IbaseBagList.h"
#include "UI/common/item/ItemCellUI.h"

IbaseBagList* createBagIcon(int id)
{
    IbaseBagList* icon = nullptr;
    switch (bagIconKind(id)) {
    case BagIconKind::Attribute:
        icon = CBagListAttribute::createCell();
        break;
    case BagIconKind::None:
        return nullptr;
    case BagIconKind::Item:
        icon = ItemCellUI::createItemCell();
        break;
    case BagIconKind::Equipment:
        icon = HeroEquipIcon::createCell();
        break;
    }
    icon->setItemID(id);
    // This comes after setItemID because ItemCellUI shows the owned count there; in the other
    // order that count would stay visible.
    icon->setItemCount(0);
    return icon;
}
