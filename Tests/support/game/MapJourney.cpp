/*
 * Plays the world map by taps, taking what stands where from the sandbox's realm and what is drawn
 * from RurerevMap. openMap comes first; lookAt or show then brings a tile or object into view, and
 * tapObject, tapTile and tapEntry act on what is there. Picking a place has its own checks:
 * standsAlone and underAPicture keep a tap from landing on a neighbour. Longer helpers chain these
 * steps, such as finding a monster and opening its attack window. ringStandsClear compares the
 * open menu's boxes with the main screen's controls.
 */
#include "Tests/support/game/MapJourney.h"

#include "Engine/widgets/ListView.h"
#include "Engine/widgets/ScrollView.h"
#include "Sandbox/server/features/League.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/menu/ModelPopMenu.h"
#include "UI/march/HeroExpeditionUI.h"
#include "UI/march/MonsterAttackUI.h"
#include "config/dominion/CDominionConfig.h"
#include "config/enums/AttributeNumber.h"
#include "config/map/CClientMapConfig.h"
#include "config/map/CResourceConfig.h"
#include "config/text/TextConfigManager.h"
#include "map/model/MapBaseModel.h"
#include "map/world/RurerevMap.h"

#include <cstdlib>

using namespace std::chrono_literals;

void MapJourney::openMap()
{
    tap("m_pLayerMap");
    // Replies are awaited twice: once for the tap itself, and again for what the map asks during
    // the three seconds it is given to open.
    awaitReplies();
    advance(3s);
    awaitReplies();
    if (!map().isVisible())
        throw std::runtime_error("the world map did not open");
    map().getScrollView()->setZoomScale(1);
    settle();
}

RurerevMap& MapJourney::map()
{
    return *RurerevMap::getInstance();
}

ModelPopMenu* MapJourney::menu()
{
    return map().getOpenMenu();
}

// The order matters: the move comes first, then the replies about the new area, then the
// processing of the synced info, so that callers such as show can look for the object right after.
void MapJourney::lookAt(int x, int y)
{
    map().focusPos(0, {static_cast<float>(x), static_cast<float>(y)});
    advance(1s);
    awaitReplies();
    map().processAllSyncInfo(0, true);
    settle();
}

const engine::Node* MapJourney::touchTarget(const MapBaseModel& model)
{
    return model.getClickTarget() ? model.getClickTarget() : &model;
}

// Looks twice. The first look, at the object's own tile, gets it drawn; the second centres on its
// click target, which may lie away from that tile. Returns the id so that the call can stand
// inside tapObject.
uint64_t MapJourney::show(uint64_t id, int x, int y)
{
    lookAt(x, y);
    const RurerevMap::ObjInfo* object = map().getObject(id);
    if (!object || !object->model)
        throw std::runtime_error("object " + std::to_string(id) + " is not drawn");
    const engine::Node* target = touchTarget(*object->model);
    const engine::Vec2 middle =
        map().getContainer()->convertToNodeSpace(target->convertToWorldSpace(target->getAnchorPointInPoints()));
    const engine::Vec2 tile = map().convertNodeCoordToTileCoord(middle);
    // Adding a half before the cut rounds to the nearest tile: 12.6 becomes 13.1 and then 13,
    // while 12.4 becomes 12.9 and then 12.
    lookAt(static_cast<int>(tile.x + 0.5F), static_cast<int>(tile.y + 0.5F));
    return id;
}

