#include "UI/shop/gift/CGiftPackDetailCell.h"

#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/common/item/IbaseBagList.h"
#include "UI/framework/WidgetUtils.h"
#include "config/equip/HeroEquipConfig.h"
#include "config/item/ItemConfig.h"
#include "config/settings/CClientGlobalConfig.h"
#include "data/hero/HeroDataManager.h"
#include "data/item/ItemManager.h"

namespace {

constexpr const char* kLayout = "ui/gift_shop_info_cell.csb";
/// Equipment ids in reward lines carry three more digits.
constexpr int kEquipmentIdFactor = 1000;

} // namespace

CGiftPackDetailCell* CGiftPackDetailCell::createResoucre(int type, int count)
{
    auto* const cell = createFromFile<CGiftPackDetailCell>(kLayout);
    cell->initResource(type, count);
    return cell;
}

CGiftPackDetailCell* CGiftPackDetailCell::createItem(int id, int count)
{
    auto* const cell = createFromFile<CGiftPackDetailCell>(kLayout);
    cell->initItem(id, count);
    return cell;
}

CGiftPackDetailCell* CGiftPackDetailCell::createHero(int heroId, int count)
{
    auto* const cell = createFromFile<CGiftPackDetailCell>(kLayout);
    cell->initHero(heroId, count);
    return cell;
}

void CGiftPackDetailCell::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pTextItemname, "m_pTextItemname");
    find(m_pTextItemnum, "m_pTextItemnum");
    find(m_pNodeItem, "m_pNodeItem");
    find(m_pImageItem, "m_pImageItem");
}

void CGiftPackDetailCell::initItem(int id, int count)
{
    safeVisible(m_pImageItem, false);
    if (IbaseBagList* const icon = createBagIcon(id); icon && m_pNodeItem)
        addFitted(m_pNodeItem, icon);
    if (id <= kLastItemIconId) {
        // Every item of the table has a record, held or not.
        if (const ClientItem* const item = ItemManager::singleton()->getItemByID(id); item && item->info)
            setText(m_pTextItemname, m_nameTextId, tableText(item->info->NameID));
    } else if (const Stu_Equip_Cfg* const equipment =
                   HeroEquipConfig::singleton()->getEquipConfig(id / kEquipmentIdFactor)) {
        setText(m_pTextItemname, m_nameTextId, tableText(equipment->NameID));
    }
    setText(m_pTextItemnum, m_countTextId, count);
}

void CGiftPackDetailCell::initResource(int type, int count)
{
    safeVisible(m_pNodeItem, false);
    const UICommonIcon* const icon = CClientGlobalConfig::singleton()->getUICommonIcon(type);
    if (!icon)
        return;
    setPicture(m_pImageItem, icon->Icon);
    setText(m_pTextItemname, m_nameTextId, tableText(icon->tid));
    setText(m_pTextItemnum, m_countTextId, count);
}

void CGiftPackDetailCell::initHero(int heroId, int count)
{
    safeVisible(m_pNodeItem, false);
    const ClientHeroInfo* const hero = HeroDataManager::singleton()->getHeroInfoByID(heroId);
    if (!hero)
        return;
    setPicture(m_pImageItem, hero->iconSmall);
    if (m_pTextItemname)
        hero->setNameLabel(m_pTextItemname, m_nameTextId);
    setText(m_pTextItemnum, m_countTextId, count);
}
