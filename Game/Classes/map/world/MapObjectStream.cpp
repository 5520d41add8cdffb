// The objects that the server streams for the view, kind by kind: each record is queued as an update, and applying
// the update makes or refreshes the object's model and places it.

#include "map/world/MapObjectStream.h"

#include "net/KeptTexts.h"

#include "Engine/actions/Actions.h"
#include "UI/framework/effects/IEffect.h"
#include "app/audio/AudioManager.h"
#include "base/Logging.h"
#include "config/campaign/CMonsterConfig.h"
#include "config/display/CModelConfig.h"
#include "config/dominion/CDominionBuildingConfig.h"
#include "config/dominion/CDominionConfig.h"
#include "config/dominion/CDominionNpcConfig.h"
#include "config/map/CClientMapConfig.h"
#include "config/map/CHarborConfig.h"
#include "config/map/CResourceConfig.h"
#include "config/settings/CClientGlobalConfig.h"
#include "config/settings/CGlobalConfig.h"
#include "map/march/CMarchModel.h"
#include "map/march/MarchDisplay.h"
#include "map/model/CDominionCastleModel.h"
#include "map/model/CHarborModel.h"
#include "map/model/CMarchTentModel.h"
#include "map/model/CModel.h"
#include "map/model/CMonsterModel.h"
#include "map/model/MapCastleModel.h"
#include "map/model/MapResourceModel.h"
#include "map/model/MapThirdCastleModel.h"
#include "map/world/NodeTreeOrderDrawer.h"
#include "map/world/RurerevMap.h"
#include "map/world/RurerevMapMenuSupport.h"
#include "net/MessageSubject.h"
#include "net/messages/map.h"

#include <algorithm>
#include <cstdlib>
#include <numbers>

namespace {

/// A monster's death plays after its fight, on an action with this tag.
constexpr int kMonsterActionTag = 720387;

// The effect that pictures a seat's territory; `applyDominion` creates it once for an object and
// scales it by the keep level's range.
constexpr int kSeatAreaEffect = 1062;
/// The row of the resource models that pictures every station.
constexpr int kStationModel = 100;
/// The sound of a monster's fall.
constexpr uint16_t kMonsterDeathSound = 14;

/// Nearest to the centre first, so that what the player looks at appears first.
template <class Record>
std::vector<const Record*> nearestFirst(const std::vector<Record>& records, engine::Vec2 centre)
{
    // The pointers lead into the caller's vector, so the result is good only while that message
    // lives; the callers use it up inside one loop.
    std::vector<const Record*> order;
    order.reserve(records.size());
    for (const Record& record : records)
        order.push_back(&record);
    // The squared distance sorts the same as the true one and needs no root: from a centre of (10,
    // 10), a record at (13, 14) gives 9 + 16 = 25 and comes before one at (10, 16), which gives
    // 36.
    const auto distance = [centre](const Record* record) {
        const float dx = static_cast<float>(record->x) - centre.x;
        const float dy = static_cast<float>(record->y) - centre.y;
        return dx * dx + dy * dy;
    };
    // Stable, so records equally far from the centre keep the order in which the server sent them.
    std::stable_sort(order.begin(), order.end(),
                     [&](const Record* a, const Record* b) { return distance(a) < distance(b); });
    return order;
}

/// The record as a queued update keeps it: its texts at most kMostKeptTextBytes, as the map's labels show them.
template <class Record>
Record keptRecord(const Record& sent)
{
    // A copy of its own, because the update is applied after the handler has returned, and because
    // the cut works in place while the message is const.
    Record kept = sent;
    cutTexts(kept);
    return kept;
}

} // namespace

// Keeps a reference only, so the map has to live as long as the stream does.
MapObjectStream::MapObjectStream(RurerevMap& map) : m_map(map) {}

// The way back from the map pointer that `process` receives to the stream whose apply methods do
// the work; the map must not be null.
MapObjectStream& MapObjectStream::of(RurerevMap* map)
{
    return map->m_stream;
}

