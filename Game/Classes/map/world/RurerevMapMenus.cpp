// The ring menus of the world map: what every object's menu shares, from opening to closing, and the requests
// that several menus send.

#include "map/world/RurerevMap.h"
#include "map/world/RurerevMapMenuSupport.h"

#include "Engine/actions/Actions.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/city/main/CMainUI.h"
#include "UI/defence/CCityPlusUI.h"
#include "UI/dominion/detail/DominionInfoUI.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/actions/CCustomTextAction.h"
#include "UI/framework/help/CHelpUI.h"
#include "UI/framework/menu/CPopMenuInfoVec.h"
#include "UI/framework/menu/ModelPopMenu.h"
#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "UI/framework/tips/CSystemTip.h"
#include "UI/league/war/DominionDefenceUI.h"
#include "UI/league/war/LeagueDominionInfoUI.h"
#include "UI/league/war/LeagueWarDeclareUI.h"
#include "UI/march/CServerMigrationUI.h"
#include "UI/march/CSpyUI.h"
#include "UI/march/HeroExpeditionUI.h"
#include "UI/march/MapDetailCollectUI.h"
#include "UI/march/MapDetailTrainUI.h"
#include "UI/march/MonsterAttackUI.h"
#include "UI/shop/trade/CTradeUI.h"
#include "app/audio/AudioManager.h"
#include "base/Formatting.h"
#include "base/SSTimer.h"
#include "config/campaign/CMonsterConfig.h"
#include "config/display/CLordHeadConfig.h"
#include "config/dominion/CDominionConfig.h"
#include "config/dominion/CDominionNpcConfig.h"
#include "config/league/LeagueConfigManager.h"
#include "config/league/LeagueWarConfigManager.h"
#include "config/map/CClientMapConfig.h"
#include "config/map/CResourceConfig.h"
#include "config/settings/CGlobalConfig.h"
#include "data/city/CBuildingDataManager.h"
#include "data/defence/CCityPlusManager.h"
#include "data/dominion/CDominionMemberManager.h"
#include "data/dominion/DominionInfomationManager.h"
#include "data/expedition/CLaunchExpedition.h"
#include "data/hero/HeroDataManager.h"
#include "data/league/LeagueDataManager.h"
#include "data/league/LeagueDominionDataManager.h"
#include "data/march/HeroQueueDataManager.h"
#include "data/player/CUserManager.h"
#include "data/player/PlayerUser.h"
#include "map/menu/MapCoordForPopMenu.h"
#include "map/menu/MapMenuRules.h"
#include "map/menu/MapTileMarker.h"
#include "map/menu/MenuInfo_Castle.h"
#include "map/menu/MenuInfo_Dominion.h"
#include "map/menu/MenuInfo_Resource.h"
#include "map/model/CDominionCastleModel.h"
#include "map/model/CMarchTentModel.h"
#include "map/model/CMonsterModel.h"
#include "map/model/MapCastleModel.h"
#include "map/model/MapCastleMovingModel.h"
#include "map/model/MapResourceModel.h"
#include "map/model/MapThirdCastleModel.h"
#include "map/world/CMapSwitchUI.h"
#include "map/world/CachedTMXTileMap.h"
#include "net/MessageSubject.h"
#include "net/messages/boosts.h"
#include "net/messages/garrison.h"
#include "net/messages/map.h"
#include "net/messages/march.h"

#include <algorithm>

using namespace worldmenu;

namespace {

/// How far a ring keeps from the bars and controls around it, in screen points.
constexpr float kRingMargin = 8;

} // namespace

// The menu machinery.

ModelPopMenu* RurerevMap::getOpenMenu() const
{
    return m_openMenu.get();
}

ModelPopMenu* RurerevMap::createModelPopMenu(std::function<void()> onClose,
                                             const std::vector<tModelPopMenuInfo>& entries, int x, int y)
{
    ModelPopMenu* menu = ModelPopMenu::create(std::move(onClose), entries);
    menu->setUserObject(engine::create<MapCoordForPopMenu>(x, y));
    if (x > 0 && y > 0)
        showHiddenPlates(false, x, y);
    return menu;
}

