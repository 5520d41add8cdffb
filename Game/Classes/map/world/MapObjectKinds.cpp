#include "map/world/MapObjectKinds.h"

#include "map/world/RurerevMap.h"

void MapObjectKind::showMenu(RurerevMap& map, uint64_t id, engine::Node* widget) const
{
    (map.*openMenu)(widget, id);
}

namespace mapkinds {

using enum MapObjectKind::TapTurn;

const MapObjectKind kResource{"resource field", kObjResource, AfterMarches, &RurerevMap::onShowResourceMenu, false};
const MapObjectKind kMonster{"monster", kObjMonster, AfterMarches, &RurerevMap::onShowMonsterMenu, false};
const MapObjectKind kCastle{"castle", kObjCastle, BeforeMarches, &RurerevMap::onShowCastleMenu, true};
const MapObjectKind kStronghold{"stronghold", kObjCastle, BeforeMarches, &RurerevMap::onShowThirdCastleMenu, true};
const MapObjectKind kDominion{"dominion seat", kObjDominion, BeforeMarches, &RurerevMap::onShowDominionMenu, true};
const MapObjectKind kStation{"station", kObjStation, AfterMarches, &RurerevMap::onShowTentMenu, false};
const MapObjectKind kHarbor{"harbor", kObjHarbor, AfterMarches, &RurerevMap::onShowHarborMenu, false};

} // namespace mapkinds