MapObjectRegistry::ApplyUpdate MapObjectStream::applyUpdate()
{
    // Captures the stream itself, so the function must not be called once the stream is gone.
    return [this](MapObjectUpdate& update, MapObject& info) {
        // False means that no model was made or placed, be it for a missing table row or for a
        // field that only refreshed its marks; the follow-up below is then skipped.
        if (!update.process(&m_map, info))
            return false;
        // Runs after `process`, when the entry already has its model, tile and area.
        onObjectSyncProcessed(info);
        return true;
    };
}

void RurerevMap::onCastleEnterScene(const CMSG_CASTLE_SYNC& message)
{
    // Sorted here so that the castles enter the queue nearest first; the pointers are used before
    // the message goes.
    for (const SCastleSynInfoBase* record : nearestFirst(message.castles, m_view.centre()))
        m_stream.onCastleEnterScene(*record);
}

void RurerevMap::onDominionSync(const CMSG_DOMINION_SYNC& message)
{
    // Taken in message order: a seat's tile comes from its config row, which the stream looks up
    // record by record.
    for (const SDominionSynInfoBase& record : message.dominions)
        m_stream.onDominionSync(record);
}

// Ties each server message to its handler, with the map as the listener's owner. The handlers
// capture the stream, so it must outlive the registrations. The sync messages only queue updates,
// while leave, query-result and death notices act at once.
void MapObjectStream::listen(MessageSubject& hub)
{
    hub.registerListener<CMSG_CASTLE_SYNC>(
        &m_map, [this](const CMSG_CASTLE_SYNC& message) { m_map.onCastleEnterScene(message); });
    hub.registerListener<CMSG_MONSTER_SYNC>(&m_map, [this](const CMSG_MONSTER_SYNC& message) {
        for (const SMonsterSyncInfoBase* record : nearestFirst(message.monsters, m_map.m_view.centre()))
            onMonsterEnterScene(*record);
    });
    hub.registerListener<CMSG_RESOURCE_SYNC>(&m_map, [this](const CMSG_RESOURCE_SYNC& message) {
        for (const SResourceSyncInfoBase* record : nearestFirst(message.resources, m_map.m_view.centre()))
            onResourceEnterScene(*record);
    });
    hub.registerListener<CMSG_DOMINION_SYNC>(
        &m_map, [this](const CMSG_DOMINION_SYNC& message) { m_map.onDominionSync(message); });
    hub.registerListener<CMSG_STATION_SYNC>(&m_map, [this](const CMSG_STATION_SYNC& message) {
        // Stations, harbors and strongholds are queued in message order; the registry still picks
        // the updates nearest to the centre when it processes the queue.
        for (const SStationSynInfoBase& record : message.stations)
            onStationEnterScene(record);
    });
    hub.registerListener<CMSG_HARBOR_SYNC>(&m_map, [this](const CMSG_HARBOR_SYNC& message) {
        for (const SHarborSynInfoBase& record : message.harbors)
            onHarborEnterScene(record);
    });
    hub.registerListener<CMSG_THIRDFORCE_SYNC>(&m_map, [this](const CMSG_THIRDFORCE_SYNC& message) {
        for (const SThirdForceSynInfoBase& record : message.forces)
            onSyncThirdForce(record);
    });
    hub.registerListener<CMSG_OBJECT_LEAVE_SCENE>(
        &m_map, [this](const CMSG_OBJECT_LEAVE_SCENE& message) { onObjectLeaveScene(message); });
    hub.registerListener<CMSG_QUERY_MAP_RESULT>(
        &m_map, [this](const CMSG_QUERY_MAP_RESULT& message) { onQueryMapResultFinished(message); });
    hub.registerListener<CMSG_MONSTER_DIE>(&m_map, [this](const CMSG_MONSTER_DIE& message) { onMonsterDie(message); });
}

