/*
 * Shows marches on the world map, each as a model that slides to its target and a line along its
 * route, stored together under the march id. display() builds or updates such a pair and gives the
 * model an arrival callback; on arrival the march is removed, kept by its end check, or sent into
 * an attack that removes it after the battle time. Callbacks carry the march id and look the entry
 * up again, because the march may have gone in the meantime. remove() is the one way an entry
 * leaves the map, so the nodes, the entry and the recency list stay in step.
 */
#include "map/march/MarchDisplay.h"

#include "Engine/actions/Actions.h"
#include "Engine/widgets/ScrollView.h"
#include "UI/framework/effects/IEffect.h"
#include "config/campaign/CMonsterConfig.h"
#include "config/display/CModelConfig.h"
#include "config/dominion/CDominionConfig.h"
#include "config/enums/MarchType.h"
#include "config/map/CClientMapConfig.h"
#include "config/settings/CGlobalConfig.h"
#include "map/march/CMarchModel.h"
#include "map/march/RurerevMapLine.h"
#include "map/model/CModel.h"
#include "map/model/MapBaseModel.h"
#include "map/model/ScreenDirection.h"
#include "map/world/MapView.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace {

constexpr int kHitEffectTag = 17166079;
constexpr int kBackToIdleTag = 720387;
/// Line strip widths a second for each tile a second of the march.
constexpr float kLineSpeedPerSpeed = 1.0F / 400.0F;

float squaredTiles(engine::Vec2 a, engine::Vec2 b)
{
    const engine::Vec2 d = a - b;
    return d.x * d.x + d.y * d.y;
}

float lengthOf(engine::Vec2 vector)
{
    return std::sqrt(vector.x * vector.x + vector.y * vector.y);
}

/// The army with the most heroes leads; on a tie the one with more soldiers, then the earlier.
const ModelMarchInfo::GroupInfo* leadingGroup(const ModelMarchInfo& info)
{
    // Stays null when the march has no groups, and display() then gives up on the march.
    const ModelMarchInfo::GroupInfo* best = nullptr;
    uint64_t bestSoldiers = 0;
    for (const ModelMarchInfo::GroupInfo& group : info.groups) {
        uint64_t soldiers = 0;
        for (const SMarchArmyInfo& army : group.armies)
            soldiers += army.soldierCount;
        // For example, 2 armies with 800 soldiers beat 2 armies with 500, but 3 armies with 100
        // soldiers beat both. The strict comparison keeps the earlier group when both counts are
        // equal.
        if (!best || group.armies.size() > best->armies.size() ||
            (group.armies.size() == best->armies.size() && soldiers > bestSoldiers)) {
            best = &group;
            bestSoldiers = soldiers;
        }
    }
    return best;
}

eMapMarchLine lineOfDominion(uint32_t dominionId)
{
    const DominionInfo* dominion = CDominionConfig::singleton()->getConfig(static_cast<int>(dominionId));
    // A missing row counts as level 0, so it shares the fourth kind with every level outside 1 to
    // 3.
    switch (dominion ? dominion->Lv : 0) {
    case 1:
        return eMapMarchLine::DominionKind1;
    case 2:
        return eMapMarchLine::DominionKind2;
    case 3:
        return eMapMarchLine::DominionKind3;
    default:
        return eMapMarchLine::DominionKind4;
    }
}

} // namespace

// m_self is a shared cell that points back to this object. Callbacks given to nodes and actions
// hold it weakly and test both the lock and the pointer inside, so one that fires after
// destruction does nothing.
MarchDisplay::MarchDisplay(Context context)
    : m_context(std::move(context)), m_self(std::make_shared<MarchDisplay*>(this))
{}

MarchDisplay::~MarchDisplay()
{
    *m_self = nullptr;
    // The cell is emptied before this call, so a callback set off by the removal of nodes, such as
    // a line's removed handler, finds null and does not touch an object that is being destroyed.
    clear();
}

const MarchDisplay::Entry* MarchDisplay::find(uint64_t marchId) const
{
    // An entry without a model counts as absent, so callers may use the model of a found entry
    // without testing it.
    const auto found = m_marches.find(marchId);
    return found == m_marches.end() || !found->second.model ? nullptr : &found->second;
}

