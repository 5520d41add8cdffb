/*
 * Keeps the map's objects by id, indexed by tile and by block, and works off what arrives for them
 * in portions. `queue` holds the newest update of each id and makes an entry for an unknown one;
 * `process` later hands the nearest updates to the caller's function. The sync queue owns the
 * updates and an object's `pending` only points into it, so whatever takes an update out must also
 * reset or replace that pointer. `remove` can hide nodes at once and leave their taking down to
 * `process`. Marches have a queue of their own, limited in length and drawn newest first.
 */
#include "map/world/MapObjectRegistry.h"

#include "Engine/scene/Node.h"
#include "base/SSTimer.h"
#include "map/model/MapBaseModel.h"
#include "map/world/PackedTile.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <limits>

void MapObject::calcRect(const TileToNode& tileToNode)
{
    // A model that is not in the scene leaves the old rectangle as it was.
    if (!model || !model->getParent())
        return;
    // One tile's extent, from neighbouring cells of the ground layer.
    const engine::Vec2 cell = tileToNode({0, 0});
    const float cellWidth = tileToNode({1, -1}).x - cell.x;
    const float cellHeight = tileToNode({-1, -1}).y - cell.y;
    // The corner is offset by about half the area: with area ends of 3 by 3 on tile (10, 10) it is
    // the tile point (9, 12).
    const engine::Vec2 origin = tileToNode({static_cast<float>(tileX) - static_cast<float>(areaEndX - 1) / 2,
                                            static_cast<float>(tileY) + static_cast<float>(areaEndY + 1) / 2});
    rectLeft = origin.x;
    rectBottom = origin.y;
    rectRight = origin.x + cellWidth * static_cast<float>(areaEndX);
    rectTop = origin.y + cellHeight * static_cast<float>(areaEndY);
}

void MapObject::clear()
{
    if (model)
        model->removeFromParent();
    if (effect)
        effect->removeFromParent();
    model = nullptr;
    effect = nullptr;
}

uint32_t MapObjectRegistry::tileKey(int x, int y)
{
    return PackedTile::pack(x, y);
}

uint32_t MapObjectRegistry::indexBlockId(uint16_t x, uint16_t y)
{
    // The block's row goes into the upper 16 bits and its column into the low 10: column 3 of row
    // 2 gives 2 * 65536 + 3 = 131075.
    return static_cast<uint32_t>(y / kIndexBlockTiles) << 16 | (static_cast<uint32_t>(x / kIndexBlockTiles) & 0x3FF);
}

uint32_t MapObjectRegistry::searchBlockId(uint16_t x, uint16_t y)
{
    // No mask is needed here: x has 16 bits, so its quotient cannot reach the row's half.
    return static_cast<uint32_t>(y / kSearchBlockTiles) << 16 | static_cast<uint32_t>(x / kSearchBlockTiles);
}

const MapObject* MapObjectRegistry::find(uint64_t id) const
{
    const auto found = m_objects.find(id);
    return found == m_objects.end() ? nullptr : &found->second;
}

MapObject* MapObjectRegistry::find(uint64_t id)
{
    const auto found = m_objects.find(id);
    return found == m_objects.end() ? nullptr : &found->second;
}

uint64_t MapObjectRegistry::idAtTile(int x, int y) const
{
    const auto found = m_objectAtTile.find(tileKey(x, y));
    // 0 stands for a free tile, so it cannot serve as an object's id.
    return found == m_objectAtTile.end() ? 0 : found->second;
}

const MapObject* MapObjectRegistry::atTile(int x, int y) const
{
    const auto found = m_objectAtTile.find(tileKey(x, y));
    return found == m_objectAtTile.end() ? nullptr : find(found->second);
}

const std::unordered_set<uint64_t>* MapObjectRegistry::idsInBlock(uint32_t blockId) const
{
    const auto found = m_objectsByBlock.find(blockId);
    return found == m_objectsByBlock.end() ? nullptr : &found->second;
}

