#pragma once

#include "Engine/core/Color.h"
#include "base/CallbackList.h"
#include "data/Manager.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

struct CMSG_NOTIFY_COLLECT_INFO;
struct CMSG_NOTIFY_MARCH_END;
struct CMSG_NOTIFY_OWNER_MARCH;
struct CMSG_NOTIFY_STOP_COLLECT;
struct CMSG_SYNC_DEFEND_INFO;
struct CMSG_SYNC_OWNER_BUILDUP;

/// One of the player's own marches as its notice told it. Kept while the march runs, also with the map closed.
struct OWNER_MARCH_INFO {
    uint64_t marchId = 0;
    uint16_t queueId = 0;
    uint64_t secondId = 0;
    uint8_t marchType = 0;
    /// Thousandths of a tile per second.
    int32_t speed = 0;
    uint16_t fromX = 0;
    uint16_t fromY = 0;
    uint16_t toX = 0;
    uint16_t toY = 0;
    /// Thousandths of a tile.
    uint32_t covered = 0;
    uint16_t extraDistance = 0;
    std::string text;
    /// The realm where the march runs.
    int32_t serverId = 0;
    /// The local second clock when the notice came.
    uint32_t receiveSecond = 0;

    /// Seconds; a march that does not move takes none.
    float getTotalTime() const;
    float getPastTime() const;
    float getRemainTime() const;
};

/// One of the player's gatherings, by the queue that gathers.
struct ResourceCollectInfo {
    uint32_t totalTime = 0;
    /// Seconds left when the notice was sent.
    uint32_t remainTime = 0;
    uint16_t x = 0;
    uint16_t y = 0;
    uint16_t queueId = 0;
    uint32_t resourceId = 0;
    uint32_t value = 0;
    uint32_t receiveSecond = 0;

    /// Seconds left now; 0 once over.
    int remainingNow() const;
};

/// A rally that the player takes part in.
struct ClientOwnerBuildupSyncInfo {
    uint64_t rallyId = 0;
    /// 1 on a dominion, else on a city.
    uint8_t targetKind = 0;
    /// Not 0 when the player leads the rally.
    uint8_t leader = 0;
    uint8_t timeType = 0;
    uint16_t queueId = 0;
    /// Server seconds.
    uint32_t endTime = 0;
    /// The dominion id for a dominion, else the tile, x in the low half.
    uint32_t target = 0;
    /// 0 for the player's own realm.
    int32_t serverId = 0;
};

/// One row of the march lists, the main screen's and the world map's panel: a hero queue that is away, as plain
/// data. What a tap does follows from its kind and the place, march or rally it names.
struct MarchRow {
    enum class Kind {
        /// Gathering on a field; its button calls the queue home.
        Gathering,
        /// Standing in a league mate's city, a dominion or a camp; its button calls the queue home.
        Standing,
        /// On its way, by its notice; its button speeds it up.
        Marching,
        /// In a rally's gathering; its button leaves the rally.
        Rally,
    };

    Kind kind = Kind::Standing;
    uint16_t queueId = 0;
    engine::Color colour{255, 255, 255};
    std::string name;
    /// Shown in the countdown's place, when not empty.
    std::string below;
    float fromPercent = 0;
    float toPercent = 0;
    /// 0 hides the countdown and the arc.
    int seconds = 0;
    int marchType = 0;
    std::string buttonImage;
    /// The realm and tile that a tap shows.
    int serverId = 0;
    int x = 0;
    int y = 0;
    uint64_t marchId = 0;
    uint64_t rallyId = 0;
    bool leader = false;
    /// Above 0 for a rally's row: the seconds after which its gathering ends.
    int endsIn = 0;
};

/// The player's own marches away from the city, for the whole run and whether the world map is shown or not: the
/// notices of marches on their way, the gatherings and the rallies, and the rows of the march lists made from them
/// and from the league's defences. It hears their messages itself and makes the rows again after each; the world
/// map draws the marches and has the rows made again when news of its own changed them (a march arrived, a rally's
/// fight); the main screen's list and the map's panel show the rows as last made.
class OwnMarchManager : public Manager<OwnMarchManager> {
public:
    using Rows = std::map<uint16_t, MarchRow>;

    void onNotifyOwnerMarch(const CMSG_NOTIFY_OWNER_MARCH& message);
    /// True when the march's notice went.
    bool onNotifyMarchEnd(const CMSG_NOTIFY_MARCH_END& message);
    void onNotifyCollectInfo(const CMSG_NOTIFY_COLLECT_INFO& message);
    void onNotifyStopCollect(const CMSG_NOTIFY_STOP_COLLECT& message);
    void onSyncBuildup(const CMSG_SYNC_OWNER_BUILDUP& message);
    /// A queue that now stands somewhere is no longer on its way: its notice goes.
    void onSyncDefendInfo(const CMSG_SYNC_DEFEND_INFO& message);
    /// The server sends them all again after a reconnect or a soft restart.
    void clear();

    const std::map<uint64_t, OWNER_MARCH_INFO>& notices() const { return m_ownMarchNotices; }
    const OWNER_MARCH_INFO* notice(uint64_t marchId) const;
    /// The first notice of a march from that hero queue; null for none.
    const OWNER_MARCH_INFO* noticeOfQueue(uint16_t queueId) const;
    void removeNoticeOfQueue(uint16_t queueId);
    const std::map<uint16_t, ResourceCollectInfo>& gatherings() const { return m_collectInfos; }
    /// The first gathering on a tile; null for none.
    const ResourceCollectInfo* gatheringAt(uint16_t x, uint16_t y) const;
    const std::vector<ClientOwnerBuildupSyncInfo>& rallies() const { return m_buildups; }
    /// Drops rallies whose gathering has ended; true when one went.
    bool dropEndedRallies();

    /// The rows, one a queue, a later source replacing an earlier row of the same queue: gatherings, defences,
    /// notices, rallies. A notice that gives way to another row of its queue goes. False, with the rows unfinished,
    /// when a rally had ended and went: then they are to be made again.
    bool makeRows(int ownServer, Rows& rows);
    /// Makes the rows again, a rally that has ended meanwhile dropped first, keeps them and tells who shows them.
    void remakeRows(int ownServer);
    /// The same for the player's own realm.
    void remakeRows();
    /// The rows as `remakeRows` last made them.
    const Rows& rows() const { return m_rows; }
    /// Called after each `remakeRows`.
    void bindRowsChanged(const CallbackOwner* owner, std::function<void()> callback)
    {
        m_rowsChanged.bind(owner, std::move(callback));
    }

protected:
    void init() override;

private:
    std::map<uint64_t, OWNER_MARCH_INFO> m_ownMarchNotices;
    std::map<uint16_t, ResourceCollectInfo> m_collectInfos;
    std::vector<ClientOwnerBuildupSyncInfo> m_buildups;
    Rows m_rows;
    CallbackList<> m_rowsChanged;
};