void MarchDisplay::whenShown(uint64_t marchId, std::function<void(uint64_t)> callback)
{
    // One callback is held per march; a later one replaces it.
    m_waiting[marchId] = std::move(callback);
}

bool MarchDisplay::runWaiting(uint64_t marchId)
{
    const auto found = m_waiting.find(marchId);
    if (found == m_waiting.end())
        return false;
    // Moved out and erased before it runs, so the callback may register a new one for the same
    // march without it being erased afterwards. An empty callback is dropped too and still counts
    // as found.
    const std::function<void(uint64_t)> callback = std::move(found->second);
    m_waiting.erase(found);
    if (callback)
        callback(marchId);
    return true;
}

void MarchDisplay::remove(uint64_t marchId)
{
    const auto found = m_marches.find(marchId);
    if (found == m_marches.end())
        return;
    // The copy lets the entry leave the map and the recency list before the nodes are detached, so
    // code set off by removeFromParent() no longer finds this march.
    const Entry entry = found->second;
    m_marches.erase(found);
    m_recency.erase(marchId);
    if (entry.model)
        entry.model->removeFromParent();
    if (entry.line)
        entry.line->removeFromParent();
}

void MarchDisplay::clear()
{
    // remove() erases from the map, which would invalidate the iterator of a plain loop, so the
    // first entry is taken anew until none is left.
    while (!m_marches.empty())
        remove(m_marches.begin()->first);
    m_waiting.clear();
    m_recency.clear();
}

void MarchDisplay::setHidden(uint64_t marchId, bool hidden)
{
    const auto found = m_marches.find(marchId);
    if (found == m_marches.end())
        return;
    Entry& entry = found->second;
    // The flag is stored as well as applied, because cull() sets visibility again and must not
    // bring back a hidden march.
    entry.hidden = hidden;
    if (entry.model)
        entry.model->setVisible(!hidden);
    if (entry.line)
        entry.line->setVisible(!hidden && !entry.lineHidden);
}

void MarchDisplay::cull(const MapViewport& view, float margin)
{
    // Tests the box spanned by two points and widened by the margin. A line from (0, 0) to (1000,
    // 600) with margin 50 gives the box from (-50, -50) to (1050, 650), so a line that crosses the
    // view with both ends outside is still shown. A model passes its position twice.
    const auto shows = [&](engine::Vec2 a, engine::Vec2 b) {
        return !view.excludes(std::min(a.x, b.x) - margin, std::min(a.y, b.y) - margin, std::max(a.x, b.x) + margin,
                              std::max(a.y, b.y) + margin);
    };
    for (const auto& [id, entry] : m_marches) {
        if (entry.line) {
            const bool shown = !entry.hidden && !entry.lineHidden && shows(entry.from, entry.to);
            if (entry.line->isVisible() != shown)
                entry.line->setVisible(shown);
        }
        if (entry.model) {
            const engine::Vec2 at = entry.model->getPosition();
            const bool shown = !entry.hidden && shows(at, at);
            if (entry.model->isVisible() != shown)
                entry.model->setVisible(shown);
        }
    }
}

engine::Vec2 MarchDisplay::shiftedPoint(uint16_t x, uint16_t y, float shift) const
{
    // The same shift goes on both axes: tile (5, 8) with shift 0.5 becomes (5.5, 8.5).
    return {float(x) + shift, float(y) + shift};
}