void RurerevMap::showHiddenPlates(bool visible, int x, int y)
{
    // Hiding leaves the tapped object's own plate; showing again restores every plate of the square.
    const uint64_t tapped = visible ? 0 : getObjectIdAtTile(x, y);
    for (int tileY = y - kPlatesBefore; tileY <= y + kPlatesAfter; ++tileY) {
        for (int tileX = x - kPlatesBefore; tileX <= x + kPlatesAfter; ++tileX) {
            const uint64_t id = getObjectIdAtTile(tileX, tileY);
            if (id == 0 || (tapped != 0 && id == tapped))
                continue;
            const ObjInfo* object = getObject(id);
            // Seats carry plates as castles do, and would stand under the menu's panel as well.
            if (object && object->kind && object->kind->namePlate) {
                if (auto* castle = modelOf<MapCastleBaseModel>(object))
                    castle->setNameIconVisible(visible);
            }
        }
    }
}

void RurerevMap::onPopMenuRemoved()
{
    if (ModelPopMenu* menu = m_openMenu.get()) {
        if (auto* coord = dynamic_cast<MapCoordForPopMenu*>(menu->getUserObject()); coord && coord->onTile())
            showHiddenPlates(true, coord->x, coord->y);
    }
    m_openMenu = nullptr;
}

bool worldmenu::spaceMenuTile(const ModelPopMenu* menu, int& x, int& y)
{
    engine::Node* infoNode = menu ? menu->getInfoNode() : nullptr;
    const auto* panel =
        infoNode ? dynamic_cast<const MenuInfo_CoordOnly*>(infoNode->getChildByTag(kSpaceInfoTag)) : nullptr;
    if (!panel)
        return false;
    x = panel->getTileX();
    y = panel->getTileY();
    return true;
}

bool worldmenu::menuStandsOnTile(const ModelPopMenu* menu, int x, int y)
{
    const auto* coord = menu ? dynamic_cast<const MapCoordForPopMenu*>(menu->getUserObject()) : nullptr;
    return coord && coord->x == x && coord->y == y;
}

void RurerevMap::reopenMenuAt(int x, int y)
{
    removeMenu();
    onMapTileHit(x, y);
}

void RurerevMap::removeMenu()
{
    if (ModelPopMenu* menu = m_openMenu.get())
        menu->close();
    m_openMenu = nullptr;
    if (m_menuModel) {
        m_menuModel->removeFromParent();
        m_menuModel = nullptr;
    }
}

float RurerevMap::menuScale() const
{
    const float zoom = m_view.scrollView() ? m_view.scrollView()->getZoomScale() : 1;
    return zoom > 0 ? 1 / zoom : 1;
}

void RurerevMap::setMenuToModel(MapBaseModel* model, bool)
{
    ModelPopMenu* menu = m_openMenu.get();
    if (!menu || !model || !m_view.container())
        return;
    engine::Vec2 place = model->getPosition();
    float scale = 1;
    if (engine::Node* anchor = model->getMenuNode(); anchor && anchor->getParent()) {
        place = m_view.container()->convertToNodeSpace(anchor->getParent()->convertToWorldSpace(anchor->getPosition()));
        scale = anchor->getScale();
    }
    if (menu->getParent() != m_view.container()) {
        menu->removeFromParent(false);
        m_view.container()->addChild(menu);
    }
    menu->setPosition(place);
    menu->setScale(scale * menuScale());
    menu->setLocalZOrder(static_cast<int>(m_view.zBase() + kMenuOrder));
}