// A castle's update, holding its own copy of the record. The object id is the owner's id, so a
// newer record of the same owner replaces the one still waiting in the queue.
struct MapObjectStream::QueuedCastleSyncInfo : MapObjectUpdate {
    explicit QueuedCastleSyncInfo(const SCastleSynInfoBase& castle)
        : MapObjectUpdate(castle.ownerId, castle.x, castle.y), record(castle)
    {
        // Cuts the copy, not the message's record, which other code may still be reading.
        cutTexts(record);
    }
    bool process(RurerevMap* map, MapObject& info) override { return of(map).applyCastle(record, info); }
    SCastleSynInfoBase record;
};

// The same for a monster, under the monster's own id. `onMonsterEnterScene` queues one only for an
// id that the registry does not know yet.
struct MapObjectStream::QueuedMonsterSyncInfo : MapObjectUpdate {
    explicit QueuedMonsterSyncInfo(const SMonsterSyncInfoBase& monster)
        : MapObjectUpdate(monster.id, monster.x, monster.y), record(monster)
    {
        cutTexts(record);
    }
    bool process(RurerevMap* map, MapObject& info) override { return of(map).applyMonster(record, info); }
    SMonsterSyncInfoBase record;
};

void MapObjectStream::onCastleEnterScene(const SCastleSynInfoBase& record)
{
    // Without the container there is no node to hold a model, so the record is dropped instead of
    // queued; the other kinds keep the same rule.
    if (m_map.m_view.container())
        m_map.addSyncInfo(std::make_unique<QueuedCastleSyncInfo>(record));
}

// Refreshes the standing castle when its level is unchanged and builds a new model otherwise. Both
// ways end in `placeModel` and return true, so a castle that merely moved or changed its data
// counts as placed too.
bool MapObjectStream::applyCastle(const SCastleSynInfoBase& record, MapObject& info)
{
    const ClientMapCastleInfo* castle = CClientMapConfig::singleton()->getCastleInfo(record.level);
    // A level without a config row leaves this null, and the method returns before it has touched
    // the entry or its model.
    const SceneModelInfo* modelInfo = castle ? mapkinds::kCastle.modelInfo(castle->model) : nullptr;
    if (!modelInfo)
        return false;
    // The cast gives null both for an entry without a model and for a model of another class;
    // either way a castle is built below.
    auto* model = dynamic_cast<MapCastleModel*>(info.model.get());
    // The look depends on the level: a level 7 castle keeps its model for another level 7 record
    // and gets a new one for level 8.
    if (!model || model->getData().level != record.level) {
        // The tap handler keeps the id by value, since the record belongs to the queued update and
        // is gone by the time of a tap.
        const uint64_t id = record.ownerId;
        model = MapBaseModel::createFromInfo<MapCastleModel>(
            m_map.m_view.scrollView(), m_map.m_view.container(), modelInfo, SceneModelInfo::Item::kMainModel, "idle",
            [this, id](engine::Node*) { mapkinds::kCastle.showMenu(m_map, id); }, 0);
        model->initController(m_map.m_orderDrawer);
    }
    // Reached by new and standing models alike, so a refresh shows the newest record.
    model->setData(record, m_map.m_orderDrawer);
    // A standing model may have been hidden by the view while it lay outside, so it is shown again
    // here.
    model->setVisible(true);
    // The tile goes into the entry before `placeModel`, which is handed no coordinates of its own.
    // The last two arguments give the footprint, 2 by 2 tiles for a castle.
    info.tileX = record.x;
    info.tileY = record.y;
    m_map.placeModel(record.ownerId, info, model, mapkinds::kCastle, 2, 2);
    return true;
}

void MapObjectStream::onMonsterEnterScene(const SMonsterSyncInfoBase& record)
{
    if (!m_map.m_view.container())
        return;
    // A monster already on the map stays as it is until it leaves.
    if (MapObject* known = m_map.m_registry.find(record.id)) {
        // Counts as seen again, so that `onQueryMapResultFinished` does not sweep it away. This
        // also holds for a monster whose first update still waits: the queued record stays and the
        // new one is ignored.
        known->unconfirmed = false;
        return;
    }
    m_map.addSyncInfo(std::make_unique<QueuedMonsterSyncInfo>(record));
}

