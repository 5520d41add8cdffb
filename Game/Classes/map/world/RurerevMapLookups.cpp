// What other parts of the game ask the world map about what stands where, the things the tutorial points at, the
// decorative walkers, and the search for a monster to hunt.

#include "map/world/RurerevMap.h"

#include "Engine/actions/Actions.h"
#include "Engine/widgets/ImageView.h"
#include "UI/framework/effects/IEffect.h"
#include "UI/framework/menu/ModelPopMenu.h"
#include "app/analytics/CAfAppEvent.h"
#include "app/settings/CUserEnvironment.h"
#include "config/campaign/CMonsterConfig.h"
#include "config/dominion/CDominionConfig.h"
#include "config/map/CResourceConfig.h"
#include "data/league/LeagueDataManager.h"
#include "data/player/PlayerUser.h"
#include "map/march/CMarchModel.h"
#include "map/march/MarchDisplay.h"
#include "map/model/CDominionCastleModel.h"
#include "map/model/CMapNPCModel.h"
#include "map/model/CMonsterModel.h"
#include "map/model/MapResourceModel.h"
#include "map/world/CMapSwitchUI.h"
#include "map/world/CachedTMXTileMap.h"
#include "net/messages/map.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <set>

namespace {

/// The monster search looks this far from the player's castle.
constexpr float kMonsterSearchRange = 70.700005F;

// The highest valid tile on both axes; with 0 as the lowest, the map is 1200 tiles wide and high.
constexpr int kLastTile = 1199;
/// The mark over a found monster, and how long it stays.
constexpr int kFoundMonsterEffect = 1116;
constexpr float kFoundMonsterSeconds = 10;

/// Where the tutorial points: the model's touch target, or the model.
engine::Node* pointerOf(MapBaseModel* model)
{
    if (!model)
        return nullptr;
    // The touch target is preferred because the pointer should sit on the part that takes the tap.
    if (engine::Node* target = model->getClickTarget())
        return target;
    return model;
}

/// A picture's name without what comes before the first separator and without its extension.
std::string pictureStem(const std::string& path)
{
    // A '>' wins over a slash wherever it stands, and only the first separator is cut at.
    // "icons/a/b.png" gives "a/b", and "a/b>c.png" gives "c".
    size_t cut = path.find('>');
    if (cut == std::string::npos)
        cut = path.find('/');
    if (cut == std::string::npos)
        cut = path.find('\\');
    const std::string rest = cut == std::string::npos ? path : path.substr(cut + 1);
    const size_t dot = rest.rfind('.');
    return dot == std::string::npos ? rest : rest.substr(0, dot);
}

} // namespace

// Returns a reference, so callers write the level through it, as onMainPlayerExtraAttr does. The
// values are static: they are shared by every map object and outlast a closed map. Elite and
// normal levels are kept apart, and both start at 0.
int& RurerevMap::monsterSearchLevel(bool elite)
{
    static int levels[2] = {0, 0};
    return levels[elite ? 1 : 0];
}

bool& RurerevMap::monsterSearchShowsNormal()
{
    static bool showsNormal = true;
    return showsNormal;
}

bool RurerevMap::checkPlacable(uint64_t id, int x, int y) const
{
    if (x < 0 || y < 0 || x > kLastTile || y > kLastTile)
        return false;
    // A tile held by the asking object counts as free, so an object may be placed overlapping its
    // present spot. A held tile is settled here, and the terrain is looked at only for empty ones.
    if (const uint64_t holder = m_registry.idAtTile(x, y); holder != 0)
        return holder == id;
    return !CachedTMXTileMap::isTileBlocked(x, y);
}

// The given tile is the corner with the lowest coordinates. A 2 by 2 area at (10, 20) tests (10,
// 20), (11, 20), (10, 21) and (11, 21). One tile out of range fails the whole area, so a width of
// 2 at x 1199 is refused.
bool RurerevMap::checkAreaPlacable(uint64_t ownerId, int x, int y, int width, int height) const
{
    if (!m_view.tileMap())
        return false;
    for (int j = 0; j < height; ++j) {
        for (int i = 0; i < width; ++i) {
            if (!checkPlacable(ownerId, x + i, y + j))
                return false;
        }
    }
    return true;
}