namespace {

/// The ring's cells and, when it has one, the panel over them; empty without cells.
std::vector<engine::Rect> ringParts(const ModelPopMenu& menu)
{
    std::vector<engine::Rect> parts{menu.getCellsBox()};
    if (parts.front().isEmpty())
        return {};
    if (const engine::Rect info = menu.getInfoBox(); !info.isEmpty())
        parts.push_back(info);
    return parts;
}

struct RingPlace {
    /// How far the ring moves.
    engine::Vec2 shift;
    /// A covered box, with the margin around it, that the ring could not go round within the room; empty when none.
    engine::Rect blockedBy;
};

/// How far the ring's parts must move to stand in `room` and clear of each covered box: beside, above or below each,
/// whichever is the shortest way that keeps them in the room. A way round one box may lead onto another: each is
/// looked at twice.
RingPlace placeAround(const std::vector<engine::Rect>& parts, const engine::Rect& room,
                      const std::vector<engine::Rect>& covers)
{
    engine::Rect all = parts.front();
    for (const engine::Rect& part : parts)
        all = all.united(part);
    RingPlace place{ModelPopMenu::shortfallOf(all, room, kRingMargin), {}};
    // The boxes that the ring met and found no way round when it last looked at each.
    std::vector<engine::Rect> blocked(covers.size());
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i < covers.size(); ++i) {
            const engine::Rect& covered = covers[i];
            blocked[i] = {};
            if (covered.isEmpty())
                continue;
            const engine::Rect clear(covered.origin - engine::Vec2(kRingMargin, kRingMargin),
                                     covered.size + engine::Size(2 * kRingMargin, 2 * kRingMargin));
            engine::Rect moved = all;
            moved.origin += place.shift;
            float right = 0;
            float left = 0;
            bool meets = false;
            for (engine::Rect part : parts) {
                part.origin += place.shift;
                if (part.maxY() > clear.minY() && part.minY() < clear.maxY()) {
                    right = std::max(right, clear.maxX() - part.minX());
                    left = std::min(left, clear.minX() - part.maxX());
                    meets = meets || part.intersects(clear);
                }
            }
            if (!meets)
                continue;
            std::vector<engine::Vec2> ways;
            if (moved.maxX() + right <= room.maxX() - kRingMargin)
                ways.push_back({right, 0});
            if (moved.minX() + left >= room.minX() + kRingMargin)
                ways.push_back({left, 0});
            if (const float up = clear.maxY() - moved.minY(); moved.maxY() + up <= room.maxY() - kRingMargin)
                ways.push_back({0, up});
            if (const float down = clear.minY() - moved.maxY(); moved.minY() + down >= room.minY() + kRingMargin)
                ways.push_back({0, down});
            if (ways.empty()) {
                blocked[i] = clear;
                continue;
            }
            place.shift += *std::min_element(ways.begin(), ways.end(),
                                             [](engine::Vec2 a, engine::Vec2 b) { return a.length() < b.length(); });
        }
    }
    for (const engine::Rect& box : blocked) {
        if (!box.isEmpty()) {
            place.blockedBy = box;
            break;
        }
    }
    return place;
}

/// Of the parts of `room` that `blocked` leaves to its right, left, above and below it, the one that lets the ring
/// of the size `ring` stand largest.
engine::Rect largestRoomBeside(const engine::Rect& room, const engine::Rect& blocked, const engine::Size& ring)
{
    const float left = std::clamp(blocked.minX(), room.minX(), room.maxX());
    const float right = std::clamp(blocked.maxX(), room.minX(), room.maxX());
    const float below = std::clamp(blocked.minY(), room.minY(), room.maxY());
    const float above = std::clamp(blocked.maxY(), room.minY(), room.maxY());
    const engine::Rect sides[] = {
        {{right, room.minY()}, {room.maxX() - right, room.size.height}},
        {room.origin, {left - room.minX(), room.size.height}},
        {{room.minX(), above}, {room.size.width, room.maxY() - above}},
        {room.origin, {room.size.width, below - room.minY()}},
    };
    const auto scaleIn = [&](const engine::Rect& side) {
        return std::min((side.size.width - 2 * kRingMargin) / ring.width,
                        (side.size.height - 2 * kRingMargin) / ring.height);
    };
    return *std::max_element(std::begin(sides), std::end(sides),
                             [&](const engine::Rect& a, const engine::Rect& b) { return scaleIn(a) < scaleIn(b); });
}

} // namespace

void RurerevMap::fitMenuInView()
{
    ModelPopMenu* menu = m_openMenu.get();
    engine::ScrollView* view = m_view.scrollView();
    if (!menu || !view)
        return;
    // The view would ease into its settled zoom after the tap, and the ring with it: it settles first.
    const float zoom = view->getZoomScale();
    if (const float settled = m_touches.settledZoom(zoom); settled != zoom && settled > 0) {
        view->stopAllActions();
        view->setZoomScale(settled);
        menu->setScale(menu->getScale() * zoom / settled);
    }
    const engine::Vec2 shift = menuShiftIntoView({});
    if (shift.length() < 1)
        return;
    view->stopScrolling();
    view->setContentOffset(view->getContentOffset() + shift);
}