// Builds the model for a monster's first record; there is no refresh path, as records of known
// monsters stop at `onMonsterEnterScene`. Every early return comes before the entry is changed.
bool MapObjectStream::applyMonster(const SMonsterSyncInfoBase& record, MapObject& info)
{
    const SMonsterConfigInfo* row = CMonsterConfig::singleton()->getMonsterConfigInfo(record.typeId);
    if (!row) {
        LOG_WARNING("RurerevMap::onMonsterEnterScene unkonown monster id %d", static_cast<int>(record.typeId));
        return false;
    }
    const SceneModelInfo* modelInfo = mapkinds::kMonster.modelInfo(row->model);
    if (!modelInfo) {
        LOG_WARNING("RurerevMap::onMonsterEnterScene no such monster model %d", row->model);
        return false;
    }
    const uint64_t id = record.id;
    // Picks one of two facings at random by the lowest bit: an even number gives a quarter turn,
    // an odd one gives 0.
    const float direction = (lrand48() & 1) == 0 ? std::numbers::pi_v<float> / 2 : 0;
    auto* model =
        CMonsterModel::create(m_map.m_view.scrollView(), m_map.m_view.container(), modelInfo, "idle", direction,
                              [this, id](engine::Node*) { mapkinds::kMonster.showMenu(m_map, id); });
    if (!model) {
        LOG_WARNING("RurerevMap::onMonsterEnterScene create model fail %d", row->model);
        return false;
    }
    // The record's data goes in before the model is placed on its tile.
    model->initData(record, m_map.m_orderDrawer);
    info.tileX = record.x;
    info.tileY = record.y;
    m_map.placeModel(record.id, info, model, mapkinds::kMonster, 1, 1);
    return true;
}

void MapObjectStream::onResourceEnterScene(const SResourceSyncInfoBase& record)
{
    if (!m_map.m_view.container())
        return;
    // The function owns a cut copy of the record and reaches the stream through the map it is
    // given. The id and tile passed beside it let the queue replace and sort the update without
    // looking inside.
    m_map.addSyncInfo(std::make_unique<MapObjectFunctionUpdate>(
        record.id, record.x, record.y, [record = keptRecord(record)](RurerevMap* map, MapObject& info) {
            return of(map).applyResource(record, info);
        }));
}

// Two paths: a field that already stands is refreshed in place, and anything else gets a new
// model. Only the second path sets the tile and calls `placeModel`.
bool MapObjectStream::applyResource(const SResourceSyncInfoBase& record, MapObject& info)
{
    if (auto* field = dynamic_cast<MapResourceModel*>(info.model.get())) {
        // A standing field only redraws its marks; an open menu of its tile is shown again with the new record.
        if (field->initData(record) && !m_map.m_keepMenuOnUpdate &&
            worldmenu::menuStandsOnTile(m_map.getOpenMenu(), record.x, record.y))
            m_map.reopenMenuAt(record.x, record.y);
        // Nothing was placed, so `applyUpdate` skips its follow-up for a mere refresh.
        return false;
    }
    const SResourceConfigInfo* row = CResourceConfig::singleton()->getResourceConfigInfo(record.typeId);
    const SceneModelInfo* modelInfo = row ? mapkinds::kResource.modelInfo(row->model) : nullptr;
    if (!modelInfo)
        return false;
    const uint64_t id = record.id;
    // A field's model is chosen by the type of the ground under its tile as well as by its table
    // row, so the tile is passed to `getTileType` first.
    auto* model = MapBaseModel::createFromInfo<MapResourceModel>(
        m_map.m_view.scrollView(), m_map.m_view.container(), modelInfo, RurerevMap::getTileType(record.x, record.y),
        "idle", [this, id](engine::Node*) { mapkinds::kResource.showMenu(m_map, id); }, 0);
    model->initData(record);
    info.tileX = record.x;
    info.tileY = record.y;
    m_map.placeModel(record.id, info, model, mapkinds::kResource, 1, 1);
    return true;
}