// Gives false when the march is already shown with the same target and speed, or when no model can
// be made for it; true once the march is under way.
bool MarchDisplay::display(ModelMarchInfo info)
{
    const uint64_t marchId = info.marchId;
    Entry* kept = nullptr;
    // A new target means a new route, so the old pair is removed and built afresh. With the same
    // target and speed nothing is done. If only the speed differs, the model and line are kept and
    // the slide is started again.
    if (auto found = m_marches.find(marchId); found != m_marches.end() && found->second.model) {
        const ModelMarchInfo& shown = found->second.model->getMarchInfo();
        if (shown.targetTile != info.targetTile)
            remove(marchId);
        else if (shown.speed == info.speed)
            return false;
        else
            kept = &found->second;
    }

    const MarchTarget target = MarchTarget::parse(info.targetOwner);
    const eMapMarchType kind =
        marchLineKind(info.ownerId, target, m_context.selfId, m_context.isLeagueMember, m_context.isOwnedDominion);
    const MarchTileFacts facts = MarchTileFacts::fromTables([this](int x, int y) {
        const auto object = m_context.objectAt ? m_context.objectAt(x, y) : std::nullopt;
        return object && object->kind == kObjCastle;
    });
    const engine::Vec2 start = shiftedPoint(
        info.startX(), info.startY(), marchStartShift(info.marchType, info.startX(), info.startY(), target, facts));
    const engine::Vec2 end =
        shiftedPoint(info.targetX(), info.targetY(),
                     marchTargetShift(info.marchType, info.targetX(), info.targetY(), target, facts));
    // This heading is in tile space and turns the model's figures; the line's rotation further
    // down is worked out separately from node positions.
    const float angle = std::atan2(end.y - start.y, end.x - start.x);

    CMarchModel* model = kept ? kept->model.get() : nullptr;
    if (!model) {
        const auto onTap = [self = std::weak_ptr(m_self), marchId](engine::Node* tapped) {
            if (const auto alive = self.lock(); alive && *alive && (*alive)->m_context.showMarchMenu)
                (*alive)->m_context.showMarchMenu(tapped, marchId);
        };
        // A model id other than 0 means a single figure; 0 means a column made from the armies of
        // the leading group.
        const int modelId = CClientMapConfig::singleton()->getMarchModelID(static_cast<EMarchType>(info.marchType));
        if (modelId != 0) {
            model = CMarchModel::create(m_context.scrollView, nullptr, modelId, "run", angle, onTap);
        } else {
            const ModelMarchInfo::GroupInfo* group = leadingGroup(info);
            if (!group)
                return false;
            model = CMarchModel::create(m_context.scrollView, nullptr, group->armies, "run", angle, onTap);
        }
        if (!model)
            return false;
        if (presentsMarchAtOnce(kind, m_context.tutorial, m_marches.size()))
            model->presentModel();
        if (m_context.container)
            m_context.container->addChild(model, m_context.baseZOrder + kModelOrder);
    } else {
        // Ends the slide that was timed for the old speed, so that it does not run beside the one
        // started below.
        model->stopAllActions();
    }

    const MarchArrival arrival = marchKindOf(info.marchType).arrival;
    std::function<void()> onArrive;
    const uint16_t toX = info.targetX();
    const uint16_t toY = info.targetY();
    const auto self = std::weak_ptr(m_self);
    // arrive() removes a march only if its check is empty or gives true, so this one holds the
    // march in place until the check is replaced or the march is removed directly.
    if (arrival.holdsEndCheck())
        model->setEndCheck([] { return false; });
    switch (arrival.kind) {
    case MarchArrival::Attack:
        // The arrival is captured by value, since the local variable is gone by the time the march
        // gets there.
        onArrive = [self, marchId, toX, toY, arrival] {
            if (const auto alive = self.lock(); alive && *alive)
                (*alive)->arriveAttacking(marchId, toX, toY, arrival);
        };
        break;
    case MarchArrival::MonsterAttack:
        onArrive = [self, marchId, toX, toY, angle] {
            if (const auto alive = self.lock(); alive && *alive)
                (*alive)->arriveAtMonster(marchId, toX, toY, angle);
        };
        break;
    case MarchArrival::Default:
        onArrive = [self, marchId] {
            if (const auto alive = self.lock(); alive && *alive)
                (*alive)->arrive(marchId);
        };
        break;
    }

    // These values are read before info is moved into the model; after that its contents can no
    // longer be relied on.
    const int32_t speed = info.speed;
    const uint32_t progress = info.progress;
    const float distance = info.getDistance();
    const uint16_t extra = info.extraDistance;
    const bool own = info.ownerId == m_context.selfId;
    const bool armed = !info.groups.empty() && !info.groups.front().armies.empty();
    const uint32_t startTile = info.startTile;
    model->initMarchInfo(std::move(info));

    const engine::Vec2 from = m_context.tileToNode ? m_context.tileToNode(start) : start;
    const engine::Vec2 to = m_context.tileToNode ? m_context.tileToNode(end) : end;
    RurerevMapLine* line = kept ? kept->line.get() : nullptr;
    if (line) {
        // The route is unchanged, so only the flow of the strip follows the new speed: speed 100
        // gives 100 / 400 = 0.25 strip widths a second.
        line->setUVSpeed(float(speed) * kLineSpeedPerSpeed);
    } else {
        line = RurerevMapLine::create();
        // The floor of 1 prevents a division by zero for a strip without width. The line gets its
        // length in strip widths: 600 units at width 30 make 20.
        const float width = std::max(line->getStripWidth(), 1.0F);
        line->initLine(lengthOf(to - from) / width, float(speed) * kLineSpeedPerSpeed, kind);
        line->setPosition(from);
        // The angle is negated and turned into degrees: a route from (0, 0) to (100, 100) has
        // atan2 = pi / 4 and gives -45.
        line->setRotation(-std::atan2(to.y - from.y, to.x - from.x) * 180.0F / std::numbers::pi_v<float>);
        if (m_context.container)
            m_context.container->addChild(line, m_context.baseZOrder + kLineOrder);
        const auto targetObject = m_context.objectAt ? m_context.objectAt(toX, toY) : std::nullopt;
        // Counts lines of the player's own marches and lines that end at an object of the player.
        // The removed handler takes the same line off again, so a line must be counted only where
        // that handler is set.
        if (own || (targetObject && targetObject->ownerId == m_context.selfId)) {
            ++m_ownLines;
            line->setOnRemoved([self] {
                if (const auto alive = self.lock(); alive && *alive)
                    --(*alive)->m_ownLines;
            });
        }
        line->setInterceptScrollView(m_context.scrollView);
        line->onClick([self, line, marchId] {
            const auto alive = self.lock();
            if (!alive || !*alive)
                return;
            // A castle under the touch point goes first; the line's own menu opens only when
            // showCastleAt reports none.
            const Context& context = (*alive)->m_context;
            const engine::Vec2 point = line->getTouchPosition();
            if (context.showCastleAt && context.showCastleAt(point))
                return;
            if (context.showLineMenu)
                context.showLineMenu(point, marchId);
        });
    }

    // Without a castle on the map, or with one off its tiles, no march leaves from it: the tile is not worked out from
    // a place that no tile number holds.
    const engine::Vec2 castle = m_context.castleTile ? m_context.castleTile() : engine::Vec2{-1, -1};
    const auto onTiles = [](float coordinate) { return coordinate >= 0 && coordinate <= UINT16_MAX; };
    // The range tests come first because converting a float outside 0 to 65535 to uint16_t is
    // undefined behaviour; the short circuit skips the casts for the {-1, -1} fallback.
    const bool fromCastle =
        onTiles(castle.x) && onTiles(castle.y) &&
        ModelMarchInfo::tileOf(static_cast<uint16_t>(castle.x), static_cast<uint16_t>(castle.y)) == startTile;
    // progress limits the sound to marches that have just left, so one that comes into display
    // halfway along its route stays silent.
    if (own && armed && fromCastle && progress <= kDepartureProgress && m_context.playSound)
        m_context.playSound(kDepartureSound);

    const MarchTiming timing = marchTiming(distance, extra, speed, progress);
    // The slide starts where the march already is: from (0, 0) to (400, 200) with a done share of
    // 0.25 it begins at (100, 50) and lasts only the seconds left.
    model->doMove(from + (to - from) * timing.doneShare, to, timing.secondsLeft, onArrive, arrival.fadesOut);
    Entry& entry = m_marches[marchId];
    // A kept march with the same line keeps its entry, and with it the hidden flags and end
    // points; otherwise the fresh entry created by the lookup above is filled.
    if (!kept || entry.line != line)
        entry = Entry{.model = model, .line = line, .from = from, .to = to};
    m_recency.push_back(marchId);
    // A kept march does not raise the count, so only a new one can push others out.
    if (!kept)
        makeRoom(marchId);

    // Runs after the entry is stored, so the callback can already find the march by its id.
    if (auto waiting = m_waiting.find(marchId); waiting != m_waiting.end()) {
        auto callback = std::move(waiting->second);
        m_waiting.erase(waiting);
        if (callback)
            callback(marchId);
    }
    if (own && m_context.refreshQueueRows)
        m_context.refreshQueueRows();
    return true;
}