bool MapJourney::standsAlone(uint64_t id, int x, int y)
{
    // Near means within 3 tiles on both axes, a square of 7 by 7 around the tile. A neighbour at
    // (3, 3) from it crowds it, one at (4, 0) does not. The object itself is left out by its id.
    const auto near = [&](uint64_t other, int ox, int oy) {
        return other != id && std::abs(ox - x) <= 3 && std::abs(oy - y) <= 3;
    };
    for (const auto& [other, castle] : realm().castles)
        if (near(other, castle.x, castle.y))
            return false;
    for (const auto& [other, field] : realm().resourceFields)
        if (near(other, field.x, field.y))
            return false;
    for (const auto& [other, monster] : realm().monsters)
        if (near(other, monster.x, monster.y))
            return false;
    // The league's territories stand around its seat.
    const DominionInfo* seat = CDominionConfig::singleton()->getConfig(static_cast<int>(sandbox::kSampleDominionId));
    const engine::Vec2 own = RurerevMap::getSelfPos();
    // The player's own castle goes in under id 0, so it counts as a neighbour of an object with
    // any other id. The seat keeps a wider margin: 5 tiles off on one axis is enough, 4 on both is
    // not.
    return !near(0, static_cast<int>(own.x), static_cast<int>(own.y)) &&
           (!seat || std::abs(x - seat->x) > 4 || std::abs(y - seat->y) > 4);
}

// The object must be drawn already and lie in view, which show sees to.
void MapJourney::tapObject(uint64_t id)
{
    const RurerevMap::ObjInfo* object = map().getObject(id);
    if (!object || !object->model)
        throw std::runtime_error("object " + std::to_string(id) + " is not drawn");
    tapOn(touchTarget(*object->model));
    settle();
}

// The condition is tested before the first wait and once more after the last. With a limit of 5
// seconds it can run six times, at 0 to 5 seconds, so it should have no side effects. A limit of
// zero tests it once.
bool MapJourney::waitFor(const std::function<bool()>& condition, std::chrono::seconds limit)
{
    for (auto waited = std::chrono::seconds(0); waited < limit; waited += std::chrono::seconds(1)) {
        if (condition())
            return true;
        advance(std::chrono::seconds(1));
        awaitReplies();
    }
    return condition();
}

// The tile goes through the map's container to a point on the screen, so the scroll and zoom of
// the moment decide where the tap lands. Bring the tile into view with lookAt first.
void MapJourney::tapTile(int x, int y)
{
    const engine::Vec2 node = map().convertTileCoordToNodeCoord({static_cast<float>(x), static_cast<float>(y)});
    tapAt(map().getContainer()->convertToWorldSpace(node));
    settle();
}

std::vector<std::string> MapJourney::titlesOf(std::initializer_list<eMapOperation> operations)
{
    std::vector<std::string> titles;
    for (const eMapOperation operation : operations)
        titles.push_back(TextConfigManager::singleton()
                             ->getText(CClientMapConfig::singleton()->getOperateInfo(operation)->tid)
                             .AsStdString());
    return titles;
}

// Entries are told apart by their shown title, so the text configuration must give the operation
// the same words as the menu does.
void MapJourney::tapEntry(eMapOperation operation)
{
    const std::string title = titlesOf({operation}).front();
    engine::Node* button = nullptr;
    CUIWalkForNodes(menu(), [&](engine::Node* node) {
        // The title and its button share a grandparent node. The first match is kept, and later
        // ones are ignored.
        if (!button && node->getName() == "title" && textOf(node) == title)
            button = node->getParent()->getParent()->getChildByName("button");
    });
    if (!button)
        throw std::runtime_error("the open menu has no " + title);
    tap(button);
    settle();
}

void MapJourney::findTheWeakestMonster()
{
    // The search panel may be open from an earlier search, and the find button is tapped only when
    // it is not.
    if (!isShown("Panel_4"))
        tap("m_pLayerFind");
    // The level is not read back. Twenty taps are meant to reach the lowest one from wherever the
    // panel starts.
    for (int i = 0; i < 20; ++i)
        tap("m_pBtnLess");
    tap("m_pBtnInquire");
    awaitReplies();
    // An id of 0 means that nothing is found yet.
    ASSERT_TRUE(waitFor([&] { return map().getFoundMonsterId() != 0; }, 5s));
}