// A station's update with its own cut copy, applied by `applyTent`.
struct MapObjectStream::QueuedTentSyncInfo : MapObjectUpdate {
    explicit QueuedTentSyncInfo(const SStationSynInfoBase& tent)
        : MapObjectUpdate(tent.id, tent.x, tent.y), record(tent)
    {
        cutTexts(record);
    }
    bool process(RurerevMap* map, MapObject& info) override { return of(map).applyTent(record, info); }
    SStationSynInfoBase record;
};

// The tile is passed in separately because a stronghold stands where its table row says, and the
// queue needs that position to sort by distance.
struct MapObjectStream::QueuedThirdForceSyncInfo : MapObjectUpdate {
    QueuedThirdForceSyncInfo(const SThirdForceSynInfoBase& force, float tileX, float tileY)
        : MapObjectUpdate(force.id, tileX, tileY), record(force)
    {
        cutTexts(record);
    }
    bool process(RurerevMap* map, MapObject& info) override { return of(map).applyThirdForce(record, info); }
    SThirdForceSynInfoBase record;
};

void MapObjectStream::onStationEnterScene(const SStationSynInfoBase& record)
{
    if (m_map.m_view.container())
        m_map.addSyncInfo(std::make_unique<QueuedTentSyncInfo>(record));
}

// Each applied record builds a new tent, whether or not the entry has a model; there is no refresh
// path as castles and fields have.
bool MapObjectStream::applyTent(const SStationSynInfoBase& record, MapObject& info)
{
    const SceneModelInfo* modelInfo = mapkinds::kStation.modelInfo(kStationModel);
    if (!modelInfo)
        return false;
    const uint64_t id = record.id;
    auto* model = MapBaseModel::createFromInfo<CMarchTentModel>(
        m_map.m_view.scrollView(), m_map.m_view.container(), modelInfo, RurerevMap::getTileType(record.x, record.y),
        "idle", [this, id](engine::Node*) { mapkinds::kStation.showMenu(m_map, id); }, 0);
    model->initData(record);
    info.tileX = record.x;
    info.tileY = record.y;
    m_map.placeModel(id, info, model, mapkinds::kStation, 1, 1);
    return true;
}

void MapObjectStream::onSyncThirdForce(const SThirdForceSynInfoBase& record)
{
    if (!m_map.m_view.container())
        return;
    // A stronghold stands where its table row puts it: one the tables do not hold has no place on the map.
    const DominionNpcConfigData* row = CDominionNpcConfig::singleton()->getinfo(record.npcId);
    if (!row) {
        LOG_WARNING("RurerevMap::onSyncThirdForce unknown stronghold %u dropped", record.npcId);
        return;
    }
    // The row's whole-number tile becomes the update's position; the row itself is not kept, so
    // `applyThirdForce` looks it up again.
    m_map.addSyncInfo(
        std::make_unique<QueuedThirdForceSyncInfo>(record, static_cast<float>(row->x), static_cast<float>(row->y)));
}

bool MapObjectStream::applyThirdForce(const SThirdForceSynInfoBase& record, MapObject& info)
{
    const DominionNpcConfigData* row = CDominionNpcConfig::singleton()->getinfo(record.npcId);
    const SceneModelInfo* modelInfo = row ? mapkinds::kStronghold.modelInfo(row->Model) : nullptr;
    if (!modelInfo)
        return false;
    const uint64_t id = record.id;
    // The footprint is at least one tile: a `Grid` of 0 gives 1 by 1, a `Grid` of 3 gives 3 by 3.
    // The same size goes to the model and to the tiles it is entered for.
    const int size = std::max(row->Grid, 1);
    auto* model = MapBaseModel::createFromInfo<MapThirdCastleModel>(
        m_map.m_view.scrollView(), m_map.m_view.container(), modelInfo, -1, "idle",
        [this, id](engine::Node*) { mapkinds::kStronghold.showMenu(m_map, id); }, size);
    model->initController(m_map.m_orderDrawer);
    model->setData(record);
    info.tileX = static_cast<uint16_t>(row->x);
    info.tileY = static_cast<uint16_t>(row->y);
    m_map.placeModel(id, info, model, mapkinds::kStronghold, size, size);
    return true;
}

