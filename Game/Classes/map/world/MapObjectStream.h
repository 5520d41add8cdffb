#pragma once

#include "map/world/MapObjectRegistry.h"

#include <cstdint>
#include <string>

class MessageSubject;
class RurerevMap;
struct SCastleSynInfoBase;
struct SMonsterSyncInfoBase;
struct SResourceSyncInfoBase;
struct SDominionSynInfoBase;
struct SHarborSynInfoBase;
struct SStationSynInfoBase;
struct SThirdForceSynInfoBase;
struct CMSG_OBJECT_LEAVE_SCENE;
struct CMSG_QUERY_MAP_RESULT;
struct CMSG_MONSTER_DIE;
struct CMSG_NOTIFY_OWNER_CASTLE;

/// The map's part that takes the objects the server streams for the view: castles, monsters, resource fields,
/// dominion seats, harbors, camps and the computer's strongholds, what leaves the view, a monster's death, the player's
/// castle moving and the view asked again after a login. Each record becomes a queued update of the map's registry
/// while the view is built; applying it makes or refreshes the object's model and places it on the map.
class MapObjectStream {
public:
    explicit MapObjectStream(RurerevMap& map);

    /// Registers the sync messages of every kind, on behalf of the map.
    void listen(MessageSubject& hub);

    void onCastleEnterScene(const SCastleSynInfoBase& record);
    void onMonsterEnterScene(const SMonsterSyncInfoBase& record);
    void onResourceEnterScene(const SResourceSyncInfoBase& record);
    void onDominionSync(const SDominionSynInfoBase& record);
    void onHarborEnterScene(const SHarborSynInfoBase& record);
    void onStationEnterScene(const SStationSynInfoBase& record);
    void onSyncThirdForce(const SThirdForceSynInfoBase& record);
    void onObjectLeaveScene(const CMSG_OBJECT_LEAVE_SCENE& message);
    /// What the server did not send again before the query's end goes.
    void onQueryMapResultFinished(const CMSG_QUERY_MAP_RESULT& message);
    /// The monster falls after its fight; the server takes it off with its leave notice.
    void onMonsterDie(const CMSG_MONSTER_DIE& message);
    /// The player's castle moved: its tiles, its model, and the view when it stood far from the castle.
    void onNotifyOwnerCastle(const CMSG_NOTIFY_OWNER_CASTLE& message);
    /// After a login the server sends the view's objects again, of the realm that was shown.
    void onUserInfoReturn();

    /// Applies an update through its own process, then runs the found-monster check.
    MapObjectRegistry::ApplyUpdate applyUpdate();
    /// The found-monster check after an object's update has placed its model.
    void onObjectSyncProcessed(const MapObject& info);

    // Each answers whether it placed a model.
    bool applyCastle(const SCastleSynInfoBase& record, MapObject& info);
    bool applyMonster(const SMonsterSyncInfoBase& record, MapObject& info);
    bool applyResource(const SResourceSyncInfoBase& record, MapObject& info);
    bool applyDominion(const SDominionSynInfoBase& record, MapObject& info);
    bool applyHarbor(uint64_t id, uint32_t harborId, const std::string& text, MapObject& info);
    bool applyTent(const SStationSynInfoBase& record, MapObject& info);
    bool applyThirdForce(const SThirdForceSynInfoBase& record, MapObject& info);

private:
    struct QueuedCastleSyncInfo;
    struct QueuedMonsterSyncInfo;
    struct QueuedTentSyncInfo;
    struct QueuedThirdForceSyncInfo;

    /// The stream of the map that an update is applied to.
    static MapObjectStream& of(RurerevMap* map);

    RurerevMap& m_map;
};