// Removes marches from the oldest on until the count is within the limit or the recency list is
// used up. The new march is never removed, and the player's own are spared while fewer than
// kMostPassedOver have been passed over. With own march 7, then foreign march 8, and one march too
// many, 7 is passed over and 8 goes.
void MarchDisplay::makeRoom(uint64_t newMarchId)
{
    std::vector<uint64_t> passedOver;
    while (m_marches.size() > kMostMarches && !m_recency.empty()) {
        const uint64_t oldest = m_recency.pop_front();
        const auto found = m_marches.find(oldest);
        const bool own = found != m_marches.end() && found->second.model &&
                         found->second.model->getMarchInfo().ownerId == m_context.selfId;
        if (oldest == newMarchId || (own && static_cast<int>(passedOver.size()) < kMostPassedOver)) {
            passedOver.push_back(oldest);
            continue;
        }
        if (m_context.stopFollowing)
            m_context.stopFollowing(oldest);
        remove(oldest);
    }
    // Put back only after the loop, as otherwise the loop would meet them again. They keep their
    // order among themselves but now stand behind the marches the loop did not reach.
    for (const uint64_t kept : passedOver)
        m_recency.push_back(kept);
    m_recency.push_back(newMarchId);
}

void MarchDisplay::arrive(uint64_t marchId)
{
    const Entry* entry = find(marchId);
    if (!entry)
        return;
    // Without a check the march goes at once. If the check refuses, the march stays where it is
    // and only the queue rows are refreshed.
    const auto& check = entry->model->getEndCheck();
    if (!check || check())
        remove(marchId);
    else if (m_context.refreshQueueRows)
        m_context.refreshQueueRows();
}