// Queues a seat's record under the object id, at the tile of its config row. A record whose
// territory has no row is dropped, as it would have no place.
void MapObjectStream::onDominionSync(const SDominionSynInfoBase& record)
{
    if (!m_map.m_view.container())
        return;
    const DominionInfo* dominion = CDominionConfig::singleton()->getConfig(static_cast<int>(record.dominionId));
    if (!dominion)
        return;
    m_map.addSyncInfo(std::make_unique<MapObjectFunctionUpdate>(
        record.id, static_cast<float>(dominion->x), static_cast<float>(dominion->y),
        [record = keptRecord(record)](RurerevMap* map, MapObject& info) {
            return of(map).applyDominion(record, info);
        }));
}

void MapObjectStream::onHarborEnterScene(const SHarborSynInfoBase& record)
{
    if (!m_map.m_view.container())
        return;
    // The harbor's config row supplies the tile, so a harbor without one is dropped before it
    // reaches the queue.
    const HarborInfo* harbor = CHarborConfig::singleton()->getConfig(static_cast<int>(record.harborId));
    if (!harbor)
        return;
    m_map.addSyncInfo(std::make_unique<MapObjectFunctionUpdate>(
        record.id, static_cast<float>(harbor->x), static_cast<float>(harbor->y),
        [record = keptRecord(record)](RurerevMap* map, MapObject& info) {
            return of(map).applyHarbor(record.id, record.harborId, record.text, info);
        }));
}

