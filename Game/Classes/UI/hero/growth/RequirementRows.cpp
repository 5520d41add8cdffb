/*
 * Builds the rows of a requirement list and offers two small helpers, for a building's name and
 * for closing the hero screens.
 */
#include "UI/hero/growth/RequirementRows.h"

#include "Engine/widgets/ListView.h"
#include "UI/hero/HeroCampsite.h"
#include "UI/hero/HeroInfoUI.h"
#include "config/city/CClientBuildingConfigManager.h"
#include "config/text/TextConfigManager.h"

bool addRequirement(engine::ListView* list, UpgradeResourceCell::CellParams params, const std::function<void()>& onAdd)
{
    // A missing list also counts as met.
    if (!list)
        return true;
    UpgradeResourceCell* const row = UpgradeResourceCell::create();
    // Checked before the row joins the list, so a row without a layout leaves no gap.
    if (!row->getRootNode())
        return true;
    list->pushBackItem(row);
    return row->setCellInfo(params, onAdd);
}

SSString buildingTypeName(BuildingType type)
{
    const ClientBuildingInfo* const row = CClientBuildingConfigManager::singleton()->getInfo(type, 1);
    return row ? TextConfigManager::singleton()->getText(row->name_tid) : SSString();
}

void closeHeroScreens()
{
    HeroInfoUI::closeUI();
    HeroCampsite::closeUI();
}