void MapJourney::dispatchOnTheWeakestMonster()
{
    // A failed ASSERT in the callee returns only from the callee. This wrapper ends the caller
    // too, so that no tap goes to an object that was not found.
    ASSERT_NO_FATAL_FAILURE(findTheWeakestMonster());
    tapObject(map().getFoundMonsterId());
    settle();
    ASSERT_TRUE(isOpen<MonsterAttackUI>());
    tap("m_pBtn");
    settle();
}

// The two boxes come back through references because ASSERT macros need a function that returns
// void.
void MapJourney::slideTheMarchPanelOutAtTheWeakestMonster(engine::Rect& list, engine::Rect& tab)
{
    ASSERT_NO_FATAL_FAILURE(findTheWeakestMonster());
    settle();
    ASSERT_TRUE(isShown("m_pImgNavigation")) << "the castle is out of sight";
    tap("m_pImageHorseIn");
    advance(1s);
    settle();
    list = onScreen(control<engine::Node>("m_pLayerBtnsb"));
    // Half a unit of slack allows for rounding: a left edge at -0.3 counts as out, one at -40 does
    // not.
    ASSERT_GE(list.minX(), -0.5F) << "the march panel is not out";
    tab = onScreen(*control<engine::Node>("m_pImageHorseTo").getParent());
}

void MapJourney::chooseHeroes(int count)
{
    ASSERT_TRUE(isOpen<HeroExpeditionUI>());
    // The list names count from 1, so a count of 2 taps the heroes in m_pListView_1 and
    // m_pListView_2.
    for (int hero = 1; hero <= count; ++hero)
        tap("m_pListView_" + std::to_string(hero) + "/m_pLayerHero");
}

// Gives the nearest unoccupied food field with no neighbour close by, or 0 when there is none,
// which callers must tell from a real id.
uint64_t MapJourney::freeFoodField()
{
    uint64_t best = 0;
    float nearest = 1e9F;
    const engine::Vec2 home{static_cast<float>(castle().x), static_cast<float>(castle().y)};
    for (const auto& [id, field] : realm().resourceFields) {
        const SResourceConfigInfo* row = CResourceConfig::singleton()->getResourceConfigInfo(field.typeId);
        const float away = home.distance({static_cast<float>(field.x), static_cast<float>(field.y)});
        // standsAlone comes last because it walks the whole realm; it runs only for a field that
        // would beat the best so far.
        if (row && row->type == static_cast<int>(AttributeNumber::Food) && field.occupantId == 0 && away < nearest &&
            standsAlone(id, field.x, field.y)) {
            best = id;
            nearest = away;
        }
    }
    return best;
}

void MapJourney::openTerritoryMenu(uint32_t dominionId)
{
    const DominionInfo* row = CDominionConfig::singleton()->getConfig(static_cast<int>(dominionId));
    if (!row)
        throw std::runtime_error("no territory " + std::to_string(dominionId));
    // The realm's key is the id of the map object, not the territory's, so the seat is found by
    // its dominionId while its tile comes from the configuration.
    for (const auto& [id, seat] : realm().dominions) {
        if (seat.dominionId != dominionId)
            continue;
        tapObject(show(id, row->x, row->y));
        // The ring's opening.
        advance(std::chrono::milliseconds(300));
        if (!menu())
            throw std::runtime_error("the territory's seat opens no menu");
        return;
    }
    throw std::runtime_error("the realm has no seat of territory " + std::to_string(dominionId));
}

// A model's picture can reach over tiles other than its own, so the test asks the touch targets
// about the tile's point on the screen. The answer holds for the present view only.
bool MapJourney::underAPicture(int x, int y)
{
    const engine::Vec2 world = map().getContainer()->convertToWorldSpace(
        map().convertTileCoordToNodeCoord({static_cast<float>(x), static_cast<float>(y)}));
    for (const auto& [id, object] : map().getObjects()) {
        if (!object.model)
            continue;
        for (const engine::Widget* target : object.model->getTouchTargets()) {
            if (target->acceptsTouchAt(world))
                return true;
        }
    }
    return false;
}

