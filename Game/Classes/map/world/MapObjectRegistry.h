#pragma once

#include "Engine/core/Geometry.h"
#include "Engine/core/Object.h"
#include "base/SSUniqueCacheList.h"
#include "map/march/ModelMarchInfo.h"
#include "map/world/MapObjectKinds.h"

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class MapBaseModel;
class MapObjectUpdate;
class RurerevMap;

namespace engine {
class Node;
}

/// One object that the server streams for the world map's view.
struct MapObject {
    /// The map node's point of a tile point.
    using TileToNode = std::function<engine::Vec2(engine::Vec2 tile)>;

    uint16_t tileX = 0;
    uint16_t tileY = 0;
    /// The kind's number, `kind->type`; kept beside it for the plain look-ups.
    int type = kObjNone;
    /// What a tap does with it; null while its first update waits in the queue.
    const MapObjectKind* kind = nullptr;
    /// Null while the object's first update waits in the queue.
    engine::Ref<MapBaseModel> model;
    /// A second node of the object, such as a territory's area.
    engine::Ref<engine::Node> effect;
    /// The queued update to apply to it next.
    MapObjectUpdate* pending = nullptr;
    /// The tiles covered, as offsets from its tile; the ends are exclusive.
    int areaBeginX = 0;
    int areaBeginY = 0;
    int areaEndX = 0;
    int areaEndY = 0;
    /// Its rectangle in map-node space, against which the view hides its model.
    float rectLeft = 0;
    float rectTop = 0;
    float rectRight = 0;
    float rectBottom = 0;
    /// Set by a view query; cleared when the server sends the object again before the query's end.
    bool unconfirmed = false;

    /// Works out the rectangle from the tile and the area; nothing while the model is off the map.
    void calcRect(const TileToNode& tileToNode);
    /// Whether the rectangle lies wholly outside a rectangle of map-node space (left, bottom, right, top).
    bool isOutside(float left, float bottom, float right, float top) const
    {
        return rectRight < left || rectLeft > right || rectTop < bottom || rectBottom > top;
    }
    /// Takes the model and the effect off the map.
    void clear();
};

/// An update of one object, applied a few a frame, nearest to the view centre first.
class MapObjectUpdate {
public:
    MapObjectUpdate(uint64_t objectId, float tileX, float tileY) : x(tileX), y(tileY), id(objectId) {}
    virtual ~MapObjectUpdate() = default;
    /// True when it made or placed the object's model.
    virtual bool process(RurerevMap* map, MapObject& info) = 0;

    float x = 0;
    float y = 0;
    uint64_t id = 0;
};

/// An update that a function applies: the record it captured, for fields, seats and harbors.
class MapObjectFunctionUpdate : public MapObjectUpdate {
public:
    using Apply = std::function<bool(RurerevMap*, MapObject&)>;
    MapObjectFunctionUpdate(uint64_t objectId, float tileX, float tileY, Apply apply)
        : MapObjectUpdate(objectId, tileX, tileY), m_apply(std::move(apply))
    {}
    bool process(RurerevMap* map, MapObject& info) override { return m_apply(map, info); }

private:
    Apply m_apply;
};

/// The world map's registry: the objects by id, which object covers each tile, the objects of each index block,
/// how recently each was updated, and the queues of updates, marches to draw and models to take off. It holds data
/// only; applying an update is the caller's, through the function it hands to `process`.
class MapObjectRegistry {
public:
    using Objects = std::unordered_map<uint64_t, MapObject>;

    /// The registry keeps about this many objects, dropping the least recently updated first.
    static constexpr int kMaxObjects = 200;
    /// Objects this close to the centre, in x and in y, are never dropped for room.
    static constexpr int kKeepNearCentre = 12;
    /// Making room for one new object passes over at most this many near the centre.
    static constexpr int kMostPassedOver = 16;
    /// The index block: the objects are kept by the square of this many tiles that holds their tile.
    static constexpr int kIndexBlockTiles = 64;
    /// The search block of the server's queries, this many tiles a side.
    static constexpr int kSearchBlockTiles = 10;

    /// A frame applies this many updates while the view moves, and this many while it rests.
    static constexpr int kUpdatesWhileMoving = 2;
    static constexpr int kUpdatesAtRest = 20;
    /// Past so many milliseconds of a frame's work, it stops taking models off, drawing marches and applying
    /// updates.
    static constexpr uint32_t kRemovalBudgetMs = 10;
    static constexpr uint32_t kMarchBudgetMs = 20;
    static constexpr uint32_t kUpdateBudgetMs = 30;
    /// A count that no queue reaches: everything queued, still within the time budgets.
    static constexpr int kAllQueued = 134'217'727;

