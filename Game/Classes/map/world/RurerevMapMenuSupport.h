#pragma once

#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "UI/march/HeroExpeditionUI.h"
#include "map/menu/MapMenuRules.h"
#include "map/world/RurerevMap.h"

#include <cstdint>
#include <string>
#include <vector>

class MapCastleModel;
class ModelPopMenu;

/// What the world map's menus share: their numbers and the small requests and tips that several of them make.
namespace worldmenu {

using mapmenu::nameWithLeague;

/// The tag of the coordinate panel of an empty tile's menu.
inline constexpr int kSpaceInfoTag = 3932278;
inline constexpr int kSpaceMenuSound = 15;
inline constexpr int kGatherSound = 12;
/// Menus stand this far above the models' base order, the tile marker a little above the ground's.
inline constexpr float kMenuOrder = 10;
inline constexpr float kMarkerOrder = 3;
/// Name plates of castles in this square around a menu's tile are hidden while it is open.
inline constexpr int kPlatesBefore = 12;
inline constexpr int kPlatesAfter = 9;
inline constexpr float kMonsterHighlightSeconds = 2;
inline constexpr float kTipSeconds = 2;
inline constexpr int kRallyOnCastle = 6;
inline constexpr int kRallyOnDominion = 9;

/// The tile of a menu when it is an empty tile's.
bool spaceMenuTile(const ModelPopMenu* menu, int& x, int& y);
/// Whether a menu stands on this tile.
bool menuStandsOnTile(const ModelPopMenu* menu, int x, int y);

void showTitledTip(const char* title, const char* body);
void showProtectionTip();
void showConfirmText(const char* textId, const char* buttonId, MessageBoxCallback then = nullptr);
/// Opens the march dispatch dialog when a march may leave; otherwise the queue manager has told the player why.
void dispatchMarch(int marchType, float distance, HeroExpeditionUI::DispatchCallback start, int resourceId = 0);
uint64_t selfId();
void sendRecall(uint16_t queueId);
bool castleProtected(const MapCastleModel* castle);
std::string headPicture(int headId);
/// The dominion attack check: the league may take it, the rank may declare war, and the war season runs.
bool dominionAttackable(int dominionId, bool tips);
void sendRally(int marchType, uint64_t targetId, int timeType, uint32_t context, const std::vector<int>& heroIds);

template <class Model>
Model* modelOf(const RurerevMap::ObjInfo* object)
{
    return object ? dynamic_cast<Model*>(object->model.get()) : nullptr;
}

/// Closes the map's open ring menu; false when none was open. A tap while a ring is open only closes it.
bool closeOpenMenu(RurerevMap& map);

/// How a ring menu opens on a tapped object: a tap while another ring is open only closes that one. The object's
/// model when it is of the menu's kind and no ring was open; otherwise null, and the menu does not open.
template <class Model>
Model* menuModel(RurerevMap& map, const RurerevMap::ObjInfo* object)
{
    if (!object || closeOpenMenu(map))
        return nullptr;
    return modelOf<Model>(object);
}

} // namespace worldmenu