// First step of both attack arrivals. An empty result means the march has already been removed, so
// the caller must simply stop; otherwise the march stays and its line is hidden.
std::optional<MarchDisplay::TileObject> MarchDisplay::arrivalTarget(uint64_t marchId, uint16_t x, uint16_t y)
{
    if (m_context.stopFollowing)
        m_context.stopFollowing(marchId);
    // Without a view centre the target stands in for it, which makes the distance 0, so only a
    // missing object can end the march here.
    const engine::Vec2 centre = m_context.viewCentre ? m_context.viewCentre() : engine::Vec2{float(x), float(y)};
    const auto object = m_context.objectAt ? m_context.objectAt(x, y) : std::nullopt;
    // Both sides are squared, which saves the root: centre (10, 10) and target (13, 14) give 9 +
    // 16 = 25.
    if (squaredTiles(centre, {float(x), float(y)}) > kMostArrivalEffectTiles * kMostArrivalEffectTiles || !object) {
        remove(marchId);
        return std::nullopt;
    }
    if (auto found = m_marches.find(marchId); found != m_marches.end() && found->second.line) {
        // The flag keeps the line hidden when cull() or setHidden() later work out visibility
        // again.
        found->second.lineHidden = true;
        found->second.line->setVisible(false);
    }
    return object;
}

void MarchDisplay::arriveAttacking(uint64_t marchId, uint16_t x, uint16_t y, const MarchArrival& arrival)
{
    auto object = arrivalTarget(marchId, x, y);
    if (!object)
        return;
    if (m_context.forceSync)
        m_context.forceSync(object->id);
    // The object and the entry are both looked up after the sync request, so what follows uses the
    // state the map has then and not the copy taken before.
    object = m_context.objectAt ? m_context.objectAt(x, y) : std::nullopt;
    const Entry* entry = find(marchId);
    if (!object || !object->model || !entry)
        return;
    const SceneModelInfo* info = nullptr;
    eMapMarchLine lineKind = eMapMarchLine::Castle;
    // A seat takes its effect and attack layout from its dominion's row; otherwise the castle's
    // level picks the effect and the layout stays that of a castle. If a table row is missing, the
    // march is removed, since nothing else would end its stay.
    if (arrival.atSeat) {
        const DominionInfo* dominion = CDominionConfig::singleton()->getConfig(static_cast<int>(object->dominionId));
        if (!dominion) {
            remove(marchId);
            return;
        }
        info = CModelConfig::singleton()->getDominionInfo(dominion->Model);
        lineKind = lineOfDominion(object->dominionId);
    } else {
        const ClientMapCastleInfo* castle = CClientMapConfig::singleton()->getCastleInfo(object->level);
        info = castle ? CModelConfig::singleton()->getCastleInfo(castle->model) : nullptr;
    }
    if (!info) {
        remove(marchId);
        return;
    }
    // The effect is made for the model's "hit" node if it has one, else for the whole model; the
    // same node is the target of the attacking figures.
    engine::Node* hit = object->model->getModel() ? object->model->getModel()->getNodeByName("hit") : nullptr;
    engine::Node* anchor = hit ? hit : object->model;
    IEffect* effect = IEffect::createFromID(info->Effect, anchor);
    if (!effect) {
        remove(marchId);
        return;
    }
    const float battle = arrival.dominionBattle ? CGlobalConfig::singleton()->BattleTime.dominion
                                                : CGlobalConfig::singleton()->BattleTime.castle;
    const auto self = std::weak_ptr(m_self);
    // The timer runs on the effect: after the battle time it removes the march, then the effect
    // itself. The march is looked up by id because it may have been removed earlier, for example
    // by makeRoom().
    effect->runAction(engine::act::sequence(engine::act::delay(battle), engine::act::call([self, marchId] {
                                                if (const auto alive = self.lock(); alive && *alive) {
                                                    if (const Entry* done = (*alive)->find(marchId))
                                                        done->model->setEndCheck(nullptr);
                                                    (*alive)->remove(marchId);
                                                }
                                            }),
                                            engine::act::removeSelf()));
    if (entry->model->getMarchInfo().ownerId == m_context.selfId && m_context.playBattleMusic)
        m_context.playBattleMusic();
    entry->model->runAttackAction(anchor, CClientMapConfig::singleton()->getMarchLine(lineKind));
}