void MapObjectRegistry::forEachInRange(int x, int y, int range, const std::function<void(uint64_t, MapObject&)>& visit)
{
    // Every block that the range touches, so that objects just across a block border are met too.
    const int rangeSq = range * range;
    const int firstX = std::max(0, x - range);
    const int firstY = std::max(0, y - range);
    for (int by = firstY / kIndexBlockTiles; by <= (y + range) / kIndexBlockTiles; ++by) {
        for (int bx = firstX / kIndexBlockTiles; bx <= (x + range) / kIndexBlockTiles; ++bx) {
            const auto block = m_objectsByBlock.find(indexBlockId(static_cast<uint16_t>(bx * kIndexBlockTiles),
                                                                  static_cast<uint16_t>(by * kIndexBlockTiles)));
            if (block == m_objectsByBlock.end())
                continue;
            // A copy: the visitor may remove objects.
            const std::vector<uint64_t> ids(block->second.begin(), block->second.end());
            for (const uint64_t id : ids) {
                // Looked up anew for each id, since an earlier visit may have removed the object.
                const auto found = m_objects.find(id);
                if (found == m_objects.end())
                    continue;
                // Wide enough for any tile a record can name, however far from the centre.
                const int64_t dx = int64_t{found->second.tileX} - x;
                const int64_t dy = int64_t{found->second.tileY} - y;
                // The object's own tile counts, not its whole area: with a range of 5, one that
                // lies 3 and 4 tiles off is still met, since 9 + 16 = 25.
                if (dx * dx + dy * dy <= rangeSq)
                    visit(id, found->second);
            }
        }
    }
}

void MapObjectRegistry::queue(std::unique_ptr<MapObjectUpdate> update, engine::Vec2 centre)
{
    const uint64_t id = update->id;
    // Destroys an older update of the same id, so a known object's `pending` must be replaced
    // below before anything reads it.
    unqueue(id);
    MapObjectUpdate* pending = update.get();
    m_syncQueue.push_back(std::move(update));
    // The stored iterator has to stay valid while other entries come and go, so the queue must be
    // a container that guarantees this.
    m_queuedById[id] = std::prev(m_syncQueue.end());

    if (const auto known = m_objects.find(id); known != m_objects.end()) {
        known->second.unconfirmed = false;
        known->second.pending = pending;
        m_objectRecency.push_back(id);
        return;
    }
    const int cx = static_cast<int>(centre.x);
    const int cy = static_cast<int>(centre.y);
    // An object not placed yet stands where its queued update puts it.
    const auto nearCentre = [&](const MapObject& info) {
        const float x = info.model || !info.pending ? static_cast<float>(info.tileX) : info.pending->x;
        const float y = info.model || !info.pending ? static_cast<float>(info.tileY) : info.pending->y;
        return std::abs(x - static_cast<float>(cx)) <= kKeepNearCentre &&
               std::abs(y - static_cast<float>(cy)) <= kKeepNearCentre;
    };
    // The oldest go first; those near the centre are passed over, a few for each new object so that a frame of new
    // ids near the centre does not walk the whole registry for each, and no object keeps the registry from making
    // room.
    std::vector<uint64_t> kept;
    // Ids passed over still count, so the sum falls only when one is dropped for good. Once
    // kMostPassedOver are kept, the next oldest goes even if it is near. An id whose object is
    // already gone is just popped.
    while (!m_objectRecency.empty() && m_objectRecency.size() + static_cast<int>(kept.size()) > kMaxObjects) {
        const uint64_t oldest = m_objectRecency.pop_front();
        if (const MapObject* info = find(oldest);
            info && static_cast<int>(kept.size()) < kMostPassedOver && nearCentre(*info)) {
            kept.push_back(oldest);
            continue;
        }
        remove(oldest, false);
    }
    for (const uint64_t near : kept)
        m_objectRecency.push_back(near);
    m_objectRecency.push_back(id);
    m_objects[id].pending = pending;
}

void MapObjectRegistry::remove(uint64_t id, bool immediate)
{
    const auto found = m_objects.find(id);
    if (found == m_objects.end())
        return;
    MapObject& info = found->second;
    if (immediate) {
        info.clear();
    } else if (info.model || info.effect) {
        if (info.model)
            info.model->setVisible(false);
        if (info.effect)
            info.effect->setVisible(false);
        // The copy keeps the hidden nodes referenced until `process` takes them down; only its
        // `clear` is called after this.
        m_removalQueue.push_back(info);
        info.model = nullptr;
        info.effect = nullptr;
    }
    // An object not placed yet has no area and is in no block.
    if (const auto block = m_objectsByBlock.find(indexBlockId(info.tileX, info.tileY)); block != m_objectsByBlock.end())
        block->second.erase(id);
    for (int j = info.areaBeginY; j < info.areaEndY; ++j) {
        for (int i = info.areaBeginX; i < info.areaEndX; ++i)
            releaseTile(info.tileX + i, info.tileY + j, id);
    }
    // A queued update of an object that is gone has nothing to apply to.
    if (info.pending) {
        unqueue(id, info.pending);
        info.pending = nullptr;
    }
    // Comes last, because `info` refers into this entry.
    m_objects.erase(found);
}