// Scans 13 by 13 tiles row by row from the corner at -6, -6. With the castle at (100, 100) it
// starts at (94, 94) and leaves out the columns 98 to 102.
engine::Vec2 MapJourney::freeTileNearCastle(int skipped)
{
    const engine::Vec2 castle = RurerevMap::getSelfPos();
    for (int dy = -6; dy <= 6; ++dy) {
        for (int dx = -6; dx <= 6; ++dx) {
            const int x = static_cast<int>(castle.x) + dx;
            const int y = static_cast<int>(castle.y) + dy;
            // The tile and its neighbours at +1 must all be placeable, a block of 2 by 2. The
            // countdown stands last, so only tiles that pass the rest use it up: a skipped of 0
            // gives the first such tile, 2 the third.
            if (map().checkPlacable(0, x, y) && map().checkPlacable(0, x + 1, y) && map().checkPlacable(0, x, y + 1) &&
                map().checkPlacable(0, x + 1, y + 1) && std::abs(dx) > 2 && !underAPicture(x, y) && skipped-- == 0)
                return {static_cast<float>(x), static_cast<float>(y)};
        }
    }
    throw std::runtime_error("no free tile near the castle");
}

void OnTheWorldMap::SetUp()
{
    MapJourney::SetUp();
    enterCity();
    openMap();
}

namespace {

// A control whose right edge lies left of this counts as slid in: an edge at 5 is passed over, one
// at 8 is checked.
constexpr float kSlidInPanelReach = 8;

} // namespace

testing::AssertionResult MapJourney::ringStandsClear()
{
    const ModelPopMenu* ring = menu();
    if (!ring)
        return testing::AssertionFailure() << "no ring is open";
    // The cells' box goes in first, and the message at the end relies on that to tell the ring
    // from its info panel.
    std::vector<engine::Rect> parts{ring->getCellsBox()};
    if (const engine::Rect info = ring->getInfoBox(); !info.isEmpty())
        parts.push_back(info);
    const engine::Size screen = engine::winSize();
    for (const engine::Rect& part : parts) {
        if (part.minX() < 0 || part.minY() < 0 || part.maxX() > screen.width || part.maxY() > screen.height)
            return testing::AssertionFailure() << "the ring runs off the screen";
    }
    for (const char* name :
         {"m_pPanelTop", "m_pPanelOffers", "m_pPanelRight", "m_pChat", "m_pPanelBottom", "Panel_10", "m_pLayerCollect",
          "m_pLayerMap_One", "m_pLayerFind", "m_pImgNavigation", "m_pLayerCollcettime", "m_pLayerBtnsb",
          "m_pLayerBtn_two", "m_pPanelBg", "Panel_4", "m_pImageHorseTo", "m_pImageQueueTo"}) {
        const engine::Node* control = findControl(name);
        if (!control || !control->isVisibleInTree())
            continue;
        engine::Rect covered = control->getWorldBoundingBox();
        // The main screen's march and work panels lie beyond the left edge until they slide out.
        if (covered.maxX() < kSlidInPanelReach)
            continue;
        if (const auto* rows = dynamic_cast<const engine::ListView*>(control)) {
            // The panel of troops out covers only the rows that it holds.
            covered = {};
            // Joins the visible rows into one box, so empty space in the list does not count as
            // covered. A list with no visible row is passed over.
            for (int i = 0; i < rows->getItemCount(); ++i) {
                const engine::Node* row = rows->getItem<engine::Node>(i);
                if (row->isVisible())
                    covered =
                        covered.isEmpty() ? row->getWorldBoundingBox() : covered.united(row->getWorldBoundingBox());
            }
            if (covered.isEmpty())
                continue;
        }
        for (const engine::Rect& part : parts) {
            if (part.intersects(covered))
                return testing::AssertionFailure()
                       << (&part == &parts.front() ? "the ring" : "its panel") << " meets " << name;
        }
    }
    return testing::AssertionSuccess();
}
