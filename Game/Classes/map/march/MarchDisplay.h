#pragma once

#include "Engine/core/Geometry.h"
#include "Engine/core/Object.h"
#include "base/SSUniqueCacheList.h"
#include "map/march/MarchDisplayRules.h"
#include "map/march/ModelMarchInfo.h"
#include "map/world/MapObjectKinds.h"

#include <functional>
#include <map>
#include <optional>

class CMarchModel;
class MapBaseModel;
class RurerevMapLine;
struct MapViewport;

namespace engine {
class Node;
class ScrollView;
} // namespace engine

/// The marches that the world map draws: a model and a line for each, kept by march id. The map hands it each
/// queued march record in turn and tells it what stands where; it creates, re-times and removes the pairs and plays
/// their arrivals.
class MarchDisplay {
public:
    /// An object of the map that a march starts or ends at.
    struct TileObject {
        uint64_t id = 0;
        MapObjectType kind = kObjNone;
        MapBaseModel* model = nullptr;
        /// For a castle, its level; for a seat, its dominion.
        int level = 0;
        uint32_t dominionId = 0;
        uint64_t ownerId = 0;
        /// For a monster, its row.
        uint32_t monsterType = 0;
    };

    /// What the map lends: its view, its objects, and the steps that belong to it.
    struct Context {
        engine::ScrollView* scrollView = nullptr;
        engine::Node* container = nullptr;
        int baseZOrder = 0;
        uint64_t selfId = 0;
        bool tutorial = false;
        std::function<engine::Vec2()> castleTile;
        std::function<engine::Vec2()> viewCentre;
        std::function<std::optional<TileObject>(int x, int y)> objectAt;
        std::function<engine::Vec2(engine::Vec2 tile)> tileToNode;
        std::function<bool(uint64_t playerId)> isLeagueMember;
        std::function<bool(uint32_t dominionId)> isOwnedDominion;
        /// Runs and drops the object's queued update at once.
        std::function<void(uint64_t objectId)> forceSync;
        /// Ends the view's following of this march, if it follows it.
        std::function<void(uint64_t marchId)> stopFollowing;
        /// Opens the march's menu; the tapped widget lets a castle under the touch take the tap instead.
        std::function<void(engine::Node* tapped, uint64_t marchId)> showMarchMenu;
        std::function<void(engine::Vec2 point, uint64_t marchId)> showLineMenu;
        /// Opens the menu of a castle or seat under the point; false when there is none.
        std::function<bool(engine::Vec2 point)> showCastleAt;
        /// Has the rows of troops out made again on the next frame, once however many ask in this one.
        std::function<void()> refreshQueueRows;
        std::function<void()> playBattleMusic;
        std::function<void(int soundId)> playSound;
    };

    struct Entry {
        engine::Ref<CMarchModel> model;
        engine::Ref<RurerevMapLine> line;
        /// The line's ends in map-node space, which bound the march wherever it is on its way.
        engine::Vec2 from;
        engine::Vec2 to;
        /// Hidden whatever the view shows: the whole march (a story's march shown later), or the line of a march
        /// that has arrived.
        bool hidden = false;
        bool lineHidden = false;
    };

    /// Above the map's base order: a march's line over every object, its army over the line. The map draws the name
    /// plates over both, so that no march hides a castle's name (`RurerevMap::show`).
    static constexpr int kLineOrder = 7;
    static constexpr int kModelOrder = 8;
    /// Marches that arrive further than this from the view's centre are removed without their fight.
    static constexpr float kMostArrivalEffectTiles = 50;
    /// Within this progress a march that leaves the castle makes its departure sound.
    static constexpr uint32_t kDepartureProgress = 9;
    static constexpr int kDepartureSound = 13;
    /// The display keeps at most this many marches, as the map's registry keeps its objects: past it the march whose
    /// record came least recently goes, so that a server sending marches of new ids draws no more of them than a map
    /// could show. The player's own are passed over, a few for each new march.
    static constexpr size_t kMostMarches = 200;
    static constexpr int kMostPassedOver = 16;

    explicit MarchDisplay(Context context);
    ~MarchDisplay();

    /// Creates or re-times the march of a record; false when nothing was made or changed.
    bool display(ModelMarchInfo info);
    void remove(uint64_t marchId);
    void clear();
    /// Keeps a march hidden, or lets the view show it again.
    void setHidden(uint64_t marchId, bool hidden);
    /// Shows the marches and lines that the viewport meets, widened by `margin` in map-node space for the figures
    /// around a march's point, and hides the others. Marches move by themselves, so the map asks every frame.
    void cull(const MapViewport& view, float margin);

    const Entry* find(uint64_t marchId) const;
    size_t size() const { return m_marches.size(); }
    /// Lines of the player's own marches, and of marches that aim at what the player owns.
    int ownLineCount() const { return m_ownLines; }
    /// Runs once when the march's model is made; a second one for the march replaces the first.
    void whenShown(uint64_t marchId, std::function<void(uint64_t marchId)> callback);
    /// Runs and drops the call waiting for the march; false when none was.
    bool runWaiting(uint64_t marchId);
    void dropWaiting(uint64_t marchId) { m_waiting.erase(marchId); }
    const std::map<uint64_t, Entry>& entries() const { return m_marches; }

private:
    engine::Vec2 shiftedPoint(uint16_t x, uint16_t y, float shift) const;
    void arrive(uint64_t marchId);
    void arriveAttacking(uint64_t marchId, uint16_t x, uint16_t y, const MarchArrival& arrival);
    void arriveAtMonster(uint64_t marchId, uint16_t x, uint16_t y, float angle);
    /// The object at the target, unless the march should vanish instead.
    std::optional<TileObject> arrivalTarget(uint64_t marchId, uint16_t x, uint16_t y);
    /// Makes room for a new march: the least recently sent go until no more than kMostMarches are left.
    void makeRoom(uint64_t newMarchId);

    Context m_context;
    std::map<uint64_t, Entry> m_marches;
    /// The marches by when their record last came, the least recent first.
    SSUniqueCacheList<uint64_t> m_recency;
    std::map<uint64_t, std::function<void(uint64_t)>> m_waiting;
    int m_ownLines = 0;
    /// The line callbacks outlive the display when the map goes first.
    std::shared_ptr<MarchDisplay*> m_self;
};