// Builds the seat's model once and afterwards only hands it new records. The territory's effect is
// kept apart in `info.effect`, so it can be added even when the model already stands.
bool MapObjectStream::applyDominion(const SDominionSynInfoBase& record, MapObject& info)
{
    const DominionInfo* row = CDominionConfig::singleton()->getConfig(static_cast<int>(record.dominionId));
    const DominionModelInfo* modelInfo = row ? CModelConfig::singleton()->getDominionInfo(row->Model) : nullptr;
    const DominionBuidlingLevelUpConfig* level =
        // A seat's keep is its territory's first building; its level decides how far the seat reaches.
        row ? CDominionBuildingConfig::singleton()->getBuildingLvlUpConfig(
                  row->ID, CDominionBuildingConfig::singleton()->getLowestBuildingId(row->ID), record.level)
            : nullptr;
    // The container is checked again because time passes between queuing and applying. All three
    // look-ups must succeed before the entry is touched.
    if (!modelInfo || !level || !m_map.m_view.container())
        return false;

    const uint64_t id = record.id;
    auto* seat = dynamic_cast<CDominionCastleModel*>(info.model.get());
    if (!seat) {
        seat = MapBaseModel::createFromInfo<CDominionCastleModel>(
            m_map.m_view.scrollView(), m_map.m_view.container(), modelInfo, -1, "idle",
            [this, id](engine::Node*) { mapkinds::kDominion.showMenu(m_map, id); }, modelInfo->Grid);
        seat->initController(m_map.m_orderDrawer);
        // A model stands at its footprint's first tile; the seat's footprint is centred on the seat's own tile.
        const float back = static_cast<float>(modelInfo->Grid) / 2 - 0.5F;
        // The model is moved back from the centre tile to its first tile: with a model `Grid` of
        // 3, `back` is 1.5 - 0.5 = 1, so a seat at (50, 50) has its model at (49, 49).
        const engine::Vec2 at =
            m_map.convertTileCoordToNodeCoord({static_cast<float>(row->x) - back, static_cast<float>(row->y) - back});
        seat->setPosition(at);
        // The lower a node stands on the map, the higher its order, so a seat in front is drawn
        // over what lies behind it.
        seat->setLocalZOrder(static_cast<int>(m_map.m_view.zBase() - at.y));
        // Reached only when the entry holds no seat; a model of another class is taken off the map
        // before the entry lets go of it.
        if (info.model)
            info.model->removeFromParent();

        // This is the table row's `Grid`, while the model's position above used the model's own.
        // It is a reach in both directions: a size of 3 covers 2 * 3 - 1 = 5 tiles a side.
        const int size = std::max(row->Grid, 1);
        // The seat fills in its entry here instead of through `placeModel`, because its area
        // extends to both sides of its tile rather than starting there.
        info.type = mapkinds::kDominion.type;
        info.kind = &mapkinds::kDominion;
        info.model = seat;
        info.tileX = static_cast<uint16_t>(row->x);
        info.tileY = static_cast<uint16_t>(row->y);
        // With a size of 3 the offsets run from -2 up to, but not including, 3; for a seat at x =
        // 50 these are the tiles 48 to 52.
        info.areaBeginX = 1 - size;
        info.areaBeginY = 1 - size;
        info.areaEndX = size;
        info.areaEndY = size;
        info.unconfirmed = false;
        // Must follow the model, tile and area above: the rectangle is worked out from them, and
        // nothing is done while the model is off the map.
        info.calcRect([this](engine::Vec2 tile) { return m_map.convertTileCoordToNodeCoord(tile); });
        // Enters the same tiles as the offsets describe: for a size of 3 at x = 50 it starts at 48
        // and is 5 wide. If one changes, the other has to follow, or taps and the stored area
        // would disagree.
        m_map.setCoordObjMapArea(id, row->x - size + 1, row->y - size + 1, 2 * size - 1, 2 * size - 1);
    }
    seat->setData(record, m_map.m_orderDrawer);

    // Made once per entry. If the effect cannot be created the field stays null, and the next
    // update of the seat tries again.
    if (!info.effect) {
        if (IEffect* area = IEffect::createFromID(kSeatAreaEffect, m_map.m_view.container())) {
            // The range serves directly as the scale, so a range of 4 draws the effect at four
            // times its own size.
            area->setScale(static_cast<float>(level->Range));
            area->setPosition(
                m_map.convertTileCoordToNodeCoord({static_cast<float>(row->x), static_cast<float>(row->y)}));
            // One below the order of a node standing at the same point, so the area lies beneath
            // it.
            area->setLocalZOrder(static_cast<int>(m_map.m_view.zBase() - area->getPosition().y) - 1);
            info.effect = area;
        }
    }
    return true;
}

// Builds a new harbor model from the config row for each applied record; the record supplies only
// the id and the text.
bool MapObjectStream::applyHarbor(uint64_t id, uint32_t harborId, const std::string& text, MapObject& info)
{
    const HarborInfo* row = CHarborConfig::singleton()->getConfig(static_cast<int>(harborId));
    const SceneModelInfo* modelInfo = row ? mapkinds::kHarbor.modelInfo(row->Model) : nullptr;
    if (!row || !m_map.m_view.container())
        return false;

    auto* harbor = MapBaseModel::createFromInfo<CHarborModel>(
        m_map.m_view.scrollView(), m_map.m_view.container(), modelInfo, -1, "idle",
        [this, id](engine::Node*) { mapkinds::kHarbor.showMenu(m_map, id); }, 0);
    // The model carries its ids and text before it is placed, so whatever reads them from the map
    // finds them filled in.
    harbor->objectId = id;
    harbor->harborId = harborId;
    harbor->text = text;
    info.tileX = static_cast<uint16_t>(row->x);
    info.tileY = static_cast<uint16_t>(row->y);
    m_map.placeModel(id, info, harbor, mapkinds::kHarbor, 1, 1);
    return true;
}

void MapObjectStream::onObjectLeaveScene(const CMSG_OBJECT_LEAVE_SCENE& message)
{
    m_map.removeObject(message.id, true);
    // The recency list decides which objects go first when room is needed, so an object that has
    // left must not keep a place in it.
    m_map.m_registry.forgetRecency(message.id);
}