// Walks the index blocks around the view centre. The visitor gets each matching object and returns
// false to skip the rest of that block. After each block it is called with null, and false there
// ends the search. Visitors must handle both calls.
void RurerevMap::findObjectNearCenter(eStaticObjType kind, const std::function<bool(ObjInfo*)>& visit)
{
    // The centre block comes first, then the four sides, then the corners, so a search that stops
    // early favours what is near.
    static constexpr int kOffsets[9][2] = {{0, 0}, {0, 1},  {1, 0},   {0, -1}, {-1, 0},
                                           {1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
    constexpr int kBlock = MapObjectRegistry::kIndexBlockTiles;
    const int bx = static_cast<int>(m_view.centre().x) / kBlock;
    const int by = static_cast<int>(m_view.centre().y) / kBlock;
    for (const auto& [dx, dy] : kOffsets) {
        // Negative blocks are skipped before the casts below, which would wrap them round to large
        // 16-bit coordinates.
        if (bx + dx < 0 || by + dy < 0)
            continue;
        const std::unordered_set<uint64_t>* block = m_registry.idsInBlock(
            getViewBlockID(static_cast<uint16_t>((bx + dx) * kBlock), static_cast<uint16_t>((by + dy) * kBlock)));
        if (block) {
            // The ids are copied into an ordered set. That makes the order the same on each run,
            // and the visitor may change the block without breaking the loop.
            for (const uint64_t id : std::set<uint64_t>(block->begin(), block->end())) {
                ObjInfo* found = m_registry.find(id);
                if (!found || found->type != kind)
                    continue;
                // Only a resource field has a holder; the other kinds are always offered.
                if (kind == kObjResource) {
                    const auto* field = dynamic_cast<const MapResourceModel*>(found->model.get());
                    if (!field || field->getData().occupantId != 0)
                        continue;
                }
                // Leaves just this block; the null call below still follows and decides about the
                // rest.
                if (!visit(found))
                    break;
            }
        }
        if (!visit(nullptr))
            return;
    }
}

engine::Node* RurerevMap::findResourceModel(int resourceKind)
{
    ObjInfo* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    findObjectNearCenter(kObjResource, [&](ObjInfo* info) {
        // Goes on to the next block only while nothing has been found. The result is therefore the
        // nearest field of the first block that has one, measured from the view centre.
        if (!info)
            return best == nullptr;
        const auto* field = dynamic_cast<const MapResourceModel*>(info->model.get());
        const SResourceConfigInfo* row =
            field ? CResourceConfig::singleton()->getResourceConfigInfo(field->getData().typeId) : nullptr;
        if (!row || row->type != resourceKind)
            return true;
        const float dx = static_cast<float>(info->tileX) - m_view.centre().x;
        const float dy = static_cast<float>(info->tileY) - m_view.centre().y;
        // Squared distances are enough for comparing: offsets of 3 and 4 give 25. On a tie the
        // earlier one stays, which is the lower id.
        if (dx * dx + dy * dy < bestDistance) {
            bestDistance = dx * dx + dy * dy;
            best = info;
        }
        return true;
    });
    return best ? pointerOf(best->model) : nullptr;
}

engine::Node* RurerevMap::findDominionModel()
{
    ObjInfo* found = nullptr;
    findObjectNearCenter(kObjDominion, [&](ObjInfo* info) {
        if (!info)
            return found == nullptr;
        const auto* seat = dynamic_cast<const CDominionCastleModel*>(info->model.get());
        if (seat && LeagueDataManager::singleton()->checkDominionAttackable(
                        static_cast<int>(seat->getData().dominionId), false)) {
            // The first attackable seat is taken without comparing distances. Returning false ends
            // this block, and the null call then sees that found is set and ends the search.
            found = info;
            return false;
        }
        return true;
    });
    return found ? pointerOf(found->model) : nullptr;
}

// Goes through the whole config table, not just the objects loaded on the map, and measures from
// the player's castle, not the view. Returns 0 when no dominion can be attacked.
int RurerevMap::findNearestDominion() const
{
    int best = 0;
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& [id, dominion] : CDominionConfig::singleton()->getAll()) {
        const float dx = static_cast<float>(dominion.x) - m_ownCastlePos.x;
        const float dy = static_cast<float>(dominion.y) - m_ownCastlePos.y;
        // The distance is tested first, so the league check is made only for a dominion that would
        // beat the best so far.
        if (dx * dx + dy * dy < bestDistance && LeagueDataManager::singleton()->checkDominionAttackable(id, false)) {
            bestDistance = dx * dx + dy * dy;
            best = id;
        }
    }
    return best;
}

// Returns true when the name was handled, with the callback already called before the return. The
// callback may still receive null, for a control with no children or when no dominion is found.
// False means that the callback was not called, so the caller can ask again later.
bool RurerevMap::getWidgetAsync(const std::string& name, const std::function<void(engine::Node*)>& found)
{
    ModelPopMenu* menu = getOpenMenu();
    if (menu && name.starts_with("menu_")) {
        engine::Node* control = menu->findController<engine::Node>(name);
        if (!control)
            return false;
        const auto& children = control->getChildren();
        found(children.empty() ? nullptr : dynamic_cast<engine::Widget*>(children.front().get()));
        return true;
    }
    // Finds an entry by its picture: "menu/attack" matches the widget whose icon's stem is
    // "attack". The 5 below is the length of the prefix.
    if (menu && name.starts_with("menu/")) {
        const std::string wanted = name.substr(5);
        for (engine::Widget* widget : menu->getAllWidgetHasFunction()) {
            const auto* icon = dynamic_cast<const engine::ImageView*>(widget->findDescendant("icon"));
            if (icon && pictureStem(icon->getPicture()) == wanted) {
                found(widget);
                return true;
            }
        }
        return false;
    }
    if (name == "dominion") {
        found(findDominionModel());
        return true;
    }
    if (name == "found_monster") {
        const ObjInfo* monster = getObject(m_search.foundMonsterId);
        if (!monster || !monster->model)
            return false;
        found(pointerOf(monster->model));
        return true;
    }
    return false;
}

CMapNPCModel* RurerevMap::createNPC()
{
    const auto make = [this] {
        // Two random bits give 0 to 3, so the walker's kind is 1 to 4.
        CMapNPCModel* walker = CMapNPCModel::create(1 + static_cast<int>(lrand48() & 3));
        if (walker && m_view.container()) {
            walker->setLocalZOrder(static_cast<int>(m_view.zBase() + 1));
            m_view.container()->addChild(walker);
        }
        return walker;
    };
    CMapNPCModel* walker = nullptr;
    if (m_npcPool.empty()) {
        walker = make();
    } else {
        const bool fromBack = (lrand48() & 1) != 0;
        // The reference is taken before the pop, so the walker stays alive once the pool lets go
        // of it.
        engine::Ref<CMapNPCModel> taken = fromBack ? m_npcPool.back() : m_npcPool.front();
        if (fromBack)
            m_npcPool.pop_back();
        else
            m_npcPool.pop_front();
        // Seven times in eight the pooled walker is shown again. Otherwise it is removed and a new
        // one made, so the kinds on show keep changing.
        if ((lrand48() & 7) != 0) {
            taken->setVisible(true);
            walker = taken;
        } else {
            taken->removeFromParent();
            walker = make();
        }
    }
    if (walker)
        m_npcActive.emplace_back(walker);
    return walker;
}

// Finds the monster of exactly the given level and kind that is nearest to the castle, and keeps
// its id in m_search for the tutorial lookup. With matches 40 and 12 tiles away, the second is
// returned; 0 means none.
uint64_t RurerevMap::findMonsterNearby(int level, bool elite)
{
    // Tiles that a march is already heading for. Monsters on them are passed over below.
    std::set<uint32_t> targets;
    if (m_marches) {
        for (const auto& [id, entry] : m_marches->entries()) {
            if (entry.model)
                targets.insert(entry.model->getMarchInfo().targetTile);
        }
    }
    const int kind = elite ? 2 : 1;
    struct Candidate {
        uint64_t id;
        float distance;
        int level;
    };
    std::vector<Candidate> candidates;
    for (const auto& [id, info] : m_registry.objects()) {
        if (info.type != kObjMonster || !info.model)
            continue;
        const engine::Vec2 tile{static_cast<float>(info.tileX), static_cast<float>(info.tileY)};
        const float fromCastle = tile.distance(m_ownCastlePos);
        // Two limits hold at once: the search range around the castle, and the view range around
        // the last queried centre.
        if (fromCastle > kMonsterSearchRange || tile.distance(m_lastQueryCentre) >= kViewRange)
            continue;
        if (targets.contains(ModelMarchInfo::tileOf(info.tileX, info.tileY)))
            continue;
        const auto* monster = dynamic_cast<const CMonsterModel*>(info.model.get());
        const SMonsterConfigInfo* row =
            monster ? CMonsterConfig::singleton()->getMonsterConfigInfo(monster->getData().typeId) : nullptr;
        if (!row || (row->isElite() ? 2 : 1) != kind || row->lv > level)
            continue;
        candidates.push_back({id, fromCastle, row->lv});
    }
    std::ranges::stable_sort(candidates, {}, &Candidate::distance);
    // Cleared before any return, so a failed search does not leave the previous monster behind.
    m_search.foundMonsterId = 0;
    if (level <= 0)
        return 0;
    for (const Candidate& candidate : candidates) {
        if (candidate.level == level) {
            m_search.foundMonsterId = candidate.id;
            return candidate.id;
        }
    }
    return 0;
}

void RurerevMap::setOnFoundMonsterEvent(std::function<void(uint64_t id)> callback)
{
    m_search.onFoundMonster = std::move(callback);
}

// Remembers the level, marks the monster, moves the view to it and then tells the listener. An
// unknown id does nothing at all. An object that is not a monster still gets the view and the
// callback, but no mark.
void RurerevMap::onFoundMonster(uint64_t id)
{
    ObjInfo* found = m_registry.find(id);
    if (id == 0 || !found)
        return;
    forceSyncInfo(*found);
    ObjInfo& info = *found;
    if (auto* monster = dynamic_cast<CMonsterModel*>(info.model.get())) {
        const SMonsterConfigInfo* row = CMonsterConfig::singleton()->getMonsterConfigInfo(monster->getData().typeId);
        if (row) {
            // Saved under separate keys for elite and normal; onMainPlayerExtraAttr removes the
            // matching one when the player's record changes.
            CUserEnvironment::getInstance()->setUserValue(
                row->isElite() ? "monster_find_lv_elite" : "monster_find_lv_normal", static_cast<int>(row->lv));
        }
        if (!m_search.foundMonsterEffect)
            m_search.foundMonsterEffect = IEffect::createFromID(kFoundMonsterEffect, nullptr, "autoplay");
        if (m_search.foundMonsterEffect) {
            // One mark, which moves to the monster found last.
            m_search.foundMonsterEffect->stopAllActions();
            m_search.foundMonsterEffect->removeFromParent();
            monster->addChild(m_search.foundMonsterEffect);
            m_search.foundMonsterEffect->runAction(
                engine::act::sequence(engine::act::delay(kFoundMonsterSeconds), engine::act::removeSelf()));
        }
    }
    focusPos(0, {static_cast<float>(info.tileX), static_cast<float>(info.tileY)});
    if (m_search.onFoundMonster) {
        // Called through a copy, since the callback may itself call setOnFoundMonsterEvent and
        // replace the function that is running.
        const auto callback = m_search.onFoundMonster;
        callback(id);
    }
}

void RurerevMap::onResponseMonsterPos(const CMSG_RESPONSE_MONSTER_POS& message)
{
    focusPos(0, {static_cast<float>(message.x), static_cast<float>(message.y)});
    // The search must be armed and its tile stored before the lookup below, because
    // onObjectSyncProcessed ignores every object until then.
    m_search.monsterSearchArmed = true;
    m_search.searchedMonsterX = message.x;
    m_search.searchedMonsterY = message.y;
    // A monster that the map already shows is not placed again when the server sends it: it is marked now.
    if (const MapObject* known = m_registry.atTile(message.x, message.y))
        m_stream.onObjectSyncProcessed(*known);
}

// Completes a monster search. It acts only while the search is armed, and only on a monster with a
// model standing on the exact tile the server named; other objects pass without effect and leave
// the search waiting.
void MapObjectStream::onObjectSyncProcessed(const MapObject& info)
{
    if (!m_map.m_search.monsterSearchArmed || info.type != RurerevMap::kObjMonster || !info.model ||
        info.tileX != m_map.m_search.searchedMonsterX || info.tileY != m_map.m_search.searchedMonsterY)
        return;
    const auto* monster = dynamic_cast<const CMonsterModel*>(info.model.get());
    if (!monster)
        return;
    // Disarmed before the mark is made, so a sync of the same monster during or after
    // onFoundMonster does not set it off again.
    m_map.m_search.monsterSearchArmed = false;
    m_map.m_search.foundMonsterId = monster->getObjectId();
    m_map.onFoundMonster(m_map.m_search.foundMonsterId);
}

// When a kill record changes, the remembered search level of that kind is reset, both in memory
// and in the saved settings, and the open HUD is refreshed. The new record is then reported to
// analytics, as 0 if there is no player. Other attributes are ignored.
void RurerevMap::onMainPlayerExtraAttr(ExtraAttributeNumber attribute)
{
    const bool normal = attribute == ExtraAttributeNumber::HighestMonsterKilled;
    const bool elite = attribute == ExtraAttributeNumber::HighestEliteKilled;
    if (!normal && !elite)
        return;
    monsterSearchLevel(elite) = 0;
    CUserEnvironment::getInstance()->removeUserValue(elite ? "monster_find_lv_elite" : "monster_find_lv_normal");
    if (CMapSwitchUI* hud = CMapSwitchUI::_getDialog())
        hud->updateMonsterSearchTab();
    const PlayerUser* player = GetMainPlayer();
    const int level = player ? static_cast<int>(player->getExtraAttr(attribute)) : 0;
    if (elite)
        CAfAppEvent::singleton()->onFirstKillHeroMonster(level);
    else
        CAfAppEvent::singleton()->onFirstKillMonster(level);
}