// Only the first tile's block is recorded. `remove` works out the block and the tiles again from
// the object's own tile and area, so those must agree with what is entered here. A tile that
// another object held is taken over.
void MapObjectRegistry::enterArea(uint64_t id, int x, int y, int width, int height)
{
    for (int j = 0; j < height; ++j) {
        for (int i = 0; i < width; ++i)
            m_objectAtTile[tileKey(x + i, y + j)] = id;
    }
    m_objectsByBlock[indexBlockId(static_cast<uint16_t>(x), static_cast<uint16_t>(y))].insert(id);
}

// A tile that another object has taken over meanwhile stays with that object.
void MapObjectRegistry::releaseTile(int x, int y, uint64_t id)
{
    const auto tile = m_objectAtTile.find(tileKey(x, y));
    if (tile != m_objectAtTile.end() && tile->second == id)
        m_objectAtTile.erase(tile);
}

void MapObjectRegistry::queueMarch(ModelMarchInfo march)
{
    // A newer record replaces the older one and goes to the end, where it counts as the newest.
    dropQueuedMarch(march.marchId);
    const uint64_t marchId = march.marchId;
    m_queuedMarchById[marchId] = m_marchUpdates.insert(m_marchUpdates.end(), std::move(march));
    while (m_marchUpdates.size() > kMostQueuedMarches) {
        m_queuedMarchById.erase(m_marchUpdates.front().marchId);
        m_marchUpdates.pop_front();
    }
}

void MapObjectRegistry::dropQueuedMarch(uint64_t marchId)
{
    const auto queued = m_queuedMarchById.find(marchId);
    if (queued == m_queuedMarchById.end())
        return;
    // The record goes first, because the index entry holds the iterator needed to erase it.
    m_marchUpdates.erase(queued->second);
    m_queuedMarchById.erase(queued);
}

void MapObjectRegistry::process(int count, bool all, engine::Vec2 centre, const ApplyUpdate& apply,
                                const DrawMarch& draw)
{
    // One clock serves all three stages, so time spent on removals also counts against the budgets
    // of the marches and the updates.
    const uint32_t start = SSTimer::getTimeCountMS();
    const auto elapsed = [start] { return SSTimer::getTimeCountMS() - start; };

    if (all) {
        for (MapObject& gone : m_removalQueue)
            gone.clear();
        m_removalQueue.clear();
    } else {
        for (int removed = 0; !m_removalQueue.empty();) {
            m_removalQueue.back().clear();
            m_removalQueue.pop_back();
            // Tested after the work, so a pass takes down at least one waiting object even with a
            // count of 0.
            if (++removed >= count || elapsed() > kRemovalBudgetMs)
                break;
        }
    }

    // Marches, newest first; one that drew nothing does not count.
    for (int drawn = 0; !m_marchUpdates.empty();) {
        ModelMarchInfo march = std::move(m_marchUpdates.back());
        m_queuedMarchById.erase(march.marchId);
        m_marchUpdates.pop_back();
        if (!draw(std::move(march)))
            continue;
        if (!all && (++drawn >= count || elapsed() > kMarchBudgetMs))
            break;
    }

    // The queue is ranked by distance from the centre once for the updates a pass may apply, not walked again for
    // each: the nearest go first, and of those as near, the one queued first. An update that applying another took
    // out or replaced is passed over; one queued meanwhile is ranked by the next pass.
    struct Ranked {
        float distance;
        size_t order;
        uint64_t id;
        const MapObjectUpdate* update;
    };
    const auto nearer = [](const Ranked& one, const Ranked& other) {
        return one.distance < other.distance || (one.distance == other.distance && one.order < other.order);
    };
    std::vector<Ranked> ranked;
    int allowance = count;
    bool done = false;
    while (!done && !m_syncQueue.empty()) {
        ranked.clear();
        ranked.reserve(m_syncQueue.size());
        for (const std::unique_ptr<MapObjectUpdate>& queued : m_syncQueue) {
            const float dx = queued->x - centre.x;
            const float dy = queued->y - centre.y;
            const float distance = dx * dx + dy * dy;
            // NaN compares false with everything and would break the order that the sort relies
            // on, so such an update ranks last.
            ranked.push_back({std::isnan(distance) ? std::numeric_limits<float>::infinity() : distance, ranked.size(),
                              queued->id, queued.get()});
        }
        // At least one is ranked even without an allowance, and never more than are queued. With
        // 500 queued and an allowance of 4, only the nearest 4 are put in order.
        const size_t wanted =
            all ? ranked.size() : std::min(ranked.size(), static_cast<size_t>(std::max(allowance, 1)));
        std::partial_sort(ranked.begin(), ranked.begin() + static_cast<std::ptrdiff_t>(wanted), ranked.end(), nearer);
        bool tookAny = false;
        for (size_t next = 0; next < wanted && !done; ++next) {
            const auto indexed = m_queuedById.find(ranked[next].id);
            // The ranked pointer may belong to an update that is already destroyed, so it is only
            // compared, never read through.
            if (indexed == m_queuedById.end() || indexed->second->get() != ranked[next].update)
                continue;
            tookAny = true;
            // Held here so that `apply` can still read the update after it has left the queue; it
            // is destroyed at the end of this turn.
            const std::unique_ptr<MapObjectUpdate> update = unqueue(indexed->second);
            const auto found = m_objects.find(update->id);
            if (found == m_objects.end() || found->second.pending != update.get())
                continue;
            found->second.pending = nullptr;
            // A refused update costs no allowance: with a count of 4 and one refusal among the
            // first 4, the next round ranks 1 more.
            if (!apply(*update, found->second))
                continue;
            done = !all && (--allowance <= 0 || elapsed() > kUpdateBudgetMs);
        }
        // If nothing was taken out, another round would rank the same list again without end.
        if (!tookAny)
            break;
    }
}