engine::Vec2 RurerevMap::menuShiftIntoView(engine::Vec2 moved)
{
    ModelPopMenu* menu = m_openMenu.get();
    engine::ScrollView* view = m_view.scrollView();
    if (!menu || !view)
        return {};
    engine::Rect room({0, 0}, view->getViewSize());
    const CMainUI* main = CMainUI::_getDialog();
    if (main)
        room = main->getUncoveredArea();
    const CMapSwitchUI* hud = CMapSwitchUI::_getDialog();
    if (hud)
        room = hud->getUncoveredArea(room);
    menu->shrinkToFit(room, kRingMargin);
    // The panel over the ring, with the tile's coordinates and its buttons, must be in view too. The rows of troops
    // out on the left, the main screen's march and work panels slid out over them and its boosts button stand inside
    // the room, and the ring goes round them.
    const auto partsNow = [&] {
        std::vector<engine::Rect> parts = ringParts(*menu);
        for (engine::Rect& part : parts)
            part.origin += moved;
        return parts;
    };
    std::vector<engine::Rect> parts = partsNow();
    if (parts.empty())
        return {};
    const std::vector<engine::Rect> covers = {hud ? hud->getCollectRowsBox() : engine::Rect(),
                                              main ? main->getSlidOutPanelsBox() : engine::Rect(),
                                              main ? main->getBoostButtonBox() : engine::Rect()};
    RingPlace place = placeAround(parts, room, covers);
    if (!place.blockedBy.isEmpty()) {
        // No way round a panel stays in the room, as when the way home above and the monster search below leave
        // only the height of the ring beside a slid-out panel: the ring is drawn smaller, into the largest part of
        // the room that the panel leaves.
        engine::Rect all = parts.front();
        for (const engine::Rect& part : parts)
            all = all.united(part);
        const engine::Rect side = largestRoomBeside(room, place.blockedBy, all.size);
        menu->shrinkToFit(side, kRingMargin);
        parts = partsNow();
        place = placeAround(parts, side, covers);
    }
    return place.shift;
}

void RurerevMap::setOnSelectionChanged(std::function<void(uint64_t id)> callback)
{
    m_onSelectionChanged = std::move(callback);
}

void RurerevMap::setSelectedObjectID(uint64_t id)
{
    m_selectedObject = id;
    // Called through a copy: the tutorial's callback empties itself.
    if (const std::function<void(uint64_t)> told = m_onSelectionChanged)
        told(id);
}

void RurerevMap::openObjectMenu(uint64_t id, MapBaseModel* model, ModelPopMenu* menu)
{
    m_openMenu = menu;
    setSelectedObjectID(id);
    setMenuToModel(model, false);
    if (model)
        model->playHighlightEffect(true);
    fitMenuInView();
}

std::function<void()> RurerevMap::objectMenuClose(uint64_t id)
{
    return [this, id] {
        onPopMenuRemoved();
        if (m_selectedObject == id)
            setSelectedObjectID(0);
        if (const ObjInfo* object = getObject(id); object && object->model)
            object->model->playHighlightEffect(false);
    };
}

void RurerevMap::checkProtect(std::function<void()> action)
{
    if (!action)
        return;
    const CityPlusData* shield = CCityPlusManager::singleton()->getDataByCityPlusType(kShieldBoostKind);
    if (!shield || shield->secondsLeft() <= 0) {
        action();
        return;
    }
    const TextConfigManager& texts = *TextConfigManager::singleton();
    TwoButtonParam param;
    param.content = &texts.getConfig("map_city_defend_limit_note_2");
    param.yesText = &texts.getConfig("mesbox_use_gold_check_btn");
    param.noText = &texts.getConfig("buygold_btn_no");
    CMessageBoxMgr::singleton()->showConfirm(param, [action = std::move(action)](eMessageBoxEvent result) {
        if (result == eMessageBoxEvent::Confirm)
            action();
    });
}

void RurerevMap::callSpyUI(uint64_t id, int64_t cost, int x, int y, float distance, const std::string& picture,
                           const std::string& name, bool dominion)
{
    SpyUIInfo info;
    info.targetId = id;
    info.picture = picture;
    info.name = name;
    info.coord = getTileKey(x, y);
    info.cost = cost;
    info.pictureKind = dominion ? SpyUIInfo::Dominion : SpyUIInfo::Castle;
    info.travelSeconds = mapmenu::scoutTravelSeconds(distance, CGlobalConfig::singleton()->getSpyInfoCfg()->speed);
    CSpyUI::showUI(false, {.info = info});
}

void RurerevMap::doMarch(int type, int x, int y, uint64_t targetId, const std::vector<int>& heroIds)
{
    CMSG_START_MARCH request;
    request.marchType = static_cast<uint8_t>(type);
    request.targetId = targetId;
    request.x = static_cast<uint16_t>(x);
    request.y = static_cast<uint16_t>(y);
    for (const int hero : heroIds)
        request.heroIds.push_back(static_cast<uint32_t>(hero));
    MessageSubject::singleton()->sendMessage(request);
}
