/*
 * Defines the rows of object kinds and the two lookups that work from a row: its menu, opened
 * through a stored member pointer, and its model's data, read from the table that the row names.
 * Code that holds a row therefore needs no switch over the object types.
 */
#include "map/world/MapObjectKinds.h"

#include "config/display/CModelConfig.h"
#include "map/world/RurerevMap.h"

void MapObjectKind::showMenu(RurerevMap& map, uint64_t id, engine::Node* widget) const
{
    (map.*openMenu)(widget, id);
}

const SceneModelInfo* MapObjectKind::modelInfo(int id) const
{
    const CModelConfig& tables = *CModelConfig::singleton();
    // There is no default, so a compiler that checks enum switches can point out a table left out
    // here.
    switch (models) {
    case ModelTable::Castles:
        return tables.getCastleInfo(id);
    case ModelTable::Monsters:
        return tables.getMonsterInfo(id);
    case ModelTable::Resources:
        return tables.getResourceInfo(id);
    case ModelTable::Dominions:
        return tables.getDominionInfo(id);
    }
    return nullptr;
}

namespace mapkinds {

using enum MapObjectKind::ModelTable;
using enum MapObjectKind::TapTurn;

const MapObjectKind kResource{
    "resource field", kObjResource, Resources, AfterMarches, &RurerevMap::onShowResourceMenu, false};
const MapObjectKind kMonster{"monster", kObjMonster, Monsters, AfterMarches, &RurerevMap::onShowMonsterMenu, false};
const MapObjectKind kCastle{"castle", kObjCastle, Castles, BeforeMarches, &RurerevMap::onShowCastleMenu, true};
// Shares the castles' type number but takes its models from the dominions' table, so the type
// alone does not tell these two rows apart.
const MapObjectKind kStronghold{"stronghold", kObjCastle, Dominions, BeforeMarches, &RurerevMap::onShowThirdCastleMenu,
                                true};
const MapObjectKind kDominion{
    "dominion seat", kObjDominion, Dominions, BeforeMarches, &RurerevMap::onShowDominionMenu, true};
const MapObjectKind kStation{"station", kObjStation, Resources, AfterMarches, &RurerevMap::onShowTentMenu, false};
const MapObjectKind kHarbor{"harbor", kObjHarbor, Resources, AfterMarches, &RurerevMap::onShowHarborMenu, false};

} // namespace mapkinds