// Applies an object's waiting update out of turn. The pointer is reset before `apply` runs, and
// false comes back both when nothing waits and when `apply` refuses.
bool MapObjectRegistry::applyNow(MapObject& info, const ApplyUpdate& apply)
{
    MapObjectUpdate* pending = std::exchange(info.pending, nullptr);
    if (!pending)
        return false;
    std::unique_ptr<MapObjectUpdate> update;
    if (const auto queued = m_queuedById.find(pending->id);
        queued != m_queuedById.end() && queued->second->get() == pending)
        update = unqueue(queued->second);
    return update && apply(*update, info);
}

// Hands the update to the caller. The iterator comes by value, since callers pass the one stored
// in the very index entry that is erased here.
std::unique_ptr<MapObjectUpdate> MapObjectRegistry::unqueue(SyncQueue::iterator queued)
{
    std::unique_ptr<MapObjectUpdate> update = std::move(*queued);
    if (const auto indexed = m_queuedById.find(update->id); indexed != m_queuedById.end() && indexed->second == queued)
        m_queuedById.erase(indexed);
    m_syncQueue.erase(queued);
    return update;
}

// Destroys the update, so the caller must see to the object's `pending`. With `only` given, a
// different update queued under the same id is left alone.
void MapObjectRegistry::unqueue(uint64_t id, const MapObjectUpdate* only)
{
    const auto indexed = m_queuedById.find(id);
    if (indexed == m_queuedById.end() || (only && indexed->second->get() != only))
        return;
    m_syncQueue.erase(indexed->second);
    m_queuedById.erase(indexed);
}

void MapObjectRegistry::clearUpdates()
{
    m_syncQueue.clear();
    m_queuedById.clear();
    m_marchUpdates.clear();
    m_queuedMarchById.clear();
    // The objects stay, so their pointers into the emptied queue have to be reset.
    for (auto& [id, info] : m_objects)
        info.pending = nullptr;
}

void MapObjectRegistry::clear()
{
    // Nodes leave their parents before the records that refer to them are dropped. No object is
    // left when `clearUpdates` runs, so there it only empties the queues.
    for (auto& [id, info] : m_objects)
        info.clear();
    m_objects.clear();
    for (MapObject& gone : m_removalQueue)
        gone.clear();
    m_removalQueue.clear();
    m_objectAtTile.clear();
    m_objectsByBlock.clear();
    m_objectRecency.clear();
    clearUpdates();
}