    /// The key of a tile in the tile index: x in the low half.
    static uint32_t tileKey(int x, int y);
    /// The index block that holds a tile.
    static uint32_t indexBlockId(uint16_t x, uint16_t y);
    static uint32_t searchBlockId(uint16_t x, uint16_t y);

    const Objects& objects() const { return m_objects; }
    Objects& objects() { return m_objects; }
    const MapObject* find(uint64_t id) const;
    MapObject* find(uint64_t id);
    /// The id of the object covering a tile; 0 for none.
    uint64_t idAtTile(int x, int y) const;
    const MapObject* atTile(int x, int y) const;
    /// The ids of the objects placed in an index block; null for none.
    const std::unordered_set<uint64_t>* idsInBlock(uint32_t blockId) const;
    /// The objects placed within `range` tiles of a tile, block by block; the visitor may remove objects.
    void forEachInRange(int x, int y, int range, const std::function<void(uint64_t, MapObject&)>& visit);

    /// Queues an update, replacing the one queued for the same object, and enters the object when it is new. To
    /// make room, the least recently updated objects go, unless within `kKeepNearCentre` of `centre`.
    void queue(std::unique_ptr<MapObjectUpdate> update, engine::Vec2 centre);
    /// Takes an object out: its models go at once, or hidden onto the removal queue. Tiles that another object has
    /// taken since stay that object's.
    void remove(uint64_t id, bool immediate);
    /// Forgets when an object was last updated.
    void forgetRecency(uint64_t id) { m_objectRecency.erase(id); }
    /// Enters an area into the tile index, and its first tile's block into the block index.
    void enterArea(uint64_t id, int x, int y, int width, int height);
    /// The tile index alone, for an object that moves: `releaseTile` leaves a tile that another object holds.
    void setTileOwner(int x, int y, uint64_t id) { m_objectAtTile[tileKey(x, y)] = id; }
    void releaseTile(int x, int y, uint64_t id);

    /// Marches waiting to be drawn: a server that sends more a frame than the map draws has the oldest give way,
    /// as the newest record of the marches in view is the one to draw.
    static constexpr size_t kMostQueuedMarches = 1'000;

    /// A march to draw, replacing one queued with the same id.
    void queueMarch(ModelMarchInfo march);
    void dropQueuedMarch(uint64_t marchId);

    /// Applies the object's update; true when it made or placed a model.
    using ApplyUpdate = std::function<bool(MapObjectUpdate& update, MapObject& info)>;
    /// Draws a march; false when it drew nothing, which does not count against the budget.
    using DrawMarch = std::function<bool(ModelMarchInfo&& march)>;
    /// Whether no update, march or removal waits.
    bool idle() const { return m_syncQueue.empty() && m_removalQueue.empty() && m_marchUpdates.empty(); }
    /// A frame's work: up to `count` removals, newest march first, and updates nearest to `centre` first, each within
    /// its time budget; `all` does everything queued.
    void process(int count, bool all, engine::Vec2 centre, const ApplyUpdate& apply, const DrawMarch& draw);
    /// Applies an object's pending update now; false when it had none or it placed nothing.
    bool applyNow(MapObject& info, const ApplyUpdate& apply);
    /// Drops every queued update and march.
    void clearUpdates();
    /// Takes everything off, models included.
    void clear();
    size_t queuedUpdates() const { return m_syncQueue.size(); }
    size_t queuedMarches() const { return m_marchUpdates.size(); }
    size_t queuedRemovals() const { return m_removalQueue.size(); }

private:
    Objects m_objects;
    std::unordered_map<uint32_t, uint64_t> m_objectAtTile;
    std::unordered_map<uint32_t, std::unordered_set<uint64_t>> m_objectsByBlock;
    SSUniqueCacheList<uint64_t> m_objectRecency;
    using SyncQueue = std::list<std::unique_ptr<MapObjectUpdate>>;
    /// Takes an update out of the queue and its index.
    std::unique_ptr<MapObjectUpdate> unqueue(SyncQueue::iterator queued);
    /// Drops the update queued for the object, if it is `only` or `only` is null.
    void unqueue(uint64_t id, const MapObjectUpdate* only = nullptr);

    SyncQueue m_syncQueue;
    /// Where each object's queued update stands in the queue, so that replacing or dropping one costs the same
    /// however long the queue is.
    std::unordered_map<uint64_t, SyncQueue::iterator> m_queuedById;
    std::vector<MapObject> m_removalQueue;
    /// The marches of the sync message waiting to be drawn, oldest first, and where each stands by its id, so that
    /// replacing or dropping one costs the same however many wait.
    using MarchQueue = std::list<ModelMarchInfo>;
    MarchQueue m_marchUpdates;
    std::unordered_map<uint64_t, MarchQueue::iterator> m_queuedMarchById;
};