// The sweep after a view query. The query marked the objects in view as unconfirmed and each
// record sent since cleared its object's mark, so those still marked are no longer there. Marches
// left dirty go the same way, and then a waiting callback is told.
void MapObjectStream::onQueryMapResultFinished(const CMSG_QUERY_MAP_RESULT&)
{
    // Lowered before the callback below runs, so that code called from it already sees the query
    // as finished.
    m_map.m_queryPending = false;
    std::vector<uint64_t> gone;
    // Looks around the centre of the query, not the present view, which may have moved since; the
    // fractions are cut off, so 100.7 becomes 100. The ids are gathered first and removed after
    // the walk.
    m_map.enumObjInViewRange(static_cast<int>(m_map.m_lastQueryCentre.x), static_cast<int>(m_map.m_lastQueryCentre.y),
                             [&gone](uint64_t id, MapObject& info) {
                                 if (info.unconfirmed)
                                     gone.push_back(id);
                             });
    for (const uint64_t id : gone)
        m_map.removeObject(id, false);
    if (m_map.m_marches) {
        // Also gathered first, since taking a march out while looping over the entries could
        // invalidate the loop. Entries without a model are passed over.
        std::vector<uint64_t> over;
        for (const auto& [id, entry] : m_map.m_marches->entries()) {
            if (entry.model && entry.model->isDirty())
                over.push_back(id);
        }
        for (const uint64_t id : over)
            m_map.removeMarch(id);
    }
    if (m_map.m_onQueryResult) {
        // Lets the queued objects appear before the callback looks for them. The count holds
        // nothing back, but the time budgets still apply, so a long queue may leave some waiting.
        m_map.processAllSyncInfo(MapObjectRegistry::kAllQueued, false);
        // Called through a copy: the tutorial's callback replaces or empties itself.
        const std::function<void()> told = m_map.m_onQueryResult;
        told();
    }
}

// Plays a monster's fall, timed to end with its fight. The entry stays in the registry: this
// handler changes only the model.
void MapObjectStream::onMonsterDie(const CMSG_MONSTER_DIE& message)
{
    if (!m_map.m_view.container())
        return;
    MapObject* found = m_map.m_registry.find(message.id);
    if (!found)
        return;
    // A monster whose first update still waits gets its model first, so that its fall is seen.
    m_map.forceSyncInfo(*found);
    // Still null when the forced update could not make a model, for instance for want of a table
    // row; the notice is then ignored.
    auto* monster = dynamic_cast<CMonsterModel*>(found->model.get());
    // Only a monster dies: the same id may have come to stand for something else.
    if (!monster)
        return;
    // Marked dead at once, although the fall itself is seen only after the delay.
    monster->setDead();
    monster->stopActionByTag(kMonsterActionTag);
    const float battle = CGlobalConfig::singleton()->BattleTime.castle;
    const float fall = CClientGlobalConfig::singleton()->MonsterDieTime;
    // The fall starts so that it ends with the battle: a battle of 5 seconds and a fall of 2 give
    // a delay of 3. When the battle is no longer than the fall, it starts halfway: a battle of 1.5
    // gives 0.75.
    const float delay = battle > fall ? battle - fall : battle * 0.5F;
    // Held weakly because the model may be taken off the map during the delay; a strong reference
    // would keep it alive for the action's sake.
    engine::WeakRef<CMonsterModel> weak(monster);
    monster->runAction(engine::act::sequence(engine::act::delay(delay), engine::act::call([weak] {
                                                 CMonsterModel* dying = weak.get();
                                                 if (!dying)
                                                     return;
                                                 // The creature inside may be absent; the name is
                                                 // still hidden and the sound still played.
                                                 if (CModel* creature = dying->getModel())
                                                     creature->changeFace("die", -1);
                                                 dying->setNameLayerVisible(false);
                                                 AudioManager::singleton()->PlayEffect(kMonsterDeathSound);
                                             })));
    // The server takes the body off the map with its leave notice.
}