void MarchDisplay::arriveAtMonster(uint64_t marchId, uint16_t x, uint16_t y, float angle)
{
    const auto object = arrivalTarget(marchId, x, y);
    const Entry* entry = find(marchId);
    if (!object || !object->model || !entry)
        return;
    MapBaseModel* monster = object->model;
    // Puts the monster on the same level as the march models while they fight.
    monster->setLocalZOrder(m_context.baseZOrder + kModelOrder);
    CModel* creature = monster->getModel();
    if (creature) {
        // Half a turn from the march's heading makes the monster face the army: a march heading at
        // angle 0 is met by a monster looking towards pi.
        creature->setDirection(screenDirection(angle + std::numbers::pi_v<float>));
        creature->changeFace("attack1", -1);
    }
    engine::Node* hit = creature ? creature->getNodeByName("hit") : nullptr;
    engine::Node* anchor = hit ? hit : monster;
    entry->model->runAttackAction(anchor, CClientMapConfig::singleton()->getMarchLine(eMapMarchLine::Monster));
    const auto self = std::weak_ptr(m_self);
    // Here the timer runs on the march's own model, and the march is removed by id once the battle
    // time is over.
    entry->model->runAction(engine::act::sequence(engine::act::delay(CGlobalConfig::singleton()->BattleTime.castle),
                                                  engine::act::call([self, marchId] {
                                                      if (const auto alive = self.lock(); alive && *alive)
                                                          (*alive)->remove(marchId);
                                                  })));
    if (entry->model->getMarchInfo().ownerId == m_context.selfId && m_context.playBattleMusic)
        m_context.playBattleMusic();

    const SMonsterConfigInfo* row = CMonsterConfig::singleton()->getMonsterConfigInfo(object->monsterType);
    if (!row)
        return;
    // A negative time in the table counts as 0. This time governs the hit effect and the monster's
    // return to idle, while the march's stay follows the battle time above.
    const float hitSeconds = float(std::max(row->battle_time, 0));
    if (row->hit_effect != 0) {
        if (IEffect* effect = IEffect::createFromID(row->hit_effect, anchor)) {
            effect->setTag(kHitEffectTag);
            effect->runAction(engine::act::sequence(engine::act::delay(hitSeconds), engine::act::removeSelf()));
        }
    }
    // The tag allows one pending return to idle per monster: if a second march arrives while the
    // first timer runs, no further timer is added and the first one decides. The creature is held
    // weakly because it may be gone before the delay ends.
    if (!monster->getActionByTag(kBackToIdleTag)) {
        engine::WeakRef<CModel> weak(creature);
        monster->runAction(engine::act::sequence(engine::act::delay(hitSeconds), engine::act::call([weak] {
                                                     if (CModel* live = weak.get())
                                                         live->changeFace("idle", -1);
                                                 })),
                           kBackToIdleTag);
    }
}
